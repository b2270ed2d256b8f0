#pragma once
// The tables of bet and chip positions on the layout, and the bet drawing order.
#include <cstdint>
namespace marlowen {
void SetCornerBetPositions();
void InitBetPositions();
void BuildBetOrderTable();
void SetCheckStackPositions(std::int32_t seat);
}  // namespace marlowen

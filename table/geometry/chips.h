#pragma once
// Chip spots: where each seat's checks stand on each bet and on its rail check stacks.
#include <cstdint>

namespace marlowen {

// The default spots of seats 1..8 for codes 1..49, 52..80 and 84..107.
void InitBetPositions();
// The spots of Big 6, Big 8, Midway, Over 7 and Under 7 by CornerBetOption.
void SetCornerBetPositions();
// The spots of the four check stacks that the seat's rail rows show (RailStackMap).
void SetCheckStackPositions(std::int32_t seat);

}  // namespace marlowen

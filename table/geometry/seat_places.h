#pragma once
// The places of a seat's things on the table.
#include <cstdint>

namespace marlowen {

// Sets the table positions of the seat's four rail checkstacks (RailStackMap rows 1..4).
void SetCheckStackPositions(std::int32_t seat);
// Places the visible status boxes by the status-box layout option.
void ArrangeStatusBoxes();

}  // namespace marlowen

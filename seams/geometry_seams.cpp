// Stand-ins until the table geometry exists.
#include "table/geometry/chip_positions.h"
#include "table/geometry/chips.h"
#include "table/geometry/seat_places.h"

namespace marlowen {

__attribute__((weak)) void InitBetPositions() {}
__attribute__((weak)) void SetCornerBetPositions() {}
__attribute__((weak)) void SetCheckStackPositions(std::int32_t) {}
__attribute__((weak)) void ArrangeStatusBoxes() {}

}  // namespace marlowen

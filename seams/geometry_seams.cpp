// Stand-ins until the table geometry exists.
#include "table/geometry/positions.h"

namespace marlowen {

__attribute__((weak)) void SetCornerBetPositions() {}
__attribute__((weak)) void InitBetPositions() {}
__attribute__((weak)) void BuildBetOrderTable() {}
__attribute__((weak)) void SetCheckStackPositions(std::int32_t) {}

}  // namespace marlowen

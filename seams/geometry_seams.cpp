// Stand-ins until the table geometry exists.
#include "table/geometry/chip_positions.h"

namespace marlowen {

__attribute__((weak)) std::int32_t ChipPosX[kSeats][kBetSlots];
__attribute__((weak)) std::int32_t ChipPosY[kSeats][kBetSlots];

}  // namespace marlowen

#pragma once
// The chip spot of each seat's bet in table units of the 1248 x 560 layout.
#include <cstdint>

#include "base/constants.h"

namespace marlowen {

extern std::int32_t ChipPosX[kSeats][kBetSlots];
extern std::int32_t ChipPosY[kSeats][kBetSlots];

}  // namespace marlowen

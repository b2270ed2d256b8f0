#pragma once
// The seats the bet possibilities windows show.
#include <cstdint>

namespace marlowen {

extern std::int32_t BetPossibilitiesSeats;  // seat set (sum of 2^seat) shown

}  // namespace marlowen

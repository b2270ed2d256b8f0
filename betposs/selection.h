#pragma once
// The seats the bet possibilities windows show.
#include <cstdint>

namespace marlowen {

extern std::int32_t BetPossibilitiesSeats;  // seat set (sum of 2^seat) shown

// Puts this file's variables back to their values at start-up (part of
// ResetGameModel).
void ResetBetPossSelection();

}  // namespace marlowen

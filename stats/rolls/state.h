#pragma once
// Roll statistics: counts per roll event (0..90) and scope (9 * period + seat).
#include <cstdint>

#include "game/constants.h"

namespace marlowen {

extern std::int32_t RollStats[kScopes][kRollEvents];

extern std::int32_t EventGaps[kRollEvents][201];   // gap 1..199, 200 long gaps, 0 their summed length
extern std::int32_t RollsSinceEvent[kRollEvents];

extern std::int32_t RollTotalsSeats;  // seat set (sum of 2^seat) of the Roll Totals windows

}  // namespace marlowen

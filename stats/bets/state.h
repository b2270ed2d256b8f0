#pragma once
// Per-bet results by scope, and each seat's bet trends.
#include <cstdint>

#include "base/constants.h"
#include "base/money.h"

namespace marlowen {

extern Money BetDecidedStats[kScopes][kKindSlots][7];  // slots 1..6
extern Money BetWonStats[kScopes][kKindSlots][7];
extern Money BetLostStats[kScopes][kKindSlots][7];
extern Money ComeTravelHandle[kScopes][6];
extern std::int32_t BetTrend[kSeats][kKindSlots][2];

extern std::int32_t BetResultsSeats;  // seat set (sum of 2^seat) of the Bet Results windows
extern std::int32_t BetTrendsSeat;    // seat the Bet Trends window shows

// --- the bet results window
extern std::int32_t BetResultsPeriod;  // a statistics period

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetBetStatsState();

}  // namespace marlowen

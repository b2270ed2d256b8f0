#pragma once
// Per-bet results by scope, and each seat's bet trends.
#include <cstdint>

#include "game/constants.h"
#include "game/money.h"

namespace marlowen {

extern Money BetDecidedStats[kScopes][kKindSlots][7];  // slots 1..6
extern Money BetWonStats[kScopes][kKindSlots][7];
extern Money BetLostStats[kScopes][kKindSlots][7];
extern Money ComeTravelHandle[kScopes][6];
extern std::int32_t BetTrend[kSeats][kKindSlots][2];

// --- the bet results window
extern std::int32_t BetResultsPeriod;  // a statistics period

}  // namespace marlowen

#pragma once
// Hand statistics per scope (Scope(period, seat)).
#include <cstdint>

#include "base/constants.h"
#include "base/money.h"
#include "game/window_state.h"

namespace marlowen {

extern std::int32_t HandsByTotal[kScopes][13][4];  // total 2..12, kind 1..3
extern std::int32_t HandCount[kScopes];
extern std::int32_t RollsSeen[kScopes];
extern std::int32_t MostRollsInHand[kScopes];
extern std::int32_t MostComeOutRollsInHand[kScopes];
extern std::int32_t MostPassesInHand[kScopes];
extern std::int32_t MostMissesInHand[kScopes];

// The running hand: come-out rolls, passes and misses so far; 0 at the end of a hand.
extern std::int32_t HandComeOutRolls;
extern std::int32_t HandPasses;
extern std::int32_t HandMisses;

extern std::int32_t HandsSeats;  // seat sets (sum of 2^seat) of the Hands and Summary windows
extern std::int32_t SummarySeats;

// Repaints every open statistics window from the current figures.
void RefreshStatisticsWindows();

// --- the summary and hands windows, and comps
extern std::int32_t SummaryPeriod;  // a statistics period
extern std::int32_t HandsPeriod;
extern Money CompRate;                  // percent of the expected loss given back as comps
extern bool BetEarnsComps[kKindSlots];  // 1..107
extern bool CompsUseTrueProbs;
extern Money RollsPerHour;  // the pace comps are figured at, above 0; fractions allowed

// --- what the Summary and Hands windows remember of the window of their kind that lost
// the focus last (a new window and the game file start from it)
extern StatsWindowState SummaryWindows;
extern StatsWindowState HandsWindows;
extern std::int32_t HandsUnits;  // the units button's Tag: 0 counts, else percentages

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetSummaryStatsState();

}  // namespace marlowen

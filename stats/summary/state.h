#pragma once
// Hand statistics per scope (9 * period + seat).
#include <cstdint>

#include "base/constants.h"
#include "base/money.h"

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
extern std::int32_t SummaryWindowCount;  // open windows of the kind
extern float SummaryWindowLeft;          // twips: the place and size of the one deactivated last
extern float SummaryWindowTop;
extern float SummaryWindowWidth;
extern float SummaryWindowHeight;
extern bool SummaryWindowOwned;         // it was shown owned by the table window
extern std::int32_t SummaryHScrollMax;  // pixels: the laid-out size; below 1 the inner size
extern std::int32_t SummaryVScrollMax;
extern std::int32_t SummaryHScroll;  // the scroll positions
extern std::int32_t SummaryVScroll;
extern std::int32_t HandsWindowCount;  // open windows of the kind
extern float HandsWindowLeft;          // twips: the place and size of the one deactivated last
extern float HandsWindowTop;
extern float HandsWindowWidth;
extern float HandsWindowHeight;
extern bool HandsWindowOwned;         // it was shown owned by the table window
extern std::int32_t HandsHScrollMax;  // pixels: the laid-out size; below 1 the inner size
extern std::int32_t HandsVScrollMax;
extern std::int32_t HandsHScroll;  // the scroll positions
extern std::int32_t HandsVScroll;
extern std::int32_t HandsUnits;  // the units button's Tag: 0 counts, else percentages

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetSummaryStatsState();

}  // namespace marlowen

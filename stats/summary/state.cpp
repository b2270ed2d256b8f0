/*
 * Defines the per-scope hand statistics and the settings and remembered state of the Summary and
 * Hands windows, with a reset that zeroes the tables in place.
 */
#include "stats/summary/state.h"

#include "base/zero_fill.h"
#include "stats/bets/hand_kinds.h"

namespace marlowen {

// Indexed by the total itself, so 13 rows reach total 12; rows 0 and 1 and column 0 stay outside
// the per-scope copies.
std::int32_t HandsByTotal[kScopes][13][4];
std::int32_t HandCount[kScopes];
std::int32_t RollsSeen[kScopes];
std::int32_t MostRollsInHand[kScopes];
std::int32_t MostComeOutRollsInHand[kScopes];
std::int32_t MostPassesInHand[kScopes];
std::int32_t MostMissesInHand[kScopes];

std::int32_t HandComeOutRolls = 0;
std::int32_t HandPasses = 0;
std::int32_t HandMisses = 0;

// One bit per seat: seats 1 and 3 give 2 + 8 = 10.
std::int32_t HandsSeats = 0;
std::int32_t SummarySeats = 0;

std::int32_t SummaryPeriod;
std::int32_t HandsPeriod;
Money CompRate;
bool BetEarnsComps[kKindSlots];
bool CompsUseTrueProbs;
Money RollsPerHour;

StatsWindowState SummaryWindows;
StatsWindowState HandsWindows;
std::int32_t HandsUnits = 0;

// Everything above back to its value at start-up.
void ResetSummaryStatsState() {
    ZeroFill(HandsByTotal);
    ZeroFill(HandCount);
    ZeroFill(RollsSeen);
    ZeroFill(MostRollsInHand);
    ZeroFill(MostComeOutRollsInHand);
    ZeroFill(MostPassesInHand);
    ZeroFill(MostMissesInHand);
    HandComeOutRolls = 0;
    HandPasses = 0;
    HandMisses = 0;
    ForgetHandKinds();  // the bet figures are zeroed with the model too
    HandsSeats = 0;
    SummarySeats = 0;
    ZeroFill(BetEarnsComps);
    // The window count cleared here is taken afresh from the open windows when another loads.
    SummaryWindows = {};
    HandsWindows = {};
    HandsUnits = 0;
}

}  // namespace marlowen

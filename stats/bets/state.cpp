/*
 * Defines the storage behind the bet tables, their pending rows and the bet windows' state, with a
 * reset that bypasses the fold.
 */
#include "stats/bets/state.h"

#include "base/zero_fill.h"

namespace marlowen {

namespace bet_figures {
Money decided[kScopes][kKindSlots][7];
Money won[kScopes][kKindSlots][7];
Money lost[kScopes][kKindSlots][7];
Money come_travel[kScopes][6];
Money pending[kSeats][kKindSlots][3][7];
std::uint64_t pending_kinds[kSeats][2];
Money pending_come_travel[kSeats][6];
bool unfolded = false;
}  // namespace bet_figures
std::int32_t BetTrend[kSeats][kKindSlots][2];

// A value of 5 means seats 0 and 2 (1 + 4).
std::int32_t BetResultsSeats = 0;
std::int32_t BetTrendsSeat = 0;

std::int32_t BetResultsPeriod;

StatsWindowState BetResultsWindows;
std::string BetResultsSelection;
StatsWindowState BetTrendsWindows;

// Everything above back to its value at start-up.
void ResetBetStatsState() {
    // The arrays are named directly: BetDecidedStats would first fold pending rows into tables
    // about to be zeroed.
    ZeroFill(bet_figures::decided);
    ZeroFill(bet_figures::won);
    ZeroFill(bet_figures::lost);
    ZeroFill(bet_figures::come_travel);
    ZeroFill(bet_figures::pending);
    // Goes with `pending`, which must be zero outside the kinds marked here.
    ZeroFill(bet_figures::pending_kinds);
    ZeroFill(bet_figures::pending_come_travel);
    bet_figures::unfolded = false;
    bet_figures::hold_back = true;
    ZeroFill(BetTrend);
    BetResultsSeats = 0;
    BetTrendsSeat = 0;
    BetResultsWindows = {};
    BetResultsSelection.clear();
    BetTrendsWindows = {};
}

}  // namespace marlowen

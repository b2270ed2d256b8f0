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

std::int32_t BetResultsSeats = 0;
std::int32_t BetTrendsSeat = 0;

std::int32_t BetResultsPeriod;

std::int32_t BetResultsWindowCount = 0;
float BetResultsWindowLeft = 0;
float BetResultsWindowTop = 0;
float BetResultsWindowWidth = 0;
float BetResultsWindowHeight = 0;
bool BetResultsWindowOwned = false;
std::int32_t BetResultsHScrollMax = 0;
std::int32_t BetResultsVScrollMax = 0;
std::int32_t BetResultsHScroll = 0;
std::int32_t BetResultsVScroll = 0;
std::string BetResultsSelection;
std::int32_t BetTrendsWindowCount = 0;
float BetTrendsWindowLeft = 0;
float BetTrendsWindowTop = 0;
float BetTrendsWindowWidth = 0;
float BetTrendsWindowHeight = 0;
bool BetTrendsWindowOwned = false;
std::int32_t BetTrendsVScroll = 0;

// Everything above back to its value at start-up.
void ResetBetStatsState() {
    ZeroFill(bet_figures::decided);
    ZeroFill(bet_figures::won);
    ZeroFill(bet_figures::lost);
    ZeroFill(bet_figures::come_travel);
    ZeroFill(bet_figures::pending);
    ZeroFill(bet_figures::pending_kinds);
    ZeroFill(bet_figures::pending_come_travel);
    bet_figures::unfolded = false;
    bet_figures::hold_back = true;
    ZeroFill(BetTrend);
    BetResultsSeats = 0;
    BetTrendsSeat = 0;
    BetResultsWindowCount = 0;
    BetResultsWindowLeft = BetResultsWindowTop = BetResultsWindowWidth = BetResultsWindowHeight = 0;
    BetResultsWindowOwned = false;
    BetResultsHScrollMax = BetResultsVScrollMax = BetResultsHScroll = BetResultsVScroll = 0;
    BetResultsSelection.clear();
    BetTrendsWindowCount = 0;
    BetTrendsWindowLeft = BetTrendsWindowTop = BetTrendsWindowWidth = BetTrendsWindowHeight = 0;
    BetTrendsWindowOwned = false;
    BetTrendsVScroll = 0;
}

}  // namespace marlowen

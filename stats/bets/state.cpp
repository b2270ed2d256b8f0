#include "stats/bets/state.h"

#include "base/zero_fill.h"

namespace marlowen {

Money BetDecidedStats[kScopes][kKindSlots][7];
Money BetWonStats[kScopes][kKindSlots][7];
Money BetLostStats[kScopes][kKindSlots][7];
Money ComeTravelHandle[kScopes][6];
std::int32_t BetTrend[kSeats][kKindSlots][2];

std::int32_t BetResultsSeats = 0;
std::int32_t BetTrendsSeat = 0;

std::int32_t BetResultsPeriod = 2;

// Everything above back to its value at start-up.
void ResetBetStatsState() {
    ZeroFill(BetDecidedStats);
    ZeroFill(BetWonStats);
    ZeroFill(BetLostStats);
    ZeroFill(ComeTravelHandle);
    ZeroFill(BetTrend);
    BetResultsSeats = 0;
    BetTrendsSeat = 0;
    BetResultsPeriod = 2;
}

}  // namespace marlowen

#include "stats/bets/state.h"

namespace marlowen {

Money BetDecidedStats[kScopes][kKindSlots][7];
Money BetWonStats[kScopes][kKindSlots][7];
Money BetLostStats[kScopes][kKindSlots][7];
Money ComeTravelHandle[kScopes][6];
std::int32_t BetTrend[kSeats][kKindSlots][2];

std::int32_t BetResultsPeriod = 2;

}  // namespace marlowen

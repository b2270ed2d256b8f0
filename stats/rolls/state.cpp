#include "stats/rolls/state.h"

namespace marlowen {

std::int32_t RollStats[kScopes][kRollEvents];

std::int32_t EventGaps[kRollEvents][201];
std::int32_t RollsSinceEvent[kRollEvents];

std::int32_t RollTotalsSeats = 0;

}  // namespace marlowen

#include "stats/rolls/state.h"

namespace marlowen {

std::int32_t RollStats[kScopes][kRollEvents];

}  // namespace marlowen

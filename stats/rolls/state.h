#pragma once
// Roll statistics: counts per roll event (0..90) and scope (9 * period + seat).
#include <cstdint>

#include "game/constants.h"

namespace marlowen {

extern std::int32_t RollStats[kScopes][kRollEvents];

}  // namespace marlowen

// State of the bet possibilities window.
#include "betposs/state.h"

#include "base/zero_fill.h"

namespace marlowen {

std::int32_t BetPossItems;
std::int32_t BetPossBackColor;

// Its settings are defaults (SetDefaultGame): nothing of its own to put back yet.
void ResetBetPossState() {}

}  // namespace marlowen

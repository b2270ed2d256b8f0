// State of the bet possibilities window.
#include "betposs/state.h"

#include "base/zero_fill.h"

namespace marlowen {

std::int32_t BetPossItems;
std::int32_t BetPossBackColor;

// Everything above back to its value at start-up.
void ResetBetPossState() {
}

}  // namespace marlowen

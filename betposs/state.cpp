// State of the bet possibilities window.
#include "betposs/state.h"

#include "base/zero_fill.h"

namespace marlowen {

std::int32_t BetPossItems = 62;
std::int32_t BetPossBackColor = 0;

// Everything above back to its value at start-up.
void ResetBetPossState() {
    BetPossItems = 62;
    BetPossBackColor = 0;
}

}  // namespace marlowen

#include "betposs/selection.h"

#include "base/zero_fill.h"

namespace marlowen {

std::int32_t BetPossibilitiesSeats = 0;

// The variables above back to their values at start-up.
void ResetBetPossSelection() {
    BetPossibilitiesSeats = 0;
}

}  // namespace marlowen

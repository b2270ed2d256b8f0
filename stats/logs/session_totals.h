#pragma once
// The scratch totals row of the bet figures: one seat's figures of a period summed over a
// range of bet kinds, for the Summary window and the sessions log.
#include <cstdint>

#include "base/constants.h"

namespace marlowen {

// The scope whose kind 0 is a seat's totals row (kind 0 is no bet, so the row is free).
constexpr int TotalsScope(int seat) {
    return Scope(kCurrentHand, seat);
}

// Adds slots 1..6 of kinds `first`..`last` at Scope(period, seat) of BetDecidedStats,
// BetWonStats and BetLostStats into the same slots of kind 0 at TotalsScope(seat) (the
// totals row), after zeroing that row when `clear`. Seat 0..8, a valid period; kinds
// outside 1..107 are left out.
void SumSessionTotals(std::int32_t seat, std::int32_t period, std::int32_t first, std::int32_t last,
                      bool clear);

}  // namespace marlowen

#pragma once
// How many of the 36 rolls of two dice make a total, and the point totals.
#include <cstdlib>

namespace marlowen {

// The point numbers, in the order of the point bets.
inline constexpr int kPointTotals[6] = {4, 5, 6, 8, 9, 10};

// The rolls of the 36 that make `total` (2..12).
inline int WaysOfTotal(int total) {
    return 6 - std::abs(7 - total);
}

// The same for row `r` (1..11) of the probability table, which holds the total r + 1.
inline int WaysOfRow(int r) {
    return WaysOfTotal(r + 1);
}

}  // namespace marlowen

#pragma once
// The figures of one Hands window: come-out rolls, passes and misses by come-out total, as
// counts or shares of all come-out rolls, and ten figures of the hands.
#include <array>
#include <cstdint>
#include <string>

namespace marlowen {

struct HandsFigures {
    // Rows 2..12 the come-out totals, 13 Total, 14 Naturals, 15 Points (index 1 holds the
    // headings, which the window owns). A cell the table has no figure for ("--") stays
    // empty here.
    std::array<std::string, 16> comeouts, passes, misses;
    std::array<std::string, 10> general;  // in the order of the window's names
    std::string explain;                  // the hand-credit note, for the hand periods
};

// Figures `f` for the period, the seat bit set `seats` (0: the whole table) and the units
// (false counts, true percentages of all come-out rolls). A failed step records its error
// under "Show Hands" and leaves its cells as they were.
void ShowHands(std::int32_t period, std::int32_t seats, bool percentages, HandsFigures& f);

// Whether the row (2..15) has a passes cell and a misses cell.
inline bool HandsRowHasPasses(int row) {
    return !(row == 2 || row == 3 || row == 12);
}
inline bool HandsRowHasMisses(int row) {
    return !(row == 7 || row == 11);
}

}  // namespace marlowen

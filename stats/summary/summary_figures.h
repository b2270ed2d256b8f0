#pragma once
// The figures of one Summary window: rolls, hours and hands, the bankroll, the comps and
// the resolved bets of the window's players in its period.
#include <cstdint>
#include <string>
#include <vector>

#include "base/figure_cells.h"

namespace marlowen {

struct SummaryFigures {
    FigureCell gen_table[4];   // the table's total rolls, rolls per hour, hours, hands
    FigureCell gen_player[4];  // the same for the players
    FigureCell percent;        // the players' share of the table's rolls
    FigureCell bankroll[5];    // beginning, high, low, average, current (or ending)
    std::string last_bankroll_name = "Current bankroll";
    FigureCell comp[7];  // action, bets, average action, action x time, vig, rate, value
    // The resolved grid, rows 1 (counts) and 2 (amounts); row 0 holds the headings.
    FigureCell wagers[3], wins[3], losses[3], net[3], net_percent[3];
    std::string explain;  // the hand-credit note, for the hand periods
};

// The colours of the Summary and the other statistics pictures, from the window colours
// in force.
FigureColours StatisticsColours();

// Figures `f` for the statistics period `period`, the seats of the bit set `seats`
// (general statistics, bankroll, comps) and the seats of the selected list rows
// `list_seats` (the resolved grid). The two agree after every selection; a seat set in
// `seats` without a player still counts with what its tables hold. A failed step
// records its error under "Show Summary" and leaves its cells as they were.
void ShowSummary(std::int32_t period, std::int32_t seats,
                 const std::vector<std::int32_t>& list_seats, SummaryFigures& f);

}  // namespace marlowen

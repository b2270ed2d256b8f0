#pragma once
// The Roll Totals printout: one page of what a window shows, its players and period in
// two boxes, the bar graph with its percent scale, the table of the visible columns,
// the chi-square results and a legend, drawn anew in twips under the shared head.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "stats/rolls/roll_totals.h"

namespace marlowen {

namespace platform {
class Printer;
}

struct RollTotalsPrintRow {
    std::int32_t event = 0;
    std::string label;        // "2", "1.2", a face
    std::int32_t colour = 0;  // the row's bar colour (RGB value)
    double prob_pct = 0, actual_pct = 0, rolls = 0;
};

// The window as the printout reads it.
struct RollTotalsPage {
    std::int32_t mode = 0;
    bool prob_bars = true;
    double bar_highest = 20;
    std::array<bool, kColumns> shown{};
    bool chi_die1 = false;  // the die-1 chi-square results show (mode 3)
    std::string player_caption, period;
    std::vector<std::string> players;  // the selected players' names, by seat
    std::string actual_caption = "% rolled", rolls_caption = "# of rolls";
    std::string prob_legend = "probable", actual_legend = "actual";
    bool skewed = false;  // the probable figures come from the percentage dice
    double total = 0;
    std::string total_text = "0";
    std::vector<RollTotalsPrintRow> rows;
    std::int32_t colour_number = 9;  // PrintColorPositive; 0 prints in black alone
};

// Prints the body of the page from the printer's current position (after the head).
void PrintRollTotals(platform::Printer& printer, const RollTotalsPage& page);

}  // namespace marlowen

/*
 * Prints one event's figures and then its gap counts by moving the printer's cursor. The texts
 * come ready from the page record, while the gap counts are read straight from EventGaps. The
 * figures have to come first, since the grid starts at the height where they end.
 */
#include "stats/rolls/roll_freqs_print.h"

#include <cmath>

#include "platform/printer.h"
#include "stats/logs/stats_printout.h"
#include "stats/rolls/state.h"

namespace marlowen {

void PrintRollFreqs(platform::Printer& p, const RollFreqsPage& page) {
    PrintStatisticsHead(p, "Marlowen Roll Frequencies");
    PrintRollFreqsBody(p, page);
}

void PrintRollFreqsBody(platform::Printer& p, const RollFreqsPage& page) {
    p.Print("", true);
    p.Print("", true);
    const double w = p.PageWidth();
    auto figure = [&](std::size_t k, bool end_line) {
        p.SetTextColor(page.positive_rgb);
        p.Print(page.value[k], end_line);
        p.SetTextColor(0);
    };
    // Three columns: from 100 twips, ending at the middle, ending before the right edge.
    auto middle = [&](std::size_t k) {
        p.CurrentX = w / 2 - p.TextWidth(page.caption[k]);
        p.Print(page.caption[k] + "  ", false);
        figure(k, false);
    };
    auto right = [&](std::size_t k) {
        // Room is kept for a figure as wide as "999.999". This column ends the line, so it is
        // printed after the others.
        p.CurrentX = w - p.TextWidth(page.caption[k] + "999.999") - 100;
        p.Print(page.caption[k] + "  ", false);
        figure(k, true);
    };
    p.SetTextColor(0);
    p.CurrentX = 100;
    p.Print(page.caption[0], false);
    middle(1);
    right(4);
    p.CurrentX = 100;
    p.Print(page.value[0], false);
    middle(2);
    right(5);
    middle(3);
    right(6);
    p.Print("", true);

    // The gaps, 25 to a column; the long gaps after 200 as "200+".
    const double y0 = std::nearbyint(p.CurrentY);
    const double step = std::floor((std::nearbyint(w) - 200) / 8);
    double x = 150;
    p.CurrentY = y0;
    const std::int32_t e = page.event >= 0 && page.event < kRollEvents ? page.event : 0;
    // Cell 0 is passed over because CountIn adds the lengths of gaps of 200 and more to it, so it
    // is no plain count.
    for (std::int32_t n = 1; n <= 200; ++n) {
        p.CurrentX = x;
        p.SetTextColor(platform::PaletteColor(8));
        p.Print(" " + std::to_string(n) + " ", false);
        if (n == 200) {
            p.CurrentX -= 50;
            p.Print("+", false);
        }
        const std::int32_t k = EventGaps[e][n];
        if (k <= 0) {
            // A gap without a count still ends its line, which keeps the rows of the eight columns
            // level.
            p.Print("", true);
        } else {
            p.SetTextColor(page.positive_rgb);
            p.CurrentX = x + (n < 100 ? 300 : n < 200 ? 350 : 450);
            p.Print(" " + std::to_string(k) + " ", true);
        }
        p.SetTextColor(0);
        // After 25, 50 and so on to 175 the cursor goes back to the top for the next column. With
        // a page width of 11500 the step is 1412, so columns start at 150, 1562, 2974.
        if (n % 25 == 0 && n < 200) {
            x += step;
            const double bottom = p.CurrentY;
            p.LineInColor(x - 30, y0, x - 30, bottom, 0);
            p.OutlineBox(100, y0, w - 100, bottom, 0);
            p.CurrentY = y0;
        }
    }
}

}  // namespace marlowen

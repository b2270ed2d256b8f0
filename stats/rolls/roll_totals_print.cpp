/*
 * Draws the body of a Roll Totals page down the paper from a filled RollTotalsPage.
 * PrintRollTotals measures the page once in a TotalsSheet, then prints boxes, side heading, rows,
 * frame, footings and legend in that order. The steps share the printer's position, font and text
 * colour, and the graph's top passes from one to the next, so they cannot be freely reordered.
 * ChiSum gathers the statistic while the rows print, for the footings to read afterwards.
 */
#include "stats/rolls/roll_totals_print.h"

#include <cmath>
#include <cstdio>

#include "base/constants.h"
#include "base/numbers.h"
#include "platform/printer.h"
#include "stats/rolls/chi_square.h"
#include "stats/rolls/state.h"

namespace marlowen {

namespace {

constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kBlue = 0xFF0000;  // (0, 0, 255) as an RGB value
constexpr std::int32_t kGrey = 0x808080;
// Six rows are written out as 1200 further down, and the second die's places as 2400 and 1400, so
// a new height means changing those too.
constexpr double kRowHeight = 200;

// The shortest form of a number, without group separators: 0, 5, 12.5, 3.75.
std::string General(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

std::string ChiSumText(double x) {
    return x > 100 ? ">100" : FormatPattern(x, "#,0.0###;-#,0.0###;0");
}

// The page's measures and the drawing they share: the graph of g twips at the margin,
// then n table columns of c twips from t.
struct TotalsSheet {
    TotalsSheet(platform::Printer& printer, const RollTotalsPage& shown) : p(printer), page(shown) {
        // The font comes before the measuring, because line height and text widths depend on it.
        p.SetFont("Arial", 9);
        p.SetTextColor(kBlack);
        lh = p.TextHeight("X");
        margin = std::nearbyint(p.TextWidth("N 0006.6  ") + 500);
        width = std::nearbyint(p.PageWidth() - 2 * margin);
        n = 0;
        for (bool on : page.shown) n += on ? 1 : 0;
        // At least one column, so that the division for c below holds even with nothing shown.
        n = std::max(n, 1);
        // More columns leave less for the graph. The three widths divide evenly by 4, so 4 * q is
        // g again: 3360 gives quarters of 840.
        g = n <= 4 ? 3360 : n == 5 ? 2800 : 2200;
        q = std::nearbyint(g / 4);
        t = margin + g + 500;
        c = std::nearbyint((width - g - 500) / n);
        colour = page.colour_number != 0;
        faces = page.mode == kRollTotalsFaces;
        rows = static_cast<int>(page.rows.size());
    }

    // Sets only the horizontal place; the line is wherever CurrentY was left, so callers set that
    // first.
    void Centred(const std::string& text, double x, bool end_line) {
        p.CurrentX = x - p.TextWidth(text) / 2;
        p.Print(text, end_line);
    }
    double ColumnCentre(int column) const { return t + (column + 0.5) * c; }
    // Shrunk by half points from 9 down to 4 until the text and two blanks fit.
    void Fitted(const std::string& text, int column) {
        // Text too wide even at 4 points is printed at 4 all the same. Size 9 is set again at the
        // end because later texts are measured and printed in it.
        double points = 9;
        for (; points > 4; points -= 0.5) {
            p.SetFont("Arial", points);
            if (p.TextWidth(text + "  ") <= c) break;
        }
        p.SetFont("Arial", points);
        Centred(text, ColumnCentre(column), false);
        p.SetFont("Arial", 9);
    }
    void TableLines(double top, double bottom) {
        p.LineInColor(t, bottom, t + n * c, bottom, kBlack);
        // No top edge here, as each row draws the line above itself; n columns need n + 1
        // uprights.
        for (int j = 0; j <= n; ++j) p.LineInColor(t + j * c, top, t + j * c, bottom, kBlack);
    }
    void GraphQuarters(double top, double bottom) {
        for (int k = 0; k <= 4; ++k)
            p.LineInColor(margin + k * q, top, margin + k * q, bottom, kBlack);
    }
    double Length(double pct) const {
        // On a scale of 20 a graph 3360 wide draws 10 percent as 1680; a scale of 0 gives no bar
        // instead of a division by zero.
        return page.bar_highest > 0 ? std::nearbyint(g * pct / page.bar_highest) : 0.0;
    }
    void ChiLines(double x, std::int32_t k, int column) {
        Centred("chi-square", ColumnCentre(column), true);
        Centred(ChiSumText(x), ColumnCentre(column), true);
        // k counts the rows in the sum, so 11 rows are tested with 10 degrees of freedom.
        Centred(ChiSquarePText(Chi2Pval(x, k - 1)), ColumnCentre(column), true);
    }

    platform::Printer& p;
    const RollTotalsPage& page;
    double lh = 0, margin = 0, width = 0, g = 0, q = 0, t = 0, c = 0;
    int n = 0, rows = 0;
    bool colour = false, faces = false;
};

// The chi-square of the rows printed so far.
struct ChiSum {
    double sum = 0;
    std::int32_t count = 0;
};

// The period's box at the right and the players' box at the left; returns the graph's top.
double PrintPlayersAndPeriod(TotalsSheet& s) {
    platform::Printer& p = s.p;
    const double margin = s.margin, g = s.g;
    p.Print("", true);
    p.Print("", true);
    // Both boxes start here, so CurrentY is put back to y0 before the second one and its caption.
    const double y0 = p.CurrentY;
    p.Print("", true);
    const double right = margin + s.width;
    if (s.colour) {
        // The fill goes down before the frame and caption, which it would otherwise cover.
        p.FillBox(right - g, y0, right, y0 + s.lh, kBlue);
        p.SetTextColor(kWhite);
    }
    p.OutlineBox(right - g, y0, right, y0 + s.lh, kBlack);
    p.CurrentY = y0;
    s.Centred(s.page.period, right - g / 2, true);
    p.SetTextColor(kBlack);
    p.CurrentY = y0;
    if (s.colour) {
        p.FillBox(margin, y0, margin + g, y0 + s.lh, kBlue);
        p.SetTextColor(kWhite);
    }
    p.CurrentY = y0;
    s.Centred(s.page.player_caption, margin + g / 2, true);
    p.SetTextColor(kBlack);
    if (!s.page.players.empty()) {
        const double y = p.CurrentY;
        p.LineInColor(margin, y, margin + g, y, kBlack);
        p.CurrentY = y;
        for (const std::string& name : s.page.players) s.Centred(name, margin + g / 2, true);
    }
    const double names_end = p.CurrentY;
    // The frame waits for the names, since their number sets its height; a long list also moves
    // the graph down, through the returned position.
    p.OutlineBox(margin, y0, margin + g, names_end, kBlack);
    p.CurrentY = names_end;
    p.Print("", true);
    p.Print("", true);
    return p.CurrentY;
}

// The heading down the left, one character a line, and the graph's quarter lines.
void PrintSideHeading(TotalsSheet& s, double gt) {
    const double heading_x = 500 + s.p.TextWidth("B") / 2;
    auto heading = [&](const std::string& word, double top) {
        s.p.CurrentY = top;
        for (char ch : word) s.Centred(std::string(1, ch), heading_x, true);
    };
    // Must match the gap in PrintRows, which moves die 2's rows by it: DIE2 then starts 200 below
    // the top of its group, just as DIE1 does.
    const double chi_gap = s.page.chi_die1 ? 4 : 2;
    switch (s.page.mode) {
        case kRollTotalsDiceTotals:
            heading("DICE TOTALS", gt + 400);
            break;
        case kRollTotalsCombinations:
            heading("COMBINATIONS", gt + 900);
            break;
        case kRollTotalsOrdered:
            heading("COMBINATIONS", gt + 2400);
            break;
        default:
            heading("DIE1", gt + 200);
            heading("DIE2", gt + 1400 + chi_gap * s.lh);
            break;
    }
    s.GraphQuarters(gt, s.faces ? gt + 1200 : gt + s.rows * kRowHeight);
}

// One row at rt: its label, the figures of the visible columns and its bars.
void PrintRow(TotalsSheet& s, const RollTotalsPrintRow& row, double rt, ChiSum& chi) {
    platform::Printer& p = s.p;
    const RollTotalsPage& page = s.page;
    p.SetTextColor(kBlack);
    p.LineInColor(s.margin, rt, s.margin + s.g, rt, kBlack);
    p.LineInColor(s.t, rt, s.t + s.n * s.c, rt, kBlack);
    p.CurrentY = rt;
    p.CurrentX = s.margin - p.TextWidth(row.label) - 100;
    p.Print(row.label, false);
    p.SetTextColor(kGrey);
    // Counts visible columns only. The tests below keep the order of RollTotalsColumn, as
    // PrintFootings does, so that figures and headings meet in the same column.
    int column = 0;
    if (page.shown[kColProbPct])
        s.Centred(FormatRounded(row.prob_pct, 2), s.ColumnCentre(column++), false);
    const double expected = page.total * row.prob_pct * 0.01;
    if (page.shown[kColProbRolls]) s.Fitted(FormatRounded(expected, 2), column++);
    const std::int32_t text_colour = s.colour ? row.colour : kBlack;
    p.SetTextColor(text_colour);
    if (page.shown[kColActualPct])
        s.Centred(FormatRounded(row.actual_pct, 2), s.ColumnCentre(column++), false);
    if (page.shown[kColRolls]) s.Fitted(FormatRounded(row.rolls, 0), column++);
    if (page.shown[kColRollsSince]) {
        const std::int32_t since =
            row.event >= 0 && row.event < kRollEvents ? RollsSinceEvent[row.event] : 0;
        s.Fitted(FormatPattern(static_cast<double>(since), "#,#;-#,#;0"), column++);
    }
    if (page.shown[kColChiSquare]) {
        std::string text = "0";
        // A row with no expectation shows 0 and joins neither sum nor count. The unrounded share
        // is added: 12 rolls against 10 expected give 0.4.
        if (expected > 0) {
            const double x2 = (row.rolls - expected) * (row.rolls - expected) / expected;
            text = x2 > 100 ? ">100" : FormatRounded(x2, 4);
            chi.sum += x2;
            ++chi.count;
        }
        s.Centred(text, s.ColumnCentre(column), false);
    }
    const double actual = s.Length(row.actual_pct);
    // Two bars of 70 share the row, probable above actual; alone, the actual one takes all 140.
    // Either way 30 twips stay free at top and bottom.
    if (page.prob_bars) {
        const double prob = s.Length(row.prob_pct);
        if (prob > 0) p.FillBox(s.margin, rt + 30, s.margin + prob, rt + 100, kGrey);
        if (actual > 0) p.FillBox(s.margin, rt + 100, s.margin + actual, rt + 170, text_colour);
    } else if (actual > 0) {
        p.FillBox(s.margin, rt + 30, s.margin + actual, rt + 170, text_colour);
    }
}

// The rows from gt; the faces close die 1's graph and table after the sixth row, with its
// chi-square when shown, and start die 2's below it. Returns the top of the last group.
double PrintRows(TotalsSheet& s, double gt, ChiSum& chi) {
    const int chi_column = s.n - 1;
    const double chi_gap = s.page.chi_die1 ? 4 : 2;
    for (int k = 1; k <= s.rows; ++k) {
        PrintRow(s, s.page.rows[static_cast<std::size_t>(k - 1)], gt + (k - 1) * kRowHeight, chi);
        if (s.faces && k == 6) {
            s.p.OutlineBox(s.margin, gt, s.margin + 4 * s.q, gt + 1200, kBlack);
            s.TableLines(gt, gt + 1200);
            s.p.CurrentY = gt + 1200;
            if (s.page.chi_die1) {
                s.p.SetTextColor(kBlack);
                s.ChiLines(chi.sum, chi.count, chi_column);
                // Starts the sum afresh, so that the footings show die 2 alone.
                chi = ChiSum{};
            }
            // Only the gap is added, since k runs on: row 7 lies at the new gt + 6 * 200. With
            // lines of 200 and a gap of 2, gt goes from 3000 to 3400 and row 7 to 4600.
            // PrintRollTotals relies on this offset of 1200.
            gt = std::nearbyint(gt + chi_gap * s.lh);
            s.GraphQuarters(gt + 1200, gt + 2400);
        }
    }
    return gt;
}

// Under the graph its scale, under the table each column's heading and the chi-square.
void PrintFootings(TotalsSheet& s, double yb, const ChiSum& chi) {
    platform::Printer& p = s.p;
    const RollTotalsPage& page = s.page;
    for (int k = 0; k <= 4; ++k) {
        p.CurrentY = yb;
        // Quarter marks: a scale of 20 reads 0, 5, 10, 15, 20.
        s.Centred(General(page.bar_highest * k / 4), s.margin + k * s.q, false);
    }
    int column = 0;
    // Goes back to yb for each column, as the one before has moved CurrentY down; a following
    // "skewed" then lands right beneath the heading.
    auto under = [&](std::initializer_list<std::string> lines) {
        p.CurrentY = yb;
        for (const std::string& line : lines) s.Centred(line, s.ColumnCentre(column), true);
    };
    if (page.shown[kColProbPct]) {
        under({"% prob"});
        if (page.skewed) s.Centred("skewed", s.ColumnCentre(column), true);
        ++column;
    }
    if (page.shown[kColProbRolls]) {
        under({"# prob"});
        if (page.skewed) s.Centred("skewed", s.ColumnCentre(column), true);
        ++column;
    }
    if (page.shown[kColActualPct]) {
        under({page.actual_caption});
        ++column;
    }
    if (page.shown[kColRolls]) {
        under({page.rolls_caption});
        p.Print("", true);
        s.Centred(page.total_text, s.ColumnCentre(column), true);
        const double y = p.CurrentY;
        // The box is measured upwards from the line after the total, because CurrentY has already
        // moved past it.
        p.OutlineBox(s.t + column * s.c, y - 210, s.t + (column + 1) * s.c, y, kBlack);
        ++column;
    }
    if (page.shown[kColRollsSince]) {
        under({"# of rolls", "since last"});
        ++column;
    }
    if (page.shown[kColChiSquare]) {
        p.CurrentY = yb;
        s.ChiLines(chi.sum, chi.count, column);
    }
}

// The axis caption and, beside the probable bars, their legend.
void PrintLegend(TotalsSheet& s, double yb) {
    platform::Printer& p = s.p;
    const double margin = s.margin, q = s.q;
    p.CurrentY = yb;
    p.Print("", true);
    p.Print("", true);
    s.Centred("PERCENT", margin + s.g / 2, true);
    if (s.page.prob_bars) {
        // No line end after the first text, so that the second stands beside it; the swatches then
        // go below, each q wide and centred under its text.
        s.Centred(s.page.prob_legend, margin + q, false);
        s.Centred(s.page.actual_legend, margin + 3 * q, true);
        const double y = p.CurrentY;
        p.FillBox(margin + 0.5 * q, y, margin + 1.5 * q, y + 100, kGrey);
        p.FillBox(margin + 2.5 * q, y, margin + 3.5 * q, y + 100,
                  platform::PaletteColor(s.page.colour_number));
    }
}

}  // namespace

void PrintRollTotals(platform::Printer& p, const RollTotalsPage& page) {
    TotalsSheet sheet(p, page);
    const double graph_top = PrintPlayersAndPeriod(sheet);
    PrintSideHeading(sheet, graph_top);
    ChiSum chi;
    const double gt = PrintRows(sheet, graph_top, chi);
    // The frame round the graph and under the table.
    p.SetTextColor(kBlack);
    // For the faces this is die 2's group, as PrintRows has framed die 1's already.
    const double top = sheet.faces ? gt + 1200 : gt;
    const double bottom = sheet.faces ? gt + 2400 : gt + sheet.rows * kRowHeight;
    p.OutlineBox(sheet.margin, top, sheet.margin + 4 * sheet.q, bottom, kBlack);
    sheet.TableLines(top, bottom);
    PrintFootings(sheet, bottom, chi);
    PrintLegend(sheet, bottom);
}

}  // namespace marlowen

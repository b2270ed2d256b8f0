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

}  // namespace

void PrintRollTotals(platform::Printer& p, const RollTotalsPage& page) {
    p.SetFont("Arial", 9);
    p.SetTextColor(kBlack);
    const double lh = p.TextHeight("X");
    const double margin = std::nearbyint(p.TextWidth("N 0006.6  ") + 500);
    const double width = std::nearbyint(p.PageWidth() - 2 * margin);
    int n = 0;
    for (bool shown : page.shown) n += shown ? 1 : 0;
    n = std::max(n, 1);
    const double g = n <= 4 ? 3360 : n == 5 ? 2800 : 2200;
    const double q = std::nearbyint(g / 4);
    const double t = margin + g + 500;
    const double c = std::nearbyint((width - g - 500) / n);
    const bool colour = page.colour_number != 0;
    const bool faces = page.mode == kRollTotalsFaces;
    const auto rows = static_cast<int>(page.rows.size());

    auto centred = [&](const std::string& text, double x, bool end_line) {
        p.CurrentX = x - p.TextWidth(text) / 2;
        p.Print(text, end_line);
    };
    auto column_centre = [&](int column) { return t + (column + 0.5) * c; };
    // Shrunk by half points from 9 down to 4 until the text and two blanks fit.
    auto fitted = [&](const std::string& text, int column) {
        double points = 9;
        for (; points > 4; points -= 0.5) {
            p.SetFont("Arial", points);
            if (p.TextWidth(text + "  ") <= c) break;
        }
        p.SetFont("Arial", points);
        centred(text, column_centre(column), false);
        p.SetFont("Arial", 9);
    };
    auto table_lines = [&](double top, double bottom) {
        p.LineInColor(t, bottom, t + n * c, bottom, kBlack);
        for (int j = 0; j <= n; ++j) p.LineInColor(t + j * c, top, t + j * c, bottom, kBlack);
    };
    auto graph_quarters = [&](double top, double bottom) {
        for (int k = 0; k <= 4; ++k)
            p.LineInColor(margin + k * q, top, margin + k * q, bottom, kBlack);
    };
    auto length = [&](double pct) {
        return page.bar_highest > 0 ? std::nearbyint(g * pct / page.bar_highest) : 0.0;
    };
    auto chi_lines = [&](double x, std::int32_t k, int column) {
        centred("chi-square", column_centre(column), true);
        centred(ChiSumText(x), column_centre(column), true);
        centred(ChiSquarePText(Chi2Pval(x, k - 1)), column_centre(column), true);
    };

    // The players' and the period's boxes.
    p.Print("", true);
    p.Print("", true);
    const double y0 = p.CurrentY;
    p.Print("", true);
    const double right = margin + width;
    if (colour) {
        p.FillBox(right - g, y0, right, y0 + lh, kBlue);
        p.SetTextColor(kWhite);
    }
    p.OutlineBox(right - g, y0, right, y0 + lh, kBlack);
    p.CurrentY = y0;
    centred(page.period, right - g / 2, true);
    p.SetTextColor(kBlack);
    p.CurrentY = y0;
    if (colour) {
        p.FillBox(margin, y0, margin + g, y0 + lh, kBlue);
        p.SetTextColor(kWhite);
    }
    p.CurrentY = y0;
    centred(page.player_caption, margin + g / 2, true);
    p.SetTextColor(kBlack);
    if (!page.players.empty()) {
        const double y = p.CurrentY;
        p.LineInColor(margin, y, margin + g, y, kBlack);
        p.CurrentY = y;
        for (const std::string& name : page.players) centred(name, margin + g / 2, true);
    }
    const double names_end = p.CurrentY;
    p.OutlineBox(margin, y0, margin + g, names_end, kBlack);
    p.CurrentY = names_end;
    p.Print("", true);
    p.Print("", true);
    double gt = p.CurrentY;

    // The heading down the left, one character a line.
    const double heading_x = 500 + p.TextWidth("B") / 2;
    auto heading = [&](const std::string& word, double top) {
        p.CurrentY = top;
        for (char ch : word) centred(std::string(1, ch), heading_x, true);
    };
    const double chi_gap = page.chi_die1 ? 4 : 2;
    switch (page.mode) {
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
            heading("DIE2", gt + 1400 + chi_gap * lh);
            break;
    }
    graph_quarters(gt, faces ? gt + 1200 : gt + rows * kRowHeight);

    // The rows.
    const int chi_column = n - 1;
    double chi_sum = 0;
    std::int32_t chi_count = 0;
    for (int k = 1; k <= rows; ++k) {
        const RollTotalsPrintRow& row = page.rows[static_cast<std::size_t>(k - 1)];
        const double rt = gt + (k - 1) * kRowHeight;
        p.SetTextColor(kBlack);
        p.LineInColor(margin, rt, margin + g, rt, kBlack);
        p.LineInColor(t, rt, t + n * c, rt, kBlack);
        p.CurrentY = rt;
        p.CurrentX = margin - p.TextWidth(row.label) - 100;
        p.Print(row.label, false);
        p.SetTextColor(kGrey);
        int column = 0;
        if (page.shown[kColProbPct])
            centred(FormatRounded(row.prob_pct, 2), column_centre(column++), false);
        const double expected = page.total * row.prob_pct * 0.01;
        if (page.shown[kColProbRolls]) fitted(FormatRounded(expected, 2), column++);
        const std::int32_t text_colour = colour ? row.colour : kBlack;
        p.SetTextColor(text_colour);
        if (page.shown[kColActualPct])
            centred(FormatRounded(row.actual_pct, 2), column_centre(column++), false);
        if (page.shown[kColRolls]) fitted(FormatRounded(row.rolls, 0), column++);
        if (page.shown[kColRollsSince]) {
            const std::int32_t since =
                row.event >= 0 && row.event < kRollEvents ? RollsSinceEvent[row.event] : 0;
            fitted(FormatPattern(static_cast<double>(since), "#,#;-#,#;0"), column++);
        }
        if (page.shown[kColChiSquare]) {
            std::string text = "0";
            if (expected > 0) {
                const double x2 = (row.rolls - expected) * (row.rolls - expected) / expected;
                text = x2 > 100 ? ">100" : FormatRounded(x2, 4);
                chi_sum += x2;
                ++chi_count;
            }
            centred(text, column_centre(column), false);
        }
        const double actual = length(row.actual_pct);
        if (page.prob_bars) {
            const double prob = length(row.prob_pct);
            if (prob > 0) p.FillBox(margin, rt + 30, margin + prob, rt + 100, kGrey);
            if (actual > 0) p.FillBox(margin, rt + 100, margin + actual, rt + 170, text_colour);
        } else if (actual > 0) {
            p.FillBox(margin, rt + 30, margin + actual, rt + 170, text_colour);
        }
        if (faces && k == 6) {
            p.OutlineBox(margin, gt, margin + 4 * q, gt + 1200, kBlack);
            table_lines(gt, gt + 1200);
            p.CurrentY = gt + 1200;
            if (page.chi_die1) {
                p.SetTextColor(kBlack);
                chi_lines(chi_sum, chi_count, chi_column);
                chi_sum = 0;
                chi_count = 0;
            }
            gt = std::nearbyint(gt + chi_gap * lh);
            graph_quarters(gt + 1200, gt + 2400);
        }
    }

    // The frame round the graph and under the table.
    p.SetTextColor(kBlack);
    const double top = faces ? gt + 1200 : gt;
    const double bottom = faces ? gt + 2400 : gt + rows * kRowHeight;
    p.OutlineBox(margin, top, margin + 4 * q, bottom, kBlack);
    table_lines(top, bottom);
    const double yb = bottom;

    // The scale, the column headings, the axis caption and the legend.
    for (int k = 0; k <= 4; ++k) {
        p.CurrentY = yb;
        centred(General(page.bar_highest * k / 4), margin + k * q, false);
    }
    int column = 0;
    auto under = [&](std::initializer_list<std::string> lines) {
        p.CurrentY = yb;
        for (const std::string& line : lines) centred(line, column_centre(column), true);
    };
    if (page.shown[kColProbPct]) {
        under({"% prob"});
        if (page.skewed) centred("skewed", column_centre(column), true);
        ++column;
    }
    if (page.shown[kColProbRolls]) {
        under({"# prob"});
        if (page.skewed) centred("skewed", column_centre(column), true);
        ++column;
    }
    if (page.shown[kColActualPct]) {
        under({page.actual_caption});
        ++column;
    }
    if (page.shown[kColRolls]) {
        under({page.rolls_caption});
        p.Print("", true);
        centred(page.total_text, column_centre(column), true);
        const double y = p.CurrentY;
        p.OutlineBox(t + column * c, y - 210, t + (column + 1) * c, y, kBlack);
        ++column;
    }
    if (page.shown[kColRollsSince]) {
        under({"# of rolls", "since last"});
        ++column;
    }
    if (page.shown[kColChiSquare]) {
        p.CurrentY = yb;
        chi_lines(chi_sum, chi_count, column);
    }
    p.CurrentY = yb;
    p.Print("", true);
    p.Print("", true);
    centred("PERCENT", margin + g / 2, true);
    if (page.prob_bars) {
        centred(page.prob_legend, margin + q, false);
        centred(page.actual_legend, margin + 3 * q, true);
        const double y = p.CurrentY;
        p.FillBox(margin + 0.5 * q, y, margin + 1.5 * q, y + 100, kGrey);
        p.FillBox(margin + 2.5 * q, y, margin + 3.5 * q, y + 100,
                  platform::PaletteColor(page.colour_number));
    }
}

}  // namespace marlowen

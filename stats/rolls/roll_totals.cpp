/*
 * Turns the roll counters into the rows, percentages, bar scale and chi-square figures of a Roll
 * Totals window, and works out the window's sizes. FigureRollTotals picks the row table for the
 * mode, adds up the counters of the chosen scopes and sets them beside the probabilities; the
 * scale and captions come last because they need the finished rows. LayOutRollTotals works only
 * from its query, so it can run before or after. RollStats and RollsSinceEvent are shared globals,
 * read here by event number and not changed.
 */
#include "stats/rolls/roll_totals.h"

#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/numbers.h"
#include "odds/roll_event_probability.h"
#include "stats/rolls/chi_square.h"
#include "stats/rolls/figure_text.h"
#include "stats/rolls/state.h"

namespace marlowen {

namespace {

constexpr RollTotalsRow kTotals[] = {{2, "2"},   {3, "3"},   {4, "4"},  {5, "5"},
                                     {6, "6"},   {7, "7"},   {8, "8"},  {9, "9"},
                                     {10, "10"}, {11, "11"}, {12, "12"}};

// Each pair with the smaller die first.
constexpr RollTotalsRow kCombinations[] = {
    {2, "1.1"},  {3, "1.2"},  {26, "1.3"}, {13, "2.2"}, {31, "1.4"}, {32, "2.3"}, {37, "1.5"},
    {38, "2.4"}, {14, "3.3"}, {45, "1.6"}, {46, "2.5"}, {47, "3.4"}, {52, "2.6"}, {53, "3.5"},
    {15, "4.4"}, {58, "3.6"}, {59, "4.5"}, {62, "4.6"}, {16, "5.5"}, {11, "5.6"}, {12, "6.6"}};

// By total, then by the smaller die, each a.b followed by b.a.
constexpr RollTotalsRow kOrdered[] = {
    {2, "1.1"},  {22, "1.2"}, {23, "2.1"}, {24, "1.3"}, {25, "3.1"}, {13, "2.2"},
    {27, "1.4"}, {28, "4.1"}, {29, "2.3"}, {30, "3.2"}, {33, "1.5"}, {34, "5.1"},
    {35, "2.4"}, {36, "4.2"}, {14, "3.3"}, {39, "1.6"}, {40, "6.1"}, {41, "2.5"},
    {42, "5.2"}, {43, "3.4"}, {44, "4.3"}, {48, "2.6"}, {49, "6.2"}, {50, "3.5"},
    {51, "5.3"}, {15, "4.4"}, {54, "3.6"}, {55, "6.3"}, {56, "4.5"}, {57, "5.4"},
    {60, "4.6"}, {61, "6.4"}, {16, "5.5"}, {63, "5.6"}, {64, "6.5"}, {12, "6.6"}};

// Die 1 must stay in the first six rows: FigureRollTotals splits the chi-square after them, and
// ColorCells reaches the two dice as events 77 + f and 83 + f.
constexpr RollTotalsRow kFaces[] = {{78, "1"}, {79, "2"}, {80, "3"}, {81, "4"},
                                    {82, "5"}, {83, "6"}, {84, "1"}, {85, "2"},
                                    {86, "3"}, {87, "4"}, {88, "5"}, {89, "6"}};

// Takes faces 1 to 6 and gives 0 to 35: 1.1 is 0, 3.4 is 6 * 2 + 3 = 15 and 6.6 is 35.
constexpr int Cell(int a, int b) {
    return 6 * (a - 1) + (b - 1);
}

// One event always takes the same colour: the ordered combinations their own cell, the
// others the cell of their pair with the larger die first (a total t its (t - 1).1 up
// to 7 and 6.(t - 6) from 7, a face f the cell f.1).
struct ColorCells {
    std::array<std::int32_t, kRollEvents> cell{};
    ColorCells() {
        cell.fill(-1);
        for (const RollTotalsRow& r : kOrdered)
            cell[static_cast<std::size_t>(r.event)] = Cell(r.label[0] - '0', r.label[2] - '0');
        // Events found in more than one table get the same cell from each loop: event 3 is 1.2
        // here and a total below, and both give 2.1, cell 6.
        for (const RollTotalsRow& r : kCombinations)
            cell[static_cast<std::size_t>(r.event)] = Cell(r.label[2] - '0', r.label[0] - '0');
        for (int t = 2; t <= 12; ++t)
            cell[static_cast<std::size_t>(t)] = t <= 7 ? Cell(t - 1, 1) : Cell(6, t - 6);
        for (std::size_t f = 1; f <= 6; ++f)
            cell[77 + f] = cell[83 + f] = Cell(static_cast<int>(f), 1);
    }
};

}  // namespace

std::span<const RollTotalsRow> RollTotalsRows(std::int32_t mode) {
    switch (mode) {
        case kRollTotalsDiceTotals:
            return kTotals;
        case kRollTotalsCombinations:
            return kCombinations;
        case kRollTotalsOrdered:
            return kOrdered;
        case kRollTotalsFaces:
            return kFaces;
        default:
            return {};
    }
}

std::int32_t RollTotalsColorCell(std::int32_t event) {
    static const ColorCells cells;
    return event >= 0 && event < kRollEvents ? cells.cell[static_cast<std::size_t>(event)] : -1;
}

std::int32_t RollTotalsHeadingRoom(std::int32_t mode) {
    return mode == 0 ? 65 : mode == 1 ? 95 : 75;
}

// Rounding first keeps a tiny excess, such as 8.000001, from pushing the scale up to 12. A highest
// bar of 13.89 uses step 4 and gives 16, 27.78 uses step 20 and gives 40, and exactly 20 stays 20.
double RollTotalsScale(double highest) {
    // The scale is a fixed-point percent of four decimals.
    const double h = std::nearbyint(highest * 1e4) / 1e4;
    if (h == 0) return 100;
    const double step = h > 20 ? 20 : 4;
    if (std::fmod(h, step) == 0) return h;
    return step * (std::floor(h / step) + 1);
}

std::string ChiSquarePText(double p) {
    if (p == 1) return "p=100%";
    if (p > 0 && p < 0.0001) return "p<0.01%";
    return "p=" + FormatPattern(p, "#,0.0#%;;0%");
}

RollTotalsFigures FigureRollTotals(const RollTotalsQuery& q) {
    RollTotalsFigures f;
    const std::span<const RollTotalsRow> rows = RollTotalsRows(q.mode);
    // An unknown mode shows up as an empty span and is turned away with a bad period, before
    // either can be used to index the counters.
    if (!ValidPeriod(q.period) || rows.empty()) {
        RecordError("Subscript out of range", kErrSubscript, "ShowRollTotals");
        f.total_text = "0";
        return f;
    }
    f.rows = static_cast<std::int32_t>(rows.size());
    // No player selected shows the whole table.
    std::vector<std::int32_t> scopes;
    // Seats outside 1 to 8 are dropped, and a list of nothing else falls back to the table's scope
    // as an empty one does. A seat listed twice is counted twice.
    for (std::int32_t seat : q.seats)
        if (seat >= 1 && seat <= 8) scopes.push_back(Scope(q.period, seat));
    if (scopes.empty()) scopes.push_back(Scope(q.period, 0));
    for (int scope : scopes) f.total += RollStats[scope][0];
    f.total_text = WholeRollFigure(f.total);

    const std::int32_t odds = q.skewed ? -1 : 0;
    double highest = 0;
    for (int k = 0; k < f.rows; ++k) {
        RollTotalsRowFigures& r = f.row[static_cast<std::size_t>(k)];
        r.event = rows[static_cast<std::size_t>(k)].event;
        r.cell = RollTotalsColorCell(r.event);
        for (int scope : scopes) r.rolls += RollStats[scope][r.event];
        r.actual_pct = f.total != 0 ? r.rolls / f.total * 100 : 0;
        r.prob_pct = RollEventProbability(r.event, odds);
        r.expected = r.prob_pct * 0.01 * f.total;
        highest = std::max(highest, r.actual_pct);
        if (q.prob_bars) highest = std::max(highest, r.prob_pct);

        r.text[kColProbPct] = FormatRounded(r.prob_pct, 2);
        r.text[kColProbRolls] = FormatRounded(r.expected, 2);
        r.text[kColActualPct] = FormatRounded(r.actual_pct, 2);
        r.text[kColRolls] = WholeRollFigure(r.rolls);
        // The rolls since an event are the table's, kept for the running periods only.
        r.text[kColRollsSince] = q.period == kCurrentSession || q.period == kAllSessions
                                     ? WholeRollFigure(RollsSinceEvent[r.event])
                                     : "---";
        // With no rolls, or a probability of 0, the row stays out of the sum and the degrees of
        // freedom, which also avoids dividing by zero. 12 rolls against 10 expected add 4 / 10 =
        // 0.4.
        if (r.expected > 0) {
            const double d = r.rolls - r.expected;
            r.chi = std::floor(d * d / r.expected * 1e20 + 0.5) / 1e20;
            r.has_chi = true;
            r.text[kColChiSquare] = r.chi > 100 ? ">100" : FormatRounded(r.chi, 4);
            const std::size_t side = q.mode == kRollTotalsFaces && k < 6 ? 0 : 1;
            f.chi_sum[side] += r.chi;
            ++f.df[side];
        }
    }
    // The counts of a group are bound by their total, so one degree of freedom goes: 11 counted
    // rows leave 10. An empty group stays at 0 instead of turning negative.
    for (std::int32_t& df : f.df)
        if (df > 0) --df;
    f.bar_highest = RollTotalsScale(highest);
    for (std::size_t side = 0; side < 2; ++side) {
        const double x = f.chi_sum[side];
        f.chi_caption[side] = std::string(side == 0 ? "chi-square" : "chisquare") + "\n" +
                              (x > 100 ? ">100" : FormatRounded(x, 4)) + "\n" +
                              ChiSquarePText(Chi2Pval(x, f.df[side]));
    }
    return f;
}

RollTotalsLayout LayOutRollTotals(const RollTotalsLayoutQuery& q) {
    constexpr std::int32_t m = kRollTotalsMargin;
    RollTotalsLayout out;
    out.layout_width = q.layout_width;
    out.layout_height = q.layout_height;
    out.split = std::clamp(q.split, 0.15, 0.9);
    const std::int32_t room = RollTotalsHeadingRoom(q.mode);
    std::int32_t w = out.layout_width - (q.panel_width + 4 * m + room);
    if (w < 0) {
        w = 0;
        out.layout_width = q.panel_width + 4 * m + 75;
    }
    out.graph_width = static_cast<std::int32_t>(std::nearbyint(out.split * w));
    // The table takes what rounding leaves, so the two add up to w. For a width of 1000, a panel
    // of 200 and mode 0, w is 1000 - 345 = 655, which splits at 0.36 into 236 and 419.
    out.table_width = w - out.graph_width;

    // Column widths share the table by weight; hidden columns get theirs too.
    static constexpr double kWeight[kColumns] = {1, 1.3, 1, 1.3, 1.3, 1.3};
    double weights = 0;
    // The rolls column counts even when its flag is off, so the sum cannot be 0. Flooring keeps
    // the columns within the table: 419 shared by all six gives widths of 58 and 75.
    for (int c = 0; c < kColumns; ++c)
        if (q.shown[static_cast<std::size_t>(c)] || c == kColRolls) weights += kWeight[c];
    for (int c = 0; c < kColumns; ++c)
        out.column_width[static_cast<std::size_t>(c)] =
            static_cast<std::int32_t>(std::floor(out.table_width * kWeight[c] / weights));

    const std::int32_t h = out.layout_height - m - 95;
    auto down = [](std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(std::floor(static_cast<double>(a) / b));
    };
    struct Rows {
        std::int32_t reserve, per_bar, extra;  // bar width = (h - reserve) / per_bar
    };
    Rows r{};
    // per_bar is two bar widths for each row: 22 for 11 totals, 24 for 12 faces. Only reserve
    // includes die 1's chi-square label, so the label narrows the bars without adding to
    // rows_height.
    switch (q.mode) {
        case 0:
            r = {98, 22, 100};
            break;
        case 1:
            r = {188, 42, 190};
            break;
        case 2:
            r = {323, 72, 325};
            break;
        default:
            r = {(q.chi_die1 ? q.chi_die1_height + 12 : 30) + 107, 24, 109};
            break;
    }
    out.bar_width = down(h - r.reserve, r.per_bar);
    if (out.bar_width < 1) {
        out.bar_width = 1;
        // A height from which the division above gives 1 again; in mode 0 it is 22 + 98 + 20 + 95
        // + 2 = 237.
        out.layout_height = r.per_bar + r.reserve + m + 95 + 2;
    }
    out.rows_height = r.per_bar * out.bar_width + r.extra;
    out.picture_height = q.mode == 3 ? 12 * out.bar_width + 55 : out.rows_height;
    const std::int32_t sh = out.rows_height;
    // Taken from rows_height so that the labels follow the bars: at bar width 20 mode 0 has 540,
    // and (540 - 32) / 11 floors to 46.
    switch (q.mode) {
        case 0:
            out.label_row = down(sh - 10 - 22, 11);
            break;
        case 1:
            out.label_row = down(sh - 20, 21);
            break;
        case 2:
            out.label_row = down(sh - 35, 36);
            break;
        default:
            out.label_row = down(sh - 13, 14);
            break;
    }
    return out;
}

}  // namespace marlowen

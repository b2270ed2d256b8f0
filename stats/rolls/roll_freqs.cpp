/*
 * Turns the counts of one roll event into display texts and works out the cell sizes of the gap
 * grid. FigureRollFreqs reads the shared counters RollStats and RollsSinceEvent, which
 * CountRollEvent updates, and changes neither. Actual and probable percents pass through the same
 * text function, so the two read alike.
 */
#include "stats/rolls/roll_freqs.h"

#include <cmath>

#include "base/numbers.h"
#include "odds/roll_event_probability.h"
#include "stats/rolls/figure_text.h"
#include "stats/rolls/state.h"

namespace marlowen {

namespace {

// Ordered by total and then by wider groups, so an entry's place is not its event number: the
// second entry is event 22. Events 2 to 89 appear once each; 0, 1 and 90 are not offered. The
// array size must match the entries, as a missing one would leave a null text at the end.
constexpr std::array<RollFreqsEntry, kRollFreqsEntries> kList = {{
    {2, "Number 2 (1.1)"},
    {22, "Number 3 (1.2)"},
    {23, "Number 3 (2.1)"},
    {3, "Number 3 (1.2) or (2.1)"},
    {24, "Number 4 (1.3)"},
    {25, "Number 4 (3.1)"},
    {13, "Hard 4 (2.2)"},
    {26, "Number 4 (1.3) or (3.1)"},
    {4, "Any 4"},
    {27, "Number 5 (1.4)"},
    {28, "Number 5 (4.1)"},
    {29, "Number 5 (2.3)"},
    {30, "Number 5 (3.2)"},
    {31, "Number 5 (1.4) or (4.1)"},
    {32, "Number 5 (2.3) or (3.2)"},
    {5, "Any 5"},
    {33, "Number 6 (1.5)"},
    {34, "Number 6 (5.1)"},
    {35, "Number 6 (2.4)"},
    {36, "Number 6 (4.2)"},
    {14, "Hard 6 (3.3)"},
    {37, "Number 6 (1.5) or (5.1)"},
    {38, "Number 6 (2.4) or (4.2)"},
    {6, "Any 6"},
    {39, "Number 7 (1.6)"},
    {40, "Number 7 (6.1)"},
    {41, "Number 7 (2.5)"},
    {42, "Number 7 (5.2)"},
    {43, "Number 7 (3.4)"},
    {44, "Number 7 (4.3)"},
    {45, "Number 7 (1.6) or (6.1)"},
    {46, "Number 7 (2.5) or (5.2)"},
    {47, "Number 7 (3.4) or (4.3)"},
    {7, "Any 7"},
    {48, "Number 8 (2.6)"},
    {49, "Number 8 (6.2)"},
    {50, "Number 8 (3.5)"},
    {51, "Number 8 (5.3)"},
    {15, "Hard 8 (4.4)"},
    {52, "Number 8 (2.6) or (6.2)"},
    {53, "Number 8 (3.5) or (5.3)"},
    {8, "Any 8"},
    {54, "Number 9 (3.6)"},
    {55, "Number 9 (6.3)"},
    {56, "Number 9 (4.5)"},
    {57, "Number 9 (5.4)"},
    {58, "Number 9 (3.6) or (6.3)"},
    {59, "Number 9 (4.5) or (5.4)"},
    {9, "Any 9"},
    {60, "Number 10 (4.6)"},
    {61, "Number 10 (6.4)"},
    {16, "Hard 10 (5.5)"},
    {62, "Number 10 (4.6) or (6.4)"},
    {10, "Any 10"},
    {63, "Number 11 (5.6)"},
    {64, "Number 11 (6.5)"},
    {11, "Number 11 (5.6) or (6.5)"},
    {12, "Number 12 (6.6)"},
    {21, "Numbers 2,3,4,9,10,11,12"},
    {17, "Numbers 4,5,6,8,9,10"},
    {65, "Numbers 2,3,7,11,12"},
    {66, "Numbers 2,3,11,12"},
    {18, "Numbers 5,6,8,9"},
    {19, "Numbers 4,5,9,10"},
    {20, "Numbers 2,3,12"},
    {67, "Numbers 4,5,6"},
    {68, "Numbers 8,9,10"},
    {69, "Numbers 2,12"},
    {70, "Numbers 3,11"},
    {71, "Numbers 4,10"},
    {72, "Numbers 5,9"},
    {73, "Numbers 6,8"},
    {74, "Numbers 2,3"},
    {75, "Numbers 3,12"},
    {76, "Numbers 7,11"},
    {77, "Numbers 11,12"},
    {78, "Die 1, face 1"},
    {79, "Die 1, face 2"},
    {80, "Die 1, face 3"},
    {81, "Die 1, face 4"},
    {82, "Die 1, face 5"},
    {83, "Die 1, face 6"},
    {84, "Die 2, face 1"},
    {85, "Die 2, face 2"},
    {86, "Die 2, face 3"},
    {87, "Die 2, face 4"},
    {88, "Die 2, face 5"},
    {89, "Die 2, face 6"},
}};

std::string Decimal(double v) {
    return FormatPattern(v, "#,0.0##;-#,#;0");
}

}  // namespace

const std::array<RollFreqsEntry, kRollFreqsEntries>& RollFreqsList() {
    return kList;
}

std::string RollFreqsPercentText(double p) {
    // Written as a negation so that NaN gives "0" too, like zero and negative values.
    if (!(p > 0)) return "0";
    // Three decimals would show 0.0004 as zero although it is more than nothing.
    if (p < 0.001) return "< 0.001";
    // A whole percent is shown without a decimal part; 2.7777 becomes 2.778.
    return p == std::floor(p) ? WholeRollFigure(p) : Decimal(p);
}

RollFreqsFigures FigureRollFreqs(std::int32_t event) {
    RollFreqsFigures f;
    // An event out of range is figured as event 0, which keeps the index inside the counter rows.
    if (event < 0 || event >= kRollEvents) event = 0;
    const double session = TableRolls(kCurrentSession);
    const double count = RollStats[Scope(kCurrentSession, 0)][event];
    f.session_rolls = WholeRollFigure(session);
    f.event_rolls = WholeRollFigure(count);
    f.since = WholeRollFigure(RollsSinceEvent[event]);
    // An event seen 6 times in 36 rolls has 16.667 percent and an average of 6 rolls for one
    // occurrence. Both quotients have their own guard against a zero divisor and then give zero.
    f.actual_pct = session < 1 ? "0" : RollFreqsPercentText(count / session * 100);
    f.average = Decimal(count < 1 ? 0 : session / count);
    return f;
}

std::string RollFreqsProbableText(std::int32_t event, bool skewed) {
    return RollFreqsPercentText(RollEventProbability(event, skewed ? -1 : 0));
}

RollFreqsCells LayOutRollFreqs(std::int32_t layout_width, std::int32_t layout_height) {
    constexpr std::int32_t m = kRollFreqsMargin;
    RollFreqsCells c;
    c.layout_width = layout_width;
    c.layout_height = layout_height;
    // The division drops the remainder: a width of 445 gives (445 - 40) / 8 = 50, with 5 units
    // left over. Below 45 the cell is widened and the layout grows with it, to 8 * 45 + 40 = 400.
    c.cell_width = (layout_width - 2 * m) / 8;
    if (c.cell_width < 45) {
        c.cell_width = 45;
        c.layout_width = 8 * c.cell_width + 2 * m;
    }
    // The 28 rows are the three label rows and the 25 gap rows; the least layout height is 28 * 8
    // + 60 = 284.
    c.cell_height = (layout_height - 3 * m) / 28;
    if (c.cell_height < 8) {
        c.cell_height = 8;
        c.layout_height = 28 * c.cell_height + 3 * m;
    }
    return c;
}

}  // namespace marlowen

/*
 * Works out the texts, signs and cell geometry of the Advantage and Probability pages without
 * touching a control. For Advantage, the figures of a bet are fetched once and then turned into
 * five cells, in one of two sets. For Probability, everything rests on ProbabilityTable: plane 1
 * holds the chances in thousandths of a percent, plane 0 the lock marks and, in its unused column
 * 0, the current cell. A mouse point or a key move yields a cell; once that is made current, the
 * editor's text can be committed to it or its lock switched.
 */
#include "config/odds_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "base/helpers.h"
#include "base/numbers.h"
#include "game/bet_kinds.h"
#include "odds/advantage.h"
#include "odds/probability_editor.h"
#include "odds/state.h"

namespace marlowen {

namespace {

constexpr const char* kFigureFormat = "0.00;-0.00;0.00";
constexpr const char* kPlainCell = "#,0.000";
// The sections serve positive, negative and zero values, so a gain shows its plus and an exact
// zero no sign.
constexpr const char* kSignedCell = "+#,0.000;-#,0.000;#,0.000";

std::string Trimmed(const std::string& s) {
    return TrimBlanks(s);
}
std::string Last2(const std::string& s) {
    return Trimmed(s.size() >= 2 ? s.substr(s.size() - 2) : s);
}
// pos1 counts from 1. A start beyond the end gives an empty string, where substr alone would
// throw. From("Come 4 Odds", 6, 2) takes "4 " and trims it to "4".
std::string From(const std::string& s, std::size_t pos1, std::size_t n) {
    return Trimmed(pos1 - 1 < s.size() ? s.substr(pos1 - 1, n) : std::string());
}

// Rows 1 to 11 stand for the totals 2 to 12, so this is the number of dice combinations: row 6, a
// total of seven, has 6, and rows 1 and 11 have 1 each.
int Ways(int r) {
    return 6 - std::abs(r - 6);
}

}  // namespace

std::string AdvantageRowLabel(std::int32_t kind, bool mark_hot_roller) {
    // Also keeps the index into BetName within range.
    if (kind < 1 || kind > 107) return {};
    const std::string& name = BetName[kind];
    if (kind >= 7 && kind <= 12) return "DP/DC " + Last2(name);
    if (kind >= 13 && kind <= 18) return "DP/DC " + From(name, 12, 2) + " Odds";
    if (kind >= 19 && kind <= 24) return "Pass/Come " + Last2(name);
    if (kind >= 25 && kind <= 30) return "Pass/Come " + From(name, 6, 2) + " Odds";
    switch (kind) {
        case 43:
            return "Passline/Come";
        case 44:
            return "Passline/Come Odds";
        case 45:
            return "Passline/Come (c.o.)";
        case 46:
            return "Don't Pass/Come";
        case 47:
            return "Don't Pass/Come Odds";
        case 48:
            return "Don't Pass/Come (c.o.)";
        case 95:
            // The star needs both the caller's request and active probabilities.
            return mark_hot_roller && ProbabilityActive ? name + " *" : name;
        default:
            return name;
    }
}

AdvantageFigures FigureRow(std::int32_t kind) {
    AdvantageFigures f;
    FigureAdvantage(kind, f.e_roll, f.e_decision, f.rolls, f.s_roll, f.s_decision);
    return f;
}

std::string AdvantageNumberText(double value) {
    return FormatPattern(value, kFigureFormat);
}

std::array<std::string, 3> DecisionTimePieces(double rolls, double rolls_per_hour,
                                              bool report_seconds) {
    // A rate of zero gives a time of zero instead of a division by zero. The upper bound of 1e9
    // hours keeps the count of units below well inside 64 bits.
    const double t = rolls_per_hour > 0 ? std::clamp(rolls / rolls_per_hour, 0.0, 1e9) : 0;
    // The time is rounded to the last decimal shown (tenths of a second on the page,
    // hundredths on the report) before it is parted, so 59.96 seconds carry into the
    // minutes, and 59.96 minutes into the hours, as a clock shows them.
    const std::int64_t per_second = report_seconds ? 100 : 10;
    // From here the parting is done in whole units. On the page, 3.6 rolls at 120 an hour are 108
    // seconds or 1080 tenths, which part into 0 hours, 1 minute and 48.0 seconds: "0:", "01:",
    // "48.0".
    const auto units =
        static_cast<std::int64_t>(std::llround(t * 3600.0 * static_cast<double>(per_second)));
    const std::int64_t per_minute = 60 * per_second;
    const std::int64_t hours = units / (60 * per_minute);
    const std::int64_t minutes = units % (60 * per_minute) / per_minute;
    const double s = static_cast<double>(units % per_minute) / static_cast<double>(per_second);
    return {FormatPattern(static_cast<double>(hours), "0") + ":",
            FormatPattern(static_cast<double>(minutes), "00") + ":",
            FormatPattern(s, report_seconds ? "00.0#" : "00.0")};
}

std::string DecisionTimeText(double rolls, double rolls_per_hour, bool report_seconds) {
    const auto p = DecisionTimePieces(rolls, rolls_per_hour, report_seconds);
    return p[0] + p[1] + p[2];
}

namespace {
std::int32_t Sign(double v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}
}  // namespace

// Fills five texts and five signs in the column order of AdvantageTitles; a change to one must be
// made in both.
AdvantageCells AdvantageRowCells(const AdvantageFigures& f, bool misc, double rolls_per_hour) {
    AdvantageCells c;
    const double h = rolls_per_hour;
    if (!misc) {
        c.text = {AdvantageNumberText(100 * f.e_roll), AdvantageNumberText(100 * f.s_roll),
                  AdvantageNumberText(100 * f.e_decision), AdvantageNumberText(100 * f.s_decision),
                  AdvantageNumberText(h * 100 * f.e_roll)};
        // The three expected values share the sign of the value per roll. It comes from the raw
        // figure, so a tiny loss shown as zero still carries -1. Deviations only tell zero from
        // positive.
        const std::int32_t ev = Sign(f.e_roll);
        c.sign = {ev, f.s_roll > 0 ? 1 : 0, ev, f.s_decision > 0 ? 1 : 0, ev};
        return c;
    }
    const double r = f.rolls;
    const std::string zero = "0.00";
    // Zero rolls per decision would divide by zero, so the rates then read 0.00. With r = 4 and h
    // = 120 the cells are 4.00, 0.25, 30.00, 0.50 and 0:02:00.0.
    c.text = {AdvantageNumberText(r), r == 0 ? zero : AdvantageNumberText(1 / r),
              r == 0 ? zero : AdvantageNumberText(h / r),
              r == 0 ? zero : AdvantageNumberText(h / 60 / r), DecisionTimeText(r, h, false)};
    const std::int32_t s = r > 0 ? 1 : 0;
    c.sign = {s, s, s, s, s};
    return c;
}

std::array<std::string, 5> AdvantageTitles(bool misc) {
    if (misc) return {"Rolls/Dec", "Decs/Roll", "Decs/Hour", "Decs/Min", "Time/Dec"};
    return {"EV/Roll", "StDev/Roll", "EV/Dec", "StDev/Dec", "EV/Hour"};
}

// --- the Probability page

bool IsProbabilityCell(std::int32_t c, std::int32_t r) {
    // Column 1 is the total itself and the columns after it its single combinations, so row 1 ends
    // at column 2 and row 6 at column 7. Rows 12 and 13 hold the six faces of a die in columns 2
    // to 7. The other functions use this test before they index the table.
    if (r >= 1 && r <= 11) return c >= 1 && c <= Ways(r) + 1;
    if (r == 12 || r == 13) return c >= 2 && c <= 7;
    return false;
}

// The chance with fair dice, as a fraction of 1. It expects a valid cell and does not check: row
// 3, column 1 gives 3/36, its combinations 1/36 each.
double TrueCellChance(std::int32_t c, std::int32_t r) {
    if (r >= 12) return 1.0 / 6;
    if (c == 1) return Ways(r) / 36.0;
    return 1.0 / 36;
}

CellText ProbabilityCellText(std::int32_t c, std::int32_t r) {
    CellText out;
    if (!IsProbabilityCell(c, r)) return out;
    out.back = ProbabilityTable[0][c][r] > 0 ? 14 : 15;
    const double v = ProbabilityTable[1][c][r];
    const double n = RollsOutOfN;
    const double t = TrueCellChance(c, r);
    double x = 0;
    // Modes 0 and 1 show percent, modes 2 and 3 a count out of RollsOutOfN; the odd modes subtract
    // the fair value. For 16667 in row 6, column 1 with n = 36, they give 16.667, 0.000, 6.000 and
    // 0.000 after rounding.
    switch (ProbabilityDisplay) {
        case 0:
            x = v / 1000;
            break;
        case 1:
            x = v / 1000 - 100 * t;
            break;
        case 2:
            x = v * n / 100000;
            break;
        case 3:
            x = v * n / 100000 - n * t;
            break;
        default:
            break;
    }
    const bool signed_mode = ProbabilityDisplay == 1 || ProbabilityDisplay == 3;
    out.text = FormatPattern(x, signed_mode ? kSignedCell : kPlainCell);
    // The colour follows the rounded figure, read back from its text, so a difference of 0.0003
    // that shows as zero is not coloured as a gain.
    const double shown = CellEditorNumber(FormatPattern(x, "#,0.000;-#,0.000;#,0.000"));
    out.fore = shown > 0 ? 9 : shown < 0 ? 12 : 0;
    return out;
}

double ProbabilityGrid::CellLeft(std::int32_t c) const {
    return std::nearbyint(left) + (column_width + 2) * (c - 1);
}

double ProbabilityGrid::RowTop(std::int32_t r) const {
    // The die rows are a block with its own top, so row 12 does not follow on from row 11.
    if (r >= 12) return die_rows_top + (row_height + 2) * (r - 12);
    return rows_top + (row_height + 2) * (r - 1);
}

// Returns the cell under a point with its left and top edges, or an untouched CellHit when the
// point is in a gap, on an edge or outside the valid cells.
CellHit ProbabilityCellAt(const ProbabilityGrid& g, double x, double y) {
    CellHit hit;
    const double a = std::nearbyint(g.left + g.label_width);
    const double w = g.column_width, lw = g.label_width, h = g.row_height;
    std::int32_t col = 0, row = 0;
    double sx = 0, sy = 0;
    for (int k = 1; k <= 7 && col == 0; ++k) {
        const double x0 = a + (k - 1) * (w + 2);
        // Only the part right of the label counts. With left 10, label 12 and column width 60,
        // column 2 is hit for x between 84 and 132.
        if (x > x0 && x < x0 + (w - lw)) {
            col = k;
            sx = x0;
        }
    }
    for (int r = 1; r <= 11 && row == 0; ++r) {
        const double y0 = g.rows_top + (r - 1) * (h + 2);
        if (y > y0 && y < y0 + h) {
            row = r;
            sy = y0;
        }
    }
    for (int r = 12; r <= 13 && row == 0; ++r) {
        const double y0 = g.die_rows_top + (r - 12) * (h + 2);
        if (y > y0 && y < y0 + h) {
            row = r;
            sy = y0;
        }
    }
    if (!IsProbabilityCell(col, row)) return hit;
    hit.column = col;
    hit.row = row;
    hit.x = sx;
    hit.y = sy;
    return hit;
}

void PointInCell(const ProbabilityGrid& g, std::int32_t c, std::int32_t r, double& x, double& y) {
    // The extra 1 puts the point strictly inside the cell, as ProbabilityCellAt demands; rounding
    // there shifts the edge by at most half a pixel.
    x = g.left + (c - 1) * (g.column_width + 2) + g.label_width + 1;
    y = g.RowTop(r) + 1;
}

// Moves from a valid cell to the next one, wrapping at the ends. In a total row the last column is
// 7 - |6 - r|; in a die row the columns run from 2 to 7.
void NeighbourCell(CellMove move, std::int32_t& c, std::int32_t& r) {
    const bool faces = r >= 12;
    switch (move) {
        case CellMove::Left:
            if (faces)
                c = c <= 2 ? 7 : c - 1;
            else
                c = c <= 1 ? 7 - std::abs(6 - r) : c - 1;
            break;
        case CellMove::Right:
            if (faces)
                c = c >= 7 ? 2 : c + 1;
            else
                c = c >= 7 - std::abs(6 - r) ? 1 : c + 1;
            break;
        case CellMove::Up:
            // Column 1 circles through rows 1 to 11. Any other column c is valid in rows c - 1 to
            // 13 - c and in both die rows, and the move circles through those. In column 5, Up
            // from row 4 goes to 13, 12 and then 8; Down runs the same ring backwards.
            if (c == 1)
                r = r <= 1 ? 11 : r - 1;
            else if (r == c - 1)
                r = 13;
            else if (r == 12)
                r = 13 - c;
            else
                r = r - 1;
            break;
        case CellMove::Down:
            if (c == 1)
                r = r >= 11 ? 1 : r + 1;
            else if (r == 13 - c)
                r = 12;
            else if (r == 13)
                r = c - 1;
            else
                r = r + 1;
            break;
    }
}

// Reads a number leniently: commas and spaces are dropped, one leading sign is accepted, and
// reading stops at the first other character or second dot. "1,234.5x" gives 1234.5, "-.5" gives
// -0.5, and text without digits gives 0.
double CellEditorNumber(const std::string& text) {
    std::string s;
    for (char ch : text)
        if (ch != ',' && ch != ' ') s += ch;
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    double whole = 0, frac = 0, scale = 1;
    bool digits = false, dot = false;
    for (; i < s.size(); ++i) {
        const char ch = s[i];
        if (ch >= '0' && ch <= '9') {
            digits = true;
            if (dot) {
                scale /= 10;
                frac += (ch - '0') * scale;
            } else {
                whole = whole * 10 + (ch - '0');
            }
        } else if (ch == '.' && !dot) {
            dot = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    const double v = whole + frac;
    return negative ? -v : v;
}

std::int32_t CurrentCellColumn() {
    // Column 0 holds no valid cell, so these two slots never clash with a lock mark.
    return ProbabilityTable[0][0][1];
}
std::int32_t CurrentCellRow() {
    return ProbabilityTable[0][0][2];
}
// Stores the pair unchecked; the functions that act on the current cell test it themselves.
void SetCurrentCell(std::int32_t c, std::int32_t r) {
    ProbabilityTable[0][0][1] = c;
    ProbabilityTable[0][0][2] = r;
}

bool CommitCellEditor(const std::string& text) {
    const std::int32_t c = CurrentCellColumn(), r = CurrentCellRow();
    // A locked cell or an invalid current cell is refused before the text is read.
    if (!IsProbabilityCell(c, r) || ProbabilityTable[0][c][r] != 0) return false;
    // The text is taken as percent and the table holds thousandths of it, so "16.5" is passed on
    // as 16500.
    return SetProbabilityCell(c, r, CellEditorNumber(text) * 1000, 0, RollsOutOfN);
}

void ToggleCurrentCellLock() {
    const std::int32_t c = CurrentCellColumn(), r = CurrentCellRow();
    if (!IsProbabilityCell(c, r)) return;
    std::int32_t& flag = ProbabilityTable[0][c][r];
    // Any mark other than 0 counts as locked and is cleared.
    flag = flag != 0 ? 0 : kLockMark;
}

}  // namespace marlowen

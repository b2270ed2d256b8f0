#pragma once
// The Advantage and Probability pages, engine side: the row labels and the texts and
// colours of the house-advantage table, the texts of the percentage-dice cells, the
// grid's hit test and arrow moves, and the commit of the cell editor. The windows draw
// what these give; everything that decides lives here and runs headless.
#include <array>
#include <cstdint>
#include <string>

namespace marlowen {

// --- the Advantage page

// The label of bet kind `kind` (1..107) on the page; with `mark_hot_roller` the Hot
// Roller row carries " *" while the percentage dice are active (its figures ignore them).
std::string AdvantageRowLabel(std::int32_t kind, bool mark_hot_roller);

// The five figures of a bet kind, as FigureAdvantage gives them.
struct AdvantageFigures {
    double e_roll = 0, e_decision = 0, rolls = 0, s_roll = 0, s_decision = 0;
};
AdvantageFigures FigureRow(std::int32_t kind);

// A figure as the page and the report write it ("0.00;-0.00;0.00").
std::string AdvantageNumberText(double value);
// The time of one decision, R / H hours, as hours:minutes:seconds; the seconds with one
// decimal, or with one or two in the report. "0:00:00.0" when the hour rate is not above 0.
std::string DecisionTimeText(double rolls, double rolls_per_hour, bool report_seconds);
// The hours, minutes and seconds pieces of that text: "h:", "mm:", "ss.s".
std::array<std::string, 3> DecisionTimePieces(double rolls, double rolls_per_hour,
                                              bool report_seconds);

// The five value cells of a row: percentages (EV/Roll, StDev/Roll, EV/Dec, StDev/Dec,
// EV/Hour) or, with `misc`, rates (Rolls/Dec, Decs/Roll, Decs/Hour, Decs/Min, Time/Dec).
// Each sign is what colours the cell: 1 above zero, 0 zero, -1 below.
struct AdvantageCells {
    std::array<std::string, 5> text;
    std::array<std::int32_t, 5> sign{};
};
AdvantageCells AdvantageRowCells(const AdvantageFigures& f, bool misc, double rolls_per_hour);

// The column titles of the two column sets.
std::array<std::string, 5> AdvantageTitles(bool misc);

// The first row's kind when the last row is Repeater 12, for `rows` rows shown.
inline constexpr std::int32_t kAdvantageRows = 21;
inline constexpr std::int32_t kAdvantageScrollMax = 107 - (kAdvantageRows - 1);

// --- the Probability page

// Whether (column, row) is a cell of the grid.
bool IsProbabilityCell(std::int32_t c, std::int32_t r);
// The true chance of a cell: 1/36 a combination, 1/6 a face, ways/36 a total.
double TrueCellChance(std::int32_t c, std::int32_t r);

// The text of a cell in the current display mode, the palette number of its text (9
// above zero, 12 below, 0 at zero, after rounding to three decimals) and of its
// background (14 locked, 15 not). The cell editor shows the same text.
struct CellText {
    std::string text;
    std::int32_t fore = 0;
    std::int32_t back = 15;
};
CellText ProbabilityCellText(std::int32_t c, std::int32_t r);

// The grid's measures in pixels of the page picture.
struct ProbabilityGrid {
    double left = 0;       // the left of "Unlock All Cells"
    int label_width = 0;   // the label strip of a cell
    int column_width = 0;  // a cell's width; cells stand 2 apart
    int row_height = 0;    // a cell's height; rows stand 2 apart
    int rows_top = 0;      // the top of row 1
    int die_rows_top = 0;  // the top of row 12
    double CellLeft(std::int32_t c) const;
    double RowTop(std::int32_t r) const;
};

// The cell whose value box holds (x, y) strictly inside, with the snapped corner: x the
// left of the value box's label strip end, y the row's top. Column 0 when none.
struct CellHit {
    std::int32_t column = 0, row = 0;
    double x = 0, y = 0;
};
CellHit ProbabilityCellAt(const ProbabilityGrid& grid, double x, double y);
// A point inside cell (c, r) that the hit test finds it by (the arrow keys and Open use it).
void PointInCell(const ProbabilityGrid& grid, std::int32_t c, std::int32_t r, double& x, double& y);

enum class CellMove { Left, Right, Up, Down };
// The neighbouring cell of (c, r), wrapping round its row or column.
void NeighbourCell(CellMove move, std::int32_t& c, std::int32_t& r);

// The cell editor's text as a number: a leading sign, digits, one decimal point, the
// grouping commas skipped; 0 when it is empty or no number.
double CellEditorNumber(const std::string& text);
// Commits the editor's text to the current cell (ProbabilityTable(0, 0, 1..2)); false
// when the cell is locked or the table refused the value.
bool CommitCellEditor(const std::string& text);
// Turns the lock of the current cell over.
void ToggleCurrentCellLock();
// The current cell, kept in the table.
std::int32_t CurrentCellColumn();
std::int32_t CurrentCellRow();
void SetCurrentCell(std::int32_t c, std::int32_t r);

}  // namespace marlowen

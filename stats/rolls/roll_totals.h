#pragma once
// The figures and the layout numbers of a Roll Totals window: which roll event each row
// of a display mode counts, the counts of the chosen players and period beside the
// probable ones, the scale of the bar graph, the chi-square test of the rows, and the
// sizes the window gives its graph, table and columns. No drawing here: the window
// paints what these give.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace marlowen {

// Display modes of a Roll Totals window.
enum RollTotalsMode : std::int32_t {
    kRollTotalsDiceTotals = 0,    // the 11 totals 2..12
    kRollTotalsCombinations = 1,  // the 21 distinguishable combinations
    kRollTotalsOrdered = 2,       // the 36 ordered combinations
    kRollTotalsFaces = 3,         // the faces of die 1 (rows 1..6), then of die 2
};

// Bits of a window's display options (RollTotalsItems).
enum RollTotalsItem : std::int32_t {
    kItemProbBars = 1,
    kItemProbPct = 2,
    kItemProbRolls = 4,
    kItemActualPct = 8,
    kItemRollsSince = 32,
    kItemChiSquare = 64,
    kItemDiceAsNumbers = 256,
};

struct RollTotalsRow {
    std::int32_t event;  // the roll event the row counts
    const char* label;   // "2" .. "12", "1.2", "6.6", or a face "1" .. "6"
};

// The rows of a display mode, top to bottom; empty for a mode outside 0..3.
std::span<const RollTotalsRow> RollTotalsRows(std::int32_t mode);
// The bar-colour cell (6 (a - 1) + (b - 1) of a combination a.b) of a row's event, the
// same in every mode; -1 for an event no row counts.
std::int32_t RollTotalsColorCell(std::int32_t event);
// The room left of the graph for its heading and row labels.
std::int32_t RollTotalsHeadingRoom(std::int32_t mode);

// The percent at the right end of the graph for the highest bar: 100 with no bar, else
// the next multiple of 4 (up to 20) or of 20 at or above it.
double RollTotalsScale(double highest);
// The p text under a chi-square figure: "p=100%", "p<0.01%" or "p=0.5%" and the like.
std::string ChiSquarePText(double p);

// The six table columns in their order; "# of rolls" is always shown.
enum RollTotalsColumn : int {
    kColProbPct,
    kColProbRolls,
    kColActualPct,
    kColRolls,
    kColRollsSince,
    kColChiSquare,
    kColumns
};

struct RollTotalsRowFigures {
    std::int32_t event = 0;
    std::int32_t cell = 0;  // its bar-colour cell
    double rolls = 0, actual_pct = 0, prob_pct = 0, expected = 0;
    bool has_chi = false;                    // a positive expectation
    double chi = 0;                          // its share of the statistic
    std::array<std::string, kColumns> text;  // what each column shows
};

struct RollTotalsFigures {
    std::int32_t rows = 0;
    std::array<RollTotalsRowFigures, 36> row;
    double total = 0;
    std::string total_text;  // "#,#"
    double bar_highest = 0;
    // The chi-square sums and degrees of freedom: [0] die 1 (mode 3 rows 1..6), [1] the
    // other rows.
    std::array<double, 2> chi_sum{};
    std::array<std::int32_t, 2> df{};
    std::array<std::string, 2> chi_caption;  // "chi-square" / "chisquare", sum, p text
};

struct RollTotalsQuery {
    std::int32_t mode = 0;
    std::int32_t period = 2;          // a statistics period 0..4
    std::vector<std::int32_t> seats;  // the selected players in list order; none: the table
    bool prob_bars = true;            // the probable bars count towards the scale
    bool skewed = false;              // probable figures from the percentage dice
};

// The figures of one window. A period outside 0..4 gives no rows and records the
// error.
RollTotalsFigures FigureRollTotals(const RollTotalsQuery& q);

// The sizes of a Roll Totals window's content for its size, mode and columns.
struct RollTotalsLayoutQuery {
    std::int32_t layout_width = 0, layout_height = 0;  // the content, pixels
    std::int32_t panel_width = 0;                      // the left-hand panel
    std::int32_t mode = 0;
    double split = 0.36;                 // the graph's share of graph and table
    std::array<bool, kColumns> shown{};  // the visible columns
    bool chi_die1 = false;               // the die-1 chi-square label is shown
    std::int32_t chi_die1_height = 41;
};
struct RollTotalsLayout {
    std::int32_t layout_width = 0, layout_height = 0;  // mended when too small
    double split = 0.36;                               // held within 0.15..0.9
    std::int32_t graph_width = 0, table_width = 0;
    std::int32_t bar_width = 1;
    std::int32_t rows_height = 0;     // the build pictures' height
    std::int32_t picture_height = 0;  // the visible graph and table (per die in mode 3)
    std::int32_t label_row = 0;       // the row height the label font must fit
    std::array<std::int32_t, kColumns> column_width{};
};
inline constexpr std::int32_t kRollTotalsMargin = 20;
RollTotalsLayout LayOutRollTotals(const RollTotalsLayoutQuery& q);

}  // namespace marlowen

#pragma once
// The rolls strip without its window: reading the newest rolls of the roll history,
// where each cell of the strip lies and which roll it shows, its marks and texts, its
// cell and minimum sizes, and saving the history as a dice roll file.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace marlowen {

// RollsDisplayFlags bits.
enum RollsDisplayFlag : std::int32_t {
    kRollsDice = 2,      // individual dice
    kRollsTotals = 4,    // dice totals
    kRollsNumbers = 32,  // dice as numbers instead of small dice
    kRollsBold = 64,     // the table's font instead of Arial
};

// One roll of the history. A byte whose dice are outside 1..6 (a damaged copy from a
// game file) is not valid: it shows "?" and never picks a die colour.
struct StripRoll {
    std::int32_t die1 = 0, die2 = 0, flag = 0, total = 0;
    bool valid = false;
    std::int32_t combination() const { return (die1 - 1) * 6 + (die2 - 1); }
};
StripRoll ReadStripRoll(std::uint8_t b);

// A start corner and direction among the eight pairs the menu offers; any other pair
// (a damaged game file) is taken as the default, upper right scrolling left.
std::pair<std::int32_t, std::int32_t> StripOrientation(std::int32_t corner, std::int32_t direction);

// The cell width for the display flags and cell height; `text_width` measures a text in
// the strip's font.
std::int32_t StripCellWidth(std::int32_t flags, std::int32_t ch,
                            const std::function<std::int32_t(const std::string&)>& text_width);
// Rows and columns of cells in a picture of w x h (at least 1 each).
std::pair<std::int32_t, std::int32_t> StripGrid(std::int32_t direction, std::int32_t w,
                                                std::int32_t h, std::int32_t cw, std::int32_t ch);
// The smallest outer size: one cell, the marker's strip and the frame.
std::pair<std::int32_t, std::int32_t> StripMinSize(std::int32_t direction, std::int32_t cw,
                                                   std::int32_t ch, std::int32_t frame_x,
                                                   std::int32_t frame_y);

struct StripCell {
    std::int32_t x, y;
    std::int64_t record;  // 1 the oldest roll .. N the newest; 0 an empty cell
};
struct StripPlan {
    std::int32_t x0 = 0, y0 = 0;  // the marker's place
    std::array<std::pair<std::int32_t, std::int32_t>, 3> triangle{};
    std::vector<StripCell> cells;  // from the marker outwards, newest roll first
};
struct StripQuery {
    std::int32_t corner = 0, direction = 1;
    std::int32_t rows = 1, columns = 1;
    std::int64_t rolls = 0;  // the length of the history
    bool whole_lines = false;
    std::int32_t width = 0, height = 0;  // the picture
    std::int32_t cw = 1, ch = 1;
};
StripPlan PlanStrip(const StripQuery& q);

// The mark of a roll: 3 a seven-out, 2 a point made, 1 a point established (entries of
// RollsColor), -1 none.
std::int32_t StripMarkRole(const StripRoll& r);
// Whether the total is underlined: a hard 4, 6, 8 or 10 while the dice are not shown.
bool StripUnderlined(const StripRoll& r, std::int32_t flags);
// The text of a cell with dice as numbers, without its "*".
std::string StripCellText(const StripRoll& r, std::int32_t flags);

// The newest `count` bytes of the history at `path`, newest first, and its length in
// rolls; an unreadable or missing history counts as empty.
std::int64_t ReadRollHistoryTail(const std::string& path, std::int64_t count,
                                 std::vector<std::uint8_t>& newest_first);

// Copies the roll history to `target`, whole, replacing it in one step. Refused when
// `target` is the history itself (it would be emptied); the history stays as it is
// and open for the next roll either way.
enum class RollHistoryCopy { kSaved, kSameFile, kFailed };
RollHistoryCopy SaveRollHistoryAs(const std::string& history, const std::string& target,
                                  std::string& error);

}  // namespace marlowen

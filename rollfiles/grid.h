#pragma once
// The grid of rolls as numbers: which roll each cell shows and how, the cursor (the next
// roll) and its anchor, the scroll bar's fixed range of 30000 steps over a file of any
// length, the grid's keys and mouse, and where the grid follows the next roll. Nothing
// here reads a file or a window; the window hands in what it shows.
#include <cstdint>
#include <string>

namespace marlowen {

// The bits of RollFileDisplay.
namespace RollDisplay {
inline constexpr std::int32_t RollNumbers = 0x1;
inline constexpr std::int32_t IndividualDice = 0x2;
inline constexpr std::int32_t DiceTotals = 0x4;
inline constexpr std::int32_t SidePanel = 0x10;
inline constexpr std::int32_t DiceAsNumbers = 0x20;
inline constexpr std::int32_t BoldFont = 0x40;
}  // namespace RollDisplay

// The scroll bar's range, whatever the number of rolls.
inline constexpr std::int32_t kRollScrollMax = 30000;

// The number of selected rolls: both ends count when both are rolls of the file (1..T);
// otherwise only the distance between them (the place T + 1 and 0 are no rolls).
std::int32_t CountSelectedDiceRolls(std::int32_t next, std::int32_t anchor, std::int32_t total);

// --- scrolling
// The scroll value (1..30000) that shows `top` first: 1 always means roll 1 at the top,
// 30000 the end of the file at the top.
std::int32_t ScrollValueOfTop(std::int32_t top, std::int32_t total);
// Brings a first roll into 1..T + 1 and, unless the auto-scroll mode is 4 (Bottom
// right), to the first roll of its row.
std::int32_t NormaliseTopRoll(std::int32_t top, std::int32_t total, std::int32_t per_row,
                              std::int32_t auto_scroll);
// A change of the scroll value from `last` (the value last set; 0 none) to `value`: one
// row for a step of the small change, else one page; then normalised.
std::int32_t TopAfterScrollChange(std::int32_t value, std::int32_t last, std::int32_t top,
                                  std::int32_t per_row, std::int32_t large, std::int32_t total,
                                  std::int32_t auto_scroll);
// The first roll while the thumb is dragged to `value`: at most the first roll of the
// last full page (`visible_rows` whole rows, the last holding roll T), so the thumb at
// the end shows the last page of rolls.
std::int32_t TopWhileDragging(std::int32_t value, std::int32_t total, std::int32_t per_row,
                              std::int32_t visible_rows);
// The first roll that puts the next roll where the auto-scroll mode wants it: 4 Bottom
// right, 1 Top, 2 Mid, 3 Bottom, 0 Off (unchanged). With one whole row in the grid the
// next roll goes to the top; after a roll (`chosen` false) Off still leaves the grid be,
// while choosing any mode in the menu (`chosen`) moves it.
std::int32_t AutoScrollTopRoll(std::int32_t mode, std::int32_t next, std::int32_t per_row,
                               std::int32_t visible_rows, std::int32_t large, std::int32_t top,
                               bool chosen);

// --- the cursor
// How a key or a click moves the grid afterwards.
enum class GridScroll { None, RowUp, RowDown, PageUp, PageDown };
struct GridMove {
    bool moved = false;  // false: the key does nothing here
    std::int32_t next = 0;
    GridScroll scroll = GridScroll::None;
};
// Page Up (33), Page Down (34), Left (37), Up (38), Right (39), Down (40) in the grid.
GridMove GridKeyMove(int key, std::int32_t next, std::int32_t total, std::int32_t per_row,
                     std::int32_t large, std::int32_t top);
// The roll under a click at (x, y) pixels of the grid; T + 1 below the last roll.
std::int32_t RollAtPoint(double x, double y, std::int32_t row_height, std::int32_t cell_width,
                         std::int32_t per_row, bool numbers_shown, std::int32_t numbers_width,
                         std::int32_t top, std::int32_t total);
// What the next-roll box makes of a typed number: 0 (or nothing) is roll 1, a number
// past the last roll is T + 1.
std::int64_t NextRollFromBox(std::int64_t typed, std::int32_t total);

// --- one cell
struct RollCellLook {
    bool roll = false;          // a roll (or the next roll's place) is shown here
    std::int32_t fill = 0;      // RGB as the game keeps colours (red in the low byte)
    std::int32_t text_rgb = 0;  // the text colour
    std::string text;           // what the cell shows when `faces` is false
    bool faces = false;         // the dice are drawn as faces
    bool valid = true;          // the byte holds two dice 1..6
    int die1 = 0, die2 = 0;
    int combination = -1;  // 0..35, -1 when the byte is no roll
};
struct RollGridState {
    std::int32_t total = 0, next = 0, anchor = 0;
    std::int32_t display = 31;
    bool hide_next = false;
    const std::int32_t (*colors)[36] = nullptr;  // RollFileColors
};
// Roll r with its byte (-1 when r has none): the fill, the text colour and the text by
// the first rule that applies (next roll, selection, plain, hidden, the combination's
// colours). A byte whose dice are not both 1..6 shows "?" on grey.
RollCellLook LookOfRollCell(std::int32_t r, int byte, const RollGridState& grid);
// The text of one cell without colours: "(3.4) 7", "3.4", "7" or "-".
std::string RollCellText(int die1, int die2, std::int32_t display);

// The game's colour of RGB(r, g, b).
constexpr std::int32_t VbRgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

}  // namespace marlowen

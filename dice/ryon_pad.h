#pragma once
// The Dice Rolls window's pad without the window: the arrangement of its cells for the
// window's size, what a click on a cell hands to the roll, the option bits, the cells'
// colours and marks, and the throttle that switches a running series between Auto-Roll
// and Hyper-Drive.
#include <cstdint>
#include <string>
#include <vector>

namespace marlowen {

// The four displays (menu items 0..3).
enum RyonDisplay : std::int32_t {
    kRyonTotals = 0,
    kRyonTriangle = 1,
    kRyonBox = 2,
    kRyonFaces = 3,
};
// How the cells of a display are arranged.
enum class ButtonLayout : std::int32_t { Grid = 0, Wide = 1, Tall = 2 };

// RYONOptions bits.
enum RyonOption : std::int32_t {
    kRyonCounter = 16,
    kRyonHyperDriveButton = 32,
    kRyonRandomButton = 64,
    kRyonNumbers = 128,
    kRyonBold = 256,
};

// The display that the option bits choose: the lowest of bits 1, 2, 4, 8; the triangle
// when none is set.
std::int32_t RyonDisplayOf(std::int32_t options);
// The option bits of the ticks: 2^display + the option bits that are ticked.
std::int32_t RyonOptionsOf(std::int32_t display, std::int32_t ticked_options);

// The arrangement for a client width and the height left for the pad.
struct RyonArrangement {
    ButtonLayout layout = ButtonLayout::Grid;
    std::int32_t rows = 0;
    std::int32_t button_width = 0;
    std::int32_t snap_cells = 0;  // cells the width snaps to; 0 no snap
};
RyonArrangement ArrangeRyonPad(std::int32_t display, ButtonLayout current, std::int32_t width,
                               std::int32_t pad_height);
// The cell height for the pad's height, 0 when the pad does not fit.
std::int32_t RyonButtonHeight(std::int32_t pad_height, std::int32_t rows);

// One cell of the pad.
struct RyonCell {
    enum Kind : std::int32_t { kNone = 0, kTotal, kCombination, kFace } kind = kNone;
    std::int32_t total = 0;            // kTotal
    std::int32_t die1 = 0, die2 = 0;   // kCombination
    std::int32_t face = 0, which = 0;  // kFace: face 1..6 of die `which` (1 or 2)
};
// The cell at column and row (both from 1), kNone outside every cell.
RyonCell RyonCellAt(std::int32_t display, ButtonLayout layout, std::int32_t column,
                    std::int32_t row);

// The pad's geometry as the window last laid it out.
struct RyonGeometry {
    std::int32_t display = kRyonBox;
    ButtonLayout layout = ButtonLayout::Grid;
    std::int32_t buttons_top = 0;
    std::int32_t button_width = 0;
    std::int32_t button_height = 0;
};
// The cell under client point (x, y); kNone above the pad, outside every cell, and
// whenever a cell has no width or height (a window shrunk to nothing).
RyonCell RyonHitTest(const RyonGeometry& g, double x, double y);

// The dice of a clicked total: every ordered way of the total equally likely for a
// uniform u in [0, 1); 2 and 12 take no draw.
void DiceForTotal(std::int32_t total, double u, std::int32_t& die1, std::int32_t& die2);

// A click on a cell: the dice it hands to the roll, or false when it only picks a face
// (the picks of the faces display, 0 = not picked, are updated).
bool RyonCellDice(const RyonCell& cell, std::int32_t& picked1, std::int32_t& picked2,
                  std::int32_t& die1, std::int32_t& die2);

// Where each cell is painted: the cell, its left and top pixel and width.
struct RyonCellPlace {
    RyonCell cell;
    std::int32_t x = 0, y = 0, width = 0;
};
std::vector<RyonCellPlace> RyonCellPlaces(const RyonGeometry& g);
// The element of RYONButtonColor a cell takes.
std::int32_t RyonCellColorIndex(const RyonCell& cell);
// Whether a cell is marked for the last roll or the faces picked.
bool RyonCellMarked(const RyonCell& cell, std::int32_t die1, std::int32_t die2,
                    std::int32_t picked1, std::int32_t picked2);

// The catalogue number of the Auto-Roll / Hyper-Drive button's caption now.
std::int32_t RyonHyperDriveCaptionNumber();

// The throttle moved to `value` (0..12): switches a running series between Auto-Roll
// (12) and Hyper-Drive at once, and sets the button's caption.
void RyonThrottleChange(std::int32_t value);

// A roll of the pad's chosen dice (ManualDie1, ManualDie2 set and pending), now, or,
// when this copy runs an online table, through the online countdown.
void StartRyonRoll();
// Whether this copy runs an online table (host, or a client acting as host).
bool RunsOnlineTable();

// A uniform draw in [0, 1) for what is only shown (the dice animation, the combination
// of a clicked total): it never takes a number from the table's dice generators.
double CosmeticRandom();

}  // namespace marlowen

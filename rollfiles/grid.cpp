/*
 * These functions turn a grid position into rolls and back, using only their arguments, so the
 * caller keeps `top`, `next` and `anchor` and stores what comes back. Rolls count from 1, and T +
 * 1 is the empty place after the last one. A key goes through GridKeyMove, which gives the new
 * `next` and a scroll request. Scroll bar changes go through TopAfterScrollChange and end in
 * NormaliseTopRoll, while ScrollValueOfTop maps a first roll back to the bar. LookOfRollCell then
 * decides each cell's colours and text.
 */
#include "rollfiles/grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace marlowen {
namespace {

// VbRgb puts red in the low byte, so the selection's (51, 153, 255) becomes 16750899, or 0xFF9933.
constexpr std::int32_t kWhite = VbRgb(255, 255, 255);
constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kSelection = VbRgb(51, 153, 255);
constexpr std::int32_t kNoRoll = VbRgb(128, 128, 128);

// Ties go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
std::int32_t RoundHalfEven(double value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}

// Integer division that truncates towards zero, as the row arithmetic always did.
std::int32_t Div(std::int32_t a, std::int32_t b) {
    // A zero divisor gives 0 instead of a fault. Div(-1, 4) is 0, not -1.
    return b == 0 ? 0 : a / b;
}

}  // namespace

std::int32_t CountSelectedDiceRolls(std::int32_t next, std::int32_t anchor, std::int32_t total) {
    // Widened before subtracting, so distant ends can't overflow 32 bits.
    const std::int64_t distance = std::llabs(static_cast<std::int64_t>(next) - anchor);
    const bool both = next >= 1 && next <= total && anchor >= 1 && anchor <= total;
    // With 10 rolls, 8 to 10 counts 3, and 8 to the place 11 also counts 3, because 11 is no roll.
    return static_cast<std::int32_t>(both ? distance + 1 : distance);
}

std::int32_t ScrollValueOfTop(std::int32_t top, std::int32_t total) {
    std::int32_t v = 0;
    // With 99 rolls, top 50 gives 50 / 100 * 30000 = 15000. With one roll or none v stays 0 and is
    // raised below.
    if (total > 1)
        v = RoundHalfEven(static_cast<double>(top) / (static_cast<double>(total) + 1) *
                          kRollScrollMax);
    if (top == 1 || v < 1) v = 1;
    if (v > kRollScrollMax) v = kRollScrollMax;
    // Rounding must not claim the start. With 99999 rolls, top 2 scales to 0.6 and rounds to 1, so
    // it becomes 2.
    if (v == 1 && top > 1) v = 2;
    // The same at the far end: top 99999 of 99999 scales to 29999.7, and is held at 29999.
    if (v == kRollScrollMax && top < total + 1) v = kRollScrollMax - 1;
    return v;
}

std::int32_t NormaliseTopRoll(std::int32_t top, std::int32_t total, std::int32_t per_row,
                              std::int32_t auto_scroll) {
    const std::int32_t r = std::max(per_row, 1);
    if (top > total + 1) top = total + 1;
    // With 5 per row, top 8 becomes 5 * (7 / 5) + 1 = 6. Mode 4 skips this because its top roll
    // may sit in mid-row.
    if (auto_scroll != 4) top = r * Div(top - 1, r) + 1;
    return std::max(top, 1);
}

std::int32_t TopAfterScrollChange(std::int32_t value, std::int32_t last, std::int32_t top,
                                  std::int32_t per_row, std::int32_t large, std::int32_t total,
                                  std::int32_t auto_scroll) {
    const std::int64_t r = std::max(per_row, 1);
    std::int64_t t = top;
    // A difference of exactly one row's rolls is a small step. With 4 per row, 100 to 104 adds 4,
    // while 100 to 107 adds `large`.
    if (last > 0 && value > last) t += value - r == last ? r : large;
    if (last > 0 && value < last) t -= value + r == last ? r : large;
    // Limited while still 64 bits wide, so the cast below keeps the value.
    t = std::clamp<std::int64_t>(t, -1, static_cast<std::int64_t>(total) + 1);
    return NormaliseTopRoll(static_cast<std::int32_t>(t), total, per_row, auto_scroll);
}

std::int32_t TopWhileDragging(std::int32_t value, std::int32_t total, std::int32_t per_row,
                              std::int32_t visible_rows) {
    if (value == 1) return 1;
    const std::int32_t r = std::max(per_row, 1);
    // The reverse of ScrollValueOfTop's scaling: value 15000 of 99 rolls gives 50, and 4 per row
    // then starts at 49. The last page with 5 visible rows starts at 4 * (24 - 5 + 1) + 1 = 81.
    const std::int32_t b = RoundHalfEven((static_cast<double>(total) + 1) * value / kRollScrollMax);
    // Never past the page whose last whole row holds the last roll.
    const std::int64_t last_page = static_cast<std::int64_t>(r) * (Div(std::max(total, 1) - 1, r) -
                                                                   std::max(visible_rows, 1) + 1) +
                                   1;
    // The outer limit of 1 applies when all the rolls fit on one page, where `last_page` can be
    // zero or negative.
    return static_cast<std::int32_t>(
        std::max<std::int64_t>(std::min<std::int64_t>(r * Div(b, r) + 1, last_page), 1));
}

std::int32_t AutoScrollTopRoll(std::int32_t mode, std::int32_t next, std::int32_t per_row,
                               std::int32_t visible_rows, std::int32_t large, std::int32_t top,
                               bool chosen) {
    const std::int32_t r = std::max(per_row, 1);
    // A single row has no middle or bottom, so this comes before the modes.
    if (visible_rows == 1 && (mode != 0 || chosen)) return next;
    switch (mode) {
        case 4:
            // Puts the next roll in the last cell: next 40 with 5 rows of 4 gives 21, so the grid
            // shows 21 to 40. Early rolls give values below 1, which NormaliseTopRoll would raise.
            return next + 1 - visible_rows * r;
        case 1:
            return next;
        case 2:  // the row of the next roll, half a page up
            return r * Div(next - 1, r) - Div(large, 2) + 1;
        case 3:
            return next - large;
        default:
            return top;
    }
}

// Test `moved` before reading `next`: a key that does nothing returns with `next` still 0.
GridMove GridKeyMove(int key, std::int32_t next, std::int32_t total, std::int32_t per_row,
                     std::int32_t large, std::int32_t top) {
    GridMove m;
    const std::int32_t r = std::max(per_row, 1);
    switch (key) {
        case 33:  // Page Up
            m.next = large < next ? next - large : 1;
            m.scroll = m.next < top ? GridScroll::PageUp : GridScroll::None;
            break;
        case 34:  // Page Down
            // Comparing with total - large avoids adding first, and a short last page ends on T +
            // 1.
            m.next = next <= total - large ? next + large : total + 1;
            m.scroll = m.next - top >= large ? GridScroll::PageDown : GridScroll::None;
            break;
        case 37:  // Left
            if (next < 2) return m;
            m.next = next - 1;
            m.scroll = m.next < top ? GridScroll::RowUp : GridScroll::None;
            break;
        case 38:  // Up
            // In the first row Up does nothing, rather than jumping to roll 1.
            if (next <= r) return m;
            m.next = next - r;
            m.scroll = m.next < top ? GridScroll::RowUp : GridScroll::None;
            break;
        case 39:  // Right
            if (next > total) return m;
            m.next = next + 1;
            m.scroll = m.next - top > large ? GridScroll::RowDown : GridScroll::None;
            break;
        case 40:  // Down
            // With 12 rolls, 5 per row and next 10, the target 15 passes 13, so the cursor stops
            // at 13.
            m.next = static_cast<std::int64_t>(next) + r <= static_cast<std::int64_t>(total) + 1
                         ? next + r
                         : total + 1;
            m.scroll = m.next - top > large ? GridScroll::RowDown : GridScroll::None;
            break;
        default:
            return m;
    }
    m.moved = true;
    return m;
}

std::int32_t RollAtPoint(double x, double y, std::int32_t row_height, std::int32_t cell_width,
                         std::int32_t per_row, bool numbers_shown, std::int32_t numbers_width,
                         std::int32_t top, std::int32_t total) {
    const std::int32_t r = std::max(per_row, 1);
    const std::int64_t row = std::max(RoundHalfEven(y), 0) / std::max(row_height, 1);
    // `c` is the offset from `top`. A click on the row numbers adds nothing more and so picks the
    // row's first roll.
    std::int64_t c = row * r;
    if (!(numbers_shown && x <= numbers_width)) {
        if (numbers_shown) x -= numbers_width;
        // Clicks right of the last column count as the last column.
        if (x > static_cast<double>(r) * cell_width)
            c += r - 1;
        else
            c += std::max(RoundHalfEven(x), 0) / std::max(cell_width, 1);
    }
    // For height 20, width 50, 4 per row, numbers 30 wide and top 9, the point (140, 45) is row 2,
    // column 2: 9 + 8 + 2 = 19.
    const std::int64_t n = static_cast<std::int64_t>(top) + c;
    return n > total ? total + 1 : static_cast<std::int32_t>(n);
}

std::int64_t NextRollFromBox(std::int64_t typed, std::int32_t total) {
    // Computed in 64 bits, so T + 1 can't overflow.
    if (typed > total) return static_cast<std::int64_t>(total) + 1;
    return typed < 1 ? 1 : typed;
}

std::string RollCellText(int die1, int die2, std::int32_t display) {
    const bool dice = (display & RollDisplay::IndividualDice) != 0;
    const bool sum = (display & RollDisplay::DiceTotals) != 0;
    const std::string pair = std::to_string(die1) + "." + std::to_string(die2);
    const std::string total = std::to_string(die1 + die2);
    // Tested first, since each single test below would also pass with both bits set.
    if (dice && sum) return "(" + pair + ") " + total;
    if (dice) return pair;
    if (sum) return total;
    return "-";
}

// Rule order matters: the next roll wins over the selection, and the selection over hidden cells
// and faces.
RollCellLook LookOfRollCell(std::int32_t r, int byte, const RollGridState& g) {
    RollCellLook look;
    const bool in_file = r >= 1 && r <= g.total;
    if (!in_file && r != g.next) return look;  // no roll here: the row's grey
    look.roll = true;
    if (in_file && byte >= 0) {
        // Bits 2 to 4 hold the first die and bits 5 to 7 the second, so 0x8C is 3 and 4, and
        // combination 2 * 6 + 4 - 1 = 15. The lowest two bits are ignored.
        look.die1 = (byte & 0x1C) / 4;
        look.die2 = (byte & 0xE0) / 32;
        // Three bits can hold 0 to 7, so 0 and 7 must be turned away before they reach the colour
        // table.
        look.valid = look.die1 >= 1 && look.die1 <= 6 && look.die2 >= 1 && look.die2 <= 6;
        if (look.valid) look.combination = (look.die1 - 1) * 6 + look.die2 - 1;
    }
    const bool faces_mode = (g.display & RollDisplay::IndividualDice) != 0 &&
                            (g.display & RollDisplay::DiceAsNumbers) == 0;
    const bool hidden = g.hide_next && r >= g.next;
    const std::int32_t low = std::min(g.anchor, g.next), high = std::max(g.anchor, g.next);
    if (r == g.next) {
        look.fill = kWhite;
        look.text_rgb = kBlack;
    } else if (r >= low && r <= high) {
        look.fill = kSelection;
        look.text_rgb = kWhite;
    } else if (hidden || faces_mode) {
        look.fill = kBlack;
        look.text_rgb = kWhite;
    } else if (!look.valid || look.combination < 0) {
        // Both tests are needed: a roll with no byte keeps `valid` true and is known only by its
        // combination of -1.
        look.fill = kNoRoll;
        look.text_rgb = kWhite;
    } else if (g.colors != nullptr) {
        // The first row of the table holds the fills and the second the text colours.
        look.fill = g.colors[0][look.combination];
        look.text_rgb = g.colors[1][look.combination];
    }
    if (!in_file) return look;  // the place after the last roll: white and empty
    // Checked before the byte, so a hidden cell shows "x" even when its byte is no roll.
    if (hidden) {
        look.text = "x";
    } else if (!look.valid || look.combination < 0) {
        look.text = "?";
        // A byte that is no roll never indexes the colours, not even as faces.
        if (faces_mode && r != g.next && !(r >= low && r <= high)) look.fill = kNoRoll;
    } else if (faces_mode) {
        look.faces = true;
    } else {
        look.text = RollCellText(look.die1, look.die2, g.display);
    }
    return look;
}

}  // namespace marlowen

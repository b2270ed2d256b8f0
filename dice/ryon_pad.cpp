/*
 * Turns the roll pad's size and display choice into a grid of cells, turns a click on a cell into
 * two dice, and handles the pad's speed setting and the start of its roll. Layout runs from the
 * arrangement and button height to a geometry, which the hit test and the place list both read
 * through the same cell lookup, so what is drawn and what is clicked agree. Display, layout, picks
 * and dice come in as arguments; the throttle and roll-start functions work on shared game state
 * instead. Face picks need two clicks, and the caller keeps the half-finished pair between them.
 */
#include "dice/ryon_pad.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "dice/roll.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "online/senders.h"
#include "online/state.h"
#include "platform/clock.h"
#include "stats/bankroll/windows.h"
#include "ui/language.h"

namespace marlowen {

// The lowest set bit of bits 0 to 3 wins, so 6 (bits 1 and 2) gives display 1. With none set the
// triangle is the fallback.
std::int32_t RyonDisplayOf(std::int32_t options) {
    for (std::int32_t d = 0; d < 4; ++d)
        if (options & (1 << d)) return d;
    return kRyonTriangle;
}

std::int32_t RyonOptionsOf(std::int32_t display, std::int32_t ticked_options) {
    // The mask drops any display bit that came in with the ticked options, so the result carries
    // at most the one added below. The sum works as a union only while the option flags stay clear
    // of 1, 2, 4 and 8.
    const std::int32_t options = ticked_options & (kRyonCounter | kRyonHyperDriveButton |
                                                   kRyonRandomButton | kRyonNumbers | kRyonBold);
    return (display >= 0 && display < 4 ? 1 << display : 0) + options;
}

// Chooses the layout from the pad's proportions. For totals, 600 by 200 gives one row of eleven
// buttons 54 wide, 600 by 300 gives the five-column grid with buttons 120 wide, and 100 by 300
// gives a single column. Widths round down, so a few pixels may stay unused at the right. Row
// counts here must match those of GridOf.
RyonArrangement ArrangeRyonPad(std::int32_t display, ButtonLayout current, std::int32_t width,
                               std::int32_t pad_height) {
    const float W = static_cast<float>(width), A = static_cast<float>(pad_height);
    auto floor_div = [&](int cells) {
        return static_cast<std::int32_t>(std::floor(W / static_cast<float>(cells)));
    };
    RyonArrangement a;
    switch (display) {
        case kRyonTotals:
            if (2 * A < W)
                a = {ButtonLayout::Wide, 1, floor_div(11), 11};
            else if (2 * W >= A)
                a = {ButtonLayout::Grid, 3, floor_div(5), 5};
            else
                a = {ButtonLayout::Tall, 11, width, 0};
            break;
        case kRyonTriangle:
            if (2 * A >= W)
                a = {ButtonLayout::Tall, 11, floor_div(6), 6};
            else
                a = {ButtonLayout::Wide, 6, floor_div(11), 11};
            break;
        case kRyonFaces:
            if (A >= W)
                a = {ButtonLayout::Tall, 6, floor_div(2), 2};
            else
                a = {ButtonLayout::Wide, 2, floor_div(6), 6};
            break;
        default:  // the box keeps the arrangement it had
            a = {current, 6, floor_div(6), 6};
            break;
    }
    return a;
}

// Zero rows or a negative height gives 0, which RyonHitTest takes as a pad with nothing to hit.
std::int32_t RyonButtonHeight(std::int32_t pad_height, std::int32_t rows) {
    if (rows <= 0) return 0;
    const auto h = static_cast<std::int32_t>(
        std::floor(static_cast<double>(pad_height) / static_cast<double>(rows)));
    return h < 0 ? 0 : h;
}

namespace {

RyonCell Total(std::int32_t t) {
    RyonCell c;
    c.kind = RyonCell::kTotal;
    c.total = t;
    return c;
}
RyonCell Combination(std::int32_t d1, std::int32_t d2) {
    RyonCell c;
    // Dice outside 1 to 6 leave the cell at its default kind, which callers treat as empty.
    if (d1 < 1 || d1 > 6 || d2 < 1 || d2 > 6) return c;
    c.kind = RyonCell::kCombination;
    c.die1 = d1;
    c.die2 = d2;
    return c;
}
RyonCell Face(std::int32_t face, std::int32_t which) {
    RyonCell c;
    c.kind = RyonCell::kFace;
    c.face = face;
    c.which = which;
    return c;
}

// The combinations of the total line + 1 from its first cell: position p (1..) along it.
RyonCell TriangleCell(std::int32_t line, std::int32_t p) {
    if (line < 1 || line > 11 || p < 1) return {};
    if (line <= 6) return p <= line ? Combination(line - p + 1, p) : RyonCell{};
    return p <= 12 - line ? Combination(7 - p, p + line - 6) : RyonCell{};
}

// Columns and rows of a display's arrangement.
void GridOf(std::int32_t display, ButtonLayout layout, std::int32_t& columns, std::int32_t& rows) {
    switch (display) {
        case kRyonTotals:
            columns = layout == ButtonLayout::Wide ? 11 : layout == ButtonLayout::Tall ? 1 : 5;
            rows = layout == ButtonLayout::Wide ? 1 : layout == ButtonLayout::Tall ? 11 : 3;
            return;
        case kRyonTriangle:
            columns = layout == ButtonLayout::Tall ? 6 : 11;
            rows = layout == ButtonLayout::Tall ? 11 : 6;
            return;
        case kRyonFaces:
            columns = layout == ButtonLayout::Tall ? 2 : 6;
            rows = layout == ButtonLayout::Tall ? 6 : 2;
            return;
        default:
            columns = rows = 6;
    }
}

}  // namespace

RyonCell RyonCellAt(std::int32_t display, ButtonLayout layout, std::int32_t column,
                    std::int32_t row) {
    std::int32_t columns = 0, rows = 0;
    GridOf(display, layout, columns, rows);
    // Bounds are checked here because the total and face branches below do not check their own
    // numbers.
    if (column < 1 || row < 1 || column > columns || row > rows) return {};
    switch (display) {
        case kRyonTotals:
            if (layout == ButtonLayout::Wide) return Total(column + 1);
            if (layout == ButtonLayout::Tall) return Total(row + 1);
            // In the grid, row 1 holds 2 to 6 and row 3 holds 8 to 12; all five columns of row 2
            // answer 7, so a click anywhere along it counts.
            if (row == 2) return Total(7);
            return Total(row == 1 ? column + 1 : column + 7);
        case kRyonTriangle:
            return layout == ButtonLayout::Tall ? TriangleCell(row, column)
                                                : TriangleCell(column, row);
        case kRyonFaces:
            if (layout == ButtonLayout::Tall) return Face(row, column);
            return Face(column, row);
        default:
            return Combination(row, column);
    }
}

// A point on a shared edge belongs to the later cell: with buttons 50 wide, x = 50 is column 2.
// Points past the last column or row come back empty from RyonCellAt.
RyonCell RyonHitTest(const RyonGeometry& g, double x, double y) {
    if (g.button_width <= 0 || g.button_height <= 0) return {};
    if (y < g.buttons_top || x < 0) return {};
    const auto column = static_cast<std::int32_t>(std::floor(x / g.button_width)) + 1;
    const auto row =
        static_cast<std::int32_t>(std::floor((y - g.buttons_top) / g.button_height)) + 1;
    return RyonCellAt(g.display, g.layout, column, row);
}

void DiceForTotal(std::int32_t total, double u, std::int32_t& die1, std::int32_t& die2) {
    if (total <= 2) {
        die1 = die2 = 1;
        return;
    }
    if (total >= 12) {
        die1 = die2 = 6;
        return;
    }
    // The lowest die 1 that leaves die 2 at 6 or less, and the number of ordered pairs making the
    // total. For 9 with u = 0.5: lo 3, ways 4, pick 2, so the dice are 5 and 4.
    const std::int32_t lo = std::max(1, total - 6);
    const std::int32_t ways = 6 - std::abs(total - 7);
    std::int32_t pick = static_cast<std::int32_t>(std::floor(u * ways));
    // Keeps the pick in range should u reach 1.0, which would otherwise push die 1 one step too
    // far.
    pick = std::clamp(pick, 0, ways - 1);
    die1 = lo + pick;
    die2 = total - die1;
}

// True only when both dice are known; on false, die1 and die2 are left untouched.
bool RyonCellDice(const RyonCell& cell, std::int32_t& picked1, std::int32_t& picked2,
                  std::int32_t& die1, std::int32_t& die2) {
    switch (cell.kind) {
        case RyonCell::kTotal:
            DiceForTotal(cell.total, CosmeticRandom(), die1, die2);
            return true;
        case RyonCell::kCombination:
            die1 = cell.die1;
            die2 = cell.die2;
            return true;
        case RyonCell::kFace:
            (cell.which == 1 ? picked1 : picked2) = cell.face;
            // The first face waits in its pick, with 0 meaning not chosen yet. Clicking the same
            // die again replaces its face, and a completed pair clears both picks for the next
            // roll.
            if (picked1 == 0 || picked2 == 0) return false;
            die1 = picked1;
            die2 = picked2;
            picked1 = picked2 = 0;
            return true;
        default:
            return false;
    }
}

// Lists the non-empty cells by value rather than by screen position, so a cell's index stays the
// same whichever layout is in use.
std::vector<RyonCellPlace> RyonCellPlaces(const RyonGeometry& g) {
    std::int32_t columns = 0, rows = 0;
    GridOf(g.display, g.layout, columns, rows);
    struct Keyed {
        std::int32_t key;
        RyonCellPlace place;
    };
    std::vector<Keyed> cells;
    for (std::int32_t r = 1; r <= rows; ++r) {
        for (std::int32_t k = 1; k <= columns; ++k) {
            const RyonCell cell = RyonCellAt(g.display, g.layout, k, r);
            if (cell.kind == RyonCell::kNone) continue;
            RyonCellPlace p{cell, (k - 1) * g.button_width,
                            g.buttons_top + (r - 1) * g.button_height, g.button_width};
            std::int32_t key = 0;
            if (cell.kind == RyonCell::kTotal) {
                if (g.layout == ButtonLayout::Grid && cell.total == 7) {
                    // The lookup returned 7 for five columns; keeping the first alone gives 11
                    // places instead of 15.
                    if (k != 1) continue;  // one cell five columns wide
                    p.width = 5 * g.button_width;
                }
                key = cell.total;
            } else if (cell.kind == RyonCell::kCombination) {
                // Keys are unique within a display: combination 3-2 gives 14, and the faces of die
                // 1 take 1 to 6 before die 2's 7 to 12.
                key = 6 * (cell.die1 - 1) + cell.die2;
            } else {
                key = 6 * (cell.which - 1) + cell.face;
            }
            cells.push_back({key, p});
        }
    }
    std::sort(cells.begin(), cells.end(),
              [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    std::vector<RyonCellPlace> out;
    out.reserve(cells.size());
    for (const Keyed& c : cells) out.push_back(c.place);
    return out;
}

// Every index falls on the 36-combination scale, 0 for 1-1 to 35 for 6-6. A total borrows a
// combination that makes it: 5 gives 18, the index of 4-1, and 8 gives 31, that of 6-2. A face
// borrows its pair with a 1.
std::int32_t RyonCellColorIndex(const RyonCell& cell) {
    switch (cell.kind) {
        case RyonCell::kTotal:
            return cell.total <= 7 ? 6 * (cell.total - 2) : cell.total + 23;
        case RyonCell::kCombination:
            return 6 * (cell.die1 - 1) + (cell.die2 - 1);
        case RyonCell::kFace:
            return 6 * (cell.face - 1);
        default:
            return 0;
    }
}

bool RyonCellMarked(const RyonCell& cell, std::int32_t die1, std::int32_t die2,
                    std::int32_t picked1, std::int32_t picked2) {
    switch (cell.kind) {
        case RyonCell::kTotal:
            return cell.total == die1 + die2;
        case RyonCell::kCombination:
            return cell.die1 == die1 && cell.die2 == die2;
        case RyonCell::kFace: {
            // During a pick the last roll's faces lose their marks; the die not yet chosen is 0
            // and matches no face.
            const bool picking = picked1 + picked2 != 0;
            const std::int32_t f1 = picking ? picked1 : die1, f2 = picking ? picked2 : die2;
            return cell.face == (cell.which == 1 ? f1 : f2);
        }
        default:
            return false;
    }
}

std::int32_t RyonHyperDriveCaptionNumber() {
    if (HyperDriveThrottle == 12) return AutoRoll ? 116 : 115;
    return AutoRoll ? 113 : 112;
}

// A throttle of 12 means Hyper-Drive off. Below 12, HyperDrive is switched on only if Auto-Roll is
// running; otherwise just the caption changes. The caption numbers here must agree with
// RyonHyperDriveCaptionNumber.
void RyonThrottleChange(std::int32_t value) {
    HyperDriveThrottle = std::clamp(value, 0, 12);
    // 2. The bankroll graphs' own throttles follow.
    if (BankrollWindows.count != 0) SetBankrollThrottles(HyperDriveThrottle);
    if (HyperDriveThrottle == 12) {
        // 3. A running Hyper-Drive goes on as plain Auto-Roll.
        if (RYONWindowOpen) SetRYONHyperDriveCaption(LanguageText(AutoRoll ? 116 : 115));
        HyperDrive = false;
        RedrawTable();
        EnableCheckRingTimer(true);
    } else if (AutoRoll) {
        // 4. A running Auto-Roll goes on as Hyper-Drive.
        HyperDrive = true;
        if (RYONWindowOpen) SetRYONHyperDriveCaption(LanguageText(113));
        EnableCheckRingTimer(false);
        ShowBareTable();
        ShowTableBanner(LanguageText(114));
    } else if (RYONWindowOpen) {
        SetRYONHyperDriveCaption(LanguageText(112));
    }
    GameChanged = true;
}

bool RunsOnlineTable() {
    return OnlineRole == 1 || (OnlineRole == 3 && ClientHosting != 0);
}

// Away from a table this program runs online, the roll is immediate. Otherwise it either rolls now
// or hands over to a countdown.
void StartRyonRoll() {
    if (!RunsOnlineTable()) {
        RollDice();
        return;
    }
    if (OnlineState == 4) {
        StartCountdown(LockoutDelay);
    } else if (LockoutStartTime > 0 &&
               static_cast<double>(timeGetTime()) - LockoutStartTime >= 1000.0 * RollDelay) {
        RollDice();
    } else {
        StartCountdown(RollDelay);
    }
}

double CosmeticRandom() {
    // Static, so it is seeded once on the first call and later calls continue the same sequence.
    // In RyonCellDice it decides only how a chosen total splits into dice, never the total.
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

}  // namespace marlowen

/*
 * Computes window positions from the chip spots, the view and the window size. PlaceBetEntryBox
 * moves nothing: it returns a place, after BetEntryTagRule has chosen the code for the table
 * window. The status box functions do move: they record each place in StatusBoxLeft and
 * StatusBoxTop and pass it on through Windows(). ArrangeStatusBoxes lines the boxes up along one
 * edge or hands over to PlaceStatusBoxesNearPlayers. The view's products must be up to date before
 * either kind of place is computed through WindowView.
 */
#include "table/geometry/placement.h"

#include <algorithm>

#include "game/bet_kinds.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"

namespace marlowen {

namespace {

void MoveStatusBox(std::int32_t seat, double left, double top) {
    StatusBoxLeft[seat] = left;
    StatusBoxTop[seat] = top;
    Windows().MoveStatusBox(seat, left, top);
}

bool Occupied(int seat) {
    return !PlayerName[seat].empty();
}

// An amount as a plain decimal number: no grouping, no trailing zeros.
std::string PlainDecimal(Money amount) {
    const std::int64_t raw = amount.Raw();
    const bool negative = raw < 0;
    // Negates in unsigned arithmetic, where even the lowest 64-bit value has a magnitude.
    const std::uint64_t mag =
        negative ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    std::string text = std::to_string(mag / Money::kScale);
    std::uint64_t frac = mag % Money::kScale;
    if (frac != 0) {
        // Adding the scale puts a 1 in front, which substr drops again, so that leading zeros
        // survive. With a scale of 1000, a fraction of 50 becomes 1050, then "050", then "05".
        std::string digits = std::to_string(frac + Money::kScale).substr(1);
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    return negative ? "-" + text : text;
}

bool ValidSlot(std::int32_t code) {
    return code >= 0 && code < kBetSlots;
}

}  // namespace

std::int32_t BetEntryTagRule(std::int32_t c) {
    const int s = CurrentPlayer;
    if (s < 0 || s >= kSeats) return c;
    // A Place code yields to the Buy bet on the same number when that has money, and an empty Buy
    // code falls back to Place. With money on 39, code 33 gives 39; with none there, 39 gives 33.
    if (c >= 31 && c <= 36 && Bets[s][c + 6] > Money()) return c + 6;
    if (c >= 37 && c <= 42 && Bets[s][c] == Money()) return c - 6;
    if (c == 81 && CornerBetOption != 2 && LayoutVariant != 3) return 49;
    // Codes 50 and 51 stay themselves under option 1, and under options 2 and 3 in variant 3;
    // option 0 sends them to 49 in any variant.
    if ((c == 50 || c == 51) &&
        (CornerBetOption == 0 ||
         ((CornerBetOption == 2 || CornerBetOption == 3) && LayoutVariant != 3)))
        return 49;
    if ((c == 82 || c == 83) && CornerBetOption != 3 && LayoutVariant != 3) return 49;
    return c;
}

BetEntryPlace PlaceBetEntryBox(bool table_window, std::int32_t tag, double width, double height) {
    BetEntryPlace place;
    const double hw = RoundEven(0.5 * width), hh = RoundEven(0.5 * height);
    // A CurrentPlayer out of range falls back to row 0, so the lookups below stay inside the
    // arrays.
    const int s = (CurrentPlayer >= 0 && CurrentPlayer < kSeats) ? CurrentPlayer : 0;
    place.tag = table_window ? BetEntryTagRule(tag) : tag;
    const std::int32_t c = place.tag;
    const double x = ValidSlot(c) ? ChipPosX[s][c] : 0;
    const double y = ValidSlot(c) ? ChipPosY[s][c] : 0;
    // The box is a window's own control: its place is in window pixels.
    const View v = WindowView();
    if (table_window) {
        // Screen y grows downwards, so a counter-clockwise turn subtracts x * sin from the top: at
        // 90 degrees the point (x, 0) lands straight above the origin. Taking off hw and hh
        // centres the box on the spot.
        place.left = x * v.sxc + y * v.sys - hw + v.ox;
        place.top = y * v.syc - x * v.sxs - hh + v.oy;
    } else {
        const double py = RoundEven(y * v.scale - v.scale * 120);
        double px = 0;
        if (const int g = CentreGroupOf(c); g != 0) {
            const std::int32_t p = CenterBetOrder[1][g];
            // Columns stand 137 units apart. A spot at x 573 lands at 28 units for position 1 and
            // at 713 for position 6. A code in no group keeps px at 0.
            px = RoundEven(x * v.scale - (682.0 - 137.0 * p) * v.scale);
        }
        place.left = px - hw;
        place.top = py - hh;
    }
    place.text = ValidSlot(c) ? PlainDecimal(Bets[s][c]) : "0";
    place.help_context_id = c;
    return place;
}

void ArrangeStatusBoxes() {
    const std::int32_t n = PlayerCount;
    if (n <= 0) return;
    if (StatusBoxAlign == 98) {
        PlaceStatusBoxesNearPlayers();
        return;
    }
    // Any other setting leaves the boxes where they are.
    if (StatusBoxAlign < 94 || StatusBoxAlign > 97) return;
    const double sw = TableClientWidth, sh = TableClientHeight;
    const double w = StatusBoxWidth, h = StatusBoxHeight;
    double x0, y0, dx = 0, dy = 0;
    if (n == 1) {
        x0 = RoundEven((sw - w) / 2);
        y0 = RoundEven((sh - h) / 2);
    } else {
        x0 = RoundEven((sw - w * n) / 2);
        y0 = RoundEven((sh - h * n) / 2);
        if (x0 < 1) {
            // The row is too long, so the boxes overlap evenly from edge to edge. Five boxes of
            // 245 in a window of 1005 step by 760 / 4 = 190, and the last ends at 760 + 245 =
            // 1005. A single box is handled above, which keeps n - 1 from being zero.
            dx = RoundEven((sw - w) / (n - 1));
            x0 = 0;
        } else {
            // One pixel less than the width, so neighbouring boxes overlap by a pixel.
            dx = RoundEven(w - 1);
        }
        if (y0 < 1) {
            dy = RoundEven((sh - h) / (n - 1));
            y0 = 0;
        } else {
            dy = RoundEven(h - 1);
        }
    }
    // Counts the occupied seats passed so far, so an empty seat leaves no gap in the row.
    int k = 0;
    for (int seat = 1; seat <= 8; ++seat) {
        if (!Occupied(seat)) continue;
        switch (StatusBoxAlign) {
            case 94:
                MoveStatusBox(seat, x0 + k * dx, 0);
                break;
            case 95:
                MoveStatusBox(seat, x0 + k * dx, RoundEven(sh - h));
                break;
            case 96:
                MoveStatusBox(seat, 0, y0 + k * dy);
                break;
            case 97:
                MoveStatusBox(seat, RoundEven(sw - w), y0 + k * dy);
                break;
            default:
                break;
        }
        ++k;
    }
}

namespace {

struct Offset {
    double a, b;  // Left = x + a * W, Top = y + b * H
};
struct SeatOffset {
    std::uint8_t seats;  // bit (seat - 1) for each seat the row applies to
    Offset offset;
};
struct Sector {
    int lo, hi;  // degrees, both included
    Offset offset;
    // Unused entries have an empty seat mask and so match no seat.
    SeatOffset special[4];
};
constexpr std::uint8_t S(int seat) {
    return static_cast<std::uint8_t>(1u << (seat - 1));
}

// clang-format off
constexpr Sector kSectors[] = {
    {350, 360, {0, -0.5},      {{S(1) | S(8), {0.05, -0.5}}}},
    {0,   10,  {0, -0.5},      {{S(1) | S(8), {0.05, -0.5}}}},
    {11,  34,  {0, -1},        {{S(7), {0.05, -0.5}}}},
    {35,  55,  {0, -1},        {{S(7), {0.1, -0.7}}}},
    {56,  79,  {-0.2, -1.2},   {{S(2) | S(8), {-0.4, -1.2}}, {S(6), {-0.4, -1.1}}}},
    {80,  100, {-0.5, -1},     {{S(1), {-0.5, -1.05}}, {S(7), {-0.4, -1}}}},
    {101, 124, {-0.7, -1.3},   {{S(1), {-0.6, -1.2}}, {S(3), {-0.5, -1.1}}, {S(7), {-0.55, -1.2}}, {S(8), {-0.65, -1.3}}}},
    {125, 145, {-0.9, -1.1},   {{S(7), {-0.95, -1.1}}}},
    {146, 169, {-1, -1},       {{S(2), {-1.05, -0.5}}, {S(6), {-1, -0.6}}}},
    {170, 190, {-1, -0.5},     {{S(1), {-1.05, -0.5}}}},
    {191, 214, {-1.05, -0.1},  {{S(1), {-1.05, -0.4}}, {S(3), {-1.02, -0.3}}, {S(7), {-1.05, -0.5}}, {S(8), {-1.1, -0.3}}}},
    {215, 235, {-1, 0},        {{S(2), {-0.9, 0.3}}}},
    {236, 259, {-0.7, 0.4},    {{S(1), {-0.65, 0.3}}, {S(2), {-0.5, 0.15}}, {S(6), {-0.55, 0.15}}, {S(8), {-0.7, 0.3}}}},
    {260, 280, {-0.5, 0},      {{S(1) | S(8), {-0.5, 0.1}}, {S(2), {-0.4, 0}}}},
    {281, 304, {-0.2, 0.25},   {{S(3) | S(7), {-0.4, 0.15}}}},
    {305, 325, {0.05, -0.1},   {}},
    {326, 349, {0.1, -0.3},    {{S(2) | S(6), {0.05, -0.3}}}},
};

struct SeatAnchor {
    double x, y;
    // The direction in which the box stands from its player while the table is straight: 0 is
    // right, 90 is above.
    int base_angle;
};
constexpr SeatAnchor kSeatAnchors[9] = {
    {}, {26, 76, 150}, {-12, 356, 190}, {160, 550, 260}, {425, 550, 270},
    {823, 550, 270}, {1088, 550, 280}, {1260, 356, 350}, {1222, 76, 30},
};
// clang-format on

Offset SectorOffset(int angle, int seat) {
    // The sectors cover the whole degrees 0 to 360 without a gap, and a seat's special offset wins
    // over the sector's general one.
    for (const Sector& sector : kSectors) {
        if (angle < sector.lo || angle > sector.hi) continue;
        for (const SeatOffset& special : sector.special) {
            if (special.seats & S(seat)) return special.offset;
        }
        return sector.offset;
    }
    return {0, -0.5};
}

}  // namespace

void PlaceStatusBoxesNearPlayers() {
    const double w = StatusBoxWidth, h = StatusBoxHeight;
    const View v = WindowView();  // the boxes are the window's own controls
    for (int seat = 1; seat <= 8; ++seat) {
        const SeatAnchor& anchor = kSeatAnchors[seat];
        const double x = RoundEven(anchor.x * v.sxc + anchor.y * v.sxs + v.ox);
        const double y = RoundEven(anchor.y * v.sxc - anchor.x * v.sxs + v.oy);
        int a = anchor.base_angle + TableAngle;
        // One subtraction is enough, as the largest sum is 350 + 359 = 709. Seat 6 at a table
        // angle of 100 gives 380, then 20, which falls in the sector 11 to 34.
        if (a > 360) a -= 360;
        const Offset o = SectorOffset(a, seat);
        // Beside its player, but inside the window: large boxes at a turned table would
        // stand partly or wholly outside it.
        double left = x + o.a * w, top = y + o.b * h;
        if (TableClientWidth > 0 && TableClientHeight > 0) {
            // The outer max decides when a box is larger than the window: its left edge then stays
            // at 0.
            left = std::max(0.0, std::min(left, TableClientWidth - w));
            top = std::max(0.0, std::min(top, TableClientHeight - h));
        }
        MoveStatusBox(seat, left, top);
    }
}

}  // namespace marlowen

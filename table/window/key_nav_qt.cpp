// The key-in box's neighbours, by hand after the drawn layout. The table has a left half
// for seats 1 to 4 and a right half for seats 5 to 8, with one centre group between
// them; on both halves the point numbers run 4 to 10 from left to right. Where a
// player's chips lie in a box depends on the seat, so many moves depend on it too.
#include <array>
#include <span>

#include "game/state.h"
#include "table/window/key_nav.h"

namespace marlowen {

// NavigateEntryBox sets this when an arrow is pressed on a rail spot, and Stack reads it on the
// way back from 44.
std::int32_t KeyNavStackSlot = 0;

namespace {

// No neighbour that way. NavigateEntryBox turns it, and 0 as well, into the unchanged tag.
constexpr std::int32_t kStay = -1;

std::int32_t TurnOnce(std::int32_t key) {  // a quarter turn: Left -> Up -> Right -> Down
    switch (key) {
        case kVkLeft:
            return kVkUp;
        case kVkUp:
            return kVkRight;
        case kVkRight:
            return kVkDown;
        case kVkDown:
            return kVkLeft;
        default:
            return key;
    }
}

// What every move reads, gathered once.
struct Where {
    std::int32_t seat;
    bool left_half;  // seats 1..4
    bool outer;      // seats 1, 2, 7, 8

    // a for seats 1-2, b for 3-4, c for 5-6, d for 7-8
    static std::int32_t Pairs(std::int32_t seat, std::int32_t a, std::int32_t b, std::int32_t c,
                              std::int32_t d) {
        if (seat <= 2) return a;
        if (seat <= 4) return b;
        if (seat <= 6) return c;
        return d;
    }
    std::int32_t P(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) const {
        return Pairs(seat, a, b, c, d);
    }
};

// Don't Pass on the come-out, its odds while a point is set.
std::int32_t DontPassOrOdds() {
    return PointNumber == 0 ? 46 : 47;
}
// a, b, c or d for CornerBetOption 0, 1, 2 or 3.
std::int32_t Corner(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    switch (CornerBetOption) {
        case 1:
            return b;
        case 2:
            return c;
        case 3:
            return d;
        default:
            return a;
    }
}
// PointBlock keeps KeyNavBuyBet as the column 4 code of the row the box last left sideways:
// leaving from 36 stores 31, so Row4 gives 31 and Row10 gives 36.
std::int32_t Row4() {
    return KeyNavBuyBet;
}
std::int32_t Row10() {
    return KeyNavBuyBet + 5;
}
std::int32_t Stack(std::int32_t seat) {
    return KeyNavStackSlot > 0 ? KeyNavStackSlot : RailStackMap[seat][2];
}

// --- the centre: entered from the point rows and from C and E

std::int32_t CentreFromLeft() {
    // The two entries differ where the top row has separate spots: layout 2 is entered at 64 from
    // the left and at 66 from the right, layout 6 at 98 and 107. A spanning spot such as 59 serves
    // both sides.
    switch (LayoutVariant) {
        case 1:
            return 59;
        case 2:
            return 64;
        case 3:
            return CornerBetOption == 2 ? 50 : 81;
        case 4:
            return 88;
        case 5:
            return 94;
        case 6:
            return 98;
        default:
            return kStay;
    }
}
std::int32_t CentreFromRight() {
    switch (LayoutVariant) {
        case 1:
            return 59;
        case 2:
            return 66;
        case 3:
            return CornerBetOption == 2 ? 51 : 81;
        case 4:
            return 88;
        case 5:
            return 94;
        case 6:
            return 107;
        default:
            return kStay;
    }
}
// clang-format off
constexpr std::int32_t kFromCandE[9][7] = {
    {},
    {0, 53, 69, 84, 89, 95, 100},
    {0, 56, 76, 85, 90, 96, 101},
    {0, 58, 80, 86, 91, 96, 101},
    {0, 63, 79, 87, 93, 97, 102},
    {0, 63, 72, 87, 93, 97, 103},
    {0, 57, 77, 86, 91, 96, 104},
    {0, 55, 71, 85, 90, 96, 104},
    {0, 54, 67, 84, 89, 95, 105},
};
// clang-format on
std::int32_t CentreFromCandE(std::int32_t seat) {
    if (LayoutVariant < 1 || LayoutVariant > 6) return kStay;
    // Row and column 0 are padding, as seats and layouts start at 1. The layout is tested here;
    // the seat has to be 1 to 8 already, which NavigateEntryBox sees to. Seat 3 in layout 2 enters
    // at 80.
    return kFromCandE[seat][LayoutVariant];
}

// --- the point-number block, codes 1..42: seven rows of the columns 4 5 6 8 9 10

enum PointRow { kLay, kDontCome, kDontComeOdds, kCome, kComeOdds, kPlace, kBuy };
constexpr std::int32_t kComeArea = 45;

std::int32_t PointBlock(const Where& w, std::int32_t code, std::int32_t key) {
    // Code 15 is row 2 (kDontComeOdds), column 2; at(kDontCome) then gives 1 * 6 + 2 + 1 = 9, the
    // same point number in the don't come row.
    const std::int32_t row = (code - 1) / 6;
    const std::int32_t col = (code - 1) % 6;
    const bool dont_come = row == kDontCome || row == kDontComeOdds;
    auto at = [col](std::int32_t r) { return r * 6 + col + 1; };
    auto into_come_area = [code] {
        // Remembered so that Up from the come area can go back to this column.
        KeyNavPointBet = code;
        return kComeArea;
    };
    switch (key) {
        case kVkLeft:
            if (col > 0) return code - 1;
            if (dont_come) return kStay;
            // The two don't come rows have no way out at their ends; the other rows store their
            // column 4 code before the box leaves. That is the code itself here and code - 5 from
            // column 10, because Row4 and Row10 count from it.
            KeyNavBuyBet = code;
            return w.left_half ? 48 : CentreFromRight();
        case kVkRight:
            if (col < 5) return code + 1;
            if (dont_come) return kStay;
            KeyNavBuyBet = code - 5;
            return w.left_half ? CentreFromLeft() : 48;
        case kVkUp:
            // Going up, an outer seat passes come odds, come, place, lay, don't come and don't
            // come odds; an inner seat passes place, come, come odds and then lay. The Down table
            // is the exact reverse, and both have to change together. Buy moves like place, but no
            // vertical move in this block ends on it.
            switch (row) {
                case kLay:
                    return at(kDontCome);
                case kDontCome:
                    return at(kDontComeOdds);
                case kDontComeOdds:
                    return kStay;
                case kCome:
                    return at(w.outer ? kPlace : kComeOdds);
                case kComeOdds:
                    return at(w.outer ? kCome : kLay);
                default:
                    return at(w.outer ? kLay : kCome);  // Place and Buy
            }
        case kVkDown:
            switch (row) {
                case kLay:
                    return at(w.outer ? kPlace : kComeOdds);
                case kDontCome:
                    return at(kLay);
                case kDontComeOdds:
                    return at(kDontCome);
                case kCome:
                    return at(w.outer ? kComeOdds : kPlace);
                case kComeOdds:
                    return w.outer ? into_come_area() : at(kCome);
                default:
                    return w.outer ? at(kCome) : into_come_area();  // Place and Buy
            }
        default:
            return kStay;
    }
}

// --- the line bets, corner bets and field column

std::int32_t LineAndCorner(const Where& w, std::int32_t code, std::int32_t key) {
    // In the cases for line and corner spots Left, Right and Up are tested first and what remains
    // is Down, so the key must be an arrow. The halves mirror each other: for 43, Left gives 44,
    // stay, 52, dp and Right gives the same four in reverse.
    const std::int32_t s = w.seat;
    const std::int32_t dp = DontPassOrOdds();
    const bool left = key == kVkLeft, right = key == kVkRight, up = key == kVkUp;
    switch (code) {
        case 43:
            if (left) return w.P(44, kStay, 52, dp);
            if (right) return w.P(dp, 52, kStay, 44);
            if (up) return w.P(kStay, dp, dp, kStay);
            return w.P(kStay, 44, 44, kStay);
        case 44:
            if (left) return w.P(Stack(s), kStay, 52, 43);
            if (right) return w.P(43, 52, kStay, Stack(s));
            if (up) return w.P(kStay, 43, 43, kStay);
            return w.P(kStay, Stack(s), Stack(s), kStay);
        case 45:
            if (left) return w.left_half ? 46 : 52;
            if (right) return w.P(52, 52, kStay, dp);
            if (up) {
                if (!w.outer) return KeyNavPointBet;
                // An outer seat enters the come area from the come odds row, so a place code
                // remembered from an inner seat is moved to that row: 33 becomes 27. An inner seat
                // uses the remembered code as it is.
                return KeyNavPointBet >= 31 ? KeyNavPointBet - 6 : KeyNavPointBet;
            }
            return 49;
        case 46:
            // Seats 7 and 8 have different neighbours here, so they are settled first and the last
            // argument of P is never used. Right does the same with seats 1 and 2 and the first
            // argument.
            if (left) return s == 7 ? 45 : s == 8 ? 48 : w.P(43, 47, 52, 0);
            if (right) return s == 1 ? 48 : s == 2 ? 45 : w.P(0, 52, 47, 43);
            if (up) return w.P(47, 49, 49, 47);
            return w.P(Corner(kStay, 50, 81, 82), 43, 43, Corner(kStay, 51, 81, 83));
        case 47:
            if (left) return s == 7 ? 45 : s == 8 ? 48 : w.P(43, Corner(kStay, 51, 81, 83), 46, 0);
            if (right) return s == 1 ? 48 : s == 2 ? 45 : w.P(0, 46, Corner(kStay, 50, 81, 82), 43);
            if (up) return w.P(kStay, 49, 49, kStay);
            return w.P(46, 43, 43, 46);
        case 48:
            if (left) return w.P(dp, kStay, Row10(), Row10());
            if (right) return w.P(Row4(), Row4(), kStay, dp);
            if (up) return kStay;
            KeyNavPointBet = 48;
            return kComeArea;
        case 49:
            if (left) return w.left_half ? Corner(46, 50, 81, 83) : 52;
            if (right) return w.left_half ? 52 : Corner(46, 51, 81, 82);
            if (up) return 45;
            return w.P(Corner(kStay, 50, 81, 82), dp, dp, Corner(kStay, 51, 81, 83));
        case 50:
            // Under CornerBetOption 1 the spots 50 and 51 lie among the line bets, next to 43, 49
            // and don't pass. Under 2 they head the centre column above 82 and 83, and under 3
            // they stand between 81 and 84.
            if (left)
                return w.P(Corner(Row10(), 43, Row10(), Row10()),
                           Corner(Row10(), 43, Row10(), Row10()), Corner(kStay, dp, kStay, kStay),
                           Corner(kStay, 49, kStay, kStay));
            if (right) return 51;
            if (up)
                return w.P(Corner(kStay, dp, kStay, 81), Corner(kStay, 49, kStay, 81),
                           Corner(kStay, 51, kStay, 81), Corner(kStay, 51, kStay, 81));
            return w.left_half ? Corner(kStay, 51, 82, 84) : Corner(kStay, 43, 82, 84);
        case 51:
            if (left) return 50;
            if (right)
                return w.P(Corner(kStay, 49, kStay, kStay), Corner(kStay, dp, kStay, kStay),
                           Corner(Row4(), 43, Row4(), Row4()), Corner(Row4(), 43, Row4(), Row4()));
            if (up)
                return w.P(Corner(kStay, 50, kStay, 81), Corner(kStay, 50, kStay, 81),
                           Corner(kStay, 49, kStay, 81), Corner(kStay, dp, kStay, 81));
            return w.left_half ? Corner(kStay, 43, 83, 84) : Corner(kStay, 50, 83, 84);
        case 52:
            if (left) {
                if (!w.left_half) return CentreFromCandE(s);
                return s == 1 ? 45 : s == 4 ? 43 : 49;
            }
            if (right) {
                if (w.left_half) return CentreFromCandE(s);
                return s == 5 ? 43 : s == 8 ? 45 : 49;
            }
            if (up) return w.left_half ? 36 : 31;
            return kStay;
        // Under option 2 this spot takes the corner, with 43, 49 and don't pass around it. Under 0
        // and 1 Down leads to 82 or 83, and under 3 to 50 or 51, as 82 and 83 are then in the
        // corner.
        case 81:
            if (left)
                return w.P(Corner(Row10(), Row10(), 43, Row10()),
                           Corner(Row10(), Row10(), 43, Row10()), Corner(kStay, kStay, dp, kStay),
                           Corner(kStay, kStay, 49, kStay));
            if (right)
                return w.P(Corner(kStay, kStay, 49, kStay), Corner(kStay, kStay, dp, kStay),
                           Corner(Row4(), Row4(), 43, Row4()), Corner(Row4(), Row4(), 43, Row4()));
            if (up)
                return w.outer ? Corner(kStay, kStay, dp, kStay) : Corner(kStay, kStay, 49, kStay);
            return w.left_half ? Corner(82, 82, 43, 50) : Corner(83, 83, 43, 51);
        // Under option 3, 82 and 83 have the corner and border on the line bets; under the others
        // they stand between 84 below and 81 above, or 50 and 51 above under option 2.
        case 82:
            if (left)
                return w.P(Corner(Row10(), Row10(), Row10(), 43),
                           Corner(Row10(), Row10(), Row10(), 43), Corner(kStay, kStay, kStay, dp),
                           Corner(kStay, kStay, kStay, 49));
            if (right) return 83;
            if (up)
                return w.P(Corner(81, 81, 50, dp), Corner(81, 81, 50, 49), Corner(81, 81, 50, 83),
                           Corner(81, 81, 50, 83));
            return w.P(Corner(84, 84, 84, 83), Corner(84, 84, 84, 83), Corner(84, 84, 84, 43),
                       Corner(84, 84, 84, kStay));
        case 83:
            if (left) return 82;
            if (right)
                return w.P(Corner(kStay, kStay, kStay, 49), Corner(kStay, kStay, kStay, dp),
                           Corner(Row4(), Row4(), Row4(), 43), Corner(Row4(), Row4(), Row4(), 43));
            if (up)
                return w.P(Corner(81, 81, 51, 82), Corner(81, 81, 51, 82), Corner(81, 81, 51, 49),
                           Corner(81, 81, 51, dp));
            return w.left_half ? Corner(84, 84, 84, 43) : Corner(84, 84, 84, 82);
        case 84:
        case 85:
        case 86:
        case 87:
            if (left) return w.left_half ? 52 : kStay;
            if (right) return w.left_half ? kStay : 52;
            // 84 is the top of this column, and over it lies the pair that the corner option
            // leaves there: 50 and 51 under option 3, otherwise 82 and 83.
            if (up)
                return code == 84 ? (w.left_half ? Corner(82, 82, 82, 50) : Corner(83, 83, 83, 51))
                                  : code - 1;
            return code == 87 ? kStay : code + 1;
        default:
            return kStay;
    }
}

// --- the other centre groups: rows from the top, a left and a right spot each, or one
// spot that spans the row (right 0 and span set); `to_points` rows leave the group to
// the point rows, the others to C and E.

struct GridRow {
    std::int32_t left;  // 0: the row has no left spot
    std::int32_t right;
    bool span;
    bool to_points;
};
// clang-format off
constexpr GridRow kGroup1[] = {
    {59, 0, true, true}, {62, 0, true, true}, {53, 54, false, false}, {56, 55, false, false},
    {58, 57, false, false}, {60, 61, false, false}, {63, 0, true, false}};
constexpr GridRow kGroup2[] = {
    {64, 66, false, true}, {68, 73, false, true}, {65, 70, false, true}, {69, 67, false, false},
    {76, 71, false, false}, {78, 74, false, false}, {80, 77, false, false},
    {79, 72, false, false}, {0, 75, false, false}};
constexpr GridRow kGroup4[] = {
    {88, 0, true, true}, {89, 0, true, false}, {90, 0, true, false}, {91, 0, true, false},
    {92, 0, true, false}, {93, 0, true, false}};
constexpr GridRow kGroup5[] = {
    {94, 0, true, true}, {95, 0, true, false}, {96, 0, true, false}, {97, 0, true, false}};
constexpr GridRow kGroup6[] = {
    {98, 107, false, true}, {99, 106, false, true}, {100, 105, false, false},
    {101, 104, false, false}, {102, 103, false, false}};
// clang-format on
constexpr std::array<std::span<const GridRow>, 5> kGrids = {kGroup1, kGroup2, kGroup4, kGroup5,
                                                            kGroup6};

// The move in the grid that holds the code (a centre code 53..80 or 88..107).
std::int32_t CentreGrid(const Where& w, std::int32_t code, std::int32_t key, bool& found) {
    // The codes 53 to 80 and 88 to 107 each stand in exactly one grid, so the search settles them;
    // a code added to a group has to be added to its table too.
    for (const auto grid : kGrids) {
        for (std::size_t i = 0; i < grid.size(); ++i) {
            const GridRow& row = grid[i];
            const bool is_left = row.left == code;  // a spanning spot counts as left
            if (!is_left && row.right != code) continue;
            found = true;
            const bool leave_by_left = key == kVkLeft && (is_left || row.span);
            const bool leave_by_right = key == kVkRight && (!is_left || row.span);
            // Only the side facing the player's half has a way out. From 59, Left takes a
            // left-half seat to the point rows and a right-half seat nowhere.
            if (leave_by_left) return w.left_half ? (row.to_points ? Row10() : 52) : kStay;
            if (leave_by_right) return !w.left_half ? (row.to_points ? Row4() : 52) : kStay;
            if (key == kVkLeft) {  // from a right spot
                if (row.left != 0) return row.left;
                // The row of 75 has no left spot, so Left goes to 79 in the row above.
                return i > 0 ? grid[i - 1].left : kStay;  // Hop 35 to Hop 46
            }
            if (key == kVkRight) return row.right;  // from a left spot
            const bool up = key == kVkUp;
            if (up ? i == 0 : i + 1 == grid.size()) return kStay;
            const GridRow& next = grid[up ? i - 1 : i + 1];
            // A vertical move keeps its side unless the next row is one spot: 61 goes down to 63,
            // and 63 goes up to 60, since a spanning spot counts as left. From 79 there is nothing
            // below, as that row's left is 0.
            if (next.span) return next.left;
            if (is_left || row.span) return next.left != 0 ? next.left : kStay;
            return next.right;
        }
    }
    return kStay;
}

// The current player's rail check-stack spots, rows r = 1..4 (0: the code is none).
std::int32_t RailRow(std::int32_t seat, std::int32_t code) {
    for (std::int32_t r = 4; r >= 1; --r)
        if (RailStackMap[seat][r] == code) return r;
    return 0;
}

std::int32_t RailSpot(const Where& w, std::int32_t r, std::int32_t key) {
    const std::int32_t s = w.seat;
    // Row 0 wraps to (0 + 3) % 4 + 1 = 4 and row 5 to 8 % 4 + 1 = 1.
    auto row = [s](std::int32_t k) { return RailStackMap[s][(k + 3) % 4 + 1]; };  // 1..4 wrapping
    const std::int32_t prev = row(r - 1), next = row(r + 1);
    // For outer seats the stacks follow one another with Up and Down and a sideways key returns to
    // 44; for inner seats they follow with Left and Right, and Up returns. Seats 7 and 8 run the
    // opposite way to seats 1 and 2.
    switch (key) {
        case kVkLeft:
            return w.P(kStay, prev, prev, 44);
        case kVkRight:
            return w.P(44, next, next, kStay);
        case kVkUp:
            return w.P(prev, 44, 44, next);
        default:
            return w.P(next, kStay, kStay, prev);
    }
}

}  // namespace

std::int32_t TurnArrowKey(std::int32_t key, std::int32_t angle) {
    int quarters = 0;
    // An angle of 90 turns Left into Up, and 180 turns it on to Right.
    if (angle >= 46 && angle <= 134)
        quarters = 1;
    else if (angle >= 136 && angle <= 224)
        quarters = 2;
    else if (angle >= 226 && angle <= 314)
        quarters = 3;
    for (int i = 0; i < quarters; ++i) key = TurnOnce(key);
    return key;
}

std::int32_t NavigateEntryBox(std::int32_t tag, std::int32_t key) {
    const std::int32_t seat = CurrentPlayer;
    if (seat < 1 || seat > 8) return tag;
    const Where w{seat, seat <= 4, seat <= 2 || seat >= 7};
    std::int32_t to = kStay;
    bool found = true;
    if (tag >= 1 && tag <= 42) {
        to = PointBlock(w, tag, key);
    } else if ((tag >= 43 && tag <= 52) || (tag >= 81 && tag <= 87)) {
        to = LineAndCorner(w, tag, key);
    } else if ((tag >= 53 && tag <= 80) || (tag >= 88 && tag <= 107)) {
        to = CentreGrid(w, tag, key, found);
    } else {
        found = false;
    }
    if (!found) {
        if (const std::int32_t r = RailRow(seat, tag); r > 0) {
            // Recorded even when the move goes nowhere, so that Stack returns to the spot in use.
            KeyNavStackSlot = tag;
            to = RailSpot(w, r, key);
        } else if (key == kVkLeft && tag > 1) {
            // The branches above take 1 to 107, so only codes over 107 step left here and only
            // codes below 1 step right: 110 goes to 109, 0 goes to 1.
            to = tag - 1;
        } else if (key == kVkRight && tag <= 107) {
            to = tag + 1;
        }
    }
    return to == kStay || to == 0 ? tag : to;
}

}  // namespace marlowen

/*
 * Works out arrow-key moves among the centre bets, rotates the six centre groups on the table, and
 * maps the centre-bets window's pixels to places and table points. CentreArrowMove answers from a
 * fixed table or, for the bets that shift with seat and corner option, from SideRow; when it
 * answers with a crossing, CentreCrossColumn gives the column to search. Rotation and
 * CenterWindowTablePoint share CenterBetOrder, whose row 0 gives the group at a place and row 1
 * the place of a group. InitCenterBetRotation has to fill both rows before either is used.
 */
#include "table/window/centre_bets.h"

#include <cstdlib>
#include <string>

#include "base/helpers.h"
#include "bets/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "table/draw/draw.h"
#include "table/draw/state.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/window/key_nav.h"
#include "table/window/play_state.h"
#include "table/window/table_play.h"
#include "table/window/table_state.h"

namespace marlowen {

double PropWindowLeft = 0;
double PropWindowTop = 0;
double PropWindowWidth = 0;
double PropWindowHeight = 0;
std::int32_t PropHScroll = 0;
std::int32_t PropVScroll = 0;

void ResetCentreBetsWindowState() {
    PropWindowLeft = PropWindowTop = PropWindowWidth = PropWindowHeight = 0;
    PropHScroll = PropVScroll = 0;
}

namespace {

// In the arrow table: a move across to the neighbouring place, and no move.
constexpr std::int32_t X = -1, S = 0;

// Keeps the seat a valid index into ChipPosX: a CurrentPlayer outside 0 to kSeats - 1 counts as
// seat 0.
std::int32_t SeatNow() {
    return CurrentPlayer >= 0 && CurrentPlayer < kSeats ? CurrentPlayer : 0;
}

// Don't Pass, or its odds while a point is on.
std::int32_t DontPass() {
    return PointNumber > 0 ? 47 : 46;
}

// Left, Up, Right, Down of the bets whose moves depend on nothing but the bet.
struct Row {
    // The initialisers below follow this order, not the arrow key codes: {X, 54, 62, 56} for bet
    // 53 crosses on Left and goes to 54 on Right, 62 on Up and 56 on Down.
    std::int32_t left, right, up, down;
};
// clang-format off
constexpr Row kFixed[] = {
    /* 53 */ {X, 54, 62, 56},   /* 54 */ {53, X, 62, 55},  /* 55 */ {56, X, 54, 57},
    /* 56 */ {X, 55, 53, 58},   /* 57 */ {58, X, 55, 61},  /* 58 */ {X, 57, 56, 60},
    /* 59 */ {X, X, S, 62},     /* 60 */ {X, 61, 58, 63},  /* 61 */ {60, X, 57, 63},
    /* 62 */ {X, X, 59, 53},    /* 63 */ {X, X, 60, S},
    /* 64 */ {X, 66, S, 68},    /* 65 */ {X, 70, 68, 69},  /* 66 */ {64, X, S, 73},
    /* 67 */ {69, X, 70, 71},   /* 68 */ {X, 73, 64, 65},  /* 69 */ {X, 67, 65, 76},
    /* 70 */ {65, X, 73, 67},   /* 71 */ {76, X, 67, 74},  /* 72 */ {79, X, 77, 75},
    /* 73 */ {68, X, 66, 70},   /* 74 */ {78, X, 71, 77},  /* 75 */ {X, X, 72, S},
    /* 76 */ {X, 71, 69, 78},   /* 77 */ {80, X, 74, 72},  /* 78 */ {X, 74, 76, 80},
    /* 79 */ {X, 72, 80, S},    /* 80 */ {X, 77, 78, 79},
    /* 81..84: by seat and corner option */ {}, {}, {}, {},
    /* 85 */ {X, X, 84, 86},    /* 86 */ {X, X, 85, 87},   /* 87 */ {X, X, 86, S},
    /* 88 */ {X, X, S, 89},     /* 89 */ {X, X, 88, 90},   /* 90 */ {X, X, 89, 91},
    /* 91 */ {X, X, 90, 92},    /* 92 */ {X, X, 91, 93},   /* 93 */ {X, X, 92, S},
    /* 94 */ {X, X, S, 95},     /* 95 */ {X, X, 94, 96},   /* 96 */ {X, X, 95, 97},
    /* 97 */ {X, X, 96, S},
    /* 98 */ {X, 107, S, 99},   /* 99 */ {X, 106, 98, 100}, /* 100 */ {X, 105, 99, 101},
    /* 101 */ {X, 104, 100, 102}, /* 102 */ {X, 103, 101, S}, /* 103 */ {102, X, 104, S},
    /* 104 */ {101, X, 105, 103}, /* 105 */ {100, X, 106, 104}, /* 106 */ {99, X, 107, 105},
    /* 107 */ {98, X, S, 106},
};
// clang-format on

// The moves of Big 6, Big 8, C and E, Midway, Over 7, Under 7 and Left Field, which
// follow the seat, the corner option and the point.
Row SideRow(std::int32_t tag) {
    const std::int32_t seat = CurrentPlayer;
    const std::int32_t opt = CornerBetOption;
    const bool low = seat >= 1 && seat <= 4;
    switch (tag) {
        // Under option 1, bets 50 and 51 are walked as a vertical pair whose order follows the
        // seat. At seat 1, Down goes from 50 to 51 to 43; at seat 5 it goes from 51 to 50 to 43.
        // Up must mirror this, so change the two cases together.
        case 50: {
            Row r{X, 51, S, S};
            if (opt == 1)
                r.up = seat <= 2 ? DontPass() : seat <= 4 ? 49 : 51;
            else if (opt == 3)
                r.up = 81;
            if (opt == 1)
                r.down = low ? 51 : 43;
            else if (opt == 2)
                r.down = 82;
            else if (opt == 3)
                r.down = 84;
            return r;
        }
        case 51: {
            Row r{50, X, S, S};
            if (opt == 1)
                r.up = low ? 50 : seat <= 6 ? 49 : DontPass();
            else if (opt == 3)
                r.up = 81;
            if (opt == 1)
                r.down = low ? 43 : 50;
            else if (opt == 2)
                r.down = 83;
            else if (opt == 3)
                r.down = 84;
            return r;
        }
        case 52:
            return {S, S, low ? 36 : 31, S};
        case 81: {
            Row r{X, X, S, S};
            if (opt == 2) r.up = (seat >= 3 && seat <= 6) ? 49 : DontPass();
            if (opt == 0 || opt == 1)
                r.down = low ? 82 : 83;
            else if (opt == 2)
                r.down = 43;
            else if (opt == 3)
                r.down = low ? 50 : 51;
            return r;
        }
        case 82: {
            // These moves stand for options 0 and 1. Option 2 changes only Up, while option 3
            // stacks 82 and 83 by seat as option 1 does 50 and 51: at seat 5, Up from 82 gives 83
            // and Down gives 43.
            Row r{X, 83, 81, 84};
            if (opt == 2) r.up = 50;
            if (opt == 3) {
                r.up = seat <= 2 ? DontPass() : seat <= 4 ? 49 : 83;
                r.down = low ? 83 : seat <= 6 ? 43 : S;
            }
            return r;
        }
        case 83: {
            Row r{82, X, 81, 84};
            if (opt == 2) r.up = 51;
            if (opt == 3) {
                r.up = low ? 82 : seat <= 6 ? 49 : DontPass();
                r.down = low ? 43 : 82;
            }
            return r;
        }
        case 84:
            // Up has to undo the Down that led here: 50 and 51 lead down to 84 under option 3, 82
            // and 83 under the others.
            if (opt == 3) return {X, X, low ? 50 : 51, 85};
            return {X, X, low ? 82 : 83, 85};
        default:
            return {S, S, S, S};
    }
}

}  // namespace

std::int32_t CentreGroupRepresentative(std::int32_t group) {
    static constexpr std::int32_t kBet[7] = {0, 56, 76, 84, 90, 95, 100};
    return group >= 1 && group <= 6 ? kBet[group] : 0;
}

// Places are 137 table units wide, and scale turns units into pixels. At scale 1, x = 200 is not
// below 137 but is below 274, so the place is 2; its midline is 274 - 63.5 = 210.5, so right is
// false. An x past the fifth boundary stays in place 6, and a negative one falls in place 1.
CentrePlaceHit CentrePlaceAt(double x, double scale) {
    std::int32_t g = 6;
    for (std::int32_t p = 1; p <= 5; ++p)
        if (x < 137.0 * p * scale) {
            g = p;
            break;
        }
    return {g, x >= (137.0 * g - 63.5) * scale};
}

CentreArrow CentreArrowMove(std::int32_t tag, std::int32_t key) {
    Row r{S, S, S, S};
    // Tags 81 to 84 must be caught here first, because their kFixed entries are all zero and would
    // make every arrow stay. A tag outside both ranges keeps the all-stay row.
    if ((tag >= 50 && tag <= 52) || (tag >= 81 && tag <= 84))
        r = SideRow(tag);
    else if (tag >= 53 && tag <= 107)
        r = kFixed[tag - 53];
    const std::int32_t to = key == kVkLeft    ? r.left
                            : key == kVkRight ? r.right
                            : key == kVkUp    ? r.up
                            : key == kVkDown  ? r.down
                                              : S;
    // X is a marker, not a bet code, so it must be turned into kCross before the value could be
    // returned as a bet.
    if (to == X) return {CentreArrow::Kind::kCross, 0};
    if (to == S) return {CentreArrow::Kind::kStay, 0};
    return {CentreArrow::Kind::kBet, to};
}

// Lands 20 units inside the near edge of the neighbouring place, wrapping at the ends. Left from
// place 2 gives 117, in place 1; Left from place 1 gives 802, in place 6. Any key but Left counts
// as Right.
std::int32_t CentreCrossColumn(std::int32_t place, std::int32_t key) {
    if (key == kVkLeft) return place == 1 ? 802 : 137 * place - 157;
    return place == 6 ? 20 : 137 * place + 20;
}

void InitCenterBetRotation() {
    // Both rows start as the identity, and they must stay inverses of each other. Index 0 is
    // filled but stands for no place.
    for (auto& row : CenterBetOrder)
        for (std::int32_t i = 0; i < 7; ++i) row[i] = i;
}

void RotateCenterBets(std::int32_t step) {
    // The step is taken in places, not group numbers, so a rearranged order is followed. Place 6
    // plus 1 gives 7 and wraps to 1; an overshoot always lands on the end place, however large the
    // step.
    std::int32_t place =
        CenterBetOrder[1][LayoutVariant >= 1 && LayoutVariant <= 6 ? LayoutVariant : 1] + step;
    if (place >= 7) place = 1;
    if (place <= 0) place = 6;
    LayoutVariant = CenterBetOrder[0][place];
    const std::int32_t tag =
        static_cast<std::int32_t>(std::strtol(TableEntryBox.Tag.c_str(), nullptr, 10));
    if (tag >= 0 && tag < kBetSlots) {
        const std::int32_t x = ChipPosX[SeatNow()][tag];
        // Only a box whose bet lies in the centre column, x from 560 to 687, follows the rotation.
        // With group 3 now showing, its tag becomes 84.
        if (x >= 560 && x <= 687)
            TableEntryBox.Tag = std::to_string(CentreGroupRepresentative(LayoutVariant));
    }
    DrawTable();
    GameChanged = true;
}

// Shifts a point from its place in the window back to the table's single centre column. At scale
// 2, pixel (300, 100) with a group at place 2 gives x = 150 - 274 + 682 = 558 and y = 50 + 120 =
// 170. A code with no group uses place 0, so x is not shifted left.
PixelPoint CenterWindowTablePoint(std::int32_t code, double x, double y) {
    const std::int32_t group = CentreGroupOf(code);
    // (x, y) are the window's pixels.
    const double scale = WindowView().scale;
    // A scale of zero or less is replaced by 1, which keeps the divisions below defined.
    const double sx = scale > 0 ? scale : 1;
    const double sy = sx;
    const std::int32_t place = group > 0 ? CenterBetOrder[1][group] : 0;
    return {x / sx - 137.0 * place + 682, y / sy + 120};
}

void mnuDisplayCenterBetsWindow_Click() {
    if (PropWindowOpen)
        Windows().UnloadWindow("frmProp");
    else
        Windows().ShowToolWindow("frmProp", true);
}

}  // namespace marlowen

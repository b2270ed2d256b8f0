// The Dice Rolls pad without its window: arrangements and snapping, the cells of every
// display, the hit test, what a click hands to the roll, the marks and colours, and the
// throttle that switches a running series between Auto-Roll and Hyper-Drive.
#include "dice/ryon_pad.h"

#include <map>

#include "dice/roll.h"
#include "dice_fixture.h"
#include "game/window_calls.h"
#include "support/window_recorder.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

using Pad = DiceTest;

struct Dice {
    std::int32_t d1, d2;
};
Dice Of(const RyonCell& c) {
    return {c.die1, c.die2};
}
bool operator==(Dice a, Dice b) {
    return a.d1 == b.d1 && a.d2 == b.d2;
}
std::ostream& operator<<(std::ostream& os, Dice d) {
    return os << "(" << d.d1 << ", " << d.d2 << ")";
}

TEST_F(Pad, ArrangementsFollowTheWindowsShape) {
    struct Case {
        std::int32_t display, width, pad_height;
        ButtonLayout layout;
        std::int32_t rows, button_width, snap;
    };
    const Case cases[] = {
        // Totals: wide and low one row of 11, else the grid, a narrow tall one a column.
        {kRyonTotals, 330, 100, ButtonLayout::Wide, 1, 30, 11},
        {kRyonTotals, 200, 150, ButtonLayout::Grid, 3, 40, 5},
        {kRyonTotals, 100, 300, ButtonLayout::Tall, 11, 100, 0},
        {kRyonTriangle, 120, 300, ButtonLayout::Tall, 11, 20, 6},
        {kRyonTriangle, 330, 120, ButtonLayout::Wide, 6, 30, 11},
        {kRyonFaces, 100, 300, ButtonLayout::Tall, 6, 50, 2},
        {kRyonFaces, 300, 100, ButtonLayout::Wide, 2, 50, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display * 1000 + c.width);
        const RyonArrangement a =
            ArrangeRyonPad(c.display, ButtonLayout::Grid, c.width, c.pad_height);
        EXPECT_EQ(a.layout, c.layout);
        EXPECT_EQ(a.rows, c.rows);
        EXPECT_EQ(a.button_width, c.button_width);
        EXPECT_EQ(a.snap_cells, c.snap);
    }
    // The box keeps the arrangement it had and snaps to six cells.
    const RyonArrangement box = ArrangeRyonPad(kRyonBox, ButtonLayout::Wide, 125, 400);
    EXPECT_EQ(box.layout, ButtonLayout::Wide);
    EXPECT_EQ(box.button_width, 20);
    EXPECT_EQ(box.snap_cells, 6);
    // Whole rows; a pad lower than its rows has no cells.
    EXPECT_EQ(RyonButtonHeight(100, 6), 16);
    EXPECT_EQ(RyonButtonHeight(-5, 6), 0);
}

TEST_F(Pad, CellsOfEveryDisplay) {
    // Wide triangle: column 1 row 2 is empty; column 11 row 1 is (6, 6); column 7 row 1
    // (6, 2) and row 5 (2, 6).
    EXPECT_EQ(RyonCellAt(kRyonTriangle, ButtonLayout::Wide, 1, 2).kind, RyonCell::kNone);
    EXPECT_EQ(Of(RyonCellAt(kRyonTriangle, ButtonLayout::Wide, 11, 1)), (Dice{6, 6}));
    EXPECT_EQ(Of(RyonCellAt(kRyonTriangle, ButtonLayout::Wide, 7, 1)), (Dice{6, 2}));
    EXPECT_EQ(Of(RyonCellAt(kRyonTriangle, ButtonLayout::Wide, 7, 5)), (Dice{2, 6}));
    EXPECT_EQ(RyonCellAt(kRyonTriangle, ButtonLayout::Wide, 7, 6).kind, RyonCell::kNone);
    // Tall triangle: row 7 column 1 (6, 2); row 11 column 1 (6, 6); row 1 column 2 empty.
    EXPECT_EQ(Of(RyonCellAt(kRyonTriangle, ButtonLayout::Tall, 1, 7)), (Dice{6, 2}));
    EXPECT_EQ(Of(RyonCellAt(kRyonTriangle, ButtonLayout::Tall, 1, 11)), (Dice{6, 6}));
    EXPECT_EQ(RyonCellAt(kRyonTriangle, ButtonLayout::Tall, 2, 1).kind, RyonCell::kNone);
    // Every combination appears once in each triangle.
    for (ButtonLayout layout : {ButtonLayout::Wide, ButtonLayout::Tall}) {
        std::map<std::pair<int, int>, int> seen;
        for (int c = 1; c <= 11; ++c)
            for (int r = 1; r <= 11; ++r) {
                const RyonCell cell = RyonCellAt(kRyonTriangle, layout, c, r);
                if (cell.kind == RyonCell::kCombination) ++seen[{cell.die1, cell.die2}];
            }
        EXPECT_EQ(seen.size(), 36u);
        for (const auto& [dice, n] : seen) EXPECT_EQ(n, 1);
    }
    // The box: the two orders are different buttons.
    EXPECT_EQ(Of(RyonCellAt(kRyonBox, ButtonLayout::Grid, 5, 2)), (Dice{2, 5}));
    EXPECT_EQ(Of(RyonCellAt(kRyonBox, ButtonLayout::Grid, 2, 5)), (Dice{5, 2}));
    EXPECT_EQ(RyonCellAt(kRyonBox, ButtonLayout::Grid, 7, 1).kind, RyonCell::kNone);
    // The totals grid: the whole middle row is the 7.
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(RyonCellAt(kRyonTotals, ButtonLayout::Grid, c, 2).total, 7);
    EXPECT_EQ(RyonCellAt(kRyonTotals, ButtonLayout::Grid, 5, 1).total, 6);
    EXPECT_EQ(RyonCellAt(kRyonTotals, ButtonLayout::Grid, 1, 3).total, 8);
    EXPECT_EQ(RyonCellAt(kRyonTotals, ButtonLayout::Grid, 6, 1).kind, RyonCell::kNone);
    EXPECT_EQ(RyonCellAt(kRyonTotals, ButtonLayout::Wide, 11, 1).total, 12);
    EXPECT_EQ(RyonCellAt(kRyonTotals, ButtonLayout::Tall, 1, 1).total, 2);
    // Faces: wide rows are the dice, tall columns.
    const RyonCell wide = RyonCellAt(kRyonFaces, ButtonLayout::Wide, 3, 2);
    EXPECT_EQ(wide.face, 3);
    EXPECT_EQ(wide.which, 2);
    const RyonCell tall = RyonCellAt(kRyonFaces, ButtonLayout::Tall, 1, 5);
    EXPECT_EQ(tall.face, 5);
    EXPECT_EQ(tall.which, 1);
    EXPECT_EQ(RyonCellAt(kRyonFaces, ButtonLayout::Tall, 3, 1).kind, RyonCell::kNone);
}

TEST_F(Pad, HitTestInPixels) {
    RyonGeometry g;
    g.display = kRyonBox;
    g.buttons_top = 30;
    g.button_width = 20;
    g.button_height = 10;
    // Above the pad, and beyond its last column, nothing.
    EXPECT_EQ(RyonHitTest(g, 5, 29.5).kind, RyonCell::kNone);
    EXPECT_EQ(RyonHitTest(g, 120, 35).kind, RyonCell::kNone);
    EXPECT_EQ(Of(RyonHitTest(g, 0, 30)), (Dice{1, 1}));
    EXPECT_EQ(Of(RyonHitTest(g, 99.9, 49.9)), (Dice{2, 5}));
    EXPECT_EQ(Of(RyonHitTest(g, 119.9, 89.9)), (Dice{6, 6}));
    // A window shrunk until a cell has no width or height ignores the click.
    g.button_width = 0;
    EXPECT_EQ(RyonHitTest(g, 0, 35).kind, RyonCell::kNone);
    g.button_width = 20;
    g.button_height = 0;
    EXPECT_EQ(RyonHitTest(g, 0, 35).kind, RyonCell::kNone);
}

TEST_F(Pad, ATotalGivesEveryWayEquallyOften) {
    std::int32_t d1 = 0, d2 = 0;
    DiceForTotal(2, 0.99, d1, d2);
    EXPECT_EQ((Dice{d1, d2}), (Dice{1, 1}));
    DiceForTotal(12, 0.0, d1, d2);
    EXPECT_EQ((Dice{d1, d2}), (Dice{6, 6}));
    // The 7 in six equal parts of [0, 1): (1, 6) to (6, 1).
    for (int k = 0; k < 6; ++k) {
        DiceForTotal(7, (k + 0.5) / 6, d1, d2);
        EXPECT_EQ((Dice{d1, d2}), (Dice{k + 1, 6 - k}));
    }
    // The 8 never shows a 1.
    for (double u : {0.0, 0.3, 0.6, 0.999999}) {
        DiceForTotal(8, u, d1, d2);
        EXPECT_GE(d1, 2);
        EXPECT_GE(d2, 2);
        EXPECT_EQ(d1 + d2, 8);
    }
}

TEST_F(Pad, FacesArePickedThenRolled) {
    std::int32_t p1 = 0, p2 = 0, d1 = 0, d2 = 0;
    RyonCell face3 = RyonCellAt(kRyonFaces, ButtonLayout::Wide, 3, 2);
    EXPECT_FALSE(RyonCellDice(face3, p1, p2, d1, d2));
    EXPECT_EQ(p2, 3);
    // The same die again only changes its pick.
    RyonCell face4 = RyonCellAt(kRyonFaces, ButtonLayout::Wide, 4, 2);
    EXPECT_FALSE(RyonCellDice(face4, p1, p2, d1, d2));
    EXPECT_EQ(p2, 4);
    // Only face 4 of die 2 is marked now, not the last roll.
    EXPECT_TRUE(RyonCellMarked(face4, 1, 1, p1, p2));
    EXPECT_FALSE(RyonCellMarked(RyonCellAt(kRyonFaces, ButtonLayout::Wide, 1, 1), 1, 1, p1, p2));
    RyonCell face5 = RyonCellAt(kRyonFaces, ButtonLayout::Wide, 5, 1);
    EXPECT_TRUE(RyonCellDice(face5, p1, p2, d1, d2));
    EXPECT_EQ((Dice{d1, d2}), (Dice{5, 4}));
    EXPECT_EQ(p1 + p2, 0);
}

TEST_F(Pad, MarksAndColoursOfTheLastRoll) {
    const RyonCell box25 = RyonCellAt(kRyonBox, ButtonLayout::Grid, 5, 2);
    const RyonCell box52 = RyonCellAt(kRyonBox, ButtonLayout::Grid, 2, 5);
    EXPECT_TRUE(RyonCellMarked(box25, 2, 5, 0, 0));
    EXPECT_FALSE(RyonCellMarked(box52, 2, 5, 0, 0));
    EXPECT_TRUE(RyonCellMarked(RyonCellAt(kRyonTotals, ButtonLayout::Wide, 6, 1), 2, 5, 0, 0));
    // Colours: totals borrow (t - 1, 1) or (6, t - 6); faces (f, 1).
    EXPECT_EQ(RyonCellColorIndex(RyonCellAt(kRyonTotals, ButtonLayout::Wide, 5, 1)), 24);
    EXPECT_EQ(RyonCellColorIndex(RyonCellAt(kRyonTotals, ButtonLayout::Wide, 7, 1)), 31);
    EXPECT_EQ(RyonCellColorIndex(box25), 10);
    EXPECT_EQ(RyonCellColorIndex(RyonCellAt(kRyonFaces, ButtonLayout::Wide, 4, 2)), 18);
}

TEST_F(Pad, CellsArePaintedInOrderAtTheirPlaces) {
    RyonGeometry g;
    g.display = kRyonTotals;
    g.layout = ButtonLayout::Grid;
    g.buttons_top = 12;
    g.button_width = 30;
    g.button_height = 20;
    const std::vector<RyonCellPlace> cells = RyonCellPlaces(g);
    ASSERT_EQ(cells.size(), 11u);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(cells[static_cast<std::size_t>(i)].cell.total, i + 2);
    // The 7 is one cell five columns wide.
    EXPECT_EQ(cells[5].x, 0);
    EXPECT_EQ(cells[5].y, 32);
    EXPECT_EQ(cells[5].width, 150);
    EXPECT_EQ(cells[10].x, 120);
    EXPECT_EQ(cells[10].y, 52);
    g.display = kRyonTriangle;
    g.layout = ButtonLayout::Wide;
    const std::vector<RyonCellPlace> triangle = RyonCellPlaces(g);
    ASSERT_EQ(triangle.size(), 36u);
    EXPECT_EQ(Of(triangle.front().cell), (Dice{1, 1}));
    EXPECT_EQ(Of(triangle.back().cell), (Dice{6, 6}));
    EXPECT_EQ(triangle.back().x, 300);
}

TEST_F(Pad, OptionBits) {
    EXPECT_EQ(RyonDisplayOf(4), kRyonBox);
    EXPECT_EQ(RyonDisplayOf(1 + 8 + 16), kRyonTotals);
    EXPECT_EQ(RyonDisplayOf(16 + 32), kRyonTriangle);  // no display bit
    EXPECT_EQ(RyonOptionsOf(kRyonFaces, kRyonCounter | kRyonBold), 8 + 16 + 256);
}

// The throttle switches a running series on the fly, in both directions.
TEST_F(Pad, ThrottleMovesAutoRollIntoHyperDriveAndBack) {
    Seat(1, "Joe", Money::Units(1000));
    HyperDriveThrottle = 12;
    AutoStopRolls = Money::Units(30);
    std::vector<bool> hyper;
    Windows().DoEvents = [&] {
        const std::int32_t rolls = RollStats[Scope(kCurrentSession, 0)][0];
        if (rolls == 10 && HyperDriveThrottle == 12) RyonThrottleChange(3);
        if (rolls == 20 && HyperDriveThrottle == 3) RyonThrottleChange(12);
        if (hyper.size() < static_cast<std::size_t>(rolls)) hyper.push_back(HyperDrive);
    };
    Boxes().Expect("Stopped by Auto-Stop", MsgResultCode::Ok);
    ToggleAutoRoll();
    Windows().DoEvents = nullptr;
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], 30);
    ASSERT_GE(hyper.size(), 25u);
    EXPECT_FALSE(hyper[5]);
    EXPECT_TRUE(hyper[15]);
    EXPECT_FALSE(hyper[24]);
    EXPECT_FALSE(AutoRoll);
    EXPECT_FALSE(HyperDrive);
}

TEST_F(Pad, ThrottleCaptionsAndTheBanner) {
    RYONWindowOpen = true;
    AutoRoll = true;
    std::vector<std::string> captions, banners;
    Windows().SetRYONHyperDriveCaption = [&](const std::string& c) { captions.push_back(c); };
    Windows().ShowTableBanner = [&](const std::string& b) { banners.push_back(b); };
    RyonThrottleChange(5);
    EXPECT_TRUE(HyperDrive);
    EXPECT_EQ(HyperDriveThrottle, 5);
    RyonThrottleChange(12);
    EXPECT_FALSE(HyperDrive);
    AutoRoll = false;
    RyonThrottleChange(0);
    EXPECT_FALSE(HyperDrive);
    EXPECT_EQ(captions,
              (std::vector<std::string>{LanguageText(113), LanguageText(116), LanguageText(112)}));
    EXPECT_EQ(banners, std::vector<std::string>{LanguageText(114)});
    EXPECT_EQ(LanguageText(113), "Stop &Hyper-Drive");
    InstallWindowCalls({});
}

// A pad roll takes the chosen dice (offline: at once).
TEST_F(Pad, ChosenDiceAreRolled) {
    Seat(1, "Joe", Money::Units(1000));
    ManualDie1 = 2;
    ManualDie2 = 5;
    ManualRollPending = true;
    StartRyonRoll();
    EXPECT_EQ(Die1, 2);
    EXPECT_EQ(Die2, 5);
    EXPECT_FALSE(ManualRollPending);
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][7], 1);
}

}  // namespace
}  // namespace marlowen::testing

// The view arithmetic, chip spots, placement of the boxes and the colour helpers.
#include "table/geometry/view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/bet_kinds.h"
#include "game/state.h"
#include "table/geometry/chips.h"
#include "table/geometry/colours.h"
#include "table/geometry/placement.h"
#include "table/geometry/state.h"
#include "table/window/table_state.h"

namespace marlowen {
namespace {

// Checks the table's view arithmetic, chip spots, box placement and colour helpers by setting
// global state, calling one function and comparing the globals it leaves behind. The view is a
// width, an angle and an origin. SetTableAngleTrig derives the sine and cosine,
// SetTableScaleAndProducts multiplies them by the scale, and CurrentView maps table points to
// pixels from the result. Because the globals outlive a test, each fixture's SetUp rewrites the
// ones it depends on, and several tests put back what SetUp leaves alone. At width 1248 the scale
// is 1, so table units and pixels agree and expected values can be read straight off the table.
class ViewTest : public ::testing::Test {
  protected:
    // Angle first, products last: the products combine scale with sine and cosine, so they would
    // keep the previous test's turn if computed before the trig values.
    void SetUp() override {
        TableWidth = 1248;
        TableAngle = 0;
        TableOriginX = TableOriginY = 0;
        SetTableAngleTrig();
        SetTableScaleAndProducts();
        StatusBoxAlign = 98;
        StatusBoxWidth = 245;
        StatusBoxHeight = 116;
        TableAutoSize = true;
    }
    // Sets the client size alone; nothing is refitted until the test calls a sizing, zooming or
    // panning function.
    void Window(int w, int h) {
        TableClientWidth = w;
        TableClientHeight = h;
    }
};

TEST_F(ViewTest, RoundEvenTakesHalvesToTheEvenNeighbour) {
    EXPECT_EQ(RoundEven(2.5), 2);
    EXPECT_EQ(RoundEven(3.5), 4);
    EXPECT_EQ(RoundEven(-2.5), -2);
    EXPECT_EQ(RoundEven(104.508), 105);
    // A value too large for 32 bits saturates at the maximum instead of overflowing, and the next
    // line pins not-a-number to 0.
    EXPECT_EQ(RoundEven(1e30), INT32_MAX);
    EXPECT_EQ(RoundEven(std::nan("")), 0);
}

// The three widths are the normal size and the two ends of the allowed range, 500 and 5000.
TEST_F(ViewTest, RadiiFollowTheWidth) {
    // clang-format off
    struct { std::int32_t width, check, lammer; } cases[] = {
        {1248, 11, 9},
        {500,  4,  3},
        {5000, 44, 34},
    };
    // clang-format on
    for (const auto& c : cases) {
        TableWidth = c.width;
        SetTableScaleAndProducts();
        SetTableRadii();
        EXPECT_EQ(CheckRadius, c.check) << c.width;
        EXPECT_EQ(LammerRadius, c.lammer) << c.width;
    }
    TableWidth = 1248;
    TableOriginX = 10;
    TableOriginY = 20;
    SetTableScaleAndProducts();
    // With scale 1 and no turn, mapping merely adds the origin: 624 + 10 = 634 and 280 + 20 = 300.
    const PixelPoint centre = CurrentView().Map(624, 280);
    EXPECT_DOUBLE_EQ(centre.x, 634);
    EXPECT_DOUBLE_EQ(centre.y, 300);
}

// Screen y grows downwards, so a positive angle turns the table counter-clockwise as seen: one
// unit along its length lands at y -1. Unmap must undo Map, whatever the turn.
TEST_F(ViewTest, TurnedNinetyDegreesXPointsUp) {
    TableAngle = 90;
    SetTableAngleTrig();
    SetTableScaleAndProducts();
    const View v = CurrentView();
    EXPECT_NEAR(v.Map(1, 0).x, 0, 1e-9);
    EXPECT_NEAR(v.Map(1, 0).y, -1, 1e-9);
    EXPECT_NEAR(v.Map(0, 1).x, 1, 1e-9);
    EXPECT_NEAR(v.Map(0, 1).y, 0, 1e-9);
    const PixelPoint back = v.Unmap(v.Map(300, 100).x, v.Map(300, 100).y);
    EXPECT_NEAR(back.x, 300, 1e-9);
    EXPECT_NEAR(back.y, 100, 1e-9);
}

TEST_F(ViewTest, AutoSizeFitsAndCentres) {
    Window(1000, 600);
    AutoSizeTable();
    // The fit takes 50 off the window's width: 1000 - 50 = 950, with half of that margin, 25, on
    // the left.
    EXPECT_EQ(TableWidth, 950);
    EXPECT_EQ(TableOriginX, 25);
    EXPECT_EQ(TableOriginY, 105);
    SetTableScaleAndProducts();
    // Table point (624, 257) is the one put at the window's centre: 624 * 950 / 1248 + 25 = 500
    // and 257 * 950 / 1248 + 105 = 300.6. The y tolerance is there because the origin is a whole
    // pixel.
    const PixelPoint mid = CurrentView().Map(624, 257);
    EXPECT_NEAR(mid.x, 500, 0.01);
    EXPECT_NEAR(mid.y, 300.6, 0.05);

    // Turned upright the table's length stands along the window's 600-pixel height.
    TableAngle = 90;
    SetTableAngleTrig();
    AutoSizeTable();
    EXPECT_EQ(TableWidth, 600);
    // At 90 degrees the same centre point gives x = 376 + 257 * 600 / 1248 = 499.6 and y = 600 -
    // 624 * 600 / 1248 = 300. The origin sits at the lower end because the table's x axis runs
    // upwards.
    EXPECT_EQ(TableOriginX, 376);
    EXPECT_EQ(TableOriginY, 600);

    // A strip wider than the window leaves a negative width: the fit gives 500.
    StatusBoxAlign = 96;
    // Alignment 96 reserves a column as wide as a status box, unlike the 98 of SetUp, which left
    // the whole window to the table.
    StatusBoxWidth = 2000;
    AutoSizeTable();
    EXPECT_EQ(TableWidth, 500);
}

// Auto-size at any angle: every point of the turned outline lies inside the window, and
// the table is as large as that allows (it touches the narrower side's margin).
TEST_F(ViewTest, AutoSizeFitsATurnedTableInsideTheWindow) {
    struct Case {
        int width, height, angle;
    };
    const Case cases[] = {{1000, 600, 0},   {1000, 600, 30},  {1000, 600, 90}, {1000, 600, 135},
                          {1000, 600, 180}, {600, 1000, 270}, {1600, 1000, 45}};
    // Centre x, centre y and radius of the corner circles that bound the outline. Together they
    // span x 0 to 1247 and y 0 to 536, the same extents the edge pans use.
    constexpr double kCircles[4][3] = {
        {169, 169, 169}, {192, 344, 192}, {1055, 344, 192}, {1078, 169, 169}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " at " << c.angle);
        Window(c.width, c.height);
        TableAngle = c.angle;
        SetTableAngleTrig();
        AutoSizeTable();
        SetTableScaleAndProducts();
        const View view = CurrentView();
        double min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9;
        for (const auto& circle : kCircles) {
            // Sampling each circle every 5 degrees finds the extremes at any turn without
            // repeating the fitting formula under test.
            for (int step = 0; step < 360; step += 5) {
                const double a = step * kDegToRad;
                const PixelPoint p = view.Map(circle[0] + circle[2] * std::cos(a),
                                              circle[1] + circle[2] * std::sin(a));
                min_x = std::min(min_x, p.x);
                max_x = std::max(max_x, p.x);
                min_y = std::min(min_y, p.y);
                max_y = std::max(max_y, p.y);
            }
        }
        // One pixel of slack on each side absorbs the rounding of width and origin to whole
        // numbers.
        EXPECT_GE(min_x, -1);
        EXPECT_LE(max_x, c.width + 1);
        EXPECT_GE(min_y, -1);
        EXPECT_LE(max_y, c.height + 1);
        // The bounds above would also pass for a tiny table, so one direction must fill at least
        // 85 percent of its room. One is enough, since the shape of the table leaves space in the
        // other.
        EXPECT_TRUE(max_x - min_x >= 0.85 * (c.width - 50) || max_y - min_y >= 0.85 * c.height)
            << "the table was made smaller than the window needs";
    }
}

TEST_F(ViewTest, ZoomStepsKeepTheWindowCentre) {
    Window(1200, 700);
    TableWidth = 2000;
    TableOriginX = 100;
    TableOriginY = 50;
    ZoomIn(0);
    EXPECT_EQ(TableWidth, 2200);
    // The point under the window's centre (600, 350) stays put while distances from it grow by
    // 1.1: 600 - 500 * 1.1 = 50 and 350 - 300 * 1.1 = 20.
    EXPECT_EQ(TableOriginX, 50);
    EXPECT_EQ(TableOriginY, 20);
    ZoomOut(0);
    // Zooming out multiplies by 0.91, not by 1 / 1.1, so in and out do not cancel: 2200 * 0.91 =
    // 2002.
    EXPECT_EQ(TableWidth, 2002);

    // clang-format off
    struct { std::int32_t from; bool in; std::int32_t to; } steps[] = {
        {900, true, 1000}, {1000, true, 1100}, {1000, false, 910}, {910, false, 810},
        {550, false, 500}, {4800, true, 5000},
    };
    // clang-format on
    for (const auto& s : steps) {
        // The rows cover both kinds of step: a factor from 1000 upwards, and 100 pixels where the
        // step starts below 1000 (900 to 1000, 910 to 810). Results are then held to 500 and 5000,
        // so 550 gives 500 and 4800 gives 5000.
        TableWidth = s.from;
        s.in ? ZoomIn(0) : ZoomOut(0);
        EXPECT_EQ(TableWidth, s.to) << s.from;
    }
    TableWidth = 5000;
    // The argument selects the target: 3 goes to the limit of the range, 1 fits the table to the
    // window's height through the ratio 0.4487, and 2 takes the window's full width.
    ZoomIn(3);
    EXPECT_EQ(TableWidth, 5000);
    ZoomOut(3);
    EXPECT_EQ(TableWidth, 500);
    ZoomIn(1);
    EXPECT_EQ(TableWidth, RoundEven(700 / 0.4487));
    ZoomIn(2);
    EXPECT_EQ(TableWidth, 1200);
}

TEST_F(ViewTest, TurnsWrapAndKeepThePointUnderTheCentre) {
    Window(1000, 600);
    TableAngle = 350;
    RotateTable(30);
    // Angles stay within one turn: 350 + 30 = 380 becomes 20, and below, 30 - 90 = -60 becomes
    // 300.
    EXPECT_EQ(TableAngle, 20);
    TableAngle = 30;
    RotateTable(-90);
    EXPECT_EQ(TableAngle, 300);

    TableAngle = 0;
    SetTableAngleTrig();
    TableWidth = 1248;
    TableOriginX = 100;
    TableOriginY = 80;
    SetTableScaleAndProducts();
    // Records which table point lies under the window's centre before the turn; the same point
    // must map back there afterwards, to within a pixel because the origin is rounded.
    const PixelPoint under = CurrentView().Unmap(500, 300);
    RotateTable(45);
    SetTableScaleAndProducts();
    const PixelPoint after = CurrentView().Map(under.x, under.y);
    EXPECT_NEAR(after.x, 500, 1.0);
    EXPECT_NEAR(after.y, 300, 1.0);
}

TEST_F(ViewTest, EdgePansBringTheOutlineToTheEdges) {
    Window(1400, 700);
    PanLeft(0);
    // Without a modifier a pan moves the origin by 50 pixels; with one it lines the outline up
    // with a window edge.
    EXPECT_EQ(TableOriginX, 50);
    PanUp(0);
    EXPECT_EQ(TableOriginY, 50);
    PanLeft(1);
    EXPECT_EQ(TableOriginX, 0);  // the corner circles reach x 0
    PanRight(1);
    // The rightmost outline point, 1247, must land on the last pixel column, 1399, which makes the
    // origin 152. PanDown below does the same with 536 and row 699.
    EXPECT_EQ(TableOriginX, 1400 - 1247 - 1);
    PanUp(1);
    EXPECT_EQ(TableOriginY, 0);
    PanUp(2);  // the dealer-side bulge counts with Ctrl alone
    EXPECT_EQ(TableOriginY, 23);
    PanDown(3);
    EXPECT_EQ(TableOriginY, 700 - 536 - 1);
}

TEST_F(ViewTest, CentreWithCtrlStraightensTheTable) {
    Window(1000, 600);
    TableAngle = 90;
    SetTableAngleTrig();
    TableWidth = 950;
    SetTableScale();
    CenterTable(3);
    EXPECT_EQ(TableAngle, 0);
    // The smaller of the two fits wins: the height would allow 600 / 0.4487 = 1337, so the
    // window's width of 1000 decides.
    EXPECT_EQ(TableWidth, 1000 < RoundEven(600 / 0.4487) ? 1000 : RoundEven(600 / 0.4487));
    // The cosine is refreshed along with the angle, so callers need not run SetTableAngleTrig
    // themselves.
    EXPECT_DOUBLE_EQ(TableCos, 1);
}

TEST_F(ViewTest, PaletteClicks) {
    Window(1000, 600);
    BankrollLimitSeat = 0;
    GameChanged = false;
    TableWidth = 5000;
    EXPECT_FALSE(TablePaletteClick(PaletteButton::kZoomIn, 0));  // already at the top
    // Auto-size is switched off even by a click that changes nothing, whereas GameChanged is set
    // when the click reports true.
    EXPECT_FALSE(TableAutoSize);
    EXPECT_FALSE(GameChanged);
    EXPECT_TRUE(TablePaletteClick(PaletteButton::kZoomIn, 3));
    EXPECT_TRUE(GameChanged);
    TableWidth = 500;
    EXPECT_FALSE(TablePaletteClick(PaletteButton::kZoomOut, 0));
    // clang-format off
    struct { PaletteButton button; std::int32_t m, angle; } turns[] = {
        {PaletteButton::kTurnCounterClockwise, 0, 30}, {PaletteButton::kTurnCounterClockwise, 1, 120},
        {PaletteButton::kTurnCounterClockwise, 2, 165}, {PaletteButton::kTurnClockwise, 3, 345},
        {PaletteButton::kTurnClockwise, 0, 315},
    };
    // clang-format on
    TableAngle = 0;
    // Each row starts from the angle the previous one left, so their order matters. The modifiers
    // 0, 1, 2 and 3 turn by 30, 90, 45 and 180 degrees; the clockwise 180 takes 165 to -15, which
    // wraps to 345.
    for (const auto& t : turns) {
        EXPECT_TRUE(TablePaletteClick(t.button, t.m));
        EXPECT_EQ(TableAngle, t.angle);
    }
    TableOriginX = 100;
    TableOriginY = 100;
    TableAutoSize = true;
    // A drag of 0.4 pixel rounds to no movement and counts as none, so it leaves auto-size on.
    EXPECT_FALSE(DropDraggedTable(10, 10, 10.4, 10.4));
    EXPECT_TRUE(TableAutoSize);
    EXPECT_TRUE(DropDraggedTable(10, 10, 30.5, 5));
    EXPECT_EQ(TableOriginX, 120);  // RoundEven(120.5)
    EXPECT_EQ(TableOriginY, 95);
    EXPECT_FALSE(TableAutoSize);
    GameChanged = false;
}

TEST_F(ViewTest, SavedViewsRestoreOnlyWhenSet) {
    // A saved width below the minimum of 500 marks an empty slot; restoring it must fail and leave
    // the current view, auto-size included, alone.
    SavedView[3][kViewWidth] = 499;
    EXPECT_FALSE(RestoreTableView(3));
    EXPECT_TRUE(TableAutoSize);
    TableWidth = 2000;
    TableAngle = 90;
    TableOriginX = -40;
    TableOriginY = 12;
    SaveTableView(4);
    TableWidth = 1000;
    TableAngle = 0;
    EXPECT_TRUE(RestoreTableView(4));
    EXPECT_FALSE(TableAutoSize);
    EXPECT_EQ(TableWidth, 2000);
    EXPECT_EQ(TableAngle, 90);
    EXPECT_EQ(TableOriginX, -40);
    // Nothing here calls SetTableAngleTrig, so a sine of 1 shows that the restore recomputed it
    // for 90 degrees.
    EXPECT_NEAR(TableSin, 1, 1e-12);
}

TEST_F(ViewTest, ViewsFromAFileAreClamped) {
    TableWidth = 2000000000;
    TableAngle = -30;
    TableOriginX = -2000000000;
    TableOriginY = 2000000000;
    SavedView[0][kViewWidth] = 300;
    SavedView[1][kViewWidth] = 99999;
    SavedView[1][kViewAngle] = 725;
    ClampViewState();
    EXPECT_EQ(TableWidth, 5000);
    EXPECT_EQ(TableAngle, 330);
    EXPECT_EQ(TableOriginX, -kMaxOrigin);
    EXPECT_EQ(TableOriginY, kMaxOrigin);
    // A saved width under 500 becomes 0, an empty slot, rather than being raised to the minimum;
    // too large a width is cut to 5000, and 725 degrees wraps to 5.
    EXPECT_EQ(SavedView[0][kViewWidth], 0);
    EXPECT_EQ(SavedView[1][kViewWidth], 5000);
    EXPECT_EQ(SavedView[1][kViewAngle], 5);
    // Clamping also recomputes the scale, so the derived values match the corrected width.
    EXPECT_DOUBLE_EQ(TableScaleX, 5000 / 1248.0);
    SavedView[1][kViewWidth] = 0;
}

TEST_F(ViewTest, CaptionAnglesAndTheKeyInBox) {
    TableAngle = 300;
    // The result is in tenths of a degree: 300 + 270 = 570 wraps to 210, giving 2100. A sum of
    // exactly 360 stays 3600 and does not become 0.
    EXPECT_EQ(CaptionEscapement(270), 2100);
    TableAngle = 90;
    EXPECT_EQ(CaptionEscapement(270), 3600);
    TableAngle = 0;
    EXPECT_EQ(CaptionEscapement(13), 130);
    TableWidth = 500;
    SetTableScaleAndProducts();
    SetTableRadii();
    // The width does not scale straight with the table, as 55 * 500 / 1248 would give 22. Both
    // sizes equal five times the check radius, 4 here and 11 at full width, hence the
    // SetTableRadii calls.
    EXPECT_EQ(BetEntryBoxSize().width, 20);
    EXPECT_EQ(BetEntryBoxSize().font_size, 4);
    EXPECT_EQ(BetEntryBoxSize().height, 4);
    TableWidth = 1248;
    SetTableScaleAndProducts();
    SetTableRadii();
    EXPECT_EQ(BetEntryBoxSize().width, 55);
    EXPECT_EQ(BetEntryBoxSize().font_size, 9);
}

TEST_F(ViewTest, EndCurve) {
    // clang-format off
    struct { std::int32_t option, x, y; } cases[] = {
        {0, 25, 607}, {0, 325, 307}, {0, 623, 572}, {0, 624, 507}, {0, 907, 307}, {0, 1207, 607},
        {1, 343, 307}, {1, 889, 307},
        {1, 1247, 607},  // beyond the circle's reach: its end, not a wild value
    };
    // clang-format on
    for (const auto& c : cases) {
        CornerBetOption = c.option;
        // With option 0 the curve is two circles of radius 300 centred at (325, 607) and (907,
        // 607), changing over at x 624: x 623 gives 607 - sqrt(300 * 300 - 298 * 298) = 572.
        // Option 1 moves the centres to x 343 and 889, so 1247 lies 358 away and is held at the
        // circle's end, y 607.
        EXPECT_EQ(TableEndCurveY(c.x), c.y) << c.option << " " << c.x;
    }
    CornerBetOption = 1;
}

class ChipSpots : public ::testing::Test {
  protected:
    void SetUp() override {
        CornerBetOption = 1;
        SetCornerBetPositions();
        InitBetPositions();
    }
    // Chip spots are in table units, indexed by seat and then by bet code.
    static std::pair<int, int> At(int seat, int code) {
        return {ChipPosX[seat][code], ChipPosY[seat][code]};
    }
};

// Spots differ by seat as well as by bet, and two codes can share one, as 35 and 41 do for seat 8.
// Entries without a spot read as (0, 0).
TEST_F(ChipSpots, DefaultSpots) {
    using P = std::pair<int, int>;
    // clang-format off
    struct { int seat, code; P spot; } cases[] = {
        {1, 33, {375, 139}}, {6, 33, {847, 221}}, {8, 35, {927, 139}}, {8, 41, {927, 139}},
        {2, 1, {239, 92}},   {7, 18, {1009, 39}},  {3, 48, {185, 215}}, {5, 48, {1035, 215}},
        {7, 47, {1090, 263}}, {2, 47, {158, 264}}, {4, 59, {607, 169}}, {2, 59, {574, 147}},
        {6, 75, {675, 445}}, {8, 75, {662, 432}},  {4, 64, {586, 156}}, {4, 80, {586, 372}},
        {5, 52, {721, 407}}, {0, 43, {0, 0}},      {1, 150, {0, 0}},
        {1, 50, {166, 323}}, {6, 51, {1090, 362}}, {1, 81, {607, 144}}, {3, 82, {573, 211}},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(At(c.seat, c.code), c.spot) << c.seat << "/" << c.code;
}

// The options run in the order 3, 2, 0 on purpose, since the last expectations for codes 50 and 51
// rest on what option 2 wrote.
TEST_F(ChipSpots, CornerOptionsMoveTheCornerBets) {
    using P = std::pair<int, int>;
    CornerBetOption = 3;
    SetCornerBetPositions();
    EXPECT_EQ(At(1, 82), P(166, 323));
    EXPECT_EQ(At(1, 50), P(586, 190));
    CornerBetOption = 2;
    SetCornerBetPositions();
    EXPECT_EQ(At(2, 81), P(160, 355));
    EXPECT_EQ(At(8, 50), P(599, 144));
    EXPECT_EQ(At(8, 51), P(662, 144));
    CornerBetOption = 0;
    SetCornerBetPositions();  // Big 6 and Big 8 keep what was written before
    EXPECT_EQ(At(8, 50), P(599, 144));
    EXPECT_EQ(At(4, 81), P(607, 165));
    EXPECT_EQ(At(4, 82), P(586, 211));
    CornerBetOption = 1;
}

TEST_F(ChipSpots, CheckStacksFollowTheRailMap) {
    using P = std::pair<int, int>;
    // Each rail row names the code whose stack stands there. Rows 2 and 3 both name 211, so that
    // code ends up with row 3's spot.
    RailStackMap[3][1] = 210;
    RailStackMap[3][2] = 211;
    RailStackMap[3][3] = 211;    // the later row wins
    RailStackMap[3][4] = 12345;  // a damaged map writes nothing
    SetCheckStackPositions(3);
    EXPECT_EQ(At(3, 210), P(99, 494));
    EXPECT_EQ(At(3, 211), P(220, 521));
    // Seats 0 and 9 lie outside 1 to 8; these calls have no expectation beyond returning normally.
    SetCheckStackPositions(0);
    SetCheckStackPositions(9);
    // The map is shared and this fixture's SetUp does not clear it, so the rows are emptied by
    // hand.
    for (int row = 1; row <= 4; ++row) RailStackMap[3][row] = 0;
}

class Placement : public ::testing::Test {
  protected:
    // Uses an unequal origin, 10 and 20, at scale 1, so a forgotten or swapped offset shows up in
    // the expected positions.
    void SetUp() override {
        CornerBetOption = 1;
        SetCornerBetPositions();
        InitBetPositions();
        TableWidth = 1248;
        TableAngle = 0;
        TableOriginX = 10;
        TableOriginY = 20;
        SetTableAngleTrig();
        SetTableScaleAndProducts();
        CurrentPlayer = 1;
        for (auto& row : Bets)
            for (auto& b : row) b = Money();
        for (auto& name : PlayerName) name.clear();
        PlayerCount = 0;
        // The identity order puts every centre bet group in its own default column.
        for (int p = 0; p <= 6; ++p) CenterBetOrder[0][p] = CenterBetOrder[1][p] = p;
    }
};

TEST_F(Placement, BetEntryBoxFollowsTheBuyBetAndTheView) {
    Bets[1][K(BetKind::Buy6)] = Money::Units(25);
    // Seat 1 has a buy bet on the number, so asking for 33 opens the box on 39 with that bet's
    // amount. Once the bet is gone, asking for 39 leads back to 33.
    BetEntryPlace place = PlaceBetEntryBox(true, 33, 55, 13);
    EXPECT_EQ(place.tag, 39);
    EXPECT_DOUBLE_EQ(place.left, 375 - 28 + 10);  // hw = RoundEven(27.5) = 28
    EXPECT_DOUBLE_EQ(place.top, 139 - 6 + 20);    // hh = RoundEven(6.5) = 6
    EXPECT_EQ(place.text, "25");
    EXPECT_EQ(place.help_context_id, 39);
    Bets[1][K(BetKind::Buy6)] = Money();
    EXPECT_EQ(PlaceBetEntryBox(true, 39, 55, 13).tag, 33);

    // clang-format off
    struct { int option, variant, tag, to; } rules[] = {
        {0, 3, 50, 49}, {1, 1, 50, 50}, {2, 1, 50, 49}, {2, 3, 51, 51},
        {1, 1, 81, 49}, {2, 1, 81, 81}, {1, 3, 82, 82}, {1, 1, 83, 49}, {3, 1, 82, 82},
    };
    // clang-format on
    for (const auto& r : rules) {
        CornerBetOption = r.option;
        LayoutVariant = r.variant;
        // A corner tag that the option and layout do not offer falls back to 49. In layout 1,
        // option 1 keeps 50 while options 2 and 3 keep 81 and 82; in layout 3 the tags tried are
        // kept under every option listed.
        EXPECT_EQ(BetEntryTagRule(r.tag), r.to) << r.option << "/" << r.variant << "/" << r.tag;
    }
    CornerBetOption = 1;
    LayoutVariant = 1;
}

TEST_F(Placement, CentreWindowBoxStandsInItsGroupColumn) {
    // Raw money counts ten-thousandths of a unit, so 25000 is 2.5, and the fraction must survive
    // into the box's text.
    Bets[1][K(BetKind::Seven)] = Money::FromRaw(25000);  // 2.5
    BetEntryPlace place = PlaceBetEntryBox(false, 59, 55, 13);
    EXPECT_EQ(place.tag, 59);
    // In the centre window the spot is shifted by its group's column, 682 - 137 = 545, and up by
    // 120. The table's origin is not added: 607 - 545 - 28 = 34 and 147 - 120 - 6 = 21.
    EXPECT_DOUBLE_EQ(place.left, 607 - (682 - 137) - 28);
    EXPECT_DOUBLE_EQ(place.top, 147 - 120 - 6);
    EXPECT_EQ(place.text, "2.5");
    EXPECT_DOUBLE_EQ(PlaceBetEntryBox(false, 43, 55, 13).left, -28);
}

TEST_F(Placement, StatusBoxRowsAndColumns) {
    TableClientWidth = 1500;
    TableClientHeight = 900;
    StatusBoxWidth = 245;
    StatusBoxHeight = 116;
    StatusBoxAlign = 95;
    for (int s = 1; s <= 8; ++s) PlayerName[s] = "P";
    PlayerCount = 8;
    ArrangeStatusBoxes();
    for (int s = 1; s <= 8; ++s) {
        // Eight boxes of 245 need 1960 pixels but have 1500, so they overlap evenly: (1500 - 245)
        // / 7 = 179.3, cut to 179. The last one ends at 1253 + 245 = 1498.
        EXPECT_DOUBLE_EQ(StatusBoxLeft[s], 179.0 * (s - 1)) << s;
        EXPECT_DOUBLE_EQ(StatusBoxTop[s], 900 - 116);
    }
    for (int s = 1; s <= 8; ++s) PlayerName[s] = (s == 2 || s == 5 || s == 7) ? "P" : "";
    PlayerCount = 3;
    StatusBoxWidth = 187;
    StatusBoxAlign = 94;
    StatusBoxLeft[1] = -1;
    ArrangeStatusBoxes();
    // With room to spare the occupied seats close up and are centred. Neighbours share one pixel,
    // a step of 186 for a width of 187, so three boxes take 559 and start at (1500 - 559) / 2 =
    // 470.
    EXPECT_DOUBLE_EQ(StatusBoxLeft[2], 470);
    EXPECT_DOUBLE_EQ(StatusBoxLeft[5], 656);
    EXPECT_DOUBLE_EQ(StatusBoxLeft[7], 842);
    EXPECT_DOUBLE_EQ(StatusBoxLeft[1], -1);  // empty seats are not moved
    for (int s = 1; s <= 8; ++s) PlayerName[s] = s == 4 ? "P" : "";
    PlayerCount = 1;
    StatusBoxAlign = 96;
    ArrangeStatusBoxes();
    // Alignment 96 stacks the boxes in a column at the left edge, centred vertically; a single box
    // stands at (900 - 116) / 2 = 392.
    EXPECT_DOUBLE_EQ(StatusBoxLeft[4], 0);
    EXPECT_DOUBLE_EQ(StatusBoxTop[4], RoundEven((900 - 116) / 2.0));
}

TEST_F(Placement, BoxesNearPlayersTurnWithTheTable) {
    StatusBoxWidth = 200;
    StatusBoxHeight = 100;
    TableClientWidth = 1300;
    TableClientHeight = 900;
    TableOriginX = TableOriginY = 0;
    TableAngle = 210;
    SetTableAngleTrig();
    SetTableScaleAndProducts();
    PlaceStatusBoxesNearPlayers();
    // Seat 1's anchor (26, 76) is turned as View::Map does it, and rounded before the box offset
    // is added. At 210 degrees it falls at (-61, -53), so both coordinates end at the clamp's
    // lower bound of 0.
    const double x1 = RoundEven(26 * ScaleXCos + 76 * ScaleXSin);
    const double y1 = RoundEven(76 * ScaleXCos - 26 * ScaleXSin);
    // 360: the sector 350..360; kept inside the window
    EXPECT_DOUBLE_EQ(StatusBoxLeft[1], std::clamp(x1 + 0.05 * 200, 0.0, 1300.0 - 200));
    EXPECT_DOUBLE_EQ(StatusBoxTop[1], std::clamp(y1 - 0.5 * 100, 0.0, 900.0 - 100));

    TableAngle = 90;
    SetTableAngleTrig();
    SetTableScaleAndProducts();
    PlaceStatusBoxesNearPlayers();
    // At 90 degrees the cosine is 0 and the sine 1, so the anchor (425, 550) lands at (550, -425):
    // the left edge needs no clamping, the top does.
    const double x4 = RoundEven(425 * ScaleXCos + 550 * ScaleXSin);
    const double y4 = RoundEven(550 * ScaleXCos - 425 * ScaleXSin);
    EXPECT_DOUBLE_EQ(StatusBoxLeft[4], std::clamp(x4, 0.0, 1300.0 - 200));
    EXPECT_LT(y4 - 50, 0) << "beside the player the box would stand above the window";
    EXPECT_DOUBLE_EQ(StatusBoxTop[4], 0);
}

// Extra-large boxes near their players stay inside the window at every turn of the table.
TEST_F(Placement, BoxesNearPlayersStayInsideTheWindow) {
    StatusBoxWidth = 380;
    StatusBoxHeight = 180;
    TableClientWidth = 1000;
    TableClientHeight = 640;
    // At width 1248 the table is larger than this window, so some anchors fall outside it and the
    // clamp has to act.
    for (int angle : {0, 45, 90, 180, 270}) {
        SCOPED_TRACE(angle);
        TableAngle = angle;
        SetTableAngleTrig();
        SetTableScaleAndProducts();
        PlaceStatusBoxesNearPlayers();
        for (int seat = 1; seat <= 8; ++seat) {
            EXPECT_GE(StatusBoxLeft[seat], 0) << seat;
            EXPECT_GE(StatusBoxTop[seat], 0) << seat;
            EXPECT_LE(StatusBoxLeft[seat] + 380, 1000) << seat;
            EXPECT_LE(StatusBoxTop[seat] + 180, 640) << seat;
        }
    }
}

// Colours keep red in the lowest byte, so hue 0 gives 0x0000FF. With no saturation the hue has no
// effect, and lightness outside 0 to 1 is treated as the nearer end, giving white or black.
TEST(Colours, ConversionsAndContrast) {
    // clang-format off
    struct { double h, l, s; std::uint32_t rgb; } hsl[] = {
        {0, 0.5, 1, 0x0000FF}, {120, 0.5, 1, 0x00FF00}, {240, 0.5, 1, 0xFF0000},
        {77, 0.5, 0, 0x808080}, {200, 1.3, 0.4, 0xFFFFFF}, {200, -1, 0.4, 0x000000},
    };
    // clang-format on
    for (const auto& c : hsl) EXPECT_EQ(HslToRgb(c.h, c.l, c.s), c.rgb) << c.h << " " << c.l;
    EXPECT_DOUBLE_EQ(HueComponent(0, 1, 400), HueComponent(0, 1, 40));
    // The result is the first argument unchanged, not the value for a hue of 10 degrees, so 730 is
    // not reduced by two full turns.
    EXPECT_DOUBLE_EQ(HueComponent(0.2, 1, 730), 0.2);
    // Text is white on dark and black on light backgrounds. Grey at 128 still gets white and
    // green, with luminance 150, gets black, so the switch lies between them.
    EXPECT_EQ(ContrastTextColor(0x808080), 0xFFFFFF);
    EXPECT_EQ(ContrastTextColor(0x00FF00), 0);
    EXPECT_EQ(ContrastTextColor(0x0000FF), 0xFFFFFF);
    // Green's usual weight of 0.587 gives 0.587 * 255 = 149.7, rounded to 150.
    EXPECT_EQ(Luminance(0x00FF00), 150);
}

}  // namespace
}  // namespace marlowen

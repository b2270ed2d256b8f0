// The bankroll graph's figures: the scale ladder, the adjustment types, the positions
// shown, labels, side panel, reference lines and the drawing of the line chart.
#include "stats/bankroll/graph.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "game/model.h"
#include "ring_fixture.h"
#include "stats/bankroll/average.h"
#include "stats/bankroll/print_graph.h"
#include "support/money.h"

namespace marlowen {
namespace {

using testing::AnnRolls;
using testing::RingRoll;
using testing::SeatForSession;

using testing::M;

// What a full redraw or a segment drew, pixel column by pixel column.
class RecordingCanvas : public GraphCanvas {
  public:
    struct Op {
        char kind;  // C column, P pixel, S segment, D dotted
        std::int32_t a, b, c, d, width, colour;
    };
    // Clearing also forgets the ops recorded so far, so a canvas handed to several full redraws
    // counts the last one alone. The dotted line counts below need this: 20 and then 4, not 24.
    void Clear(std::int32_t colour) override {
        ops.clear();
        back = colour;
    }
    // A column's x is stored twice, as a and c, so that b and d are the y ends for every kind of
    // op and the tests can compare them alike.
    void Column(std::int32_t x, std::int32_t y1, std::int32_t y2, std::int32_t colour) override {
        ops.push_back({'C', x, y1, x, y2, 1, colour});
    }
    void Pixel(std::int32_t x, std::int32_t y, std::int32_t colour) override {
        ops.push_back({'P', x, y, x, y, 1, colour});
    }
    void Segment(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                 std::int32_t width, std::int32_t colour) override {
        ops.push_back({'S', x0, y0, x1, y1, width, colour});
    }
    void Dotted(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                std::int32_t colour) override {
        ops.push_back({'D', x0, y0, x1, y1, 1, colour});
    }
    int Count(char kind) const {
        int n = 0;
        for (const Op& op : ops) n += op.kind == kind;
        return n;
    }
    std::vector<Op> ops;
    std::int32_t back = -1;
};

// Ann sits in seat 1 with 1,000, and the view is 525 by 300 at one pixel a roll. A page thus fills
// the width exactly, with its nth roll in column n - 1. At scale 1 the 300 rows span 300 units,
// which puts the seven scale labels 50 apart.
class GraphTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SeatForSession(1, "Ann", Money::Units(1000));
        g.ShownSeat = 1;
        g.Width = 525;
        g.Height = 300;
        g.PixelsPerRoll = 1;
        g.PixelsPerStep = 1;
    }
    BankrollGraph g;
};

// The rungs run 1, 2, 4, 10, 20, 40 and so on in each decade. A step returns whether it moved the
// scale: at the top, 100,000, a step up returns false and leaves the value alone. Steps down end
// at 0.02, which is why the last two entries of the list are equal.
TEST(ScaleLadder, StepsUpAndDown) {
    std::vector<double> up;
    Money s = Money::Units(1);
    for (int i = 0; i < 4; ++i) {
        ScaleOneRungUp(s);
        up.push_back(s.ToDouble());
    }
    EXPECT_EQ(up, (std::vector<double>{2, 4, 10, 20}));
    std::vector<double> down;
    s = Money::Units(1);
    for (int i = 0; i < 6; ++i) {
        ScaleOneRungDown(s);
        down.push_back(s.ToDouble());
    }
    EXPECT_EQ(down, (std::vector<double>{0.4, 0.2, 0.1, 0.04, 0.02, 0.02}));
    s = Money::Units(100000);
    EXPECT_FALSE(ScaleOneRungUp(s));
    EXPECT_EQ(s, Money::Units(100000));
    EXPECT_TRUE(ScaleOneRungDown(s));
    EXPECT_EQ(s, Money::Units(40000));
    s = M(0.01);
    EXPECT_TRUE(ScaleOneRungUp(s));  // the expansion knows 0.01
    EXPECT_EQ(s, M(0.02));
    s = M(3);
    EXPECT_FALSE(ScaleOneRungUp(s));  // off the ladder: left alone
}

TEST(ScaleLadder, AStoredScaleSnapsToTheNearestRung) {
    // clang-format off
    struct Case { double stored, rung; };
    // A value midway between two rungs goes to the higher one: 3 lies between 2 and 4 and gives 4,
    // 7 lies between 4 and 10 and gives 10. Beyond the ends the nearest end is taken, while zero
    // and negative values give 1 rather than the lowest rung.
    const Case cases[] = {{3, 4}, {2.5, 2}, {7, 10}, {0.03, 0.04}, {0.001, 0.01},
                          {1e9, 100000}, {0, 1}, {-5, 1}, {40, 40}, {0.1, 0.1}};
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(SnapScaleToLadder(M(c.stored)), M(c.rung)) << c.stored;
}

// A range of 100,000 cannot fit 300 rows at scale 3, and 3 has no next rung, so the expansion has
// to stop when the step up fails instead of trying until the range fits.
TEST_F(GraphTest, AnOffLadderScaleStillEndsTheExpansion) {
    g.AdjustType = kExpanding;
    g.GraphScale = M(3);
    g.GraphHigh = Money::Units(100000);
    g.GraphLow = Money();
    AdjustGraphRange(g, true);
    EXPECT_EQ(g.GraphScale, M(3));
    // The origin is still a multiple of the label spacing, which is 50 rows at 3 units a row, or
    // 150.
    EXPECT_EQ(g.GraphOrigin.Raw() % Money::Units(150).Raw(), 0);
}

TEST_F(GraphTest, FirstRollUnderSnapBackLabelsAroundTheBankroll) {
    AnnRolls(1);
    // AnnRolls left 1,001 in both places. The current bankroll and its ring entry are changed
    // together so that they agree on a round 1,000.
    Bankroll[1] = BankrollRing[1][1] = Money::Units(1000);
    EXPECT_EQ(ShowBankrollGraph(g), GraphUpdate::kResetCentred);
    AdjustGraphRange(g, true);
    const GraphLabels labels = LoadGraphLabels(g);
    // The origin is the value at the top edge: 1,000 plus half of the 300 units shown is 1,150,
    // and the labels go down from there by 50.
    EXPECT_EQ(labels.scale, (std::array<std::string, 7>{"1,150", "1,100", "1,050", "1,000", "950",
                                                        "900", "850"}));
    EXPECT_EQ(labels.rolls_left, "1");
    EXPECT_EQ(labels.rolls_right, "525");
}

TEST_F(GraphTest, TheAdjustmentTypesMoveAndRescaleTheView) {
    // Expanding: a range of 300 at scale 1 needs scale 2, centred on 150.
    g.AdjustType = kExpanding;
    g.GraphHigh = Money::Units(300);
    g.GraphLow = Money();
    // Centring 600 units on 150 would put the top at 450. Labels at scale 2 are 100 apart and the
    // origin must be a multiple of that, so it comes out as 500.
    AdjustGraphRange(g, true);
    EXPECT_EQ(g.GraphScale, Money::Units(2));
    EXPECT_EQ(g.GraphOrigin, Money::Units(500));
    // Snap-back starts again from the base scale and expands only as far as needed.
    g.AdjustType = kSnapBack;
    g.BaseScale = Money::Units(1);
    g.GraphScale = Money::Units(4);
    g.GraphHigh = Money::Units(1100);
    g.GraphLow = Money::Units(1000);
    // The range of 100 fits the 300 units of the base scale, so the scale falls from 4 to 1 and is
    // not merely kept.
    AdjustGraphRange(g, true);
    EXPECT_EQ(g.GraphScale, Money::Units(1));
    // Manual moves nothing.
    g.AdjustType = kManual;
    g.GraphOrigin = Money::Units(150);
    AdjustGraphRange(g, false);
    EXPECT_EQ(g.GraphOrigin, Money::Units(150));
    // A zero scale becomes 1 instead of dividing by it.
    g.GraphScale = g.BaseScale = Money();
    AdjustGraphRange(g, false);
    EXPECT_EQ(g.GraphScale, Money::Units(1));
}

TEST_F(GraphTest, AutoShiftKeepsTheTopRowAndShiftsPastIt) {
    g.AdjustType = kAutoShift;
    g.GraphOrigin = Money::Units(1150);
    g.PixelsPerMoney = 1;
    // Two rolls and not one, because ring position 1 starts a page and would ask for a centred
    // reset whatever the bankroll.
    AnnRolls(2);
    Bankroll[1] = BankrollRing[1][2] = Money::Units(1150);
    EXPECT_EQ(GraphRow(g, Bankroll[1]), 0);  // 0.5 rounds to the even 0
    EXPECT_EQ(ShowBankrollGraph(g), GraphUpdate::kSegment);
    AnnRolls(1);
    Bankroll[1] = BankrollRing[1][3] = Money::Units(1160);
    // 1,160 is 10 above the top edge at 1,150, so the point no longer fits. The shift then moves
    // the origin by one label spacing, to 1,200; centring on 1,160 would have put it near 1,310.
    EXPECT_EQ(ShowBankrollGraph(g), GraphUpdate::kReset);
    AdjustGraphRange(g, false);
    EXPECT_EQ(g.GraphOrigin, Money::Units(1200));
    // Manual draws the point wherever it falls.
    g.AdjustType = kManual;
    g.GraphOrigin = Money::Units(150);
    AnnRolls(1);
    // With the top edge at 150, Ann's 1,004 lies far above the view, and still no reset is asked
    // for.
    EXPECT_EQ(ShowBankrollGraph(g), GraphUpdate::kSegment);
}

TEST_F(GraphTest, PositionsShownAndTheNewestRollsPlace) {
    // clang-format off
    struct Case { int rolls, plot, first, count, display_ptr, first_roll; };
    // The ring has 1,050 positions, two pages of 525. display_ptr is the newest roll's place
    // within its own ring page, counted from 0, and is -1 before the first roll. It does not
    // depend on the plot type: after 700 rolls the Scroll plot shows 525 of them, yet the value is
    // 700 - 526 = 174.
    const Case cases[] = {
        {0,    kPagePlot,   1,   0,   -1,  1},
        {525,  kPagePlot,   1,   525, 524, 1},
        {526,  kPagePlot,   526, 1,   0,   526},
        {530,  kPagePlot,   526, 5,   4,   526},
        {300,  kScrollPlot, 1,   300, 299, 1},
        {1060, kScrollPlot, 536, 525, 9,   536},  // 536..1050, then 1..10
        {700,  kScrollPlot, 176, 525, 174, 176},
    };
    // clang-format on
    for (const Case& c : cases) {
        // AnnRolls adds to the session's count, so without the reset each case would start from
        // the rolls of the one before.
        ResetGameModel();
        SeatForSession(1, "Ann", Money::Units(1000));
        AnnRolls(c.rolls);
        g.PlotType = c.plot;
        const ShownRange shown = ShownPositions(c.plot);
        EXPECT_EQ(shown.first, c.first) << c.rolls;
        EXPECT_EQ(shown.count, c.count) << c.rolls;
        SetDisplayPtr(g);
        EXPECT_EQ(g.DisplayPtr, c.display_ptr) << c.rolls;
        LoadGraphLabels(g);
        EXPECT_EQ(g.FirstShownRoll, c.first_roll) << c.rolls;
    }
}

TEST_F(GraphTest, PageStartsRecentreEvenUnderManual) {
    g.AdjustType = kManual;
    AnnRolls(525);
    EXPECT_EQ(ShowBankrollGraph(g), GraphUpdate::kSegment);
    AnnRolls(1);
    // Roll 526 opens the second page. High and low are both set to its bankroll, dropping the
    // first page's range.
    EXPECT_EQ(ShowBankrollGraph(g), GraphUpdate::kResetCentred);
    EXPECT_EQ(g.GraphHigh, Bankroll[1]);
    EXPECT_EQ(g.GraphLow, Bankroll[1]);
    g.PlotType = kScrollPlot;
    AnnRolls(1);
    EXPECT_EQ(ShowBankrollGraph(g), GraphUpdate::kReset);
    // After roll 527 the Scroll plot shows rolls 3 to 527. Ann gains one unit a roll, so the
    // lowest bankroll shown is the oldest one, 1,003.
    EXPECT_EQ(g.GraphLow, Money::Units(1000 + 527 - 524));
}

// What ResetBankrollGraph, DrawBRGraph or a segment makes of the range after a roll
// painted at once.
std::int32_t PaintRoll(BankrollGraph& g) {
    // Returns the session's roll number when the whole graph has to be drawn again and 0 when a
    // segment is enough. Rolls count from 1, so 0 cannot be mistaken for one. A plain redraw
    // leaves the range as it is.
    switch (ShowBankrollGraph(g)) {
        case GraphUpdate::kResetCentred:
            AdjustGraphRange(g, true);
            return SessionRolls();
        case GraphUpdate::kReset:
            AdjustGraphRange(g, false);
            return SessionRolls();
        case GraphUpdate::kRedraw:
            return SessionRolls();
        case GraphUpdate::kSegment:
            break;
    }
    return 0;
}

// Two graphs follow the same rolls: g is brought up to date after every roll, held only now and
// then through TakeUpRolls. At each comparison they must agree on scale, origin, high, low and the
// last roll that called for a full redraw.
TEST_F(GraphTest, RollsTakenUpAtOnceLeaveTheRangeOfRollsPaintedOneByOne) {
    struct Case {
        std::int32_t plot, adjust;
        bool ref_lines;
    };
    const Case cases[] = {{kPagePlot, kSnapBack, false},   {kPagePlot, kExpanding, true},
                          {kPagePlot, kAutoShift, false},  {kPagePlot, kManual, false},
                          {kScrollPlot, kSnapBack, false}, {kScrollPlot, kExpanding, false},
                          {kScrollPlot, kAutoShift, true}, {kScrollPlot, kManual, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "plot " << c.plot << ", adjust " << c.adjust);
        ResetGameModel();
        SeatForSession(1, "Ann", Money::Units(2000));
        g.PlotType = c.plot;
        g.AdjustType = c.adjust;
        g.ShowAverage = false;
        g.ShowRefLines = c.ref_lines;
        // g is reused from case to case, so the scale and range the last case reached have to be
        // put back, and the view adjusted, before held is copied. Both graphs then start equal.
        g.GraphScale = g.BaseScale = Money::Units(1);
        g.GraphHigh = g.GraphLow = Money::Units(2000);
        AdjustGraphRange(g, true);
        BankrollGraph held = g;
        // Held back as in Hyper-Drive: taken up at each page's end where the range carries
        // over pages (elsewhere only at the paints, two of them many pages apart) and at a
        // few paints, the longest gap wider than the ring.
        EXPECT_EQ(RangeCarriesOverPages(held),
                  c.adjust == kExpanding || (c.plot == kScrollPlot && c.adjust == kAutoShift));
        std::int32_t taken = 0, redrawn = 0, held_redrawn = 0;
        for (int r = 1; r <= 2400; ++r) {
            RingRoll([r](int) { return testing::Swinging(r); });
            if (const std::int32_t at = PaintRoll(g)) redrawn = at;
            // Where the range depends on earlier pages, taking the rolls up at each page end keeps
            // a gap to 525 rolls at most, so the ring of 1,050 still holds every one not yet taken
            // up.
            const bool page_end =
                (BankrollRingPos == 525 || BankrollRingPos == 1050) && RangeCarriesOverPages(held);
            // Rolls 97 and 98 make a gap of a single roll. Where no page ends are taken, the step
            // from 1,000 to 2,400 skips 1,400 rolls, more than the ring holds.
            if (page_end || r == 97 || r == 98 || r == 300 || r == 1000 || r == 2400) {
                // The second argument is the last roll held has already taken up, so taken may
                // move on only after the call.
                if (const std::int32_t at = TakeUpRolls(held, taken)) held_redrawn = at;
                taken = r;
            }
            if (r == 97 || r == 300 || r == 1000 || r == 2400) {
                EXPECT_EQ(held.GraphScale, g.GraphScale) << r;
                EXPECT_EQ(held.GraphOrigin, g.GraphOrigin) << r;
                EXPECT_EQ(held.GraphHigh, g.GraphHigh) << r;
                EXPECT_EQ(held.GraphLow, g.GraphLow) << r;
                EXPECT_EQ(held_redrawn, redrawn) << r;
            }
        }
        // Guards against an idle comparison: an expanding scale must have climbed past 2, or the
        // swings never tested the expansion.
        EXPECT_GT(g.GraphScale, c.adjust == kExpanding ? Money::Units(2) : Money());
    }
}

TEST_F(GraphTest, TheSidePanelFormatsItsFigures) {
    PanelColours light;
    RollsPerHour = Money::Units(120);
    AnnRolls(120);
    BankrollPanel panel = ShowBankrollData(1, light);
    EXPECT_EQ(panel.rolls, "120");
    EXPECT_EQ(panel.rate, "120");
    EXPECT_EQ(panel.hours, "1");
    EXPECT_EQ(panel.current, "1,120");
    EXPECT_EQ(panel.colours[4], 0xFF0000);  // blue on a light panel
    ResetGameModel();
    SeatForSession(1, "Ann", Money::Units(1000));
    RollsPerHour = Money::Units(120);
    RingRoll([](int) { return Money::Units(1000); });
    CheckValue[1] = M(0.5);
    panel = ShowBankrollData(1, light);
    // One roll at 120 an hour is 1/120 of an hour, shown to four places.
    EXPECT_EQ(panel.hours, "0.0083");
    // The bankroll is a whole number, but the CheckValue of 0.5 brings in the two decimals.
    EXPECT_EQ(panel.current, "1,000.00");
    const PanelColours dark{40, 0xFFFFFF, 0};
    EXPECT_EQ(ShowBankrollData(1, dark).colours[4], 0xFFFFFF);
}

TEST_F(GraphTest, ReferenceLinesReadTheirRollOnceItIsMade) {
    g.ShowRefLines = true;
    // A reference line is given as rolls after the first one shown: 10 means roll 11 and 0 means
    // roll 1. With ten rolls made, roll 11 has no bankroll yet, so its value and the bankroll
    // difference stay empty while the roll figures are already known. One roll later the
    // difference is 1,011 - 1,001 = 10.
    g.RefRolls1 = 10;
    g.RefRolls2 = 0;
    g.PixelsPerMoney = 1;
    RecordingCanvas canvas;
    AnnRolls(10);
    RefLabels labels = DrawBRGraph(g, canvas);
    EXPECT_EQ(labels.value1, "");
    EXPECT_EQ(labels.bankroll_difference, "");
    EXPECT_EQ(labels.rolls_difference, "10");
    EXPECT_EQ(labels.roll1, "11");
    AnnRolls(1);
    labels = DrawBRGraph(g, canvas);
    EXPECT_EQ(labels.value1, "1,011");
    EXPECT_EQ(labels.bankroll_difference, "10");
    // clang-format off
    struct Case { double value; const char* text; };
    // From 1,000 up the label is rounded to whole units with a thousands separator; smaller
    // amounts keep their decimals.
    const Case cases[] = {{999.5, "999.5"}, {1000, "1,000"}, {1234.56, "1,235"}, {-12.25, "-12.25"}};
    // clang-format on
    for (const Case& c : cases) {
        BankrollRing[1][11] = M(c.value);
        EXPECT_EQ(DrawBRGraph(g, canvas).value1, c.text) << c.value;
    }
    // Extra wide: five dotted lines across and five down for each line.
    g.PlotThickness = 5;
    DrawBRGraph(g, canvas);
    // Two reference lines, each with five strokes across and five down, make 20. At thickness 1 it
    // is one of each, so 4.
    EXPECT_EQ(canvas.Count('D'), 20);
    g.PlotThickness = 1;
    DrawBRGraph(g, canvas);
    EXPECT_EQ(canvas.Count('D'), 4);
}

TEST_F(GraphTest, SolidFillsAgainstTheInvestedLineWhenTheAverageIsHidden) {
    g.ShowAverage = false;
    g.ShowGridLines = false;
    g.GraphStyle = kSolid;
    g.GraphOrigin = Money::Units(1150);
    g.PixelsPerMoney = 1;
    // With the top at 1,150 and one pixel a unit, the invested 1,000 lies on row 150. The first
    // roll's 1,100 is on row 50, above it, and the second roll's 900 on row 250, below it.
    Invested[1] = Money::Units(1000);
    RingRoll([](int) { return Money::Units(1100); });
    RingRoll([](int) { return Money::Units(900); });
    RecordingCanvas canvas;
    DrawBRGraph(g, canvas);
    std::map<int, std::int32_t> fill;
    for (const auto& op : canvas.ops)
        if (op.kind == 'C') fill[op.a] = op.colour;
    EXPECT_EQ(fill.at(0), g.Colours[4]);  // above the invested line
    EXPECT_EQ(fill.at(1), g.Colours[5]);  // below it
}

TEST_F(GraphTest, ANarrowGraphDrawsSegmentsButNoFillForSharedColumns) {
    g.Width = 100;
    // At about 0.19 pixels a roll the three rolls fall at 0, 0.19 and 0.38, all in column 0.
    g.PixelsPerRoll = 100.0 / 525;
    g.GraphStyle = kSolid;
    g.ShowGridLines = false;
    AnnRolls(3);  // all three in column 0
    RecordingCanvas canvas;
    DrawBRGraph(g, canvas);
    EXPECT_EQ(canvas.Count('C'), 1);  // the first point's own column only
    EXPECT_EQ(canvas.Count('S'), 3);
    // Striped: stripes at least two columns apart.
    ResetGameModel();
    SeatForSession(1, "Ann", Money::Units(1000));
    AnnRolls(20);
    g.GraphStyle = kStriped;
    g.Width = 525;
    g.PixelsPerRoll = 1;
    DrawBRGraph(g, canvas);
    // Twenty rolls one pixel apart, with a stripe in every second column, give ten.
    EXPECT_EQ(canvas.Count('C'), 10);
}

// Bob sits down after roll 100 of the page with 500: his cleared row holds 0 at the
// page's first hundred rolls, which are no bankroll of his.
TEST_F(GraphTest, APlayerSeatedMidSessionIsDrawnFromHisFirstRoll) {
    AnnRolls(100);
    SeatForSession(2, "Bob", Money::Units(500));
    for (int r = 1; r <= 10; ++r)
        RingRoll([r](int seat) { return Money::Units(seat == 2 ? 500 + r : 1100 + r); });
    g.ShownSeat = 2;
    g.ShowAverage = false;
    g.ShowGridLines = false;
    g.GraphStyle = kPlain;
    FigureNewGraphHiLow(g);
    EXPECT_EQ(g.GraphHigh, Money::Units(510));
    // Low is 501, the bankroll after his first roll. It is neither the zeros before he sat down
    // nor his buy-in of 500, which never enters the ring.
    EXPECT_EQ(g.GraphLow, Money::Units(501));
    g.GraphOrigin = Money::Units(650);
    g.PixelsPerMoney = 1;
    RecordingCanvas canvas;
    DrawBRGraph(g, canvas);
    // Starts one past the last column, so a drawing without any segment fails the check below.
    int first_x = 525;
    for (const auto& op : canvas.ops)
        if (op.kind == 'S') first_x = std::min(first_x, op.a);
    EXPECT_EQ(first_x, 99);  // the line begins at roll 101 (x index 100)
    // The view runs from 650 down to 350. A zero taken for a bankroll would land on row 650, well
    // below the picture.
    for (const auto& op : canvas.ops) EXPECT_LT(op.b, 300) << op.kind << " at x " << op.a;
    // The first roll of a seat seated at the last roll starts the line as a dot.
    SeatForSession(3, "Cy", Money::Units(200));
    RingRoll([](int seat) { return Money::Units(seat == 3 ? 210 : 600); });
    g.ShownSeat = 3;
    g.GraphOrigin = Money::Units(350);
    // The roll was not passed to ShowBankrollGraph, so the newest roll's place is set here before
    // the segment is drawn. Roll 111 has place 110, and its segment starts one column back, at
    // 109. Its row is 350 - 210 = 140.
    SetDisplayPtr(g);
    RecordingCanvas segment;
    DrawNewSegment(g, segment);
    const auto s0 = std::find_if(segment.ops.begin(), segment.ops.end(),
                                 [](const RecordingCanvas::Op& op) { return op.kind == 'S'; });
    ASSERT_NE(s0, segment.ops.end());
    EXPECT_EQ(s0->a, 109);
    EXPECT_EQ(s0->b, 140);  // flat: no drop from a zero before his first roll
    EXPECT_EQ(s0->d, 140);
}

TEST(GraphColours, GridAndSchemes) {
    // The grid is mid grey on black and on white alike; for that same grey it turns lighter, as it
    // could not be told apart otherwise.
    EXPECT_EQ(GridColour(0x808080), 0xC0C0C0);
    EXPECT_EQ(GridColour(0), 0x808080);
    EXPECT_EQ(GridColour(0xFFFFFF), 0x808080);
    // The White scheme: white ground, black line, teal and purple reference lines.
    EXPECT_EQ(kGraphColourSchemes[2][0], 0xFFFFFF);
    EXPECT_EQ(kGraphColourSchemes[2][1], 0x000000);
    // Colours hold red in the low byte, then green, then blue: 0x808000 is green and blue at half
    // strength, which is teal.
    EXPECT_EQ(kGraphColourSchemes[2][2], 0x808000);
    EXPECT_EQ(kGraphColourSchemes[2][3], 0x800080);
    // Scheme 0 is a new game's colours.
    const BankrollGraph fresh;
    for (int c = 0; c < kGraphColours; ++c)
        EXPECT_EQ(kGraphColourSchemes[0][static_cast<std::size_t>(c)],
                  fresh.Colours[static_cast<std::size_t>(c)]);
}

TEST(GraphInputs, AverageLengthFromTheBox) {
    // clang-format off
    struct Case { double typed; int rolls; };
    // Lengths are held to 0 to 525, one page. Halves round to the even number, so 2.5 gives 2 and
    // 3.5 gives 4. A length of 0 stands for the average over all rolls, as the caption shows.
    const Case cases[] = {{600, 525}, {-5, 0}, {0, 0}, {2.5, 2}, {3.5, 4}, {120, 120}};
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(AverageRollsFromInput(c.typed), c.rolls) << c.typed;
    EXPECT_EQ(MovingAverageCaption(120), "120 roll avg");
    EXPECT_EQ(MovingAverageCaption(0), "All rolls avg");
}

TEST_F(GraphTest, AutoPrintedPagesFollowTheRing) {
    // clang-format off
    struct Case { int rolls, first_roll, first_position; };
    // The page printed is the one holding the newest roll, even when it is only part full, as
    // after 700 rolls. Roll numbers go on past the ring while positions wrap: roll 1,051 is back
    // at position 1.
    const Case cases[] = {{0, 1, 1}, {525, 1, 1}, {1050, 526, 526}, {1575, 1051, 1},
                          {700, 526, 526}};
    // clang-format on
    for (const Case& c : cases) {
        ResetGameModel();
        SeatForSession(1, "Ann", Money::Units(1000));
        AnnRolls(c.rolls);
        EXPECT_EQ(PrintedFirstRoll(g, false), c.first_roll) << c.rolls;
        EXPECT_EQ(PrintedFirstPosition(g, false), c.first_position) << c.rolls;
    }
    // As displayed in the Scroll plot: the last 525 rolls, wrapping.
    g.PlotType = kScrollPlot;
    // This relies on the table's last case having left 700 rolls in the ring: 700 - 524 = 176.
    EXPECT_EQ(PrintedFirstPosition(g, true), 176);
}

}  // namespace
}  // namespace marlowen

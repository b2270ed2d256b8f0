// The drawn table against its hit-test map: a check placed by a click is drawn where
// the map names its bet, the puck where the pointer finds it, the dice where a click
// does nothing.
#include <gtest/gtest.h>

#include "bets/bets_fixture.h"
#include "bets/state.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "table/draw/draw.h"
#include "table/draw/hotspots.h"
#include "table/draw/pictures.h"
#include "table/draw/state.h"
#include "table/draw/table_window_calls.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/chips.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/sprites/state.h"
#include "table/window/bet_window.h"
#include "table/window/play_state.h"
#include "table/window/table_play.h"

namespace marlowen::testing {
namespace {

// The table window as the click routines see it, with the drawing's own map.
class DrawnWindow final : public BetWindow {
  public:
    const char* Name() const override { return "frmCrapTable"; }
    BetEntryBox& EntryBox() override { return TableEntryBox; }
    void FocusEntryBox() override {}
    void PositionEntryBox() override {}
    void BeginPan() override {}
    void BeginBetDrag() override {}
    const platform::Surface* HitMap() const override { return picTableHotspots; }
    void SetHelpContext(std::int32_t topic) override { help = topic; }
    std::int32_t HelpContext() const override { return help; }
    std::int32_t help = 0;
};

class DrawnProbe : public BetsTest {
  protected:
    void SetUp() override {
        BetsTest::SetUp();
        InstallTableDrawing(Windows());
        SetDefaultTableColors();
        ResetTablePlayState();
        CornerBetOption = 1;
        LayoutVariant = 1;
        TableAngle = 0;
        SetTableAngleTrig();
        for (int seat = 1; seat <= 8; ++seat)
            for (int row = 1; row <= 4; ++row) RailStackMap[seat][row] = 200 + row;
        SetCornerBetPositions();
        InitBetPositions();
        for (int seat = 1; seat <= 8; ++seat) SetCheckStackPositions(seat);
        CreateTablePictures(1000, 680);
        TableClientWidth = 1000;
        TableClientHeight = 680;
        TableAutoSize = true;
        AutoSizeTable();
        DrawTable();
        Windows().TableBetWindow = [w = &window]() -> BetWindow* { return w; };
        CurrentPlayer = 1;
        ChipSelection = 2;
    }
    void TearDown() override {
        Windows() = WindowCalls{};
        BetsTest::TearDown();
    }
    static PixelPoint Spot(int seat, int code) {
        return CurrentView().Map(ChipPosX[seat][code], ChipPosY[seat][code]);
    }
    // Pixels round p (a square of side 2r + 1) where the visible table differs from the
    // built image: what the redraw put there.
    static int Drawn(PixelPoint p, int r) {
        int n = 0;
        for (int y = RoundEven(p.y) - r; y <= RoundEven(p.y) + r; ++y)
            for (int x = RoundEven(p.x) - r; x <= RoundEven(p.x) + r; ++x)
                n += picTable->GetPixel(x, y) != picTableBuild->GetPixel(x, y) ? 1 : 0;
        return n;
    }
    void Press(PixelPoint p, int button = 1) {
        TableMouseMove(window, 0, 0, p.x, p.y);
        LayoutMouseDown(window, button, 0, p.x, p.y);
    }
    DrawnWindow window;
};

TEST_F(DrawnProbe, AClickedCheckIsDrawnWhereTheMapNamesItsBet) {
    for (int code : {43, 46, 33, 49, 50}) {
        SCOPED_TRACE(code);
        const PixelPoint p = Spot(1, code);
        ASSERT_EQ(HotspotAt(*picTableHotspots, RoundEven(p.x), RoundEven(p.y)), code);
        EXPECT_EQ(Drawn(p, 2), 0) << "nothing there before the bet";
        Press(p);
        const Money first = Bets[1][code];
        EXPECT_GT(first, Money());
        RedrawTable();
        EXPECT_GT(Drawn(p, 2), 12) << "the check covers its spot";
        // A second click on the check drawn there adds to the same bet.
        Press(p);
        EXPECT_GT(Bets[1][code], first);
    }
}

TEST_F(DrawnProbe, ThePuckAndTheDiceAreWhereThePointerFindsThem) {
    Shooter = 1;
    Die1 = 3;
    Die2 = 4;
    PointNumber = 6;
    RedrawTable();
    // The puck: drawn at its recorded centre, where the pointer reads its help topic.
    ASSERT_TRUE(Puck1X != 0 || Puck1Y != 0);
    const PixelPoint puck{double(Puck1X), double(Puck1Y)};
    EXPECT_GT(Drawn(puck, 3), 20);
    TableMouseMove(window, 0, 0, puck.x, puck.y);
    EXPECT_EQ(window.help, 993);
    // The dice beside the shooter: drawn there, and a click on them does nothing.
    ASSERT_GT(Die1X, 0);
    const PixelPoint die = CurrentView().Map(Die1X, Die1Y);
    EXPECT_GT(Drawn(die, 3), 20);
    TableMouseMove(window, 0, 0, die.x, die.y);
    EXPECT_EQ(window.help, 205);
    EXPECT_EQ(MouseHotspot, 0);
    Press(die);
    for (int code = 1; code <= 107; ++code) EXPECT_TRUE(Bets[1][code].IsZero()) << code;
}

TEST_F(DrawnProbe, TheSlotMarkTurnsAndZoomsWithTheTable) {
    // Built first at the fixture's view; each build after a change of view draws the
    // drop box's slot mark where that view puts it, not where the last build had it.
    struct ViewCase {
        int angle;
        bool zoomed;
    };
    for (const ViewCase& vc : {ViewCase{30, false}, ViewCase{90, false}, ViewCase{0, true}}) {
        SCOPED_TRACE(::testing::Message() << vc.angle << (vc.zoomed ? " zoomed" : ""));
        TableAngle = vc.angle;
        SetTableAngleTrig();
        AutoSizeTable();
        if (vc.zoomed) TableWidth += 150;
        DrawTable();
        const PixelPoint mid = CurrentView().Map(623.5, 58);
        EXPECT_EQ(picTableBuild->GetPixel(RoundEven(mid.x), RoundEven(mid.y)),
                  static_cast<platform::Colour>(TableColor[1]));
    }
}

TEST_F(DrawnProbe, ThePuckIsDrawnWhereThePointerFindsItAtEveryView) {
    struct ViewCase {
        int width, height, angle;
    };
    // The first window size, a large and a small one, and the table turned (upright in a
    // window high enough to give it the first size's scale).
    constexpr ViewCase kViews[] = {{1000, 680, 0},  {1600, 900, 0},  {700, 480, 0},
                                   {1000, 950, 90}, {1200, 800, 30}, {1000, 680, 180}};
    for (const ViewCase& vc : kViews) {
        CreateTablePictures(vc.width, vc.height);
        TableClientWidth = vc.width;
        TableClientHeight = vc.height;
        TableAngle = vc.angle;
        SetTableAngleTrig();
        AutoSizeTable();
        DrawTable();
        const View v = CurrentView();
        for (int point : {0, 4, 10}) {
            SCOPED_TRACE(::testing::Message() << vc.width << " x " << vc.height << " at "
                                              << vc.angle << ", point " << point);
            PointNumber = point;
            RedrawTable();
            // Where the puck belongs: on the point's box at both ends, or in the Don't
            // Come box when there is no point.
            const int n = point - point / 7;
            const PixelPoint want[2] = {
                point != 0 ? v.Map(54.0 * n + 37, 179.7) : v.Map(199, 165),
                point != 0 ? v.Map(54.0 * n + 508, 179.7) : v.Map(1048, 165)};
            const PixelPoint got[2] = {{double(Puck1X), double(Puck1Y)},
                                       {double(Puck2X), double(Puck2Y)}};
            for (int k = 0; k < 2; ++k) {
                EXPECT_NEAR(got[k].x, want[k].x, 1) << "puck " << k + 1;
                EXPECT_NEAR(got[k].y, want[k].y, 1) << "puck " << k + 1;
                // A puck may lie off the picture.
                const double reach = 24 * TableScaleX;
                if (got[k].x < reach || got[k].y < reach || got[k].x > vc.width - reach ||
                    got[k].y > vc.height - reach)
                    continue;
                // Its red rim round the recorded centre, left, right and below (the On
                // face sits a pixel high, so the rim above it is the thinnest).
                const double rim = 19 * TableScaleX;
                for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}})
                    EXPECT_EQ(picTable->GetPixel(RoundEven(got[k].x + dx * rim),
                                                 RoundEven(got[k].y + dy * rim)),
                              platform::RGB(255, 0, 0))
                        << "puck " << k + 1 << " rim " << dx << "," << dy;
                // The pointer finds it there, and not a little way beyond its rim.
                window.help = 0;
                TableMouseMove(window, 0, 0, got[k].x, got[k].y);
                EXPECT_EQ(window.help, 993) << "puck " << k + 1;
                window.help = 0;
                TableMouseMove(window, 0, 0, got[k].x + reach, got[k].y);
                EXPECT_NE(window.help, 993) << "beside puck " << k + 1;
            }
        }
    }
}

}  // namespace
}  // namespace marlowen::testing

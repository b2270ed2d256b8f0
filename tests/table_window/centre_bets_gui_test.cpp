// The centre bets: the table's rotation through the six groups, a group moved along the
// centre-bets window, the window's arrow table and its crossings, its drawn hit-test
// picture, and the window itself opened from the menu, played by click and by key.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "app/program_windows.h"
#include "game/bet_kinds.h"
#include "game/window_calls.h"
#include "play_fixture.h"
#include "table/draw/centre_form.h"
#include "table/draw/state.h"
#include "table/geometry/chips.h"
#include "table/geometry/view.h"
#include "table/window/centre_bets.h"
#include "table/window/frmCrapTable.h"
#include "table/window/frmProp.h"
#include "table/window/menus_qt.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

void SetOrder(const std::array<std::int32_t, 7>& groups) {
    for (int p = 1; p <= 6; ++p) {
        CenterBetOrder[0][p] = groups[p];
        CenterBetOrder[1][groups[p]] = p;
    }
}

void ExpectInverse() {
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(CenterBetOrder[1][CenterBetOrder[0][p]], p) << p;
}

// A centre-bets window of the test's own with the window's drawn pictures.
class CentreWindow final : public BetWindow {
  public:
    const char* Name() const override { return "frmProp"; }
    BetEntryBox& EntryBox() override { return box; }
    void FocusEntryBox() override {}
    void PositionEntryBox() override {}
    void BeginPan() override {}
    void BeginBetDrag() override {}
    const platform::Surface* HitMap() const override { return &map; }
    void SetHelpContext(std::int32_t topic) override { help = topic; }
    std::int32_t HelpContext() const override { return help; }

    BetEntryBox box;
    platform::QtSurface build{1, 1}, table{1, 1}, map{1, 1};
    std::int32_t help = 0;
};

class CentreBetsTest : public PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        InitCenterBetRotation();
        Windows().CentreFormPictures = [c = &centre] {
            return CentrePictures{&c->build, &c->table, &c->map};
        };
        PropWindowOpen = true;
        Windows().PropBetWindow = [c = &centre]() -> BetWindow* { return c; };
        centre.box.Tag = "59";
    }
    void TearDown() override {
        PropWindowOpen = false;
        PlayTest::TearDown();
    }
    CentreWindow centre;
};

TEST_F(CentreBetsTest, RotationStepsThroughTheUsersOrderBothWays) {
    LayoutVariant = 1;
    for (int expected : {2, 3, 4, 5, 6, 1}) {
        RotateCenterBets(1);
        EXPECT_EQ(LayoutVariant, expected);
    }
    SetOrder({0, 2, 4, 6, 1, 3, 5});
    LayoutVariant = 2;  // place 1
    RotateCenterBets(-1);
    EXPECT_EQ(LayoutVariant, 5);  // place 6
    RotateCenterBets(1);
    RotateCenterBets(1);
    EXPECT_EQ(LayoutVariant, 4);  // place 2
    EXPECT_TRUE(GameChanged);
}

TEST_F(CentreBetsTest, TheTablesKeyInBoxFollowsTheGroupOnlyFromACentreBet) {
    struct Case {
        const char* tag;
        const char* after;
    };
    for (const Case c : {Case{"54", "76"}, Case{"43", "43"}, Case{"100", "76"}}) {
        LayoutVariant = 1;
        TableEntryBox.Tag = c.tag;
        RotateCenterBets(1);
        EXPECT_EQ(TableEntryBox.Tag, c.after) << c.tag;
    }
}

TEST_F(CentreBetsTest, AClickAtAGroupsFootSwapsItWithItsNeighbourWrappingAtTheEnds) {
    struct Case {
        int place;
        bool right;
        int partner;
    };
    const double s = TableScaleX;
    for (const Case c :
         {Case{6, true, 1}, Case{6, false, 5}, Case{1, false, 6}, Case{3, true, 4}}) {
        SetOrder({0, 3, 1, 4, 2, 6, 5});
        LayoutVariant = 2;
        const double mid = (137.0 * c.place - 63.5) * s;
        const std::int32_t moved = CenterBetOrder[0][c.place];
        const std::int32_t other = CenterBetOrder[0][c.partner];
        SwapCenterBetPlaces(c.right ? mid + 5 : mid - 5);
        EXPECT_EQ(CenterBetOrder[0][c.partner], moved) << c.place << c.right;
        EXPECT_EQ(CenterBetOrder[0][c.place], other) << c.place << c.right;
        ExpectInverse();
        EXPECT_EQ(LayoutVariant, 2);
    }
}

TEST_F(CentreBetsTest, ArrowTable) {
    constexpr int L = 37, U = 38, R = 39, D = 40;
    using K = CentreArrow::Kind;
    struct Case {
        int tag, key, seat, option, point;
        K kind;
        int code;
    };
    const Case cases[] = {
        {59, U, 1, 1, 0, K::kStay, 0},  {62, D, 1, 1, 0, K::kBet, 53},
        {53, U, 1, 1, 0, K::kBet, 62},  {53, L, 1, 1, 0, K::kCross, 0},
        {54, R, 1, 1, 0, K::kCross, 0}, {75, L, 1, 1, 0, K::kCross, 0},
        {79, D, 1, 1, 0, K::kStay, 0},  {107, L, 1, 1, 0, K::kBet, 98},
        {82, U, 1, 2, 0, K::kBet, 50},  {81, D, 2, 3, 0, K::kBet, 50},
        {81, D, 6, 3, 0, K::kBet, 51},  {50, U, 1, 1, 6, K::kBet, 47},
        {50, U, 1, 1, 0, K::kBet, 46},  {51, U, 6, 1, 0, K::kBet, 49},
        {82, D, 8, 3, 0, K::kStay, 0},  {83, U, 7, 3, 4, K::kBet, 47},
        {84, U, 5, 0, 0, K::kBet, 83},  {84, U, 2, 3, 0, K::kBet, 50},
        {52, U, 3, 1, 0, K::kBet, 36},  {52, U, 5, 1, 0, K::kBet, 31},
        {43, L, 1, 1, 0, K::kStay, 0},  {0, R, 1, 1, 0, K::kStay, 0},
    };
    for (const Case& c : cases) {
        CurrentPlayer = c.seat;
        CornerBetOption = c.option;
        PointNumber = c.point;
        const CentreArrow a = CentreArrowMove(c.tag, c.key);
        EXPECT_EQ(a.kind, c.kind) << c.tag << " key " << c.key << " seat " << c.seat;
        if (c.kind == K::kBet) {
            EXPECT_EQ(a.code, c.code) << c.tag << " key " << c.key;
        }
    }
    EXPECT_EQ(CentreCrossColumn(1, L), 802);
    EXPECT_EQ(CentreCrossColumn(3, L), 254);
    EXPECT_EQ(CentreCrossColumn(3, R), 431);
    EXPECT_EQ(CentreCrossColumn(6, R), 20);
}

// Every bet of every group reads back as itself at its chip spot in its place, whatever
// the order: the drawing, the checks and the clicks agree on where a bet lies.
TEST_F(CentreBetsTest, TheDrawnHitMapHoldsEveryGroupInItsPlace) {
    SetOrder({0, 4, 6, 1, 5, 3, 2});
    DrawCenterForm();
    EXPECT_EQ(centre.map.Width(), RoundEven(842 * TableScaleX));
    EXPECT_EQ(centre.map.Height(), RoundEven(360 * TableScaleY));
    CornerBetOption = 1;
    for (int bet : {53, 59, 63, 64, 76, 80, 81, 84, 87, 88, 93, 94, 97, 98, 107}) {
        const int g = CentreGroupOf(bet);
        const CentrePixel p = CentreFormPixel(g, ChipPosX[4][bet], ChipPosY[4][bet]);
        EXPECT_EQ(HotspotAt(centre.map, p.x, p.y), bet) << bet;
        const PixelPoint back = CenterWindowTablePoint(bet, p.x, p.y);
        EXPECT_NEAR(back.x, ChipPosX[4][bet], 1) << bet;
        EXPECT_NEAR(back.y, ChipPosY[4][bet], 1) << bet;
    }
}

TEST_F(CentreBetsTest, AClickInTheWindowPlacesTheCheckOnTheSameBet) {
    DrawCenterForm();
    CurrentPlayer = 1;
    ChipSelection = 2;
    const CentrePixel p =
        CentreFormPixel(1, ChipPosX[1][K(BetKind::Hard8)], ChipPosY[1][K(BetKind::Hard8)]);
    TableMouseMove(centre, 0, 0, p.x, p.y);
    EXPECT_EQ(MouseHotspot, 55);
    LayoutMouseDown(centre, 1, 0, p.x, p.y);
    EXPECT_EQ(Bets[1][K(BetKind::Hard8)], CheckValue[2]);
    // A click at the foot of the group at place 2, right of its midline, moves it right.
    const CentrePixel foot = CentreFormPixel(2, 640, 464);
    TableMouseMove(centre, 0, 0, foot.x, foot.y);
    EXPECT_EQ(MouseHotspot, 999);
    LayoutMouseDown(centre, 1, 0, foot.x, foot.y);
    EXPECT_EQ(CenterBetOrder[0][3], 2);
    ExpectInverse();
}

TEST_F(CentreBetsTest, AnArrowAcrossThePlaceLandsOnTheNeighboursBetOrStays) {
    DrawCenterForm();
    CurrentPlayer = 1;
    KeyInBetAmounts = true;
    centre.box.Visible = true;
    // From Hard 6 at place 1 to the hop group at place 2, at Hard 6's height.
    centre.box.Tag = "54";
    CentreWindowArrowKey(centre, 39);
    EXPECT_EQ(CentreGroupOf(std::atoi(centre.box.Tag.c_str())), 2) << centre.box.Tag;
    // On a map with no bet beside it the box stays.
    centre.map.SetBackColor(platform::kBlack);
    centre.box.Tag = "54";
    CentreWindowArrowKey(centre, 39);
    EXPECT_EQ(centre.box.Tag, "54");
    // Up from Seven stays; Down from Craps goes to Hard 4.
    centre.box.Tag = "59";
    CentreWindowArrowKey(centre, 38);
    EXPECT_EQ(centre.box.Tag, "59");
    centre.box.Tag = "62";
    CentreWindowArrowKey(centre, 40);
    EXPECT_EQ(centre.box.Tag, "53");
}

// The real window: the menu item opens it sized to the six groups and checks itself,
// a click places a bet, the key-in box takes an amount, and the item closes it again.
class CentreBetsWindowGui : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallProgramWindows();
        // The window draws at the table's scale: a table of a size, as after a fit, with
        // the bets' places start-up works out.
        TableWidth = 1000;
        SetTableScaleAndProducts();
        SetCornerBetPositions();
        InitBetPositions();
    }
    void TearDown() override {
        if (frmProp* w = CenterBetsWindow()) w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstallWindowCalls({});
    }
};

TEST_F(CentreBetsWindowGui, TheMenuItemOpensAndClosesTheWindowThatPlaysTheCentreBets) {
    frmCrapTable table;
    table.resize(1000, 700);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    table.tmrResize_Timer();
    PlayerName[1] = "Joe";
    Bankroll[1] = M(1000);
    PlayerCount = 1;
    CurrentPlayer = 1;
    ChipSelection = 1;
    QAction* item = table.menus->Item("mnuDisplayCenterBetsWindow");
    table.SyncWidgets();
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    frmProp* w = CenterBetsWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_TRUE(PropWindowOpen);
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(w->windowTitle(), "Center bets");
    EXPECT_EQ(w->picTable->width(), RoundEven(842 * TableScaleX));

    // The pointer reaches the window it is over: the centre-bets window stands clear of
    // the table window, as a user would put it to click on it.
    w->move(table.frameGeometry().right() + 20, 0);
    QApplication::processEvents();
    const CentrePixel p =
        CentreFormPixel(1, ChipPosX[1][K(BetKind::Seven)], ChipPosY[1][K(BetKind::Seven)]);
    QTest::mouseMove(w->picTable, QPoint(p.x, p.y));
    QTest::mouseClick(w->picTable, Qt::LeftButton, {}, QPoint(p.x, p.y));
    EXPECT_EQ(Bets[1][K(BetKind::Seven)], CheckValue[1]);

    // Key-in: the box stands on the clicked bet and an amount typed there is applied.
    KeyInBetAmounts = true;
    w->EntryBox().Visible = true;
    w->EntryBox().Tag = "59";
    w->PositionEntryBox();
    ASSERT_TRUE(w->txtEnterBet->isVisible());
    w->txtEnterBet->setFocus();
    w->txtEnterBet->selectAll();
    QTest::keyClicks(w->txtEnterBet, "-7");  // no minus sign in this box
    EXPECT_EQ(w->txtEnterBet->text(), "7");
    QTest::keyClick(w->txtEnterBet, Qt::Key_Down);  // applied, then Craps
    EXPECT_EQ(Bets[1][K(BetKind::Seven)], M(7));
    EXPECT_EQ(w->EntryBox().Tag, "62");
    KeyInBetAmounts = false;

    item->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(PropWindowOpen);
    EXPECT_EQ(CenterBetsWindow(), nullptr);
    EXPECT_FALSE(item->isChecked());
}

TEST_F(CentreBetsWindowGui, TheHiddenScrollBarsKeepTheStoredPositionsWithinThePicture) {
    frmCrapTable table;
    table.resize(1000, 700);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    table.tmrResize_Timer();
    PropHScroll = 25;
    PropVScroll = 1000000;  // beyond the picture: the bar's maximum
    PlayerName[1] = "Joe";
    Bankroll[1] = M(1000);
    PlayerCount = 1;
    CurrentPlayer = 1;
    ChipSelection = 1;
    table.SyncWidgets();
    table.menus->Item("mnuDisplayCenterBetsWindow")->trigger();
    frmProp* w = CenterBetsWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_FALSE(w->hsb->isVisible());
    EXPECT_FALSE(w->vsb->isVisible());
    EXPECT_EQ(w->hsb->maximum(), w->picTable->width());
    EXPECT_EQ(w->vsb->maximum(), w->picTable->height());
    EXPECT_EQ(w->hsb->value(), 25);
    EXPECT_EQ(w->vsb->value(), w->picTable->height());
    // Closing stores the positions back; they alone do not mark the game as changed.
    GameChanged = false;
    w->vsb->setValue(-40);  // below the minimum: the bar keeps 0
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(PropHScroll, 25);
    EXPECT_EQ(PropVScroll, 0);
}

}  // namespace
}  // namespace marlowen::testing

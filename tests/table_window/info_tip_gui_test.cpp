// The info tip in the real table window: a pointer move over a bet on the drawn table
// starts the window's timer, and the tip shows over the bet on the second tick.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

#include "app/program_windows.h"
#include "base/helpers.h"
#include "bets/state.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "support/test_support.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/centre_form.h"
#include "table/draw/hotspots.h"
#include "table/draw/pictures.h"
#include "table/draw/table_view_qt.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/chips.h"
#include "table/geometry/view.h"
#include "table/window/frmCrapTable.h"
#include "table/window/frmProp.h"
#include "table/window/info_tip_qt.h"
#include "table/window/menus_qt.h"
#include "table/window/play_state.h"
#include "table/window/table_state.h"
#include "table_window/started_table.h"

namespace marlowen::testing {
namespace {

class TableInfoTipGui : public ::testing::Test {
  protected:
    void SetUp() override {
        // The start-up's steps that set the table up: names, defaults, bet positions.
        ASSERT_TRUE(StartTable(table));
        table->resize(1000, 700);
        table->show();
        // The resize timer builds the table and its hit-test map.
        QTest::qWait(400);
        PlayerName[1] = "Joe";
        Bankroll[1] = *Money::FromDouble(1000);
        PlayerCount = 1;
        CurrentPlayer = 1;
        Bets[1][K(BetKind::Field)] = *Money::FromDouble(1);  // the Field
        RedrawTable();
    }
    void TearDown() override {
        if (frmProp* w = CenterBetsWindow()) w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        table.reset();
        InstallWindowCalls({});
    }
    // The pointer moved over the table picture as the window system moves it.
    void Move(QPoint at) { QTest::mouseMove(table->picTable, at); }
    // A move delivered to the widget itself: with two windows on the screen the pointer
    // placed by the window system may land on the other one.
    static void SendMove(QWidget* to, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, to->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(to, &move);
    }
    static QPoint Spot(int code) {
        const PixelPoint p = CurrentView().Map(ChipPosX[1][code], ChipPosY[1][code]);
        return {RoundEven(p.x), RoundEven(p.y)};
    }
    std::unique_ptr<frmCrapTable> table;
};

TEST_F(TableInfoTipGui, APointerRestingOnABetShowsTheTipOverItAndLeavingHidesIt) {
    ASSERT_NE(picTableHotspots, nullptr);
    const QPoint field = Spot(49);
    ASSERT_EQ(HotspotAt(*picTableHotspots, field.x(), field.y()), 49);
    InfoTipLevel = 1;
    Move(field);
    EXPECT_TRUE(table->tmrInfoTip.isActive()) << "a move over the table starts the timer";
    QTest::qWait(250);
    ASSERT_TRUE(table->picTip->isVisible());
    EXPECT_EQ(table->picTip->Shown().lines, std::vector<std::string>{" 1"});
    const QPoint centre = table->picTip->geometry().center();
    EXPECT_LE((centre - field).manhattanLength(), 3) << "centred on the chip spot";
    // A spot where Joe has no bet: the tip goes at once and stays away at level 1.
    Move(Spot(33));
    EXPECT_FALSE(table->picTip->isVisible());
    QTest::qWait(250);
    EXPECT_FALSE(table->picTip->isVisible());
    // Back on the Field at level 4: three lines.
    InfoTipLevel = 4;
    Move(field);
    QTest::qWait(250);
    ASSERT_TRUE(table->picTip->isVisible());
    EXPECT_EQ(table->picTip->Shown().lines.size(), 3u);
    // Off the picture, onto the menu bar: no spot is under the pointer, so no tip.
    QTest::mouseMove(table->menuBar(), QPoint(400, 5));
    EXPECT_FALSE(table->picTip->isVisible());
    QTest::qWait(250);
    EXPECT_FALSE(table->picTip->isVisible()) << "not rebuilt from the spot it left";
    Move(field);
    QTest::qWait(250);
    EXPECT_TRUE(table->picTip->isVisible());
    // Level 0: the move stops the timer.
    InfoTipLevel = 0;
    Move(field + QPoint(1, 0));
    EXPECT_FALSE(table->tmrInfoTip.isActive());
}

// The centre-bets window's moves run its own tip, centred on the bet in that window, and
// stop the table window's; back on the table, the table's tip runs again.
TEST_F(TableInfoTipGui, TheCentreBetsWindowShowsItsOwnTipAndStopsTheTables) {
    InfoTipLevel = 3;
    Bets[1][K(BetKind::Seven)] = *Money::FromDouble(5);
    table->menus->Item("mnuDisplayCenterBetsWindow")->trigger();
    frmProp* centre = CenterBetsWindow();
    ASSERT_NE(centre, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(centre));
    SendMove(table->picTable, Spot(49));
    QTest::qWait(250);
    ASSERT_TRUE(table->picTip->isVisible());
    EXPECT_FALSE(centre->tmrInfoTip.isActive());

    const CentrePixel p =
        CentreFormPixel(1, ChipPosX[1][K(BetKind::Seven)], ChipPosY[1][K(BetKind::Seven)]);
    ASSERT_EQ(HotspotAt(*centre->HitMap(), p.x, p.y), 59);
    SendMove(centre->picTable, QPoint(p.x, p.y));
    EXPECT_FALSE(table->picTip->isVisible());
    EXPECT_FALSE(table->tmrInfoTip.isActive());
    QTest::qWait(250);
    EXPECT_FALSE(table->picTip->isVisible()) << "no tip of a centre bet on the table window";
    ASSERT_TRUE(centre->picTip->isVisible());
    EXPECT_EQ(centre->picTip->Shown().lines,
              std::vector<std::string>{" " + BetName[K(BetKind::Seven)] + ": 5"});
    const QPoint at = centre->picTable->mapTo(centre, QPoint(p.x, p.y));
    EXPECT_LE((centre->picTip->geometry().center() - at).manhattanLength(), 3);

    SendMove(table->picTable, Spot(49));
    EXPECT_FALSE(centre->picTip->isVisible());
    EXPECT_FALSE(centre->tmrInfoTip.isActive());
    QTest::qWait(250);
    EXPECT_TRUE(table->picTip->isVisible());
}

}  // namespace
}  // namespace marlowen::testing

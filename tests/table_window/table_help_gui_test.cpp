// F1 on the real table window opens the help of the spot under the pointer: a bet at
// its place on the bets page, any other spot its own topic; Help > Contents opens the
// contents and Help > Getting started its page.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QUrl>
#include <map>

#include "app/program_windows.h"
#include "base/helpers.h"
#include "bets/state.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/help_topics.h"
#include "platform/qt/help_qt.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/centre_form.h"
#include "table/draw/hotspots.h"
#include "table/draw/table_view_qt.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/chips.h"
#include "table/geometry/view.h"
#include "table/window/frmCrapTable.h"
#include "table/window/frmProp.h"
#include "table/window/menus_qt.h"
#include "table/window/play_state.h"

namespace marlowen::testing {
namespace {

class TableHelpGui : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallProgramWindows();
        table = std::make_unique<frmCrapTable>();
        FillBetNames();
        ASSERT_TRUE(SetDefaultGame());
        SetCornerBetPositions();
        InitBetPositions();
        for (int seat = 1; seat <= 8; ++seat) SetCheckStackPositions(seat);
        table->resize(1000, 700);
        table->show();
        QTest::qWait(400);  // the resize timer builds the table and its hit-test map
        PlayerName[1] = "Joe";
        Bankroll[1] = *Money::FromDouble(1000);
        PlayerCount = 1;
        CurrentPlayer = 1;
        RedrawTable();
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != table.get() && w->isVisible()) w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        table.reset();
        InstallWindowCalls({});
    }
    static QPoint Spot(int code) {
        const PixelPoint p = CurrentView().Map(ChipPosX[1][code], ChipPosY[1][code]);
        return {RoundEven(p.x), RoundEven(p.y)};
    }
    std::unique_ptr<frmCrapTable> table;
};

TEST_F(TableHelpGui, F1OverABetOpensItsPlaceOnTheBetsPage) {
    for (int code : {K(BetKind::Field), K(BetKind::PassLine), K(BetKind::Hard8)}) {
        QTest::mouseMove(table->picTable, Spot(code));
        ASSERT_EQ(table->HelpContext(), code);
        QTest::keyClick(table->picTable, Qt::Key_F1);
        const QUrl shown = platform::HelpWindowSource();
        EXPECT_TRUE(shown.path().endsWith(QString("help/") + help::kBetsPage)) << code;
        EXPECT_EQ(shown.fragment(), QString("bet%1").arg(code));
    }
}

// The centre-bets window answers F1 as the table does: the bet under the pointer at its
// place on the bets page.
TEST_F(TableHelpGui, F1OverABetInTheCentreBetsWindowOpensItsPlaceOnTheBetsPage) {
    table->menus->Item("mnuDisplayCenterBetsWindow")->trigger();
    frmProp* centre = CenterBetsWindow();
    ASSERT_NE(centre, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(centre));
    const int code = K(BetKind::Seven);
    const CentrePixel p = CentreFormPixel(1, ChipPosX[1][code], ChipPosY[1][code]);
    ASSERT_EQ(HotspotAt(*centre->HitMap(), p.x, p.y), code);
    QMouseEvent move(QEvent::MouseMove, QPointF(p.x, p.y),
                     centre->picTable->mapToGlobal(QPointF(p.x, p.y)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(centre->picTable, &move);
    ASSERT_EQ(centre->HelpContext(), code);
    QTest::keyClick(centre->picTable, Qt::Key_F1);
    const QUrl shown = platform::HelpWindowSource();
    EXPECT_TRUE(shown.path().endsWith(QString("help/") + help::kBetsPage))
        << shown.toString().toStdString();
    EXPECT_EQ(shown.fragment(), QString("bet%1").arg(code));
}

TEST_F(TableHelpGui, F1OverAnotherSpotOpensItsTopicAndContentsListsThePages) {
    table->SetHelpContext(help::kPucks);
    QTest::keyClick(table->picTable, Qt::Key_F1);
    EXPECT_TRUE(platform::HelpWindowSource().path().endsWith("help/993.html"));
    table->menus->Item("mnuContents")->trigger();
    EXPECT_TRUE(platform::HelpWindowSource().path().endsWith("help/0.html"));
    table->menus->Item("mnuGettingStarted")->trigger();
    EXPECT_TRUE(platform::HelpWindowSource().path().endsWith("help/120.html"));
}

// Every spot the hit-test map holds, on the table and in the centre-bets window: the
// pointer moved there and F1 pressed open a page, never the placeholder of a topic with
// no page.
TEST_F(TableHelpGui, F1OnEverySpotOfTheTableAndTheCentreBetsOpensAPage) {
    const auto spots = [](const platform::Surface& map) {
        std::map<std::int32_t, QPoint> first;
        for (int y = 0; y < map.Height(); y += 2)
            for (int x = 0; x < map.Width(); x += 2) first.try_emplace(HotspotAt(map, x, y), x, y);
        return first;
    };
    const auto check = [](BetWindow& window, QWidget* picture,
                          const std::map<std::int32_t, QPoint>& codes, const char* where) {
        for (const auto& [code, point] : codes) {
            window.SetHelpContext(-1);
            QMouseEvent move(QEvent::MouseMove, QPointF(point),
                             picture->mapToGlobal(QPointF(point)), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(picture, &move);
            ASSERT_NE(window.HelpContext(), -1) << where << " code " << code;
            QTest::keyClick(picture, Qt::Key_F1);
            const QString text = platform::HelpWindowText();
            EXPECT_FALSE(text.isEmpty()) << where << " code " << code;
            EXPECT_FALSE(text.contains("no page yet"))
                << where << " code " << code << ": " << text.toStdString();
        }
    };
    DrawTableHotspots();  // with Joe seated: his rail, and the lammers a bettor picks
    ASSERT_NE(table->HitMap(), nullptr);
    const auto on_table = spots(*table->HitMap());
    for (std::int32_t code : {990, 991, 992, 996, 998, 999, 1000, 1001})
        EXPECT_TRUE(on_table.count(code)) << "the map holds no " << code;
    check(*table, table->picTable, on_table, "table");

    table->menus->Item("mnuDisplayCenterBetsWindow")->trigger();
    frmProp* centre = CenterBetsWindow();
    ASSERT_NE(centre, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(centre));
    const auto in_centre = spots(*centre->HitMap());
    EXPECT_TRUE(in_centre.count(999));
    EXPECT_TRUE(in_centre.count(995));
    check(*centre, centre->picTable, in_centre, "centre bets");
}

}  // namespace
}  // namespace marlowen::testing

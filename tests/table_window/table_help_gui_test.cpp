// F1 on the real table window opens the help of the spot under the pointer: a bet at
// its place on the bets page, any other spot its own topic; Help > Contents opens the
// contents and Help > Getting started its page.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QUrl>
#include <cmath>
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
#include "table/draw/state.h"
#include "table/draw/table_view_qt.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/chips.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/sprites/state.h"
#include "table/window/frmCrapTable.h"
#include "table/window/frmProp.h"
#include "table/window/menus_qt.h"
#include "table/window/play_state.h"
#include "table_window/started_table.h"

namespace marlowen::testing {
namespace {

class TableHelpGui : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(StartTable(table));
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

// The centre-bets window answers with its own spots only: where the table window's pucks
// or dice lie at the same pixels, the pointer still names the window's own bet or arrow
// bar, F1 opens its page and a click plays it.
TEST_F(TableHelpGui, WhereTheTablesPucksAndDiceLieTheCentreBetsWindowKeepsItsOwnSpots) {
    table->menus->Item("mnuDisplayCenterBetsWindow")->trigger();
    frmProp* centre = CenterBetsWindow();
    ASSERT_NE(centre, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(centre));
    const platform::Surface& map = *centre->HitMap();
    // The spots under test: a bet, and the right half of the Hop group's arrow bar.
    const int hard8 = K(BetKind::Hard8);
    const CentrePixel bet = CentreFormPixel(1, ChipPosX[1][hard8], ChipPosY[1][hard8]);
    ASSERT_EQ(HotspotAt(map, bet.x, bet.y), hard8);
    // The Hop group's place, from its 995 area; its bar's right half, right of the place's
    // middle, where the click moves the group right.
    int hop_x = -1;
    for (int y = 0; y < map.Height() && hop_x < 0; ++y)
        for (int x = 0; x < map.Width() && hop_x < 0; ++x)
            if (HotspotAt(map, x, y) == 995) hop_x = x;
    ASSERT_GE(hop_x, 0);
    const int place = static_cast<int>(std::ceil(hop_x / (137 * TableScaleX)));
    const int right = RoundEven((137.0 * place - 63.5) * TableScaleX) + 6;
    QPoint bar;
    for (int y = map.Height() - 1; y >= 0 && bar.isNull(); --y)
        if (HotspotAt(map, right, y) == 999) bar = QPoint(right, y - 2);
    ASSERT_FALSE(bar.isNull()) << "the Hop group's arrow bar";
    ASSERT_EQ(HotspotAt(map, bar.x(), bar.y()), 999);
    ASSERT_GT(DiceStockSize, 0);
    const auto clear = [] {
        Puck1X = Puck1Y = Puck2X = Puck2Y = 0;
        Die1X = Die1Y = Die2X = Die2Y = 0;
    };
    // Puts one of the table's pucks or dice at window pixel `p` (the table window's own
    // pixels, which the centre window's share no meaning with).
    const auto lay = [](int what, QPoint p) {
        const PixelPoint at = CurrentView().Unmap(p.x(), p.y());
        switch (what) {
            case 0:
                Puck1X = p.x(), Puck1Y = p.y();
                break;
            case 1:
                Puck2X = p.x(), Puck2Y = p.y();
                break;
            case 2:
                Die1X = RoundEven(at.x), Die1Y = RoundEven(at.y);
                break;
            default:
                Die2X = RoundEven(at.x), Die2Y = RoundEven(at.y);
                break;
        }
    };
    const auto point_at = [&](QPoint p) {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), centre->picTable->mapToGlobal(QPointF(p)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(centre->picTable, &move);
        QTest::keyClick(centre->picTable, Qt::Key_F1);
        return platform::HelpWindowSource();
    };
    const char* const kWhat[] = {"puck 1", "puck 2", "die 1", "die 2"};
    for (const QPoint spot : {QPoint(bet.x, bet.y), bar})
        for (int what = 0; what < 4; ++what) {
            const std::int32_t code = HotspotAt(map, spot.x(), spot.y());
            SCOPED_TRACE(std::string(kWhat[what]) + " over spot " + std::to_string(code));
            clear();
            // The spot's own page, with nothing of the table's in the way.
            const std::string page = point_at(spot).toString().toStdString();
            lay(what, spot);
            EXPECT_EQ(point_at(spot).toString().toStdString(), page);
            EXPECT_EQ(centre->HelpContext(), code);
            EXPECT_EQ(MouseHotspot, code) << "a click acts on the window's own spot";
            if (code == hard8) {
                const Money before = Bets[1][hard8];
                QTest::mouseClick(centre->picTable, Qt::LeftButton, Qt::NoModifier, spot);
                EXPECT_GT(Bets[1][hard8], before) << "the click places the bet";
            }
        }
    clear();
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

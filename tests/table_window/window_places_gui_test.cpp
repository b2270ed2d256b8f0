// Window places: the outer rectangle a window stores is the one it gets back at the next
// start, frame included, and it is kept inside the screen's available area. Offscreen there
// is no window manager: the frame one would draw is given as the frame last seen, which is
// what a window not shown yet is sized on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <memory>

#include "app/program_windows.h"
#include "app/window_registry_qt.h"
#include "autobet/editor/frmAutoBet.h"
#include "autobet/editor/state.h"
#include "autoplay/state.h"
#include "betposs/state.h"
#include "dice/frmRYON.h"
#include "dice/state.h"
#include "files/windows.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "platform/message_presenter.h"
#include "rollfiles/state.h"
#include "stats/bankroll/state.h"
#include "stats/logs/state.h"
#include "stats/summary/state.h"
#include "support/test_support.h"
#include "table/window/frmCrapTable.h"
#include "table/window/frmMove.h"
#include "table/window/frmProp.h"
#include "table/window/play_state.h"
#include "ui/dialog_drawing_qt.h"
#include "ui/forms_qt.h"

namespace marlowen::testing {
namespace {

class WindowPlaces : public ::testing::Test {
  protected:
    void SetUp() override {
        TwipsPerPixelX = TwipsPerPixelY = 15;
        // The frame the platform draws (offscreen: a thin one), or an openbox-like one
        // where it draws none; a window not shown yet is sized on it.
        QWidget probe;
        probe.show();
        QApplication::processEvents();
        kFrame = WindowFrame(&probe);
        if (kFrame.isNull()) kFrame = QMargins(1, 24, 1, 1);
        SetKnownWindowFrame(kFrame);
        work = QGuiApplication::primaryScreen()->availableGeometry();
    }
    void TearDown() override {
        SetKnownWindowFrame({});
        InstallWindowCalls({});
        platform::SetMessagePresenter(&Boxes());
    }
    QRect work;
    QMargins kFrame;
};

QRect Twips(const QRectF& r) {
    return QRect(int(r.left() / 15), int(r.top() / 15), int(r.width() / 15), int(r.height() / 15));
}

// Three starts of a plain window stored as the program stores places: each start places a
// new window from what the last one stored; the stored rectangle never changes and the
// inner size leaves room for the frame.
TEST_F(WindowPlaces, APlaceStoredAndRestoredStaysTheSameOverThreeStarts) {
    struct Case {
        const char* name;
        QRect stored;  // outer, pixels
        QRect want;    // outer, pixels, after the first start
    };
    const Case cases[] = {
        {"inside the screen", {100, 80, 600, 400}, {100, 80, 600, 400}},
        {"as large as the screen", work, work},
        {"larger than the screen",
         {work.left(), work.top(), work.width() + 2, work.height() + 25},
         work},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QRect stored = c.stored;
        for (int start = 1; start <= 3; ++start) {
            SCOPED_TRACE(start);
            auto w = std::make_unique<QWidget>();
            PlaceForm(w.get(), 0, w.get(), stored.left() * 15.0, stored.top() * 15.0,
                      stored.width() * 15.0, stored.height() * 15.0);
            EXPECT_EQ(w->size(), c.want.size().shrunkBy(kFrame)) << "the frame is counted";
            w->show();
            QApplication::processEvents();
            stored = Twips(OuterTwips(*w));
            EXPECT_EQ(stored, c.want);
            EXPECT_TRUE(work.contains(stored));
        }
    }
}

// The table window through the program's own window calls: the place a game file gives
// it, stored again at the save, over three starts.
TEST_F(WindowPlaces, TheTableWindowKeepsItsSizeOverThreeStarts) {
    InstallProgramWindows();
    platform::SetMessagePresenter(&Boxes());
    TableWindowLeft = 60 * 15;
    TableWindowTop = 40 * 15;
    TableWindowWidth = 640 * 15;
    TableWindowHeight = 460 * 15;
    TableWindowState = 0;
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        auto* table = new frmCrapTable;
        PlaceTableWindowFromGame();
        EXPECT_EQ(table->size(), QSize(640, 460).shrunkBy(kFrame));
        table->show();
        QApplication::processEvents();
        StoreTableWindowPlace();
        EXPECT_EQ(TableWindowWidth, 640 * 15);
        EXPECT_EQ(TableWindowHeight, 460 * 15);
        EXPECT_EQ(TableWindowLeft, 60 * 15);
        EXPECT_EQ(TableWindowTop, 40 * 15);
        delete table;
    }
}

// A maximised table window is stored as maximised with its normal place, and comes back
// maximised.
TEST_F(WindowPlaces, AMaximisedTableWindowComesBackMaximised) {
    InstallProgramWindows();
    platform::SetMessagePresenter(&Boxes());
    TableWindowLeft = 60 * 15;
    TableWindowTop = 40 * 15;
    TableWindowWidth = 640 * 15;
    TableWindowHeight = 460 * 15;
    {
        frmCrapTable table;
        PlaceTableWindowFromGame();
        table.showMaximized();
        QApplication::processEvents();
        StoreTableWindowPlace();
    }
    EXPECT_EQ(TableWindowState, 2);
    EXPECT_EQ(TableWindowWidth, 640 * 15) << "the normal place is kept";
    frmCrapTable table;
    PlaceTableWindowFromGame();
    table.show();
    QApplication::processEvents();
    EXPECT_TRUE(table.isMaximized());
}

// The script editor reopened in the same session comes back at the size it had.
TEST_F(WindowPlaces, TheScriptEditorKeepsItsSizeOverThreeOpenings) {
    InstallProgramWindows();
    platform::SetMessagePresenter(&Boxes());
    AutoBetWindowLeft = 50 * 15;
    AutoBetWindowTop = 60 * 15;
    AutoBetWindowWidth = 700 * 15;
    AutoBetWindowHeight = 420 * 15;
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        ShowWindowByName("frmAutoBet", false);
        frmAutoBet* w = frmAutoBet::Instance();
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(w->size(), QSize(700, 420).shrunkBy(kFrame));
        QWidget other;  // a click elsewhere: the editor stores its place as it deactivates
        other.show();
        other.activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(AutoBetWindowWidth, 700.0f * 15);
        EXPECT_EQ(AutoBetWindowHeight, 420.0f * 15);
        w->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The tool windows' first places are beside the table window's menu bar, not over it, and
// the view palette does not open over the Dice Rolls window.
TEST_F(WindowPlaces, ToolWindowsOpenClearOfTheMenuBarAndOfEachOther) {
    InstallProgramWindows();
    platform::SetMessagePresenter(&Boxes());
    auto* table = new frmCrapTable;
    table->setGeometry(work.left() + 1, work.top() + 24, 700, 500);
    table->show();
    QApplication::processEvents();
    ASSERT_NE(table->menuWidget(), nullptr);
    const int menu_bottom =
        table->menuWidget()->mapToGlobal(QPoint(0, table->menuWidget()->height())).y();
    ReopenWindow("frmRYON", -1);
    ReopenWindow("frmProp", -1);
    ReopenWindow("frmMove", -1);
    QApplication::processEvents();
    QWidget* dice_rolls = frmRYON::Existing();
    QWidget* centre = CenterBetsWindow();
    QWidget* palette = TablePalette();
    ASSERT_NE(dice_rolls, nullptr);
    ASSERT_NE(centre, nullptr);
    ASSERT_NE(palette, nullptr);
    for (QWidget* w : {dice_rolls, centre, palette}) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_GE(OuterPlace(w).top(), menu_bottom) << "over the table's menu bar";
    }
    EXPECT_FALSE(OuterPlace(palette).intersects(OuterPlace(dice_rolls)));
    Windows().UnloadWindowsButTable();
    QApplication::processEvents();
    delete table;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A Dice Rolls window stored over the menu bar and reopened at start-up (loaded before
// the table window is shown), and the Dice Roll Files window at its first opening (the
// screen's corner): both end up clear of the table's menu bar.
TEST_F(WindowPlaces, AReopenedAndAFirstOpenedWindowStandClearOfTheMenuBar) {
    InstallProgramWindows();
    platform::SetMessagePresenter(&Boxes());
    auto* table = new frmCrapTable;
    table->setGeometry(work.left() + 1, work.top() + 24, 700, 500);
    RYONWindowLeft = (work.left() + 40) * 15;
    RYONWindowTop = work.top() * 15;
    RYONWindowWidth = 200 * 15;
    RYONWindowHeight = 300 * 15;
    Windows().ReopenWindow("frmRYON", 1);
    QWidget* dice_rolls = frmRYON::Existing();
    ASSERT_NE(dice_rolls, nullptr);
    Windows().ShowTableWindow();
    QApplication::processEvents();
    ASSERT_TRUE(table->isVisible());
    const int menu_bottom =
        table->menuWidget()->mapToGlobal(QPoint(0, table->menuWidget()->height())).y();
    EXPECT_GE(OuterPlace(dice_rolls).top(), menu_bottom) << "the Dice Rolls window";

    DiceRollFilesWindowWidth = DiceRollFilesWindowHeight = 0;  // never opened
    ReopenWindow("frmDiceRollFiles", -1);
    QApplication::processEvents();
    QWidget* files = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmDiceRollFiles") files = w;
    ASSERT_NE(files, nullptr);
    EXPECT_GE(OuterPlace(files).top(), menu_bottom) << "the Dice Roll Files window";
    Windows().UnloadWindowsButTable();
    QApplication::processEvents();
    delete table;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// At their first opening from the menus (no place of their own yet) the windows that keep
// their place open inside a table window that fills the screen, below its menu bar.
TEST_F(WindowPlaces, WindowsOpenedFirstOverAFullScreenTableStandBelowItsMenuBar) {
    InstallProgramWindows();
    platform::SetMessagePresenter(&Boxes());
    auto* table = new frmCrapTable;
    table->show();
    PlaceForm(table, 3, table, 0, 0, 0, 0);
    QApplication::processEvents();
    const int menu_bottom =
        table->menuWidget()->mapToGlobal(QPoint(0, table->menuWidget()->height())).y();
    for (StatsWindowState* kind : {&SummaryWindows, &HandsWindows, &BankrollWindows,
                                   &CheckStacksWindows, &BetPossibilitiesWindows})
        kind->place = {};
    AutoPlayWindowLeft = AutoPlayWindowTop = 0;
    EventsLogWindowLeft = EventsLogWindowTop = EventsLogWindowWidth = EventsLogWindowHeight = 0;
    for (const char* name : {"frmHands", "frmBankroll", "frmBetPossibilities", "frmAutoPlay",
                             "frmSummary", "frmCheckStacks", "frmEventsLog"}) {
        SCOPED_TRACE(name);
        QWidget* w = ShowWindowByName(name, false, true);
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        const QRect place = OuterPlace(w);
        EXPECT_GE(place.top(), menu_bottom) << "over the table's menu bar";
        EXPECT_TRUE(OuterPlace(table).contains(place.topLeft()));
    }
    Windows().UnloadWindowsButTable();
    QApplication::processEvents();
    delete table;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace marlowen::testing

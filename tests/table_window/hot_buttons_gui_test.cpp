// The real table window's hot buttons: made from the hot-keys file, painted, tipped
// with their script, clicked, dragged across the table, and their popup menu.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/program_windows.h"
#include "bets/state.h"
#include "bets/working.h"
#include "files/hotkeys.h"
#include "files/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/qt/surface_qt.h"
#include "support/test_support.h"
#include "table/draw/table_view_qt.h"
#include "table/window/frmCrapTable.h"
#include "table/window/hot_buttons.h"
#include "table/window/menus_qt.h"
#include "table/window/play_state.h"
#include "table/window/table_state.h"

namespace marlowen::testing {
namespace {

namespace fs = std::filesystem;

// Each test gets a real table window on the screen and three hot-key records that all name one
// script, which calls off player 1's Place 6 bet. That bet's working state is therefore the sign
// of whether a script ran. The code under test shares its state through globals, so the records,
// the player and the bet are in place before the window is built.
class HotButtonsGui : public ::testing::Test {
  protected:
    void SetUp() override {
        // A folder of this run's own: another run of the suite at the same time must not
        // remove or rewrite this one's hot-keys file and script.
        folder_ =
            fs::temp_directory_path() / ("marlowen_hot_buttons_gui_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        AppPath = folder_.string() + "/";
        std::ofstream(folder_ / "calloff.bet", std::ios::binary) << "call off place6\r\n";
        HotKeysFilePath = (folder_ / "Hot-keys.hky").string();
        // Records count from 1, so three hot-keys need four elements and element 0 stays blank.
        HotKeys.assign(4, HotKeyRecord{});
        HotKeyCount = 3;
        const char* captions[] = {"", "Call off the Place 6", "Two", "Three"};
        for (int k = 1; k <= 3; ++k) {
            HotKeyRecord& r = HotKeys[static_cast<std::size_t>(k)];
            r.Key = std::string(1, static_cast<char>('A' + k - 1));
            r.Text = "calloff.bet";
            r.Description = captions[k];
            // -1 gives the record a button on the table, 0 gives it none.
            r.ShowButton = -1;
            // Blue is the high byte of this number, so 0x800000 comes out on the screen as
            // QColor(0, 0, 128).
            r.ButtonColor = 0x800000;
        }
        // Written before the window exists, because LoadHotKeys below reads the records back from
        // this file.
        SaveHotkeys();
        InstallProgramWindows();
        PlayerName[1] = "Ann";
        PlayerCount = 1;
        CurrentPlayer = 1;
        Bets[1][K(BetKind::Place6)] = Money::Units(12);
        BetWorkingState[1][K(BetKind::Place6)] = WorkingState::Working;
        HotButtonAlign = 1;
        table_ = std::make_unique<frmCrapTable>();
        table_->resize(900, 600);
        table_->show();
        // Runs the event loop so that the window is really shown and laid out before the buttons
        // are placed in it.
        QTest::qWait(300);
        LoadHotKeys();
        ShowHotButtons();
    }
    void TearDown() override {
        // The window goes while the calls are still installed, so whatever its destruction calls
        // still finds them.
        table_.reset();
        InstallWindowCalls({});
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    // Looks the widget up afresh by its Index property on each call, so a test holds no pointer
    // across a rebuild unless it keeps one itself. The result is null when no widget has that
    // index.
    QWidget* Button(int k) const {
        QList<QWidget*> buttons;
        for (QWidget* w : table_->picTable->findChildren<QWidget*>("picHotButton"))
            if (w->property("Index").toInt() == k) return w;
        return nullptr;
    }
    // Delivers the event at once, so the handler is done on return. `button` is the one that
    // caused the event and `held` those still down after it: a release passes the left button and
    // then NoButton.
    void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
              Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    fs::path folder_;
    std::unique_ptr<frmCrapTable> table_;
};

TEST_F(HotButtonsGui, ButtonsStandPaintedInARowWithTheirScriptInTheTip) {
    for (int k = 1; k <= 3; ++k) {
        QWidget* b = Button(k);
        ASSERT_NE(b, nullptr) << k;
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(b->size(), QSize(104, 49)) << "the design size before any game file";
        EXPECT_EQ(b->pos(), QPoint(104 * (k - 1), 0));
        // The arrangement is written back to the record as well as to the widget.
        EXPECT_EQ(HotKeys[static_cast<std::size_t>(k)].ButtonLeft, 104 * (k - 1));
        EXPECT_TRUE(b->toolTip().contains(QString::fromStdString(AppPath + "calloff.bet")));
    }
    // The drawing area: raised bevel on its two outer rings, the back colour inside.
    const QImage shot = Button(1)->grab().toImage();
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(255, 255, 255));
    // On a 104 by 49 image the last pixel is (103, 48), so this is the second ring from the
    // outside at the bottom right, the mirror of (1, 1).
    EXPECT_EQ(shot.pixelColor(102, 47), QColor(128, 128, 128));
    EXPECT_EQ(shot.pixelColor(4, 4), QColor(0, 0, 128));
    bool white_text = false;
    // Looks for one pure white pixel well inside the bevel, whose white edge would otherwise count
    // as caption. No glyph's exact place is assumed, since that depends on the font.
    for (int x = 4; x < 100 && !white_text; ++x)
        for (int y = 4; y < 45 && !white_text; ++y)
            white_text = shot.pixelColor(x, y) == QColor(255, 255, 255);
    EXPECT_TRUE(white_text) << "light caption on the dark button";
    EXPECT_EQ(Windows().HotButtonBackColor(2), 0x800000);
    EXPECT_EQ(Windows().HotButtonRecord(3), 3);
    EXPECT_EQ(Windows().HotButtonBackColor(9), -1);
}

TEST_F(HotButtonsGui, AClickRunsTheScriptAndADragMovesTheButton) {
    // Press and release fall on the same point, so no drag starts and the release runs the script.
    QTest::mouseClick(Button(1), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], WorkingState::CalledOff);

    // Set back to working, or the last check could not tell a second run from the first.
    BetWorkingState[1][K(BetKind::Place6)] = WorkingState::Working;
    QWidget* b = Button(2);
    Send(b, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    // A move has no button of its own, only the held one. It goes 50 across and 200 down from the
    // press, well beyond the drag threshold.
    Send(b, QEvent::MouseMove, {60, 210}, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(DragInProgress);
    Send(b, QEvent::MouseButtonRelease, {300, 310}, Qt::LeftButton, Qt::NoButton);
    // The button stood at 104 and was grabbed at (10, 10), so the drop gives 104 + 300 - 10 = 394
    // across and 0 + 310 - 10 = 300 down.
    EXPECT_EQ(b->pos(), QPoint(104 + 300 - 10, 310 - 10));
    EXPECT_EQ(HotKeys[2].ButtonLeft, 394);
    EXPECT_EQ(HotKeys[2].ButtonTop, 300);
    EXPECT_EQ(HotButtonAlign, 0);
    EXPECT_FALSE(DragInProgress);
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], WorkingState::Working)
        << "the drag's end runs nothing";
}

TEST_F(HotButtonsGui, TheRightButtonOpensThePopupWhoseItemsAreTheCommands) {
    QMenu* popup = table_->menus->Menu("mnuHotButton");
    ASSERT_NE(popup, nullptr);
    bool shown = false;
    // Started before the press, because it has to fire while the menu is open: it notes that a
    // popup is there and closes it so that the test can go on.
    QTimer::singleShot(200, [&] {
        shown = QApplication::activePopupWidget() != nullptr;
        if (QWidget* p = QApplication::activePopupWidget()) p->close();
    });
    QTest::mousePress(Button(3), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    // The menu took the release; the test's own mouse lets go of the button elsewhere.
    QTest::mouseRelease(table_->picTable, Qt::RightButton, Qt::NoModifier, QPoint(600, 500));
    EXPECT_TRUE(shown);
    EXPECT_EQ(LastHotButton, 3);
    EXPECT_TRUE(table_->menus->Item("mnuHotButtonAlignRow(1)")->isChecked());
    EXPECT_TRUE(table_->menus->Item("mnuHotButtonSmall")->isChecked());

    // Column items count from 10, so item 4 sets 14, the right edge from the top. The third button
    // then stands at 2 * 49 = 98.
    table_->menus->Item("mnuHotButtonAlignCol(4)")->trigger();
    EXPECT_EQ(HotButtonAlign, 14);
    EXPECT_EQ(Button(3)->pos(), QPoint(table_->picTable->width() - 104, 98));
    table_->menus->Item("mnuHotButtonLarge")->trigger();
    EXPECT_EQ(Button(1)->width(), 130);
    // The popup's commands act on the button noted here. Hiding button 2 closes the gap: button 2
    // now stands for record 3, and the third widget is left without a record.
    LastHotButton = 2;
    table_->menus->Item("mnuHotButttonHide")->trigger();
    EXPECT_FALSE(Button(3)->isVisible()) << "two buttons are left";
    EXPECT_EQ(Windows().HotButtonRecord(2), 3);
}

TEST_F(HotButtonsGui, AnOlderTableWindowDeletedLateLeavesTheNewOnesButtonsFollowing) {
    std::unique_ptr<frmCrapTable> older = std::move(table_);
    table_ = std::make_unique<frmCrapTable>();
    table_->resize(900, 600);
    table_->show();
    QTest::qWait(100);
    // Destroyed only after the newer window exists. Its end must not take away the calls the newer
    // window's buttons depend on, which the loading below goes through.
    older.reset();
    // Loading alone (no ShowHotButtons) makes the widgets through the buttons' calls.
    HotKeys[3].ShowButton = 0;
    SaveHotkeys();
    LoadHotKeys();
    ASSERT_NE(Button(2), nullptr);
    EXPECT_TRUE(Button(2)->isVisible());
    // HotButtonAlign is still 1, so loading arranges the two shown buttons from the top left.
    EXPECT_EQ(Button(2)->pos(), QPoint(104, 0));
    ASSERT_NE(Button(3), nullptr);
    EXPECT_FALSE(Button(3)->isVisible());
}

}  // namespace
}  // namespace marlowen::testing

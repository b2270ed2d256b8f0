// A window's place and open state are kept by the exit whatever the user answers, so
// opening, moving and closing windows is no change of the game: leaving the table then
// asks nothing. A change of a setting still is one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <functional>
#include <string>

#include "app/program_windows.h"
#include "app/window_registry_qt.h"
#include "autobet/editor/frmAutoBet.h"
#include "autoplay/frmAutoPlay.h"
#include "bets/settle_dialog.h"
#include "dice/frmRYON.h"
#include "files/frmHotKeys.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/message_presenter.h"
#include "support/test_support.h"
#include "table/window/frmCrapTable.h"
#include "table/window/frmMove.h"
#include "table/window/frmProp.h"
#include "table/window/menus_qt.h"
#include "table/window/table_commands.h"
#include "ui/forms_qt.h"
#include "ui/message.h"

namespace marlowen {
namespace {

// Checks which actions count as a change of the game by watching the global GameChanged flag and
// the queue of message boxes. Each test starts with a table on screen and the flag cleared, drives
// windows through the menu commands, then closes the table. The first test queues no answer, so
// leaving must raise no question; the second queues one and requires it to be used up. The flag,
// the seated player's name and the installed window calls are shared program state, so TearDown
// puts them back.
class LayoutChanges : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallProgramWindows();
        platform::SetMessagePresenter(&testing::Boxes());
        table_ = new frmCrapTable;
        // Closing deletes the table, so table_ is a QPointer that turns null by itself and
        // TearDown can tell whether a window is left to close.
        table_->setAttribute(Qt::WA_DeleteOnClose);
        Windows().ShowTableWindow();
        table_->SyncWidgets();
        PlayerName[1] = "Ann";  // the script editor opens for a seated player
        QApplication::processEvents();
        // Cleared last, after the queued events have run, so that nothing set while the table was
        // being built counts against a test.
        GameChanged = false;
    }
    void TearDown() override {
        if (table_) {
            // With the flag cleared, closing a table that a failed test left open does not ask
            // about saving.
            GameChanged = false;
            table_->close();
            QApplication::processEvents();
        }
        PlayerName[1].clear();
        InstallWindowCalls({});
        SetSettleDecider(nullptr);
        Closing = false;
    }
    void Trigger(const char* item) { table_->menus->Item(item)->trigger(); }

    QPointer<frmCrapTable> table_;
};

TEST_F(LayoutChanges, OpeningMovingAndClosingWindowsLeavesTheGameUnchanged) {
    struct Case {
        const char* name;
        std::function<QWidget*()> open;
    };
    const Case cases[] = {
        {"Auto-Play",
         [&]() -> QWidget* {
             Trigger("mnuAutoPlay");
             return frmAutoPlay::Instance();
         }},
        {"Hot-keys",
         [&]() -> QWidget* {
             Trigger("mnuHotKeys");
             return frmHotKeys::Instance();
         }},
        {"palette",
         [&]() -> QWidget* {
             Trigger("mnuTableMove");
             return TablePalette();
         }},
        {"Dice Rolls",
         [&]() -> QWidget* {
             Trigger("mnuRollYourOwnNumbers");
             return frmRYON::Existing();
         }},
        {"script editor",
         [&]() -> QWidget* {
             mnuAutobet_Click();
             return frmAutoBet::Instance();
         }},
        {"centre bets",
         [&]() -> QWidget* {
             ShowWindowByName("frmProp", true);
             return FindForm("frmProp") ? FindForm("frmProp")->Widget() : nullptr;
         }},
    };
    // The flag is not cleared between cases: once one window sets it, the later ones fail too, so
    // the first name traced is the one to look at.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = c.open();
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        EXPECT_FALSE(GameChanged) << "opening";
        w->move(w->pos() + QPoint(37, 23));
        w->resize(w->size() + QSize(11, 7));
        QApplication::processEvents();
        w->close();
        QApplication::processEvents();
        EXPECT_FALSE(GameChanged) << "moving and closing";
    }
    table_->move(table_->pos() + QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_FALSE(GameChanged) << "moving the table window";
    // Leaving asks nothing: a question here would be a box the test did not expect.
    table_->close();
    QApplication::processEvents();
    EXPECT_EQ(testing::Boxes().Remaining(), 0u);
}

TEST_F(LayoutChanges, AChangedSettingStillAsksBeforeLeaving) {
    Trigger("mnuRollYourOwnNumbers");
    frmRYON* rolls = frmRYON::Existing();
    ASSERT_NE(rolls, nullptr);
    // A Qt scroll bar signals only when its value differs from the present one, so 5 must not be
    // the starting value.
    rolls->hsbThrottle->setValue(5);
    EXPECT_TRUE(GameChanged);
    rolls->close();
    QApplication::processEvents();
    // Queued before the close, as the question comes up while the table is closing.
    testing::Boxes().Expect("Your current session has not been saved", MsgResultCode::No);
    table_->close();
    QApplication::processEvents();
    EXPECT_EQ(testing::Boxes().Remaining(), 0u);
}

}  // namespace
}  // namespace marlowen

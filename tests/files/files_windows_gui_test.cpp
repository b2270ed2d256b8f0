// The hot-keys editor and the Path window, driven with the mouse and keys on Qt's
// offscreen platform. Message boxes are the scripted ones.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include "app/program_windows.h"
#include "app/window_registry_qt.h"
#include "autobet/editor/frmAutoBet.h"
#include "autobet/editor/state.h"
#include "dice/frmDice.h"
#include "dice/frmRYON.h"
#include "files/files_fixture.h"
#include "files/frmHotKeys.h"
#include "files/frmPath.h"
#include "files/hotkeys.h"
#include "game/window_calls.h"
#include "platform/message_presenter.h"
#include "table/window/frmCrapTable.h"
#include "table/window/frmMove.h"
#include "table/window/frmProp.h"
#include "table/window/menus_qt.h"
#include "ui/forms_qt.h"
#include "ui/shown_windows_qt.h"

namespace marlowen {
namespace {

using testing::Boxes;
using testing::FilesTest;

class HotKeysWindowTest : public FilesTest {
  protected:
    void SetUp() override {
        FilesTest::SetUp();
        HotKeys.assign(1, HotKeyRecord{});
        for (int k = 1; k <= 3; ++k)
            HotKeys.push_back({"A", std::to_string(k) + ".bet", "row " + std::to_string(k)});
        HotKeyCount = 3;
        SaveHotkeys();
        window = new frmHotKeys();
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        delete window;
        FilesTest::TearDown();
    }
    QPoint RowCentre(int row) const {
        const int h = window->HotKeyRowHeight;
        return QPoint(40, h * (row - 1) + h / 2);
    }
    frmHotKeys* window = nullptr;
};

TEST_F(HotKeysWindowTest, ClicksSelectRowsAndTheKeysMoveTheFocus) {
    EXPECT_EQ(window->windowTitle(), "Hot-keys");
    ASSERT_GT(window->HotKeyRowHeight, 0);
    QTest::mouseClick(window->picHotKeys, Qt::LeftButton, {}, RowCentre(2));
    EXPECT_EQ(HotKeys[2].Selected, -1);
    EXPECT_EQ(HotKeys[1].Selected, 0);
    QTest::mouseClick(window->picHotKeys, Qt::LeftButton, Qt::ControlModifier, RowCentre(3));
    EXPECT_EQ(HotKeys[3].Selected, -1);
    EXPECT_EQ(HotKeyFocusRow, 3);
    QTest::keyClick(window->picHotKeys, Qt::Key_Up);
    EXPECT_EQ(HotKeyFocusRow, 2);
    // Delete through the window's shortcut, with the list in focus.
    window->picHotKeys->setFocus();
    window->mnuDelete_Click();
    EXPECT_EQ(HotKeyCount, 1);
    EXPECT_EQ(HotKeys[1].Text, "1.bet");
}

TEST_F(HotKeysWindowTest, ARowsTipNamesTheScriptFileItsKeyRuns) {
    AppPath = "/games/";
    HotKeys[2].Text = "/elsewhere/2.bet";
    auto tip_at = [this](int row) {
        const QPoint at = RowCentre(row);
        QHelpEvent help(QEvent::ToolTip, at, window->picHotKeys->mapToGlobal(at));
        QApplication::sendEvent(window->picHotKeys, &help);
        return QToolTip::text();
    };
    EXPECT_EQ(tip_at(5), "") << "below the last row";
    EXPECT_EQ(tip_at(1), "Script: /games/1.bet") << "a bare name: the program folder";
    EXPECT_EQ(tip_at(2), "Script: /elsewhere/2.bet");
}

TEST_F(HotKeysWindowTest, AddThenAClickPlacesTheNewEntry) {
    Boxes().Expect("Please enter an Auto-bet file name", MsgResultCode::Ok);
    QTest::mouseClick(window->cmdAddHotKey, Qt::LeftButton);
    EXPECT_EQ(Boxes().Remaining(), 0u);
    window->txtAutoBetFile->setText("/scripts/new.bet");
    window->txtDescription->setText("New one");
    window->cmbKey->setCurrentIndex(27);  // Shift B
    QTest::mouseClick(window->cmdAddHotKey, Qt::LeftButton);
    EXPECT_TRUE(window->PlacingMode());
    QTest::mouseClick(window->picHotKeys, Qt::LeftButton, {}, RowCentre(2));
    EXPECT_FALSE(window->PlacingMode());
    ASSERT_EQ(HotKeyCount, 4);
    EXPECT_EQ(HotKeys[2].Key, "b");
    EXPECT_EQ(HotKeys[2].Text, "/scripts/new.bet");
    EXPECT_EQ(HotKeys[2].Selected, -1);
    EXPECT_EQ(HotKeys[3].Text, "2.bet");
    LoadHotKeys();
    EXPECT_EQ(HotKeyCount, 4) << "saved at once";
}

TEST_F(FilesTest, ThePathWindowDrawsItsSectionsAndScrolls) {
    frmPath window;
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "Path");
    const QImage before = window.picpath->image;
    ASSERT_FALSE(before.isNull());
    EXPECT_EQ(before.pixelColor(5, 5), QColor(0, 0, 255)) << "the first heading's blue box";
    window.hsbPath->setValue(10);
    EXPECT_NE(window.picpath->image, before);
    EXPECT_EQ(window.picpath->image.pixelColor(5, 5), QColor(0, 0, 255)) << "headings stay";
    // A very narrow window keeps a picture of 4 margins.
    window.resize(60, 300);
    QApplication::processEvents();
    EXPECT_EQ(window.picpath->width(), 4 * window.picpath->x());
}

// The program's default game puts back the windows it records as open, each where it
// was and owned as it was, through the program's own window calls.
TEST_F(FilesTest, TheDefaultGameReopensTheWindowsItRecords) {
    InstallProgramWindows();
    platform::SetMessagePresenter(&Boxes());
    auto* table = new frmCrapTable;
    table->show();
    AutoBetWindowLeft = 1500;
    AutoBetWindowTop = 1200;
    AutoBetWindowWidth = 9000;
    AutoBetWindowHeight = 6000;
    ShowWindowByName("frmAutoBet", true);
    ShowWindowByName("frmHotKeys", false);
    frmRYON::Show();
    frmDice::Show();
    ShowTablePalette(true);
    ShowWindowByName("frmProp", true);
    QApplication::processEvents();
    AutoBetWindowOwned = true;  // as the owned editor's deactivation leaves it
    Save(Path("default.crp"));

    Windows().UnloadWindowsButTable();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AutoBetWindowLeft = AutoBetWindowTop = 0;
    ASSERT_EQ(frmAutoBet::Instance(), nullptr);
    ASSERT_TRUE(OpenGame(Path("default.crp"))) << LastError;
    QApplication::processEvents();

    ASSERT_NE(frmAutoBet::Instance(), nullptr);
    EXPECT_TRUE(frmAutoBet::Instance()->isVisible());
    EXPECT_TRUE(ShownOwned(frmAutoBet::Instance())) << "owned by the table window, as it was";
    EXPECT_EQ(AutoBetWindowLeft, 1500.0f);
    EXPECT_EQ(AutoBetWindowTop, 1200.0f);
    ASSERT_NE(frmHotKeys::Instance(), nullptr);
    EXPECT_TRUE(frmHotKeys::Instance()->isVisible());
    EXPECT_FALSE(ShownOwned(frmHotKeys::Instance()));
    ASSERT_NE(frmRYON::Existing(), nullptr);
    EXPECT_TRUE(frmRYON::Existing()->isVisible());
    ASSERT_NE(frmDice::Existing(), nullptr);
    EXPECT_TRUE(frmDice::Existing()->isVisible());
    EXPECT_TRUE(MoveWindowOpen);
    ASSERT_NE(CenterBetsWindow(), nullptr) << "the centre-bets window comes back";
    EXPECT_TRUE(CenterBetsWindow()->isVisible());

    Windows().UnloadWindowsButTable();
    QApplication::processEvents();
    delete table;  // gone without the table's own closing questions
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    InstallWindowCalls({});
}

// Shown through the table window's menus with Ctrl held, each tool window is the table
// window's own; shown without, it is free. The game file keeps each as it was shown and
// reopens it so: an owned window's parent is the table window again, and it carries the
// mark that its next save records. The rolls strip opens as the table's either way.
TEST_F(FilesTest, EachWindowIsReopenedOwnedAsItWasShown) {
    InstallProgramWindows();
    platform::SetMessagePresenter(&Boxes());
    auto* table = new frmCrapTable;
    table->show();
    QApplication::processEvents();
    const struct {
        const char* item;
        const char* form;
    } kWindows[] = {
        {"mnuAutoBet", "frmAutoBet"},      {"mnuAutoPlay", "frmAutoPlay"},
        {"mnuHotKeys", "frmHotKeys"},      {"mnuDiceRollFiles", "frmDiceRollFiles"},
        {"mnuSessionsLog", "frmSessions"}, {"mnuEventsLog", "frmEventsLog"},
        {"mnuRolls", "frmRolls"},          {"mnuSummary", "frmSummary"},
        {"mnuBankroll", "frmBankroll"},    {"mnuBetPossibilities", "frmBetPossibilities"},
    };
    auto unload = [] {
        Windows().UnloadWindowsButTable();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (const bool ctrl : {true, false}) {
        SCOPED_TRACE(ctrl ? "shown with Ctrl held" : "shown free");
        for (const auto& w : kWindows) {
            if (ctrl) QTest::keyPress(table->windowHandle(), Qt::Key_Control, Qt::ControlModifier);
            table->menus->Item(w.item)->trigger();
            if (ctrl) QTest::keyRelease(table->windowHandle(), Qt::Key_Control, Qt::NoModifier);
            QApplication::processEvents();
        }
        // Back on the table window to save it, every window has noted how it was shown.
        table->activateWindow();
        QApplication::processEvents();
        Save(Path("default.crp"));
        unload();
        ASSERT_TRUE(OpenGame(Path("default.crp"))) << LastError;
        QApplication::processEvents();
        for (const auto& w : kWindows) {
            FormEntry* f = FindForm(w.form);
            ASSERT_TRUE(f && f->Widget()) << w.form << " is reopened";
            const bool owned = ctrl || std::string(w.form) == "frmRolls";
            EXPECT_EQ(ShownOwned(f->Widget()), owned) << w.form;
            // Owned: the table window is its parent, or (the docked rolls strip) an ancestor.
            bool on_table = false;
            for (QWidget* p = f->Widget()->parentWidget(); p && !on_table; p = p->parentWidget())
                on_table = p == table;
            EXPECT_EQ(on_table, owned) << w.form;
        }
        unload();
    }
    delete table;  // gone without the table's own closing questions
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    InstallWindowCalls({});
}

}  // namespace
}  // namespace marlowen

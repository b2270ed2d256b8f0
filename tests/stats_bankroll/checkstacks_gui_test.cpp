// The checkstacks window as a user works it: a cell clicked and typed into, the arrow
// keys, undo and redo, the clipboard commands, the rail stacks and the reports.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "app/window_registry_qt.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "stats/bankroll/bankroll_windows_qt.h"
#include "stats/bankroll/frmCheckStacks.h"
#include "stats/bankroll/state.h"
#include "support/test_support.h"
#include "ui/file_request.h"
#include "ui/message.h"

namespace marlowen {
namespace {

using testing::Boxes;

// Each test drives a real window with mouse and key events or its menu handlers, then checks the
// shared game state it writes: Bets, CheckStackName and RailStackMap. SetUp seats Ann at 1 and Cy
// at 3, leaving seat 2 empty, and puts rail stacks 1 to 4 on the checkstacks of the same number,
// so a test can tell a changed entry from an untouched one.
class CheckStacksWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayerName[1] = "Ann";
        PlayerName[3] = "Cy";
        PlayerCount = 2;
        for (int seat : {1, 3})
            for (int k = 1; k <= 4; ++k) RailStackMap[seat][k] = CheckStackSlot(k);
        CheckStacksSeat = 1;
        // Open goes through ShowWindowByName, so the window calls have to be installed before a
        // test body runs.
        InstallBankrollWindows(Windows());
    }
    void TearDown() override {
        for (frmCheckStacks* w : frmCheckStacks::OpenWindows()) w->close();
        // Events queued by the closing run here, while the window calls are still installed; the
        // next line replaces them with empty ones.
        QApplication::processEvents();
        InstallWindowCalls({});
    }
    // Opens a further window on every call and returns the last entry of OpenWindows, which the
    // tests take to be the newest.
    static frmCheckStacks* Open() {
        ShowWindowByName("frmCheckStacks", false, true);
        QApplication::processEvents();
        frmCheckStacks* w = frmCheckStacks::OpenWindows().back();
        // A set size keeps the number of visible rows, and with it the page step, independent of
        // the default size.
        w->resize(520, 560);
        w->activateWindow();
        QApplication::processEvents();
        return w;
    }
    // A click on the cell of row `row` of the value (or name) column.
    static void ClickCell(frmCheckStacks* w, int row, bool name) {
        // The x lands 4 pixels right of the label's left edge (-8 + 12), inside the column below
        // it.
        const int x = name ? w->lblName->x() - 8 + 12 : w->lblValue->x() - 8 + 12;
        // The scroll position is subtracted because y counts from the first visible row. With a
        // line height of 20 and no scrolling, row 7 gives 7 * 20 + 10 = 150, the middle of the
        // line. The helper does not scroll, so the row must already be in view.
        const int y = (row - w->vsbCheckStacks->value()) * w->LineHeight + w->LineHeight / 2;
        QTest::mouseClick(w->picCheckStacks, Qt::LeftButton, {}, QPoint(x, y));
        QApplication::processEvents();
    }
};

TEST_F(CheckStacksWindow, TypingStoresEveryKeystrokeAndUndoStepsBack) {
    frmCheckStacks* w = Open();
    ASSERT_EQ(w->CSPlayer, 1);
    // Cleared after opening, so that a true value below can come from the typing alone.
    GameChanged = false;
    ClickCell(w, 7, false);
    EXPECT_EQ(w->EditorRow(), 7);
    QTest::keyClicks(w->txtCheckStack, "25");
    EXPECT_EQ(Bets[1][CheckStackSlot(7)], Money::Units(25));
    EXPECT_TRUE(GameChanged);
    QTest::keyClick(w->txtCheckStack, Qt::Key_Right);
    // Right changes the column and keeps the row, which is why the name typed next is stored under
    // checkstack 7.
    EXPECT_TRUE(w->EditorOnName());
    QTest::keyClicks(w->txtCheckStack, "Tips");
    EXPECT_EQ(CheckStackName[1][7], "Tips");
    // Letters, a second point and a fifth decimal are refused in a value cell.
    QTest::keyClick(w->txtCheckStack, Qt::Key_Left);
    // Puts the cursor behind "25" with no selection, so the keys are appended instead of replacing
    // the value.
    w->txtCheckStack->end(false);
    // The x is refused, ".5" gives 25.5, the second point is refused and "123" fills the four
    // decimals; the 4 and the 5 no longer fit.
    QTest::keyClicks(w->txtCheckStack, "x.5.12345");
    EXPECT_EQ(w->txtCheckStack->text(), "25.5123");
    EXPECT_EQ(Bets[1][CheckStackSlot(7)], *Money::FromDouble(25.5123));
    // Undo twice steps back over the last two keystrokes, Redo forward again.
    w->mnuUndo_Click();
    // From 25.5123 the two steps go to 25.512 and then 25.51. A refused key must leave no
    // snapshot, or these steps would be spent on the 4 and the 5.
    w->mnuUndo_Click();
    EXPECT_EQ(Bets[1][CheckStackSlot(7)], *Money::FromDouble(25.51));
    w->mnuRedo_Click();
    EXPECT_EQ(Bets[1][CheckStackSlot(7)], *Money::FromDouble(25.512));
    // The name was typed before the snapshots walked here, so each of them already holds it.
    EXPECT_EQ(CheckStackName[1][7], "Tips");
}

TEST_F(CheckStacksWindow, ArrowKeysMoveBetweenCellsWithinTheGrid) {
    frmCheckStacks* w = Open();
    ClickCell(w, 0, false);
    QTest::keyClick(w->txtCheckStack, Qt::Key_Up);
    // The top row is an edge: Up neither wraps to row 99 nor leaves the grid.
    EXPECT_EQ(w->EditorRow(), 0);
    QTest::keyClick(w->txtCheckStack, Qt::Key_Left);  // already in the value column
    EXPECT_FALSE(w->EditorOnName());
    QTest::keyClick(w->txtCheckStack, Qt::Key_Down);
    EXPECT_EQ(w->EditorRow(), 1);
    QTest::keyClick(w->txtCheckStack, Qt::Key_PageDown);
    EXPECT_EQ(w->EditorRow(), 1 + w->vsbCheckStacks->pageStep());
    // Twenty more pages overshoot the end for any page step of 5 or more, so the row must be
    // clamped to 99, the last checkstack.
    for (int i = 0; i < 20; ++i) QTest::keyClick(w->txtCheckStack, Qt::Key_PageDown);
    EXPECT_EQ(w->EditorRow(), 99);
    QTest::keyClick(w->txtCheckStack, Qt::Key_Down);
    EXPECT_EQ(w->EditorRow(), 99);
    // The grid has to scroll along with the editor, or the cell being edited would be out of view.
    EXPECT_EQ(w->vsbCheckStacks->value(), w->vsbCheckStacks->maximum());
}

TEST_F(CheckStacksWindow, CutOfPartOfAValueStoresWhatTheEditorShows) {
    frmCheckStacks* w = Open();
    // Set before the click, because the editor takes its text from the stored value when the cell
    // is opened.
    Bets[1][CheckStackSlot(9)] = Money::Units(1234);
    ClickCell(w, 9, false);
    w->txtCheckStack->setSelection(2, 2);  // "34"
    w->mnuCut_Click();
    EXPECT_EQ(QApplication::clipboard()->text(), "34");
    EXPECT_EQ(w->txtCheckStack->text(), "12");
    // Cut changes the editor text without a keystroke, yet must store the remainder just as typing
    // does.
    EXPECT_EQ(Bets[1][CheckStackSlot(9)], Money::Units(12));
    // Copy with nothing selected leaves the clipboard as it was.
    w->txtCheckStack->deselect();
    w->mnuCopy_Click();
    EXPECT_EQ(QApplication::clipboard()->text(), "34");
    // The delete-all questions: No keeps everything.
    Boxes().Expect("delete ALL the CheckStack values for Ann?", 7);
    w->mnuDeleteAll_Click(1);
    EXPECT_EQ(Bets[1][CheckStackSlot(9)], Money::Units(12));
    // The answer 6 is Yes, where the 7 above was No; only now may the value become zero.
    Boxes().Expect("delete ALL the CheckStack values for Ann?", 6);
    w->mnuDeleteAll_Click(1);
    EXPECT_EQ(Bets[1][CheckStackSlot(9)], Money());
}

TEST_F(CheckStacksWindow, TheRailStacksMustDifferAndThenMoveTheTable) {
    frmCheckStacks* w = Open();
    w->mnuSetStacks_Click();
    ASSERT_TRUE(w->picSetStacks->isVisible());
    EXPECT_EQ(w->txtStackNum[1]->text(), "1");
    // Entries 2 and 4 now both say 7, a clash that shows up only when the boxes are compared with
    // each other.
    w->txtStackNum[2]->setText("7");
    w->txtStackNum[4]->setText("7");
    Boxes().Expect("Each CheckStack entry should be a different number.", 1);
    w->cmdOK_Click();
    // The entries are checked before any is stored: a refused set leaves even the first changed
    // one at its old checkstack.
    EXPECT_EQ(RailStackMap[1][2], CheckStackSlot(2));
    EXPECT_TRUE(w->picSetStacks->isVisible());
    // Emptying the box ends the clash, since the empty entry counts as 0 and no other box holds 0.
    w->txtStackNum[4]->setText("");
    w->cmdOK_Click();
    EXPECT_EQ(RailStackMap[1][2], CheckStackSlot(7));
    EXPECT_EQ(RailStackMap[1][4], CheckStackSlot(0));  // an empty box is checkstack 0
    EXPECT_FALSE(w->picSetStacks->isVisible());
}

TEST_F(CheckStacksWindow, TheClipboardReportAndItsRange) {
    frmCheckStacks* w = Open();
    Bets[1][CheckStackSlot(7)] = Money::Units(25);
    CheckStackName[1][7] = "Tips";
    // The last two arguments are what the user types into the box, here the first and last
    // checkstack.
    Boxes().Expect("copy to the clipboard", 1, "0", "9");
    w->Output(4);
    const QString text = QApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith("Marlowen CheckStacks\r\n"));
    // A row is the number padded to two places, the value and the name, separated by tabs.
    EXPECT_TRUE(text.contains("\r\n 7\t25\tTips\r\n"));
    // Checkstack 9 is zero and unnamed: its row is still written, with both fields blank.
    EXPECT_TRUE(text.endsWith(" 9\t\t\r\n"));
    // A range beyond 99 leaves the clipboard as it held.
    Boxes().Expect("copy to the clipboard", 1, "95", "120");
    w->Output(3);
    // Comparing with the earlier report shows that the refused range did not even clear the
    // clipboard.
    EXPECT_EQ(QApplication::clipboard()->text(), text);
    // A text file with a range beyond 99 is refused with a word.
    Boxes().Expect("that you'd like to include", 1, "-3", "5");
    Boxes().Expect("numbered 0 to 99", 1);
    w->Output(1);
}

// Every box the window opens can be closed by the user: each has a button (a box with
// none opened 48 pixels high, and no key closed it), and its refusals show the stop icon.
TEST_F(CheckStacksWindow, EveryBoxItOpensHasAButton) {
    frmCheckStacks* w = Open();
    w->mnuSetStacks_Click();
    w->txtStackNum[2]->setText("7");
    w->txtStackNum[4]->setText("7");
    Boxes().Expect("Each CheckStack entry should be a different number.", MsgResultCode::Ok);
    w->cmdOK_Click();
    Boxes().Expect("that you'd like to include", MsgResultCode::Ok, "-3", "5");
    Boxes().Expect("The checkstacks to report are numbered 0 to 99.", MsgResultCode::Ok);
    w->Output(1);
    Boxes().Expect("that you'd like to print", MsgResultCode::Ok, "95", "120");
    Boxes().Expect("Confirm ready to print?", MsgResultCode::Yes);
    Boxes().Expect("The checkstacks to print are numbered 0 to 99.", MsgResultCode::Ok);
    w->Output(0);
    // Stands in for the file dialog: it answers OK with a path in a folder that does not exist, so
    // the range passes and the write itself fails.
    Windows().FileDialog = [](const std::string&, const std::string&,
                              const std::vector<std::string>&, std::int32_t) {
        FileChosenPath = "/nonexistent-folder/stacks.txt";
        MsgResult = MsgResultCode::Ok;
    };
    Boxes().Expect("that you'd like to include", MsgResultCode::Ok, "0", "9");
    Boxes().Expect("The checkstacks could not be written to", MsgResultCode::Ok);
    w->Output(1);
    constexpr std::int32_t kButtons =
        MsgStyle::ButtonOk | MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::ButtonCancel;
    // One box for the clash, two for the refused file range, three for printing and two for the
    // failed write make eight. Asserting the count first keeps the loop from passing on an empty
    // list.
    ASSERT_EQ(Boxes().Shown().size(), 8u);
    for (const platform::MessageRequest& box : Boxes().Shown()) {
        // One of the four button bits is enough; which button it is depends on the box.
        EXPECT_NE(box.style_flags & kButtons, 0) << box.text;
        const bool refusal = box.text.find("numbered 0 to 99") != std::string::npos ||
                             box.text.find("could not") != std::string::npos;
        if (refusal) {
            // The mask keeps the icon part of the style, so the buttons do not disturb the
            // comparison.
            EXPECT_EQ(box.style_flags & 0xF00, MsgStyle::IconStop) << box.text;
        }
    }
}

TEST_F(CheckStacksWindow, ANewWindowOpensOnTheSameSeatWithTheNextNumber) {
    frmCheckStacks* w = Open();
    // The index counts occupied seats, not seat numbers: entry 1 is the second player, Cy at seat
    // 3.
    w->cmbPlayer->setCurrentIndex(1);
    EXPECT_EQ(w->CSPlayer, 3);
    w->mnuFontSize_Click(2);
    // Called directly, so the hand-over to the next window does not depend on when the platform
    // moves the focus.
    w->Form_Deactivate();
    frmCheckStacks* second = Open();
    EXPECT_EQ(second->windowTitle(), "CheckStacks 2");
    // SetUp chose seat 1, so a 3 here must have been carried over from the first window.
    EXPECT_EQ(second->CSPlayer, 3);
    EXPECT_EQ(second->CSFontSize, w->CSFontSize);
    EXPECT_EQ(CheckStacksWindows.count, 2);
}

}  // namespace
}  // namespace marlowen

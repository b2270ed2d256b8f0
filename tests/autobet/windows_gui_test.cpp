// The steps window's hand-shake with a running script (a clock that stands still and a
// Next clicked from the message loop), and the permissions window, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <vector>

#include "autobet/compiler/code.h"
#include "autobet/editor/state.h"
#include "autobet/runtime/frmPermissions.h"
#include "autobet/runtime/frmSteps.h"
#include "autobet/runtime/run_all.h"
#include "autobet/runtime/runtime_calls.h"
#include "autobet/runtime/state.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "support/test_support.h"
#include "ui/language.h"

namespace marlowen::testing {
namespace {

namespace Tk = AutoBetTokenKind;
using I = AutoBetInstruction;

// A script of seat 2 with three statements that do nothing ("action 117").
void ThreeStepProgram() {
    // Entry 0 is an empty instruction, so the script itself begins at index 1. The number of each
    // boundary is added to the token kind: the marks run from 1 to 4 and the three actions stand
    // between them, one to a statement, which is why the runs below can pause three times.
    AutoBetProgram = {I{},
                      {Tk::ScriptStart, 2},
                      {Tk::EndOfStatement + 1, 0},
                      {Tk::Action, 117},
                      {Tk::EndOfStatement + 2, 0},
                      {Tk::Action, 117},
                      {Tk::EndOfStatement + 3, 0},
                      {Tk::Action, 117},
                      {Tk::EndOfStatement + 4, 0}};
    ProgramStrings.assign(1, {});
    StatementBuffer.assign(201, {});
}

class StepsWindow : public ::testing::Test {
  protected:
    // The order matters: the table of calls is emptied first, then the steps window adds its own,
    // and DoEvents is set last so that neither install can replace it.
    void SetUp() override {
        InstallWindowCalls({});
        InstallStepsWindow(Windows());
        // Pending Qt events are handled before the hook runs, so the hook finds the window as the
        // message loop left it. A test without a hook leaves on_turn empty, and calling an empty
        // std::function would throw.
        Windows().DoEvents = [this] {
            ++turns;
            QApplication::processEvents();
            if (on_turn) on_turn();
        };
        PlayerName[2] = "Ann";
        HyperDrive = false;
        // Steps are shown only when these settings agree with the script: the editor's seat must
        // be the script's seat 2 and Hyper-Drive must be off. Other tests below break one of them
        // at a time.
        ShowSteps = true;
        AutoBetWindowOpen = true;
        EditorSeat = 2;
        EditLines = {"", "a", "b", "c"};
        ThreeStepProgram();
    }
    void TearDown() override {
        frmSteps::Unload();
        // A window closed by its close box deletes itself from the event loop, which a
        // test may not reach again: let it go here, or the last test of a run leaves it
        // behind for the leak check.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<frmSteps*>(w)) delete w;
        // Drops the DoEvents closure, which holds a pointer to this fixture, before the fixture is
        // destroyed.
        InstallWindowCalls({});
    }
    int turns = 0;
    // Plays the user. RunAllAutoBets does not return while a step waits, so a test can click,
    // close or stop only from inside the DoEvents calls the run makes.
    std::function<void()> on_turn;
};

TEST_F(StepsWindow, NextLetsEachStepGoOnAndTheRunUnloadsTheWindow) {
    ScopedFakeClock clock;  // stands still: only the unloading ends the closing pause
    std::vector<QString> texts, titles;
    on_turn = [&] {
        frmSteps* w = frmSteps::Instance();
        // Turns also come while no step is waiting, so they are skipped here. Since the click
        // below clears StepWaiting at once, each pause is recorded a single time.
        if (!w || !StepWaiting) return;
        texts.push_back(w->lblStatus->text());
        titles.push_back(w->windowTitle());
        EXPECT_TRUE(w->isVisible());
        QTest::mouseClick(w->cmdNextAutoBet, Qt::LeftButton);
        EXPECT_FALSE(StepWaiting);
    };
    RunAllAutoBets();
    // An assertion rather than an expectation, because the loop below indexes three entries.
    ASSERT_EQ(texts.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i], "Action taken.");
        EXPECT_EQ(titles[i], "Auto-Bet Steps (Ann)");
    }
    EXPECT_EQ(frmSteps::Instance(), nullptr);
    EXPECT_TRUE(ShowSteps);  // unloaded by the run, not by the user
    EXPECT_FALSE(AutoBetRunning);
    // The timer must lie at least 0.6 seconds behind the clock: with the clock at 100 it may be
    // 99.4 at most. The 1e-9 allows for rounding in the subtraction.
    EXPECT_LE(PaceTimer, clock.clock.seconds - 0.6 + 1e-9);
}

TEST_F(StepsWindow, ClosingTheWindowTurnsStepsOffAndTheRunGoesOn) {
    ScopedFakeClock clock;
    int shown = 0;
    on_turn = [&] {
        frmSteps* w = frmSteps::Instance();
        if (!w || !StepWaiting) return;
        ++shown;
        // Closing is done in the middle of the run's wait. It must release that wait and clear
        // ShowSteps, yet leave the other two statements to run.
        w->close();  // the close box
    };
    RunAllAutoBets();
    EXPECT_EQ(shown, 1);  // no more pauses once closed
    EXPECT_FALSE(ShowSteps);
    EXPECT_FALSE(AutoBetRunning);
}

TEST_F(StepsWindow, NoStepsForAnotherSeatsScriptOrInHyperDrive) {
    // Round 0 has the editor on seat 1 while the script belongs to seat 2; round 1 has the right
    // seat but Hyper-Drive on.
    for (int round = 0; round < 2; ++round) {
        EditorSeat = round == 0 ? 1 : 2;
        HyperDrive = round == 1;
        bool loaded = false;
        // Remembers a window seen on any turn, since one that was loaded could be gone again by
        // the time the run returns.
        on_turn = [&] { loaded = loaded || frmSteps::Instance() != nullptr; };
        RunAllAutoBets();
        EXPECT_FALSE(loaded) << round;
    }
    // The flag is global, and SetUp clears it only for tests of this fixture.
    HyperDrive = false;
}

TEST_F(StepsWindow, AStopElsewhereEndsTheWaitingRun) {
    ScopedFakeClock clock;
    int shown = 0;
    on_turn = [&] {
        // The hook never presses Next, so it counts turns that find a step waiting, not statements
        // passed. The increment stands last in the condition so that other turns do not count.
        if (frmSteps::Instance() && StepWaiting && ++shown == 2) AutoBetRunning = false;
    };
    RunAllAutoBets();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(frmSteps::Instance(), nullptr);
    // A stop from elsewhere unloads the window as the end of a run does, and must not be taken for
    // the user closing it.
    EXPECT_TRUE(ShowSteps);
}

TEST_F(StepsWindow, CaptionsAndLayoutFollowTheLanguageAndFont) {
    UiLanguage = 1;
    FontSize = 13;
    frmSteps::ShowStep("Auto-Bet Steps", "one\rtwo");
    frmSteps* w = frmSteps::Instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cmdNextAutoBet->text(), QString::fromUtf8("&Próximo"));
    // The carriage return in the message reaches the label as a line feed.
    EXPECT_EQ(w->lblStatus->text(), "one\ntwo");
    // Next overlaps the bottom edge of Help by one pixel: with Help at y 10 and 25 high, Next
    // starts at 34.
    EXPECT_EQ(w->cmdNextAutoBet->y(), w->cmdHelp->y() + w->cmdHelp->height() - 1);
    EXPECT_LE(w->lblStatus->x() + w->lblStatus->width(), w->cmdHelp->x());
    const QFontMetrics fm(w->lblStatus->font());
    EXPECT_EQ(w->lblStatus->height(), 4 * fm.height());
    UiLanguage = 0;
}

// --- permissions

TEST(PermissionsWindow, SeatsFlagsClicksAndTheFocusMark) {
    PlayerName[1] = "Joe";
    PlayerName[3] = "Ann";
    AllowNewSession[1] = true;
    AllowFileActions[1] = true;
    AllowActForOthers[1] = false;
    AllowNewSession[2] = false;  // an empty seat keeps its flags
    AllowActForOthers[2] = true;
    AllowNewSession[3] = AllowFileActions[3] = AllowActForOthers[3] = false;
    // Cleared so that the later check shows that a click set it.
    GameChanged = false;
    frmPermissions w(nullptr);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), "Auto-bet Permissions");
    EXPECT_EQ(w.lblPlayer[1]->text(), "Joe");
    EXPECT_TRUE(w.chkAllowReset[1]->isChecked());
    EXPECT_TRUE(w.chkAllowActProb[1]->isChecked());
    EXPECT_FALSE(w.chkAllowAct4Others[1]->isChecked());
    EXPECT_EQ(w.lblPlayer[2]->text(), "");
    for (QCheckBox* b : {w.chkAllowReset[2], w.chkAllowActProb[2], w.chkAllowAct4Others[2]}) {
        EXPECT_FALSE(b->isChecked());
        EXPECT_FALSE(b->isEnabled());
    }
    // The box for the empty seat 2 shows unticked while the stored flag stays true, so filling the
    // window must not write back what it shows.
    EXPECT_TRUE(AllowActForOthers[2]);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(w.chkAllowReset[i]->size(), QSize(16, 16));
        const QRect t = w.lblTitle[1]->geometry();
        // The column is placed from its title: for a title at x 100 and 80 wide, each box starts
        // at 100 + 40 - 6 = 134.
        EXPECT_EQ(w.chkAllowReset[i]->x(), t.x() + t.width() / 2 - 6);
    }
    // The point (8, 8) is the middle of the 16 by 16 box.
    QTest::mouseClick(w.chkAllowAct4Others[3], Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(AllowActForOthers[3]);
    EXPECT_TRUE(GameChanged);
    QTest::mouseClick(w.chkAllowReset[1], Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_FALSE(AllowNewSession[1]);
    w.chkAllowReset[1]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w.FocusMarked(), w.chkAllowReset[1]);
    QTest::keyClick(&w, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_NE(w.FocusMarked(), w.chkAllowReset[1]);
    EXPECT_NE(w.FocusMarked(), nullptr);
    const QSize small = w.size();
    FontSize = 13;
    // This second window is built after the font size changes and is never shown, so its layout
    // must be complete once it is constructed. The boxes alone keep their 16 pixels.
    frmPermissions large(nullptr);
    EXPECT_GT(large.width(), small.width());
    EXPECT_GT(large.height(), small.height());
    EXPECT_EQ(large.chkAllowReset[8]->size(), QSize(16, 16));
}

}  // namespace
}  // namespace marlowen::testing

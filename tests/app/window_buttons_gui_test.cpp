// The window manager's buttons of the dialogs that have no minimise or maximise box: some
// window managers (openbox) draw them on every dialog, and a dialog minimised or maximised
// by them is put back as it was at once. Such managers draw a close button too; on a box
// without a close box of its own it presses the box's own way out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>

#include "app/every_window.h"
#include "autobet/compiler/edit_text.h"

namespace marlowen::testing {
namespace {

// The window manager's close, as the window system hands it to the window.
void CloseFromWindowManager(QWidget* w) {
    ASSERT_NE(w->windowHandle(), nullptr);
    QCloseEvent close;
    QCoreApplication::sendEvent(w->windowHandle(), &close);
    QApplication::processEvents();
}

// The window manager minimises the window, then maximises it, as the window gets it:
// whether it was put back to its normal state each time.
bool MinimiseAndMaximisePutBack(QWidget* w) {
    for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
        w->setWindowState(state);
        if (!QTest::qWaitFor([w] { return w->windowState() == Qt::WindowNoState; }, 5000))
            return false;
    }
    return true;
}

class WindowButtons : public ::testing::Test {
  protected:
    void TearDown() override {
        OnlineRole = 0;
        ShowSteps = false;
    }
    ProgramTable program;
};

// Each window as the program shows it (a modal one modeless here), then closed by the
// window manager: what that close leaves.
TEST_F(WindowButtons, EachDialogPutsBackTheWindowManagersMinimiseAndItsCloseIsItsOwnWayOut) {
    struct Row {
        std::string name;
        std::function<QWidget*()> open;
        std::function<void(QWidget*)> closed;
    };
    auto gone = [](QWidget* w) { EXPECT_FALSE(w->isVisible()); };
    const Row rows[] = {
        {"about", [] { return Shown(new frmAbout(frmCrapTable::Instance())); }, gone},
        {"new session",
         [] {
             MsgResult = MsgResultCode::Yes;
             return Shown(new frmNew(frmCrapTable::Instance()));
         },
         [](QWidget* w) {
             EXPECT_FALSE(w->isVisible());
             EXPECT_EQ(MsgResult, MsgResultCode::Cancel);
         }},
        {"new session, online form: OK, as Cancel is disabled",
         [] {
             OnlineRole = 3;
             ClientHosting = 0;
             MsgResult = MsgResultCode::Yes;
             return Shown(new frmNew(frmCrapTable::Instance()));
         },
         [](QWidget* w) {
             EXPECT_FALSE(w->isVisible());
             EXPECT_EQ(MsgResult, MsgResultCode::Yes) << "not Cancel";
             OnlineRole = 0;
         }},
        {"message box: dismissed",
         [] {
             platform::MessageRequest r;
             r.text = "Click an open position on the rail to add a player.";
             r.title = "Add a Player";
             r.style_flags = MsgStyle::ButtonOk;
             r.mode = 0;
             frmMsg::ShowRequest(r);
             return Shown(frmMsg::Current());
         },
         [](QWidget*) { EXPECT_EQ(frmMsg::Current(), nullptr); }},
        {"Configure",
         [] {
             ConfigurePage = 0;
             auto* w = new frmConfigure(frmCrapTable::Instance());
             w->setAttribute(Qt::WA_DeleteOnClose);
             return Shown(w);
         },
         [](QWidget*) { EXPECT_EQ(FindForm("frmConfigure"), nullptr); }},
        {"paths", [] { return Shown(new frmPath(frmCrapTable::Instance())); }, gone},
        {"file chooser", [] { return Shown(new frmFile(frmCrapTable::Instance())); },
         [](QWidget*) {
             for (QWidget* t : QApplication::topLevelWidgets())
                 if (qobject_cast<frmFile*>(t)) {
                     EXPECT_FALSE(t->isVisible());
                 }
         }},
        {"script permissions", [] { return Shown(new frmPermissions(frmCrapTable::Instance())); },
         gone},
        {"script steps: turned off",
         [] {
             ShowSteps = true;
             frmSteps::ShowStep("Ann", "Bet 5 on the Pass Line");
             return Shown(frmSteps::Instance());
         },
         [](QWidget*) {
             EXPECT_EQ(frmSteps::Instance(), nullptr);
             EXPECT_FALSE(ShowSteps);
         }},
        {"table palette",
         [] {
             ShowTablePalette(true);
             return Shown(TablePalette());
         },
         [](QWidget*) {
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             EXPECT_EQ(TablePalette(), nullptr);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QPointer<QWidget> w = row.open();
        ASSERT_TRUE(w);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        EXPECT_TRUE(MinimiseAndMaximisePutBack(w));
        CloseFromWindowManager(w);
        row.closed(w);
        CloseAllButTable();
    }
}

// The settle window, run as a roll runs it: the window manager's close answers Same Bet,
// which leaves the bet as it stands; where the bet may only come down, Take Bet and
// Winnings, the one answer left.
TEST_F(WindowButtons, TheWindowManagersCloseOfTheSettleWindowLeavesTheBetOrTakesItDown) {
    struct Case {
        const char* name;
        BetKind kind;
        std::int32_t choice;  // the button pressed
        bool bet_stays;
    };
    const Case cases[] = {{"Pass Line won", BetKind::PassLine, 1, true},
                          {"Come won on a seven: it may only come down", BetKind::Come, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t kind = K(c.kind);
        Bankroll[1] = *Money::FromDouble(1000);
        Bets[1][kind] = BetsAtRoll[1][kind] = TotalOnTable[1] = *Money::FromDouble(10);
        BetWorkingState[1][kind] = 1;
        WinningBetHandling[1] = 0;
        SettleWinChoice[1] = 4;
        Die1 = 3;
        Die2 = 4;
        DiceTotal = 7;
        bool put_back = false, closed = false;
        QTimer::singleShot(0, [&] {
            frmSettleBet* w = frmSettleBet::Existing();
            if (!w || !w->isVisible()) return;
            put_back = MinimiseAndMaximisePutBack(w);
            CloseFromWindowManager(w);
            closed = !w->isVisible();
            // A close that does nothing leaves the roll waiting: the test lets it go.
            if (!closed) w->cmdHandle[0]->click();
        });
        SettleBet(1, 1, kind);
        EXPECT_TRUE(put_back);
        EXPECT_TRUE(closed);
        EXPECT_EQ(SettleWinChoice[1], c.choice);
        EXPECT_EQ(Bets[1][kind].IsZero(), !c.bet_stays);
        Bets[1][kind] = BetsAtRoll[1][kind] = Money{};
        SettlePressBlocked = false;
    }
}

}  // namespace
}  // namespace marlowen::testing

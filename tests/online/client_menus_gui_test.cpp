// The online window's menu bar and the clients menu's private entries: what each role
// sees, and what each entry asks and sends. Sends are kept by a scripted socket array.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include "app/program_windows.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "online/frmOnline.h"
#include "online/frm_online.h"
#include "online/host.h"
#include "online/session.h"
#include "online/state.h"
#include "online_fixture.h"
#include "platform/message_presenter.h"
#include "platform/qt/qt_platform.h"
#include "support/test_support.h"
#include "ui/frmMsg.h"
#include "ui/message.h"
#include "ui/message_keys.h"

namespace marlowen::testing {
namespace {

// Drives a real online window through its menus and buttons while scripted sockets stand for the
// network and scripted boxes answer the questions. A test sets the global role, state and table
// list, or delivers frames that change them, then triggers an entry and reads back the widgets,
// the boxes shown and the frames sent. Expected boxes are queued before the action that opens
// them, because the answer is taken during that action. The role, the state, the chat and the box
// record are globals shared with the program, so each test sets up the ones it depends on.
class OnlineMenus : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallProgramWindows();
        platform::SetMessagePresenter(&Boxes());
        play::HouseTable(AppPath);
        LobbyHost.clear();  // no lobby to reach or start
        w = new frmOnline(nullptr);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // The layer keeps a pointer to a fixture member, so it is of use no longer than the test
        // object lives.
        InstallSocketLayer(&sockets);
    }
    void TearDown() override {
        // The window goes first, while the calls and the presenter it may still use are in place;
        // the calls are emptied after that.
        EndClientWindow(w);
        InstallWindowCalls({});
        std::remove((AppPath + "restore host.crp").c_str());
        GameChanged = false;
    }
    // Looks the entry up by its Qt object name; a name that is not in the Find menu gives null,
    // and triggering that would crash the test.
    QAction* FindEntry(const char* name) { return w->mnuFind->findChild<QAction*>(name); }
    // An action can report itself visible while the bar that carries it is hidden, so both are
    // asked.
    bool Shown(QAction* a) { return a->isVisible() && w->menuBar->isVisible(); }

    frmOnline* w = nullptr;
    ScriptedSockets sockets;
    ScopedFakeClock clock;
};

TEST_F(OnlineMenus, FindBringsTheFirstMatchingTableToTheTopOfTheList) {
    OnlineRole = 3;
    OnlineState = 2;
    TableListShown = true;
    LobbyTables.resize(60);  // more than the list shows at once
    // The filler names hold none of the words searched for below, so a hit can come from the four
    // changed rows alone.
    for (std::size_t i = 0; i < LobbyTables.size(); ++i) {
        LobbyTables[i].GameName = "Table " + std::to_string(i);
        LobbyTables[i].HostName = "host" + std::to_string(i);
        LobbyTables[i].Status = "Open";
    }
    // Rows 12 and 20 both match "PIT", one by host and one by game name; expecting 12 shows that
    // the lower row wins whichever field matched.
    LobbyTables[12].HostName = "The Pit Boss";
    LobbyTables[20].GameName = "Pit stop";
    // A name well past the first seat: a search that read just the first name would miss it.
    LobbyTables[17].Names[5] = "Bob";
    LobbyTables[25].Notes = "Craps and DICE all night";
    w->Refresh();
    ASSERT_TRUE(Shown(w->mnuFind->menuAction()));
    EXPECT_FALSE(w->mnuHost->isVisible());
    EXPECT_FALSE(w->mnuWelcome->isVisible());

    struct Case {
        const char* entry;
        const char* typed;
        int result;  // the answer's button
        int row;     // -1: the list stays where it is
        // Whether a second box follows the question. Row -1 does not tell this by itself: "poker"
        // gets the box, an empty answer does not.
        bool not_found;
    };
    const Case cases[] = {
        {"mnuGameHost", "PIT", MsgResultCode::Ok, 12, false},  // a host name, before a game name
        {"mnuPlayer", "bob", MsgResultCode::Ok, 17, false},
        {"mnuNotes", "dice", MsgResultCode::Cancel, 25, false},  // Cancel searches too
        {"mnuNotes", "poker", MsgResultCode::Ok, -1, true},
        {"mnuPlayer", "", MsgResultCode::Ok, -1, false},  // nothing typed: no search
    };
    for (const Case& c : cases) {
        // Back to the first row before each case. Otherwise the "poker" case would start at row
        // 25, left by "dice", and its expected row 0 would fail.
        w->picTables->setCurrentRow(0);
        w->picTables->scrollToTop();
        Boxes().Expect("to find", c.result, c.typed);
        if (c.not_found) Boxes().Expect("Not found", MsgResultCode::Ok);
        FindEntry(c.entry)->trigger();
        EXPECT_EQ(Boxes().Remaining(), 0u) << c.entry << " " << c.typed;
        // The item under a point just inside the top left corner is the first row in view. Row 25
        // can get there because 34 more rows lie below it to scroll over.
        const int top = w->picTables->row(w->picTables->itemAt(2, 2));
        EXPECT_EQ(w->picTables->currentRow(), c.row < 0 ? 0 : c.row) << c.typed;
        EXPECT_EQ(top, c.row < 0 ? 0 : c.row) << c.typed;
    }
    // The last case typed nothing and so raised no second box, which makes the newest box the
    // question itself.
    EXPECT_EQ(Boxes().Shown().back().title, "Find");
}

TEST_F(OnlineMenus, ChoosingATableEmptiesTheChatAndAClosedOneIsRefused) {
    OnlineRole = 3;
    OnlineState = 2;
    TableListShown = true;
    LobbyTables.resize(3);
    for (std::size_t i = 0; i < LobbyTables.size(); ++i) {
        LobbyTables[i].GameName = "Table " + std::to_string(i);
        LobbyTables[i].Address = "10.1.0." + std::to_string(i + 1);
        LobbyTables[i].Status = "Open";
    }
    LobbyTables[1].Status = "Closed";
    LobbyTables[2].Connecting = true;  // an earlier choice that never answered
    // Gives the chat something to lose: one line must survive the refusal, and none the accepted
    // choice.
    AddText2Chat(ChatLine("Ann", "see you at table 0"));
    w->Refresh();
    ASSERT_TRUE(w->cmdJoin->isVisible());

    // The refusal is tried first, since a successful join would already have emptied the chat.
    w->picTables->setCurrentRow(1);
    Boxes().Expect("The selected table is closed.", MsgResultCode::Ok);
    QTest::mouseClick(w->cmdJoin, Qt::LeftButton);
    EXPECT_EQ(Boxes().Shown().back().title, "Pit");
    EXPECT_EQ(ChatLines.size(), 1u);
    EXPECT_NE(sockets.State(kTableSocket), kSocketConnecting);

    w->picTables->setCurrentRow(0);
    QTest::mouseClick(w->cmdJoin, Qt::LeftButton);
    EXPECT_TRUE(ChatLines.empty());
    EXPECT_EQ(sockets.State(kTableSocket), kSocketConnecting);
    // The mark moves to the table now being tried, and the stale one on table 2 is cleared with
    // it.
    EXPECT_TRUE(LobbyTables[0].Connecting);
    EXPECT_FALSE(LobbyTables[2].Connecting);
    EXPECT_EQ(LobbyCaption, "Standby ...");
}

// A table joined by its address (Ctrl+click on Marlowen Pit) starts with an empty chat, as
// one chosen in the list does: the chat of the table left does not come along.
TEST_F(OnlineMenus, ADirectConnectionStartsTheNewTableWithAnEmptyChat) {
    OnlineRole = 3;
    // The scripted state is changed before the handler is called, here and below, so that the
    // handler finds the socket already in the state it is told about.
    sockets.state[kLobbySocket] = kSocketConnected;
    OnSocketConnected(kLobbySocket);
    OnlineState = 2;
    TableListShown = true;
    LobbyTables.resize(1);
    LobbyTables[0].GameName = "Craps Night";
    LobbyTables[0].Address = "10.1.0.1";
    LobbyTables[0].Status = "Open";
    w->Refresh();
    w->picTables->setCurrentRow(0);
    QTest::mouseClick(w->cmdJoin, Qt::LeftButton);
    ASSERT_EQ(sockets.State(kTableSocket), kSocketConnecting);
    sockets.state[kTableSocket] = kSocketConnected;
    OnSocketConnected(kTableSocket);
    sockets.Deliver(kTableSocket, Msg(OnlineMsg::NameAccepted, "Bob\t4\t"));
    ASSERT_EQ(OnlineState, 4);
    sockets.Deliver(kTableSocket, ChatLine("Ann", "see you at the next table"));
    sockets.state[kTableSocket] = kSocketClosed;
    OnSocketClosed(kTableSocket);  // the host went: back in the lobby
    // Both the entries and the drawn text must be there beforehand, or the checks for an empty
    // chat at the end would pass without proving anything.
    ASSERT_GE(ChatLines.size(), 1u);
    w->Refresh();
    ASSERT_TRUE(w->cmdPit->isVisible());
    ASSERT_FALSE(w->picChat->document()->toPlainText().isEmpty());

    Boxes().Expect("The table's address", MsgResultCode::Ok, "10.2.0.7");
    // The Control modifier turns the click into the question for an address; the answer queued
    // above is what gets dialled and remembered.
    QTest::mouseClick(w->cmdPit, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(Boxes().Remaining(), 0u);
    EXPECT_EQ(Boxes().Shown().back().title, "Direct connection");
    EXPECT_EQ(sockets.State(kTableSocket), kSocketConnecting);
    EXPECT_EQ(LastTableAddress, "10.2.0.7");
    EXPECT_TRUE(ChatLines.empty());
    EXPECT_TRUE(w->picChat->document()->toPlainText().isEmpty())
        << w->picChat->document()->toPlainText().toStdString();
}

// Escape in the table's password and name questions is their Cancel: the join ends, and
// nothing is sent to the table.
TEST_F(OnlineMenus, EscapeCancelsThePasswordAndTheNameQuestion) {
    const struct {
        const char* title;
        std::string frame;
        // The kind of frame an answer would have been sent as; none of it may reach the table.
        OnlineMsg answer;
    } cases[] = {
        {"Password", Msg(OnlineMsg::Password, "\tabc123\tsalt"), OnlineMsg::Password},
        {"Welcome!", Msg(OnlineMsg::Welcome, "Welcome to Craps Night"), OnlineMsg::Welcome},
    };
    // The real Qt presenter, because a scripted box would answer by itself and never see a key
    // press.
    platform::SetMessagePresenter(&platform::QtMessagePresenterInstance());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        InstallSocketLayer(&sockets);
        // Empties the record so that the second round judges its own frames.
        sockets.sent.clear();
        OnlineRole = 3;
        OnlineState = 3;
        sockets.state[kTableSocket] = kSocketConnected;
        std::string shown;
        bool stayed_open = false;
        // Queued before the frame is delivered: Deliver does not return until the box is answered,
        // so the key press has to come from the box's own event loop.
        QTimer::singleShot(0, [&] {
            frmMsg* box = frmMsg::Current();
            ASSERT_NE(box, nullptr);
            shown = box->windowTitle().toStdString();
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
            // Compares pointers without touching the box, which may be gone once Escape has closed
            // it.
            stayed_open = frmMsg::Current() == box;
            if (stayed_open) {  // answered, so that the test goes on
                box->txtInput[0]->setText("Bob");
                box->cmdButton_Click(0);
            }
        });
        sockets.Deliver(kTableSocket, c.frame);
        EXPECT_EQ(shown, c.title);
        EXPECT_FALSE(stayed_open);
        EXPECT_EQ(MsgResult, MsgResultCode::Cancel);
        EXPECT_EQ(sockets.State(kTableSocket), kSocketClosed);
        EXPECT_TRUE(sockets.Of(kTableSocket, Code(c.answer)).empty())
            << ::testing::PrintToString(sockets.sent[kTableSocket]);
    }
    // The scripted boxes come back for the teardown, which runs after this.
    platform::SetMessagePresenter(&Boxes());
}

TEST_F(OnlineMenus, AClientAtATableAsksForTheWelcomeAndToHost) {
    OnlineRole = 3;
    OnlineState = 3;
    sockets.state[kTableSocket] = kSocketConnected;
    // HOSTABLE in the second field is what brings up the Host menu; the same frame with "Ann"
    // there takes it away further down.
    sockets.Deliver(kTableSocket, Msg(OnlineMsg::TableInfo, "Craps Night\tHOSTABLE\t"));
    EXPECT_TRUE(Shown(w->mnuHost));
    EXPECT_FALSE(w->mnuWelcome->isVisible());
    Boxes().Expect("What's your name?", MsgResultCode::Ok, "Bob");
    sockets.Deliver(kTableSocket, Msg(OnlineMsg::Welcome, "Welcome to Craps Night"));
    EXPECT_EQ(sockets.Last(kTableSocket), Msg(OnlineMsg::Welcome, "Bob"));
    sockets.Deliver(kTableSocket, Msg(OnlineMsg::NameAccepted, "Bob\t4\t"));
    EXPECT_TRUE(Shown(w->mnuWelcome));
    EXPECT_FALSE(w->mnuFind->menuAction()->isVisible());

    // Choosing the entry sends a bare request. The text is shown when the host's reply arrives, so
    // the box is queued between the two.
    w->mnuWelcome->trigger();
    EXPECT_EQ(sockets.Last(kTableSocket), Msg(OnlineMsg::WelcomeText));
    Boxes().Expect("Welcome to Craps Night", MsgResultCode::Ok);
    sockets.Deliver(kTableSocket, Msg(OnlineMsg::WelcomeText,
                                      "Welcome to Craps Night\r\rYou're observing the game."));
    EXPECT_EQ(Boxes().Shown().back().title, "Welcome");

    // Asking to host and, once approved, to stop: the box's answer sends.
    Boxes().Expect("Would you like to host this table?", MsgResultCode::Yes);
    w->mnuHost->trigger();
    EXPECT_EQ(Boxes().Shown().back().title, "Hosting");
    EXPECT_EQ(Boxes().Shown().back().mode, 10);
    // Over the online window: a click there does not hide the question behind it.
    EXPECT_EQ(Boxes().Shown().back().owner, static_cast<void*>(static_cast<QWidget*>(w)));
    // The question does not act on its answer by itself: the follow-up, looked up by the box's
    // title, sends the request, so the test runs it by hand.
    RunMsgKeyFollowUp(MsgTitle);
    EXPECT_EQ(sockets.Last(kTableSocket), Msg(OnlineMsg::HostRequest));
    Boxes().Expect("approved to host", MsgResultCode::Ok);
    // Starts at a value other than 12, so that the 12 expected below must come from the approval.
    HyperDriveThrottle = 3;
    sockets.Deliver(kTableSocket, Msg(OnlineMsg::HostRequest, "-1"));
    EXPECT_EQ(w->cmdJoin->text(), "&Lockout bets");
    EXPECT_TRUE(w->cmdJoin->isVisible());
    EXPECT_EQ(HyperDriveThrottle, 12);
    // The same entry now asks the opposite question, since the approval has made this client the
    // host.
    Boxes().Expect("Would you like to stop hosting this table?", MsgResultCode::Yes);
    w->mnuHost->trigger();
    EXPECT_EQ(Boxes().Shown().back().owner, static_cast<void*>(static_cast<QWidget*>(w)));
    RunMsgKeyFollowUp(MsgTitle);
    EXPECT_EQ(sockets.Last(kTableSocket), Msg(OnlineMsg::EndClientHosting));

    // A host that offers nothing has no Host menu; the lobby view has neither, only Help.
    sockets.Deliver(kTableSocket, Msg(OnlineMsg::TableInfo, "Craps Night\tAnn\t"));
    EXPECT_FALSE(w->mnuHost->isVisible());
    Connect2Lobby();
    EXPECT_FALSE(w->mnuWelcome->isVisible());
    for (QAction* a : w->menuBar->actions())
        EXPECT_EQ(a->isVisible(), a == w->mnuHelp) << a->text().toStdString();
}

TEST_F(OnlineMenus, ALostTableTakesItsMenusAway) {
    WelcomedAtAHostableTable(sockets);
    ASSERT_TRUE(Shown(w->mnuHost));
    ASSERT_TRUE(Shown(w->mnuWelcome));
    sockets.state[kTableSocket] = kSocketClosed;
    // No Refresh follows: handling the closed connection must update the menus itself.
    ConnectionClosed(kTableSocket);
    EXPECT_EQ(LobbyCaption, "Connection lost");
    EXPECT_FALSE(w->mnuHost->isVisible());
    EXPECT_FALSE(w->mnuWelcome->isVisible());
}

TEST_F(OnlineMenus, TheHiddenEntriesSendOnlyToTheSelectedClients) {
    MinBuyIn = Money::Units(100);
    MaxBuyIn = Money::Units(1000);
    sockets.state[kLobbySocket] = kSocketConnected;
    EnterHostMode();
    ASSERT_TRUE(OpenTable());
    // Each client goes through the whole admission: accepted, greeted, then named. Bob is on
    // socket 2 and Cy on socket 3.
    for (const auto& [socket, name] : {std::pair{2, "Bob"}, std::pair{3, "Cy"}}) {
        sockets.Accept(socket);
        sockets.Deliver(socket, Msg(OnlineMsg::Hello));
        sockets.Deliver(socket, std::string(Msg(OnlineMsg::Welcome)) + name);
    }
    const std::int32_t bob = ClientIndexBySocket(2);
    ASSERT_GT(bob, 0);
    // Bob alone is selected; Cy is the control who must receive nothing.
    OnlineClients[static_cast<std::size_t>(bob)].Selected = true;
    w->Refresh();
    // Opening the menu normally leaves both entries out, yet they can still be triggered in code,
    // as the steps below do.
    w->OpenClientsMenu(w->mapToGlobal(QPoint(10, 10)));
    EXPECT_FALSE(w->mnuSendMessage->isVisible());
    EXPECT_FALSE(w->mnuSendClipboard->isVisible());
    w->mnuClients->hide();

    // Counted after the admission, whose frames are in the record too; the same count at the end
    // shows that none of the sends reached Cy.
    const std::size_t before3 = sockets.sent[3].size();
    // Text is typed but the box is cancelled. Two triggers with a single message on Bob's socket
    // prove that the first was dropped.
    Boxes().Expect("selected clients", MsgResultCode::Cancel, "not this");
    w->mnuSendMessage->trigger();
    Boxes().Expect("selected clients", MsgResultCode::Ok, "meet me at the bar");
    w->mnuSendMessage->trigger();
    EXPECT_EQ(Boxes().Shown().back().title, "Private message");
    EXPECT_EQ(sockets.Of(2, "PRIVATE_MESSAGE_FROM_HOST ").size(), 1u);
    EXPECT_EQ(sockets.Last(2), "PRIVATE_MESSAGE_FROM_HOST meet me at the bar");

    QApplication::clipboard()->setText("table 7, 9 pm");
    w->mnuSendClipboard->trigger();
    EXPECT_EQ(sockets.Last(2), Msg(OnlineMsg::Clipboard, "table 7, 9 pm"));
    const std::size_t bob_sent = sockets.sent[2].size();
    // 10000 characters are over what may be sent: a box says so, and Bob's count stays as it was,
    // so no shortened text goes out either.
    QApplication::clipboard()->setText(QString(10000, 'x'));
    Boxes().Expect("too long to send", MsgResultCode::Ok);
    w->mnuSendClipboard->trigger();
    EXPECT_EQ(sockets.sent[2].size(), bob_sent);
    EXPECT_EQ(sockets.sent[3].size(), before3);

    // Closing asks first because clients are connected; the answer is queued so that the table is
    // shut before the teardown.
    Boxes().Expect("Closing the table will disconnect all clients.", MsgResultCode::Yes);
    CloseTable();
}

}  // namespace
}  // namespace marlowen::testing

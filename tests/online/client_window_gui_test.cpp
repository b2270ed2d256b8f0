// A client's online window over real TCP, with a listening socket of the test as its
// table: the window comes back to its kept place when the table connection opens, a lost
// connection says when in the chat, and closing the window with restore.crp gone gives
// the one "Restore error" box; a host that quits during a lockout leaves no "No more bets"
// on the table.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>

#include "app/program_windows.h"
#include "dice/play_table.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "online/frmOnline.h"
#include "online/frm_online.h"
#include "online/messages.h"
#include "online/session.h"
#include "online/state.h"
#include "online/wire.h"
#include "platform/message_presenter.h"
#include "stats/rolls/state.h"
#include "support/test_support.h"
#include "table/draw/state.h"
#include "table/draw/table_view_qt.h"
#include "table/window/frmCrapTable.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

TEST(ClientWindow, ComesBackToItsPlaceSaysWhenItLostTheTableAndRestoresWithOneBox) {
    InstallProgramWindows();
    platform::SetMessagePresenter(&Boxes());
    play::HouseTable(AppPath);
    std::remove((AppPath + "restore.crp").c_str());
    LobbyHost.clear();  // no lobby: nothing to start or reach
    OnlineWindowLeft = 1500;
    OnlineWindowTop = 1200;
    OnlineWindowWidth = 8000;
    OnlineWindowHeight = 6000;
    auto* w = new frmOnline(nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const QRect kept = w->geometry();
    w->move(kept.topLeft() + QPoint(90, 70));  // moved in the lobby: no place of a table
    QTest::qWait(20);
    ASSERT_NE(w->geometry().topLeft(), kept.topLeft());

    QTcpServer table;
    ASSERT_TRUE(table.listen(QHostAddress::LocalHost, 0));
    JoinTable("127.0.0.1:" + std::to_string(table.serverPort()));
    ASSERT_TRUE(table.waitForNewConnection(5000));
    QTcpSocket* host = table.nextPendingConnection();
    ASSERT_TRUE(QTest::qWaitFor([] { return OnlineState == 3; }, 5000));
    EXPECT_EQ(w->geometry().topLeft(), kept.topLeft());
    // The size as kept, within what the frame (known once shown) takes.
    EXPECT_NEAR(w->geometry().width(), kept.width(), 8);
    EXPECT_NEAR(w->geometry().height(), kept.height(), 8);

    const auto frame = *wire::BuildFrame(Msg(OnlineMsg::NameAccepted, "Bob\t4\t"));
    host->write(frame.data(), static_cast<qint64>(frame.size()));
    ASSERT_TRUE(QTest::qWaitFor([] { return OnlineState == 4; }, 5000));
    ScopedFakeClock clock;
    clock.clock.seconds = 15 * 3600 + 7 * 60;
    host->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return OnlineState < 4; }, 5000));
    ASSERT_FALSE(ChatLines.empty());
    EXPECT_NE(ChatLines.back().find("Disconnected at 3:07 pm"), std::string::npos)
        << ChatLines.back();

    // Closing: nothing is connected, so only the restore question, then its one box.
    Boxes().Expect("restore your table", MsgResultCode::Yes);
    Boxes().Expect("Unable to restore.", MsgResultCode::Ok);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmOnline::Existing(), nullptr);
    EXPECT_EQ(Boxes().Remaining(), 0u);
    std::remove((AppPath + "online roll history.rol").c_str());
    InstallWindowCalls({});
    GameChanged = false;
}

void HostSends(QTcpSocket* host, const std::string& msg) {
    const auto frame = *wire::BuildFrame(wire::ToWire(msg));
    host->write(frame.data(), static_cast<qint64>(frame.size()));
    host->flush();
}

// The program's windows on the house table and the online window shown, with no lobby to
// start or reach.
frmOnline* ShowLobbyWindow() {
    InstallProgramWindows();
    platform::SetMessagePresenter(&Boxes());
    play::HouseTable(AppPath);
    LobbyHost.clear();
    auto* w = new frmOnline(nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
}

// Closed offline, the table not restored: nothing of the window or its game is left.
void CloseUnrestored(frmOnline* w) {
    Boxes().Expect("restore your table", MsgResultCode::No);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmOnline::Existing(), nullptr);
    std::remove((AppPath + "online roll history.rol").c_str());
    InstallWindowCalls({});
    GameChanged = false;
}

// Left and joined again: the lobby's "Connection lost" is not shown at the table; and the
// chat draws each speaker's name in the speaker's colour.
TEST(ClientWindow, RejoinedShowsNoLostConnectionAndColoursTheSpeakers) {
    frmOnline* w = ShowLobbyWindow();
    QTcpServer table;
    ASSERT_TRUE(table.listen(QHostAddress::LocalHost, 0));
    const std::string address = "127.0.0.1:" + std::to_string(table.serverPort());
    QTcpSocket* host = nullptr;
    const auto join = [&] {
        JoinTable(address);
        ASSERT_TRUE(table.waitForNewConnection(5000));
        host = table.nextPendingConnection();
        ASSERT_TRUE(QTest::qWaitFor([] { return OnlineState == 3; }, 5000));
        HostSends(host, Msg(OnlineMsg::TableInfo, "Game\tBoss\t"));
        HostSends(host, Msg(OnlineMsg::NameAccepted, "Bob\t4\t"));
        ASSERT_TRUE(QTest::qWaitFor([] { return OnlineState == 4; }, 5000));
    };
    join();
    host->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return OnlineState < 4; }, 5000));
    EXPECT_TRUE(w->lblLobby->isVisible());
    EXPECT_EQ(w->lblLobby->text(), "Connection lost");
    join();
    EXPECT_FALSE(w->lblLobby->isVisible()) << w->lblLobby->text().toStdString();

    // The host blue in a red frame, a seated player on the seat's colour (a light one
    // framed in black), anybody else red.
    PlayerName[3] = "Ann";
    SeatColor[3] = 0x00FFFF;  // yellow: light
    PlayerName[5] = "Cy";
    SeatColor[5] = 0x800000;  // dark blue
    for (const char* line : {"Boss \x01hello", "Ann \x01hi", "Cy \x01hey", "Zed \x01yo"})
        HostSends(host, line);
    ASSERT_TRUE(QTest::qWaitFor([] { return ChatLines.size() >= 4; }, 5000));
    QTextDocument* doc = w->picChat->document();
    const auto format_of = [&](const QString& name) {
        const int at = doc->toPlainText().indexOf(name);
        EXPECT_GE(at, 0) << name.toStdString();
        QTextCursor c(doc);
        c.setPosition(at + 1);
        return c.charFormat();
    };
    EXPECT_EQ(format_of(" Boss ").foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(format_of(" Ann ").background().color(), QColor(255, 255, 0));
    EXPECT_EQ(format_of(" Ann ").foreground().color(), QColor(0, 0, 0));
    EXPECT_EQ(format_of(" Cy ").background().color(), QColor(0, 0, 128));
    EXPECT_EQ(format_of(" Cy ").foreground().color(), QColor(255, 255, 255));
    EXPECT_EQ(format_of(" Zed ").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(format_of("yo").foreground().color(), QColor(0, 0, 0));
    ASSERT_EQ(w->picChat->Frames().size(), 2u);  // the host's and the light seat's
    EXPECT_EQ(w->picChat->Frames()[0].colour, QColor(255, 0, 0));
    EXPECT_EQ(w->picChat->Frames()[1].colour, QColor(0, 0, 0));
    EXPECT_FALSE(w->picChat->FrameRect(w->picChat->Frames()[0]).isEmpty());
    PlayerName[3].clear();
    PlayerName[5].clear();

    host->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return OnlineState < 4; }, 5000));
    CloseUnrestored(w);
}

// The lobby's terms come from a file its keeper wrote with any editor: each line shows
// on a row of its own, with no empty row between, whatever ended it.
TEST(ClientWindow, TheLobbysTermsShowALineARowWhateverEndsThem) {
    frmOnline* w = ShowLobbyWindow();
    TermsShown = true;
    for (const char* end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(::testing::PrintToString(end));
        TermsText = std::string("Play fair.") + end + end + "Be kind." + end;
        w->Refresh();
        EXPECT_EQ(w->txtTerms->toPlainText().toStdString(), "Play fair.\n\nBe kind.");
    }
    TermsShown = false;
    TermsText.clear();
    CloseUnrestored(w);
}

// The host quits while bets are locked out: the table's red "No more bets" goes with the
// table, and stays gone through closing the online window and rolling offline (F2).
TEST(ClientWindow, AHostThatQuitsDuringALockoutTakesNoMoreBetsWithIt) {
    InstallProgramWindows();
    platform::SetMessagePresenter(&Boxes());
    play::HouseTable(AppPath);
    LobbyHost.clear();
    frmCrapTable table;
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    auto* w = new frmOnline(nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    JoinTable("127.0.0.1:" + std::to_string(server.serverPort()));
    ASSERT_TRUE(server.waitForNewConnection(5000));
    QTcpSocket* host = server.nextPendingConnection();
    ASSERT_TRUE(QTest::qWaitFor([] { return OnlineState == 3; }, 5000));
    HostSends(host, Msg(OnlineMsg::NameAccepted, "Bob\t4\t"));
    HostSends(host, Code(OnlineMsg::LockoutBets));
    ASSERT_TRUE(QTest::qWaitFor([] { return OnlineState == 5; }, 5000));
    QLabel* banner = table.picOnlineStatusBox;
    ASSERT_TRUE(banner->isVisible());
    EXPECT_EQ(QColor(table.picOnlineStatus.pixel(12, 12)), QColor(255, 0, 0));

    host->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return OnlineState < 4; }, 5000));
    EXPECT_FALSE(banner->isVisible());
    Boxes().Expect("restore your table", MsgResultCode::No);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(frmOnline::Existing(), nullptr);
    EXPECT_EQ(Boxes().Remaining(), 0u);
    // Playing on alone, on the built-in generator.
    play::SeatPlayer(1, "Ann", Money::Units(1000));
    RngKind = 3;
    const std::int32_t rolls = TableRolls(kCurrentSession);
    QTest::keyClick(table.picTable, Qt::Key_F2);
    EXPECT_EQ(TableRolls(kCurrentSession), rolls + 1);
    EXPECT_FALSE(banner->isVisible());

    std::remove((AppPath + "online roll history.rol").c_str());
    InstallWindowCalls({});
    GameChanged = false;
}

}  // namespace
}  // namespace marlowen::testing

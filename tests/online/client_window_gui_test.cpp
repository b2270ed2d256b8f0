// A client's online window over real TCP, with a listening socket of the test as its
// table: the window comes back to its kept place when the table connection opens, a lost
// connection says when in the chat, and closing the window with restore.crp gone gives
// the one "Restore error" box.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <cstdio>

#include "app/program_windows.h"
#include "dice/play_table.h"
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
#include "support/test_support.h"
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

}  // namespace
}  // namespace marlowen::testing

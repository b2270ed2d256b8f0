// A client's online window over real TCP whose table or lobby goes away while one of its
// modal boxes is open: the box is answered only once the close has been handled, inside an
// event loop of its own as the real box runs one. The program lives on, says why the join
// ended, and no ended session stays set.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>

#include "app/program_windows.h"
#include "dice/play_table.h"
#include "files/game_file.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "lobby_peer.h"
#include "online/frmOnline.h"
#include "online/frm_online.h"
#include "online/host.h"
#include "online/messages.h"
#include "online/session.h"
#include "online/state.h"
#include "online/transport.h"
#include "online/wire.h"
#include "platform/message_presenter.h"
#include "platform/qt/online_sockets_qt.h"
#include "support/test_support.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

// Answers a modal box by its title once `ready` holds, running an event loop until then
// (bounded) as the box's own loop would: `opened` runs as the box opens (a peer closes its
// end there), `answering` just before the answer. Each is answered once; every other box
// goes to the script of Boxes().
struct LateAnswer {
    std::function<void()> opened, answering;
    std::function<bool()> ready = [] { return true; };
    std::int32_t result = MsgResultCode::Ok;
    std::string typed;
    int asked = 0;
};

class LatePresenter final : public platform::MessagePresenter {
  public:
    std::map<std::string, LateAnswer> boxes;

    platform::MessageAnswer Present(const platform::MessageRequest& request) override {
        const auto it = boxes.find(request.title);
        if (it == boxes.end() || request.mode != 1 || it->second.asked > 0)
            return Boxes().Present(request);
        LateAnswer& box = it->second;
        ++box.asked;
        if (box.opened) box.opened();
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (box.ready()) loop.quit();
        });
        QTimer::singleShot(kRealWaitMs, &loop, &QEventLoop::quit);
        poll.start(5);
        loop.exec();
        EXPECT_TRUE(box.ready()) << request.title << ": answered before the close was seen";
        if (box.answering) box.answering();
        platform::MessageAnswer answer;
        answer.answered = true;
        answer.result = box.result;
        answer.input = box.typed;
        return answer;
    }
};

void SendFrame(QTcpSocket* peer, const std::string& msg) {
    const auto frame = *wire::BuildFrame(wire::ToWire(msg));
    peer->write(frame.data(), static_cast<qint64>(frame.size()));
    peer->flush();
}

// The window's connection to `server` (found by the port it reaches).
QTcpSocket* ConnectionTo(frmOnline* w, const QTcpServer& server) {
    for (QTcpSocket* s : w->SocketsLayer()->findChildren<QTcpSocket*>())
        if (s->state() == QAbstractSocket::ConnectedState && s->peerPort() == server.serverPort())
            return s;
    return nullptr;
}

void CloseOnlineWindow(frmOnline* w) {
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::remove((AppPath + "online roll history.rol").c_str());
}

struct BoxCase {
    const char* name;
    std::string frame;  // what the table sends, which opens the box
    const char* title;
    std::int32_t result;
    const char* typed;
};

// The table's question opens the box, then the table closes the connection; the user
// answers after that. Before, the socket was deleted inside the box's event loop under the
// read that had opened it, and Qt used it on return (a segmentation fault in QtCore).
TEST(ClosedDuringBox, TheTableClosingWhileAJoiningQuestionIsOpenEndsOnlyTheJoin) {
    const BoxCase cases[] = {
        {"password OK", Msg(OnlineMsg::Password, "\t0123456789abcdef\tsalt"), "Password",
         MsgResultCode::Ok, "secret"},
        {"password Cancel", Msg(OnlineMsg::Password, "\t0123456789abcdef\tsalt"), "Password",
         MsgResultCode::Cancel, ""},
        {"name OK", Msg(OnlineMsg::Welcome, "Welcome to the table."), "Welcome!", MsgResultCode::Ok,
         "Bob"},
        // A name the check refuses asks again only while the table is there.
        {"refused name", Msg(OnlineMsg::NameRejected, "That name is taken."), "Welcome!",
         MsgResultCode::Ok, "Bo\tb"},
    };
    InstallProgramWindows();
    play::HouseTable(AppPath);
    LobbyHost.clear();  // no lobby: nothing to start or reach
    LatePresenter late;
    platform::SetMessagePresenter(&late);
    auto* w = new frmOnline(nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTcpServer table;
    ASSERT_TRUE(table.listen(QHostAddress::LocalHost, 0));

    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        JoinTable("127.0.0.1:" + std::to_string(table.serverPort()));
        ASSERT_TRUE(table.waitForNewConnection(kRealWaitMs));
        QTcpSocket* host = table.nextPendingConnection();
        ASSERT_TRUE(QTest::qWaitFor([] { return OnlineState == 3; }, kRealWaitMs));
        QPointer<QTcpSocket> connection = ConnectionTo(w, table);
        ASSERT_FALSE(connection.isNull());
        bool alive_at_answer = false;
        late.boxes.clear();
        LateAnswer& box = late.boxes[c.title];
        box.result = c.result;
        box.typed = c.typed;
        box.opened = [&] { host->close(); };
        box.ready = [] { return OnlineState < 3; };
        box.answering = [&] { alive_at_answer = !connection.isNull(); };
        SendFrame(host, c.frame);
        ASSERT_TRUE(QTest::qWaitFor([&] { return box.asked > 0; }, kRealWaitMs));
        QTest::qWait(20);  // what Qt does with the socket after the read has returned

        EXPECT_TRUE(alive_at_answer) << "the socket was deleted while the box was open";
        EXPECT_TRUE(Boxes().Shown().empty()) << Boxes().Shown().front().text;
        Boxes().Clear();
        EXPECT_EQ(OnlineState, 0);
        EXPECT_EQ(LobbyCaption, "Connection lost");
        EXPECT_TRUE(w->lblLobby->isVisible());
        EXPECT_EQ(w->lblLobby->text(), "Connection lost");
        EXPECT_EQ(SocketState(kTableSocket), kSocketClosed);
        host->deleteLater();
    }

    platform::SetMessagePresenter(&Boxes());
    Boxes().Expect("restore your table", MsgResultCode::No);
    CloseOnlineWindow(w);
    EXPECT_EQ(frmOnline::Existing(), nullptr);
    InstallWindowCalls({});
    GameChanged = false;
}

// The lobby ends while "Terminate online session" is open, and the online window's 30-second
// tick lands while the restore question is open: the tick found the lobby gone and
// connected again, which made this copy a client once more after the session had ended
// (Game > Open refused "You're currently connected to an online game").
TEST(ClosedDuringBox, NoTickDuringTheLastQuestionsStartsTheEndedSessionAgain) {
    InstallProgramWindows();
    play::HouseTable(AppPath);
    RollHistoryPath = AppPath + "current roll history.rol";
    { std::ofstream(RollHistoryPath, std::ios::binary | std::ios::trunc); }
    SaveGame(AppPath + "restore.crp");
    const std::string lobby_host = LobbyHost;
    const std::int32_t lobby_port = LobbyPort;
    QTcpServer lobby;
    ASSERT_TRUE(lobby.listen(QHostAddress::LocalHost, 0));
    LobbyHost = "127.0.0.1";
    LobbyPort = lobby.serverPort();
    LatePresenter late;
    platform::SetMessagePresenter(&late);
    auto* w = new frmOnline(nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(QTest::qWaitFor([] { return OnlineState == 1; }, kRealWaitMs));
    ASSERT_EQ(OnlineRole, 3);

    LateAnswer& terminate = late.boxes["Terminate online session"];
    terminate.result = MsgResultCode::Yes;
    terminate.ready = [&] {
        while (QTcpSocket* s = lobby.nextPendingConnection()) s->close();
        return SocketState(kLobbySocket) == kSocketClosed;
    };
    LateAnswer& restore = late.boxes["Restore settings"];
    restore.result = MsgResultCode::Yes;
    restore.opened = [] { OnlineTimerTick(); };
    CloseOnlineWindow(w);

    EXPECT_EQ(terminate.asked, 1);
    EXPECT_EQ(restore.asked, 1);
    EXPECT_TRUE(Boxes().Shown().empty()) << Boxes().Shown().front().text;
    EXPECT_EQ(frmOnline::Existing(), nullptr);
    EXPECT_EQ(OnlineRole, 0);
    EXPECT_EQ(OnlineState, 0);
    platform::SetMessagePresenter(&Boxes());
    std::remove((AppPath + "restore.crp").c_str());
    std::remove((AppPath + "restore.crp - roll history.rol").c_str());
    std::remove(RollHistoryPath.c_str());
    LobbyHost = lobby_host;
    LobbyPort = lobby_port;
    InstallWindowCalls({});
    GameChanged = false;
}

}  // namespace
}  // namespace marlowen::testing

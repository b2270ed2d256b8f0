// The lobby program as a second process: this copy announces its table there over real
// TCP, a raw peer standing for another copy finds the table in the lobby's list, joins it
// at the address the lobby gives, is seated and bets. Every wait is bounded.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "dice/play_table.h"
#include "game/state.h"
#include "online/frm_online.h"
#include "online/host.h"
#include "online/session.h"
#include "online/state.h"
#include "online/table_frames.h"
#include "online/transport.h"
#include "online/wire.h"
#include "platform/qt/online_sockets_qt.h"
#include "support/test_support.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

quint16 FreePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

// A peer speaking literal frames; remembers every message it got.
class Peer {
  public:
    bool Connect(const QString& host, quint16 port) {
        socket_.connectToHost(host, port);
        return socket_.waitForConnected(5000);
    }
    void Send(const std::string& msg) {
        const auto frame = *wire::BuildFrame(msg);
        socket_.write(frame.data(), static_cast<qint64>(frame.size()));
        socket_.flush();
    }
    std::string Await(const std::string& code) {
        std::string found;
        (void)QTest::qWaitFor(
            [&] {
                const QByteArray data = socket_.readAll();
                cutter_.Append(
                    std::string(data.constData(), static_cast<std::size_t>(data.size())));
                std::string msg;
                while (found.empty() && cutter_.Next(msg) == wire::FrameCutter::Result::kMessage)
                    if (msg.rfind(code, 0) == 0) found = msg;
                return !found.empty();
            },
            5000);
        return found;
    }

  private:
    QTcpSocket socket_;
    wire::FrameCutter cutter_;
};

TEST(LobbyProcess, AnotherCopyFindsTheTableThereJoinsAndBets) {
    const QString program = QCoreApplication::applicationDirPath() + "/marlowen_lobby";
    const quint16 lobby_port = FreePort();
    ASSERT_GT(lobby_port, 0);
    QProcess lobby;
    lobby.start(program, {"--port", QString::number(lobby_port)});
    ASSERT_TRUE(lobby.waitForStarted(5000)) << program.toStdString();
    {
        QTcpSocket up;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                up.abort();
                up.connectToHost("127.0.0.1", lobby_port);
                return up.waitForConnected(200);
            },
            5000));
    }

    play::HouseTable(AppPath);
    platform::QtSocketLayer layer;
    InstallSocketLayer(&layer);
    LobbyHost = "127.0.0.1";
    LobbyPort = lobby_port;
    TablePort = FreePort();
    MinBuyIn = Money::Units(100);
    MaxBuyIn = Money::Units(1000);
    OnlineGameName = "Pit Boss Table";
    Connect2Lobby();
    // Connected and greeted, as the window is when its Host button is there to press.
    ASSERT_TRUE(QTest::qWaitFor([] { return OnlineState >= 1 && !LobbyCaption.empty(); }, 5000));
    EnterHostMode();
    ASSERT_TRUE(OpenTable());

    // The other copy asks the lobby for its tables and finds this one, open.
    Peer bob;
    ASSERT_TRUE(bob.Connect("127.0.0.1", lobby_port));
    std::vector<std::string> table;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            bob.Send(Msg(OnlineMsg::TableListRequest));
            const std::string list = bob.Await(Msg(OnlineMsg::TableList));
            const auto records = wire::Records(list, Msg(OnlineMsg::TableList), kLobbyTableFields);
            if (!records) return false;
            for (const auto& r : *records)
                if (r[0] == "Pit Boss Table") table = r;
            return !table.empty();
        },
        5000));
    EXPECT_EQ(table[3], "Open");
    const std::string address = table[2];
    const auto colon = address.rfind(':');
    ASSERT_NE(colon, std::string::npos) << address;
    EXPECT_EQ(address.substr(colon + 1), std::to_string(TablePort));

    Peer at_table;
    ASSERT_TRUE(at_table.Connect(QString::fromStdString(address.substr(0, colon)),
                                 static_cast<quint16>(std::stoi(address.substr(colon + 1)))));
    ASSERT_EQ(at_table.Await(Msg(OnlineMsg::Hello)), Msg(OnlineMsg::Hello));
    at_table.Send(Msg(OnlineMsg::Hello));
    ASSERT_FALSE(at_table.Await(Msg(OnlineMsg::Welcome)).empty());
    at_table.Send(Msg(OnlineMsg::Welcome, "Bob"));
    ASSERT_EQ(at_table.Await(Msg(OnlineMsg::NameAccepted)),
              Msg(OnlineMsg::NameAccepted, "Bob\t4\t"));
    at_table.Send(Msg(OnlineMsg::WantToPlay));
    ASSERT_FALSE(at_table.Await(Msg(OnlineMsg::TableSpot)).empty());
    at_table.Send(Msg(OnlineMsg::TableSpot, "5"));
    ASSERT_EQ(at_table.Await(Msg(OnlineMsg::BuyIn)), Msg(OnlineMsg::BuyIn));
    at_table.Send(Msg(OnlineMsg::BuyIn, "500"));
    ASSERT_EQ(at_table.Await(Msg(OnlineMsg::Seated)), Msg(OnlineMsg::Seated, "5\t500\t"));
    at_table.Send(Msg(OnlineMsg::Bet, "5\t1\t10\t0\t0\t"));
    const std::string answer = at_table.Await(Msg(OnlineMsg::Bet, "5\t1\t"));
    EXPECT_EQ(answer, BetRecord(5, 1));
    EXPECT_EQ(Bets[5][1], Money::Units(10));

    // The lobby now lists Bob at the table.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            bob.Send(Msg(OnlineMsg::TableListRequest));
            const auto records = wire::Records(bob.Await(Msg(OnlineMsg::TableList)),
                                               Msg(OnlineMsg::TableList), kLobbyTableFields);
            return records && !records->empty() && (*records)[0][9 + 5] == "Bob";  // seat 5
        },
        5000));

    Boxes().Expect("Closing the table will disconnect all clients.", MsgResultCode::Yes);
    CloseTable();
    InstallSocketLayer(nullptr);
    std::remove((AppPath + "restore host.crp").c_str());
    lobby.kill();
    lobby.waitForFinished(5000);
}

}  // namespace
}  // namespace marlowen::testing

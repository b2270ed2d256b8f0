// One copy hosting over real TCP on 127.0.0.1 through the Qt socket layer, and a raw peer
// that speaks literal frames as a client would. Every wait is bounded.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTest>

#include "dice/play_table.h"
#include "game/state.h"
#include "online/host.h"
#include "online/table_frames.h"
#include "online/transport.h"
#include "online/wire.h"
#include "platform/qt/online_sockets_qt.h"
#include "support/test_support.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

class RawPeer {
  public:
    explicit RawPeer(quint16 port) { socket_.connectToHost("127.0.0.1", port); }
    bool Connected() {
        return QTest::qWaitFor([&] { return socket_.state() == QAbstractSocket::ConnectedState; },
                               5000);
    }
    void Send(const std::string& msg) {
        const auto frame = *wire::BuildFrame(msg);
        socket_.write(frame.data(), static_cast<qint64>(frame.size()));
        socket_.flush();
    }
    // Waits (at most five seconds) for a message starting with `code`.
    std::string Await(const std::string& code) {
        std::string found;
        (void)QTest::qWaitFor(
            [&] {
                const QByteArray data = socket_.readAll();
                cutter_.Append(
                    std::string(data.constData(), static_cast<std::size_t>(data.size())));
                std::string msg;
                while (cutter_.Next(msg) == wire::FrameCutter::Result::kMessage) {
                    seen_.push_back(msg);
                    if (found.empty() && msg.rfind(code, 0) == 0) found = msg;
                }
                return !found.empty();
            },
            5000);
        return found;
    }

  private:
    QTcpSocket socket_;
    wire::FrameCutter cutter_;
    std::vector<std::string> seen_;
};

TEST(Loopback, AClientIsAdmittedAndSeatedOverRealSockets) {
    play::HouseTable(AppPath);
    platform::QtSocketLayer layer;
    InstallSocketLayer(&layer);
    TablePort = 0;  // the system picks a free port
    MinBuyIn = Money::Units(100);
    MaxBuyIn = Money::Units(1000);
    EnterHostMode();
    ASSERT_TRUE(OpenTable());
    const auto port = static_cast<quint16>(layer.ListeningPort());
    ASSERT_GT(port, 0);

    RawPeer bob(port);
    ASSERT_TRUE(bob.Connected());
    ASSERT_EQ(bob.Await("~001"), "~001");
    bob.Send("~001");
    ASSERT_FALSE(bob.Await("~004").empty());
    bob.Send("~004Bob");
    ASSERT_EQ(bob.Await("~006"), "~006Bob\t4\t");
    bob.Send("~990");
    ASSERT_FALSE(bob.Await("~008").empty());
    bob.Send("~0088");
    ASSERT_EQ(bob.Await("~009"), "~009");
    bob.Send("~009250");
    ASSERT_EQ(bob.Await("~010"), "~0108\t250\t");
    EXPECT_EQ(PlayerName[8], "Bob");
    EXPECT_EQ(Bankroll[8], Money::Units(250));

    // A peer sending a broken frame is cut off; the honest one plays on.
    RawPeer mallory(port);
    ASSERT_TRUE(mallory.Connected());
    ASSERT_EQ(mallory.Await("~001"), "~001");
    mallory.Send("~001");
    QTest::qWait(50);
    const auto clients = OnlineClients.size();
    QTcpSocket raw;
    raw.connectToHost("127.0.0.1", port);
    ASSERT_TRUE(raw.waitForConnected(5000));
    raw.write("zzzz~001");
    raw.flush();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return raw.state() != QAbstractSocket::ConnectedState; }, 5000));
    PollClients();
    EXPECT_EQ(OnlineClients.size(), clients);
    bob.Send("~7778\t1\t10\t0\t0\t");
    const std::string answer = bob.Await("~7778\t1\t");
    EXPECT_EQ(answer, BetRecord(8, 1));
    EXPECT_EQ(Bets[8][1], Money::Units(10));

    Boxes().Expect("Closing the table will disconnect all clients.", MsgResultCode::Yes);
    CloseTable();
    InstallSocketLayer(nullptr);
    std::remove((AppPath + "restore host.crp").c_str());
}

}  // namespace
}  // namespace marlowen::testing

// One copy hosting over real TCP on 127.0.0.1 through the Qt socket layer, and a raw peer
// that speaks literal frames as a client would. Every wait is bounded. The bets that travel
// are checked on the table window each side draws.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "app/program_windows.h"
#include "base/helpers.h"
#include "dice/play_table.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "lobby_peer.h"
#include "online/frmOnline.h"
#include "online/frm_online.h"
#include "online/host.h"
#include "online/messages.h"
#include "online/senders.h"
#include "online/session.h"
#include "online/table_frames.h"
#include "online/transport.h"
#include "online/wire.h"
#include "online_fixture.h"
#include "platform/message_presenter.h"
#include "platform/qt/online_sockets_qt.h"
#include "support/test_support.h"
#include "table/draw/table_view_qt.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/chips.h"
#include "table/geometry/positions.h"
#include "table/geometry/view.h"
#include "table/window/frmCrapTable.h"
#include "table/window/table_commands.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

class RawPeer {
  public:
    explicit RawPeer(quint16 port) { socket_.connectToHost("127.0.0.1", port); }
    bool Connected() {
        return QTest::qWaitFor([&] { return socket_.state() == QAbstractSocket::ConnectedState; },
                               kRealWaitMs);
    }
    void Send(const std::string& msg) {
        const auto frame = *wire::BuildFrame(msg);
        socket_.write(frame.data(), static_cast<qint64>(frame.size()));
        socket_.flush();
    }
    // Waits (at most kRealWaitMs) for a message starting with `code`.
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
            kRealWaitMs);
        return found;
    }

  private:
    QTcpSocket socket_;
    wire::FrameCutter cutter_;
    std::vector<std::string> seen_;
};

// The pixels that differ between two grabs of the table in the 13 x 13 box around a spot.
int ChangedAround(const QImage& a, const QImage& b, PixelPoint spot) {
    int changed = 0;
    for (int y = RoundEven(spot.y) - 6; y <= RoundEven(spot.y) + 6; ++y)
        for (int x = RoundEven(spot.x) - 6; x <= RoundEven(spot.x) + 6; ++x)
            changed += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return changed;
}

// The table window as start-up wires it and lays out the bets' spots.
std::unique_ptr<frmCrapTable> ShownTable() {
    InstallProgramWindows();
    platform::SetMessagePresenter(&Boxes());
    play::HouseTable(AppPath);
    SetCornerBetPositions();
    InitBetPositions();
    BuildBetOrderTable();
    auto table = std::make_unique<frmCrapTable>();
    table->resize(1000, 700);
    table->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    table->picTable->ResizeTable();
    return table;
}

// Closes a hosting online window as its user would: stop hosting, keep the online table.
void CloseHostingWindow(frmOnline* w) {
    Boxes().Expect("stop hosting the table", MsgResultCode::Yes);
    Boxes().Expect("restore your table", MsgResultCode::No);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::remove((AppPath + "online roll history.rol").c_str());
}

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
    ASSERT_EQ(bob.Await(Msg(OnlineMsg::Hello)), Msg(OnlineMsg::Hello));
    bob.Send(Msg(OnlineMsg::Hello));
    ASSERT_FALSE(bob.Await(Msg(OnlineMsg::Welcome)).empty());
    bob.Send(Msg(OnlineMsg::Welcome, "Bob"));
    ASSERT_EQ(bob.Await(Msg(OnlineMsg::NameAccepted)), Msg(OnlineMsg::NameAccepted, "Bob\t4\t"));
    bob.Send(Msg(OnlineMsg::WantToPlay));
    ASSERT_FALSE(bob.Await(Msg(OnlineMsg::TableSpot)).empty());
    bob.Send(Msg(OnlineMsg::TableSpot, "8"));
    ASSERT_EQ(bob.Await(Msg(OnlineMsg::BuyIn)), Msg(OnlineMsg::BuyIn));
    bob.Send(Msg(OnlineMsg::BuyIn, "250"));
    ASSERT_EQ(bob.Await(Msg(OnlineMsg::Seated)), Msg(OnlineMsg::Seated, "8\t250\t"));
    EXPECT_EQ(PlayerName[8], "Bob");
    EXPECT_EQ(Bankroll[8], Money::Units(250));

    // A peer sending a broken frame is cut off; the honest one plays on.
    RawPeer mallory(port);
    ASSERT_TRUE(mallory.Connected());
    ASSERT_EQ(mallory.Await(Msg(OnlineMsg::Hello)), Msg(OnlineMsg::Hello));
    mallory.Send(Msg(OnlineMsg::Hello));
    QTest::qWait(50);
    const auto clients = OnlineClients.size();
    QTcpSocket raw;
    raw.connectToHost("127.0.0.1", port);
    ASSERT_TRUE(raw.waitForConnected(kRealWaitMs));
    raw.write((std::string("zzzz") + Msg(OnlineMsg::Hello)).c_str());
    raw.flush();
    EXPECT_TRUE(QTest::qWaitFor([&] { return raw.state() != QAbstractSocket::ConnectedState; },
                                kRealWaitMs));
    PollClients();
    EXPECT_EQ(OnlineClients.size(), clients);
    bob.Send(Msg(OnlineMsg::Bet, "8\t1\t10\t0\t0\t"));
    const std::string answer = bob.Await(Msg(OnlineMsg::Bet, "8\t1\t"));
    EXPECT_EQ(answer, BetRecord(8, 1));
    EXPECT_EQ(Bets[8][K(BetKind::Lay4)], Money::Units(10));

    Boxes().Expect("Closing the table will disconnect all clients.", MsgResultCode::Yes);
    CloseTable();
    InstallSocketLayer(nullptr);
    std::remove((AppPath + "restore host.crp").c_str());
}

// The host's table window, as start-up wires it, draws a client's bet on the layout once
// the host has placed it: the checks appear at the seat's spot for that bet.
TEST(Loopback, AClientsBetIsDrawnOnTheHostsTable) {
    auto table = ShownTable();
    platform::QtSocketLayer layer;
    InstallSocketLayer(&layer);
    TablePort = 0;
    MinBuyIn = Money::Units(100);
    MaxBuyIn = Money::Units(1000);
    EnterHostMode();
    ASSERT_TRUE(OpenTable());
    RawPeer bob(static_cast<quint16>(layer.ListeningPort()));
    ASSERT_TRUE(bob.Connected());
    for (const auto& [send, answer] : std::vector<std::pair<std::string, std::string>>{
             {Msg(OnlineMsg::Hello), Msg(OnlineMsg::Welcome)},
             {Msg(OnlineMsg::Welcome, "Bob"), Msg(OnlineMsg::NameAccepted)},
             {Msg(OnlineMsg::WantToPlay), Msg(OnlineMsg::TableSpot)},
             {Msg(OnlineMsg::TableSpot, "3"), Msg(OnlineMsg::BuyIn)},
             {Msg(OnlineMsg::BuyIn, "250"), Msg(OnlineMsg::Seated)}}) {
        bob.Send(send);
        ASSERT_FALSE(bob.Await(answer).empty()) << send;
    }
    ASSERT_EQ(PlayerName[3], "Bob");

    const std::int32_t pass = K(BetKind::PassLine);
    const PixelPoint spot = CurrentView().Map(ChipPosX[3][pass], ChipPosY[3][pass]);
    const QImage before = table->picTable->grab().toImage();
    bob.Send(Msg(OnlineMsg::Bet, "3\t") + std::to_string(pass) + "\t10\t0\t0\t");
    ASSERT_FALSE(bob.Await(Msg(OnlineMsg::Bet, "3\t") + std::to_string(pass) + "\t10\t").empty());
    ASSERT_EQ(Bets[3][pass], Money::Units(10));
    const QImage after = table->picTable->grab().toImage();
    EXPECT_GT(ChangedAround(before, after, spot), 60)
        << "no check drawn at " << spot.x << "," << spot.y;

    // Taken down again, the spot is bare felt as before.
    bob.Send(Msg(OnlineMsg::Bet, "3\t") + std::to_string(pass) + "\t0\t0\t0\t");
    ASSERT_FALSE(bob.Await(Msg(OnlineMsg::Bet, "3\t") + std::to_string(pass) + "\t0\t").empty());
    const QImage cleared = table->picTable->grab().toImage();
    EXPECT_EQ(ChangedAround(before, cleared, spot), 0);

    Boxes().Expect("Closing the table will disconnect all clients.", MsgResultCode::Yes);
    CloseTable();
    InstallSocketLayer(nullptr);
    table.reset();
    InstallWindowCalls({});
    std::remove((AppPath + "restore host.crp").c_str());
    GameChanged = false;
}

// The host's roll command with the online window's own timers: a client hears the countdown and
// the lockout comes at the delay the host set; the roll the timer then makes for a shooter
// with no line bet gives the box and opens the bets again.
TEST(Loopback, TheCountdownLocksOutAtTheHostsDelay) {
    auto table = ShownTable();
    LobbyHost.clear();  // no lobby: nothing to start or reach
    auto* w = new frmOnline(nullptr);
    w->show();
    TablePort = 0;
    MinBuyIn = Money::Units(100);
    MaxBuyIn = Money::Units(1000);
    EnterHostMode();
    ASSERT_TRUE(OpenTable());
    play::SeatPlayer(1, "Ann", Money::Units(1000));
    ShooterBetRule = 1;
    LockoutDelay = 2;
    RollDelay = 2;
    RawPeer bob(static_cast<quint16>(w->SocketsLayer()->ListeningPort()));
    ASSERT_TRUE(bob.Connected());
    ASSERT_EQ(bob.Await(Msg(OnlineMsg::Hello)), Msg(OnlineMsg::Hello));

    Boxes().Expect("A line bet is required to shoot.", MsgResultCode::Ok);
    mnuRollDice_Click();  // F2
    ASSERT_EQ(bob.Await(Code(OnlineMsg::Countdown)), Msg(OnlineMsg::Countdown, "2"));
    QElapsedTimer since;
    since.start();
    ASSERT_EQ(bob.Await(Code(OnlineMsg::LockoutBets)), Msg(OnlineMsg::LockoutBets));
    // Not before the first of the two ticks has passed; how late depends on the machine.
    EXPECT_GE(since.elapsed(), 1000);
    // Two seconds later the timer's roll: refused, said, and the bets open again.
    ASSERT_EQ(bob.Await(Code(OnlineMsg::AcceptBets)), Msg(OnlineMsg::AcceptBets));
    EXPECT_EQ(Boxes().Remaining(), 0u);
    EXPECT_EQ(OnlineState, 4);
    EXPECT_EQ(SessionRollCount(), 0);

    CloseHostingWindow(w);
    table.reset();
    InstallWindowCalls({});
    std::remove((AppPath + "restore host.crp").c_str());
    GameChanged = false;
}

// A frame the host sends leaves at once, not when the thread is next idle: the roll's dice
// are sent just before the throw holds the thread for half a second.
TEST(Loopback, AFrameLeavesWhileTheHostIsBusy) {
    LobbyHost.clear();
    auto* w = new frmOnline(nullptr);
    TablePort = 0;
    EnterHostMode();
    ASSERT_TRUE(OpenTable());
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(w->SocketsLayer()->ListeningPort()));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    wire::FrameCutter cutter;
    // Waits at most two seconds for the next message; the thread does nothing else.
    const auto next = [&] {
        std::string msg;
        for (int i = 0; i < 20; ++i) {
            if (cutter.Next(msg) == wire::FrameCutter::Result::kMessage) return msg;
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char buf[4096];
            const auto n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            cutter.Append(std::string(buf, static_cast<std::size_t>(n)));
        }
        return std::string();
    };
    ASSERT_TRUE(QTest::qWaitFor([] { return OnlineClients.size() > 9; }, kRealWaitMs));
    EXPECT_EQ(next(), Msg(OnlineMsg::Hello));
    SendMsg(OnlineClients[9].Socket, Msg(OnlineMsg::RollResult, "34"));
    EXPECT_EQ(next(), Msg(OnlineMsg::RollResult, "34"));
    ::close(fd);

    CloseHostingWindow(w);
    std::remove((AppPath + "restore host.crp").c_str());
    GameChanged = false;
}

// A client's table window draws the bets its host sends for another seat.
TEST(ClientTable, TheHostsBetsAreDrawnOnTheClientsTable) {
    auto table = ShownTable();
    ScriptedSockets sockets;
    InstallSocketLayer(&sockets);
    OnlineRole = 3;
    sockets.state[kTableSocket] = kSocketConnected;
    OnSocketConnected(kTableSocket);
    sockets.Deliver(kTableSocket, Msg(OnlineMsg::NameAccepted, "Bob\t4\t"));
    sockets.Deliver(kTableSocket, Msg(OnlineMsg::Player, "6\tAnn\t500\t"));
    ASSERT_EQ(PlayerName[6], "Ann");
    const std::int32_t field = K(BetKind::Field);
    const PixelPoint spot = CurrentView().Map(ChipPosX[6][field], ChipPosY[6][field]);
    const QImage before = table->picTable->grab().toImage();
    sockets.Deliver(kTableSocket,
                    Msg(OnlineMsg::Bet, "6\t") + std::to_string(field) + "\t25\t0\t0\t");
    ASSERT_EQ(Bets[6][field], Money::Units(25));
    EXPECT_GT(ChangedAround(before, table->picTable->grab().toImage(), spot), 60);

    InstallSocketLayer(nullptr);
    OnlineRole = 0;
    OnlineState = 0;
    table.reset();
    InstallWindowCalls({});
    GameChanged = false;
}

}  // namespace
}  // namespace marlowen::testing

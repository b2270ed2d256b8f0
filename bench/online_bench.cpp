// The online table's two costs that a player feels, on the bytes as they travel (framed,
// in wire text), with the connections in memory so that only the program's work is timed:
//
//   resync  one client's full resynchronisation at an eight-seat table: the host builds
//           the whole table state for it, and the client applies every frame of it
//           (target: under 100 ms together)
//   roll    a roll at a table of eight clients: the host rolls and sends the dice to all
//           of them, then every client's whole bet upload for the next roll (its 107
//           bets, their 107 working states and its come-out flags, a Field bet changed)
//           arrives and is applied through the host's rules (target: under 200 ms)
//   flood   an honest client over real loopback connections beside a flood of connections
//           from 40 other addresses (127.0.0.2 ..), each sending only the hello, 20 and 5 a
//           second, the honest client taking 20 to 200 ms for each answer, or a person
//           typing the name for 6 s: from its connection to its seat (target: under 5 s
//           plus the typing; counters: whether it was seated, how long it took, how long
//           it took over the name, the flood's connections)
//   admit   the host's work for one connection of a flood with every waiting place taken:
//           its record, the choice of the one it pushes out, its hello answered; from one
//           address, from 40 addresses of one /24, each from a /24 of its own; and at a
//           table of eight seated players, where the hello is answered with the whole table
//           (target: under 1 ms, so that 1,000 a second leave the host most of its time)
//   greedy  the host's memory while an admitted client over a real loopback connection
//           asks for the welcome text 100,000 times and never reads: what waits to be sent
//           to it is bounded, and past the bound the client is dropped (counters: the
//           resident memory's growth in MB, whether the client was dropped)
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dice/play_table.h"
#include "dice/roll.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "online/frm_online.h"
#include "online/host.h"
#include "online/senders.h"
#include "online/state.h"
#include "online/table_frames.h"
#include "online/transport.h"
#include "online/wire.h"
#include "platform/message_presenter.h"
#include "platform/qt/online_sockets_qt.h"

namespace marlowen {
namespace {

// Keeps every byte the program sends, per connection.
class MemorySockets final : public SocketLayer {
  public:
    std::map<std::int32_t, std::int32_t> state;
    std::map<std::int32_t, std::string> sent;
    std::int32_t State(std::int32_t i) override {
        const auto it = state.find(i);
        return it == state.end() ? kSocketClosed : it->second;
    }
    std::int32_t UpperBound() override { return state.empty() ? -1 : state.rbegin()->first; }
    bool Listen(std::int32_t) override {
        state[0] = kSocketListening;
        return true;
    }
    void Connect(std::int32_t i, const std::string&, std::int32_t) override {
        state[i] = kSocketConnecting;
    }
    void Send(std::int32_t i, const std::string& bytes) override { sent[i] += bytes; }
    void Close(std::int32_t i) override {
        state[i] = kSocketClosed;
        if (forget_closed) {
            state.erase(i);
            sent.erase(i);
            address.erase(i);
        }
    }
    // Where each peer connects from; 127.0.0.1 when not given.
    std::map<std::int32_t, std::string> address;
    bool forget_closed = false;  // a closed connection leaves nothing behind
    std::string RemoteAddress(std::int32_t i) override {
        const auto it = address.find(i);
        return it == address.end() ? "127.0.0.1" : it->second;
    }
    std::string LocalAddress(std::int32_t) override { return "127.0.0.1"; }
};

platform::ScriptedPresenter g_boxes{nullptr};  // every box answered at once

void Deliver(std::int32_t socket, const std::string& msg) {
    OnSocketData(socket, *wire::BuildFrame(msg));
}

// The house table in a folder of the benchmark's own, quiet (no boxes, no roll history,
// no events log), speaking through `sockets`.
void QuietHouseTable(MemorySockets& sockets) {
    platform::SetMessagePresenter(&g_boxes);
    const std::string dir =
        (std::filesystem::temp_directory_path() / "marlowen-bench-online").string() + "/";
    std::filesystem::create_directories(dir);
    play::HouseTable(dir);
    RollHistoryPath.clear();
    EventsLogOn = false;
    InstallSocketLayer(&sockets);
}

// Eight clients on sockets 2..9 seated at 1..8 with 500 each and a Pass Line bet.
void EightClientTable(MemorySockets& sockets) {
    // Plain names: the name check refuses the words of the auto-bet language ("Player").
    static const char* const kNames[] = {"Ann", "Bob", "Cy", "Di", "Ed", "Flo", "Gus", "Hal"};
    QuietHouseTable(sockets);
    sockets.state.clear();
    sockets.state[kLobbySocket] = kSocketConnected;
    MinBuyIn = Money::Units(100);
    MaxBuyIn = Money::Units(1000);
    EnterHostMode();
    OpenTable();
    for (std::int32_t seat = 1; seat <= 8; ++seat) {
        const std::int32_t socket = seat + 1;
        sockets.state[socket] = kSocketConnected;
        OnClientAccepted(socket);
        for (const std::string& m :
             {std::string(Code(OnlineMsg::Hello)),
              Code(OnlineMsg::Welcome) + std::string(kNames[seat - 1]),
              std::string(Code(OnlineMsg::WantToPlay)),
              Code(OnlineMsg::TableSpot) + std::to_string(seat), Msg(OnlineMsg::BuyIn, "500")})
            Deliver(socket, m);
        Deliver(socket, Code(OnlineMsg::Bet) + std::to_string(seat) + "\t" +
                            std::to_string(K(BetKind::PassLine)) + "\t10\t0\t0\t");
    }
}

void BM_ResyncOneClient(benchmark::State& state) {
    std::string kEveryoneLeft;
    for (std::int32_t seat = 1; seat <= 8; ++seat)
        kEveryoneLeft += wire::Record(Code(OnlineMsg::PlayerLeft), {std::to_string(seat)});
    MemorySockets sockets;
    EightClientTable(sockets);
    const double seated = PlayerCount;
    sockets.sent.clear();
    SyncClient(5, false);
    const std::string bytes = sockets.sent[5];
    for (auto _ : state) {
        // The host's side: the whole table for the client on socket 5.
        OnlineRole = 1;
        sockets.sent[5].clear();
        SyncClient(5, false);
        benchmark::DoNotOptimize(sockets.sent[5].size());
        // The client's side: a copy at that table applying the same frames. With the
        // argument 1 it is a newcomer that seats every player (and renews each seat's
        // sessions log, a safe save apiece); with 0 it has them already.
        OnlineRole = 3;
        if (state.range(0) == 1) {
            state.PauseTiming();
            OnSocketData(kTableSocket, *wire::BuildFrame(kEveryoneLeft));
            state.ResumeTiming();
        }
        OnSocketData(kTableSocket, bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["players"] = seated;
    state.counters["target_ms"] = 100;
    InstallSocketLayer(nullptr);
}
BENCHMARK(BM_ResyncOneClient)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RollAtEightClientTable(benchmark::State& state) {
    const std::int32_t kField = K(BetKind::Field);
    MemorySockets sockets;
    EightClientTable(sockets);
    for (auto _ : state) {
        sockets.sent.clear();
        RollDice();
        for (std::int32_t seat = 1; seat <= 8; ++seat) {
            Bankroll[seat] = Money::Units(500);  // every roll finds the same table
            // What the client's copy sends after the roll: the host's figures with the
            // seat's new Field bet.
            std::string bets, working;
            for (std::int32_t k = 1; k <= 107; ++k) {
                bets += k == kField ? Code(OnlineMsg::Bet) + std::to_string(seat) + "\t" +
                                          std::to_string(kField) + "\t5\t0\t0\t"
                                    : BetRecord(seat, k);
                working += WorkingRecord(seat, k);
            }
            Deliver(seat + 1, bets);
            Deliver(seat + 1, working);
            Deliver(seat + 1, ComeOutRecord(seat));
        }
        benchmark::DoNotOptimize(Bets[8][kField]);
    }
    state.counters["target_ms"] = 200;
    InstallSocketLayer(nullptr);
}
BENCHMARK(BM_RollAtEightClientTable)->Unit(benchmark::kMillisecond);

void BM_AdmitOneFloodConnection(benchmark::State& state) {
    const auto from = [&](std::int64_t n) {
        switch (state.range(0)) {
            case 0:
                return std::string("10.3.0.1");
            case 1:
                return "127.0.0." + std::to_string(2 + n % 40);
            default:
                return "10." + std::to_string(n / 256 % 256) + "." + std::to_string(n % 256) + ".9";
        }
    };
    MemorySockets sockets;
    if (state.range(1) == 8) {
        EightClientTable(sockets);
    } else {
        QuietHouseTable(sockets);
        sockets.state[kLobbySocket] = kSocketConnected;
        EnterHostMode();
        OpenTable();
    }
    sockets.forget_closed = true;
    std::int64_t connections = 0;
    std::size_t answer = 0;  // the bytes that answer a hello
    // Each on the lowest free socket number, as the program's socket layer gives them.
    const auto connect = [&] {
        const std::int32_t socket = FindOpenSocket();
        sockets.address[socket] = from(connections++);
        sockets.state[socket] = kSocketConnected;
        OnClientAccepted(socket);
        Deliver(socket, Code(OnlineMsg::Hello));
        answer = sockets.sent[socket].size();
        sockets.sent.erase(socket);
    };
    for (std::size_t i = 0; i < 2 * kMaxPendingClients; ++i) connect();
    for (auto _ : state) connect();
    std::size_t waiting = 0;
    for (std::size_t i = 9; i < OnlineClients.size(); ++i)
        waiting += OnlineClients[i].Admitted ? 0 : 1;
    state.counters["waiting"] = static_cast<double>(waiting);
    state.counters["answer_bytes"] = static_cast<double>(answer);
    state.counters["players"] = PlayerCount;
    state.counters["target_us"] = 1000;
    InstallSocketLayer(nullptr);
}
// From one address; from 40 addresses of one /24; each from a /24 of its own; and that at
// a table of eight seated players, where a hello (no password asked) is answered with the
// whole table.
BENCHMARK(BM_AdmitOneFloodConnection)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({2, 8})
    ->Unit(benchmark::kMicrosecond);

// Runs the event loop for `ms`, or until `done` holds.
template <typename Done>
void RunEvents(int ms, Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// This process's resident memory, MB.
double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

// The application and the boxes of the benchmarks over real connections, and the folder
// they play in.
std::string LoopbackFolder() {
    static int argc = 1;
    static char name[] = "online_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    platform::SetMessagePresenter(&g_boxes);
    const std::string dir =
        (std::filesystem::temp_directory_path() / "marlowen-bench-online").string() + "/";
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_HostUnderClientThatNeverReads(benchmark::State& state) {
    const std::string dir = LoopbackFolder();
    for (auto _ : state) {
        play::HouseTable(dir);
        RollHistoryPath.clear();
        EventsLogOn = false;
        platform::QtSocketLayer layer;
        InstallSocketLayer(&layer);
        TablePort = 0;
        EnterHostMode();
        OpenTable();
        QTcpSocket greedy;
        greedy.connectToHost("127.0.0.1", static_cast<quint16>(layer.ListeningPort()));
        greedy.waitForConnected(5000);
        const auto send = [&](const std::string& msg) {
            const std::string frame = *wire::BuildFrame(msg);
            greedy.write(frame.data(), static_cast<qint64>(frame.size()));
        };
        send(Code(OnlineMsg::Hello));
        send(Msg(OnlineMsg::Welcome, "Greedy"));
        RunEvents(5000, [&] { return greedy.readAll().contains("Greedy"); });
        greedy.setReadBufferSize(1);  // from here on it reads nothing
        const double before = ResidentMb();
        double peak = before;
        std::string burst;
        for (int i = 0; i < 1000; ++i) burst += *wire::BuildFrame(Code(OnlineMsg::WelcomeText));
        const auto connected = [] {
            for (std::size_t i = 9; i < OnlineClients.size(); ++i)
                if (OnlineClients[i].Name == "Greedy") return true;
            return false;
        };
        for (int i = 0; i < 100 && connected(); ++i) {
            greedy.write(burst.data(), static_cast<qint64>(burst.size()));
            RunEvents(2, [] { return false; });
            peak = std::max(peak, ResidentMb());
        }
        RunEvents(50, [] { return false; });
        PollClients();
        state.counters["rss_before_mb"] = before;
        state.counters["rss_growth_mb"] = peak - before;
        state.counters["dropped"] = connected() ? 0 : 1;
        CloseTable();
        InstallSocketLayer(nullptr);
    }
}
BENCHMARK(BM_HostUnderClientThatNeverReads)->Iterations(1)->Unit(benchmark::kMillisecond);

// A connection of the flood: from `from`, sending the hello at once and nothing more.
std::unique_ptr<QTcpSocket> FloodConnection(const QString& from, quint16 port) {
    auto s = std::make_unique<QTcpSocket>();
    s->bind(QHostAddress(from));
    s->connectToHost("127.0.0.1", port);
    const auto hello = *wire::BuildFrame(Code(OnlineMsg::Hello));
    s->write(hello.data(), static_cast<qint64>(hello.size()));
    return s;
}

void BM_HonestClientBesideAHelloFlood(benchmark::State& state) {
    const std::string dir = LoopbackFolder();
    const int per_second = static_cast<int>(state.range(0));
    const int think = static_cast<int>(state.range(1));
    const int typing = static_cast<int>(state.range(2));  // the name's, when above 0
    for (auto _ : state) {
        play::HouseTable(dir);
        RollHistoryPath.clear();
        EventsLogOn = false;
        MinBuyIn = MaxBuyIn = Money::Units(500);
        platform::QtSocketLayer layer;
        InstallSocketLayer(&layer);
        TablePort = 0;
        EnterHostMode();
        OpenTable();
        const auto port = static_cast<quint16>(layer.ListeningPort());
        std::vector<std::unique_ptr<QTcpSocket>> flood;
        QElapsedTimer clock;
        clock.start();
        // One connection every 1000 / per_second ms, each from the next of 40 addresses.
        const auto keep_flooding = [&] {
            while (flood.size() * 1000 < static_cast<std::size_t>(clock.elapsed() * per_second))
                flood.push_back(
                    FloodConnection(QString("127.0.0.%1").arg(2 + flood.size() % 40), port));
        };
        RunEvents(2000, [&] {
            keep_flooding();
            return false;
        });
        QTcpSocket honest;
        wire::FrameCutter cutter;
        QElapsedTimer seated_in;
        seated_in.start();
        honest.connectToHost("127.0.0.1", port);
        // The name's answer: from the welcome to its sending, ms.
        QElapsedTimer welcomed;
        double typed_ms = 0;
        // A client answers after its own work on each question (a real one empties its
        // table and draws it again on the hello): `think` ms here.
        const auto answer = [&](const std::string& msg, int ms, bool name = false) {
            const auto f = *wire::BuildFrame(msg);
            // To the millisecond: a coarse timer would fire up to a twentieth early.
            QTimer::singleShot(ms, Qt::PreciseTimer, &honest, [&, f, name] {
                if (name) typed_ms = static_cast<double>(welcomed.elapsed());
                honest.write(f.data(), static_cast<qint64>(f.size()));
            });
        };
        bool seated = false, closed = false;
        RunEvents(10000 + typing, [&] {
            keep_flooding();
            const QByteArray data = honest.readAll();
            cutter.Append(std::string(data.constData(), static_cast<std::size_t>(data.size())));
            std::string msg;
            while (cutter.Next(msg) == wire::FrameCutter::Result::kMessage) {
                if (msg == Code(OnlineMsg::Hello)) answer(Code(OnlineMsg::Hello), think);
                if (msg.rfind(Code(OnlineMsg::Welcome), 0) == 0) {
                    welcomed.start();
                    answer(Msg(OnlineMsg::Welcome, "Honest"), typing > 0 ? typing : think, true);
                }
                if (msg.rfind(Code(OnlineMsg::NameAccepted), 0) == 0)
                    answer(Code(OnlineMsg::WantToPlay), think);
                if (msg.rfind(Code(OnlineMsg::TableSpot), 0) == 0)
                    answer(Msg(OnlineMsg::TableSpot, "8"), think);
                if (msg == Code(OnlineMsg::BuyIn)) answer(Msg(OnlineMsg::BuyIn, "500"), think);
                if (msg.rfind(Code(OnlineMsg::Seated), 0) == 0) seated = true;
            }
            closed = honest.state() == QAbstractSocket::UnconnectedState;
            return seated || closed;
        });
        state.counters["seated"] = seated ? 1 : 0;
        state.counters["seated_ms"] = static_cast<double>(seated_in.elapsed());
        state.counters["name_ms"] = typed_ms;
        state.counters["flood_connections"] = static_cast<double>(flood.size());
        flood.clear();
        honest.abort();
        RunEvents(50, [] { return false; });
        PollClients();
        CloseTable();
        InstallSocketLayer(nullptr);
    }
}
// 20 and 5 connections a second, from 40 addresses other than the honest client's; the
// honest client taking 20, 100 or 200 ms for each answer; or 20 ms, and a person 6 s over
// the name.
BENCHMARK(BM_HonestClientBesideAHelloFlood)
    ->ArgsProduct({{20, 5}, {20, 100, 200}, {0}})
    ->Args({20, 20, 6000})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marlowen

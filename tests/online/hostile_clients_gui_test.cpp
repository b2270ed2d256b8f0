// Hostile clients against a table hosted by the online window over real TCP on 127.0.0.1,
// each beside an honest client: whatever the hostile one does, the honest one is admitted,
// seated and answered. Every wait is bounded.
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dice/play_table.h"
#include "game/seats.h"
#include "game/state.h"
#include "online/digest.h"
#include "online/frmOnline.h"
#include "online/host.h"
#include "online/session.h"
#include "online/state.h"
#include "online/transport.h"
#include "online/wire.h"
#include "platform/qt/online_sockets_qt.h"
#include "support/test_support.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

// A client speaking the wire format itself.
class WirePeer {
  public:
    // Connects from `from` (any loopback address of this machine) when it is given.
    explicit WirePeer(quint16 port, const QString& from = {}) {
        if (!from.isEmpty()) socket_.bind(QHostAddress(from));
        socket_.connectToHost("127.0.0.1", port);
        (void)socket_.waitForConnected(5000);
    }
    // From now on nothing more is taken from the connection.
    void StopReading() { socket_.setReadBufferSize(1); }
    void Send(const std::string& msg) { Raw(*wire::BuildFrame(wire::ToWire(msg))); }
    void Raw(const std::string& bytes) {
        socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
        socket_.flush();
    }
    // Waits (at most `ms`) for a message that starts with `start`; "" none.
    std::string Await(const std::string& start, int ms = 5000) {
        std::string found;
        (void)QTest::qWaitFor(
            [&] {
                Read();
                for (; next_ < seen_.size() && found.empty(); ++next_)
                    if (seen_[next_].rfind(start, 0) == 0) found = seen_[next_];
                return !found.empty();
            },
            ms);
        return found;
    }
    bool Closed(int ms = 5000) {
        return QTest::qWaitFor(
            [&] {
                Read();
                return socket_.state() != QAbstractSocket::ConnectedState;
            },
            ms);
    }
    bool Open() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    const std::vector<std::string>& Seen() {
        Read();
        return seen_;
    }
    // Hello, the password when asked, the name; `think_ms` before each answer.
    void Admit(const std::string& name, const std::string& password = "", int think_ms = 0) {
        ASSERT_FALSE(Await(Msg(OnlineMsg::Hello)).empty());
        QTest::qWait(think_ms);
        Send(Msg(OnlineMsg::Hello));
        if (!password.empty()) {
            const std::string ask = Await(Msg(OnlineMsg::Password));
            ASSERT_FALSE(ask.empty());
            Answer(ask, password);
        }
        ASSERT_FALSE(Await(Msg(OnlineMsg::Welcome)).empty());
        QTest::qWait(think_ms);
        Send(Msg(OnlineMsg::Welcome, name));
        ASSERT_FALSE(Await(Msg(OnlineMsg::NameAccepted)).empty()) << name;
    }
    void Answer(const std::string& challenge, const std::string& password) {
        const auto tab = challenge.find('\t');
        const auto tab2 = challenge.find('\t', tab + 1);
        const std::string nonce = challenge.substr(tab + 1, tab2 - tab - 1);
        const std::string salt = challenge.substr(tab2 + 1);
        Send(Msg(OnlineMsg::Password,
                 digest::HmacSha256Hex(digest::PasswordVerifier(password, salt), nonce)));
    }

  private:
    void Read() {
        const QByteArray data = socket_.readAll();
        cutter_.Append(std::string(data.constData(), static_cast<std::size_t>(data.size())));
        std::string msg;
        while (cutter_.Next(msg) == wire::FrameCutter::Result::kMessage)
            seen_.push_back(wire::FromWire(msg));
    }

    QTcpSocket socket_;
    wire::FrameCutter cutter_;
    std::vector<std::string> seen_;
    std::size_t next_ = 0;
};

// The online window hosting an open table on a port the system picked.
class HostileClients : public ::testing::Test {
  public:
    void SetUp() override {
        play::HouseTable(AppPath);
        LobbyHost.clear();  // no lobby: nothing to start or reach
        TablePort = 0;
        MinBuyIn = MaxBuyIn = Money::Units(500);
        AllowNewClientsToChat = true;
        window_ = new frmOnline(nullptr);
        window_->show();
        EnterHostMode();
        ASSERT_TRUE(OpenTable());
        port_ =
            static_cast<quint16>(static_cast<platform::QtSocketLayer*>(Sockets())->ListeningPort());
        ASSERT_GT(port_, 0);
    }
    void TearDown() override {
        for (const auto& r : OnlineClients)
            if (r.Socket >= 2) Sockets()->Close(r.Socket);
        PollClients();
        CloseTable();
        Boxes().Expect("stop hosting the table", MsgResultCode::Yes);
        Boxes().Expect("restore your table", MsgResultCode::No);
        window_->close();
        delete window_;
        QTest::qWait(10);
        std::remove((AppPath + "restore host.crp").c_str());
        GameChanged = false;
    }
    // An honest client beside the hostile ones: admitted, seated and answered.
    std::unique_ptr<WirePeer> HonestPlays(const std::string& name, int think_ms = 0) {
        auto honest = std::make_unique<WirePeer>(port_);
        honest->Admit(name, "", think_ms);
        honest->Send(Msg(OnlineMsg::WantToPlay));
        EXPECT_FALSE(honest->Await(Msg(OnlineMsg::TableSpot)).empty()) << name;
        honest->Send(Msg(OnlineMsg::TableSpot, "8"));
        EXPECT_EQ(honest->Await(Msg(OnlineMsg::Seated)), Msg(OnlineMsg::Seated, "8\t500\t"));
        EXPECT_EQ(PlayerName[8], name);
        honest->Send(Msg(OnlineMsg::WelcomeText));
        EXPECT_FALSE(honest->Await(Msg(OnlineMsg::WelcomeText)).empty()) << name;
        return honest;
    }

    frmOnline* window_ = nullptr;
    quint16 port_ = 0;
};

TEST_F(HostileClients, NoneOfThemDeniesTheTableToAnHonestClient) {
    struct Case {
        const char* attack;
        std::function<void(HostileClients&)> run;
    };
    const Case cases[] = {
        {"never reads what it asks for",
         [](HostileClients& t) {
             WirePeer greedy(t.port_);
             greedy.Admit("Greedy");
             greedy.StopReading();
             std::string burst;
             for (int i = 0; i < 2000; ++i) burst += *wire::BuildFrame(Msg(OnlineMsg::WelcomeText));
             const auto greedy_gone = [] {
                 for (const auto& r : OnlineClients)
                     if (r.Name == "Greedy" && r.Socket >= 2) return false;
                 return true;
             };
             for (int i = 0; i < 100 && !greedy_gone(); ++i) {
                 greedy.Raw(burst);
                 QTest::qWait(5);
             }
             EXPECT_TRUE(QTest::qWaitFor(greedy_gone, 5000))
                 << "a client past the send bound is dropped";
             t.HonestPlays("Ann");
         }},
        {"silent and one byte a second, more of them than may wait",
         [](HostileClients& t) {
             std::vector<std::unique_ptr<WirePeer>> silent;
             for (int i = 0; i < 12; ++i) silent.push_back(std::make_unique<WirePeer>(t.port_));
             WirePeer trickle(t.port_);
             t.HonestPlays("Bea");  // at once, not after the silent ones time out
             const std::string frame = *wire::BuildFrame(Msg(OnlineMsg::Hello));
             for (std::size_t i = 0; i < frame.size() - 1 && trickle.Open(); ++i) {
                 trickle.Raw(frame.substr(i, 1));
                 QTest::qWait(1000);
             }
             EXPECT_TRUE(trickle.Closed(2000)) << "no whole frame within a few seconds";
             for (auto& p : silent) EXPECT_TRUE(p->Closed(2000));
             std::size_t waiting = 0;
             for (std::size_t i = 9; i < OnlineClients.size(); ++i)
                 waiting += OnlineClients[i].Admitted ? 0 : 1;
             EXPECT_EQ(waiting, 0u);
         }},
        {"too many connections",
         [](HostileClients& t) {
             std::vector<std::unique_ptr<WirePeer>> crowd;
             for (int i = 0; i < 40; ++i) {
                 crowd.push_back(std::make_unique<WirePeer>(t.port_));
                 crowd.back()->Send(Msg(OnlineMsg::Hello));
             }
             t.HonestPlays("Cy");
             const auto open = [&] {
                 std::size_t n = 0;
                 for (auto& p : crowd) n += p->Open() ? 1 : 0;
                 return n;
             };
             EXPECT_TRUE(QTest::qWaitFor([&] { return open() <= kMaxPendingClients; }, 3000))
                 << open();
         }},
        {"a flood of connections from other addresses, 20 a second, each saying hello",
         [](HostileClients& t) {
             std::vector<std::unique_ptr<WirePeer>> flood;
             const auto one_more = [&] {
                 if (flood.size() >= 150) return;
                 const auto from = QString("127.0.0.%1").arg(2 + flood.size() % 40);
                 flood.push_back(std::make_unique<WirePeer>(t.port_, from));
                 flood.back()->Send(Msg(OnlineMsg::Hello));
             };
             QTimer every_50_ms;
             QObject::connect(&every_50_ms, &QTimer::timeout, one_more);
             every_50_ms.start(50);
             QTest::qWait(1000);
             // The flood goes on while the honest client takes its time over each answer.
             t.HonestPlays("Ida", 150);
             every_50_ms.stop();
             std::size_t waiting = 0;
             for (std::size_t i = 9; i < OnlineClients.size(); ++i)
                 waiting += OnlineClients[i].Admitted ? 0 : 1;
             EXPECT_LE(waiting, kMaxPendingClients);
         }},
        {"a full table",
         [](HostileClients& t) {
             MaxPlayers = 1;
             MaxWaitList = MaxObservers = 0;
             const auto dee = t.HonestPlays("Dee");
             WirePeer late(t.port_);
             EXPECT_FALSE(late.Await(Msg(OnlineMsg::TableFull)).empty())
                 << "the refusal arrives before the close";
             EXPECT_TRUE(late.Closed());
             MaxPlayers = MaxWaitList = 8;
             MaxObservers = 14;
         }},
        {"wrong passwords",
         [](HostileClients& t) {
             TablePassword = "open sesame";
             WirePeer guesser(t.port_);
             ASSERT_FALSE(guesser.Await(Msg(OnlineMsg::Hello)).empty());
             guesser.Send(Msg(OnlineMsg::Hello));
             for (int i = 0; i < 3; ++i) {
                 const std::string ask = guesser.Await(Msg(OnlineMsg::Password));
                 ASSERT_FALSE(ask.empty()) << i;
                 guesser.Answer(ask, "guess " + std::to_string(i));
             }
             EXPECT_FALSE(guesser.Await(ChatLine(HostSpeaker(), "Too many")).empty());
             EXPECT_TRUE(guesser.Closed());
             // The next challenge to that address waits; then the right password admits.
             WirePeer again(t.port_);
             ASSERT_FALSE(again.Await(Msg(OnlineMsg::Hello)).empty());
             again.Send(Msg(OnlineMsg::Hello));
             EXPECT_TRUE(again.Await(Msg(OnlineMsg::Password), 1000).empty());
             const std::string ask = again.Await(Msg(OnlineMsg::Password), 3000);
             ASSERT_FALSE(ask.empty());
             again.Answer(ask, "open sesame");
             EXPECT_FALSE(again.Await(Msg(OnlineMsg::Welcome)).empty());
             TablePassword.clear();
         }},
        {"a 10 KB name",
         [](HostileClients& t) {
             WirePeer longname(t.port_);
             ASSERT_FALSE(longname.Await(Msg(OnlineMsg::Hello)).empty());
             longname.Send(Msg(OnlineMsg::Hello));
             ASSERT_FALSE(longname.Await(Msg(OnlineMsg::Welcome)).empty());
             longname.Send(Msg(OnlineMsg::Welcome, std::string(9990, 'x')));
             const std::string refusal = longname.Await(Msg(OnlineMsg::NameRejected));
             EXPECT_NE(refusal.find("xxxx..."), std::string::npos) << refusal.substr(0, 80);
             EXPECT_LT(refusal.size(), 200u);
             t.HonestPlays("Eve");
         }},
        {"control characters, blank lines and a flood of chat",
         [](HostileClients& t) {
             WirePeer reader(t.port_);
             reader.Admit("Flo");
             WirePeer noisy(t.port_);
             noisy.Admit("Gus");
             noisy.Send(ChatLine("Gus", std::string("be\x07l\x1bl\0!", 8)));
             noisy.Send(ChatLine("Gus", "   \r\n  "));
             noisy.Send(ChatLine("Gus", "two\r\n\r\n\r\n\r\nlines\r\n"));
             EXPECT_FALSE(reader.Await(ChatLine("Gus", "two")).empty());
             for (int burst = 0; burst < 100; ++burst) {
                 std::string flood;
                 for (int i = 0; i < 100; ++i)
                     flood += *wire::BuildFrame(ChatLine("Gus", "spam " + std::to_string(i)));
                 noisy.Raw(flood);
                 QTest::qWait(1);
             }
             EXPECT_FALSE(
                 noisy.Await(ChatLine(HostSpeaker(), "Your chat lines come faster")).empty());
             QTest::qWait(200);
             std::vector<std::string> lines;
             for (const auto& m : reader.Seen())
                 if (m.rfind("Gus ", 0) == 0) lines.push_back(m);
             ASSERT_GE(lines.size(), 2u);
             EXPECT_EQ(lines[0], ChatLine("Gus", "bell!"));
             EXPECT_EQ(lines[1], ChatLine("Gus", "two\r\n\r\nlines"));
             EXPECT_LE(lines.size(), 2 + static_cast<std::size_t>(kChatBurst));
             t.HonestPlays("Hal");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attack);
        c.run(*this);
        // The honest player leaves; his seat is free for the next row.
        QTest::qWait(50);
        PollClients();
        if (!PlayerName[8].empty()) RemovePlayer(8, "frmOnline");
        PollClients();
    }
}

// Over the program's own sockets: a connection pushed out for a third from its address
// leaves no receive buffer behind (the socket layer reports only the peer's closes).
TEST_F(HostileClients, AConnectionPushedOutLeavesNothingBehind) {
    std::vector<std::unique_ptr<WirePeer>> peers;
    for (int i = 0; i < 3; ++i) {
        peers.push_back(std::make_unique<WirePeer>(port_, "127.0.0.5"));
        ASSERT_FALSE(peers.back()->Await(Msg(OnlineMsg::Hello)).empty()) << i;
        peers.back()->Send(Msg(OnlineMsg::Hello));
        ASSERT_FALSE(peers.back()->Await(Msg(OnlineMsg::Welcome)).empty()) << i;
    }
    ASSERT_TRUE(peers[0]->Closed());
    EXPECT_EQ(peers[0]->Seen().back(), Msg(OnlineMsg::TableFull));
    EXPECT_TRUE(peers[1]->Open() && peers[2]->Open());
    EXPECT_EQ(ReceiveBufferCount(), 2u);
}

}  // namespace
}  // namespace marlowen::testing

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>

#include "autoplay/state.h"
#include "bets/state.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "online/digest.h"
#include "online/senders.h"
#include "online/table_frames.h"
#include "online_fixture.h"
#include "stats/rolls/state.h"
#include "table/draw/state.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

// The most connections the pool held waiting at once, and the most one network held, as
// measured after each new connection; `spared` (the client under test) counts in neither
// network's share.
struct PoolPeaks {
    std::size_t most_waiting = 0, most_from_one = 0;
    void Measure(std::int32_t spared) {
        std::size_t waiting = 0;
        std::map<std::string, std::size_t> per_address;
        for (std::size_t i = 9; i < OnlineClients.size(); ++i) {
            if (OnlineClients[i].Admitted) continue;
            ++waiting;
            if (OnlineClients[i].Socket != spared)
                ++per_address[ClientNetworkKey(OnlineClients[i].Address)];
        }
        most_waiting = std::max(most_waiting, waiting);
        for (const auto& [key, n] : per_address) most_from_one = std::max(most_from_one, n);
    }
};

using Host = HostedTable;

TEST_F(Host, AdmitsAndSeatsAClientStepByStep) {
    sockets.Accept(2);
    EXPECT_EQ(sockets.Last(2), Msg(OnlineMsg::Hello));
    sockets.Deliver(2, Msg(OnlineMsg::Hello));
    EXPECT_EQ(sockets.Of(2, Msg(OnlineMsg::TableInfo)),
              std::vector<std::string>{Msg(OnlineMsg::TableInfo, "Marlowen Online\tHost\t")});
    EXPECT_EQ(sockets.Last(2).substr(0, 4), Msg(OnlineMsg::Welcome));
    EXPECT_TRUE(
        sockets.Of(2, Msg(OnlineMsg::Resync)).empty());  // first contact: no betting round yet

    struct Name {
        const char* typed;
        std::string answer;
    };
    for (const Name& n :
         {Name{"host", Msg(OnlineMsg::NameRejected, "Name used by host.")},
          Name{"Ann", Msg(OnlineMsg::NameRejected, "There's already a player named Ann.")},
          Name{"a/b", Msg(OnlineMsg::NameRejected)},
          Name{"Bob", Msg(OnlineMsg::NameAccepted, "Bob\t4\t")}}) {
        sockets.Deliver(2, std::string(Msg(OnlineMsg::Welcome)) + n.typed);
        EXPECT_FALSE(sockets.Of(2, n.answer).empty()) << n.typed << ": " << sockets.Last(2);
    }
    EXPECT_FALSE(sockets.Of(2, Msg(OnlineMsg::Resync)).empty());  // admitted: the whole table
    sockets.Deliver(2, Msg(OnlineMsg::WantToPlay));
    EXPECT_EQ(sockets.Last(2), Msg(OnlineMsg::TableSpot, "3L, 2L, 1L, 1R, 2R, 3R, 4R"));
    sockets.Deliver(2, Msg(OnlineMsg::TableSpot, "5"));
    EXPECT_EQ(sockets.Last(2), Msg(OnlineMsg::BuyIn));
    sockets.Deliver(2, Msg(OnlineMsg::BuyIn, "50"));  // below the table's buy-in: asked again
    EXPECT_EQ(sockets.Last(2), Msg(OnlineMsg::BuyIn));
    sockets.Deliver(2, Msg(OnlineMsg::BuyIn, "500"));
    EXPECT_EQ(PlayerName[5], "Bob");
    EXPECT_EQ(Bankroll[5], Money::Units(500));
    EXPECT_EQ(OnlineClients[5].Socket, 2);
    EXPECT_FALSE(sockets.Of(2, Msg(OnlineMsg::Seated, "5\t500\t")).empty());
    EXPECT_FALSE(sockets.Of(2, Msg(OnlineMsg::Player, "5\tBob\t500\t")).empty());
}

TEST_F(Host, AsksThePasswordWithAChallengeAndNeverSeesItTravel) {
    TablePassword = "  open sesame ";
    sockets.Accept(2);
    sockets.Deliver(2, Msg(OnlineMsg::Hello));
    // The challenge: a nonce and the table's salt; the answer proves the password's
    // verifier under that salt.
    const auto challenge = [&] {
        const std::string ask = sockets.Last(2);
        const auto tab = ask.find('\t'), tab2 = ask.find('\t', tab + 1);
        return std::pair{ask.substr(tab + 1, tab2 - tab - 1), ask.substr(tab2 + 1)};
    };
    const auto answer = [&](const std::string& password) {
        const auto [nonce, salt] = challenge();
        return Msg(OnlineMsg::Password,
                   digest::HmacSha256Hex(digest::PasswordVerifier(password, salt), nonce));
    };
    ASSERT_EQ(sockets.Last(2).substr(0, 5), Msg(OnlineMsg::Password, "\t"));
    const auto [nonce, salt] = challenge();
    EXPECT_EQ(salt.size(), 32u);
    sockets.Deliver(
        2, Msg(OnlineMsg::Password, "open sesame"));  // the password itself is not the answer
    ASSERT_EQ(sockets.Last(2).substr(0, 20), Msg(OnlineMsg::Password, "Wrong password.\r"));
    EXPECT_NE(challenge().first, nonce);  // a new challenge each time
    sockets.Deliver(2, answer("Open sesame"));
    EXPECT_EQ(sockets.Last(2).substr(0, 4), Msg(OnlineMsg::Password));
    sockets.Deliver(2, answer("open sesame"));
    EXPECT_EQ(sockets.Last(2).substr(0, 4), Msg(OnlineMsg::Welcome));
}

TEST_F(Host, TooManyWrongPasswordsHoldBackTheNextChallengeForTheWholeNetwork) {
    TablePassword = "open sesame";
    sockets.address[2] = "2001:db8:5:6::10";
    sockets.address[3] = "2001:db8:5:6::11";  // the same /64: a new address is no new try
    sockets.address[4] = "2001:db8:5:7::10";  // the next network is not held back
    sockets.Accept(2);
    sockets.Deliver(2, Msg(OnlineMsg::Hello));
    for (int i = 0; i < kPasswordTries; ++i) sockets.Deliver(2, Msg(OnlineMsg::Password, "guess"));
    EXPECT_EQ(sockets.State(2), kSocketClosed);
    const auto challenged = [&](int s) { return !sockets.Of(s, Msg(OnlineMsg::Password)).empty(); };
    for (int s : {3, 4}) {
        sockets.Accept(s);
        sockets.Deliver(s, Msg(OnlineMsg::Hello));
    }
    EXPECT_FALSE(challenged(3));
    EXPECT_TRUE(challenged(4));
    clock.clock.Advance(kFirstPasswordDelayMs - 1);
    AdmissionTick();
    EXPECT_FALSE(challenged(3));
    clock.clock.Advance(1);
    AdmissionTick();
    EXPECT_TRUE(challenged(3));
}

// What a client must not be able to change.
struct Snapshot {
    std::string names[9];
    Money bets[9][108], bank[9], invested[9];
    std::int32_t working[9][108], come_out[9][88];
    Money min_bet, check1;
    std::int32_t shooter, seat_colors[9], die1;
    bool auto_pass[9];
    Money auto_roll_delay;
    std::vector<std::int32_t> sockets;

    static Snapshot Take() {
        Snapshot s;
        for (int i = 0; i < 9; ++i) {
            s.names[i] = PlayerName[i];
            s.bank[i] = Bankroll[i];
            s.invested[i] = Invested[i];
            s.auto_pass[i] = AutoPassDice[i];
            s.seat_colors[i] = SeatColor[i];
            for (int k = 0; k < 108; ++k) {
                s.bets[i][k] = Bets[i][k];
                s.working[i][k] = BetWorkingState[i][k];
            }
            for (int k = 0; k < 88; ++k) s.come_out[i][k] = WorkOnComeOut[i][k];
        }
        s.min_bet = MinPlacardBet;
        s.check1 = CheckValue[1];
        s.shooter = Shooter;
        s.die1 = Die1;
        s.auto_roll_delay = AutoRollDelay;
        for (const auto& r : OnlineClients) s.sockets.push_back(r.Socket);
        return s;
    }
    bool operator==(const Snapshot& o) const {
        for (int i = 0; i < 9; ++i) {
            if (names[i] != o.names[i] || bank[i] != o.bank[i] || invested[i] != o.invested[i] ||
                auto_pass[i] != o.auto_pass[i] || seat_colors[i] != o.seat_colors[i])
                return false;
            for (int k = 0; k < 108; ++k)
                if (bets[i][k] != o.bets[i][k] || working[i][k] != o.working[i][k]) return false;
            for (int k = 0; k < 88; ++k)
                if (come_out[i][k] != o.come_out[i][k]) return false;
        }
        return min_bet == o.min_bet && check1 == o.check1 && shooter == o.shooter &&
               die1 == o.die1 && auto_roll_delay == o.auto_roll_delay && sockets == o.sockets;
    }
};

TEST_F(Host, RefusesEveryHostileMessageAndStillPlaysWithHonestClients) {
    SeatClient(2, "Bob", 5);
    SeatClient(3, "Cy", 6);
    const std::string ones(87, '1');
    const std::string hostile[] = {
        Msg(OnlineMsg::Bet, "1\t1\t10\t0\t0\t"),    // another seat's bet
        Msg(OnlineMsg::Bet, "6\t1\t10\t0\t0\t"),    // another client's seat
        Msg(OnlineMsg::Bet, "5\t108\t10\t0\t0\t"),  // no such bet kind
        Msg(OnlineMsg::Bet, "5\t1\t-10\t0\t0\t"),   // a negative amount
        Msg(OnlineMsg::Bet, "5\t1\t10\t0\t0"),      // a record without its last TAB
        Msg(OnlineMsg::Bet, "5\t1\t10\t0\t0\t") +
            Msg(OnlineMsg::Bet, "1\t1\t5\t0\t0\t"),  // one honest record and one not
        Msg(OnlineMsg::Working, "5\t1\t9\t"),        // no such working state
        Msg(OnlineMsg::Working, "1\t1\t0\t"),
        Msg(OnlineMsg::Bankroll, "1\t1\t1\t1\t"),
        Msg(OnlineMsg::Bankroll, "5\t5000\t500\t5000\t"),  // a withdrawal beyond the largest buy-in
        Msg(OnlineMsg::Bankroll, "5\t900\t500\t500\t"),    // money from nowhere
        Msg(OnlineMsg::Bankroll, "5\t500\t9000\t500\t"),   // a new beginning bankroll
        Msg(OnlineMsg::ConfigComeOutWorking, "1\t") + ones + "\t",
        Msg(OnlineMsg::ConfigComeOutWorking, "5\t") + ones.substr(1) + "\t",  // 86 characters
        Msg(OnlineMsg::AutoPassDice, "1-1"),
        Msg(OnlineMsg::RenamePlayer, "1Mallory"),
        Msg(OnlineMsg::RenamePlayer, "5Host"),
        Msg(OnlineMsg::BecomeObserver, "1"),
        Msg(OnlineMsg::PassDice),  // Bob is not the shooter
        Msg(OnlineMsg::AutoRollDelay, "300"),
        Msg(OnlineMsg::RollResult, "66"),
        Msg(OnlineMsg::Countdown, "8"),
        Msg(OnlineMsg::ConfigMinBet, "1"),
        Msg(OnlineMsg::ConfigDenomination, "15"),
        Msg(OnlineMsg::ColorPalette, "1\t"),
        Msg(OnlineMsg::ColorPlayers, "1\t2\t3\t4\t5\t6\t7\t8\t"),
        Msg(OnlineMsg::NoHostColorScheme),
        Msg(OnlineMsg::TableSpot, "1"),  // already seated
        Msg(OnlineMsg::TableSpot, "9"),
        Msg(OnlineMsg::BuyIn, "999999"),
        Msg(OnlineMsg::EndClientHosting),
        Msg(OnlineMsg::RemoveClients, "1"),
        Msg(OnlineMsg::NewSession),
        Msg(OnlineMsg::Resynced, "2"),
        Msg(OnlineMsg::Hello, "0"),
        Msg(OnlineMsg::HostRequest),  // the host's name is not "hostable"
    };
    for (const auto& msg : hostile) {
        const Snapshot before = Snapshot::Take();
        sockets.Deliver(2, msg);
        EXPECT_TRUE(Snapshot::Take() == before) << msg;
        EXPECT_EQ(OnlineRole, 1) << msg;
        EXPECT_EQ(ClientHosting, 0) << msg;
        EXPECT_EQ(sockets.State(0), kSocketListening) << msg;
    }
    // Bob asked to host and was told no.
    EXPECT_EQ(sockets.Last(2), Msg(OnlineMsg::HostRequest, "0"));
    // An honest client still plays: its bet goes through the host's rules and back.
    sockets.sent[3].clear();
    sockets.Deliver(3, Msg(OnlineMsg::Bet, "6\t1\t10\t0\t0\t"));
    EXPECT_EQ(Bets[6][K(BetKind::Lay4)], Money::Units(10));
    EXPECT_EQ(sockets.Of(3, Msg(OnlineMsg::Bet, "6\t1\t10\t")),
              std::vector<std::string>{BetRecord(6, 1)});
    sockets.Deliver(
        2, Msg(OnlineMsg::Bankroll, "5\t600\t500\t600\t"));  // a withdrawal of 100 within the limit
    EXPECT_EQ(Bankroll[5], Money::Units(600));
    EXPECT_EQ(Invested[5], Money::Units(600));
}

TEST_F(Host, PlacesABetRequestThroughItsOwnLimitsAndSendsItsResult) {
    SeatClient(2, "Bob", 5);
    MaxPlacardBet = Money::Units(100);
    sockets.sent[2].clear();
    sockets.Deliver(2, Msg(OnlineMsg::Bet, "5\t1\t5000\t0\t0\t"));
    EXPECT_LT(Bets[5][K(BetKind::Lay4)], Money::Units(5000));
    const auto back = sockets.Of(2, Msg(OnlineMsg::Bet, "5\t1\t"));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0], BetRecord(5, 1));
    OnlineState = 5;  // bets locked out: nothing changes, the client hears the host's bet
    const Money before = Bets[5][K(BetKind::Lay4)];
    sockets.Deliver(2, Msg(OnlineMsg::Bet, "5\t1\t1\t0\t0\t"));
    EXPECT_EQ(Bets[5][K(BetKind::Lay4)], before);
}

TEST_F(Host, RelaysChatUnderTheSendersOwnName) {
    SeatClient(2, "Bob", 5);
    SeatClient(3, "Cy", 6);
    sockets.sent[3].clear();
    struct Case {
        std::string line;
        bool relayed;
    };
    const Case cases[] = {
        {"Mallory \x01hello", true},
        {"Bob \x01PRIVATE_MESSAGE_FROM_HOST you won", false},
        {"Bob \x01" + std::string(kMaxChatLine + 1, 'x'), false},
        {"no mark at all", false},
    };
    for (const auto& c : cases) {
        sockets.sent[3].clear();
        sockets.Deliver(2, c.line);
        EXPECT_EQ(sockets.sent[3].size(), c.relayed ? 1u : 0u) << c.line.substr(0, 40);
    }
    sockets.Deliver(2, "Mallory \x01hello");
    EXPECT_EQ(sockets.Last(3), "Bob \x01hello");
    EXPECT_EQ(ChatLines.back(), "Bob \x01hello");
    OnlineClients[5].ChatAllowed = false;
    sockets.sent[3].clear();
    sockets.Deliver(2, "Bob \x01quiet");
    EXPECT_TRUE(sockets.sent[3].empty());
}

TEST_F(Host, BringsAClientThatMissedARollBackInStep) {
    SeatClient(2, "Bob", 5);
    RollStats[Scope(kCurrentSession, 0)][0] = 41;
    OnlineClients[5].LastRollAck = 40;
    Check4ClientsOutOfSync();
    EXPECT_EQ(OnlineClients[5].LastRollAck, -1);
    sockets.sent[2].clear();
    SendMsg(-1, Msg(OnlineMsg::Ping));
    EXPECT_TRUE(sockets.sent[2].empty());  // nothing reaches it meanwhile
    Die1 = 3;
    Die2 = 4;
    sockets.Deliver(2, Msg(OnlineMsg::Bet, "5\t1\t10\t0\t0\t"));
    EXPECT_EQ(sockets.Last(2), Msg(OnlineMsg::Resync, "3441"));
    EXPECT_TRUE(Bets[5][K(BetKind::Lay4)].IsZero());
    sockets.Deliver(2, Msg(OnlineMsg::RollAck, "41"));
    EXPECT_EQ(OnlineClients[5].LastRollAck, 41);
    EXPECT_EQ(sockets.Last(2), Msg(OnlineMsg::Resynced));
}

TEST_F(Host, BoundsItsConnections) {
    MaxPlayers = 1;
    MaxWaitList = 0;
    MaxObservers = 0;
    // Connections being admitted take no place: the admitted ones fill the table.
    sockets.Accept(2);
    sockets.Accept(3);
    sockets.Deliver(2, Msg(OnlineMsg::Hello));
    sockets.Deliver(2, Msg(OnlineMsg::Welcome, "Bob"));
    EXPECT_EQ(sockets.State(3), kSocketConnected);
    sockets.Accept(5);  // one over the total
    EXPECT_EQ(sockets.Last(5), Msg(OnlineMsg::TableFull));
    EXPECT_EQ(sockets.State(5), kSocketClosed);
    MaxObservers = 14;
    // One that sends no whole frame goes after a few seconds; one that never finishes
    // its admission after a minute.
    sockets.Accept(6);
    sockets.Deliver(6, Msg(OnlineMsg::Hello));
    clock.clock.Advance(kFirstFrameMs);
    AdmissionTick();
    EXPECT_EQ(sockets.State(3), kSocketClosed);
    EXPECT_EQ(sockets.State(6), kSocketConnected);
    clock.clock.Advance(kAdmissionMs);
    AdmissionTick();
    EXPECT_EQ(sockets.State(6), kSocketClosed);
    EXPECT_EQ(sockets.State(2), kSocketConnected);
    EXPECT_EQ(OnlineClients.size(), 10u);
    // A broken frame closes the connection that sent it.
    sockets.Accept(4);
    OnSocketData(4, std::string("00x1") + Msg(OnlineMsg::Hello));
    EXPECT_EQ(sockets.State(4), kSocketClosed);
}

// However a connection closes, what it sent goes with it: once every other connection has
// closed too (its peer going), no receive buffer is left.
TEST_F(Host, ForgetsWhatAClosedConnectionSentHoweverItCloses) {
    constexpr std::int32_t kGoing = 2;
    struct Case {
        const char* how;
        std::function<void()> close;  // connects kGoing, has it send, and closes it
    };
    const std::string hello = *wire::BuildFrame(wire::ToWire(Msg(OnlineMsg::Hello)));
    const auto say_hello = [&](std::int32_t s) {
        sockets.Accept(s);
        sockets.Deliver(s, Msg(OnlineMsg::Hello));
    };
    const Case cases[] = {
        {"pushed out by a third from its address",
         [&] {
             for (std::int32_t s : {kGoing, 3, 4}) {
                 sockets.address[s] = "10.7.0.1";
                 say_hello(s);
             }
         }},
        {"pushed out of a full pool",
         [&] {
             say_hello(kGoing);
             for (std::int32_t s = 3; s < 3 + static_cast<std::int32_t>(kMaxPendingClients); ++s) {
                 clock.clock.Advance(1);
                 sockets.address[s] = "10.8." + std::to_string(s) + ".1";
                 say_hello(s);
             }
         }},
        {"turned away by a full table",
         [&] {
             MaxPlayers = 1;
             MaxWaitList = 0;
             MaxObservers = 0;
             say_hello(3);
             sockets.Deliver(3, Msg(OnlineMsg::Welcome, "Bob"));
             sockets.Accept(kGoing);
         }},
        {"silent past the first frame's time",
         [&] {
             sockets.Accept(kGoing);
             OnSocketData(kGoing, hello.substr(0, 2));
             clock.clock.Advance(kFirstFrameMs);
             AdmissionTick();
         }},
        {"not admitted within the admission time",
         [&] {
             say_hello(kGoing);
             clock.clock.Advance(kAdmissionMs);
             AdmissionTick();
         }},
        {"too many wrong passwords",
         [&] {
             TablePassword = "open sesame";
             say_hello(kGoing);
             for (int i = 0; i < kPasswordTries; ++i)
                 sockets.Deliver(kGoing, Msg(OnlineMsg::Password, "guess"));
         }},
        {"a broken frame",
         [&] {
             say_hello(kGoing);
             OnSocketData(kGoing, "00x1" + hello);
         }},
        {"more unread than a frame can hold",
         [&] {
             say_hello(kGoing);
             OnSocketData(kGoing, "9999" + std::string(wire::kMaxUnread, 'x'));
         }},
        {"its peer",
         [&] {
             say_hello(kGoing);
             sockets.Close(kGoing);
             OnSocketClosed(kGoing);
         }},
        {"removed by the host",
         [&] {
             say_hello(kGoing);
             sockets.Deliver(kGoing, Msg(OnlineMsg::Welcome, "Bob"));
             OnlineClients[static_cast<std::size_t>(ClientIndexBySocket(kGoing))].Selected = true;
             RemoveClients();
         }},
        {"the host closing the table",
         [&] {
             say_hello(kGoing);
             Boxes().Expect("Closing the table will disconnect all clients.", MsgResultCode::Yes);
             CloseTable();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        c.close();
        EXPECT_EQ(sockets.State(kGoing), kSocketClosed);
        for (const auto& [s, state] : sockets.state) {
            if (s < 2 || state != kSocketConnected) continue;
            sockets.Close(s);
            OnSocketClosed(s);
        }
        EXPECT_EQ(ReceiveBufferCount(), 0u);
    }
}

// A flood whose every connection comes on a new socket number, each pushed out in turn
// by the next: the receive buffers are the waiting connections' only.
TEST_F(Host, KeepsNoBuffersOfConnectionsPushedOut) {
    constexpr std::int32_t kFlood = 300;
    for (std::int32_t s = 2; s < 2 + kFlood; ++s) {
        clock.clock.Advance(1);
        sockets.address[s] = "10." + std::to_string(s / 256) + "." + std::to_string(s % 256) + ".9";
        sockets.Accept(s);
        sockets.Deliver(s, Msg(OnlineMsg::Hello));
    }
    EXPECT_EQ(ReceiveBufferCount(), kMaxPendingClients);
}

// A flood of connections, one every 50 ms on the program's clock, each sending only the
// hello, beside one honest client whose every answer takes `round_trip_ms`: the honest
// one is admitted and seated, and no address ever holds more than its share.
TEST_F(Host, AHelloFloodLeavesRoomForAnHonestClient) {
    struct Case {
        const char* flood;
        std::function<std::string(int)> from;  // the address of the flood's n-th connection
        bool says_hello;
        std::uint32_t round_trip_ms;
    };
    const Case cases[] = {
        {"every connection from an address of its own",
         [](int n) { return "10.1." + std::to_string(n / 200) + "." + std::to_string(n % 200); },
         true, 200},
        {"silent connections, each from an address of its own",
         [](int n) { return "10.2.0." + std::to_string(n); }, false, 200},
        {"one address", [](int) { return std::string("10.3.0.1"); }, true, 1900},
        {"one IPv6 /64, every connection a different address in it",
         [](int n) { return "2001:db8:5:6:" + std::to_string(n) + "::1"; }, true, 1900},
        {"two addresses, mapped into IPv6",
         [](int n) { return "::ffff:10.4.0." + std::to_string(n % 2); }, true, 1900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flood);
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        constexpr std::int32_t kHonest = 2;
        std::int32_t next = 3;
        int flooded = 0;
        PoolPeaks peaks;
        const auto flood_for = [&](std::uint32_t ms) {
            for (std::uint32_t t = 0; t < ms; t += 50) {
                clock.clock.Advance(50);
                sockets.address[next] = c.from(flooded++);
                sockets.Accept(next);
                if (c.says_hello) sockets.Deliver(next, Msg(OnlineMsg::Hello));
                ++next;
                peaks.Measure(kHonest);
            }
        };
        flood_for(1000);
        sockets.address[kHonest] = "192.168.7.7";
        sockets.Accept(kHonest);
        for (const std::string& answer :
             {Msg(OnlineMsg::Hello), Msg(OnlineMsg::Welcome, "Honest"), Msg(OnlineMsg::WantToPlay),
              Msg(OnlineMsg::TableSpot, "8"), Msg(OnlineMsg::BuyIn, "500")}) {
            flood_for(c.round_trip_ms);
            ASSERT_EQ(sockets.State(kHonest), kSocketConnected) << answer;
            sockets.Deliver(kHonest, answer);
        }
        EXPECT_EQ(PlayerName[8], "Honest");
        flood_for(1000);
        EXPECT_LE(peaks.most_waiting, kMaxPendingClients);
        const bool one_network = std::string(c.flood).rfind("one", 0) == 0;
        EXPECT_LE(peaks.most_from_one, one_network ? kMaxPendingPerAddress : kMaxPendingClients);
        // Every connection pushed out was told so before the close.
        for (std::int32_t s = 3; s < next; ++s) {
            if (sockets.State(s) == kSocketClosed) {
                EXPECT_EQ(sockets.Last(s), Msg(OnlineMsg::TableFull)) << s;
            }
        }
        for (std::int32_t s = 2; s < next; ++s) sockets.Close(s);
        PollClients();
    }
}

// A person beside a flood of connections: the person's copy says hello at once, then the
// person takes `typing` on the program's clock over the password (where the table has one)
// and as long over the name, and a second over each click that seats them. Meanwhile
// connections come `per_second` from the flood's addresses, each doing what its kind does,
// and each of the `holders` addresses keeps one waiting connection, connecting again at
// once when it is pushed out. Nothing ever waits beyond the pool, nor beyond an address's
// share. The person is seated while some other network waits with more than theirs, or an
// address of theirs with two. Where no network waits with more and each of the person's
// addresses with one, the person is pushed out, told why, once silent longer than all the
// others there: with one connection to each of 64 networks, after the pool's turnover of
// 63 / per_second s; a flood from the person's own address takes their place at once.
TEST_F(Host, APersonTypingBesideAFloodIsSeatedUnlessTheFloodWaitsAsThinlyAsTheirNetwork) {
    constexpr std::uint32_t kTyping = 6000;
    enum class Kind { kHelloAndHold, kIdle, kFrameByteASecond, kWrongPasswords };
    struct Case {
        const char* flood;
        std::function<std::string(int)> from;  // the address of the flood's n-th connection
        int per_second;
        Kind kind;
        bool password;
        const char* person;
        const char* pushed_out_over = nullptr;  // the answer they were typing; none: seated
        std::uint32_t typing = kTyping;
        int holders = 0;
        std::function<std::string(int)> holder = nullptr;  // the h-th holder's address
    };
    const auto loopback = [](int first, int count) {
        return [=](int n) { return "127.0.0." + std::to_string(first + n % count); };
    };
    const auto networks = [](int count) {
        return [=](int n) { return "10." + std::to_string(n % count) + ".0.9"; };
    };
    const auto ipv6_networks = [](int count) {
        return [=](int n) { return "2001:db8:0:" + std::to_string(n % count) + "::1"; };
    };
    const Case cases[] = {
        {"4 addresses of the person's /24", loopback(2, 4), 20, Kind::kHelloAndHold, true,
         "127.0.0.1"},
        {"4 addresses, 4 networks", networks(4), 20, Kind::kWrongPasswords, true, "192.168.7.7"},
        {"40 addresses of the person's /24", loopback(2, 40), 20, Kind::kHelloAndHold, true,
         "127.0.0.1"},
        {"40 addresses of one /24", loopback(2, 40), 20, Kind::kFrameByteASecond, false,
         "192.168.7.7"},
        {"8 /24s, every connection a new address",
         [](int n) {
             return "10.8." + std::to_string(n % 8) + "." + std::to_string(1 + n / 8 % 250);
         },
         20, Kind::kHelloAndHold, true, "192.168.7.7"},
        {"8 /24s, wrong passwords",
         [](int n) { return "10.9." + std::to_string(n % 8) + "." + std::to_string(n % 200); }, 20,
         Kind::kWrongPasswords, true, "192.168.7.7"},
        {"8 /64s, every connection a new address",
         [](int n) { return "2001:db8:0:" + std::to_string(n % 8) + "::" + std::to_string(n + 1); },
         20, Kind::kHelloAndHold, false, "2001:db8:1::7"},
        {"8 /64s, idle", ipv6_networks(8), 20, Kind::kIdle, true, "2001:db8:1::7"},
        {"one address", [](int) { return std::string("10.3.0.1"); }, 100, Kind::kHelloAndHold, true,
         "192.168.7.7"},
        // As many networks as the pool's other places: one of them always has two waiting.
        {"63 /24s", networks(63), 20, Kind::kHelloAndHold, true, "192.168.7.7"},
        {"63 addresses of the person's /24", loopback(2, 63), 20, Kind::kHelloAndHold, true,
         "127.0.0.1"},
        // One network more: every network has one waiting, the person's too, and the one
        // silent longest goes.
        {"64 /24s, 3.1 s over each answer", networks(64), 20, Kind::kHelloAndHold, true,
         "192.168.7.7", nullptr, 3100},
        {"64 /24s, 3.2 s over each answer", networks(64), 20, Kind::kHelloAndHold, true,
         "192.168.7.7", "password", 3200},
        {"64 /24s", networks(64), 20, Kind::kHelloAndHold, true, "192.168.7.7", "password"},
        {"64 /24s, no password", networks(64), 20, Kind::kHelloAndHold, false, "192.168.7.7",
         "name"},
        {"64 /64s of one IPv6 /48", ipv6_networks(64), 20, Kind::kHelloAndHold, false,
         "2001:db8:1::7", "name"},
        {"64 addresses of the person's /24", loopback(2, 64), 20, Kind::kHelloAndHold, true,
         "127.0.0.1", "password"},
        // The person's /24 outweighs the other network, and each of its addresses has one
        // waiting as the person's has; those connecting again at once renew it fast.
        {"40 addresses of the person's /24 holding one connection each, beside 20 addresses "
         "of another /24, 1 s over each answer",
         [](int n) { return "10.5.0." + std::to_string(1 + n % 20); }, 20, Kind::kHelloAndHold,
         true, "127.0.0.1", "password", 1000, 40, loopback(2, 40)},
        // An address has two places: a flood from the person's own one takes theirs with its
        // second connection.
        {"the person's own address, 0.1 s over each answer",
         [](int) { return std::string("192.168.7.7"); }, 20, Kind::kHelloAndHold, true,
         "192.168.7.7", "password", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flood);
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        TablePassword = c.password ? "open sesame" : "";
        constexpr std::int32_t kPerson = 2;
        const std::string hello = *wire::BuildFrame(wire::ToWire(Msg(OnlineMsg::Hello)));
        std::map<std::int32_t, std::size_t> trickled;  // per trickling socket, the bytes sent
        std::vector<std::int32_t> held(static_cast<std::size_t>(c.holders), 0);  // per holder
        std::int32_t next = 3;
        int flooded = 0;
        std::uint32_t since_tick = 0;
        PoolPeaks peaks;
        const auto connect = [&](const std::string& from) {
            sockets.address[next] = from;
            sockets.Accept(next);
            if (c.kind == Kind::kHelloAndHold || c.kind == Kind::kWrongPasswords)
                sockets.Deliver(next, Msg(OnlineMsg::Hello));
            if (c.kind == Kind::kWrongPasswords)
                for (int i = 0; i < kPasswordTries; ++i)
                    sockets.Deliver(next, Msg(OnlineMsg::Password, "guess"));
            if (c.kind == Kind::kFrameByteASecond) {
                OnSocketData(next, hello.substr(0, 1));
                trickled[next] = 1;
            }
            return next++;
        };
        const auto flood_for = [&](std::uint32_t ms) {
            const std::uint32_t step = 1000 / static_cast<std::uint32_t>(c.per_second);
            for (std::uint32_t t = 0; t < ms; t += step) {
                clock.clock.Advance(step);
                if ((since_tick += step) >= 1000) {
                    since_tick -= 1000;
                    AdmissionTick();
                    for (auto& [socket, sent] : trickled)
                        if (sockets.State(socket) == kSocketConnected && sent + 1 < hello.size())
                            OnSocketData(socket, hello.substr(sent++, 1));
                }
                for (int h = 0; h < c.holders; ++h) {
                    std::int32_t& socket = held[static_cast<std::size_t>(h)];
                    if (socket == 0 || sockets.State(socket) != kSocketConnected)
                        socket = connect(c.holder(h));
                }
                connect(c.from(flooded++));
                peaks.Measure(kPerson);
            }
        };
        // The person answers after `after` ms, unless pushed out meanwhile.
        const char* typing = nullptr;
        const auto person_answers = [&](std::uint32_t after, const std::string& answer) {
            if (sockets.State(kPerson) != kSocketConnected) return;
            flood_for(after);
            if (sockets.State(kPerson) != kSocketConnected) return;
            typing = nullptr;
            sockets.Deliver(kPerson, answer);
        };
        flood_for(1000);
        sockets.address[kPerson] = c.person;
        sockets.Accept(kPerson);
        sockets.Deliver(kPerson, Msg(OnlineMsg::Hello));
        if (c.password) {
            const std::string ask = sockets.Last(kPerson);
            ASSERT_EQ(ask.substr(0, 5), Msg(OnlineMsg::Password, "\t"));
            const auto tab = ask.find('\t', 5);
            const std::string nonce = ask.substr(5, tab - 5), salt = ask.substr(tab + 1);
            typing = "password";
            person_answers(
                c.typing,
                Msg(OnlineMsg::Password,
                    digest::HmacSha256Hex(digest::PasswordVerifier("open sesame", salt), nonce)));
        }
        if (sockets.State(kPerson) == kSocketConnected) {
            ASSERT_EQ(sockets.Last(kPerson).substr(0, 4), Msg(OnlineMsg::Welcome));
            typing = "name";
        }
        person_answers(c.typing, Msg(OnlineMsg::Welcome, "Person"));
        for (const std::string& click : {Msg(OnlineMsg::WantToPlay), Msg(OnlineMsg::TableSpot, "8"),
                                         Msg(OnlineMsg::BuyIn, "500")}) {
            if (sockets.State(kPerson) == kSocketConnected) typing = "a click";
            person_answers(1000, click);
        }
        if (c.pushed_out_over == nullptr) {
            EXPECT_EQ(PlayerName[8], "Person");
            EXPECT_EQ(OnlineClients[8].Socket, kPerson);
        } else {
            EXPECT_EQ(sockets.State(kPerson), kSocketClosed);
            EXPECT_STREQ(typing, c.pushed_out_over);
            EXPECT_EQ(sockets.Last(kPerson), Msg(OnlineMsg::TableFull));
            EXPECT_TRUE(PlayerName[8].empty());
        }
        EXPECT_LE(peaks.most_waiting, kMaxPendingClients);
        EXPECT_LE(peaks.most_from_one, kMaxPendingPerAddress);
        // A connection pushed out for another is told so before the close.
        for (std::int32_t s = 3; s < next && c.kind == Kind::kHelloAndHold; ++s) {
            if (sockets.State(s) == kSocketClosed) {
                EXPECT_EQ(sockets.Last(s), Msg(OnlineMsg::TableFull)) << s;
            }
        }
        for (std::int32_t s = 2; s < next; ++s) sockets.Close(s);
        PollClients();
    }
}

// Admitted clients count only against the table's total, whatever their address: one
// address that knows the password takes every place, and the next connection from anywhere
// is turned away as from a full table.
TEST_F(Host, OneAddressThatKnowsThePasswordCanTakeEveryPlace) {
    TablePassword = "open sesame";
    const auto knows_the_password = [&](std::int32_t s) {
        const std::string ask = sockets.Last(s);
        ASSERT_EQ(ask.substr(0, 5), Msg(OnlineMsg::Password, "\t"));
        const auto tab = ask.find('\t', 5);
        const std::string nonce = ask.substr(5, tab - 5), salt = ask.substr(tab + 1);
        sockets.Deliver(
            s, Msg(OnlineMsg::Password,
                   digest::HmacSha256Hex(digest::PasswordVerifier("open sesame", salt), nonce)));
    };
    const std::int32_t places = MaxPlayers + MaxWaitList + MaxObservers;
    std::int32_t seat = 2;  // Ann, at the host, has seat 1
    for (std::int32_t s = 2; s < 2 + places; ++s) {
        const std::string name = "Guest" + std::to_string(s);
        sockets.address[s] = "10.6.0.1";
        sockets.Accept(s);
        sockets.Deliver(s, Msg(OnlineMsg::Hello));
        knows_the_password(s);
        sockets.Deliver(s, Msg(OnlineMsg::Welcome, name));
        ASSERT_FALSE(sockets.Of(s, Msg(OnlineMsg::NameAccepted)).empty()) << name;
        if (seat > 8) continue;
        sockets.Deliver(s, Msg(OnlineMsg::WantToPlay));
        sockets.Deliver(s, Msg(OnlineMsg::TableSpot, std::to_string(seat)));
        sockets.Deliver(s, Msg(OnlineMsg::BuyIn, "500"));
        EXPECT_EQ(PlayerName[seat++], name);
    }
    for (std::int32_t s = 2; s < 2 + places; ++s) EXPECT_EQ(sockets.State(s), kSocketConnected);
    const std::int32_t person = 2 + places;
    sockets.address[person] = "192.168.7.7";
    sockets.Accept(person);
    EXPECT_EQ(sockets.Last(person), Msg(OnlineMsg::TableFull));
    EXPECT_EQ(sockets.State(person), kSocketClosed);
}

// On the program's clock: the lockout comes LockoutDelay seconds after the roll request
// and the roll (its dice sent to the clients) RollDelay seconds after the lockout, round
// after round.
TEST_F(Host, RollsTheRollDelayAfterTheLockout) {
    SeatClient(2, "Bob", 5);
    ShooterBetRule = 0;
    LockoutDelay = 3;
    RollDelay = 2;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        sockets.sent[2].clear();
        ManualRollPending = true;
        ManualDie1 = 2;
        ManualDie2 = 5;
        const std::uint32_t asked_at = clock.clock.ms;
        StartCountdown(LockoutDelay);
        std::uint32_t lockout_at = 0, roll_at = 0;
        for (int tick = 0; tick < 12 && roll_at == 0; ++tick) {
            clock.clock.Advance(1000);
            CountdownTick();
            if (lockout_at == 0 && !sockets.Of(2, Msg(OnlineMsg::LockoutBets)).empty())
                lockout_at = clock.clock.ms;
            if (!sockets.Of(2, Msg(OnlineMsg::RollResult, "25")).empty()) roll_at = clock.clock.ms;
        }
        EXPECT_EQ(lockout_at - asked_at, 3000u);
        EXPECT_EQ(LockoutStartTime, static_cast<double>(lockout_at));
        EXPECT_EQ(roll_at - lockout_at, 2000u);
        EXPECT_EQ(SessionRollCount(), round + 1);
        EXPECT_EQ(OnlineState, 4);
        clock.clock.Advance(700);  // the next request comes whenever it comes
    }
}

TEST_F(Host, ReportsATablePortInUse) {
    CloseTable();
    sockets.port_free = false;
    Boxes().Expect("is in use", MsgResultCode::Ok);
    EXPECT_FALSE(OpenTable());
}

}  // namespace
}  // namespace marlowen::testing

#include <gtest/gtest.h>

#include "bets/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "online/digest.h"
#include "online/frm_online.h"
#include "online/lobby_server.h"
#include "online/senders.h"
#include "online/table_frames.h"
#include "online_fixture.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

// A copy at somebody else's table: the lobby and the table connection up, admitted.
class Client : public ::testing::Test {
  protected:
    void SetUp() override {
        play::HouseTable(AppPath);
        InstallSocketLayer(&sockets);
        OnlineRole = 3;
        sockets.state[kLobbySocket] = kSocketConnected;
        sockets.state[kTableSocket] = kSocketConnected;
        OnSocketConnected(kTableSocket);
        sockets.Deliver(0, Msg(OnlineMsg::NameAccepted, "Bob\t4\t"));
    }
    void TearDown() override { InstallSocketLayer(nullptr); }
    ScriptedSockets sockets;
};

TEST_F(Client, AnswersThePasswordChallengeWithoutSendingThePassword) {
    OnlineState = 3;
    Boxes().Expect("This table requires a password", MsgResultCode::Ok, " pw ");
    sockets.Deliver(0, Msg(OnlineMsg::Password, "\tabc123\tsalt"));
    EXPECT_EQ(sockets.Last(0),
              Msg(OnlineMsg::Password,
                  digest::HmacSha256Hex(digest::PasswordVerifier("pw", "salt"), "abc123")));
}

TEST_F(Client, AsksForANameUntilOneIsFitAndNotTheHosts) {
    OnlineHostName = "Table Boss";
    Boxes().Expect("What's your name?", MsgResultCode::Ok, "TABLE BOSS");
    Boxes().Expect("TABLE BOSS is reserved.", MsgResultCode::Ok, "a\tb");
    Boxes().Expect("What's your name?", MsgResultCode::Ok, "Bob");
    sockets.Deliver(0, Msg(OnlineMsg::Welcome, "Welcome"));
    EXPECT_EQ(sockets.Last(0), Msg(OnlineMsg::Welcome, "Bob"));
}

TEST_F(Client, AppliesOnlyWhatPassesEveryCheck) {
    const Money before = Bets[3][K(BetKind::Lay4)];
    struct Case {
        std::string msg;
        bool applied;
    };
    const Case cases[] = {
        {Msg(OnlineMsg::Bet, "3\t1\t10\t0\t0\t"), true},
        {Msg(OnlineMsg::Bet, "9\t1\t10\t0\t0\t"), false},    // no seat 9
        {Msg(OnlineMsg::Bet, "3\t200\t10\t0\t0\t"), false},  // no such kind
        {Msg(OnlineMsg::Bet, "3\t1\t15\t0\t0\t") + Msg(OnlineMsg::Bet, "3\t2\t5\t0\t"),
         false},                                           // the second record is broken: nothing
        {Msg(OnlineMsg::ConfigOddsAllowed, "32"), false},  // odds group 3 does not exist
        {Msg(OnlineMsg::ConfigBarNumber, "7"), false},     // a bar number of 7
        {Msg(OnlineMsg::PayoffField, "1\t7\t0\t1\t"), true},
        {Msg(OnlineMsg::PayoffField, "22\t2\t0\t1\t"), false},  // the Field table has rows 1..21
    };
    for (const auto& c : cases) {
        const Money bet = Bets[3][K(BetKind::Lay4)];
        const Money field = FieldPayoff[1][1];
        const std::int32_t bar = BarNumber;
        sockets.Deliver(0, c.msg);
        const bool changed =
            Bets[3][K(BetKind::Lay4)] != bet || FieldPayoff[1][1] != field || BarNumber != bar;
        EXPECT_EQ(changed, c.applied) << c.msg;
    }
    EXPECT_NE(Bets[3][K(BetKind::Lay4)], before);
}

TEST_F(Client, TakesAReceivedNameOnlyWhenItPassesTheNameCheck) {
    sockets.Deliver(
        0, Msg(OnlineMsg::Player, "3\t../etc\t100\t") + Msg(OnlineMsg::Player, "4\tDee\t100\t"));
    EXPECT_EQ(PlayerName[3], "Player 3");
    EXPECT_EQ(PlayerName[4], "Dee");
    // A resync names the players already there: each keeps his seat and his bankroll,
    // while his name at another seat is still refused.
    Bankroll[4] = Money::Units(80);
    sockets.Deliver(
        0, Msg(OnlineMsg::Player, "4\tDee\t80\t") + Msg(OnlineMsg::Player, "5\tdee\t100\t"));
    EXPECT_EQ(PlayerName[4], "Dee");
    EXPECT_EQ(Bankroll[4], Money::Units(80));
    EXPECT_EQ(PlayerName[5], "Player 5");
}

// After each roll the client reports its whole seat: every bet, every working state, and
// its come-out flags, in that order.
TEST_F(Client, UploadsItsWholeSeatToTheHost) {
    OwnSeat = 3;
    sockets.sent[0].clear();
    SendAllBetstoHost();
    ASSERT_EQ(sockets.sent[0].size(), 3u);
    EXPECT_EQ(wire::Records(sockets.sent[0][0], Msg(OnlineMsg::Bet), 5)->size(), 107u);
    EXPECT_EQ(wire::Records(sockets.sent[0][1], Msg(OnlineMsg::Working), 3)->size(), 107u);
    EXPECT_EQ(sockets.sent[0][2], ComeOutRecord(3));
    OwnSeat = 0;
}

TEST_F(Client, AsksBeforeTheHostFillsTheClipboard) {
    std::string clipboard;
    Windows().SetClipboardText = [&](const std::string& t) { clipboard = t; };
    Boxes().Expect("clipboard", MsgResultCode::No);
    sockets.Deliver(0, Msg(OnlineMsg::Clipboard, "secret"));
    EXPECT_EQ(clipboard, "");
    Boxes().Expect("clipboard", MsgResultCode::Yes);
    sockets.Deliver(0, Msg(OnlineMsg::Clipboard, "shared"));
    EXPECT_EQ(clipboard, "shared");
}

TEST_F(Client, ARollIsIgnoredUntilAdmittedAndAResyncIsAcknowledged) {
    OnlineState = 3;
    sockets.Deliver(0, Msg(OnlineMsg::RollResult, "34"));
    EXPECT_EQ(ClientRollCount, 0);
    sockets.Deliver(0, Msg(OnlineMsg::Resync, "3417"));
    EXPECT_EQ(ClientRollCount, 17);
    EXPECT_EQ(sockets.Last(0), Msg(OnlineMsg::RollAck, "17"));
}

TEST_F(Client, KeepsItsTableWhenTheLobbyGoes) {
    OnlineState = 4;
    sockets.state[kLobbySocket] = kSocketClosed;
    OnSocketClosed(kLobbySocket);
    EXPECT_EQ(OnlineState, 4);
    sockets.Deliver(0, Msg(OnlineMsg::Ping));
    EXPECT_EQ(sockets.Last(0), Msg(OnlineMsg::Pong));
}

TEST(Lobby, ListsOneTablePerHostConnectionUnderTheAddressItCameFrom) {
    LobbyServer lobby("Be kind.");
    lobby.Connected(1, "::ffff:192.168.1.7");
    lobby.Connected(2, "127.0.0.1");
    std::vector<std::string> f = {"Game", "Ann", "10.9.9.9:15152", "Open", "5", "500",
                                  "2x",   "100", "1000",           "0"};
    for (int i = 0; i < 8; ++i) f.push_back(i == 0 ? "Ann" : "");
    for (const char* x : {"0", "0", "8", "notes"}) f.push_back(x);
    lobby.Message(1, wire::Record(Msg(OnlineMsg::TableAnnounce), f));
    lobby.Message(1, Msg(OnlineMsg::TableAnnounce, "broken"));
    const auto replies = lobby.Message(2, Msg(OnlineMsg::TableListRequest));
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].second.substr(0, 5), Msg(OnlineMsg::TableListRequest, "0"));
    const auto list =
        wire::Records(replies[1].second, Msg(OnlineMsg::TableList), kLobbyTableFields);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0][2], "192.168.1.7:15152");
    EXPECT_EQ(lobby.Message(2, Msg(OnlineMsg::TermsRequest)).at(0).second,
              Msg(OnlineMsg::TermsRequest, "Be kind."));
    lobby.Closed(1);
    EXPECT_EQ(lobby.Message(2, Msg(OnlineMsg::TableListRequest)).at(1).second,
              Msg(OnlineMsg::TableList));
}

}  // namespace
}  // namespace marlowen::testing

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "bets/state.h"
#include "game/bet_kinds.h"
#include "game/program_copy.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "online/digest.h"
#include "online/frm_online.h"
#include "online/lobby_server.h"
#include "online/senders.h"
#include "online/table_frames.h"
#include "online_fixture.h"
#include "platform/sound.h"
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

// Leaving the table, the Restore question names this copy's own restore file, where going
// online saved it: a later copy's lies in its own folder, not where Game > Open starts.
TEST_F(Client, TheRestoreQuestionNamesThisCopysOwnRestoreFile) {
    std::filesystem::create_directories(AppPath + "Copy 2");
    const struct {
        std::int32_t copy;
        std::string file;
    } cases[] = {{1, "RESTORE.CRP"}, {2, "Copy 2/restore.crp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        CopyNumber = c.copy;
        InstallSocketLayer(&sockets);  // the end of the session lets it go
        OnlineRole = 3;
        sockets.state[kTableSocket] = kSocketConnected;
        Boxes().Expect("terminate", MsgResultCode::Yes);
        Boxes().Expect("restore it later by opening the file " + c.file + " from the Game menu.",
                       MsgResultCode::No);
        EXPECT_TRUE(OnlineQueryUnload());
        EXPECT_EQ(Boxes().Remaining(), 0u);
        EXPECT_EQ(Boxes().Shown().back().title, "Restore settings");
        if (c.copy > 1) {
            EXPECT_EQ(AppPath + c.file, CopyFolder() + "restore.crp");
        }
    }
    CopyNumber = 1;
    std::filesystem::remove_all(AppPath + "Copy 2");
}

// An end that the system asked for (a termination signal) leaves the table without asking
// anything: nobody is there to answer. Whether to restore the table from before going
// online is kept for the next start to ask.
TEST_F(Client, AnEndTheSystemAskedForLeavesTheTableUnasked) {
    const std::string owed = AppPath + "restore.crp - ask at start";
    std::filesystem::remove(owed);
    EndingUnasked = true;
    EXPECT_TRUE(OnlineQueryUnload());
    EndingUnasked = false;
    EXPECT_EQ(Boxes().Shown().size(), 0u);
    EXPECT_EQ(OnlineRole, 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(owed));
    std::filesystem::remove(owed);
}

// A table that goes away takes its players along: only this copy's own seat stays.
TEST_F(Client, ALostTableTakesTheOtherCopiesPlayersAlong) {
    sockets.Deliver(
        0, Msg(OnlineMsg::Player, "1\tHal\t2000\t") + Msg(OnlineMsg::Player, "4\tBob\t500\t"));
    Boxes().Expect("Good luck!", MsgResultCode::Ok);
    sockets.Deliver(0, Msg(OnlineMsg::Seated, "4\t500\t"));
    ASSERT_EQ(OwnSeat, 4);
    ASSERT_EQ(PlayerName[1], "Hal");
    sockets.state[kTableSocket] = kSocketClosed;
    OnSocketClosed(kTableSocket);
    EXPECT_LT(OnlineState, 3);
    EXPECT_EQ(PlayerName[1], "");
    EXPECT_EQ(PlayerName[4], "Bob");
}

// Keeps the sound files asked for; plays nothing.
class KeptSounds final : public platform::SoundPlayer {
  public:
    KeptSounds() { platform::SetSoundPlayer(this); }
    ~KeptSounds() override { platform::SetSoundPlayer(nullptr); }
    bool Play(const std::string& path, unsigned) override {
        if (!path.empty()) played.push_back(path);
        return true;
    }
    std::vector<std::string> played;
};

TEST_F(Client, TheNameAlertRingsForTheWholeNameOnly) {
    KeptSounds sounds;
    NameAlert = true;
    SoundOff = false;
    OwnOnlineName = "Bob";
    struct Case {
        const char* text;
        bool rings;
    };
    const Case cases[] = {
        {"hi bob", true},          {"hi BOB!", true},         {"bob, are you in?", true},
        {"hi bob2", true},         {"hi bobby", false},       {"hi bobcat", false},
        {"hi bob_", false},        {"jimbob is here", false}, {"bobby, not bob", true},
        {"hi bob\xc3\xa9", false}, {"hi bobbob bob.", true},
    };
    for (const Case& c : cases) {
        sounds.played.clear();
        sockets.Deliver(kTableSocket, ChatLine("Ann", c.text));
        ASSERT_EQ(ChatLines.back(), ChatLine("Ann", c.text));
        EXPECT_EQ(sounds.played, c.rings ? std::vector<std::string>{AppPath + "DING.WIN"}
                                         : std::vector<std::string>{})
            << c.text;
    }
}

TEST_F(Client, AnUnreachableTableOfTheListIsToldInATitledBox) {
    OnlineState = 2;
    LobbyTables.resize(1);
    LobbyTables[0].Connecting = true;
    Boxes().Expect("Selected table unavailable at this time.", MsgResultCode::Ok);
    sockets.state[kTableSocket] = kSocketClosed;
    OnSocketClosed(kTableSocket);
    EXPECT_EQ(Boxes().Remaining(), 0u);
    EXPECT_EQ(Boxes().Shown().back().title, "Marlowen");
    EXPECT_FALSE(LobbyTables[0].Connecting);
    LobbyTables.clear();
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

std::vector<std::string> LobbyFields(const std::string& game, std::size_t notes) {
    std::vector<std::string> f = {game, "Ann", "10.9.9.9:15152", "Open", "5", "500",
                                  "2x", "100", "1000",           "0"};
    for (int i = 0; i < 8; ++i) f.push_back(i == 0 ? "Ann" : "");
    for (const char* x : {"0", "0", "8"}) f.push_back(x);
    f.push_back(std::string(notes, 'n'));
    return f;
}

// The game names of one list.
std::vector<std::string> ListedGames(LobbyServer& lobby, std::int32_t asker) {
    const auto replies = lobby.Message(asker, Msg(OnlineMsg::TableListRequest));
    EXPECT_LE(replies.at(1).second.size(), wire::kMaxMessage);
    std::vector<std::string> out;
    if (replies.at(1).second == Msg(OnlineMsg::TableList)) return out;
    const auto list =
        wire::Records(replies.at(1).second, Msg(OnlineMsg::TableList), kLobbyTableFields);
    EXPECT_TRUE(list);
    if (list)
        for (const auto& t : *list) out.push_back(t[0]);
    return out;
}

// 70 announcers before one honest table: the honest one is in one of any three lists in a
// row, whether the crowd comes from one network or from 70, over IPv4 or IPv6.
TEST(Lobby, ACrowdOfAnnouncersHidesNoLaterTable) {
    struct Case {
        const char* crowd;
        std::function<std::string(int)> from;
        std::size_t notes;
        std::size_t crowd_listed;  // of the crowd's tables, listed in all
    };
    const Case cases[] = {
        {"one IPv4 /24", [](int n) { return "203.0.113." + std::to_string(n); }, 100,
         kLobbyTablesPerNetwork},
        {"one IPv6 /64", [](int n) { return "2001:db8:0:7::" + std::to_string(n + 1); }, 100,
         kLobbyTablesPerNetwork},
        {"70 IPv4 networks, short notes",
         [](int n) { return "198.51." + std::to_string(n) + ".9"; }, 10, 70},
        {"70 IPv6 networks, long notes",
         [](int n) { return "2001:db8:" + std::to_string(n + 1) + "::5"; }, 100, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crowd);
        LobbyServer lobby("Be kind.");
        for (int n = 0; n < 70; ++n) {
            lobby.Connected(n + 1, c.from(n));
            lobby.Message(n + 1, wire::Record(Msg(OnlineMsg::TableAnnounce),
                                              LobbyFields("Crowd " + std::to_string(n), c.notes)));
        }
        lobby.Connected(100, "192.0.2.44");
        lobby.Message(100, wire::Record(Msg(OnlineMsg::TableAnnounce), LobbyFields("Honest", 40)));
        lobby.Connected(101, "192.0.2.45");
        lobby.Connected(102, "192.0.2.46");
        std::vector<std::vector<std::string>> lists;
        for (int i = 0; i < 9; ++i) {
            lists.push_back(ListedGames(lobby, 101));
            (void)ListedGames(lobby, 102);  // another client's lists take no turn of these
        }
        std::set<std::string> seen;
        for (const auto& l : lists) seen.insert(l.begin(), l.end());
        EXPECT_EQ(seen.size(), c.crowd_listed + 1);
        // Every listed table is in one of any three lists in a row.
        for (std::size_t i = 0; i + 3 <= lists.size(); ++i)
            for (const std::string& game : seen) {
                bool in = false;
                for (std::size_t k = i; k < i + 3; ++k)
                    in = in || std::count(lists[k].begin(), lists[k].end(), game) > 0;
                EXPECT_TRUE(in) << game << " not in lists " << i << " to " << i + 2;
            }
    }
}

// The lobby keeps the host's rule for names and notes: a field with a control character
// is relayed empty, and a client shows it so whatever its lobby sent.
TEST(Lobby, RelaysAndShowsNoControlCharacters) {
    LobbyServer lobby("Be kind.");
    lobby.Connected(1, "10.0.0.1");
    auto f = LobbyFields("Evil\x01\x07\x1b[31m", 5);
    f[1] = "Host\x7f";
    f[12] = "Bob\tx";  // a TAB splits the field: the record no longer reads
    f[21] = "notes\x1b[2J";
    lobby.Message(1, wire::Record(Msg(OnlineMsg::TableAnnounce), f));
    f[12] = "Bob\x0c";
    lobby.Message(1, wire::Record(Msg(OnlineMsg::TableAnnounce), f));
    lobby.Connected(2, "10.0.0.2");
    const auto replies = lobby.Message(2, Msg(OnlineMsg::TableListRequest));
    const auto list =
        wire::Records(replies.at(1).second, Msg(OnlineMsg::TableList), kLobbyTableFields);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    for (std::size_t k : {0u, 1u, 12u, 21u}) EXPECT_EQ((*list)[0][k], "") << k;
    EXPECT_EQ((*list)[0][10], "Ann");

    // A lobby of another make relays them as given: the client clears them itself.
    ScriptedSockets sockets;
    InstallSocketLayer(&sockets);
    OnlineRole = 3;
    OnlineState = 1;
    f[12] = "Bob";
    sockets.Deliver(kLobbySocket, wire::Record(Msg(OnlineMsg::TableList), f));
    InstallSocketLayer(nullptr);
    ASSERT_EQ(LobbyTables.size(), 1u);
    EXPECT_EQ(LobbyTables[0].GameName, "");
    EXPECT_EQ(LobbyTables[0].HostName, "");
    EXPECT_EQ(LobbyTables[0].Notes, "");
    EXPECT_EQ(LobbyTables[0].Names[0], "Ann");
    EXPECT_EQ(LobbyTables[0].Names[2], "Bob");
    OnlineRole = 0;
    OnlineState = 0;
    LobbyTables.clear();
}

}  // namespace
}  // namespace marlowen::testing

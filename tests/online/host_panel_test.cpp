/*
 * Drives the host panel's functions directly, without a window, and checks the globals they set,
 * the texts they return and the frames left on scripted sockets. Most of the state is global, so
 * the tests set roles, limits and delays themselves before relying on them. Two roles recur:
 * OnlineRole 1 is the host acting on its own table, while OnlineRole 3 with ClientHosting -1 is a
 * copy running another's table, whose changes travel over kTableSocket. Questions to the user are
 * scripted with Boxes().Expect before the call that raises them. Many case tables carry state from
 * one row to the next, so the order of their rows matters.
 */
#include "online/host_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "base/helpers.h"
#include "bets/state.h"
#include "game/events_log.h"
#include "game/file_numbers.h"
#include "game/state.h"
#include "online/digest.h"
#include "online/frm_online.h"
#include "online/senders.h"
#include "online_fixture.h"
#include "ui/message.h"
#include "ui/message_keys.h"

namespace marlowen::testing {
namespace {

using Panel = HostedTable;

// Reads in binary mode so that "\r\n" and control bytes come back exactly as written. A file that
// cannot be opened reads as an empty string, which then fails the caller's comparison.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// These functions take the typed text and return what the box should show, so a correction is
// checked both in the returned text and in the global it sets.
TEST(PanelBoxes, ShowsUnlimitedAndCorrectsTheDelayAndLimitBoxes) {
    struct BuyIn {
        const char* typed;
        bool maximum;
        const char* shown;
    };
    // The unlimited figure depends on the box: 9999999 means unlimited as a maximum but is an
    // ordinary amount as a minimum, where -9999999 is the unlimited one. Empty or blank text is
    // unlimited in either box.
    for (const BuyIn& c :
         {BuyIn{"", true, "unlimited"}, BuyIn{"  ", false, "unlimited"},
          BuyIn{"9999999", true, "unlimited"}, BuyIn{"-9999999", false, "unlimited"},
          BuyIn{"9999999", false, "9999999"}, BuyIn{"250.5", true, "250.5"}})
        EXPECT_EQ(BuyInBoxText(c.typed, c.maximum), c.shown) << c.typed;

    struct Delay {
        const char* typed;
        const char* shown;
        std::int32_t value;
    };
    // Two is the floor for the roll delay: "1", "0" and an empty box all become 2, in the text and
    // in RollDelay alike, while 15 passes unchanged.
    for (const Delay& c :
         {Delay{"1", "2", 2}, Delay{"", "2", 2}, Delay{"0", "2", 2}, Delay{"15", "15", 15}}) {
        EXPECT_EQ(RollDelayChanged(c.typed), c.shown) << c.typed;
        EXPECT_EQ(RollDelay, c.value) << c.typed;
    }
    // The lockout delay has no such floor: an empty box counts as 0.
    LockoutDelayChanged("");
    EXPECT_EQ(LockoutDelay, 0);
    LockoutDelayChanged("12");
    EXPECT_EQ(LockoutDelay, 12);

    // The first argument picks the limit: 0 is the players, 1 the wait list. A typed 9 is cut to 8
    // for the players because there are eight seats, yet 12 stands for the wait list.
    EXPECT_EQ(LimitChanged(0, "9", false), "8");
    EXPECT_EQ(MaxPlayers, 8);
    EXPECT_EQ(LimitChanged(1, "12", false), "12");
    EXPECT_EQ(MaxWaitList, 12);
    // Leaving a limit box fills it with 0 if it was left empty; a number stays as typed.
    EXPECT_EQ(LimitLeft(""), "0");
    EXPECT_EQ(LimitLeft("7"), "7");
}

// The box being left is the one that gives way. With min 500 and max 100, leaving the max box
// raises max to 500, and leaving the min box lowers min to 100. A maximum of zero is accepted, but
// with a notice.
TEST(PanelBoxes, KeepsTheBuyInLimitsInOrderWithANotice) {
    struct Case {
        bool maximum;
        const char *min, *max, *notice, *min_after, *max_after;
    };
    const Case cases[] = {
        {true, "500", "100", "Max buy-in cannot be less than min buy-in.", "500", "500"},
        {false, "500", "100", "Min buy-in cannot exceed max buy-in.", "100", "100"},
        {true, "unlimited", "0", "Max buy-in is set to zero.", "unlimited", "0"},
        {true, "unlimited", "100", nullptr, "unlimited", "100"},
    };
    for (const Case& c : cases) {
        // Both limits start out unlimited in each case so that the previous case cannot decide
        // this one. The unlimited minimum is the negated constant, which keeps MinBuyIn <=
        // MaxBuyIn true even then.
        MinBuyIn = -kUnlimitedBuyIn;
        MaxBuyIn = kUnlimitedBuyIn;
        if (c.notice) Boxes().Expect(c.notice, MsgResultCode::Ok);
        std::string min = c.min, max = c.max;
        BuyInBoxLeft(c.maximum, min, max, false);
        EXPECT_EQ(min, c.min_after) << c.notice;
        EXPECT_EQ(max, c.max_after) << c.notice;
        EXPECT_LE(MinBuyIn, MaxBuyIn) << c.notice;
        // Nothing may remain scripted: this proves that the expected notice was really raised.
        EXPECT_EQ(Boxes().Remaining(), 0u);
    }
}

TEST_F(Panel, SendsEachChangeToTheClientsOrFromAnActingHostToItsHost) {
    SeatClient(2, "Bob", 5);
    struct Case {
        std::function<void()> change;
        std::string to_clients;  // the host's message to its clients; "" none
        std::string to_host;     // an acting host's message to its host
    };
    // The expected frames carry the corrected value, not the typed one: " Pit " travels trimmed
    // with an empty host name sent as "Host", and a roll delay of "1" travels as "2". A changed
    // observer limit sends the three limits together.
    const Case cases[] = {
        {[] { ApplyTableNames(" Pit ", ""); }, Msg(OnlineMsg::TableInfo, "Pit\tHost\t"),
         Msg(OnlineMsg::TableInfo, "Pit\tHost\t")},
        {[] { LockoutDelayChanged("9"); }, "", Msg(OnlineMsg::LockoutDelay, "9")},
        {[] { RollDelayChanged("1"); }, "", Msg(OnlineMsg::RollDelay, "2")},
        {[] { LimitChanged(2, "5", true); }, "", Msg(OnlineMsg::ClientLimits, "8\t8\t5\t")},
        {[] { NotesApplied("craps", true); }, "", Msg(OnlineMsg::TableNotes, "craps")},
        {[] { NewcomerPermissionClicked(1, false); }, "", Msg(OnlineMsg::NewPlayerAutoBet, "0")},
        {[] { ColorSchemeClicked(false); }, Msg(OnlineMsg::NoHostColorScheme),
         Msg(OnlineMsg::NoHostColorScheme)},
        {[] {
             // BuyInBoxLeft writes corrections back through its min and max arguments, so they
             // have to be named variables.
             std::string min = "200", max = "unlimited";
             BuyInBoxLeft(false, min, max, true);
         },
         Msg(OnlineMsg::MinBuyIn, "200"), Msg(OnlineMsg::MinBuyIn, "200")},
    };
    for (const Case& c : cases) {
        OnlineRole = 1;
        ClientHosting = 0;
        // The ClientLimits frame carries these two as well, so they are fixed here to make
        // "8\t8\t5\t" predictable.
        MaxPlayers = MaxWaitList = 8;
        sockets.sent.clear();
        c.change();
        EXPECT_EQ(sockets.Last(2), c.to_clients);
        // The same change on a copy that runs somebody else's table for its host.
        OnlineRole = 3;
        // The change is repeated without putting its values back, and the frame to the host is
        // expected all the same.
        ClientHosting = -1;
        sockets.state[kTableSocket] = kSocketConnected;
        sockets.sent.clear();
        c.change();
        EXPECT_EQ(sockets.Last(kTableSocket), c.to_host);
        // Undone before the next case, which begins in the host's role again.
        sockets.state[kTableSocket] = kSocketListening;
    }
    // The password goes to the host as a salt and its verifier, never as it is.
    OnlineRole = 3;
    ClientHosting = -1;
    sockets.state[kTableSocket] = kSocketConnected;
    PasswordChanged("pw");
    // The salt is not known beforehand, so it is read from the frame's first field and the
    // verifier is computed again from it.
    const auto f = wire::Fields(sockets.Last(kTableSocket), Code(OnlineMsg::TablePassword), 2);
    ASSERT_TRUE(f);
    EXPECT_EQ((*f)[1], digest::PasswordVerifier("pw", (*f)[0]));
    sockets.state[kTableSocket] = kSocketListening;
    OnlineRole = 1;
    ClientHosting = 0;
}

TEST_F(Panel, NumbersTheWaitListAndObserversAndSelectsLikeAList) {
    // Records 1 to 8 are the seats, so the wait list and the observers begin at record 9. Spots
    // are counted within a kind: record 12 is the fourth of these but the first 'O', hence "O1".
    OnlineClients.resize(14);
    const char kinds[] = "WWWOO";
    for (std::size_t i = 9; i < 14; ++i) {
        OnlineClients[i].Kind = kinds[i - 9];
        OnlineClients[i].Name = "c" + std::to_string(i);
    }
    std::string spots;
    for (std::int32_t i = 9; i < 14; ++i) spots += ClientSpotText(i) + " ";
    EXPECT_EQ(spots, "W1 W2 W3 O1 O2 ");
    EXPECT_EQ(ClientSpotText(1), "4L");

    // Draws the selection as one character per record, leaving out record 0, so record n stands at
    // position n - 1.
    const auto selected = [] {
        std::string s;
        for (std::size_t i = 1; i < OnlineClients.size(); ++i)
            s += OnlineClients[i].Selected ? '1' : '.';
        return s;
    };
    struct Click {
        std::int32_t record;
        bool shift, ctrl;
        const char* after;
    };
    // Each click builds on the selection before it. Shift on 6 extends from 3 to 6, and Ctrl on 4
    // takes out just that one. Shift on 99 is cut to the last record, 13, and still reaches back
    // to 3, not to the record last clicked with Ctrl. Record 0 clears everything. The comma
    // operator makes the click happen before selected() is read.
    for (const Click& c :
         {Click{3, false, false, "..1.........."}, Click{6, true, false, "..1111......."},
          Click{4, false, true, "..1.11......."}, Click{99, true, false, "..11111111111"},
          Click{0, false, false, "............."}})
        EXPECT_EQ((ClickClient(c.record, c.shift, c.ctrl), selected()), c.after) << c.record;
    struct Group {
        ClientGroup group;
        const char* after;
    };
    // A group replaces the previous selection instead of adding to it: choosing the wait list
    // leaves records 9 to 11 marked and the rail unmarked.
    for (const Group& g : {Group{ClientGroup::kRail, "11111111....."},
                           Group{ClientGroup::kWaitList, "........111.."},
                           Group{ClientGroup::kObservers, "...........11"},
                           Group{ClientGroup::kAll, "1111111111111"}})
        EXPECT_EQ((SelectClients(g.group), selected()), g.after);
}

TEST_F(Panel, AsksBeforeRemovingAndCountsOnlyNamedRecords) {
    SeatClient(2, "Bob", 5);
    SeatClient(3, "Cy", 6);
    // Seven records, 2 to 8, stay marked once Ann is taken out, but just 5 and 6 have names, so
    // the question speaks of 2 players.
    SelectClients(ClientGroup::kRail);  // the empty seats are marked too
    OnlineClients[1].Selected = false;  // not Ann, who plays here
    Boxes().Expect("remove the selected 2 players from the table but keep them as observers?",
                   MsgResultCode::No);
    mnuRemovePlayer2Observer_Click();
    RunMsgKeyFollowUp(MsgTitle);
    EXPECT_EQ(PlayerName[5], "Bob");

    DeSelectAllClients();
    OnlineClients[5].Selected = true;
    Boxes().Expect("remove Bob as a player but keep as an observer?", MsgResultCode::Yes);
    mnuRemovePlayer2Observer_Click();
    RunMsgKeyFollowUp(MsgTitle);
    EXPECT_TRUE(PlayerName[5].empty());
    // The move empties the seat's record and puts Bob in a new one at the end, so an index held
    // from before no longer points to him.
    EXPECT_EQ(OnlineClients.back().Name, "Bob");
    EXPECT_EQ(OnlineClients.back().Kind, 'O');

    DeSelectAllClients();
    OnlineClients[6].Selected = true;
    // The flag changes the wording from the client's name to "yourself". It is cleared again below
    // so that the same record is then asked about as Cy.
    OnlineClients[6].ActingHost = true;
    Boxes().Expect("remove yourself from the table?", MsgResultCode::No);
    mnuRemoveFromTable_Click();
    RunMsgKeyFollowUp(MsgTitle);
    OnlineClients[6].ActingHost = false;
    Boxes().Expect("remove Cy from the table?", MsgResultCode::Yes);
    mnuRemoveFromTable_Click();
    RunMsgKeyFollowUp(MsgTitle);
    // Removal from the table closes the connection as well as emptying the seat.
    EXPECT_EQ(sockets.State(3), kSocketClosed);
    EXPECT_TRUE(PlayerName[6].empty());
    EXPECT_EQ(Boxes().Remaining(), 0u);
}

TEST_F(Panel, GivesAndTakesPermissionsOnlyWhereTheyChange) {
    SeatClient(2, "Bob", 5);
    OnlineClients[5].Selected = true;
    OnlineClients[1].Selected = true;  // Ann has no connection: nothing goes to her
    ASSERT_TRUE(OnlineClients[5].ChatAllowed);
    sockets.sent.clear();
    SetClientPermission(ClientPermission::kChatAllow);
    // Chat was already allowed, so allowing it again sends no frame; the change to disallowed
    // below sends exactly one.
    EXPECT_TRUE(sockets.Of(2, Msg(OnlineMsg::ChatOn)).empty());
    SetClientPermission(ClientPermission::kChatDisallow);
    EXPECT_EQ(
        sockets.Of(2, Msg(OnlineMsg::ChatOff)),
        std::vector<std::string>{Msg(OnlineMsg::ChatOff, "Your host has disabled your chat.")});
    EXPECT_FALSE(OnlineClients[5].ChatAllowed);
    SetClientPermission(ClientPermission::kAutobetDisallow);
    EXPECT_FALSE(OnlineClients[5].AutoBetPermitted);
    SendLinkToClients(true);
    EXPECT_EQ(sockets.Last(2), Msg(OnlineMsg::FilesLink));

    // An acting host names the record and lets the host decide.
    OnlineRole = 3;
    ClientHosting = -1;
    sockets.state[kTableSocket] = kSocketConnected;
    sockets.sent.clear();
    // Here the frames carry record numbers, in record order, and Ann's record 1 is among them
    // although she has no connection: the acting host does not filter the selection itself.
    SetClientPermission(ClientPermission::kAutobetAllow);
    EXPECT_EQ(
        sockets.sent[kTableSocket],
        (std::vector<std::string>{Msg(OnlineMsg::AutoBetOn, "1"), Msg(OnlineMsg::AutoBetOn, "5")}));
    sockets.state[kTableSocket] = kSocketListening;
    OnlineRole = 1;
    ClientHosting = 0;
}

TEST_F(Panel, WelcomesEachClientByWhereItStands) {
    SeatClient(2, "Bob", 5);
    sockets.Accept(3);
    sockets.Deliver(3, Msg(OnlineMsg::Hello));
    sockets.Deliver(3, Msg(OnlineMsg::Welcome, "Cy"));
    // Cy takes no seat and joins the wait list through the ordinary messages, so the two texts
    // cover a waiting client and a seated one.
    sockets.Deliver(3, Msg(OnlineMsg::JoinWaitList));
    OnlineHostName = "HOST";
    TableRunMinutes = 61;
    // Equal limits are worded as a single required buy-in instead of a range.
    MinBuyIn = MaxBuyIn = Money::Units(500);
    const std::string cy = BuildWelcomeText(3);
    // "HOST" does not count as a name worth showing, so the line is left out; "Max" below brings
    // it back.
    EXPECT_EQ(cy.find("Hosted by"), std::string::npos);
    EXPECT_NE(cy.find("You're observing the game as number 1 on the wait list."), std::string::npos)
        << cy;
    EXPECT_NE(cy.find("The table's been open for 1 hr 1 min\r"), std::string::npos) << cy;
    EXPECT_NE(cy.find("Required buy-in $500\r"), std::string::npos) << cy;
    OnlineHostName = "Max";
    const std::string bob = BuildWelcomeText(2);
    EXPECT_NE(bob.find("Hosted by Max\r\r"), std::string::npos);
    EXPECT_NE(bob.find("You're playing in the game as Bob at spot 1R"), std::string::npos) << bob;
    EXPECT_NE(bob.find("Your chat is enabled."), std::string::npos);
    // No client is on socket 9, and the result is an empty text.
    EXPECT_TRUE(BuildWelcomeText(9).empty());
}

TEST_F(Panel, TakesAnActingHostsChangesButNoOneElses) {
    SeatClient(2, "Bob", 5);
    SeatClient(3, "Cy", 6);
    OnlineHostName = "hostable";
    sockets.Deliver(2, Msg(OnlineMsg::HostRequest));
    ASSERT_EQ(ClientHosting, -1);
    ASSERT_EQ(ActingHostSocket, 2);
    struct Case {
        std::int32_t socket;
        std::string msg;
        std::int32_t players, observers;
        const char* seats;  // who sits at 1R and 2R afterwards
    };
    // The cases run in order and keep their effects. The frame with nine players is refused whole:
    // the observers stay at 14 although its third field says 0. Lowering the players to 2 unseats
    // nobody, even with Ann, Bob and Cy seated.
    const Case cases[] = {
        {3, Msg(OnlineMsg::ClientLimits, "1\t0\t0\t"), 8, 14, "Bob Cy"},  // not the acting host
        {2, Msg(OnlineMsg::ClientLimits, "9\t0\t0\t"), 8, 14, "Bob Cy"},  // no ninth seat
        {2, Msg(OnlineMsg::ClientLimits, "2\t4\t6\t"), 2, 6, "Bob Cy"},  // taken, and not sent back
        {3, Msg(OnlineMsg::BecomeObserver, "5"), 2, 6, "Bob Cy"},        // only for one's own seat
        {2, Msg(OnlineMsg::BecomeObserver, "6"), 2, 6,
         "Bob "},  // the acting host moves Cy to the observers
    };
    MaxPlayers = 8;
    MaxWaitList = 8;
    MaxObservers = 14;
    for (const Case& c : cases) {
        sockets.sent[2].clear();
        sockets.Deliver(c.socket, c.msg);
        EXPECT_EQ(MaxPlayers, c.players) << c.msg;
        EXPECT_EQ(MaxObservers, c.observers) << c.msg;
        EXPECT_EQ(PlayerName[5] + " " + PlayerName[6], c.seats) << c.msg;
        // The prefix test picks out the limit frames; the sender already has these values, so an
        // echo to socket 2 would be an error.
        if (std::string(c.msg).rfind(Msg(OnlineMsg::ClientLimits), 0) == 0) {
            EXPECT_TRUE(sockets.Of(2, Msg(OnlineMsg::ClientLimits)).empty());
        }
    }
}

// The acting host's list follows every move between the seats, the wait list and the
// observers: nobody seated is listed as an observer, nobody waiting as seated.
TEST_F(Panel, TheActingHostsListFollowsEveryMoveOfAClient) {
    SeatClient(2, "Bob", 5);
    OnlineHostName = "hostable";
    sockets.Deliver(2, Msg(OnlineMsg::HostRequest));
    ASSERT_EQ(ActingHostSocket, 2);
    for (const auto& [socket, name] : {std::pair{3, "Rawy"}, std::pair{4, "Cy"}}) {
        sockets.Accept(socket);
        sockets.Deliver(socket, Msg(OnlineMsg::Hello));
        sockets.Deliver(socket, Msg(OnlineMsg::Welcome) + name);
    }
    MaxPlayers = 3;  // with Rawy seated the table is full: Cy waits
    // The records of the last list the acting host got: record, kind, name.
    const auto listed = [&] {
        const auto lists = sockets.Of(2, Msg(OnlineMsg::ClientList));
        if (lists.empty()) return std::string("no list");
        std::vector<std::string> f;
        // The four-character message code is dropped first. Field 0 is then the record count,
        // followed by seven fields per record, the first being the kind letter joined to the name.
        // Record 5 thus starts at field 1 + 7 * 4 = 29, and "PBob" there is printed as "5PBob".
        // Nameless records are skipped.
        std::stringstream in(lists.back().substr(4));
        for (std::string field; std::getline(in, field, '\t');) f.push_back(field);
        std::string out;
        for (std::size_t r = 0; 1 + 7 * r < f.size(); ++r) {
            const std::string name = TrimBlanks(f[1 + 7 * r].substr(1));
            if (!name.empty())
                out += (out.empty() ? "" : " ") + std::to_string(r + 1) + f[1 + 7 * r][0] + name;
        }
        return out;
    };
    struct Step {
        std::int32_t socket;
        std::vector<std::string> msgs;
        const char* list;
    };
    // The steps build on each other. When Rawy sits down, Cy is listed at 9, the first record
    // after the seats. When Rawy steps back he is listed after Cy, at 10, and the freed seat does
    // not go to Cy by itself.
    const Step steps[] = {
        {3,
         {Msg(OnlineMsg::WantToPlay), Msg(OnlineMsg::TableSpot, "6"), Msg(OnlineMsg::BuyIn, "500")},
         "1PAnn 5PBob 6PRawy 9OCy"},
        {4, {Msg(OnlineMsg::JoinWaitList)}, "1PAnn 5PBob 6PRawy 9WCy"},
        {3, {Msg(OnlineMsg::BecomeObserver, "6")}, "1PAnn 5PBob 9WCy 10ORawy"},
    };
    for (const Step& step : steps) {
        // Cleared for each step, so a move that sends no new list shows up as "no list" instead of
        // passing on an old one.
        sockets.sent[2].clear();
        for (const auto& m : step.msgs) sockets.Deliver(step.socket, m);
        EXPECT_EQ(listed(), step.list) << step.msgs.front();
    }
}

TEST(ActingHostPanel, KeepsTheHostsListAndValuesOnlyWhenEveryFieldIsSound) {
    OnlineRole = 3;
    ClientHosting = -1;
    OnlineClients.assign(9, OnlineClientRecord{});
    // Builds nine records of which the first eight are sound; the ninth takes its kind and its
    // seat from the arguments. The last field of a record is its socket, i + 1, which is why
    // record 9 ends up with Socket 10.
    const auto list = [](const std::string& nine_kind, const std::string& seat) {
        std::string msg = Msg(OnlineMsg::ClientList, "9\t");
        for (int i = 1; i <= 9; ++i)
            msg += wire::Record(
                "", {(i == 9 ? nine_kind : "P") + std::string("Name") + std::to_string(i), "1.5",
                     "0", i == 9 ? seat : std::to_string(i), "-1", "0", std::to_string(i + 1)});
        return msg;
    };
    struct Case {
        std::string msg;
        bool applied;
    };
    // The sound list must stay last, because the checks after the loop read the record it leaves
    // behind. In the fourth case substr(6) drops the code and "9\t", so the message announces ten
    // records and carries nine.
    const Case cases[] = {
        {list("X", "0"), false},                // no such kind
        {list("W", "9"), false},                // no ninth seat
        {list("W", "0").substr(0, 40), false},  // cut short
        {Msg(OnlineMsg::ClientList, "10\t") + list("W", "0").substr(6),
         false},  // one record missing
        {list("W", "0"), true},
    };
    for (const Case& c : cases) {
        OnlineClients.assign(9, OnlineClientRecord{});
        // The result tells whether the code is one the panel handles, not whether the content was
        // accepted: a faulty list still returns true, while Bet below returns false.
        EXPECT_TRUE(ApplyPanelMessage(Msg(OnlineMsg::ClientList), c.msg));
        EXPECT_EQ(OnlineClients.size() == 10 && OnlineClients[9].Name == "Name9", c.applied)
            << c.msg.substr(0, 60);
        EXPECT_GE(OnlineClients.size(), 9u);
    }
    EXPECT_EQ(OnlineClients[9].Kind, 'W');
    EXPECT_EQ(OnlineClients[9].Socket, 10);

    struct Value {
        std::string msg;
        std::int32_t lockout, roll;
    };
    LockoutDelay = 8;
    RollDelay = 2;
    // Values carry over from row to row, so a rejected one must leave the last good one standing:
    // "x" keeps the lockout at 15, and 999 keeps the roll delay at 5.
    for (const Value& v : {Value{Msg(OnlineMsg::LockoutDelay, "15"), 15, 2},
                           Value{Msg(OnlineMsg::LockoutDelay, "x"), 15, 2},
                           Value{Msg(OnlineMsg::RollDelay, "1"), 15, 2},
                           Value{Msg(OnlineMsg::RollDelay, "5"), 15, 5},
                           Value{Msg(OnlineMsg::RollDelay, "999"), 15, 5}}) {
        ApplyPanelMessage(v.msg.substr(0, 4), v.msg);
        EXPECT_EQ(LockoutDelay, v.lockout) << v.msg;
        EXPECT_EQ(RollDelay, v.roll) << v.msg;
    }
    ApplyPanelMessage(Msg(OnlineMsg::ClientCounts), Msg(OnlineMsg::ClientCounts, "3\t1\t2\t"));
    EXPECT_EQ(CurrentClientCounts().observers, 2);
    EXPECT_FALSE(ApplyPanelMessage(Msg(OnlineMsg::Bet), Msg(OnlineMsg::Bet)));
    // This test has no fixture, so it puts the global role back itself.
    OnlineRole = 0;
    ClientHosting = 0;
}

TEST_F(Panel, LogsAResyncAndKeepsTheRollHistoryAtTheEnd) {
    const std::string dir = AppPath;
    EventsLogPath = dir + "online events.txt";
    // An old log is deleted first, so the line found below must come from this run.
    std::remove(EventsLogPath.c_str());
    EventsLogOn = true;
    SeatClient(2, "Bob", 5);
    OnlineClients[5].Selected = true;
    ResyncClients();
    EXPECT_EQ(sockets.Last(2), Msg(OnlineMsg::Resynced));
    // Flushed before the file is read back, so that the new line is on disk by then.
    FlushEventsLog();
    EXPECT_NE(ReadAll(EventsLogPath).find("    Bob                  was resynced.\r\n"),
              std::string::npos);
    EventsLogOn = false;

    RollHistoryPath = dir + "current roll history.rol";
    ASSERT_FALSE(OpenFileNumber(kRollHistoryFile, RollHistoryPath, true));
    std::fputs("\x05\x06", FileNumber(kRollHistoryFile));
    // The two bytes must leave the stream's buffer before the history is copied, or the copy could
    // lack them.
    std::fflush(FileNumber(kRollHistoryFile));
    KeepOnlineRollHistory();
    EXPECT_EQ(ReadAll(dir + "online roll history.rol"), "\x05\x06");
    EXPECT_NE(FileNumber(kRollHistoryFile), nullptr);  // open again for the next roll
    std::remove((dir + "online roll history.rol").c_str());
    std::remove(EventsLogPath.c_str());
}

}  // namespace
}  // namespace marlowen::testing

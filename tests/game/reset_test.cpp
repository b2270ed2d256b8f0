// The table reset of a new session: what rolls over, what is kept, who buys in with
// what, and the session header of the events log.
#include "game/reset.h"

#include <string>

#include "game/bet_kinds.h"
#include "support/bet_kinds.h"
#include "table_fixture.h"

namespace marlowen::testing {
namespace {

class NewSession : public TableTest {
  protected:
    // A played session at seat 2: figures in every period, bets and a checkstack.
    void PlayedSession() {
        Sit(2, "Ann");
        Shooter = 2;
        for (int p = 0; p < kStatPeriods; ++p) {
            const int sc = Scope(p, 2);
            RollStats[sc][0] = 10 + p;
            RollStats[Scope(p, 0)][0] = 20 + p;  // the table's own counts
            HandCount[sc] = 30 + p;
            HandsByTotal[sc][7][1] = 40 + p;
            BetWonStats[sc][K(BetKind::PassLine)][1] = Money::Units(50 + p);
            BetWonStats[sc][0][1] = Money::Units(60 + p);  // slot and kind 0 do not roll over
            ComeTravelHandle[sc][PointSlot(K(BetKind::Come6))] = Money::Units(70 + p);
            Bankroll[sc] = BeginBankroll[sc] = Money::Units(1000 + p);
        }
        RollStats[Scope(kCurrentHand, 0)][0] = 0;  // the hand has not rolled yet
        Bets[2][K(BetKind::PassLine)] = Money::Units(10);
        BetsAtRoll[2][K(BetKind::PassLine)] = PrevBets[2][K(BetKind::PassLine)] = Money::Units(10);
        Bets[2][CheckStackSlot(5)] = Money::Units(250);
        CheckStackName[2][5] = "rent";
        TotalOnTable[2] = Money::Units(10);
        WorkOnComeOut[2][K(BetKind::PassLine)] = 1;
        WorkOnComeOut[2][K(BetKind::PassLineOdds)] = 0;
        BetWorkingState[2][K(BetKind::PassLine)] = 2;
        BetWorkingState[2][K(BetKind::PassLineOdds)] = -1;
        BankrollInitAmount[1] = Money::Units(800);
        PointNumber = 6;
        BankrollLimitSeat = 2;
        ChipDropCount = 3;
        RollStopReason = "Auto-Stop";
        ReturnAbandonedBets = true;  // the figures below are the session's own
    }
};

TEST_F(NewSession, KeepingEarlierSessionsMakesThisOneTheLastSession) {
    PlayedSession();
    ResetTable(true, true, true, 2);
    const int cur = Scope(kCurrentSession, 2), last = Scope(kLastSession, 2);
    EXPECT_EQ(RollStats[last][0], 12);
    EXPECT_EQ(HandCount[last], 32);
    EXPECT_EQ(HandsByTotal[last][7][1], 42);
    EXPECT_EQ(BetWonStats[last][K(BetKind::PassLine)][1], Money::Units(52));
    EXPECT_EQ(BetWonStats[last][0][1], Money::Units(63));  // not copied
    EXPECT_EQ(ComeTravelHandle[last][PointSlot(K(BetKind::Come6))], Money::Units(72));
    EXPECT_EQ(Bankroll[last], Money::Units(1002));
    for (int sc : {Scope(kCurrentHand, 2), cur}) {
        EXPECT_EQ(RollStats[sc][0], 0);
        EXPECT_EQ(HandCount[sc], 0);
        EXPECT_EQ(BetWonStats[sc][K(BetKind::PassLine)][1], Money());
    }
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], 0);
    EXPECT_EQ(HandCount[Scope(kLastHand, 2)], 31);     // kept
    EXPECT_EQ(HandCount[Scope(kAllSessions, 2)], 34);  // kept
    // Bought in again with the starting amount.
    EXPECT_EQ(Bankroll[2], Money::Units(800));
    EXPECT_EQ(Bankroll[cur], Money::Units(800));
    EXPECT_EQ(BeginBankroll[Scope(kAllSessions, 2)], Money::Units(1004));  // the table has rolled
}

TEST_F(NewSession, ASessionWithoutRollsLeavesTheLastSessionAlone) {
    PlayedSession();
    RollStats[Scope(kCurrentSession, 0)][0] = 0;
    ResetTable(true, true, true, 2);
    EXPECT_EQ(HandCount[Scope(kLastSession, 2)], 33);
    EXPECT_EQ(HandCount[Scope(kCurrentSession, 2)], 0);
    EXPECT_EQ(HandCount[Scope(kCurrentHand, 2)], 0);
}

TEST_F(NewSession, ErasingEarlierSessionsZeroesEveryPeriod) {
    PlayedSession();
    ResetTable(false, true, true, 2);
    for (int p = 0; p < kStatPeriods; ++p) {
        const int sc = Scope(p, 2);
        EXPECT_EQ(RollStats[sc][0], 0) << p;
        EXPECT_EQ(HandCount[sc], 0) << p;
        EXPECT_EQ(HandsByTotal[sc][7][1], 0) << p;
        EXPECT_EQ(BetWonStats[sc][0][1], Money()) << p;
        EXPECT_EQ(ComeTravelHandle[sc][PointSlot(K(BetKind::Come6))], Money()) << p;
    }
    EXPECT_EQ(Bankroll[Scope(kLastSession, 2)], Money());
    EXPECT_EQ(BeginBankroll[Scope(kAllSessions, 2)],
              Money::Units(800));  // the table never rolled now
}

TEST_F(NewSession, BetsComeOffAndCheckstacksStayOrGo) {
    for (bool keep : {true, false}) {
        SetUp();
        PlayedSession();
        ResetTable(true, keep, true, 2);
        EXPECT_EQ(Bets[2][K(BetKind::PassLine)], Money());
        EXPECT_EQ(BetsAtRoll[2][K(BetKind::PassLine)], Money());
        EXPECT_EQ(TotalOnTable[2], Money());
        EXPECT_EQ(Bets[2][CheckStackSlot(5)], keep ? Money::Units(250) : Money()) << keep;
        EXPECT_EQ(CheckStackName[2][5], keep ? "rent" : "") << keep;
        EXPECT_EQ(BetWorkingState[2][K(BetKind::PassLine)],
                  1);  // the player's come-out choice, even a called bet
        EXPECT_EQ(BetWorkingState[2][K(BetKind::PassLineOdds)], 0);
        EXPECT_EQ(PrevBetWorkingState[2][K(BetKind::PassLineOdds)], 0);
        EXPECT_EQ(PointNumber, 0);
        EXPECT_EQ(HandShooter, 2);
        EXPECT_EQ(BankrollLimitSeat, 0);
        EXPECT_EQ(ChipDropCount, 0);
        EXPECT_EQ(RollStopReason, "");
    }
}

TEST_F(NewSession, EachPlayerBuysInByTheirOwnChoice) {
    for (bool logs : {true, false}) {
        SetUp();
        Sit(1, "Ann");
        Sit(4, "Bo");
        Sit(7, "Cy");
        BankrollInitType[0] = 0;
        BankrollInitAmount[0] = Money::Units(300);
        BankrollInitType[3] = 1;
        BankrollInitAmount[3] = M(250.5);
        BankrollInitType[6] = 2;  // carried forward, whether or not the logs are kept
        Bankroll[7] = Money::Units(1234);
        Boxes().Clear();
        Boxes().Expect("Enter Bo's beginning bankroll:", MsgResultCode::Ok, "400");
        ResetTable(true, true, logs, 2);
        const auto& box = Boxes().Shown().at(0);
        EXPECT_EQ(box.input, "250.5");
        EXPECT_EQ(box.title, "Beginning Bankroll");
        EXPECT_EQ(box.style_flags, 97);
        EXPECT_EQ(box.help_id, 310);
        EXPECT_EQ(Bankroll[1], Money::Units(300));
        EXPECT_EQ(Bankroll[4], Money::Units(400));
        EXPECT_EQ(BankrollInitAmount[3], Money::Units(400));  // remembered for next time
        EXPECT_EQ(Bankroll[7], Money::Units(1234)) << "logs kept: " << logs;
        EXPECT_EQ(Invested[7], Money::Units(1234));
    }
}

TEST_F(NewSession, AbandonedContractBetsLoseUnlessTheyAreReturned) {
    for (bool returned : {false, true}) {
        SetUp();
        Sit(3, "Ann");
        BankrollInitType[2] = 2;  // carried forward: the new bankroll shows what was lost
        ReturnAbandonedBets = returned;
        PointNumber = 6;
        for (BetKind bet : {BetKind::PassLine, BetKind::SevenPoint7, BetKind::Come6}) {
            const int kind = K(bet);
            Bets[3][kind] = Money::Units(10);
            EstablishedAmount[3][kind] = Money::Units(10);
            BetWorkingState[3][kind] = 1;
        }
        Bets[3][K(BetKind::Field)] = Money::Units(10);  // a Field bet comes off with its money
        BetWorkingState[3][K(BetKind::Field)] = 1;
        FigureTotalOnTable(3);
        ResetTable(true, true, true, 2);
        EXPECT_EQ(Bankroll[3], returned ? Money::Units(1000) : Money::Units(970)) << returned;
        EXPECT_EQ(Bets[3][K(BetKind::PassLine)], Money());
        EXPECT_EQ(Bets[3][K(BetKind::Field)], Money());
    }
    ReturnAbandonedBets = false;
}

TEST_F(NewSession, TheDiceRollFileIsClosedRewoundOrLeft) {
    // clang-format off
    struct { int mode; int recorder; int next_roll; const char* path; } cases[] = {
        {0, 0, 40, ""},
        {1, 2, 1,  "rolls.rol"},
        {2, 1, 40, "rolls.rol"},
    };
    // clang-format on
    for (const auto& c : cases) {
        DiceRollFilePath = "rolls.rol";
        RecorderState = 1;
        RollFileNextRoll = 40;
        RollFileAnchor = 40;
        ResetTable(true, true, true, c.mode);
        EXPECT_EQ(RecorderState, c.recorder) << c.mode;
        EXPECT_EQ(RollFileNextRoll, c.next_roll) << c.mode;
        EXPECT_EQ(DiceRollFilePath, c.path) << c.mode;
    }
}

TEST_F(NewSession, TheEventsLogGetsASessionHeader) {
    EventsLogOn = true;
    Sit(2, "Ann");
    Sit(6, "Bo", M(500.5));
    Shooter = 6;
    AutoBetActive[2] = true;
    AutoBetFilePath[2] = "ann.bet";
    AutoBetActive[6] = true;
    DiceRollFilePath = "rolls.rol";
    RecorderState = 2;
    AppendEventsLog("an earlier line");
    ResetTable(true, true, true, 2);
    const std::string log = EventsLogText();
    const std::string session = "\r\n" + std::string(53, '=') + "\r\n New session started ";
    ASSERT_NE(log.find(session), std::string::npos) << log;
    const std::string tail = log.substr(log.find(" @ "));
    const std::string rest = tail.substr(tail.find("\r\n"));
    EXPECT_EQ(rest,
              "\r\n"
              "    Players:\r\n"
              "      Ann at stick 3-left with $1000\r\n"
              "      Bo at stick 2-right with $500.5\r\n"
              "    Dice roll file playback activated (rolls.rol)\r\n"
              "    AutoBets:\r\n"
              "      Ann activated script (ann.bet)\r\n"
              "      Bo activated untitled script\r\n"
              "----New shooter (Bo) coming out----------\r\n");
    EXPECT_TRUE(PrevAutoBetActive[2]);
}

TEST_F(NewSession, ClearingTheLogStartsItWithTheSessionLine) {
    EventsLogOn = true;
    ClearLogOnNewSession = true;
    AppendEventsLog("an earlier line");
    LatestRollLine = 7;
    ResetTable(true, true, true, 2);
    const std::string log = EventsLogText();
    EXPECT_EQ(log.rfind(" New session started ", 0), 0u) << log;
    EXPECT_NE(log.find("----New hand, come-out roll----------\r\n"),
              std::string::npos);  // no shooter
    EXPECT_EQ(log.find("earlier"), std::string::npos);
    EXPECT_EQ(LatestRollLine, 1);
    ClearLogOnNewSession = false;
}

}  // namespace
}  // namespace marlowen::testing

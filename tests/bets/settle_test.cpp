// Settling one bet: order, guards, statistics, streaks, events-log lines, pressing
// rules, and the winner dialog's rows. Choices "take bet" (1) unless a case says.
#include "bets/settle.h"

#include "bets_fixture.h"

namespace marlowen::testing {
namespace {

using Settle = BetsTest;

SettleDialogModel g_seen;
int g_asked = 0;
SettleDialogAnswer g_answer;
SettleDialogAnswer Decide(const SettleDialogModel& model) {
    g_seen = model;
    ++g_asked;
    return g_answer;
}

void Roll(int d1, int d2) {
    Die1 = d1;
    Die2 = d2;
    DiceTotal = d1 + d2;
}

TEST_F(Settle, PositionsSettleSeatsInTheRailOrder) {
    const int expected[] = {0, 1, 8, 2, 7, 3, 6, 4, 5};
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(SettleOrder(p), expected[p]);
    // Position 2 is seat 8.
    PlayerName[8] = "Eve";
    Bankroll[8] = M(100);
    Bets[8][49] = TotalOnTable[8] = M(10);
    BetWorkingState[8][49] = 1;
    Roll(1, 2);
    SettleBet(2, 1, 49);
    EXPECT_EQ(Bankroll[8], M(110));
    EXPECT_EQ(Bankroll[18 + 8], M(110));
    EXPECT_EQ(Bankroll[36 + 8], M(110));
    EXPECT_EQ(Bankroll[2], M(1000));
}

TEST_F(Settle, GuardsThatSettleNothing) {
    Roll(3, 4);
    // No bet.
    SettleBet(1, 1, 49);
    EXPECT_EQ(SettleBetKind, 0);
    // A bet that is off: only the kind is noted.
    Bets[1][33] = TotalOnTable[1] = M(12);
    BetWorkingState[1][33] = 0;
    SettleBet(1, -1, 33);
    EXPECT_EQ(SettleBetKind, 33);
    EXPECT_EQ(Bankroll[1], M(1000));
    EXPECT_EQ(Bets[1][33], M(12));
    // World of 5 on a seven: 0 after flooring, nothing recorded.
    Bets[1][87] = M(5);
    BetWorkingState[1][87] = 1;
    SettleBet(1, 1, 87);
    EXPECT_EQ(Bankroll[1], M(1000));
    EXPECT_TRUE(BetDecidedStats[1][87][1].IsZero());
    EXPECT_EQ(BetTrend[1][87][1], 0);
    EXPECT_EQ(Bets[1][87], M(5));
}

TEST_F(Settle, StreaksAndStatistics) {
    Bets[1][49] = BetsAtRoll[1][49] = TotalOnTable[1] = M(10);
    BetWorkingState[1][49] = 1;
    WinningBetHandling[1] = LosingBetHandling[1] = 2;  // same bet: the bet stays
    RollStats[18][0] = 7;
    RollStats[36][0] = 40;
    BetTrend[1][49][1] = -3;
    Roll(1, 2);
    SettleBet(1, 1, 49);  // +10
    EXPECT_EQ(BetTrend[1][49][1], 1);
    Roll(1, 1);
    SettleBet(1, 1, 49);  // +20
    Roll(5, 6);
    SettleBet(1, 1, 49);  // +10
    EXPECT_EQ(BetTrend[1][49][1], 3);
    Roll(3, 4);
    SettleBet(1, 1, 49);  // -10: the Field loses by its row
    EXPECT_EQ(BetTrend[1][49][1], -1);
    EXPECT_EQ(Bankroll[1], M(1030));
    for (int s : {1, 19, 37}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(BetDecidedStats[s][49][1], M(4));
        EXPECT_EQ(BetDecidedStats[s][49][2], M(40));
        EXPECT_EQ(BetWonStats[s][49][1], M(3));
        EXPECT_EQ(BetWonStats[s][49][2], M(40));
        EXPECT_EQ(BetWonStats[s][49][3], M(20));
        EXPECT_EQ(BetWonStats[s][49][4], M(10));
        EXPECT_EQ(BetWonStats[s][49][6], M(10));
        EXPECT_EQ(BetLostStats[s][49][2], M(10));
        EXPECT_EQ(BetDecidedStats[s][49][5], M(s == 37 ? 40 : 7));
    }
}

TEST_F(Settle, EventsLogLinesAndTheirHeader) {
    EventsLogOn = true;
    LogBetsWon = true;
    Bets[1][33] = TotalOnTable[1] = M(12);
    BetWorkingState[1][33] = 1;
    Roll(1, 3);
    Bets[1][49] = M(10);
    TotalOnTable[1] += M(10);
    BetWorkingState[1][49] = 1;
    Roll(3, 4);
    SettleBet(1, 1, 49);  // a loss: the header is written, the loss is not
    EXPECT_EQ(LogSectionHeader, "    Wins:");
    EXPECT_EQ(EventsLogLine, "");
    Roll(3, 3);
    Bets[1][33] = M(15);
    SettleBet(1, 1, 33);  // 15 × 7/6 = 17.5 floored to 17
    EXPECT_EQ(EventsLogLine, "      Joe won $17 on Place 6");
    LogBetsLost = true;
    LogSectionHeader.clear();
    AllowPennyPayoffs = true;
    Bets[1][33] = M(15);
    BetWorkingState[1][33] = 1;
    SettleBet(1, 1, 33);
    EXPECT_EQ(LogSectionHeader, "    Wins/losses:");
    EXPECT_EQ(EventsLogLine, "      Joe won $17.5 on Place 6");
}

TEST_F(Settle, PressingIsBlockedWhereTheBetMayOnlyComeDown) {
    struct Case {
        int kind;
        int total;
        bool blocked;
    };
    // clang-format off
    const Case cases[] = {
        {9, 6, true}, {44, 6, true}, {47, 7, true}, {21, 6, true}, {45, 7, true}, {45, 11, false},
        {27, 6, true}, {49, 3, false}, {92, 7, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ResetTable();
        PointNumber = RollPoint = 6;
        WinningBetHandling[1] = 2;  // would leave the bet; a block takes it down
        Bets[1][c.kind] = BetsAtRoll[1][c.kind] = TotalOnTable[1] = M(10);
        BetWorkingState[1][c.kind] = 1;
        Roll(c.total == 7    ? 3
             : c.total == 11 ? 5
             : c.total == 3  ? 1
                             : 3,
             c.total == 7    ? 4
             : c.total == 11 ? 6
             : c.total == 3  ? 2
                             : 3);
        SettleBet(1, c.kind == 92 || c.kind == 44 || c.kind == 27 ? 2 : 1, c.kind);
        EXPECT_EQ(Bets[1][c.kind].IsZero(), c.blocked);
        EXPECT_FALSE(SettlePressBlocked);  // the take-back clears it
    }
}

TEST_F(Settle, ComeTravelIsCountedOnceDecided) {
    PointNumber = RollPoint = 5;
    Bets[1][21] = TotalOnTable[1] = M(10);
    ComeTravelAmount[1][2] = M(10);
    BetWorkingState[1][21] = 1;
    Roll(3, 3);
    SettleBet(1, 1, 21);
    for (int s : {1, 19, 37}) EXPECT_EQ(ComeTravelHandle[s][2], M(10));
    EXPECT_TRUE(ComeTravelAmount[1][2].IsZero());
}

TEST_F(Settle, WinnerDialogRowsOfAPlaceWin) {
    SetSettleDecider(&Decide);
    g_asked = 0;
    g_answer = {};
    g_answer.Button = 1;  // same bet
    WinningBetHandling[1] = 0;
    Bets[1][33] = BetsAtRoll[1][33] = TotalOnTable[1] = M(5);
    BetWorkingState[1][33] = 1;
    Roll(3, 3);
    SettleBet(1, 1, 33);
    ASSERT_EQ(g_asked, 1);
    EXPECT_EQ(g_seen.HelpId, 500);
    EXPECT_EQ(g_seen.Rows[0].Amount, "$5");
    EXPECT_EQ(g_seen.Rows[1].Caption.substr(g_seen.Rows[1].Caption.size() - 7), "7 to 6:");
    EXPECT_EQ(g_seen.Rows[1].Amount, "$5.8333");
    EXPECT_EQ(g_seen.Rows[2].Caption, "Net payoff (rounded): ");
    EXPECT_EQ(g_seen.Rows[2].Amount, "$5");
    EXPECT_TRUE(g_seen.Rows[2].Last);
    EXPECT_FALSE(g_seen.Rows[3].Visible);
    EXPECT_EQ(Bets[1][33], M(5));
    EXPECT_EQ(SettleWinChoice[1], 1);
    EXPECT_EQ(Bankroll[1], M(1005));
    // Under Hyper-Drive a manual choice takes the bet down without asking.
    HyperDrive = true;
    SettleBet(1, 1, 33);
    EXPECT_EQ(g_asked, 1);
    EXPECT_TRUE(Bets[1][33].IsZero());
}

TEST_F(Settle, SplitRowsOfAHornWin) {
    SetSettleDecider(&Decide);
    g_answer = {};
    WinningBetHandling[1] = 0;
    Bets[1][63] = TotalOnTable[1] = M(4);
    BetWorkingState[1][63] = 1;
    Roll(6, 6);
    SettleBet(1, 1, 63);
    EXPECT_EQ(g_seen.Rows[1].Caption, "1/4 of bet:");
    EXPECT_EQ(g_seen.Rows[1].Amount, "$1");
    EXPECT_EQ(g_seen.Rows[2].Caption, "Payoff at 30 to 1:");
    EXPECT_EQ(g_seen.Rows[2].Amount, "$30");
    EXPECT_EQ(g_seen.Rows[3].Caption, "Less 3/4 of bet:");
    EXPECT_EQ(g_seen.Rows[3].Amount, "$-3");
    EXPECT_EQ(g_seen.Rows[3].Color, 1);
    EXPECT_EQ(g_seen.Rows[4].Caption, "Net payoff: ");
    EXPECT_EQ(g_seen.Rows[4].Amount, "$27");
    EXPECT_TRUE(g_seen.Rows[4].Last);
}

TEST_F(Settle, CountAndVigRowsOfSideAndBuyWins) {
    SetSettleDecider(&Decide);
    g_answer = {};
    WinningBetHandling[1] = 0;
    FirePoints = 4;
    Bets[1][94] = TotalOnTable[1] = M(1);
    BetWorkingState[1][94] = 1;
    Roll(3, 4);
    SettleBet(1, 1, 94);
    EXPECT_EQ(g_seen.Rows[1].Caption, "(4 points made)");
    EXPECT_EQ(g_seen.Rows[1].Color, 2);
    EXPECT_FALSE(g_seen.Rows[1].AmountVisible);
    EXPECT_EQ(g_seen.Rows[2].Caption.substr(g_seen.Rows[2].Caption.size() - 8), "24 to 1:");
    EXPECT_TRUE(g_seen.Rows[2].Last);
    // A Buy 4 win with its vig held up front: payoff before vig, the vig, the net.
    NotifyFlags = 0;
    PointNumber = RollPoint = 5;
    Put(1, 37, 20);
    BetWorkingState[1][37] = 1;
    Roll(2, 2);
    SettleBet(1, 1, 37);
    EXPECT_EQ(g_seen.Rows[1].Amount, "$40");
    EXPECT_EQ(g_seen.Rows[2].Caption, "-5% vig:");
    EXPECT_EQ(g_seen.Rows[2].Amount, "$-1");
    EXPECT_EQ(g_seen.Rows[3].Caption, "Net payoff: ");
    EXPECT_EQ(g_seen.Rows[3].Amount, "$39");
    EXPECT_TRUE(g_seen.Rows[3].Last);
}

TEST_F(Settle, LossRowsAndRemainder) {
    SetSettleDecider(&Decide);
    g_answer = {};
    LosingBetHandling[1] = 0;
    PointNumber = RollPoint = 6;
    Bets[1][43] = BetsAtRoll[1][43] = TotalOnTable[1] = M(10);
    BetWorkingState[1][43] = 1;
    Roll(3, 4);
    SettleBet(1, -1, 43);
    EXPECT_EQ(g_seen.HelpId, 501);
    EXPECT_EQ(g_seen.Rows[0].Amount, "$10");
    EXPECT_EQ(g_seen.Rows[1].Caption, "Loss at -1 to 1:");
    EXPECT_EQ(g_seen.Rows[1].Amount, "$-10");
    EXPECT_EQ(g_seen.Rows[1].Color, 1);
    EXPECT_EQ(g_seen.Rows[2].Caption, "Remainder: ");
    EXPECT_EQ(g_seen.Rows[2].Amount, "$0");
    EXPECT_EQ(g_seen.ButtonCaption[2], "Bet &Remainder");
    EXPECT_TRUE(Bets[1][43].IsZero());
    EXPECT_EQ(Bankroll[1], M(990));
    EXPECT_TRUE(TotalOnTable[1].IsZero());
}

TEST_F(Settle, AWonBuyBetReleasesItsVig) {
    PointNumber = RollPoint = 4;
    WinningBetHandling[1] = 1;
    NotifyFlags = 0;
    Put(1, 37, 20);  // 21 on the table
    BetWorkingState[1][37] = 1;
    Roll(2, 2);
    SettleBet(1, 1, 37);
    EXPECT_EQ(Bankroll[1], M(1039));
    EXPECT_EQ(SettleAmount, M(40));  // the released vig is added back for a parlay
    EXPECT_TRUE(BuyVigHeld[1][0].IsZero());
    EXPECT_TRUE(TotalOnTable[1].IsZero());
}

TEST_F(Settle, ALayWinSmallerThanItsVigIsALoss) {
    LosingBetHandling[1] = 2;
    NotifyFlags = 0;
    MinPlacardBet = M(1);
    AllowPennyPayoffs = false;
    Bets[1][1] = TotalOnTable[1] = M(1);
    LayVigHeld[1][0] = M(1);
    TotalOnTable[1] += M(1);
    BetWorkingState[1][1] = 1;
    SettleBet(1, 1, 1);
    EXPECT_EQ(SettleAmount, M(-1));
    EXPECT_EQ(BetTrend[1][1][1], -1);
}

}  // namespace
}  // namespace marlowen::testing

// Settling one bet: order, guards, statistics, streaks, events-log lines, pressing
// rules, and the winner dialog's rows. Choices "take bet" (1) unless a case says.
#include "bets/settle.h"

#include "bets_fixture.h"

namespace marlowen::testing {
namespace {

using Settle = BetsTest;

// Keeps the last model handed to the dialog function, so a test can check its rows after SettleBet
// has returned. It outlives a test, so rows are worth reading only after a settlement that asked.
SettleDialogModel g_dialog_seen;
int g_asked = 0;
SettleDialogAnswer g_dialog_answer;
// Takes the dialog's place: it keeps the model, counts the call and returns the answer the test
// prepared, so SettleBet runs through without waiting for a user.
SettleDialogAnswer DecideDialog(const SettleDialogModel& model) {
    g_dialog_seen = model;
    ++g_asked;
    return g_dialog_answer;
}

// Sets the two dice and their total together so that they cannot disagree. Nothing is settled
// until the test asks for it.
void Roll(int d1, int d2) {
    Die1 = d1;
    Die2 = d2;
    DiceTotal = d1 + d2;
}

TEST_F(Settle, PositionsSettleSeatsInTheRailOrder) {
    // Index 0 is padding, because positions count from 1. The order alternates between the two
    // ends of the row of seats and closes in on the middle: position 3 is seat 2, position 8 is
    // seat 5.
    const int expected[] = {0, 1, 8, 2, 7, 3, 6, 4, 5};
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(SettleOrder(p), expected[p]);
    // Position 2 is seat 8.
    PlayerName[8] = "Eve";
    Bankroll[8] = M(100);
    Bets[8][K(BetKind::Field)] = TotalOnTable[8] = M(10);
    BetWorkingState[8][K(BetKind::Field)] = 1;
    Roll(1, 2);
    SettleBet(2, 1, K(BetKind::Field));
    EXPECT_EQ(Bankroll[8], M(110));
    // Only the seat's own row was given 100 above, yet the session and all-sessions rows must end
    // at the same 110.
    EXPECT_EQ(Bankroll[Scope(kCurrentSession, 8)], M(110));
    EXPECT_EQ(Bankroll[Scope(kAllSessions, 8)], M(110));
    EXPECT_EQ(Bankroll[2], M(1000));
}

TEST_F(Settle, GuardsThatSettleNothing) {
    Roll(3, 4);
    // No bet.
    SettleBet(1, 1, K(BetKind::Field));
    // The kind is still 0, unlike in the next case: an empty bet is turned away before its kind is
    // noted.
    EXPECT_EQ(SettleBetKind, 0);
    // A bet that is off: only the kind is noted.
    Bets[1][K(BetKind::Place6)] = TotalOnTable[1] = M(12);
    BetWorkingState[1][K(BetKind::Place6)] = 0;
    SettleBet(1, -1, K(BetKind::Place6));
    EXPECT_EQ(SettleBetKind, K(BetKind::Place6));
    EXPECT_EQ(Bankroll[1], M(1000));
    EXPECT_EQ(Bets[1][K(BetKind::Place6)], M(12));
    // World of 5 on a seven: 0 after flooring, nothing recorded.
    Bets[1][K(BetKind::World)] = M(5);
    BetWorkingState[1][K(BetKind::World)] = 1;
    SettleBet(1, 1, K(BetKind::World));
    EXPECT_EQ(Bankroll[1], M(1000));
    // On a seven one fifth of the bet wins 4 to 1 and the other four fifths lose, 4 - 4 = 0. That
    // is no decision, so neither the count nor the streak may move and the bet stays up.
    EXPECT_TRUE(BetDecidedStats[1][K(BetKind::World)][1].IsZero());
    EXPECT_EQ(BetTrend[1][K(BetKind::World)][1], 0);
    EXPECT_EQ(Bets[1][K(BetKind::World)], M(5));
}

TEST_F(Settle, StreaksAndStatistics) {
    Bets[1][K(BetKind::Field)] = BetsAtRoll[1][K(BetKind::Field)] = TotalOnTable[1] = M(10);
    BetWorkingState[1][K(BetKind::Field)] = 1;
    WinningBetHandling[1] = LosingBetHandling[1] = 2;  // same bet: the bet stays
    // The session and all-sessions roll counts differ, so column 5 below shows which of them each
    // scope received.
    RollStats[Scope(kCurrentSession, 0)][0] = 7;
    RollStats[Scope(kAllSessions, 0)][0] = 40;
    // Starts from three losses in a row; a win must restart the streak at 1, not raise it to -2.
    BetTrend[1][K(BetKind::Field)][1] = -3;
    Roll(1, 2);
    SettleBet(1, 1, K(BetKind::Field));  // +10
    EXPECT_EQ(BetTrend[1][K(BetKind::Field)][1], 1);
    Roll(1, 1);
    // A 2 pays the Field double, so this win is 20 on the same bet of 10.
    SettleBet(1, 1, K(BetKind::Field));  // +20
    Roll(5, 6);
    SettleBet(1, 1, K(BetKind::Field));  // +10
    EXPECT_EQ(BetTrend[1][K(BetKind::Field)][1], 3);
    Roll(3, 4);
    SettleBet(1, 1, K(BetKind::Field));  // -10: the Field loses by its row
    // One loss restarts the streak at -1 instead of lowering 3 to 2.
    EXPECT_EQ(BetTrend[1][K(BetKind::Field)][1], -1);
    EXPECT_EQ(Bankroll[1], M(1030));
    for (int s : {Scope(kCurrentHand, 1), Scope(kCurrentSession, 1), Scope(kAllSessions, 1)}) {
        SCOPED_TRACE(s);
        // Column 1 counts decisions and column 2 adds up the bets, 4 × 10 = 40. Counts are held as
        // money values too, hence M(4).
        EXPECT_EQ(BetDecidedStats[s][K(BetKind::Field)][1], M(4));
        EXPECT_EQ(BetDecidedStats[s][K(BetKind::Field)][2], M(40));
        EXPECT_EQ(BetWonStats[s][K(BetKind::Field)][1], M(3));
        // For wins, column 2 adds up payoffs and not stakes: 10 + 20 + 10 = 40, where three stakes
        // would give 30.
        EXPECT_EQ(BetWonStats[s][K(BetKind::Field)][2], M(40));
        EXPECT_EQ(BetWonStats[s][K(BetKind::Field)][3], M(20));
        EXPECT_EQ(BetWonStats[s][K(BetKind::Field)][4], M(10));
        EXPECT_EQ(BetWonStats[s][K(BetKind::Field)][6], M(10));
        EXPECT_EQ(BetLostStats[s][K(BetKind::Field)][2], M(10));
        // The hand's row carries the session's roll count of 7; the all-sessions row has its own,
        // 40.
        EXPECT_EQ(BetDecidedStats[s][K(BetKind::Field)][5],
                  M(s == Scope(kAllSessions, 1) ? 40 : 7));
    }
}

// A step of Hyper-Drive settles one kind at every seat and keeps what it works out once
// for the seats that take their bets down; each seat still gets its own handling: taken
// down (1, or 0, the dialog, which Hyper-Drive answers so), the same bet (2) or pressed
// double (4), whichever seats stand around it.
TEST_F(Settle, AStepGivesEachSeatItsOwnHandling) {
    HyperDrive = true;
    const int field = K(BetKind::Field);
    struct Case {
        int die1, die2;
        double bankroll;      // every seat's after the roll
        int choice[9];        // each seat's handling of the decision, seats 1..8
        double bet_after[9];  // each seat's Field bet after it
    };
    // Kept, doubled and taken-down bets are mixed among the seats, so a result kept for one seat
    // and wrongly used at another shows up as a wrong bet. On the win, seat 3 goes from 10 to 20
    // while seat 2 stays at 10.
    const Case cases[] = {
        {1, 2, 1010, {0, 1, 2, 4, 2, 1, 0, 1, 0}, {0, 0, 10, 20, 10, 0, 0, 0, 0}},
        {3, 4, 990, {0, 2, 1, 0, 1, 2, 2, 0, 1}, {0, 10, 0, 0, 0, 10, 10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.die1 + c.die2);
        for (int seat = 1; seat <= 8; ++seat) {
            // The first case leaves bankrolls of 1010 and bets of 0, 10 or 20, so each case sets
            // every seat up again.
            Bankroll[seat] = M(1000);
            Bets[seat][field] = BetsAtRoll[seat][field] = TotalOnTable[seat] = M(10);
            BetWorkingState[seat][field] = 1;
            WinningBetHandling[seat] = LosingBetHandling[seat] = c.choice[seat];
        }
        Roll(c.die1, c.die2);
        SettleAtEverySeat(c.die1 + c.die2 == 3 ? 1 : -1, field);
        for (int seat = 1; seat <= 8; ++seat) {
            SCOPED_TRACE(seat);
            // The bankroll includes the chips on the table: whether a bet is taken down, kept or
            // doubled, it is 1010 after the win and 990 after the loss.
            EXPECT_EQ(Bankroll[seat], M(c.bankroll));
            EXPECT_EQ(Bets[seat][field], M(c.bet_after[seat]));
        }
    }
}

TEST_F(Settle, EventsLogLinesAndTheirHeader) {
    EventsLogOn = true;
    LogBetsWon = true;
    Bets[1][K(BetKind::Place6)] = TotalOnTable[1] = M(12);
    BetWorkingState[1][K(BetKind::Place6)] = 1;
    Roll(1, 3);
    Bets[1][K(BetKind::Field)] = M(10);
    TotalOnTable[1] += M(10);
    BetWorkingState[1][K(BetKind::Field)] = 1;
    Roll(3, 4);
    SettleBet(1, 1, K(BetKind::Field));  // a loss: the header is written, the loss is not
    // The header names the results being logged: wins alone here, both once LogBetsLost is on as
    // well.
    EXPECT_EQ(LogSectionHeader, "    Wins:");
    EXPECT_EQ(EventsLogLine, "");
    Roll(3, 3);
    Bets[1][K(BetKind::Place6)] = M(15);
    SettleBet(1, 1, K(BetKind::Place6));  // 15 × 7/6 = 17.5 floored to 17
    EXPECT_EQ(EventsLogLine, "      Joe won $17 on Place 6");
    LogBetsLost = true;
    // Emptied so that the header found below must have been written by the next settlement.
    LogSectionHeader.clear();
    AllowPennyPayoffs = true;
    // The win before took the bet down, so it is placed again. With penny payoffs allowed, 15 ×
    // 7/6 keeps its 17.5.
    Bets[1][K(BetKind::Place6)] = M(15);
    BetWorkingState[1][K(BetKind::Place6)] = 1;
    SettleBet(1, 1, K(BetKind::Place6));
    EXPECT_EQ(LogSectionHeader, "    Wins/losses:");
    EXPECT_EQ(EventsLogLine, "      Joe won $17.5 on Place 6");
}

TEST_F(Settle, PressingIsBlockedWhereTheBetMayOnlyComeDown) {
    struct Case {
        BetKind kind;
        int total;
        bool blocked;
    };
    // clang-format off
    const Case cases[] = {
        {BetKind::DontCome6, 6, true}, {BetKind::PassLineOdds, 6, true}, {BetKind::DontPassOdds, 7, true}, {BetKind::Come6, 6, true}, {BetKind::Come, 7, true}, {BetKind::Come, 11, false},
        {BetKind::Come6Odds, 6, true}, {BetKind::Field, 3, false}, {BetKind::SevenPoint7, 7, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(K(c.kind));
        // Without a fresh table, a bet that stayed up, such as the Come on 11, would still be
        // there in the next case.
        ResetTable();
        PointNumber = RollPoint = 6;
        WinningBetHandling[1] = 2;  // would leave the bet; a block takes it down
        Bets[1][K(c.kind)] = BetsAtRoll[1][K(c.kind)] = TotalOnTable[1] = M(10);
        BetWorkingState[1][K(c.kind)] = 1;
        // Dice for the total: 7 is 3 + 4, 11 is 5 + 6, 3 is 1 + 2 and anything else becomes 3 + 3,
        // so a case with another total needs a branch of its own.
        Roll(c.total == 7    ? 3
             : c.total == 11 ? 5
             : c.total == 3  ? 1
                             : 3,
             c.total == 7    ? 4
             : c.total == 11 ? 6
             : c.total == 3  ? 2
                             : 3);
        SettleBet(1, K(c.kind) == 92 || K(c.kind) == 44 || K(c.kind) == 27 ? 2 : 1, K(c.kind));
        // Handling 2 keeps a bet, so a zero here comes from the block. The total matters as well
        // as the kind: Come is taken down on 7 but stays up on 11.
        EXPECT_EQ(Bets[1][K(c.kind)].IsZero(), c.blocked);
        EXPECT_FALSE(SettlePressBlocked);  // the take-back clears it
    }
}

TEST_F(Settle, ComeTravelIsCountedOnceDecided) {
    PointNumber = RollPoint = 5;
    Bets[1][K(BetKind::Come6)] = TotalOnTable[1] = M(10);
    // The travel amount waits here until the bet is decided. It then goes into the hand, session
    // and all-sessions rows and is cleared, so it cannot be counted twice.
    TravelAmount(1, BetKind::Come6) = M(10);
    BetWorkingState[1][K(BetKind::Come6)] = 1;
    Roll(3, 3);
    SettleBet(1, 1, K(BetKind::Come6));
    for (int s : {Scope(kCurrentHand, 1), Scope(kCurrentSession, 1), Scope(kAllSessions, 1)})
        EXPECT_EQ(ComeTravelHandle[s][PointSlot(K(BetKind::Come6))], M(10));
    EXPECT_TRUE(TravelAmount(1, BetKind::Come6).IsZero());
}

TEST_F(Settle, WinnerDialogRowsOfAPlaceWin) {
    SetSettleDecider(&DecideDialog);
    g_asked = 0;
    g_dialog_answer = {};
    // Dialog buttons count from 0, so the same bet is 1 here but 2 as a handling value.
    g_dialog_answer.Button = 1;  // same bet
    WinningBetHandling[1] = 0;
    Bets[1][K(BetKind::Place6)] = BetsAtRoll[1][K(BetKind::Place6)] = TotalOnTable[1] = M(5);
    BetWorkingState[1][K(BetKind::Place6)] = 1;
    Roll(3, 3);
    SettleBet(1, 1, K(BetKind::Place6));
    ASSERT_EQ(g_asked, 1);
    EXPECT_EQ(g_dialog_seen.HelpId, 500);
    EXPECT_EQ(g_dialog_seen.Rows[0].Amount, "$5");
    // Compares just the end of the caption and leaves its start open. The exact payoff, 5 × 7/6 =
    // 5.8333, is floored to 5 in the row after it, hence "(rounded)".
    EXPECT_EQ(g_dialog_seen.Rows[1].Caption.substr(g_dialog_seen.Rows[1].Caption.size() - 7),
              "7 to 6:");
    EXPECT_EQ(g_dialog_seen.Rows[1].Amount, "$5.8333");
    EXPECT_EQ(g_dialog_seen.Rows[2].Caption, "Net payoff (rounded): ");
    EXPECT_EQ(g_dialog_seen.Rows[2].Amount, "$5");
    EXPECT_TRUE(g_dialog_seen.Rows[2].Last);
    EXPECT_FALSE(g_dialog_seen.Rows[3].Visible);
    EXPECT_EQ(Bets[1][K(BetKind::Place6)], M(5));
    EXPECT_EQ(SettleWinChoice[1], 1);
    EXPECT_EQ(Bankroll[1], M(1005));
    // Under Hyper-Drive a manual choice takes the bet down without asking.
    HyperDrive = true;
    // The answer above kept the 5 on the table, so there is still a bet to settle.
    SettleBet(1, 1, K(BetKind::Place6));
    EXPECT_EQ(g_asked, 1);
    EXPECT_TRUE(Bets[1][K(BetKind::Place6)].IsZero());
}

TEST_F(Settle, SplitRowsOfAHornWin) {
    SetSettleDecider(&DecideDialog);
    g_dialog_answer = {};
    WinningBetHandling[1] = 0;
    Bets[1][K(BetKind::Horn)] = TotalOnTable[1] = M(4);
    BetWorkingState[1][K(BetKind::Horn)] = 1;
    // Twelve is one of the Horn's four numbers: a quarter of the bet, 1, wins 30 and the other
    // three quarters lose 3, which nets 27.
    Roll(6, 6);
    SettleBet(1, 1, K(BetKind::Horn));
    EXPECT_EQ(g_dialog_seen.Rows[1].Caption, "1/4 of bet:");
    EXPECT_EQ(g_dialog_seen.Rows[1].Amount, "$1");
    EXPECT_EQ(g_dialog_seen.Rows[2].Caption, "Payoff at 30 to 1:");
    EXPECT_EQ(g_dialog_seen.Rows[2].Amount, "$30");
    EXPECT_EQ(g_dialog_seen.Rows[3].Caption, "Less 3/4 of bet:");
    EXPECT_EQ(g_dialog_seen.Rows[3].Amount, "$-3");
    EXPECT_EQ(g_dialog_seen.Rows[3].Color, 1);
    EXPECT_EQ(g_dialog_seen.Rows[4].Caption, "Net payoff: ");
    EXPECT_EQ(g_dialog_seen.Rows[4].Amount, "$27");
    EXPECT_TRUE(g_dialog_seen.Rows[4].Last);
}

TEST_F(Settle, CountAndVigRowsOfSideAndBuyWins) {
    SetSettleDecider(&DecideDialog);
    g_dialog_answer = {};
    WinningBetHandling[1] = 0;
    FirePoints = 4;
    Bets[1][K(BetKind::Fire)] = TotalOnTable[1] = M(1);
    BetWorkingState[1][K(BetKind::Fire)] = 1;
    Roll(3, 4);
    SettleBet(1, 1, K(BetKind::Fire));
    EXPECT_EQ(g_dialog_seen.Rows[1].Caption, "(4 points made)");
    EXPECT_EQ(g_dialog_seen.Rows[1].Color, 2);
    // The points row explains the odds and has no amount of its own; the payoff follows in row 2.
    EXPECT_FALSE(g_dialog_seen.Rows[1].AmountVisible);
    EXPECT_EQ(g_dialog_seen.Rows[2].Caption.substr(g_dialog_seen.Rows[2].Caption.size() - 8),
              "24 to 1:");
    EXPECT_TRUE(g_dialog_seen.Rows[2].Last);
    // A Buy 4 win with its vig held up front: payoff before vig, the vig, the net.
    NotifyFlags = 0;
    PointNumber = RollPoint = 5;
    // Put also holds the vig, 5% of 20 = 1. The win at 2 to 1 is 40, so the net row shows 39.
    Put(1, BetKind::Buy4, 20);
    BetWorkingState[1][K(BetKind::Buy4)] = 1;
    Roll(2, 2);
    SettleBet(1, 1, K(BetKind::Buy4));
    EXPECT_EQ(g_dialog_seen.Rows[1].Amount, "$40");
    EXPECT_EQ(g_dialog_seen.Rows[2].Caption, "-5% vig:");
    EXPECT_EQ(g_dialog_seen.Rows[2].Amount, "$-1");
    EXPECT_EQ(g_dialog_seen.Rows[3].Caption, "Net payoff: ");
    EXPECT_EQ(g_dialog_seen.Rows[3].Amount, "$39");
    EXPECT_TRUE(g_dialog_seen.Rows[3].Last);
}

TEST_F(Settle, LossRowsAndRemainder) {
    SetSettleDecider(&DecideDialog);
    g_dialog_answer = {};
    LosingBetHandling[1] = 0;
    PointNumber = RollPoint = 6;
    Bets[1][K(BetKind::PassLine)] = BetsAtRoll[1][K(BetKind::PassLine)] = TotalOnTable[1] = M(10);
    BetWorkingState[1][K(BetKind::PassLine)] = 1;
    Roll(3, 4);
    SettleBet(1, -1, K(BetKind::PassLine));
    EXPECT_EQ(g_dialog_seen.HelpId, 501);
    EXPECT_EQ(g_dialog_seen.Rows[0].Amount, "$10");
    EXPECT_EQ(g_dialog_seen.Rows[1].Caption, "Loss at -1 to 1:");
    // A loss is written as negative odds, 10 × -1 = -10, and the remainder is what is left of the
    // bet, 10 - 10 = 0.
    EXPECT_EQ(g_dialog_seen.Rows[1].Amount, "$-10");
    EXPECT_EQ(g_dialog_seen.Rows[1].Color, 1);
    EXPECT_EQ(g_dialog_seen.Rows[2].Caption, "Remainder: ");
    EXPECT_EQ(g_dialog_seen.Rows[2].Amount, "$0");
    EXPECT_EQ(g_dialog_seen.ButtonCaption[2], "Bet &Remainder");
    EXPECT_TRUE(Bets[1][K(BetKind::PassLine)].IsZero());
    EXPECT_EQ(Bankroll[1], M(990));
    EXPECT_TRUE(TotalOnTable[1].IsZero());
}

TEST_F(Settle, AWonBuyBetReleasesItsVig) {
    PointNumber = RollPoint = 4;
    WinningBetHandling[1] = 1;
    NotifyFlags = 0;
    Put(1, BetKind::Buy4, 20);  // 21 on the table
    BetWorkingState[1][K(BetKind::Buy4)] = 1;
    Roll(2, 2);
    SettleBet(1, 1, K(BetKind::Buy4));
    EXPECT_EQ(Bankroll[1], M(1039));
    EXPECT_EQ(SettleAmount, M(40));  // the released vig is added back for a parlay
    EXPECT_TRUE(VigHeld(1, BetKind::Buy4).IsZero());
    // Both the bet of 20 and the held vig of 1 must leave the table total, or 1 would remain.
    EXPECT_TRUE(TotalOnTable[1].IsZero());
}

TEST_F(Settle, ALayWinSmallerThanItsVigIsALoss) {
    LosingBetHandling[1] = 2;
    NotifyFlags = 0;
    MinPlacardBet = M(1);
    AllowPennyPayoffs = false;
    Bets[1][K(BetKind::Lay4)] = TotalOnTable[1] = M(1);
    // The vig is entered by hand here, so the next line has to add it to the table total too.
    VigHeld(1, BetKind::Lay4) = M(1);
    TotalOnTable[1] += M(1);
    BetWorkingState[1][K(BetKind::Lay4)] = 1;
    SettleBet(1, 1, K(BetKind::Lay4));
    // A Lay 4 of 1 wins 0.50 at 1 to 2. Less a vig of 1 that is below zero, and in whole dollars
    // it ends at -1, so the streak counts a loss although the bet was settled as a win.
    EXPECT_EQ(SettleAmount, M(-1));
    EXPECT_EQ(BetTrend[1][K(BetKind::Lay4)][1], -1);
}

}  // namespace
}  // namespace marlowen::testing

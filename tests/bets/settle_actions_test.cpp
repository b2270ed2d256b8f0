// The eight things that can happen to a decided bet, and the dialog's buttons.
// Notices of bit 2 ("Charges and/or change") on; automatic adjustment off.
#include "bets_fixture.h"

namespace marlowen::testing {
namespace {

using Actions = BetsTest;

// A decided bet of seat 1 as the settlement leaves it: `bet` on the table (also at the
// throw), `settled` in SettleAmount, its kind in SettleBetKind.
void Decided(int kind, double bet, double settled) {
    const std::int32_t flags = NotifyFlags;
    NotifyFlags = 0;
    PendingAmount = M(bet);
    ChangeBet(1, kind);
    NotifyFlags = flags;
    BetsAtRoll[1][kind] = M(bet);
    SettleBetKind = kind;
    SettleAmount = M(settled);
    FindBetUnit(1, kind);
}

TEST_F(Actions, TakeBackClearsThePressBlock) {
    Decided(49, 10, 10);
    SettlePressBlocked = true;
    TakeBackBet(1);
    EXPECT_TRUE(Bets[1][K(BetKind::Field)].IsZero());
    EXPECT_FALSE(SettlePressBlocked);
    EXPECT_EQ(BoxesShown(), 0u);
}

TEST_F(Actions, SameBetReportsOnlyAChange) {
    Decided(49, 10, 10);
    ReportSameBet(1);
    EXPECT_EQ(BoxesShown(), 0u);
    // The table maximum was lowered since the throw: the re-check cuts the bet.
    MaxPlacardBet = M(5);
    Boxes().Expect("", 1);  // the limit notice of the change itself
    Boxes().Expect("Joe,\r\rField bet decreased by: $5", 1);
    ReportSameBet(1);
    EXPECT_EQ(Bets[1][K(BetKind::Field)], M(5));
    EXPECT_EQ(Boxes().Shown().back().title, "Same Bet");
    EXPECT_EQ(Boxes().Shown().back().style_flags, 0x40001);
}

TEST_F(Actions, PressAndParlay) {
    NotifyFlags = 0x4;
    Decided(43, 10, 10);  // Pass Line on the come-out, unit 5
    Boxes().Expect("Joe,\r\rPass Line bet increased by: $5", 1);
    PressOneUnit(1);
    EXPECT_EQ(Bets[1][K(BetKind::PassLine)], M(15));
    EXPECT_EQ(Boxes().Shown().back().title, "Press 1 Unit");
    NotifyFlags = 0;
    Decided(49, 10, 10);
    Bets[1][K(BetKind::Field)] = TotalOnTable[1] = M(10);
    PressDouble(1);
    EXPECT_EQ(Bets[1][K(BetKind::Field)], M(20));
    // Parlay on a Place 6 of 12 won 14: rounds down to whole units (biases "decrease")
    // and puts the biases back.
    PlaceBias[1] = 1;
    AutoAdjustMode[1] = 1;
    Decided(33, 12, 14);
    ParlayBet(1);
    EXPECT_EQ(Bets[1][K(BetKind::Place6)], M(24));
    EXPECT_EQ(PlaceBias[1], 1);
}

TEST_F(Actions, RemainderAfterAFullAndAPartialLoss) {
    Decided(49, 10, -10);
    SetBetToRemainder(1);
    EXPECT_TRUE(Bets[1][K(BetKind::Field)].IsZero());
    EXPECT_EQ(BoxesShown(), 0u);
    NotifyFlags = 0;
    Decided(49, 10, -4);
    SetBetToRemainder(1);
    EXPECT_EQ(Bets[1][K(BetKind::Field)], M(6));
}

struct ActionAdjustCase {
    const char* what;
    BetKind kind;
    double bet;
    int op, units;
    double n;
    double after;
    std::string title;
};

TEST_F(Actions, SameBetChangedByAnEnteredValue) {
    // clang-format off
    const ActionAdjustCase cases[] = {
        {"times 150%",          BetKind::Field,  10, 2, 1, 150, 15, "Same bet times 150%"},
        {"divided by 50%",      BetKind::Field,  10, 3, 1,  50, 20, "Same bet divided by 50%"},
        {"divided by 0",        BetKind::Field,  10, 3, 0,   0, 10, "Same bet divided by 0"},
        {"plus 5 dollars",      BetKind::Field,  10, 0, 0,   5, 15, "Same bet plus $5"},
        {"minus 3 units of $5", BetKind::Place6, 120, 1, 3,   3, 30, "Same bet minus 3 $30 units"},
        {"plus 10%",            BetKind::Field,  20, 0, 1,  10, 22, "Same bet plus 10%"},
        {"times 2",             BetKind::Field,  10, 2, 0,   2, 20, "Same bet times 2"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetTable();
        Boxes().Clear();
        Decided(K(c.kind), c.bet, c.bet);
        AdjustOperator[1][4] = c.op;
        AdjustUnits[1][4] = M(c.units);
        AdjustAmount[1][4] = M(c.n);
        if (!c.title.empty()) Boxes().Expect("", 1);
        AdjustSameBet(1, 9);
        EXPECT_EQ(Bets[1][K(c.kind)], M(c.after));
        if (!c.title.empty()) {
            ASSERT_EQ(BoxesShown(), 1u);
            EXPECT_EQ(Boxes().Shown()[0].title, c.title);
        }
    }
}

TEST_F(Actions, BetAnEnteredAmount) {
    NotifyFlags = 0;
    Decided(33, 30, 35);
    AdjustAmount[1][6] = M(4);
    AdjustUnits[1][6] = M(2);  // units of the smallest check: the payoff unit 6
    SetBetToEnteredAmount(1, 11);
    EXPECT_EQ(Bets[1][K(BetKind::Place6)], M(24));
    AdjustUnits[1][6] = M(0);
    AdjustAmount[1][6] = M(18);
    SetBetToEnteredAmount(1, 11);
    EXPECT_EQ(Bets[1][K(BetKind::Place6)], M(18));
}

TEST_F(Actions, AnEnteredMultiplierBeyondTheMoneyRangeIsRefused) {
    Decided(49, 10, 10);
    AdjustOperator[1][4] = 2;
    AdjustUnits[1][4] = M(0);
    AdjustAmount[1][4] = Money::Max();
    Boxes().Expect("larger than the program can hold", 1);
    AdjustSameBet(1, 9);
    EXPECT_EQ(Bets[1][K(BetKind::Field)], M(10));
}

SettleDialogAnswer g_answer;
SettleDialogModel g_seen;
SettleDialogAnswer Decide(const SettleDialogModel& model) {
    g_seen = model;
    return g_answer;
}

TEST_F(Actions, DialogButtonsRunTheirActionsAndRememberTheBoxes) {
    SetSettleDecider(&Decide);
    NotifyFlags = 0;
    // A lost bet: button 2 bets the remainder, the boxes go to columns 2 and 3.
    Decided(49, 10, -4);
    g_answer = {};
    g_answer.Button = 2;
    g_answer.ModifyAmount[0] = 7;
    g_answer.ModifyAmount[1] = 12.5;
    g_answer.Operator = 3;
    g_answer.Units[1] = 4;
    SettleLossChoice[1] = 5;
    LayoutSettleBetDialog(1);
    EXPECT_EQ(g_seen.DefaultButton, 5);
    EXPECT_EQ(Bets[1][K(BetKind::Field)], M(6));
    EXPECT_EQ(AdjustAmount[1][2], M(7));
    EXPECT_EQ(AdjustAmount[1][3], M(12.5));
    EXPECT_EQ(AdjustOperator[1][2], 3);
    EXPECT_EQ(AdjustUnits[1][3], M(4));
    EXPECT_EQ(SettleLossChoice[1], 2);
    // While the bet may only come down, any button takes it down.
    Decided(49, 10, 10);
    SettlePressBlocked = true;
    g_answer.Button = 3;
    LayoutSettleBetDialog(1);
    EXPECT_TRUE(g_seen.OnlyTakeBack);
    EXPECT_TRUE(Bets[1][K(BetKind::Field)].IsZero());
    EXPECT_EQ(SettleWinChoice[1], 0);
    EXPECT_FALSE(SettlePressBlocked);
}

TEST_F(Actions, OnlineSeatsPlayedElsewhereAreTakenDown) {
    NotifyFlags = 0;
    OnlineRole = 3;
    OwnSeat = 2;
    WinningBetHandling[1] = 2;
    Decided(49, 10, 10);
    ApplyWinningBetChoice(1);
    EXPECT_TRUE(Bets[1][K(BetKind::Field)].IsZero());
    // At the host, a seat played remotely likewise.
    OnlineRole = 1;
    OnlineClients[1].Socket = 3;
    Decided(49, 10, 10);
    ApplyWinningBetChoice(1);
    EXPECT_TRUE(Bets[1][K(BetKind::Field)].IsZero());
    OnlineClients[1].Socket = -1;
    Decided(49, 10, 10);
    ApplyWinningBetChoice(1);
    EXPECT_EQ(Bets[1][K(BetKind::Field)], M(10));
}

}  // namespace
}  // namespace marlowen::testing

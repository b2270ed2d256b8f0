// Auto-play's handling of odds returned unworked, and the run guards and pace prompts.
// Put bets allowed unless a case says (without them every returned odds bet may only
// come down); automatic adjustment off.
#include "autoplay/handling.h"

#include "bets/bets_fixture.h"
#include "bets/settle.h"
#include "platform/help_topics.h"

namespace marlowen::testing {
namespace {

class Returned : public BetsTest {
  protected:
    void SetUp() override {
        BetsTest::SetUp();
        AllowPutBets = true;
        NotifyFlags = 0;
        PointNumber = 6;
        Put(1, BetKind::Come6, 10);
        Bets[1][K(BetKind::Come6Odds)] = BetsAtRoll[1][K(BetKind::Come6Odds)] =
            M(10);  // Come 6 Odds, off
        TotalOnTable[1] += M(10);
        BetWorkingState[1][K(BetKind::Come6Odds)] = 0;
        SettleBetKind = 27;
    }
};

TEST_F(Returned, TheFlatBetsStreakPicksTheChoice) {
    struct Case {
        int streak, winning, losing;
        double after;
    };
    // winning 5 parlay doubles; losing 3 presses one unit (5); losing 4 doubles.
    // clang-format off
    const Case cases[] = {
        {1, 5, 3, 15}, {2, 5, 3, 20}, {-1, 5, 4, 20}, {3, 1, 2, 0}, {0, 2, 1, 0}, {1, 9, 9, 10},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "streak " << c.streak);
        Bets[1][K(BetKind::Come6Odds)] = M(10);
        TotalOnTable[1] = M(20);
        BetTrend[1][K(BetKind::Come6)][1] = c.streak;
        WinningBetHandling[1] = c.winning;
        LosingBetHandling[1] = c.losing;
        SettleAmount = M(99);
        HandleWinningBet(1);
        EXPECT_EQ(Bets[1][K(BetKind::Come6Odds)], M(c.after));
        EXPECT_TRUE(SettleAmount.IsZero());
        EXPECT_EQ(Bankroll[1], M(1000));
    }
}

TEST_F(Returned, ChoicesSixAndSevenUseTheLosingColumns) {
    BetTrend[1][K(BetKind::Come6)][1] = 2;
    WinningBetHandling[1] = 6;
    AdjustOperator[1][4] = 2;
    AdjustAmount[1][4] = M(2);
    AdjustOperator[1][5] = 0;
    AdjustAmount[1][5] = M(5);
    HandleWinningBet(1);
    EXPECT_EQ(Bets[1][K(BetKind::Come6Odds)], M(15));
    WinningBetHandling[1] = 7;
    AdjustAmount[1][6] = M(50);
    AdjustAmount[1][7] = M(20);
    HandleWinningBet(1);
    EXPECT_EQ(Bets[1][K(BetKind::Come6Odds)], M(20));
}

TEST_F(Returned, WithoutItsFlatBetTheOddsOnlyComeDown) {
    Bets[1][K(BetKind::Come6)] = Money();
    WinningBetHandling[1] = LosingBetHandling[1] = 4;
    HandleWinningBet(1);
    EXPECT_TRUE(Bets[1][K(BetKind::Come6Odds)].IsZero());
    EXPECT_FALSE(SettlePressBlocked);
    // And without put bets likewise, flat bet or not.
    Bets[1][K(BetKind::Come6)] = M(10);
    Bets[1][K(BetKind::Come6Odds)] = M(10);
    AllowPutBets = false;
    HandleWinningBet(1);
    EXPECT_TRUE(Bets[1][K(BetKind::Come6Odds)].IsZero());
}

SettleDialogModel g_seen;
int g_asked = 0;
SettleDialogAnswer Decide(const SettleDialogModel& model) {
    g_seen = model;
    ++g_asked;
    SettleDialogAnswer a;
    a.Button = 4;  // Take Max Odds
    return a;
}

TEST_F(Returned, AManualChoiceShowsTheReturnedVariant) {
    SetSettleDecider(&Decide);
    g_asked = 0;
    LosingBetHandling[1] = 0;
    AdjustAmount[1][2] = M(3);
    HandleWinningBet(1);
    ASSERT_EQ(g_asked, 1);
    EXPECT_EQ(g_seen.Title, "Joe");
    EXPECT_EQ(g_seen.HelpId, 501);
    EXPECT_EQ(g_seen.Rows[1].Caption, "wasn't working!");
    EXPECT_EQ(g_seen.Rows[0].Amount, "$10");
    EXPECT_EQ(g_seen.ModifyAmount[0], "3");
    EXPECT_EQ(g_seen.ButtonCaption[0], "&No Bet/Take Back");
    EXPECT_EQ(g_seen.ButtonCaption[2], "Press &1 Unit - Add $5 to Bet");
    EXPECT_EQ(g_seen.ButtonCaption[4], "Take M&ax Odds");
    EXPECT_EQ(Bets[1][K(BetKind::Come6Odds)], M(50));  // the odds maximum on a Come 6 of 10
    EXPECT_EQ(SettleWinChoice[1], 4);
    // Blocked: only the first button, under its other caption.
    Bets[1][K(BetKind::Come6)] = Money();
    Bets[1][K(BetKind::Come6Odds)] = M(10);
    HandleWinningBet(1);
    EXPECT_EQ(g_seen.ButtonCaption[0], "&Take Returned Bet");
    EXPECT_TRUE(g_seen.OnlyTakeBack);
    EXPECT_TRUE(Bets[1][K(BetKind::Come6Odds)].IsZero());
    // Under Hyper-Drive a manual choice takes the odds down without asking.
    Bets[1][K(BetKind::Come6)] = M(10);
    Bets[1][K(BetKind::Come6Odds)] = M(10);
    HyperDrive = true;
    HandleWinningBet(1);
    EXPECT_EQ(g_asked, 2);
    EXPECT_TRUE(Bets[1][K(BetKind::Come6Odds)].IsZero());
}

TEST_F(Returned, SettlementHandsUnworkedOddsBackWithoutPaying) {
    WinningBetHandling[1] = LosingBetHandling[1] = 2;
    SettleBet(1, 2, K(BetKind::Come6Odds));
    EXPECT_EQ(Bets[1][K(BetKind::Come6Odds)], M(10));
    EXPECT_EQ(Bankroll[1], M(1000));
    EXPECT_TRUE(BetDecidedStats[1][K(BetKind::Come6Odds)][1].IsZero());
    // A flat bet that is off and settled with 1 or -1 stays, with nothing handled.
    BetWorkingState[1][K(BetKind::Come6)] = 0;
    SettleBet(1, -1, K(BetKind::Come6));
    EXPECT_EQ(Bets[1][K(BetKind::Come6)], M(10));
}

TEST_F(Returned, LineOddsTakeTheLineBetAsTheirFlatBet) {
    // Pass Line Odds come back with a Pass Line on a streak of two: winning choice.
    Put(1, BetKind::PassLine, 10);
    Bets[1][K(BetKind::PassLineOdds)] = M(10);
    TotalOnTable[1] += M(10);
    BetWorkingState[1][K(BetKind::PassLineOdds)] = -1;
    SettleBetKind = 44;
    BetTrend[1][K(BetKind::PassLine)][1] = 2;
    WinningBetHandling[1] = 4;
    LosingBetHandling[1] = 1;
    HandleWinningBet(1);
    EXPECT_EQ(Bets[1][K(BetKind::PassLineOdds)], M(20));
    // Without the Pass Line they may only come down.
    Bets[1][K(BetKind::PassLine)] = Money();
    HandleWinningBet(1);
    EXPECT_TRUE(Bets[1][K(BetKind::PassLineOdds)].IsZero());
}

using Guards = BetsTest;

TEST_F(Guards, StopQuestions) {
    Boxes().Expect("", 7);
    AskStopHyperDrive();
    ASSERT_EQ(BoxesShown(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].style_flags, 9222);
    EXPECT_EQ(Boxes().Shown()[0].help_id, help::kAutoRolling);
    EXPECT_EQ(MsgResult, 7);
    PlayerName[3] = "Cy";
    RunningScriptSeat = 3;
    Boxes().Expect("Cy's script processing.\r\r", 6);
    AskStopAutoBetting();
    EXPECT_EQ(Boxes().Shown()[1].title, "Auto-Bet Active");
    EXPECT_EQ(Boxes().Shown()[1].help_id, 640);
}

// A Yes to a stop question when the run it asked about has already ended starts nothing.
TEST_F(Guards, YesWithNoRunGoingOnChangesNothing) {
    AutoRoll = HyperDrive = false;
    AutoStopRolls = M(1);
    for (void (*ask)() : {&AskStopHyperDrive, &AskStopAutoRoll}) {
        Boxes().Expect("", MsgResultCode::Yes);
        ask();
        EXPECT_FALSE(AutoRoll);
        EXPECT_FALSE(HyperDrive);
        EXPECT_EQ(RollStats[18][0], 0);
    }
    AutoStopRolls = M(0);
}

TEST_F(Guards, PacePrompts) {
    AutoStopRolls = M(0);
    Boxes().Expect("How often (number of rolls)", 1, "25");
    AskAutoStop();
    EXPECT_EQ(AutoStopRolls, M(25));
    EXPECT_EQ(Boxes().Shown()[0].title, "Set Auto-Roll / Hyper-Drive Auto-Stop");
    EXPECT_EQ(Boxes().Shown()[0].input, "0");
    EXPECT_EQ(Boxes().Shown()[0].style_flags, 8389737);
    Boxes().Expect("", 2, "99");
    AskAutoStop();
    EXPECT_EQ(AutoStopRolls, M(25));
    struct Case {
        const char* typed;
        double stored;
    };
    const Case delays[] = {{"450", 300}, {"2.5", 2.5}, {"", 0}, {"0.1234", 0.1234}};
    for (const auto& d : delays) {
        Boxes().Expect("", 1, d.typed);
        AskAutoRollDelay();
        EXPECT_EQ(AutoRollDelay, M(d.stored)) << d.typed;
    }
    EXPECT_EQ(Boxes().Shown().back().style_flags, 12584057);
    Boxes().Expect("", 2, "7");
    AskAutoRollDelay();
    EXPECT_EQ(AutoRollDelay, M(0.1234));
}

}  // namespace
}  // namespace marlowen::testing

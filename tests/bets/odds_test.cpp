// Odds limits, automatic adjustment to payable amounts, payoff and pressing units.
#include "bets_fixture.h"

namespace marlowen::testing {
namespace {

using Odds = BetsTest;

TEST_F(Odds, PropositionAndLayLimitsFromTheDefaultTables) {
    struct Case {
        BetKind kind;
        double max;
    };
    // clang-format off
    const Case cases[] = {
        {BetKind::Hard4, 714},  {BetKind::Two, 166},      {BetKind::Horn, 740},
        {BetKind::CAndE, 714},  {BetKind::World, 961},    {BetKind::Fire, 5},
        {BetKind::Lay4, 2000},  {BetKind::Lay6, 1200},    {BetKind::Place4, 1000},
        {BetKind::PassLine, 1000}, {BetKind::SevenPoint7, 1666}, {BetKind::MakeAll, 28},
    };
    // clang-format on
    for (const auto& c : cases) {
        MaxOdds(1, K(c.kind));
        EXPECT_EQ(MaxAllowedAmount, M(c.max)) << BetName[K(c.kind)];
    }
}

TEST_F(Odds, EachOddsMethodOnAFlatBetOfSevenAtTheSix) {
    // Come 6 Odds (6 to 5, payoff unit 5), flat bet 7, multiple 2.
    OddsAllowed68 = M(2);
    Bets[1][K(BetKind::Come6)] = M(7);
    struct Case {
        int method;
        double max;
    };
    const Case cases[] = {{1, 14}, {2, 15}, {3, 16}, {0, 16}, {4, 15}, {5, 20}};
    for (const auto& c : cases) {
        OddsMethod = c.method;
        MaxOdds(1, K(BetKind::Come6Odds));
        EXPECT_EQ(MaxAllowedAmount, M(c.max)) << "method " << c.method;
    }
}

TEST_F(Odds, LineOddsUnderAutoSelectAndTheCap) {
    // Point 4, flat 10, multiples 3/4/5: method 5 gives 30.
    PointNumber = 4;
    SetLineOddsPayoffs();
    Bets[1][K(BetKind::PassLine)] = M(10);
    MaxOdds(1, K(BetKind::PassLineOdds));
    EXPECT_EQ(MaxAllowedAmount, M(30));
    // Don't Pass Odds at the 4 (1 to 2): a win of 30 needs a stake of 60.
    Bets[1][K(BetKind::DontPass)] = M(10);
    MaxOdds(1, K(BetKind::DontPassOdds));
    EXPECT_EQ(MaxAllowedAmount, M(60));
    // A multiple with a fraction uses method 1: 2.5 × 5 = 12.5, down to 12.
    PointNumber = 5;
    SetLineOddsPayoffs();
    OddsAllowed59 = M(2.5);
    Bets[1][K(BetKind::PassLine)] = M(5);
    MaxOdds(1, K(BetKind::PassLineOdds));
    EXPECT_EQ(MaxAllowedAmount, M(12));
    // Flat 1000 at the 8 with 5x and a max odds bet of 3000: 3000 under every method.
    PointNumber = 8;
    SetLineOddsPayoffs();
    Bets[1][K(BetKind::PassLine)] = M(1000);
    for (int method = 0; method <= 5; ++method) {
        OddsMethod = method;
        MaxOdds(1, K(BetKind::PassLineOdds));
        EXPECT_EQ(MaxAllowedAmount, M(3000)) << method;
    }
}

TEST_F(Odds, RoundUpToUnitAndPressingUnits) {
    EXPECT_EQ(RoundUpToUnit(M(1), M(5)), M(0));
    EXPECT_EQ(RoundUpToUnit(M(2), M(5)), M(0));
    EXPECT_EQ(RoundUpToUnit(M(3), M(5)), M(5));
    EXPECT_EQ(RoundUpToUnit(M(7), M(5)), M(10));
    EXPECT_EQ(RoundUpToUnit(M(10), M(5)), M(10));
    const double bets[][2] = {{10, 5}, {5, 1}, {25, 5}, {7, 1}, {200, 100}, {0, 1}};
    for (const auto& b : bets) {
        Bets[1][K(BetKind::Field)] = M(b[0]);
        FindBetUnit(1, K(BetKind::Field));
        EXPECT_EQ(BetUnit, M(b[1])) << b[0];
    }
    Bets[1][K(BetKind::Place6)] = M(30);  // Place 6, stake 6: 30 is five units of 6
    FindBetUnit(1, K(BetKind::Place6));
    EXPECT_EQ(BetUnit, M(6));
}

struct AdjustCase {
    const char* what;
    int mode, bias;
    double bet, change, max;
    double adjusted;
};

// Place 6 (payoff unit 6) through AdjustOddsForPayoff directly, notices off.
TEST_F(Odds, AdjustmentToProperPayoffs) {
    // clang-format off
    const AdjustCase cases[] = {
        {"minor, nearest, 0 + 25",      1, 0,   0,  25, 1000,  24},
        {"color, nearest, 0 + 200",     2, 0,   0, 200, 1000, 150},
        {"nearest, 30 - 10",            1, 0,  30, -10, 1000, -12},
        {"increase, 30 - 10",           1, 1,  30, -10, 1000, -12},
        {"decrease, 30 - 10",           1, 2,  30, -10, 1000,  -6},
        {"decrease, 30 - 4",            1, 2,  30,  -4, 1000,  -6},
        {"increase, 0 + 25",            1, 1,   0,  25, 1000,  30},
        {"already payable",             1, 0,  12,   6, 1000,   6},
        {"at the maximum, 996 + 2",     1, 0, 996,   2, 1000,   0},
        {"taken down stands",           1, 0,  12, -12, 1000, -12},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AutoAdjustMode[1] = c.mode;
        PlaceBias[1] = c.bias;
        Bets[1][K(BetKind::Place6)] = M(c.bet);
        AppliedAmount = M(c.change);
        MinAllowedAmount = M(5);
        MaxAllowedAmount = M(c.max);
        MsgText.clear();
        AdjustOddsForPayoff(1, K(BetKind::Place6));
        EXPECT_EQ(AppliedAmount, M(c.adjusted));
    }
}

TEST_F(Odds, AdjustmentNoticesAtTheLimits) {
    AutoAdjustMode[1] = 1;
    Bets[1][K(BetKind::Place6)] = M(996);
    AppliedAmount = M(2);
    MinAllowedAmount = M(5);
    MaxAllowedAmount = M(1000);
    MsgText.clear();
    AdjustOddsForPayoff(1, K(BetKind::Place6));
    EXPECT_EQ(MsgText, "The maximum bet for proper odds payoff is: $996");
    // No payable amount between the minimum and the maximum.
    Bets[1][K(BetKind::Place6)] = M(0);
    AppliedAmount = M(4);
    MinAllowedAmount = M(5);
    MaxAllowedAmount = M(5);
    MsgText = "The minimum Place 6 bet is $5";
    AdjustOddsForPayoff(1, K(BetKind::Place6));
    EXPECT_EQ(AppliedAmount, M(5));
    EXPECT_EQ(MsgText,
              "The minimum Place 6 bet is $5\r\rUnable to auto-adjust bet for proper odds payoff.");
    // Under Hyper-Drive the amount moves but no text is written.
    HyperDrive = true;
    Bets[1][K(BetKind::Place6)] = M(996);
    AppliedAmount = M(2);
    MaxAllowedAmount = M(1000);
    MsgText = "kept";
    AdjustOddsForPayoff(1, K(BetKind::Place6));
    EXPECT_EQ(AppliedAmount, M(0));
    EXPECT_EQ(MsgText, "kept");
}

TEST_F(Odds, ContractBetsAreNotRoundedPastTheirContract) {
    // Pass Line on the point 6 (payoff unit of Come 6 = 1): nothing to do. With a
    // stake of 2 on the Come 6 row, a bet of 7 with contract 7 raised by 2 goes up.
    PointNumber = 6;
    Payoff[K(BetKind::Come6)][3] = M(2);
    ScaleBetLimits();
    AutoAdjustMode[1] = 1;
    Bets[1][K(BetKind::PassLine)] = M(7);
    EstablishedAmount[1][K(BetKind::PassLine)] = M(7);
    AppliedAmount = M(-1);  // 6 would be below the contract
    MinAllowedAmount = M(5);
    MaxAllowedAmount = M(1000);
    AdjustOddsForPayoff(1, K(BetKind::PassLine));
    EXPECT_EQ(AppliedAmount, M(-1));  // 6 is a whole number of units: stands
    AppliedAmount = M(-2);            // 5: Down 4 is below the contract, so Up (6)
    AdjustOddsForPayoff(1, K(BetKind::PassLine));
    EXPECT_EQ(AppliedAmount, M(-1));
}

TEST_F(Odds, ScaleBetLimitsFollowsTheSmallestCheck) {
    CheckValue[1] = M(2);
    ScaleBetLimits();
    EXPECT_EQ(Payoff[K(BetKind::Place6)][0], M(12));
    EXPECT_EQ(Payoff[K(BetKind::CAndE)][0], M(4));
    EXPECT_EQ(Payoff[K(BetKind::World)][0], M(10));
}

}  // namespace
}  // namespace marlowen::testing

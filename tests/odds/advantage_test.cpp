// The house advantage of the bet kinds, worked by hand for fair dice and the default
// payoffs unless a case says otherwise, the side-bet calculators, the faults, and the
// comps by their three bases.
#include "odds/advantage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "base/errors.h"
#include "bets/payoff.h"
#include "bets/state.h"
#include "dice/rng.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "odds/probability_editor.h"
#include "odds/side_bets.h"
#include "odds/state.h"
#include "stats/bets/state.h"
#include "stats/summary/state.h"

namespace marlowen {
namespace {

// The five figures that FigureAdvantage gives back through its out-parameters: expected value per
// roll and per decision, rolls per decision, then the standard deviation per roll and per
// decision.
struct Five {
    double e_roll = 0, e_decision = 0, rolls = 0, s_roll = 0, s_decision = 0;
};

// Figures one bet kind against whatever payoffs, dice and switches are set at the moment. Starting
// from sevens means a figure the call leaves untouched shows up as 7, where a start at 0 would
// pass for the five zeros of a fault.
Five Figure(BetKind kind) {
    Five f{7, 7, 7, 7, 7};  // anything the call must overwrite
    FigureAdvantage(K(kind), f.e_roll, f.e_decision, f.rolls, f.s_roll, f.s_decision);
    return f;
}

// Writes a payoff of x to y: column 1 holds what is paid and column 3 the stake it is paid on, so
// SetRatio(row, 4) makes the row 4 to 1. The results of FromDouble are dereferenced unchecked, so
// x and y must be numbers that Money can hold.
void SetRatio(PayoffRow& row, double x, double y = 1) {
    row[1] = *Money::FromDouble(x);
    row[3] = *Money::FromDouble(y);
}

class AdvantageTest : public ::testing::Test {
  protected:
    // The advantage code reads its payoffs, dice, bar number and vig from globals that the cases
    // change, so they are set again before each test.
    void SetUp() override {
        SetDefaultPayoffs();
        SetDefaultDiceProbabilities();
        BarNumber = 12;
        LayVigRate = *Money::FromDouble(0.05);
        BuyVigRate = *Money::FromDouble(0.05);
        // With both switches off the 5% vig is taken from wins alone. Laying 2 to win 1 against a
        // 4 gives 2/3 x 0.95 - 1/3 x 2 = -0.0333, or -0.016667 of the stake. Charged on every bet,
        // the vig joins the stake: -0.05 / 2.05 = -0.02439.
        ChargeAllLayBets = ChargeAllBuyBets = false;
    }
};

// A figure not given by a case is NAN and not compared.
struct AdvantageCase {
    const char* name;
    BetKind kind;
    std::function<void()> setup;
    double e_roll, e_decision, rolls, s_roll, s_decision;
};

// NAN compares unequal even to itself, so a figure left out has to be found with std::isnan, never
// with ==.
constexpr double kAny = NAN;

class AdvantageCaseTest : public AdvantageTest,
                          public ::testing::WithParamInterface<AdvantageCase> {};

// Runs the case's setup on top of the fixture's defaults, figures the kind once and compares the
// figures the case gives.
TEST_P(AdvantageCaseTest, GivesTheWorkedFigures) {
    const AdvantageCase& c = GetParam();
    if (c.setup) c.setup();
    // Cleared after the setup, so that the check at the end sees only what FigureAdvantage itself
    // reports.
    LastError.clear();
    const Five f = Figure(c.kind);
    auto expect = [](double want, double got, const char* what) {
        if (!std::isnan(want)) {
            EXPECT_NEAR(got, want, 1e-6) << what;
        }
    };
    expect(c.e_roll, f.e_roll, "EV per roll");
    expect(c.e_decision, f.e_decision, "EV per decision");
    expect(c.rolls, f.rolls, "rolls per decision");
    expect(c.s_roll, f.s_roll, "SD per roll");
    expect(c.s_decision, f.s_decision, "SD per decision");
    EXPECT_EQ(LastError, "");
}

// Makes a roll that neither wins nor loses count as a decision. The money stays the same but is
// spread over more decisions: Don't Pass goes from -0.014026 to -0.014026 x 35/36 = -0.013636, and
// Place 6 is decided on every roll.
void ZeroOutcomes() {
    CountZeroOutcomes = true;
}

// Place 6 shows how the figures hang together: 5 ways win 7/6 and 6 ways lose 1, so a decision is
// worth (35/6 - 6) / 11 = -0.015152 and a roll (35/6 - 6) / 36 = -0.00463. Its rolls are expected
// as 3.27, not 36/11 = 3.2727, and the 1e-6 tolerance holds the call to those two decimals. Come
// is its first roll alone: 8 ways win and 4 lose, so 4/12 over 36/12 = 3 rolls. Point7 at 4 to 1
// wins 24/36 x 6/36 = 1/9 of the time: 5/9 - 1 = -0.444444.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AdvantageCaseTest,
    ::testing::Values(
        // Pass Line: 244/495 to win even money; 557/165 rolls a decision.
        AdvantageCase{"PassLine", BetKind::PassLine, nullptr, -0.004189, -0.014141, 557.0 / 165,
                      0.544243, 0.9999},
        AdvantageCase{"DontPassBar12", BetKind::DontPass, nullptr, kAny, -0.014026,
                      (557.0 / 165) / (35.0 / 36), kAny, kAny},
        AdvantageCase{"DontPassZeroOutcomes", BetKind::DontPass, ZeroOutcomes, kAny, -0.013636,
                      557.0 / 165, kAny, kAny},
        AdvantageCase{"PassLineOdds", BetKind::PassLineOdds, nullptr, kAny, 0, 3.563636, kAny,
                      kAny},
        AdvantageCase{"Place6", BetKind::Place6, nullptr, -0.00463, -0.015152, 3.27, 0.596396,
                      1.078847},
        AdvantageCase{"Place6ZeroOutcomes", BetKind::Place6, ZeroOutcomes, -0.00463, -0.00463, 1,
                      0.596396, 0.596396},
        AdvantageCase{"Seven", BetKind::Seven, nullptr, -0.166667, -0.166667, 1, 1.86339, 1.86339},
        AdvantageCase{"Any7ZeroOutcomesChangesNothing", BetKind::Seven, ZeroOutcomes, -0.166667,
                      -0.166667, 1, 1.86339, 1.86339},
        AdvantageCase{"ComeRollAlone", BetKind::Come, nullptr, 0.111111, 0.333333, 3, kAny, kAny},
        AdvantageCase{"DontComeBar12", BetKind::DontCome, nullptr, kAny, -0.454545, 3.27, kAny,
                      kAny},
        AdvantageCase{"DontComeBar2", BetKind::DontCome, [] { BarNumber = 2; }, kAny, -0.454545,
                      3.27, kAny, kAny},
        // Field: 2 and 12 pay double; 16/36 win, 20/36 lose.
        AdvantageCase{"Field", BetKind::Field, nullptr, -0.055556, -0.055556, 1, kAny, kAny},
        AdvantageCase{"World", BetKind::World, nullptr, -0.133333, -0.16, 1.2, 1.639783, 1.795104},
        AdvantageCase{"WorldZeroOutcomes", BetKind::World, ZeroOutcomes, kAny, -0.133333, 1, kAny,
                      kAny},
        AdvantageCase{"Horn", BetKind::Horn, nullptr, -0.125, -0.125, 1, kAny, kAny},
        AdvantageCase{"Hard8", BetKind::Hard8, nullptr, kAny, -0.090909, 3.27, kAny, kAny},
        AdvantageCase{"Lay4WinsCharged", BetKind::Lay4, nullptr, kAny, -0.016667, 4, kAny, kAny},
        AdvantageCase{"Lay4AllCharged", BetKind::Lay4, [] { ChargeAllLayBets = true; }, kAny,
                      -0.02439, 4, kAny, kAny},
        AdvantageCase{"Buy4WinsCharged", BetKind::Buy4, nullptr, kAny, -0.016667, 4, kAny, kAny},
        AdvantageCase{"Buy4AllCharged", BetKind::Buy4, [] { ChargeAllBuyBets = true; }, kAny,
                      -0.047619, 4, kAny, kAny},
        AdvantageCase{"FourRollsNo7", BetKind::FourRollsNo7, nullptr, kAny, -0.035494, kAny, kAny,
                      kAny},
        AdvantageCase{"Point7", BetKind::Point7, [] { SetRatio(Payoff[K(BetKind::Point7)], 4); },
                      kAny, -0.444444, 60.0 / 36, kAny, kAny},
        // All Small at 34 to 1: 35 x 0.0263539092 - 1.
        AdvantageCase{"AllSmall", BetKind::AllSmall, nullptr, kAny, 35 * 0.0263539092 - 1,
                      5.8418765, kAny, kAny},
        AdvantageCase{"MakeAll", BetKind::MakeAll, nullptr, kAny, 176 * 0.0052577041 - 1, 5.9684538,
                      kAny, kAny},
        AdvantageCase{"HotRoller", BetKind::HotRoller, nullptr, -0.0750028 / 6, -0.075003, 6, kAny,
                      kAny},
        // Repeater 2 at 39 to 1: 40 x (1/7)^2 - 1.
        AdvantageCase{"Repeater2", BetKind::Repeater2, nullptr, kAny, 40.0 / 49 - 1, 5.9723502,
                      kAny, kAny}),
    [](const ::testing::TestParamInfo<AdvantageCase>& case_info) { return case_info.param.name; });

// The bet ends at the first 7 or after the fourth roll, whatever that roll is, hence 4 x q^3 with
// no factor for the last roll. The sum is 3.106481, and the 1e-12 tolerance would catch a result
// cut to two decimals.
TEST_F(AdvantageTest, FourRollsNo7TakesItsRollsWhole) {
    const Five f = Figure(BetKind::FourRollsNo7);
    const double p = 1.0 / 6, q = 5.0 / 6;
    EXPECT_NEAR(f.rolls, p + 2 * q * p + 3 * q * q * p + 4 * q * q * q, 1e-12);
}

// Calls the calculators directly, with fair dice, and holds them to tighter tolerances than the
// advantage figures built on them.
TEST_F(AdvantageTest, SideBetCalculatorsGiveTheReferenceChances) {
    double win = 0, lose = 0, rolls = 0;
    FigureAllTallOdds(win, lose, rolls);
    EXPECT_NEAR(win, 0.0263539092, 1e-10);
    EXPECT_NEAR(win + lose, 1, 1e-9);
    EXPECT_NEAR(rolls, 5.8418765, 1e-7);
    double f[7] = {};
    double r = 0;
    ASSERT_TRUE(FireChances(f, r));
    EXPECT_NEAR(f[4], 0.0087982, 1e-7);
    EXPECT_NEAR(f[5], 0.0016399, 1e-7);
    EXPECT_NEAR(f[6], 0.00016243, 1e-8);
    EXPECT_NEAR(r, 8.5255102, 1e-7);
    // The seven entries, 0 to 6, cover every way the hand can end, so they must add up to 1.
    double sum = 0;
    for (double v : f) sum += v;
    EXPECT_NEAR(sum, 1, 1e-12);
    // Sharp Shooter and Ride The Line at rows paying their success alone: EV = s - (1 - s)
    // with every count above none paying even money.
    for (int i = 2; i <= 11; ++i) SetRatio(SharpShooterPayoff[i], 1);
    for (int i = 2; i <= 12; ++i) SetRatio(RideTheLinePayoff[i], 1);
    // At even money the stake's value is 2s - 1: here -0.187879, and on the next line, where s is
    // above one half, +0.109091.
    EXPECT_NEAR(Figure(BetKind::SharpShooter).e_decision, 2 * 0.4060606 - 1, 1e-6);
    EXPECT_NEAR(Figure(BetKind::RideTheLine).e_decision, 2 * 0.5545455 - 1, 1e-6);
}

TEST_F(AdvantageTest, ZeroOutcomesMakeTheDecisionTheRollOfTheCalculators) {
    // Figured before the switch goes on, as the yardstick for the second Hot Roller figure below,
    // which must not move at all.
    const Five hot = Figure(BetKind::HotRoller);
    CountZeroOutcomes = true;
    for (BetKind kind :
         {BetKind::Fire, BetKind::SharpShooter, BetKind::RideTheLine, BetKind::Repeater6}) {
        const Five f = Figure(kind);
        // Compared exactly, not within a tolerance: with zero outcomes counted, the figure per
        // decision has to be the very same number as the figure per roll.
        EXPECT_EQ(f.e_decision, f.e_roll) << K(kind);
        EXPECT_EQ(f.s_decision, f.s_roll) << K(kind);
    }
    const Five hot_zero = Figure(BetKind::HotRoller);
    EXPECT_EQ(hot_zero.e_decision, hot.e_decision);
    EXPECT_EQ(hot_zero.s_decision, hot.s_decision);
}

// Percentage dice: a table with no 7 and one with every point left out.
void NoSeven() {
    // Row 6 is the total 7. The table holds its six combinations in columns 2 to 7 and their sum
    // in column 1, so both have to be cleared. The other weights are not raised to make up for it.
    for (int c = 2; c <= 7; ++c) ProbabilityTable[1][c][6] = 0;
    ProbabilityTable[1][1][6] = 0;
    ProbabilityActive = true;
}

// With no 7 to lose on, the win is exactly 1 and the loss exactly 0. All Small needs five
// different totals, 2 to 6, so the average has to lie above five rolls.
TEST_F(AdvantageTest, AllBeforeSevenWithoutASevenWinsAlways) {
    NoSeven();
    double win = 0, lose = 0, rolls = 0;
    FigureAllSmallOdds(win, lose, rolls);
    EXPECT_EQ(win, 1);
    EXPECT_EQ(lose, 0);
    EXPECT_GT(rolls, 5);
    // A number that cannot come: nothing.
    for (int c = 2; c <= 3; ++c) ProbabilityTable[1][c][2] = 0;
    FigureAllSmallOdds(win, lose, rolls);
    // Neither chance nor the rolls can be negative, so a sum of 0 means all three are 0.
    EXPECT_EQ(win + lose + rolls, 0);
}

// Each fault takes away something the figuring must divide by or rely on. Figure starts from
// sevens, so the zeros checked here were written by the call.
TEST_F(AdvantageTest, FaultsGiveFiveZerosAndTheLastError) {
    struct Fault {
        const char* name;
        BetKind kind;
        std::function<void()> setup;
    };
    const Fault faults[] = {
        {"a stake of 0", BetKind::Place6, [] { Payoff[K(BetKind::Place6)][3] = Money(); }},
        {"a Field row's stake of 0", BetKind::Field, [] { FieldPayoff[7][3] = Money(); }},
        {"no point can come for the odds", BetKind::PassLineOdds,
         [] {
             // Row r is the total r + 1, so these are the points 4, 5, 6, 8, 9 and 10.
             for (int r : {3, 4, 5, 7, 8, 9}) ProbabilityTable[1][1][r] = 0;
             ProbabilityActive = true;
         }},
        {"a 7 with no chance for a Repeater", BetKind::Repeater2,
         [] {
             // With every combination at 0, neither the 2 nor the 7 can come, so the Repeater has
             // no chance of either ending.
             NoSeven();
             for (int c = 2; c <= 7; ++c)
                 for (int r = 1; r <= 11; ++r) ProbabilityTable[1][c][r] = 0;
         }},
        // Fire's own early return must not leave the figures of the kind before.
        {"Fire with no seven-out", BetKind::Fire, [] { NoSeven(); }},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        // gtest runs SetUp once per test, not once per loop, so it is called by hand to undo the
        // payoffs and weights the fault before has spoiled. The two switches are put back here
        // because the fixture's SetUp does not itself set them.
        SetUp();
        ProbabilityActive = false;
        CountZeroOutcomes = false;
        f.setup();
        LastError.clear();
        const Five got = Figure(f.kind);
        EXPECT_EQ(got.e_roll, 0);
        EXPECT_EQ(got.e_decision, 0);
        EXPECT_EQ(got.rolls, 0);
        EXPECT_EQ(got.s_roll, 0);
        EXPECT_EQ(got.s_decision, 0);
        // Fire is held to its zeros only, not to an entry in LastError.
        if (f.kind != BetKind::Fire) {
            EXPECT_NE(LastError.find("occurred at: Figure Advantage"), std::string::npos);
        }
    }
}

TEST_F(AdvantageTest, APointThatCannotComeIsLeftOutOfTheLine) {
    // 4 and 7 both impossible: the 4 is skipped, no fault.
    for (int c = 2; c <= 4; ++c) ProbabilityTable[1][c][3] = 0;
    // Row 3 is the total 4. Once the 7 is gone as well, the chance of a 4 before a 7 would be 0/0,
    // so the point has to be skipped before any division.
    ProbabilityTable[1][1][3] = 0;
    NoSeven();
    LastError.clear();
    const Five f = Figure(BetKind::PassLine);
    EXPECT_EQ(LastError, "");
    // Tells a real result from the zeros that a fault would give.
    EXPECT_NE(f.rolls, 0);
}

// A broad sweep for kinds without a worked case: no error, some rolls, some spread and no wild
// gain. The bound of 0.5 leaves room for Come, which is worth +0.333333 on its first roll alone.
TEST_F(AdvantageTest, EveryKindIsFiguredWithFairAndPercentageDice) {
    for (bool active : {false, true}) {
        ProbabilityActive = active;
        if (active) ComputeAxisDice(25, 0, 10, 2);
        for (int kind = 1; kind <= kBetKinds; ++kind) {
            LastError.clear();
            Five f;
            FigureAdvantage(kind, f.e_roll, f.e_decision, f.rolls, f.s_roll, f.s_decision);
            EXPECT_EQ(LastError, "") << kind;
            EXPECT_GT(f.rolls, 0) << kind;
            EXPECT_LT(f.e_decision, 0.5) << kind;
            EXPECT_GT(f.s_decision, 0) << kind;
        }
    }
}

// --- comps

class CompsTest : public AdvantageTest {
  protected:
    // The override replaces the base version, so the payoffs and dice have to be set through an
    // explicit call. The comp rate is a percentage, hence the factor 0.01 in the expected values,
    // and 240 rolls at 120 an hour make two hours.
    void SetUp() override {
        AdvantageTest::SetUp();
        for (int k = 1; k <= kBetKinds; ++k) BetEarnsComps[k] = true;
        CompRate = Money::Units(30);
        RollsPerHour = Money::Units(120);
        // Seat 1 this session: 10 Pass Line bets of 10, 5 Field bets of 20, 240 rolls.
        Record(1, BetKind::PassLine, 10, 100);
        Record(1, BetKind::Field, 5, 100);
        RollsSeen[Scope(kCurrentSession, 1)] = 240;
        Record(2, BetKind::Seven, 4, 20);
        RollsSeen[Scope(kCurrentSession, 2)] = 120;
    }
    static void Record(int seat, BetKind kind, int bets, int amount) {
        // A reference to the live array, so the two writes below land in the session's figures.
        // Column 1 takes the number of decided bets and column 2 the money decided, both as Money.
        Money(&row)[7] = bet_figures::decided[Scope(kCurrentSession, seat)][K(kind)];
        row[1] = Money::Units(bets);
        row[2] = Money::Units(amount);
    }
    struct Totals {
        double value = 0, expected = 0;
        Money action, action_time;
        std::int32_t bets = 0, rolls = 0;
    };
    // FigureComps adds to the totals it is given, so passing the same Totals again brings another
    // seat in, and a fresh one is needed for each separate figure.
    static void Add(Totals& t, int seat) {
        FigureComps(t.value, t.action, t.bets, t.rolls, t.expected, t.action_time,
                    Scope(kCurrentSession, seat));
    }
};

TEST_F(CompsTest, FiguresEachBasis) {
    // Checked to 1e-9 below, so the advantage has to enter at six decimals: 100 x -0.014141 =
    // -1.4141, where the full -7/495 would give -1.414141.
    const double expected = 100 * -0.014141 + 100 * -0.055556;
    struct Case {
        int basis;
        double value;
    };
    // Average action x time: 200 over 15 bets, times 2 hours.
    const Case cases[] = {
        {0, -30 * expected * 0.01}, {1, 200 * 30 * 0.01}, {2, 200.0 / 15 * 2 * 30 * 0.01}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.basis);
        CompBasis = c.basis;
        Totals t;
        Add(t, 1);
        EXPECT_EQ(t.action, Money::Units(200));
        EXPECT_EQ(t.bets, 15);
        EXPECT_EQ(t.rolls, 240);
        EXPECT_NEAR(t.expected, expected, 1e-9);
        EXPECT_NEAR(t.action_time.ToDouble(), 200.0 / 15 * 2, 1e-4);
        EXPECT_NEAR(t.value, c.value, 1e-3);
    }
}

// The value is worked out again from the joint totals, not added seat by seat. Alone, the seats
// would earn 8 and 5 x 1 x 0.3 = 1.5, together 9.5; 220/19 over three hours gives 10.42.
TEST_F(CompsTest, SeveralSeatsFigureFromTheirCombinedTotals) {
    CompBasis = 2;
    Totals t;
    Add(t, 1);
    Add(t, 2);
    EXPECT_EQ(t.action, Money::Units(220));
    EXPECT_EQ(t.bets, 19);
    EXPECT_EQ(t.rolls, 360);
    EXPECT_NEAR(t.value, 220.0 / 19 * 3 * 30 * 0.01, 1e-3);
}

// Seat 3 has no bets and no rolls recorded, so the average bet would be 0/0. Every basis has to
// give plain zeros instead.
TEST_F(CompsTest, NothingDecidedEarnsNothing) {
    for (int basis : {0, 1, 2}) {
        CompBasis = basis;
        Totals t;
        Add(t, 3);
        EXPECT_EQ(t.value, 0);
        EXPECT_EQ(t.action, Money());
        EXPECT_EQ(t.action_time, Money());
    }
}

TEST_F(CompsTest, TrueProbabilitiesWhilePercentageDiceAreActive) {
    ComputeAxisDice(40, 1, 40, 1);
    ProbabilityActive = true;
    CompsUseTrueProbs = true;
    Totals fair;
    Add(fair, 1);
    // The fair figures are asked for while the weighted dice are in use, and the switch must still
    // be on after the call.
    EXPECT_TRUE(ProbabilityActive);
    EXPECT_NEAR(fair.expected, 100 * -0.014141 + 100 * -0.055556, 1e-9);
    CompsUseTrueProbs = false;
    Totals weighted;
    Add(weighted, 1);
    EXPECT_GT(std::abs(weighted.expected - fair.expected), 1e-3);
    // Only the kinds that earn comps count.
    BetEarnsComps[K(BetKind::Field)] = false;
    Totals line;
    Add(line, 1);
    EXPECT_EQ(line.action, Money::Units(100));
}

}  // namespace
}  // namespace marlowen

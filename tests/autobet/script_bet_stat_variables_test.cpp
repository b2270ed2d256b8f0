// Bet variables with their X and Y figures, and the hand, come-out, point and roll
// statistics with their probabilities and chi-square figures.
#include <cmath>

#include "bets/payoff.h"
#include "bets/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "odds/roll_event_probability.h"
#include "odds/state.h"
#include "script_values_fixture.h"
#include "stats/bets/state.h"
#include "stats/rolls/chi_square.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"
#include "support/money.h"

namespace marlowen::testing {
namespace {

constexpr int kPlace6 = 33;
constexpr int kSeat = 1;

class BetVariables : public ScriptValues {
  protected:
    // Place 6 of seat 1 in the current session: the figure of an X and a Y.
    Answer Place6(double x, double y, double period = 3) {
        return Variable({Var(kPlace6), P(kSeat), H(period), X(x), Y(y)});
    }
    double Figure(double x, double y, double period = 3) {
        const Answer a = Place6(x, y, period);
        EXPECT_EQ(a.error, E::None) << "x " << x << " y " << y;
        EXPECT_EQ(a.count, 4);
        return a.record.value;
    }
    // A decision of Place 6 on the session's roll `roll`.
    static void Decide(Money (&stats)[kScopes][kKindSlots][7], double amount, int roll) {
        auto& s = stats[Scope(kCurrentSession, kSeat)][kPlace6];
        s[1] += Money::Units(1);
        s[2] += M(amount);
        s[3] = std::max(s[3], M(amount));
        s[4] = s[4].IsZero() ? M(amount) : std::min(s[4], M(amount));
        s[5] = Money::Units(roll);
        s[6] = M(amount);
    }
    static void SessionRolls(int n) { RollStats[Scope(kCurrentSession, 0)][0] = n; }
};

TEST_F(BetVariables, TheTableAsItStands) {
    Bets[kSeat][kPlace6] = M(12);
    BetsAtRoll[kSeat][kPlace6] = M(6);
    EXPECT_EQ(Figure(0, 34), 12);  // the bare word: current $
    EXPECT_EQ(Figure(1, 33), 1);   // current #: 1, not -1
    EXPECT_EQ(Figure(10, 35), 1);
    EXPECT_EQ(Figure(0, 36), 6);
    EXPECT_EQ(Figure(2, 34), 0);  // table figures only with the wagers
    struct Case {
        std::int32_t state;
        double working, on, off;
    } states[] = {{1, -1, 0, 0}, {2, -1, -1, 0}, {-1, 0, 0, -1}, {0, 0, 0, 0}};
    for (const auto& c : states) {
        BetWorkingState[kSeat][kPlace6] = c.state;
        EXPECT_EQ(Figure(0, 37), c.working) << c.state;
        EXPECT_EQ(Figure(0, 38), c.on) << c.state;
        EXPECT_EQ(Figure(0, 39), c.off) << c.state;
    }
    Bets[kSeat][kPlace6] = Money();  // lost and not replaced
    EXPECT_EQ(Figure(0, 34), 0);
    EXPECT_EQ(Figure(0, 33), 0);
    WorkOnComeOut[kSeat][kPlace6] = 1;
    EXPECT_EQ(Figure(0, 44), 1);
}

// A bet on the table is read a shorter way than the other figures when its qualifiers
// are whole numbers: every seat, role, period, side and figure, rounded or not, reads
// what the rules give, and a refusal or a fault is the same whichever way it went.
TEST_F(BetVariables, TheTableReadWithEveryQualifier) {
    for (int s = 0; s < kSeats; ++s) {
        Bets[s][kPlace6] = Money::Units(10 * s + 1);
        BetsAtRoll[s][kPlace6] = Money::Units(10 * s + 2);
    }
    Bets[1][K(BetKind::Place8)] = M(5.25);
    BetWorkingState[1][kPlace6] = 1;
    Shooter = 3;
    PreviousShooter = 4;
    HandShooter = 5;
    CurrentPlayer = 6;
    RunningScriptSeat = 2;
    struct Case {
        double kind, player, period, x, y;
        double value;        // with error 0
        std::int32_t error;  // else the record stays as it was
    };
    // clang-format off
    const Case cases[] = {
        {33, 1, 3, 0, 34, 11, 0},   {33, 1, 3, 1, 33, 1, 0},    {33, 1, 3, 10, 36, 12, 0},
        {33, 1, 3, 0, 35, 1, 0},    {33, 0, 3, 0, 34, 1, 0},    {33, 8, 1, 0, 34, 81, 0},
        {34, 1, 5, 0, 34, 5.25, 0}, {34, 2, 3, 0, 33, 0, 0},
        // roles: shooter, last and original shooter, bettor, autobettor, the table
        {33, 10, 3, 0, 34, 31, 0},  {33, 11, 3, 0, 34, 41, 0},  {33, 12, 3, 0, 34, 51, 0},
        {33, 13, 3, 0, 34, 61, 0},  {33, 14, 2, 0, 34, 21, 0},  {33, 15, 4, 0, 34, 1, 0},
        // qualifiers and codes that round
        {33, 1.4, 3, 0, 34, 11, 0}, {33, 2.5, 3, 0, 34, 21, 0}, {33, 1, 3.4, 0.6, 34, 11, 0},
        {33, 1, 3, 0, 33.5, 11, 0}, {33, 1, 3, 0, 34.5, 11, 0}, {33.4, 1, 3, 0, 36, 12, 0},
        {33, 1, 2.5, 9.6, 34, 11, 0},
        {33, 1.6, 3, 0, 34, 21, 0}, {33, 1, 3, 0, 34.6, 1, 0},  {33.6, 1, 3, 0, 34, 5.25, 0},
        // other sides and figures
        {33, 1, 3, 2, 34, 0, 0},    {33, 1, 3, 7, 34, 0, 0},    {33, 1, 3, 0, 37, -1, 0},
        {33, 1, 3, 0, 32, 0, 0},    {33, 1, 3, 0, 40, 0, 1000},
        // outside the tables: faults
        {33, 9, 3, 0, 34, 0, 10000},  {33, -1, 3, 0, 34, 0, 10000}, {33, 16, 3, 0, 34, 0, 10000},
        {33, 1, 0, 0, 34, 0, 10000},  {33, 1, 6, 0, 34, 0, 10000},
    };
    // clang-format on
    for (const Case& c : cases) {
        LastError.clear();
        const Answer a = Variable({Var(c.kind), P(c.player), H(c.period), X(c.x), Y(c.y)});
        const std::string at = "kind " + std::to_string(c.kind) + " player " +
                               std::to_string(c.player) + " period " + std::to_string(c.period) +
                               " x " + std::to_string(c.x) + " y " + std::to_string(c.y);
        EXPECT_EQ(a.count, 4) << at;
        EXPECT_EQ(a.error, c.error) << at;
        if (c.error == 0) {
            EXPECT_EQ(a.record.kind, Tk::Number) << at;
            EXPECT_EQ(a.record.value, c.value) << at;
        } else {
            EXPECT_EQ(a.record.kind, Tk::Variable) << at;
            EXPECT_EQ(a.record.value, c.kind) << at;
        }
        EXPECT_EQ(LastError.find("Subscript out of range") != std::string::npos, c.error == 10000)
            << at;
    }
    // Cut short, the reference is a fault; an error already set leaves the record.
    EXPECT_EQ(Variable({Var(K(BetKind::Place6)), P(1), H(3), X(0)}).error, E::Recorded);
    Load({Var(K(BetKind::Place6)), P(1), H(3), X(0), Y(34)});
    AutoBetErrorCode = 5;
    EXPECT_EQ(AssignVariable(1), 4);
    EXPECT_EQ(StatementBuffer[1].kind, Tk::Variable);
}

TEST_F(BetVariables, VigAndPayoffs) {
    SetDefaultPayoffs();
    BuyVigHeld[kSeat][0] = M(1);  // Buy 4
    EXPECT_EQ(Value({Var(K(BetKind::Buy4)), P(kSeat), H(3), X(0), Y(40)}), 1);
    EXPECT_EQ(Variable({Var(K(BetKind::Place4)), P(kSeat), H(3), X(0), Y(40)}).error,
              E::VigNotLayOrBuy);  // Place 4
    PointNumber = 0;
    for (int y = 41; y <= 43; ++y) {
        EXPECT_EQ(Variable({Var(K(BetKind::PassLineOdds)), P(kSeat), H(3), X(0), Y(y)}).error,
                  915 + y - 41);
        EXPECT_EQ(Variable({Var(K(BetKind::Field)), P(kSeat), H(3), X(0), Y(y)}).error,
                  918 + y - 41);
    }
    PointNumber = 4;
    const double won = Payoff[K(BetKind::PassLineOdds)][1].ToDouble(),
                 stake = Payoff[K(BetKind::PassLineOdds)][3].ToDouble();
    ASSERT_GT(stake, 0);
    EXPECT_DOUBLE_EQ(Value({Var(K(BetKind::PassLineOdds)), P(kSeat), H(3), X(0), Y(41)}),
                     won / stake);
    EXPECT_DOUBLE_EQ(Value({Var(K(BetKind::PassLineOdds)), P(kSeat), H(3), X(0), Y(42)}), won);
    EXPECT_DOUBLE_EQ(Value({Var(K(BetKind::PassLineOdds)), P(kSeat), H(3), X(0), Y(43)}), stake);
    EXPECT_DOUBLE_EQ(Figure(0, 41), Payoff[kPlace6][1].ToDouble() / Payoff[kPlace6][3].ToDouble());
}

// The expected value and the comps a script reads come from the house advantage:
// Place 6 at 7 to 6 gives up 1.5152 % of what is wagered on it.
TEST_F(BetVariables, ExpectedValueAndCompsFromTheHouseAdvantage) {
    SetDefaultPayoffs();
    Decide(BetDecidedStats, 60, 10);
    EXPECT_NEAR(Figure(5, 32), -1.5152, 1e-9);         // net %
    EXPECT_NEAR(Figure(4, 32), 60 * -0.015152, 1e-9);  // net
    for (int k = 1; k <= kBetKinds; ++k) BetEarnsComps[k] = k == kPlace6;
    CompBasis = 0;
    CompRate = Money::Units(30);
    EXPECT_NEAR(Value({Var(V::Comps), P(kSeat), H(3)}), 0.30 * 60 * 0.015152, 1e-9);
    CompBasis = 1;
    EXPECT_NEAR(Value({Var(V::Comps), P(kSeat), H(3)}), 0.30 * 60, 1e-9);
    CompRate = Money::FromRaw(125000);  // 12.5 %: the rate keeps its fraction
    EXPECT_NEAR(Value({Var(V::Comps), P(kSeat), H(3)}), 0.125 * 60, 1e-9);
}

TEST_F(BetVariables, DecisionsByPeriodAndSide) {
    SessionRolls(10);
    Decide(BetDecidedStats, 12, 8);
    Decide(BetLostStats, 12, 8);
    Decide(BetDecidedStats, 12, 10);
    Decide(BetWonStats, 14, 10);  // won on the last roll
    EXPECT_EQ(Figure(0, 21), 2);
    EXPECT_EQ(Figure(0, 22), 24);
    EXPECT_EQ(Figure(2, 29), 14);  // "wins": what it won on the last roll
    EXPECT_EQ(Figure(4, 28), 1);   // net, last roll #
    EXPECT_EQ(Figure(5, 28), 100);
    EXPECT_EQ(Figure(4, 29), 14);
    EXPECT_DOUBLE_EQ(Figure(5, 29), 100.0 * 14 / 12);
    EXPECT_EQ(Figure(4, 22), 2);  // won 14, lost 12
    EXPECT_DOUBLE_EQ(Figure(5, 22), 100.0 * 2 / 24);
    EXPECT_EQ(Figure(0, 27), 0);  // right after a decision
    EXPECT_EQ(Figure(3, 27), 2);
    EXPECT_EQ(Figure(3, 29), 0);  // not lost on the last roll
    EXPECT_EQ(Figure(0, 25), 12);
    EXPECT_EQ(Figure(4, 25), 2);  // average win 14 less average loss 12
    // The next roll decides nothing.
    SessionRolls(11);
    EXPECT_EQ(Figure(2, 29), 0);
    EXPECT_EQ(Figure(4, 28), 0);
    EXPECT_EQ(Figure(0, 27), 1);
    // Lost on the last roll.
    Decide(BetDecidedStats, 12, 11);
    Decide(BetLostStats, 12, 11);
    EXPECT_EQ(Figure(4, 28), -1);
    EXPECT_EQ(Figure(5, 28), -100);
    EXPECT_EQ(Figure(4, 29), -12);
    // Rates per simulated hour.
    RollsPerHour = Money::Units(120);
    EXPECT_DOUBLE_EQ(Figure(0, 30), 3 * 120.0 / 11);
    RollStats[Scope(kCurrentSession, 0)][0] = 0;
    EXPECT_EQ(Figure(0, 30), 0);  // no rolls in the period
    // Expected value: nothing of the wagers themselves.
    EXPECT_EQ(Figure(0, 32), 0);
    EXPECT_EQ(Figure(7, 34), 0);  // an unknown X
    EXPECT_EQ(Figure(0, 45), 0);  // an unknown figure
}

TEST_F(BetVariables, RollsSinceTheLastDecision) {
    SessionRolls(5);
    for (auto [x, error] : {std::pair{0, 300}, {2, 301}, {3, 302}})
        EXPECT_EQ(Place6(x, 27).error, error);
    Decide(BetWonStats, 14, 5);
    EXPECT_EQ(Figure(2, 27), 0);
    // Last hand: a hand of 4 rolls ended on roll 6 of the last session, and this session
    // has 2 rolls; the win was on roll 5 of that session.
    auto& last_hand = BetWonStats[Scope(kLastHand, kSeat)][kPlace6];
    last_hand[1] = Money::Units(1);
    last_hand[5] = Money::Units(5);
    last_hand[6] = M(14);
    RollStats[Scope(kCurrentHand, 0)][0] = 2;
    RollStats[Scope(kLastHand, 0)][0] = 4;
    RollStats[Scope(kLastSession, 0)][0] = 6;
    SessionRolls(2);
    EXPECT_EQ(Figure(2, 27, 2), 6 + 2 - 5);
}

TEST(RollEventProbabilityTest, FairAndWeightedDice) {
    struct Case {
        std::int32_t event;
        double ways;
    } cases[] = {{0, 36}, {2, 1},  {7, 6},   {12, 1}, {13, 1}, {17, 24}, {21, 16}, {26, 2},
                 {43, 1}, {47, 2}, {65, 12}, {66, 6}, {78, 6}, {89, 6},  {90, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RollEventProbability(c.event, 0), c.ways * 100 / 36) << c.event;
    // A table in which only 6 and 1 (die 1 six) comes up.
    for (auto& col : ProbabilityTable[1])
        for (auto& cell : col) cell = 0;
    ProbabilityTable[1][7][6] = 100000;  // total 7, column 7: die 1 is 6
    EXPECT_DOUBLE_EQ(RollEventProbability(7, -1), 100);
    EXPECT_DOUBLE_EQ(RollEventProbability(40, -1), 100);  // 6.1
    EXPECT_DOUBLE_EQ(RollEventProbability(39, -1), 0);    // 1.6
    EXPECT_DOUBLE_EQ(RollEventProbability(83, -1), 100);  // die 1 face 6
    ProbabilityTable[1][7][6] = 0;
    ProbabilityTable[1][2][10] = 100000;                  // total 11, column 2: die 1 is 11 + 2 - 8
    EXPECT_DOUBLE_EQ(RollEventProbability(63, -1), 100);  // 5.6
}

TEST(ChiSquareTest, TailProbability) {
    struct Case {
        double x;
        std::int32_t df;
        double want, tolerance;
    } cases[] = {
        {0, 5, 1, 0},
        {5, 0, 1, 0},
        {-3, 10, 1, 0},
        {3.841458820694124, 1, 0.05, 1e-9},
        {10, 10, 0.4404933, 1e-7},
        {2, 2, 0.3678794, 1e-7},
        {0.5, 2, 0.7788008, 1e-7},
        {50, 10, 2.669e-7, 1e-9},
        {1400, 10, 1e-18, 0},
        {1500, 10, 1e-18, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(Chi2Pval(c.x, c.df), c.want, c.tolerance) << c.x;
    EXPECT_LT(Chi2Pval(100, 10), 1e-15);
}

class StatVariables : public ScriptValues {
  protected:
    double Rolls(double code, double x, double selector, double period = 3) {
        const Answer a = Variable({Var(code), P(0), H(period), X(x), Y(selector)});
        EXPECT_EQ(a.error, E::None) << code << " x " << x << " sel " << selector;
        EXPECT_EQ(a.count, 4);
        return a.record.value;
    }
    std::int32_t RollsError(double code, double x, double selector) {
        return Variable({Var(code), P(0), H(3), X(x), Y(selector)}).error;
    }
    static constexpr int kS = Scope(kCurrentSession, 0);
};

TEST_F(StatVariables, RollEventsBySelectorAndFamily) {
    for (int e = 0; e < kRollEvents; ++e) RollStats[kS][e] = 1000 + e;
    struct Case {
        double x, selector, event;
    } cases[] = {
        {0, 0, 0},     {0, 7, 7},    {0, 3.4, 43},  {31, 3.4, 47}, {31, 4.3, 47},
        {32, 4.3, 44}, {31, 0, 0},   {30, 12, 12},  {33, 1, 78},   {34, 6, 89},
        {0, 80, 80},   {31, 1.1, 2}, {31, 5.6, 11},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rolls(4504, c.x, c.selector), 1000 + c.event) << c.x << " " << c.selector;
    struct Bad {
        double x, selector;
        std::int32_t error;
    } bad[] = {{31, 3.7, 1009}, {32, 6.7, 1009}, {30, 7.5, 1001}, {30, 13, 1001},
               {34, 7, 1010},   {33, 2.5, 1010}, {0, 91, 10000},  {31, 3.40001, 1009}};
    for (const auto& b : bad) EXPECT_EQ(RollsError(4504, b.x, b.selector), b.error) << b.selector;
    RollsSinceEvent[7] = 4;
    EXPECT_EQ(Value({Var(V::RollsSinceEvent), P(3), H(5), X(0), Y(7)}),
              4);  // any player and period
    EXPECT_EQ(Rolls(4505, 0, 0), 0);
}

TEST_F(StatVariables, PercentagesAndProbabilities) {
    EXPECT_EQ(Rolls(4503, 0, 7), 0);  // a fresh session
    EXPECT_EQ(Rolls(4501, 0, 0), 100);
    RollStats[kS][0] = 360;
    RollStats[kS][7] = 90;
    EXPECT_DOUBLE_EQ(Rolls(4503, 0, 7), 25);
    EXPECT_DOUBLE_EQ(Rolls(4501, 0, 7), 600.0 / 36);
    EXPECT_DOUBLE_EQ(Rolls(4502, 0, 7), 60);
    EXPECT_DOUBLE_EQ(Rolls(4507, 0, 7), 60);
    // The percentage dice in use: only 6.1 comes up.
    for (auto& col : ProbabilityTable[1])
        for (auto& cell : col) cell = 0;
    ProbabilityTable[1][7][6] = 100000;
    ProbabilityActive = true;
    EXPECT_DOUBLE_EQ(Rolls(4501, 0, 7), 100);
    EXPECT_DOUBLE_EQ(Rolls(4506, 0, 7), 600.0 / 36);
    EXPECT_DOUBLE_EQ(Rolls(4508, 0, 7), 360);
    EXPECT_DOUBLE_EQ(Rolls(4509, 0, 7), 100);
    ProbabilityActive = false;
}

TEST_F(StatVariables, ChiSquare) {
    // Before any roll no event has an expectation: 0, with 0 degrees of freedom.
    EXPECT_EQ(Rolls(4510, 30, 0), 0);
    EXPECT_EQ(Rolls(4512, 30, 0), 0);
    EXPECT_EQ(Rolls(4511, 30, 0), 1);
    EXPECT_EQ(RollsError(4510, 0, 7), 9999);  // one event, expected 0
    // 36 rolls that came out exactly as expected except two extra sevens for two eights.
    const int ways[13] = {0, 0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1};
    RollStats[kS][0] = 36;
    for (int t = 2; t <= 12; ++t) RollStats[kS][t] = ways[t];
    RollStats[kS][7] += 2;
    RollStats[kS][8] -= 2;
    const double want = 4.0 / 6 + 4.0 / 5;
    EXPECT_DOUBLE_EQ(Rolls(4510, 30, 0), want);
    EXPECT_DOUBLE_EQ(Rolls(4510, 0, 0), want);  // the totals by default
    EXPECT_EQ(Rolls(4512, 30, 0), 10);
    EXPECT_DOUBLE_EQ(Rolls(4511, 30, 0), Chi2Pval(want, 10));
    EXPECT_DOUBLE_EQ(Rolls(4510, 0, 7), 4.0 / 6);  // one event
    EXPECT_EQ(Rolls(4512, 0, 7), 0);
    EXPECT_EQ(Rolls(4512, 32, 0), 35);  // the 36 permutations
    EXPECT_EQ(Rolls(4512, 31, 0), 20);  // the 21 combinations
    EXPECT_EQ(Rolls(4512, 33, 0), 5);
}

TEST_F(StatVariables, HandsComeOutsAndPoints) {
    EXPECT_EQ(Value({Var(V::AverageRollsPerHand), P(0), H(3)}), 0);  // before the first hand
    HandCount[kS] = 4;
    RollStats[kS][0] = 30;
    MostRollsInHand[kS] = 12;
    auto set = [](int total, int comeouts, int passes, int misses) {
        HandsByTotal[kS][total][1] = comeouts;
        HandsByTotal[kS][total][2] = passes;
        HandsByTotal[kS][total][3] = misses;
    };
    set(7, 3, 3, 0);
    set(11, 1, 1, 0);
    set(2, 1, 0, 1);
    set(6, 3, 1, 2);
    set(8, 2, 2, 0);
    EXPECT_EQ(Value({Var(V::Hands), P(0), H(3)}), 4);
    EXPECT_EQ(Value({Var(V::MostRollsInHand), P(0), H(3)}), 12);
    EXPECT_DOUBLE_EQ(Value({Var(V::AverageRollsPerHand), P(0), H(3)}), 7.5);
    EXPECT_DOUBLE_EQ(Value({Var(V::AverageComeOutRollsPerHand), P(0), H(3)}), 10 / 4.0);
    auto comeout = [&](double code, double t) { return Value({Var(code), P(0), H(3), Y(t)}); };
    EXPECT_EQ(comeout(2602, 14), 4);  // passes on naturals: 7 and 11
    EXPECT_EQ(comeout(2602, 15), 3);  // points made
    EXPECT_EQ(comeout(2604, 6), 2);
    EXPECT_EQ(comeout(2600, 0), 10);
    EXPECT_DOUBLE_EQ(comeout(2601, 0), 100);
    EXPECT_DOUBLE_EQ(comeout(2603, 7), 30);
    EXPECT_EQ(Variable({Var(V::ComeOutRollCount), P(0), H(3), Y(13)}).error, E::Recorded);
    auto points = [&](double code, double x, double y) {
        return Variable({Var(code), P(0), H(3), X(x), Y(y)});
    };
    EXPECT_EQ(points(4606, 8, 6).record.value, 2);  // sevened out on a point of 6
    EXPECT_EQ(points(4606, 6, 0).record.value, 5);  // points established
    EXPECT_DOUBLE_EQ(points(4607, 6, 0).record.value, 50);
    EXPECT_EQ(points(4606, 6, 7).error, E::PointsOutOfLimits);
    EXPECT_EQ(points(4606, 9, 6).error, E::Recorded);
    for (auto& row : HandsByTotal[kS])
        for (auto& k : row) k = 0;
    EXPECT_EQ(comeout(2601, 0), 0);  // no come-out roll yet
}

}  // namespace
}  // namespace marlowen::testing

// Payoff arithmetic, the vig of Buy and Lay bets and the default tables.
#include "bets_fixture.h"
#include "odds/rounding.h"

namespace marlowen::testing {
namespace {

using Payoffs = BetsTest;

// `raw` is the win or loss before rounding and `settled` the same amount floored to the payoff
// unit, so 5 on Place 6 gives 5 × 7 / 6 = 5.8333 raw and 5 settled, or 5.83 with `penny` set. The
// floor goes towards minus infinity, which is why a loss of 7.5 settles at -8 and not -7.
struct PayoffCase {
    const char* what;
    BetKind kind;
    int result;
    double amount;
    int die1, die2, point;
    bool penny;
    double raw, settled;
};

// Default tables, unit 1, vig 5% charged up front with the held vig already on the bet.
TEST_F(Payoffs, WorkedExamplesPayFromTheRightRow) {
    // clang-format off
    const PayoffCase cases[] = {
        {"Place 6 at 7 to 6",          BetKind::Place6,  1,  5,  3, 3, 0, false, 5.8333,  5},
        {"Place 6 in pennies",         BetKind::Place6,  1,  5,  3, 3, 0, true,  5.8333,  5.83},
        {"World on a seven",           BetKind::World,  1,  5,  3, 4, 0, false, 0,       0},
        {"C and E on eleven",          BetKind::CAndE,  1,  2,  5, 6, 0, false, 14,      14},
        {"C and E on three",           BetKind::CAndE,  1,  2,  1, 2, 0, false, 6,       6},
        {"Horn on twelve",             BetKind::Horn,  1,  4,  6, 6, 0, false, 27,      27},
        {"Field on 4-4 (row says lose)",BetKind::Field,  1, 10,  4, 4, 0, false, -10,     -10},
        {"Field on 2 pays double",     BetKind::Field,  1, 10,  1, 1, 0, false, 20,      20},
        {"Pass Line on point 6",       BetKind::PassLine,  1, 10,  3, 3, 6, false, 10,      10},
        {"Pass Line Odds point 6",     BetKind::PassLineOdds,  2, 10,  2, 4, 6, false, 12,      12},
        {"Don't Pass Odds point 4",    BetKind::DontPassOdds,  2, 10,  3, 4, 4, false, 5,       5},
        {"Hard 8 loses on code -1",    BetKind::Hard8, -1,  5,  2, 6, 0, false, -5,      -5},
        {"Loss of 7.5 floors to -8",   BetKind::Field, -1,  7.5,3, 4, 0, false, -7.5,    -8},
        {"Midway hard 6",              BetKind::Midway,  1, 10,  3, 3, 0, false, 20,      20},
        {"Midway easy 8",              BetKind::Midway,  1, 10,  2, 6, 0, false, 10,      10},
        {"7 Point 7 second stage",     BetKind::SevenPoint7,  2, 10,  3, 4, 0, false, 30,      30},
        {"Repeater 2 pays 39",         BetKind::Repeater2,  1,  1,  1, 1, 0, false, 39,      39},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetTable();
        Die1 = c.die1;
        Die2 = c.die2;
        // The total is a global of its own and has to be kept in step with the dice, because the
        // split bets find their row by it. C and E of 2 on eleven has 1 on each part: 15 won less
        // 1 lost is 14.
        DiceTotal = c.die1 + c.die2;
        // The tables are not rebuilt after the point is set, so the line odds cases must get their
        // row from the point at payoff time: 10 at 6 to 5 wins 12.
        RollPoint = PointNumber = c.point;
        AllowPennyPayoffs = c.penny;
        EXPECT_EQ(CalcPayoff(1, K(c.kind), c.result, M(c.amount)), M(c.settled));
        EXPECT_EQ(RawPayoff, M(c.raw));
        EXPECT_EQ(SettleAmount, M(c.settled));
    }
}

TEST_F(Payoffs, WorkRowHoldsTheRowUsedAndALossRow) {
    // The total alone is enough for C and E to find the Eleven row; the dice are not set here.
    DiceTotal = 11;
    CalcPayoff(1, K(BetKind::CAndE), 1, M(2));
    EXPECT_EQ(Payoff[0][1], M(15));  // the Eleven row
    EXPECT_EQ(Payoff[0][3], M(1));
    // On a loss, row 0 gets -1 and 1 as its ratio, so the same stake × X ÷ Y yields minus the
    // stake. Column 2 still comes from the bet's own row.
    CalcPayoff(1, K(BetKind::Place6), -1, M(6));
    EXPECT_EQ(Payoff[0][1], M(-1));
    EXPECT_EQ(Payoff[0][2], Payoff[K(BetKind::Place6)][2]);
    EXPECT_EQ(Payoff[0][3], M(1));
}

TEST_F(Payoffs, SideBetRowsFollowTheirCounters) {
    FirePoints = 4;
    EXPECT_EQ(CalcPayoff(1, K(BetKind::Fire), 1, M(1)), M(24));
    // The result code still says win, but the row for three points holds a loss, and the row
    // decides: the stake of 1 is lost.
    FirePoints = 3;
    EXPECT_EQ(CalcPayoff(1, K(BetKind::Fire), 1, M(1)), M(-1));
    HotRollerPoints = 2;
    EXPECT_EQ(CalcPayoff(1, K(BetKind::HotRoller), 1, M(2)), M(10));
    ShooterPoints = 14;  // beyond the table: the last row
    EXPECT_EQ(CalcPayoff(1, K(BetKind::SharpShooter), 1, M(1)), M(299));
    RideTheLineWins = 11;
    EXPECT_EQ(CalcPayoff(1, K(BetKind::RideTheLine), 1, M(1)), M(100));
}

// The vig calls only leave their answer in a global. CalcPayoff works from the vig held for the
// seat and bet, so each case must store it there first.
TEST_F(Payoffs, HeldVigComesOffWinsAndOntoUpFrontLosses) {
    // Lay 4 of 40: vig 1 (5% of the win of 20).
    LayVig(K(BetKind::Lay4), M(40));
    EXPECT_EQ(LayVigAmount, M(1));
    VigHeld(1, BetKind::Lay4) = LayVigAmount;
    // A win is 40 × 1 / 2 = 20 less the vig of 1. The loss below adds the vig to the stake only
    // while ChargeAllLayBets is on.
    EXPECT_EQ(CalcPayoff(1, K(BetKind::Lay4), 1, M(40)), M(19));
    EXPECT_EQ(CalcPayoff(1, K(BetKind::Lay4), -1, M(40)), M(-41));
    ChargeAllLayBets = false;
    EXPECT_EQ(CalcPayoff(1, K(BetKind::Lay4), -1, M(40)), M(-40));
    // Buy 10 of 20: vig 1, a 2 to 1 win pays 39.
    BuyVig(K(BetKind::Buy10), M(20));
    VigHeld(1, BetKind::Buy10) = BuyVigAmount;
    EXPECT_EQ(CalcPayoff(1, K(BetKind::Buy10), 1, M(20)), M(39));
    // A Lay 4 of 1 wins 0.5 against a vig of 1: -0.5, floored to -1.
    VigHeld(1, BetKind::Lay4) = M(1);
    EXPECT_EQ(CalcPayoff(1, K(BetKind::Lay4), 1, M(1)), M(-1));
}

struct VigCase {
    BetKind kind;
    double amount, rate;
    int rounding;
    bool penny;
    double vig;
};

// The modes part at the half: 5% of 50 is 2.5, giving 2, 2 and 3. A Lay bet's vig is taken on its
// win, so 60 on Lay 6 wins 50 and also comes to 2.5. The minimum lifts 0.25 to 1, but a zero rate,
// a zero amount or a bet that is neither Buy nor Lay stays at 0.
TEST_F(Payoffs, VigRoundsByTheConfiguredModeAndIsAtLeastOneUnit) {
    // rounding: 0 normal (halves down), 1 down, 2 up
    // clang-format off
    const VigCase cases[] = {
        {BetKind::Buy6,   5, 0.05, 0, false, 1},   {BetKind::Buy6,  5, 0.05, 1, false, 1},  {BetKind::Buy6,  5, 0.05, 2, false, 1},
        {BetKind::Buy6,  50, 0.05, 0, false, 2},   {BetKind::Buy6, 50, 0.05, 1, false, 2},  {BetKind::Buy6, 50, 0.05, 2, false, 3},
        {BetKind::Buy6,  51, 0.05, 0, false, 3},   {BetKind::Buy6, 70, 0.05, 1, false, 3},  {BetKind::Buy6, 70, 0.05, 0, false, 3},
        {BetKind::Buy6,   7, 0.05, 0, true,  0.35},{BetKind::Buy6,  7, 0.05, 1, true,  0.35},{BetKind::Buy6, 7.3, 0.05, 1, true,  0.36},
        {BetKind::Buy6,  20, 0,    0, false, 0},   {BetKind::Place4, 20, 0.05, 0, false, 0},  {BetKind::Buy6,  0, 0.05, 0, false, 0},
        {BetKind::Lay4,   40, 0.05, 0, false, 1},   {BetKind::Lay6,  60, 0.05, 0, false, 2},  {BetKind::Lay6,  60, 0.05, 2, false, 3},
        {BetKind::Lay5,   30, 0.05, 1, false, 1},   {BetKind::PassLine, 30, 0.05, 0, false, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "kind " << K(c.kind) << " amount " << c.amount << " mode " << c.rounding);
        BuyVigRate = LayVigRate = M(c.rate);
        BuyVigRounding = LayVigRounding = c.rounding;
        AllowPennyPayoffs = c.penny;
        // Anything that is not a Lay bet goes to BuyVig, including Place 4 and the Pass Line,
        // which checks that it answers 0 for them.
        if (IsLayBet(K(c.kind))) {
            LayVig(K(c.kind), M(c.amount));
            EXPECT_EQ(LayVigAmount, M(c.vig));
        } else {
            BuyVig(K(c.kind), M(c.amount));
            EXPECT_EQ(BuyVigAmount, M(c.vig));
        }
    }
}

TEST_F(Payoffs, DefaultTablesAndLineOdds) {
    EXPECT_EQ(Payoff[K(BetKind::Repeater2)][1], M(39));
    EXPECT_TRUE(Payoff[K(BetKind::Repeater2)][2].IsZero());  // told as 40 for 1
    EXPECT_EQ(Payoff[K(BetKind::Horn)][3], M(4));
    EXPECT_EQ(FieldPayoff[15][1], M(-1));
    EXPECT_EQ(FieldPayoff[21][1], M(2));
    EXPECT_EQ(FirePayoff[6][1], M(999));
    EXPECT_EQ(Payoff[K(BetKind::PassLineOdds)][1], M(1));
    EXPECT_EQ(Payoff[K(BetKind::DontPassOdds)][3], M(1));
    // Restoring while the point is 6 copies the 6's odds; column 0 is left alone.
    Payoff[K(BetKind::PassLineOdds)][0] = M(77);
    // The point must be set before the restore, which reads it to choose the odds rows. The Don't
    // Pass row is the Pass Line row turned over: 10 wins 12 on one, 12 wins 10 on the other.
    PointNumber = 6;
    SetDefaultPayoffs();
    EXPECT_EQ(Payoff[K(BetKind::PassLineOdds)][1], M(6));
    EXPECT_EQ(Payoff[K(BetKind::PassLineOdds)][3], M(5));
    EXPECT_EQ(Payoff[K(BetKind::DontPassOdds)][1], M(5));
    EXPECT_EQ(Payoff[K(BetKind::DontPassOdds)][3], M(6));
    // The 77 is a marker that a restore writing whole rows would wipe out.
    EXPECT_EQ(Payoff[K(BetKind::PassLineOdds)][0], M(77));
}

TEST(Rounding, RoundToMultipleAndChipUnit) {
    struct Case {
        double value, step, mode, expected;
    };
    // clang-format off
    const Case cases[] = {
        { 2.5,  1,  2, 2}, { 2.51, 1,  2, 3}, { 2.5, 1, 0, 3}, { 2.1, 1, 1, 3},
        {-2.1,  1,  1,-2}, {-2.1,  1, -1,-3}, { 3,   1, 2, 3}, { 3,   1, -1, 3},
        { 7.5,  0,  1, 0}, { 0.35, 0.01, -1, 0.35}, { 0.15, 0.05, -1, 0.15}, {7, 5, 5, 10},
        // Whole-ness is exact whatever the size of the quotient.
        { 250000.0002, 1,  1, 250001}, { 250000.0002, 1, -1, 250000},
        { 2000000000.5, 1, -1, 2000000000}, { 2000000000.5, 1, 2, 2000000000},
        { 2000000000.5, 1,  0, 2000000001}, { 1e15 + 0.25, 1, -1, 1e15},
        { 4.35, 0.05, 1, 4.35}, { 1234567.89, 0.01, 1, 1234567.89}, {-0.35, 0.01, 1, -0.35},
        { 0.0003, 0.0001, 1, 0.0003}, { 1e-30, 1, 1, 1}, { 1e20, 1e-5, 1, 1e20},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundToMultiple(c.value, c.step, c.mode), c.expected) << c.value;
    // RoundToChipUnit rounds down to a multiple of the smallest check, so with a 5 check 12
    // becomes 10 and -3 becomes -5.
    CheckValue[1] = Money::Units(5);
    AllowPennyPayoffs = false;
    EXPECT_DOUBLE_EQ(RoundToChipUnit(12), 10);
    EXPECT_DOUBLE_EQ(RoundToChipUnit(15), 15);
    EXPECT_DOUBLE_EQ(RoundToChipUnit(-3), -5);
    CheckValue[1] = Money::Units(1);
    EXPECT_DOUBLE_EQ(RoundToChipUnit(250000.0002), 250000);
    EXPECT_DOUBLE_EQ(RoundToChipUnit(2000000000.5), 2000000000);
    EXPECT_DOUBLE_EQ(RoundToChipUnit(7), 7);
    // With pennies allowed the step is a cent, whatever the check: 1.239 becomes 1.23 although the
    // check is 1.
    AllowPennyPayoffs = true;
    EXPECT_DOUBLE_EQ(RoundToChipUnit(1.239), 1.23);
    // This test has no fixture, and both settings are globals, so they are put back by hand for
    // whatever runs next.
    AllowPennyPayoffs = false;
    CheckValue[1] = Money::Units(1);
}

}  // namespace
}  // namespace marlowen::testing

// CalcPayoff: what a decided bet wins or loses, from its own row or from the row of the
// roll (the Field by the dice, the line bets by their point, the split bets by the
// number, the side bets by their progress), less the vig held, floored to the payoff
// unit. Every amount below is worked out by hand from the house's default tables.
#include <string>

#include "base/errors.h"
#include "bets/internal.h"
#include "bets/payoff.h"
#include "bets_fixture.h"

namespace marlowen::testing {
namespace {

constexpr Money Units(std::int64_t n) {
    return Money::Units(n);
}

// What a row sets before the payoff, beyond the default tables of a table with no point.
struct Table {
    int d1 = 3, d2 = 4;
    int point = 0;
    int progress = 0;  // Fire points, Hot Roller points, Sharp Shooter points, Ride wins
    bool pennies = false;
    bool charge_all = false;
};

struct Row {
    const char* name;
    BetKind kind;
    int result;
    double stake;
    Table table;
    double raw, settled;
    double x, y;  // the row the payoff was figured by (Payoff row 0)
};

void Prepare(const Table& t) {
    SetDefaultPayoffs();
    Die1 = t.d1;
    Die2 = t.d2;
    DiceTotal = t.d1 + t.d2;
    RollPoint = t.point;
    FirePoints = HotRollerPoints = ShooterPoints = RideTheLineWins = t.progress;
    AllowPennyPayoffs = t.pennies;
    ChargeAllLayBets = ChargeAllBuyBets = t.charge_all;
    LayVigHeld[1][0] = Units(2);  // on the 4
    BuyVigHeld[1][0] = M(0.25);
    // A Come 4 row of its own, so that a line bet paid by it shows.
    Payoff[K(BetKind::Come4)][1] = Units(3);
    Payoff[K(BetKind::Come4)][3] = Units(2);
}

TEST_F(BetsTest, PayoffsWorkedOutByHand) {
    using enum BetKind;
    Table pennies;
    pennies.pennies = true;
    Table charge_all;
    charge_all.charge_all = true;
    const auto dice = [](int d1, int d2) {
        Table t;
        t.d1 = d1;
        t.d2 = d2;
        return t;
    };
    const auto point = [](int p) {
        Table t;
        t.point = p;
        return t;
    };
    const auto progress = [](int n) {
        Table t;
        t.progress = n;
        return t;
    };
    // clang-format off
    const Row rows[] = {
        // own rows: A × X ÷ Y, floored to the dollar (or the cent)
        {"Place 6 wins 7 for 6",           Place6,  1, 12, {},               14,      14,    7,  6},
        {"Place 6 wins on $5, floored",    Place6,  1, 5,  {},               5.8333,  5,     7,  6},
        {"the same in pennies",            Place6,  1, 5,  pennies,          5.8333,  5.83,  7,  6},
        {"a loss is the stake",            Place6, -1, 12, {},               -12,     -12,   -1, 1},
        {"Hard 4 wins 7 for 1",            Hard4,   1, 5,  {},               35,      35,    7,  1},
        // the vig held comes off a win, and off a loss when it was charged up front
        {"Lay 4 wins 1 for 2 less $2",     Lay4,    1, 40, {},               18,      18,    1,  2},
        {"Lay 4 loses the stake",          Lay4,   -1, 40, {},               -40,     -40,   -1, 1},
        {"Lay 4 loses the stake and vig",  Lay4,   -1, 40, charge_all,       -42,     -42,   -1, 1},
        {"Buy 4 wins 2 for 1 less $0.25",  Buy4,    1, 10, {},               19.75,   19,    2,  1},
        // line bets by their point
        {"Pass Line on the 4 by Come 4",   PassLine, 1, 10, point(4),        15,      15,    3,  2},
        {"Pass Line, no point, own row",   PassLine, 1, 10, {},              10,      10,    1,  1},
        {"Pass Line Odds on the 4: 2 for 1", PassLineOdds, 1, 10, point(4),  20,      20,    2,  1},
        {"Don't Pass Odds on the 4: 1 for 2", DontPassOdds, 1, 10, point(4), 5,       5,     1,  2},
        // the Field by its table of the dice
        {"Field 1-1 pays double",          Field,   1, 5,  dice(1, 1),       10,      10,    2,  1},
        {"Field 6-6 pays double",          Field,   1, 5,  dice(6, 6),       10,      10,    2,  1},
        {"Field 2-2 pays even",            Field,   1, 5,  dice(2, 2),       5,       5,     1,  1},
        {"Field 3-4 loses by its table",   Field,   1, 5,  dice(3, 4),       -5,      -5,    -1, 1},
        // split bets: one part paid by the number's row, the others lost
        {"C and E on 11: 15 - 1 over 2",   CAndE,   1, 10, dice(5, 6),       70,      70,    15, 1},
        {"C and E on 2: 7 - 1 over 2",     CAndE,   1, 10, dice(1, 1),       30,      30,    7,  1},
        {"Horn on 2: 30 - 3 over 4",       Horn,    1, 10, dice(1, 1),       67.5,    67,    30, 1},
        {"Horn on 3: 15 - 3 over 4",       Horn,    1, 10, dice(1, 2),       30,      30,    15, 1},
        {"World on 7 breaks even",         World,   1, 10, dice(3, 4),       0,       0,     4,  1},
        {"World on 12: 30 - 4 over 5",     World,   1, 10, dice(6, 6),       52,      52,    30, 1},
        // one-roll bets with their own tables, side bets by their progress
        {"Midway 3-3 pays 2",              Midway,  1, 5,  dice(3, 3),       10,      10,    2,  1},
        {"Midway 2-4 pays 1",              Midway,  1, 5,  dice(2, 4),       5,       5,     1,  1},
        {"Midway 7 pays 1",                Midway,  1, 5,  dice(1, 6),       5,       5,     1,  1},
        {"7 Point 7, second stage: 3",     SevenPoint7, 2, 5, {},            15,      15,    3,  1},
        {"Fire, 4 points: 24",             Fire,    1, 1,  progress(4),      24,      24,    24, 1},
        {"Hot Roller, 2 points: 5",        HotRoller, 1, 2, progress(2),     10,      10,    5,  1},
        {"Sharp Shooter, 12 points: 299",  SharpShooter, 1, 1, progress(12), 299,     299,   299, 1},
        {"Ride The Line, 15 wins: 100",    RideTheLine, 1, 1, progress(15),  100,     100,   100, 1},
    };
    // clang-format on
    for (const Row& row : rows) {
        Prepare(row.table);
        LastError.clear();
        const Money paid = CalcPayoff(1, K(row.kind), row.result, M(row.stake));
        EXPECT_EQ(paid, M(row.settled)) << row.name;
        EXPECT_EQ(SettleAmount, M(row.settled)) << row.name;
        EXPECT_EQ(RawPayoff, M(row.raw)) << row.name;
        EXPECT_EQ(Payoff[0][1], M(row.x)) << row.name;
        EXPECT_EQ(Payoff[0][3], M(row.y)) << row.name;
        EXPECT_TRUE(LastError.empty()) << row.name << ": " << LastError;
    }
}

// An amount that cannot be figured pays and takes nothing, and the fault is on record.
TEST_F(BetsTest, APayoffThatCannotBeFiguredIsAFault) {
    struct Case {
        const char* name;
        BetKind kind;
        int result;
        Money stake;
        int d1, d2;
    };
    const Case cases[] = {
        {"a row with Y 0", BetKind::Place6, 1, Units(10), 3, 4},
        {"a win beyond the range", BetKind::Two, 1, Money::Max(), 1, 1},
        {"a split win beyond the range", BetKind::Horn, 1, Money::Max(), 1, 1},
        {"the loss of the smallest amount", BetKind::Place6, -1, Money::Min(), 3, 4},
    };
    for (const Case& c : cases) {
        Prepare({});
        Payoff[K(BetKind::Place6)][3] = Money();
        Die1 = c.d1;
        Die2 = c.d2;
        DiceTotal = c.d1 + c.d2;
        LastError.clear();
        EXPECT_EQ(CalcPayoff(1, K(c.kind), c.result, c.stake), Money()) << c.name;
        EXPECT_EQ(SettleAmount, Money()) << c.name;
        EXPECT_EQ(RawPayoff, Money()) << c.name;
        EXPECT_NE(LastError.find("cannot be figured"), std::string::npos) << c.name;
    }
}

// A loss of a Lay bet with the vig charged up front, on a stake so large that the stake
// and the vig together leave the range of amounts: nothing is taken, and the fault is on
// record (the sum must not wrap round into a win).
TEST_F(BetsTest, VigThatTakesALossOutOfRangeIsAFaultNotAWin) {
    ChargeAllLayBets = true;
    LayVigHeld[1][0] = Units(1);
    LastError.clear();
    EXPECT_EQ(CalcPayoff(1, K(BetKind::Lay4), -1, Money::Max()), Money());
    EXPECT_EQ(SettleAmount, Money());
    EXPECT_EQ(RawPayoff, Money());
    EXPECT_FALSE(LastError.empty());
}

}  // namespace
}  // namespace marlowen::testing

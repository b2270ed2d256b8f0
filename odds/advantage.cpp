/*
 * Figures what a bet returns per unit staked: the expectation per roll and per decision, the rolls
 * it takes, and both standard deviations, a negative expectation being the house's edge.
 * FigureAdvantage calls Figure, which loads the dice and first tries an outcome table
 * (FillOutcomes, then EvaluateTable); bets that need several stages go through a closed form built
 * in Closed, or through the side-bet calculators. Faults travel as OddsFault up to
 * FigureAdvantage, which records them and returns zeros. FigureComps runs this for each kind with
 * decided wagers and turns the sums into a comp value. Payoffs, dice setting and rules come from
 * globals read at every call, so a change shows in the next figure.
 */
#include "odds/advantage.h"

#include <cmath>
#include <cstdlib>

#include "base/errors.h"
#include "bets/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "odds/dice_ways.h"
#include "odds/side_bets.h"
#include "odds/state.h"
#include "stats/bets/state.h"
#include "stats/summary/state.h"

namespace marlowen {

namespace {

// The dice: p[t][1] the chance of total t + 1 (t = 1..11), p[t][u] for u = 2..ways + 1
// the chance of each ordered combination of it, die 1 lowest first.
struct Dice {
    // A seven has six combinations, so u reaches 7. Row 0 and column 0 are never filled.
    double p[12][8] = {};
    double Total(int total) const { return p[total - 1][1]; }
};

Dice LoadDice() {
    Dice d;
    for (int t = 1; t <= 11; ++t) {
        const int w = WaysOfTotal(t + 1);
        for (int u = 1; u <= w + 1; ++u) {
            // The table holds hundred-thousandths and is indexed column before row, the reverse of
            // `p`. Its column 1 is taken as the total's chance and is not summed from the
            // combinations.
            if (ProbabilityActive)
                d.p[t][u] = ProbabilityTable[1][u][t] / 100000.0;
            else
                d.p[t][u] = u == 1 ? w / 36.0 : 1 / 36.0;
        }
    }
    return d;
}

// Die 1 and die 2 of the combination in column u of row t.
int Die1(int t, int u) {
    // From total 8 up die 1 cannot start at 1: for total 9 (t = 8) column 2 gives die 1 = 3, and
    // Die2 then gives 6.
    return t <= 6 ? u - 1 : u + t - 7;
}
int Die2(int t, int u) {
    return t + 1 - Die1(t, u);
}

double Ratio(const PayoffRow& row) {
    // Column 1 pays against column 3, so 6 to 5 gives 1.2.
    return OddsDiv(row[1].ToDouble(), row[3].ToDouble());
}
double X(int kind) {
    return Ratio(Payoff[kind]);
}
double X(BetKind kind) {
    return X(K(kind));
}

// The amount a Lay bet wins per unit laid, its commission taken.
double LayWin(int kind) {
    const double x = X(kind);
    if (Payoff[kind][1] <= Money()) return x;
    // The commission is a share of the win, not of the amount laid: at 1 to 2 and a rate of 0.05
    // it is 0.025, leaving 0.475.
    const double c = LayVigRate.ToDouble() * x;
    if (!ChargeAllLayBets) return x - c;
    // When each bet is charged, the unit staked covers bet and commission together, so the bet
    // shrinks to f and a loss still costs exactly 1. With x = 0.5 and c = 0.025, f is 0.97561 and
    // the win 0.46341.
    const double f = 1 / (1 + c);
    return f * x - (1 - f);
}

// The amount a Buy bet wins per unit bought, its commission taken: the rate added to
// the unit, or taken from the ratio, in amounts of four decimals.
double BuyWin(int kind) {
    const double x = X(kind);
    if (Payoff[kind][1] <= Money()) return x;
    if (ChargeAllBuyBets) {
        // At 2 to 1 and a rate of 0.05, f is 0.952381 and the win 1.857143; the other branch gives
        // 1.95.
        const double f = 1 / (Money::Units(1) + BuyVigRate).ToDouble();
        return f * x - (1 - f);
    }
    const auto ratio = Money::FromDouble(x);
    if (!ratio) throw OddsFault{"Overflow", kErrOverflow};
    return (*ratio - BuyVigRate).ToDouble();
}

// The amount of each combination, per unit staked; 0 decides nothing.
struct Outcomes {
    // Laid out like Dice::p, so the same t and u address an amount and its chance. Later calls
    // overwrite earlier ones, and FillOutcomes relies on that order.
    double a[12][8] = {};
    void Total(int total, double amount) {
        for (int u = 2; u <= WaysOfTotal(total) + 1; ++u) a[total - 1][u] = amount;
    }
    // The order of the dice matters: Pair(1, 3) leaves 3-1 alone, so a bet on both needs two
    // calls.
    void Pair(int d1, int d2, double amount) {
        const int t = d1 + d2 - 1;
        for (int u = 2; u <= WaysOfTotal(t + 1) + 1; ++u)
            if (Die1(t, u) == d1) a[t][u] = amount;
    }
    void Every(double amount) {
        for (int total = 2; total <= 12; ++total) Total(total, amount);
    }
};

struct Figures {
    double e_roll = 0, e_decision = 0, rolls = 0, s_roll = 0, s_decision = 0;
};

double Finite(double v) {
    // Doubles overflow silently to infinity or NaN; raising the fault here keeps such a value from
    // reaching a caller as a figure.
    if (!std::isfinite(v)) throw OddsFault{"Overflow", kErrOverflow};
    return v;
}

// The outcome table's figures: every combination's amount weighed by its chance.
Figures EvaluateTable(const Dice& d, const Outcomes& o) {
    double ev = 0, decided = 0;
    for (int t = 1; t <= 11; ++t)
        for (int u = 2; u <= WaysOfTotal(t + 1) + 1; ++u)
            if (o.a[t][u] != 0) {
                ev += o.a[t][u] * d.p[t][u];
                decided += d.p[t][u];
            }
    // With zeros counted, each roll is a decision, so the figures per decision equal those per
    // roll.
    if (CountZeroOutcomes) decided = 1;
    Figures f;
    if (decided != 0) {
        f.e_decision = ev / decided;
        // Rounded to hundredths. A place bet on 6 paying 7 to 6 with fair dice is decided on 11 of
        // 36 rolls: 36 / 11 = 3.2727 gives 3.27, and its expectation goes from -0.00463 a roll to
        // -0.01515 a decision.
        f.rolls = std::nearbyint(100 / decided) / 100;
    }
    double var_roll = 0, var_decision = 0;
    for (int t = 1; t <= 11; ++t)
        for (int u = 2; u <= WaysOfTotal(t + 1) + 1; ++u) {
            const double a = o.a[t][u], p = d.p[t][u];
            // A roll that decides nothing enters here with amount 0. The variance per decision
            // leaves it out unless zeros count, and divides p by `decided` to make it a chance
            // among decisions.
            var_roll += (a - ev) * (a - ev) * p;
            if (decided != 0 && (a != 0 || CountZeroOutcomes))
                var_decision += (a - f.e_decision) * (a - f.e_decision) * p / decided;
        }
    f.e_roll = ev;
    f.s_roll = std::sqrt(var_roll);
    f.s_decision = std::sqrt(var_decision);
    return f;
}

// The closed forms' accumulators and outcomes (amount, weight).
struct Closed {
    double win = 0, lose = 0, ev = 0, rolls = 0;
    int n = 0;
    // LineBet and PointSeven add the most, up to 17 outcomes. Add does not check the bound, so a
    // longer form needs larger arrays.
    double amount[24] = {}, weight[24] = {};
    // Leaves win, lose and ev alone, for outcomes that decide nothing or whose sums the caller
    // sets itself.
    void Add(double a, double w) {
        amount[n] = a;
        weight[n] = w;
        ++n;
    }
    // An outcome that is a win or a loss by its amount.
    void Decide(double a, double w) {
        // An amount of exactly 0 is counted with the wins.
        if (a < 0)
            lose += w;
        else
            win += w;
        ev += a * w;
        Add(a, w);
    }
};

Figures EvaluateClosed(Closed& c, bool always_whole) {
    Figures f;
    // Falls below 1 when some outcome is a push. Don't Pass at even money with 12 barred and fair
    // dice has 35/36 decided, which turns -0.01364 for each bet into -0.01403 for each decision.
    const double decided = c.win + c.lose;
    if (CountZeroOutcomes || always_whole) {
        f.e_decision = c.ev;
        f.rolls = c.rolls;
    } else {
        f.e_decision = OddsDiv(c.ev, decided);
        f.rolls = OddsDiv(c.rolls, decided);
    }
    // c.rolls is the average length of a bet, so dividing by it spreads the result over its rolls;
    // the variance per roll is spread the same way below.
    f.e_roll = OddsDiv(c.ev, c.rolls);
    double var_decision = 0, var_roll = 0;
    for (int i = 0; i < c.n; ++i) {
        var_decision += (c.amount[i] - f.e_decision) * (c.amount[i] - f.e_decision) * c.weight[i];
        var_roll += (c.amount[i] - f.e_roll) * (c.amount[i] - f.e_roll) * c.weight[i];
    }
    f.s_decision = std::sqrt(var_decision);
    f.s_roll = std::sqrt(OddsDiv(var_roll, c.rolls));
    return f;
}

// Pass Line (do) or Don't Pass (!do) from the come-out.
Figures LineBet(const Dice& d, bool do_side) {
    Closed c;
    const double p7 = d.Total(7);
    for (int t : {2, 3, 12}) {
        const double p = d.Total(t);
        c.rolls += p;
        if (do_side) {
            c.Decide(-1, p);
        } else if (t != BarNumber) {
            c.Decide(X(BetKind::DontCome), p);
        } else {
            // With weight 0 this adds nothing to the sums. The push shows in that its chance went
            // into c.rolls but into neither win nor lose.
            c.Add(0, 0);  // the barred total: a push
        }
    }
    for (int t : {7, 11}) {
        const double p = d.Total(t);
        c.rolls += p;
        c.Decide(do_side ? X(BetKind::Come) : -1, p);
    }
    for (int i = 0; i < 6; ++i) {
        const int n = kPointTotals[i];
        const double pn = d.Total(n), q = pn + p7;
        // If neither the point nor a seven can fall, the chances below would be 0 / 0.
        if (q == 0) continue;
        // Chance of setting the point times chance of settling it that way. For 4 with fair dice,
        // 3/36 set it and 3 of the 9 deciding combinations make it: 1/36 made, 2/36 lost.
        const double made = pn * pn / q, out = pn * p7 / q;
        const double xn = do_side ? X(K(BetKind::Come4) + i) : X(K(BetKind::DontCome4) + i);
        c.Decide(xn, do_side ? made : out);
        c.Decide(-1, do_side ? out : made);
        // One roll sets the point and on average 1 / q more settle it: for 4 that is 1 + 4 = 5
        // rolls.
        c.rolls += pn * (1 + 1 / q);
    }
    if (!do_side && !CountZeroOutcomes) {
        const double decided = c.win + c.lose;
        // Makes the weights chances among decided bets for the two deviations. win, lose, ev and
        // rolls stay undivided, because EvaluateClosed divides them itself.
        for (int i = 0; i < c.n; ++i) c.weight[i] = OddsDiv(c.weight[i], decided);
    }
    return EvaluateClosed(c, false);
}

// The odds of the line bets, from the roll that sets the point.
Figures LineOdds(const Dice& d, bool do_side) {
    Closed c;
    const double p7 = d.Total(7);
    double points = 0;
    for (int n : kPointTotals) points += d.Total(n);
    for (int i = 0; i < 6; ++i) {
        const int n = kPointTotals[i];
        const double pn = d.Total(n), q = pn + p7;
        if (q == 0) continue;
        // The odds start with a point already set, so each point is weighed among points only: 4
        // has 3/24. For the same reason no come-out roll is counted in c.rolls.
        const double s = OddsDiv(pn, points);
        const double made = s * pn / q, out = s * p7 / q;
        const double xn = do_side ? X(K(BetKind::Come4Odds) + i) : X(K(BetKind::DontCome4Odds) + i);
        c.Decide(xn, do_side ? made : out);
        c.Decide(-1, do_side ? out : made);
        c.rolls += s / q;
    }
    return EvaluateClosed(c, false);
}

Figures FourRollsNo7(const Dice& d) {
    Closed c;
    const double p7 = d.Total(7), no7 = 1 - p7;
    const double win = std::pow(no7, 4);
    c.Add(X(BetKind::FourRollsNo7), win);
    // A loss on roll i + 1 needs i rolls without a seven first.
    for (int i = 0; i < 4; ++i) c.Add(-1, std::pow(no7, i) * p7);
    c.win = win;
    c.lose = 1 - win;
    c.ev = X(BetKind::FourRollsNo7) * c.win - c.lose;
    // The fourth roll ends the bet whatever it shows, so its term needs only three rolls without a
    // seven. Fair dice give 3.1065 rolls.
    c.rolls = p7 + 2 * no7 * p7 + 3 * no7 * no7 * p7 + 4 * std::pow(no7, 3);
    return EvaluateClosed(c, true);
}

// 7 Point 7 (seven_first) and Point 7: a come-out, then the roll after a point.
Figures PointSeven(const Dice& d, bool seven_first) {
    Closed c;
    const double p7 = d.Total(7);
    for (int t : {2, 3, 11, 12}) {
        c.Decide(-1, d.Total(t));
        c.rolls += d.Total(t);
    }
    double x2 = 0;
    // Row 1 of SevenPoint7Payoff pays a seven on the come-out, row 2 a point followed at once by a
    // seven. For the other bet a come-out seven loses.
    if (seven_first) {
        c.Decide(Ratio(SevenPoint7Payoff[1]), p7);
        x2 = Ratio(SevenPoint7Payoff[2]);
    } else {
        c.Decide(-1, p7);
        x2 = X(BetKind::Point7);
    }
    c.rolls += p7;
    for (int n : kPointTotals) {
        const double pn = d.Total(n);
        c.Decide(x2, pn * p7);
        c.Decide(-1, (1 - p7) * pn);
        // The roll after the point settles the bet either way, so a point always means two rolls;
        // fair dice average 60/36.
        c.rolls += 2 * pn;
    }
    return EvaluateClosed(c, false);
}

// All Small, All Tall and Make All from their calculator's chances.
Figures AllBeforeSeven(int kind) {
    double win = 0, lose = 0, rolls = 0;
    if (kind == K(BetKind::AllSmall))
        FigureAllSmallOdds(win, lose, rolls);
    else if (kind == K(BetKind::AllTall))
        FigureAllTallOdds(win, lose, rolls);
    else
        FigureMakeAllOdds(win, lose, rolls);
    const double x = X(kind);
    Figures f;
    f.e_decision = x * win - lose;
    f.rolls = rolls;
    double var_roll = 0;
    // With no rolls the figures per roll stay 0 instead of dividing by zero.
    if (rolls != 0) {
        f.e_roll = f.e_decision / rolls;
        var_roll =
            ((x - f.e_roll) * (x - f.e_roll) * win + (-1 - f.e_roll) * (-1 - f.e_roll) * lose) /
            rolls;
    }
    const double var_decision = (x - f.e_decision) * (x - f.e_decision) * win +
                                (-1 - f.e_decision) * (-1 - f.e_decision) * lose;
    f.s_roll = std::sqrt(var_roll);
    f.s_decision = std::sqrt(var_decision);
    return f;
}

// The Field's row of each combination: the unordered pairs numbered by total, then by
// the lower die.
int FieldRow(int d1, int d2) {
    // Sorting the dice gives 3-1 and 1-3 the same row. Counting runs 1-1, 1-2, 1-3, 2-2 and so on,
    // so that row is 3; a pair no dice can show gives 0.
    const int lo = d1 < d2 ? d1 : d2, hi = d1 < d2 ? d2 : d1;
    int row = 0;
    for (int t = 2; t <= 12; ++t)
        for (int a = 1; a <= 6; ++a) {
            const int b = t - a;
            if (b < a || b > 6) continue;
            ++row;
            if (a == lo && b == hi) return row;
        }
    return 0;
}

// The digits of the hop kinds 64..80.
constexpr int kHops[17][2] = {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 2}, {2, 3},
                              {2, 4}, {2, 5}, {2, 6}, {3, 3}, {3, 4}, {3, 5},
                              {3, 6}, {4, 4}, {4, 5}, {4, 6}, {5, 5}};

// The kinds evaluated by their outcome table: the amounts of every combination.
bool FillOutcomes(int kind, Outcomes& o) {
    const int k = kind;
    if (k >= 1 && k <= 42) {
        // Seven families of six points each: kind 33 has family 5, Place, and the third point,
        // since 32 / 6 = 5 and 32 % 6 = 2.
        const int n = kPointTotals[(k - 1) % 6];
        const int family = (k - 1) / 6;  // Lay, Don't Come, DC Odds, Come, Come Odds, Place, Buy
        const double win = family == 0 ? LayWin(k) : family == 6 ? BuyWin(k) : X(k);
        // The first three families win on a seven and lose on their number; the others do the
        // reverse.
        const bool dont = family <= 2;
        o.Total(7, dont ? win : -1);
        o.Total(n, dont ? -1 : win);
        return true;
    }
    switch (static_cast<BetKind>(k)) {
        case BetKind::Big6:
        case BetKind::Big8:
            o.Total(7, -1);
            o.Total(k == K(BetKind::Big6) ? 6 : 8, X(k));
            return true;
        case BetKind::Hard4:
        case BetKind::Hard6:
        case BetKind::Hard8:
        case BetKind::Hard10: {
            const int half = 2 + (k - K(BetKind::Hard4));
            o.Total(7, -1);
            // The whole total loses first and the pair then overwrites its own combination; the
            // other order would wipe out the win.
            o.Total(2 * half, -1);
            o.Pair(half, half, X(k));
            return true;
        }
        case BetKind::Come:
            // Covers only the roll after the bet is made: a point total keeps 0 and decides
            // nothing. Once on a number, the bet is one of the kinds up to 42.
            o.Total(7, X(k));
            o.Total(11, X(k));
            for (int t : {2, 3, 12}) o.Total(t, -1);
            return true;
        case BetKind::DontCome:
            o.Total(3, X(k));
            if (BarNumber == 2)
                o.Total(12, X(k));
            else
                o.Total(2, X(k));
            o.Total(7, -1);
            o.Total(11, -1);
            return true;
        case BetKind::Field:
            // No loss is written here, so it has to come from a negative ratio in FieldPayoff; a
            // ratio of 0 decides nothing.
            for (int t = 1; t <= 11; ++t)
                for (int u = 2; u <= WaysOfTotal(t + 1) + 1; ++u)
                    o.a[t][u] = Ratio(FieldPayoff[FieldRow(Die1(t, u), Die2(t, u))]);
            return true;
        default:
            break;
    }
    const bool one_roll = k == K(BetKind::CAndE) || (k >= K(BetKind::Two) && k <= 87);
    if (!one_roll) return false;
    // These bets last one roll, so everything loses until the cases below put the winning totals
    // in.
    o.Every(-1);
    switch (static_cast<BetKind>(k)) {
        case BetKind::CAndE: {
            // Half the unit rides on each part, and the half that misses is lost: at 7 to 1 a
            // craps total brings 3.5 - 0.5 = 3.
            const double craps = 0.5 * X(BetKind::Craps) - 0.5;
            for (int t : {2, 3, 12}) o.Total(t, craps);
            o.Total(11, 0.5 * X(BetKind::Eleven) - 0.5);
            return true;
        }
        case BetKind::Two:
            o.Total(2, X(k));
            return true;
        case BetKind::Three:
            o.Total(3, X(k));
            return true;
        case BetKind::Seven:
            o.Total(7, X(k));
            return true;
        case BetKind::Eleven:
            o.Total(11, X(k));
            return true;
        case BetKind::Twelve:
            o.Total(12, X(k));
            return true;
        case BetKind::Craps:
            for (int t : {2, 3, 12}) o.Total(t, X(k));
            return true;
        case BetKind::Horn:
            // Four quarter bets, of which at most one wins: at 30 to 1 the 2 brings 7.5 - 0.75 =
            // 6.75.
            o.Total(2, 0.25 * X(BetKind::Two) - 0.75);
            o.Total(3, 0.25 * X(BetKind::Three) - 0.75);
            o.Total(11, 0.25 * X(BetKind::Eleven) - 0.75);
            o.Total(12, 0.25 * X(BetKind::Twelve) - 0.75);
            return true;
        case BetKind::Midway:
            o.Total(6, Ratio(MidwayPayoff[2]));
            // Must follow the whole total 6, which it overwrites for 3-3; the same holds for 4-4
            // after 8.
            o.Pair(3, 3, Ratio(MidwayPayoff[1]));
            o.Total(7, Ratio(MidwayPayoff[3]));
            o.Total(8, Ratio(MidwayPayoff[4]));
            o.Pair(4, 4, Ratio(MidwayPayoff[5]));
            return true;
        case BetKind::Over7:
            for (int t = 8; t <= 12; ++t) o.Total(t, X(k));
            return true;
        case BetKind::Under7:
            for (int t = 2; t <= 6; ++t) o.Total(t, X(k));
            return true;
        case BetKind::LeftField:
            for (int t : {2, 3, 4}) o.Total(t, X(k));
            return true;
        case BetKind::CenterField:
            for (int t : {4, 9, 10}) o.Total(t, X(k));
            return true;
        case BetKind::RightField:
            for (int t : {10, 11, 12}) o.Total(t, X(k));
            return true;
        case BetKind::World:
            o.Total(2, 0.2 * X(BetKind::Two) - 0.8);
            o.Total(3, 0.2 * X(BetKind::Three) - 0.8);
            // At 4 to 1 the seven comes to 0.8 - 0.8 = 0, a push, which EvaluateTable takes as a
            // decision only when zeros count.
            o.Total(7, 0.2 * X(BetKind::Seven) - 0.8);
            o.Total(11, 0.2 * X(BetKind::Eleven) - 0.8);
            o.Total(12, 0.2 * X(BetKind::Twelve) - 0.8);
            return true;
        default:
            break;
    }
    if (k >= 64 && k <= 80) {
        const int a = kHops[k - 64][0], b = kHops[k - 64][1];
        // Both orders of the dice win; for a double the second call sets the same combination
        // again.
        o.Pair(a, b, X(k));
        o.Pair(b, a, X(k));
        return true;
    }
    return false;
}

Figures Figure(int kind) {
    const Dice d = LoadDice();
    Outcomes o;
    // The table goes first, since most kinds fit it; the cases below are only for kinds that
    // FillOutcomes turns down.
    if (FillOutcomes(kind, o)) return EvaluateTable(d, o);
    Figures f;
    switch (static_cast<BetKind>(kind)) {
        case BetKind::PassLine:
            return LineBet(d, true);
        case BetKind::DontPass:
            return LineBet(d, false);
        case BetKind::PassLineOdds:
            return LineOdds(d, true);
        case BetKind::DontPassOdds:
            return LineOdds(d, false);
        case BetKind::FourRollsNo7:
            return FourRollsNo7(d);
        case BetKind::SevenPoint7:
            return PointSeven(d, true);
        case BetKind::Point7:
            return PointSeven(d, false);
        case BetKind::AllSmall:
        case BetKind::AllTall:
        case BetKind::MakeAll:
            return AllBeforeSeven(kind);
        case BetKind::Fire:
            FigureFireOdds(f.e_roll, f.e_decision, f.rolls, f.s_roll, f.s_decision);
            return f;
        case BetKind::HotRoller:
            FigureHotRollerOdds(f.e_roll, f.e_decision, f.rolls, f.s_roll, f.s_decision);
            return f;
        case BetKind::SharpShooter:
            FigureSharpShooterOdds(f.e_roll, f.e_decision, f.rolls, f.s_roll, f.s_decision);
            return f;
        case BetKind::RideTheLine:
            FigureRideTheLineOdds(f.e_roll, f.e_decision, f.rolls, f.s_roll, f.s_decision);
            return f;
        default:
            break;
    }
    if (kind >= K(BetKind::Repeater2) && kind <= K(BetKind::Repeater12)) {
        FigureRepeaterOdds(kind, f.e_roll, f.e_decision, f.rolls, f.s_roll, f.s_decision);
        return f;
    }
    // A number that is no known kind ends here, and FigureAdvantage turns it into a recorded
    // error.
    throw OddsFault{"Invalid procedure call or argument", kErrInvalidCall};
}

double Round6(double v) {
    return std::nearbyint(v * 1e6) / 1e6;
}

}  // namespace

void FigureAdvantage(std::int32_t kind, double& e_roll, double& e_decision, double& rolls,
                     double& s_roll, double& s_decision) {
    e_roll = e_decision = rolls = s_roll = s_decision = 0;
    try {
        const Figures f = Figure(kind);
        // All five are checked before any is handed out, so one bad value rejects the whole set.
        // `rolls` alone is passed on without rounding to six decimals.
        const double results[5] = {Finite(f.e_roll), Finite(f.e_decision), Finite(f.rolls),
                                   Finite(f.s_roll), Finite(f.s_decision)};
        e_roll = Round6(results[0]);
        e_decision = Round6(results[1]);
        rolls = results[2];
        s_roll = Round6(results[3]);
        s_decision = Round6(results[4]);
    } catch (const OddsFault& fault) {
        e_roll = e_decision = rolls = s_roll = s_decision = 0;
        RecordError(fault.description, fault.number, "Figure Advantage");
    }
}

// Adds to action, bets, rolls and expected, so the caller must set them beforehand and can sum
// several scopes; comp_value and action_time start anew. A scope out of range adds nothing.
void FigureComps(double& comp_value, Money& action, std::int32_t& bets, std::int32_t& rolls,
                 double& expected, Money& action_time, std::int32_t scope) {
    comp_value = 0;
    action_time = Money();
    if (scope < 0 || scope >= kScopes) return;
    // Fair dice for the house advantage when the comps are to be figured with them; the
    // table's own setting comes back on every way out.
    struct PutBack {
        bool active;
        ~PutBack() { ProbabilityActive = active; }
    } put_back{ProbabilityActive};
    if (CompsUseTrueProbs) ProbabilityActive = false;
    auto overflow = [] { RecordError("Overflow", kErrOverflow, "Figure Comps"); };
    for (int kind = 1; kind <= kBetKinds; ++kind) {
        if (!BetEarnsComps[kind]) continue;
        const Money wagered = BetDecidedStats[scope][kind][2];
        if (wagered <= Money()) continue;
        const auto sum = CheckedAdd(action, wagered);
        // Leaves at once with comp_value 0, but the kinds added before this one stay in the
        // totals.
        if (!sum) return overflow();
        action = *sum;
        bets += static_cast<std::int32_t>(BetDecidedStats[scope][kind][1].WholeUnits());
        double er = 0, ed = 0, r = 0, sr = 0, sd = 0;
        FigureAdvantage(kind, er, ed, r, sr, sd);
        // `ed` is negative where the house has the edge, so this sum normally runs below zero. A
        // kind whose figures failed comes back as 0 and adds its action only.
        expected += wagered.ToDouble() * ed;
    }
    rolls += RollsSeen[scope];
    if (bets >= 1 && RollsPerHour > Money()) {
        const double hours = static_cast<double>(rolls) / RollsPerHour.ToDouble();
        // Average bet times hours played: 1200 over 60 bets and 120 rolls at 100 an hour is 20 *
        // 1.2 = 24. Without bets or an hourly rate it stays 0.
        const auto average = Money::FromDouble(action.ToDouble() * hours / bets);
        if (!average) return overflow();
        action_time = *average;
    }
    switch (CompBasis) {
        case 1:
        case 2: {
            const auto product = CheckedMul(CompBasis == 1 ? action : action_time, CompRate);
            if (!product) return overflow();
            comp_value = product->ToDouble() * 0.01;
            break;
        }
        default:
            // CompRate is a percentage, and the minus turns the player's expected loss into a
            // positive value: 1000 wagered at -0.0141 with a rate of 20 gives 2.82. A player with
            // the edge gets a negative value.
            comp_value = -CompRate.ToDouble() * expected * 0.01;
            break;
    }
}

}  // namespace marlowen

#include "odds/side_bets.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "bets/state.h"
#include "odds/dice_ways.h"
#include "odds/state.h"

namespace marlowen {

namespace {

// A payoff row's amount won per unit staked (a losing row holds -1).
double RowRatio(const PayoffRow& row) {
    return OddsDiv(row[1].ToDouble(), row[3].ToDouble());
}

// A figure that went out of the numbers (an overflow) ends the calculation too.
double Checked(double v) {
    if (!std::isfinite(v)) throw OddsFault{"Overflow", 6};
    return v;
}

double RoundTo(double v, double scale) {
    return std::nearbyint(v * scale) / scale;
}

// With zero outcomes counted, every roll decides: the decision takes the roll's figures.
void Finish(double e_roll_value, double e_decision_value, double var_roll, double var_decision,
            double& e_roll, double& e_decision, double& s_roll, double& s_decision) {
    if (CountZeroOutcomes) {
        e_decision_value = e_roll_value;
        var_decision = var_roll;
    }
    e_roll = Checked(e_roll_value);
    e_decision = Checked(e_decision_value);
    s_roll = Checked(std::sqrt(var_roll));
    s_decision = Checked(std::sqrt(var_decision));
}

// The chance that a 7 comes before every number of `numbers` has come (inclusion and
// exclusion over the non-empty subsets, the odd sizes added, the even ones taken off).
double SevenFirst(const double (&p)[13], std::initializer_list<int> numbers) {
    const int n = static_cast<int>(numbers.size());
    int list[10] = {};
    int i = 0;
    for (int v : numbers) list[i++] = v;
    double lose = 0;
    for (int size = 1; size <= n; ++size) {
        double level = 0;
        for (unsigned mask = 1; mask < (1u << n); ++mask) {
            if (__builtin_popcount(mask) != size) continue;
            double sum = 0;
            for (int b = 0; b < n; ++b)
                if ((mask >> b & 1u) != 0) sum += p[list[b]];
            level += OddsDiv(p[7], p[7] + sum);
        }
        lose += size % 2 == 1 ? level : -level;
    }
    return lose;
}

// All of `numbers` before a 7.
void AllBeforeSeven(std::initializer_list<int> numbers, double& win, double& lose, double& rolls) {
    win = lose = rolls = 0;
    double p[13];
    SideBetTotals(p);
    if (p[7] != 0) {
        const double l = SevenFirst(p, numbers);
        lose = Checked(l);
        win = RoundTo(1 - l, 1e10);
        rolls = Checked(OddsDiv(l, p[7]));
        return;
    }
    for (int v : numbers)
        if (p[v] == 0) return;
    // No seven: the expected rolls until every number has come, the numbers taken in
    // ascending order, each against the ones below it.
    int sorted[10] = {};
    int n = 0;
    for (int v = 2; v <= 12; ++v)
        for (int w : numbers)
            if (w == v) sorted[n++] = v;
    double total = 0;
    for (int i = 0; i < n; ++i) {
        const double pn = p[sorted[i]];
        double q = 0;
        for (unsigned mask = 1; mask < (1u << i); ++mask) {
            double sum = 0;
            for (int b = 0; b < i; ++b)
                if ((mask >> b & 1u) != 0) sum += p[sorted[b]];
            const double term = OddsDiv(pn, pn + sum);
            q += __builtin_popcount(mask) % 2 == 1 ? term : -term;
        }
        total += OddsDiv(1, pn) * (1 - q);
    }
    win = 1;
    lose = 0;
    rolls = Checked(total);
}

// The rolls of one come-out and its point over the chance that a come-out ends in a
// seven-out: the rolls per decision of Fire, Sharp Shooter and Ride The Line.
double ShooterRolls(const double (&p)[13]) {
    double a = p[2] + p[3] + p[7] + p[11] + p[12];
    double b = 0;
    for (int t : kPointTotals) {
        a += p[t] * (1 + OddsDiv(1, p[7] + p[t]));
        b += OddsDiv(p[7] * p[t], p[7] + p[t]);
    }
    return OddsDiv(a, b);
}

// A run of successes ended by a failure, paid by the row of its count: rows 1..last.
void RunOfSuccesses(const double (&p)[13], double s, const PayoffRow* rows, int last,
                    double& e_roll, double& e_decision, double& rolls, double& s_roll,
                    double& s_decision) {
    const double r = ShooterRolls(p);
    const double f = 1 - s;
    double w[13] = {};
    w[1] = f;
    for (int i = 2; i < last; ++i) w[i] = std::pow(s, i - 1) * f;
    w[last] = std::pow(s, last - 1);
    double e = 0;
    for (int i = 1; i <= last; ++i) e += w[i] * RowRatio(rows[i]);
    double v = 0;
    for (int i = 1; i <= last; ++i) {
        const double d = RowRatio(rows[i]) - e;
        v += w[i] * d * d;
    }
    rolls = Checked(r);
    const double er = r != 0 ? e / r : 0, vr = r != 0 ? v / r : 0;
    Finish(er, e, vr, v, e_roll, e_decision, s_roll, s_decision);
}

}  // namespace

double OddsDiv(double a, double b) {
    if (b == 0) throw OddsFault{"Division by zero", 11};
    return a / b;
}

void SideBetTotals(double (&p)[13]) {
    p[0] = p[1] = 0;
    for (int t = 2; t <= 12; ++t) {
        const int ways = 6 - std::abs(7 - t);
        if (!ProbabilityActive) {
            p[t] = ways / 36.0;
            continue;
        }
        double sum = 0;
        for (int c = 2; c <= ways + 1; ++c) sum += ProbabilityTable[1][c][t - 1];
        p[t] = sum / 100000;
    }
}

void FigureAllSmallOdds(double& win, double& lose, double& rolls) {
    AllBeforeSeven({2, 3, 4, 5, 6}, win, lose, rolls);
}
void FigureAllTallOdds(double& win, double& lose, double& rolls) {
    AllBeforeSeven({8, 9, 10, 11, 12}, win, lose, rolls);
}
void FigureMakeAllOdds(double& win, double& lose, double& rolls) {
    AllBeforeSeven({12, 2, 11, 3, 10, 4, 9, 5, 8, 6}, win, lose, rolls);
}

bool FireChances(double (&chance)[7], double& rolls) {
    double p[13];
    SideBetTotals(p);
    const double points = p[4] + p[5] + p[6] + p[8] + p[9] + p[10];
    double m[6];
    double made = 0;
    if (points == 0 && ProbabilityActive) return false;
    for (int i = 0; i < 6; ++i) {
        const int t = kPointTotals[i];
        m[i] = OddsDiv(p[t], points) * OddsDiv(p[t], p[t] + p[7]);
        made += m[i];
    }
    const double q = 1 - made;
    if (q == 0 && ProbabilityActive) return false;
    rolls = ShooterRolls(p);
    chance[0] = q;
    // Exactly k distinct points of the set A made, by inclusion and exclusion over the
    // non-empty subsets B of A, for every k-element set A.
    double rest = q;
    for (int k = 1; k <= 5; ++k) {
        double f = 0;
        for (unsigned a = 1; a < 64; ++a) {
            if (__builtin_popcount(a) != k) continue;
            for (unsigned b = a;; b = (b - 1) & a) {
                if (b == 0) break;
                double sigma = 0;
                for (int i = 0; i < 6; ++i)
                    if ((b >> i & 1u) != 0) sigma += m[i];
                const double term = OddsDiv(q * std::pow(sigma, k), 1 - sigma);
                f += (k - __builtin_popcount(b)) % 2 == 0 ? term : -term;
            }
        }
        chance[k] = Checked(f);
        rest += f;
    }
    chance[6] = 1 - rest;
    return true;
}

void FigureFireOdds(double& e_roll, double& e_decision, double& rolls, double& s_roll,
                    double& s_decision) {
    double f[7];
    double r = 0;
    if (!FireChances(f, r)) return;  // no point or no seven-out can come
    e_roll = e_decision = s_roll = s_decision = 0;
    rolls = Checked(r);
    if (r <= 0) return;
    double e = 0;
    for (int k = 0; k <= 6; ++k) e += f[k] * RowRatio(FirePayoff[k]);
    double v = 0;
    for (int k = 0; k <= 6; ++k) {
        const double d = RowRatio(FirePayoff[k]) - e;
        v += f[k] * d * d;
    }
    Finish(e / r, e, v / r, v, e_roll, e_decision, s_roll, s_decision);
}

void FigureHotRollerOdds(double& e_roll, double& e_decision, double& rolls, double& s_roll,
                         double& s_decision) {
    // Fixed weights of rows 1..7, whatever the dice.
    static constexpr double kWeight[8] = {0,
                                          0.7516771933,
                                          0.1606831552,
                                          0.05628734369,
                                          0.02119189666,
                                          0.007528312681,
                                          0.002219893807,
                                          0.0004122047067};
    double e = 0;
    for (int i = 1; i <= 7; ++i) e += kWeight[i] * RowRatio(HotRollerPayoff[i]);
    double v = 0;
    for (int i = 1; i <= 7; ++i) {
        const double d = RowRatio(HotRollerPayoff[i]) - e;
        v += kWeight[i] * d * d;
    }
    rolls = 6;
    e_decision = Checked(e);
    e_roll = Checked(e / 6);
    s_decision = Checked(std::sqrt(v));
    s_roll = Checked(std::sqrt(v / 6));
}

void FigureSharpShooterOdds(double& e_roll, double& e_decision, double& rolls, double& s_roll,
                            double& s_decision) {
    double p[13];
    SideBetTotals(p);
    const double points = p[4] + p[5] + p[6] + p[8] + p[9] + p[10];
    double s = 0;
    for (int t : kPointTotals) s += OddsDiv(p[t], points) * OddsDiv(p[t], p[t] + p[7]);
    RunOfSuccesses(p, s, SharpShooterPayoff, 11, e_roll, e_decision, rolls, s_roll, s_decision);
}

void FigureRideTheLineOdds(double& e_roll, double& e_decision, double& rolls, double& s_roll,
                           double& s_decision) {
    double p[13];
    SideBetTotals(p);
    // The come-out craps do not count: the chances of 4..11 among the rolls that do.
    const double d = p[4] + p[5] + p[6] + p[8] + p[9] + p[10] + p[7] + p[11];
    double q[13] = {};
    for (int t = 4; t <= 11; ++t) q[t] = OddsDiv(p[t], d);
    double s = q[7] + q[11];
    for (int t : kPointTotals) s += OddsDiv(q[t] * q[t], q[t] + q[7]);
    RunOfSuccesses(p, s, RideTheLinePayoff, 12, e_roll, e_decision, rolls, s_roll, s_decision);
}

void FigureRepeaterOdds(std::int32_t kind, double& e_roll, double& e_decision, double& rolls,
                        double& s_roll, double& s_decision) {
    double p[13];
    SideBetTotals(p);
    const int n = kind - 96 + (kind >= 103 ? 1 : 0);
    if (n < 2 || n > 12 || n == 7) throw OddsFault{"Subscript out of range", 9};
    const int k = n <= 6 ? n : 14 - n;
    const double win = std::pow(OddsDiv(p[n], p[n] + p[7]), k);
    const double lose = 1 - win;
    // The Repeaters' own measure of the rolls a decision takes.
    const double r = OddsDiv(1, std::pow(p[n], k) + p[7]);
    const double x = RowRatio(Payoff[kind]);
    const double e = win * x - lose;
    const double v = win * (x - e) * (x - e) + lose * (-1 - e) * (-1 - e);
    rolls = Checked(r);
    const double er = r != 0 ? e / r : 0, vr = r != 0 ? v / r : 0;
    Finish(er, e, vr, v, e_roll, e_decision, s_roll, s_decision);
}

}  // namespace marlowen

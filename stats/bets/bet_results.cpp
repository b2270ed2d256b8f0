/*
 * Adds up the figures rows of the chosen seats and bet kinds into wagers, wins and losses columns,
 * then turns those into the texts and colours a Bet Results window shows. The expected result
 * comes from FigureAdvantage through a cache that is valid as long as a hash of the payoffs, dice
 * and rules stays the same. Sums are finished before any text is made, because averages, hourly
 * rates and percentages need the totals.
 */
#include "stats/bets/bet_results.h"

#include <cmath>
#include <cstring>

#include "base/numbers.h"
#include "bets/state.h"
#include "game/state.h"
#include "odds/advantage.h"
#include "odds/state.h"
#include "stats/bets/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"

namespace marlowen {

namespace {

// The sections are for positive, negative and zero values. "#,#" has no forced digit, so zero
// needs its own "0".
constexpr const char* kWhole = "#,#;-#,#;0";
constexpr const char* kDecimal = "#,0.####;-#,0.####;0";
// Red is the low byte and blue the high one, so this is blue.
constexpr std::int32_t kBlue = 0xFF0000;

double Four(double v) {
    return std::round(v * 10000.0) / 10000.0;
}

// 1250 gives "1,250" and 0.25 gives "0.25"; whole values never show a decimal point.
std::string Text(double v) {
    return FormatPattern(v, std::floor(v) == v ? kWhole : kDecimal);
}

// What the expected results are figured from, as one number: the payoff tables, the
// dice weights and the rules that change a bet's odds.
std::uint64_t RulesFingerprint() {
    // Each byte is XORed in and the result multiplied, so the order of the add calls matters; the
    // unsigned product wraps at 64 bits.
    std::uint64_t h = 1469598103934665603ull;
    auto add = [&](const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    // sizeof must see the array itself: with a pointer only the address's size would be hashed.
    add(Payoff, sizeof Payoff);
    add(FieldPayoff, sizeof FieldPayoff);
    add(SevenPoint7Payoff, sizeof SevenPoint7Payoff);
    add(MidwayPayoff, sizeof MidwayPayoff);
    add(HotRollerPayoff, sizeof HotRollerPayoff);
    add(SharpShooterPayoff, sizeof SharpShooterPayoff);
    add(RideTheLinePayoff, sizeof RideTheLinePayoff);
    add(FirePayoff, sizeof FirePayoff);
    add(ProbabilityTable, sizeof ProbabilityTable);
    add(CheckValue, sizeof CheckValue);
    // Widening each rule to 64 bits leaves no padding bytes to hash. A new rule that changes a
    // bet's odds has to be listed here, or CachedExpected goes on returning the old figure.
    const std::int64_t rules[] = {
        ProbabilityActive, CountZeroOutcomes, BarNumber,      BuyVigRate.Raw(), LayVigRate.Raw(),
        ChargeAllBuyBets,  ChargeAllLayBets,  BuyVigRounding, LayVigRounding,   AllowPennyPayoffs};
    add(rules, sizeof rules);
    return h;
}

struct AdvantageCache {
    std::uint64_t fingerprint = 0;
    bool known[kKindSlots] = {};
    double value[kKindSlots] = {};
};

// `now` is RulesFingerprint() of the caller: one figure serves every pair of a repaint,
// since hashing the tables costs far more than reading a cached value.
double CachedExpected(std::int32_t kind, std::uint64_t now) {
    static AdvantageCache cache;
    if (kind < 1 || kind > kBetKinds) return 0;
    // A changed rule drops all kinds at once; each is figured again when next asked for.
    if (now != cache.fingerprint) {
        cache = AdvantageCache{};
        cache.fingerprint = now;
    }
    if (!cache.known[kind]) {
        double roll = 0, decision = 0, rolls = 0, s_roll = 0, s_decision = 0;
        FigureAdvantage(kind, roll, decision, rolls, s_roll, s_decision);
        cache.value[kind] = decision;
        cache.known[kind] = true;
    }
    return cache.value[kind];
}

}  // namespace

// Hashes the tables on every call, so a loop over many kinds is cheaper with one fingerprint, as
// in ShowBetResults.
double ExpectedPerDecision(std::int32_t kind) {
    return CachedExpected(kind, RulesFingerprint());
}

void ShowBetResults(std::int32_t period, const std::vector<std::int32_t>& seats,
                    const std::vector<bool>& kinds, BetResultsFigures& f) {
    // Must come before the period is used for the roll counts and for Scope.
    if (!ValidPeriod(period)) period = kCurrentSession;
    auto chosen = [&](int k) {
        return static_cast<std::size_t>(k) < kinds.size() && kinds[static_cast<std::size_t>(k)];
    };
    // 1. The roll count slot 5 is measured against, and the rolls since the period ended.
    const auto [r, d] = DecisionRollsOf(period);
    const double per_hour = RollsPerHour.ToDouble();
    // With no rolls per hour set, hours is 0 and the hourly rows stay 0. 300 rolls at 120 an hour
    // make 2.5 hours.
    const double hours = per_hour > 0 ? static_cast<double>(TableRolls(period)) / per_hour : 0;
    // 3. The money on the chosen bets now and at the last throw.
    double tendered[5] = {};
    for (std::int32_t s : seats) {
        if (s < 1 || s > 8) continue;
        for (int k = 1; k <= kBetKinds; ++k) {
            if (!chosen(k)) continue;
            if (Bets[s][k] > Money()) {
                tendered[1] += 1;
                tendered[2] += Bets[s][k].ToDouble();
            }
            if (BetsAtRoll[s][k] > Money()) {
                tendered[3] += 1;
                tendered[4] += BetsAtRoll[s][k].ToDouble();
            }
        }
    }
    // 4. The three columns: decided, won, lost.
    double col[3][12] = {};
    // Starts at the whole clock, the longest distance possible, since the loop below keeps the
    // smallest.
    for (auto& c : col) c[7] = static_cast<double>(r);
    double expected = 0;
    Money(*const tables[3])[kKindSlots][7] = {BetDecidedStats, BetWonStats, BetLostStats};
    const std::uint64_t rules_now = RulesFingerprint();
    for (std::int32_t s : seats) {
        if (s < 1 || s > 8) continue;
        const int scope = Scope(period, s);
        for (int k = 1; k <= kBetKinds; ++k) {
            if (!chosen(k)) continue;
            // Each product is rounded before it is added: 200 decided at -0.0141 adds -2.82.
            expected += Four(tables[0][scope][k][2].ToDouble() * CachedExpected(k, rules_now));
            for (int t = 0; t < 3; ++t) {
                const Money(&a)[7] = tables[t][scope][k];
                double* c = col[t];
                c[1] += a[1].ToDouble();
                c[2] += a[2].ToDouble();
                if (a[3].ToDouble() > c[3]) c[3] = a[3].ToDouble();
                // Zero in c[4] means no smallest amount yet, so it must not win the comparison.
                if (a[4] > Money() && (c[4] == 0 || c[4] > a[4].ToDouble())) c[4] = a[4].ToDouble();
                // Adds the last amount of every chosen seat and kind, even when those decisions
                // fell on different rolls.
                c[6] += a[6].ToDouble();
                const double since = static_cast<double>(r) - a[5].ToDouble();
                if (since < c[7]) c[7] = since;
                // Example for the last session: 200 rolls then and 30 since give a clock of 230. A
                // decision at roll 200 is 30 rolls back, equal to d, so it was on that session's
                // last roll.
                if (a[6] > Money() && since - static_cast<double>(d) == 0) {
                    c[8] += 1;
                    c[9] += a[6].ToDouble();
                }
            }
        }
    }
    for (auto& c : col) {
        if (c[1] > 0) c[5] = Four(c[2] / c[1]);
        if (hours > 0) {
            c[10] = Four(c[1] / hours);
            c[11] = Four(c[2] / hours);
        }
    }
    // 6, 7. Texts and colours.
    const bool light = FormBack2Luminance >= 170;
    const std::int32_t plain = FormBack2TextColor;
    auto figure_colour = [&](double v, const std::string& text, std::int32_t on) {
        return light && v != 0 && text != "---" ? on : plain;
    };
    std::array<FigureCell, 13>* out[3] = {&f.wagers, &f.wins, &f.losses};
    for (int row = 1; row <= 11; ++row) {
        for (int t = 0; t < 3; ++t) {
            const double v = col[t][row];
            const std::string text = row == 7 && col[t][6] == 0 ? "---" : Text(v);
            (*out[t])[static_cast<std::size_t>(row)] = {
                text, figure_colour(v, text, t == 2 ? NegativeAmountColor : kBlue)};
        }
        // Net is taken row by row, so High $ is the highest win less the highest loss. Wins 120,
        // losses 150 and wagers 400 give -30 and -7.5 percent.
        const double wins = col[1][row], losses = col[2][row], wagers = col[0][row];
        const double net = wins - losses;
        FigureCell& n = f.net[static_cast<std::size_t>(row)];
        FigureCell& pct = f.net_pct[static_cast<std::size_t>(row)];
        if (row == 7) {
            n = {"---", plain};
            pct = {"---", plain};
            continue;
        }
        n.text = Text(net);
        n.color = light && n.text != "0" ? (wins >= losses ? kBlue : NegativeAmountColor) : plain;
        pct.text = wagers > 0 ? Text(100 * net / wagers) : "0";
        pct.color = n.color;
    }
    // Row 12 has figures in the Net and Net % columns only; the percentage is of the total
    // decided, so -2.82 on 200 is -1.41.
    f.net[12].text = FormatPattern(expected, kDecimal);
    f.net[12].color =
        light && expected != 0 ? (expected >= 0 ? kBlue : NegativeAmountColor) : plain;
    f.net_pct[12].text = col[0][2] != 0 ? FormatPattern(100 * expected / col[0][2], kDecimal) : "0";
    f.net_pct[12].color = f.net[12].color;
    for (auto* column : out) (*column)[12] = {"---", plain};
    for (int row = 1; row <= 4; ++row) {
        const std::string text = Text(tendered[row]);
        f.tendered[static_cast<std::size_t>(row)] = {text,
                                                     figure_colour(tendered[row], text, kBlue)};
    }
}

}  // namespace marlowen

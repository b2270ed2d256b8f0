/*
 * Adds up the come-out, pass and miss counters of the chosen scopes and writes them as text into a
 * HandsFigures. The scopes are picked first, and the later steps read the shared statistics tables
 * through them, either adding or taking the largest. The raw sums come before any text, because
 * the percentages divide by their grand total and the averages reuse it.
 */
#include "stats/summary/hands_figures.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "base/errors.h"
#include "base/numbers.h"
#include "stats/rolls/state.h"
#include "stats/summary/figure_text.h"
#include "stats/summary/periods.h"
#include "stats/summary/state.h"

namespace marlowen {

namespace {

constexpr const char* kShare = "#,#.00;-#,#;0";

bool IsPoint(int total) {
    return total == 4 || total == 5 || total == 6 || total == 8 || total == 9 || total == 10;
}

}  // namespace

void ShowHands(std::int32_t period, std::int32_t seats, bool percentages, HandsFigures& f) {
    if (!ValidPeriod(period)) period = kCurrentSession;
    // The scopes summed: the whole table's when nobody is chosen, else each chosen seat's.
    int scopes[8];
    int n = 0;
    if (seats == 0) {
        scopes[n++] = Scope(period, 0);
    } else {
        // Bits 1 to 8 stand for the seats and bit 0 is ignored, so at most eight scopes are filled
        // and the array can't overflow.
        for (int s = 1; s <= 8; ++s)
            if ((seats >> s) & 1) scopes[n++] = Scope(period, s);
    }
    auto sum = [&](auto read) {
        std::int64_t v = 0;
        for (int i = 0; i < n; ++i) v += read(scopes[i]);
        return v;
    };
    // A record can't be added across seats: longest hands of 12 and 20 rolls give 20, not 32.
    auto most = [&](const std::int32_t(&table)[kScopes]) {
        std::int64_t v = 0;
        for (int i = 0; i < n; ++i) v = std::max<std::int64_t>(v, table[scopes[i]]);
        return v;
    };

    if (IsHandPeriod(period))
        GuardedStep("Show Hands", [&] { f.explain = HandCreditText(period); });

    // 2. The sums by total, and the Total (13), Naturals (14) and Points (15) rows.
    std::int64_t c[16] = {}, p[16] = {}, m[16] = {};
    for (int t = 2; t <= 12; ++t) {
        c[t] = sum([&](int s) { return HandsByTotal[s][t][1]; });
        p[t] = sum([&](int s) { return HandsByTotal[s][t][2]; });
        m[t] = sum([&](int s) { return HandsByTotal[s][t][3]; });
        // Each total counts twice, in row 13 and in one of 14 or 15, so row 13 equals their sum. A
        // 6 goes to 13 and 15; a 2, 7 or 12 goes to 13 and 14.
        for (int row : {13, IsPoint(t) ? 15 : 14}) {
            c[row] += c[t];
            p[row] += p[t];
            m[row] += m[t];
        }
    }
    const std::int64_t all = c[13];
    // Passes and misses are also divided by all come-out rolls, not by their own row: 30 passes in
    // 200 come-out rolls give 15 percent.
    auto cell = [&](std::int64_t x) {
        if (!percentages) return CountText(x);
        if (all <= 0) return std::string("0");
        return FormatPattern(100.0 * static_cast<double>(x) / static_cast<double>(all), kShare);
    };

    GuardedStep("Show Hands", [&] {
        for (int row = 2; row <= 15; ++row) {
            f.comeouts[static_cast<std::size_t>(row)] = cell(c[row]);
            if (HandsRowHasPasses(row)) f.passes[static_cast<std::size_t>(row)] = cell(p[row]);
            if (HandsRowHasMisses(row)) f.misses[static_cast<std::size_t>(row)] = cell(m[row]);
        }
        if (percentages && all > 0) f.comeouts[13] = FormatPattern(100.0, "#,#.00");
    });

    // 5. The hands, always as counts.
    GuardedStep("Show Hands", [&] {
        const std::int64_t hands = sum([](int s) { return HandCount[s]; });
        const std::int64_t rolls = sum([](int s) { return RollStats[s][0]; });
        // With no hands the average is "0", which avoids a division by zero. 45 rolls in 6 hands
        // give 7.5 and take the decimal pattern; 48 give 8 and take the count pattern.
        auto average = [&](std::int64_t x) {
            if (hands <= 0) return std::string("0");
            const double v = static_cast<double>(x) / static_cast<double>(hands);
            return FormatPattern(v, std::floor(v) == v ? kCountPattern : "#,0.##;-#,0.##;0");
        };
        // Outside the session periods this cell repeats the roll count instead of showing the
        // number of hands.
        f.general[0] = CountText(IsSessionPeriod(period) ? hands : rolls);
        f.general[1] = CountText(rolls);
        f.general[2] = CountText(most(MostRollsInHand));
        f.general[3] = average(rolls);
        f.general[4] = CountText(most(MostComeOutRollsInHand));
        f.general[5] = average(c[13]);
        f.general[6] = CountText(most(MostPassesInHand));
        f.general[7] = average(p[13]);
        f.general[8] = CountText(most(MostMissesInHand));
        f.general[9] = average(m[13]);
    });
}

}  // namespace marlowen

/*
 * Fills the cells of one statistics window from the running tables of the table and its seats. The
 * period and a seat number are turned into a scope index, the figures at those indices are added
 * up over the chosen seats, and the sums become text plus a colour. The work is cut into guarded
 * steps that share the period, the seat set and one set of colours. The resolved counts and
 * amounts are gathered in one step and formatted by the two after it, so that order must stay.
 */
#include "stats/summary/summary_figures.h"

#include <cmath>
#include <cstdint>
#include <exception>

#include "base/errors.h"
#include "base/numbers.h"
#include "game/state.h"
#include "odds/advantage.h"
#include "stats/bets/state.h"
#include "stats/logs/session_totals.h"
#include "stats/rolls/state.h"
#include "stats/summary/figure_text.h"
#include "stats/summary/periods.h"
#include "stats/summary/state.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"

namespace marlowen {

namespace {

constexpr const char* kAmount = "#,0.##;-#,0.##;0";
constexpr const char* kCents = "#,0.00;-#,0.00;0";
constexpr const char* kPercent4 = "#,0.####;-#,0.####;0";

// A quotient kept to four decimals, as a money value keeps it.
double Four(double v) {
    // Halves round away from zero: 2/3 becomes 0.6667.
    return std::round(v * 10000.0) / 10000.0;
}

// Simulated hours: more decimals the fewer hours, and a positive trace as "< 0.0001".
std::string Hours(double h) {
    // Whole hours, zero included, leave here, so the trace test below meets only fractions.
    if (std::floor(h) == h) return FormatPattern(h, kCountPattern);
    // 1234.56 keeps one decimal (1,234.6), 123.456 two (123.46), 12.3456 three (12.346) and
    // smaller values four.
    const char* pattern = h > 999  ? "#,0.0;-#,#;0"
                          : h > 99 ? "#,0.0#;-#,#;0"
                          : h > 9  ? "#,0.0##;-#,#;0"
                                   : "#,0.0###;-#,#;0";
    // A positive trace that rounds to nothing at four decimals takes the zero section.
    if (std::round(h * 10000.0) == 0) return "< 0.0001";
    return FormatPattern(h, pattern);
}

// The players' share of the table's rolls.
std::string Share(std::int64_t player, std::int64_t table) {
    // This return comes before the division, so a table without rolls gives "0%" when the players
    // have none either.
    if (player == 0) return "0%";
    const double r = static_cast<double>(player) / static_cast<double>(table);
    if (r == 1) return "100%";
    // Under one percent a second decimal is allowed: 1 of 300 rolls reads 0.33%, while 1 of 3
    // reads 33.3%. The percent sign in the pattern multiplies by 100, so the plain fraction is
    // passed.
    if (static_cast<double>(player) * 100 / static_cast<double>(table) < 1)
        return FormatPattern(r, "#,0.0#%;-#,#%;0%");
    return FormatPattern(r, "#,0.0%;-#,#%;0%");
}

}  // namespace

FigureColours StatisticsColours() {
    FigureColours c;
    c.light = FormBack2Luminance >= 170;
    c.link = FormBack2LinkColor;
    c.text = FormBack2TextColor;
    c.negative = NegativeAmountColor;
    return c;
}

// Steps 1 to 5 do not depend on each other, so one can fail and the next still fills its cells.
// Steps 6 and 7 format whatever step 5 had added to the counts and amounts.
void ShowSummary(std::int32_t period, std::int32_t seats,
                 const std::vector<std::int32_t>& list_seats, SummaryFigures& f) {
    // An invalid period is replaced before it can reach Scope, whose result indexes the tables.
    if (!ValidPeriod(period)) period = kCurrentSession;
    const FigureColours colour = StatisticsColours();
    // Bit s stands for seat s and bit 0 is not used: seats 1 and 3 together are 2 + 8 = 10.
    auto selected = [&](int s) { return ((seats >> s) & 1) != 0; };

    // 1. The hand-credit note.
    if (IsHandPeriod(period))
        GuardedStep("Show Summary", [&] { f.explain = HandCreditText(period); });

    // 2. General statistics.
    GuardedStep("Show Summary", [&] {
        // Seat 0 in Scope selects the whole table's figures; 1 to 8 select a seat's.
        const int table = Scope(period, 0);
        const std::int64_t table_rolls = RollsSeen[table], table_hands = HandCount[table];
        std::int64_t player_rolls = 0, player_hands = 0;
        for (int s = 1; s <= 8; ++s) {
            if (!selected(s)) continue;
            player_rolls += RollStats[Scope(period, s)][0];
            player_hands += HandCount[Scope(period, s)];
        }
        for (int row = 0; row < 4; ++row)
            f.gen_table[row].color = f.gen_player[row].color = colour.Plain();
        f.percent.color = colour.Plain();
        f.gen_table[0].text = CountText(table_rolls);
        f.gen_player[0].text = CountText(player_rolls);
        // Players' rolls against a table count of zero would divide by zero; in that case the cell
        // keeps its earlier text.
        if (player_rolls == 0 || table_rolls != 0)
            f.percent.text = Share(player_rolls, table_rolls);
        const double per_hour = RollsPerHour.ToDouble();
        f.gen_table[1].text = f.gen_player[1].text = WholeOr(per_hour, "#,0.0###;-#,#;0");
        // Without a positive rate the hours cells keep their earlier text. At 100 rolls per hour,
        // 150 rolls give 1.5.
        if (per_hour > 0) {
            f.gen_table[2].text = Hours(static_cast<double>(table_rolls) / per_hour);
            f.gen_player[2].text = Hours(static_cast<double>(player_rolls) / per_hour);
        }
        f.gen_table[3].text = CountText(table_hands);
        f.gen_player[3].text = CountText(player_hands);
    });

    // 3. Bankroll. Each figure is a player's: of several players, the mean over them of
    // each one's figure, so that the five rows read as one bankroll (high above beginning
    // and current, low below them).
    GuardedStep("Show Summary", [&] {
        int counted = 0;
        Money begin, high, low, current;
        double average = 0;
        for (int s = 1; s <= 8; ++s) {
            if (!selected(s)) continue;
            const int scope = Scope(period, s);
            ++counted;
            begin += BeginBankroll[scope];
            high += HighBankroll[scope];
            low += LowBankroll[scope];
            current += Bankroll[scope];
            // BankrollSum is indexed by the seat alone and divided by the current session's rolls,
            // whatever the period. The added one keeps the divisor above zero before the first
            // roll: a sum of 3100 after 30 rolls gives 100.
            average +=
                Four(BankrollSum[s].ToDouble() / (RollsSeen[Scope(kCurrentSession, s)] + 1.0));
        }
        // Bankrolls of 100 and 250 show 175. A single seat's figure passes unrounded, and with no
        // seat selected the sum stays 0 without a division.
        auto per_player = [counted](double sum) { return counted > 1 ? Four(sum / counted) : sum; };
        average = per_player(average);
        f.last_bankroll_name = IsEndedPeriod(period) ? "Ending bankroll" : "Current bankroll";
        const Money shown[5] = {begin, high, low, Money(), current};
        // Row 3 is left out because its Money() entry only holds the place; the average is set
        // below.
        for (int row : {0, 1, 2, 4}) {
            const double v = per_player(shown[row].ToDouble());
            f.bankroll[row] = {WholeOr(v, kAmount), colour.Signed(v)};
        }
        // The average above comes from current session data, so other periods show dashes in place
        // of a figure that is not theirs.
        if (period == kCurrentSession)
            f.bankroll[3] = {WholeOr(average, kAmount), colour.Signed(average)};
        else
            f.bankroll[3] = {"---", colour.light ? colour.black : colour.text};
    });

    // 4. Comps, the selected seats together.
    GuardedStep("Show Summary", [&] {
        double value = 0, vig = 0;
        Money action, action_time;
        std::int32_t bets = 0, rolls = 0;
        for (int s = 1; s <= 8; ++s)
            if (selected(s))
                FigureComps(value, action, bets, rolls, vig, action_time, Scope(period, s));
        // With no bets the average is 0; an action of 600 over 24 bets gives 25.
        const double average = bets < 1 ? 0 : action.ToDouble() / bets;
        // The sign is turned before both text and colour are chosen, so a vig of -12 shows as 12.
        const double house = -vig;
        f.comp[0] = {WholeOr(action.ToDouble(), kCents), colour.Plain()};
        f.comp[1] = {CountText(bets), colour.Plain()};
        f.comp[2] = {WholeOr(average, "#,0.0#;-#,0.0#;0"), colour.Plain()};
        f.comp[3] = {WholeOr(action_time.ToDouble(), kCents), colour.Plain()};
        f.comp[4] = {WholeOr(house, kCents), colour.Signed(house)};
        f.comp[5] = {WholeOr(CompRate.ToDouble(), kCents), colour.Plain()};
        f.comp[6] = {WholeOr(value, kCents), colour.Signed(value)};
    });

    // 5. The resolved grid's totals over the selected rows.
    std::int64_t counts[3] = {0, 0, 0};
    Money amounts[3];
    GuardedStep("Show Summary", [&] {
        for (std::int32_t s : list_seats) {
            // Rows outside the eight seats are skipped; a seat listed twice is added twice.
            if (s < 1 || s > 8) continue;
            // The totals are summed for this seat and period first, because the lines below read
            // them through TotalsScope(s).
            SumSessionTotals(s, period, 1, kBetKinds, true);
            const int totals = TotalsScope(s);
            // Row 0 holds the totals over the bet kinds, with the counts in column 1 and the
            // amounts in column 2.
            counts[0] += BetDecidedStats[totals][0][1].WholeUnits();
            counts[1] += BetWonStats[totals][0][1].WholeUnits();
            counts[2] += BetLostStats[totals][0][1].WholeUnits();
            amounts[0] += BetDecidedStats[totals][0][2];
            amounts[1] += BetWonStats[totals][0][2];
            amounts[2] += BetLostStats[totals][0][2];
        }
    });

    // 6. Row 1, the counts.
    GuardedStep("Show Summary", [&] {
        const std::int64_t net = counts[1] - counts[2];
        // The base is the decided bets: 18 won and 15 lost of 40 give 3 * 100 / 40 = 7.5.
        const double percent =
            counts[0] < 1 ? 0
                          : Four(static_cast<double>(net) * 100 / static_cast<double>(counts[0]));
        const auto n = static_cast<double>(net);
        f.wagers[1] = {CountText(counts[0]), colour.Plain()};
        f.wins[1] = {CountText(counts[1]), colour.Plain()};
        f.losses[1] = {CountText(counts[2]), colour.Loss()};
        f.net[1] = {CountText(net), colour.Signed(n)};
        // The colour follows the net count, since a very small percentage can round to 0 while the
        // net is still a gain or a loss.
        f.net_percent[1] = {WholeOr(percent, kPercent4), colour.Signed(n)};
    });

    // 7. Row 2, the amounts.
    GuardedStep("Show Summary", [&] {
        const double wagers = amounts[0].ToDouble(), wins = amounts[1].ToDouble(),
                     losses = amounts[2].ToDouble();
        // The difference is taken in Money and converted once, not formed from two doubles.
        const double net = (amounts[1] - amounts[2]).ToDouble();
        // A net of -3 on 200 wagered gives -1.5; nothing wagered gives 0.
        const double percent = wagers > 0 ? Four(100 * net / wagers) : 0;
        f.wagers[2] = {WholeOr(wagers, kAmount), colour.Plain()};
        f.wins[2] = {WholeOr(wins, kAmount), colour.Plain()};
        f.losses[2] = {WholeOr(losses, kAmount), colour.Loss()};
        f.net[2] = {WholeOr(net, kAmount), colour.Signed(net)};
        f.net_percent[2] = {WholeOr(percent, kPercent4), colour.Signed(net)};
    });
}

}  // namespace marlowen

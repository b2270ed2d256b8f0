// The figures of the Summary, Hands and Bet Results windows from the statistics tables.
#include <gtest/gtest.h>

#include <cmath>

#include "base/numbers.h"
#include "bets/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "stats/bets/bet_results.h"
#include "stats/bets/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/hands_figures.h"
#include "stats/summary/state.h"
#include "stats/summary/summary_figures.h"
#include "support/money.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"

namespace marlowen {
namespace {

// Three different values, so a figure drawn in the wrong colour shows up. kText is 1 and not 0
// because a cell showing "---" keeps colour 0 in the bankroll test, and the two must stay
// distinguishable.
constexpr std::int32_t kLink = 0xFF0000, kNegative = 0x3200D4, kText = 0x000001;

using testing::M;

// Fixture for the figure tests. A test writes counts and amounts straight into the global
// statistics tables, calls ShowSummary, ShowHands or ShowBetResults, and compares the texts and
// colours put into the figures struct, so no window is needed. SetUp gives the colours and the
// roll rate known values; filling the tables is left to the tests.
class Figures : public ::testing::Test {
  protected:
    void SetUp() override {
        // A light background, on which figures take the link or the negative colour by their sign.
        // At a luminance of 100 the bankroll test expects the text colour for both.
        FormBack2Luminance = 255;
        FormBack2LinkColor = kLink;
        FormBack2TextColor = kText;
        NegativeAmountColor = kNegative;
        RollsPerHour = Money::Units(120);
    }
};

// Share is the player's rolls over the table's, and hours are rolls over rolls per hour. Row 1: 1
// / 400 = 0.25%, 400 / 120 = 3.3333 hours and 1 / 120 = 0.0083. In the last row 1 / 100,000 of an
// hour is too small for four decimals, so "< 0.0001" is expected rather than a misleading 0.
TEST_F(Figures, SummaryRollsSharesAndHours) {
    // clang-format off
    const struct { int table, player; double per_hour; const char* share; const char* per_hour_text;
                   const char* table_hours; const char* player_hours; } cases[] = {
        {400, 1,   120,    "0.25%", "120",   "3.3333", "0.0083"},
        {4,   3,   120,    "75.0%", "120",   "0.0333", "0.025"},
        {45,  45,  120,    "100%",  "120",   "0.375",  "0.375"},
        {240, 0,   120.5,  "0%",    "120.5", "1.9917", "0"},
        {240, 1,   100000, "0.42%", "100,000", "0.0024", "< 0.0001"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Seat index 0 holds the whole table's count. The player's own rolls are in event 0 of his
        // RollStats row, here seat 2.
        RollsSeen[Scope(kCurrentSession, 0)] = c.table;
        RollStats[Scope(kCurrentSession, 2)][0] = c.player;
        RollsPerHour = M(c.per_hour);
        SummaryFigures f;
        // Period 2 is the current session. The seats go in twice: as a bit set with bit 2 for seat
        // 2, and as the list of seats.
        ShowSummary(2, 1 << 2, {2}, f);
        EXPECT_EQ(f.percent.text, c.share) << c.table << "/" << c.player;
        EXPECT_EQ(f.gen_table[0].text, std::to_string(c.table));
        EXPECT_EQ(f.gen_player[1].text, c.per_hour_text);
        EXPECT_EQ(f.gen_table[2].text, c.table_hours) << c.table;
        EXPECT_EQ(f.gen_player[2].text, c.player_hours) << c.player;
        EXPECT_EQ(f.percent.color, kLink);
    }
    // 240 rolls at 120 an hour make exactly 2 hours, which must appear without decimals or a
    // trailing point.
    RollsSeen[Scope(kCurrentSession, 0)] = 240;
    RollsPerHour = Money::Units(120);
    SummaryFigures f;
    ShowSummary(2, 1 << 2, {2}, f);
    EXPECT_EQ(f.gen_table[2].text, "2") << "a whole number of hours";
}

// Of two players every bankroll row is a player's: the mean of the two players' figures,
// the average as the current session's mean of the two players' averages.
TEST_F(Figures, SummaryBankrollOfTwoSeats) {
    // The cents are picked so that the mean differs from either seat's figure: (1000.25 + 1000.75)
    // / 2 = 1,000.5, (1200 + 1800.02) / 2 = 1,500.01, (90 - 200) / 2 = -55 and (500.25 + 600.05) /
    // 2 = 550.15.
    BeginBankroll[Scope(kCurrentSession, 2)] = M(1000.25);
    BeginBankroll[Scope(kCurrentSession, 5)] = M(1000.75);
    Bankroll[Scope(kCurrentSession, 2)] = M(500.25);
    Bankroll[Scope(kCurrentSession, 5)] = M(600.05);
    HighBankroll[Scope(kCurrentSession, 2)] = M(1200);
    HighBankroll[Scope(kCurrentSession, 5)] = M(1800.02);
    LowBankroll[Scope(kCurrentSession, 2)] = M(90);
    LowBankroll[Scope(kCurrentSession, 5)] = M(-200);
    BankrollSum[2] = M(3000);  // 2 rolls: 3000 / 3 = 1000
    RollsSeen[Scope(kCurrentSession, 2)] = 2;
    // With no rolls seen, seat 5 still divides by 0 + 1, giving -12.25. The mean of the two
    // averages is (1000 - 12.25) / 2 = 493.875, shown as 493.88; pooling sums and rolls before
    // dividing would give another result.
    BankrollSum[5] = M(-12.25);
    const std::int32_t seats = (1 << 2) | (1 << 5);
    // clang-format off
    const struct { int period; const char* name; const char* average; std::int32_t average_colour; } cases[] = {
        {0, "Current bankroll", "---", 0},
        {1, "Ending bankroll",  "---", 0},
        {2, "Current bankroll", "493.88", kLink},
        {3, "Ending bankroll",  "---", 0},
        {4, "Current bankroll", "---", 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The current session's amounts are copied into the period under test, so the same money
        // texts are expected for all five periods. BankrollSum has no period index, which is why
        // an average appears for period 2 alone and the others show "---".
        for (int s : {2, 5}) {
            BeginBankroll[Scope(c.period, s)] = BeginBankroll[Scope(kCurrentSession, s)];
            Bankroll[Scope(c.period, s)] = Bankroll[Scope(kCurrentSession, s)];
            HighBankroll[Scope(c.period, s)] = HighBankroll[Scope(kCurrentSession, s)];
            LowBankroll[Scope(c.period, s)] = LowBankroll[Scope(kCurrentSession, s)];
        }
        SummaryFigures f;
        ShowSummary(c.period, seats, {2, 5}, f);
        EXPECT_EQ(f.last_bankroll_name, c.name) << c.period;
        EXPECT_EQ(f.bankroll[0].text, "1,000.5");
        EXPECT_EQ(f.bankroll[1].text, "1,500.01");
        EXPECT_EQ(f.bankroll[2].text, "-55");
        EXPECT_EQ(f.bankroll[2].color, kNegative);
        EXPECT_EQ(f.bankroll[3].text, c.average) << c.period;
        EXPECT_EQ(f.bankroll[3].color, c.average_colour) << c.period;
        EXPECT_EQ(f.bankroll[4].text, "550.15");
    }
    // A dark background draws every figure in the text colour, whatever its sign.
    FormBack2Luminance = 100;
    SummaryFigures f;
    ShowSummary(2, seats, {2, 5}, f);
    EXPECT_EQ(f.bankroll[2].color, kText);
    EXPECT_EQ(f.bankroll[3].color, kText);
}

// Net is wins less losses and the percentage divides it by the wagers decided. In the second row 3
// + 5 is less than 10 on purpose: -2 / 10 gives -20, while dividing by wins plus losses would give
// -25. No wagers must give "0" instead of a division by zero.
TEST_F(Figures, SummaryResolvedNets) {
    // clang-format off
    const struct { int wagers, wins, losses; double won, lost; const char* net; const char* pct;
                   const char* amount_net; std::int32_t colour; } cases[] = {
        {0,  0, 0, 0,    0, "0",  "0",       "0",   kLink},
        {10, 3, 5, 10.5, 7, "-2", "-20",     "3.5", kNegative},
        {3,  2, 1, 20,   5, "1",  "33.3333", "15",  kLink},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Clears the previous row's bets, so that what is shown comes from this row alone.
        ResetBetStatsState();
        BetDecidedStats[Scope(kCurrentSession, 3)][10][1] = Money::Units(c.wagers);
        BetDecidedStats[Scope(kCurrentSession, 3)][10][2] = Money::Units(10 * c.wagers);
        BetWonStats[Scope(kCurrentSession, 3)][10][1] = Money::Units(c.wins);
        BetWonStats[Scope(kCurrentSession, 3)][10][2] = M(c.won);
        BetLostStats[Scope(kCurrentSession, 3)][10][1] = Money::Units(c.losses);
        BetLostStats[Scope(kCurrentSession, 3)][10][2] = M(c.lost);
        SummaryFigures f;
        ShowSummary(2, 1 << 3, {3}, f);
        EXPECT_EQ(f.net[1].text, c.net) << c.wagers;
        EXPECT_EQ(f.net_percent[1].text, c.pct) << c.wagers;
        // The count and the amount have separate signs: the second row loses 2 wagers net, yet is
        // 3.5 ahead in money. The count's colour therefore has to follow the count.
        EXPECT_EQ(f.net[1].color, c.colour) << c.wagers;
        EXPECT_EQ(f.net_percent[1].color, c.colour);
        EXPECT_EQ(f.net[2].text, c.amount_net) << c.wagers;
        EXPECT_EQ(f.losses[1].color, kNegative) << "losses take the loss colour";
    }
    // The seats of the grid are the list's rows, not the bit set.
    SummaryFigures f;
    // Seat 3 still holds the last row's 3 wagers and its bit is set, so the "0" below shows that
    // the empty list decides.
    ShowSummary(2, 1 << 3, {}, f);
    EXPECT_EQ(f.wagers[1].text, "0");
    EXPECT_EQ(f.comp[5].text, "30") << "the comp rate shows with nobody selected";
}

TEST_F(Figures, HandsSharesAndAverages) {
    // 8 come-out rolls in all: 2 on the 4 (with 1 pass), 6 on the 7 (6 passes).
    HandsByTotal[Scope(kCurrentSession, 2)][4][1] = 2;
    HandsByTotal[Scope(kCurrentSession, 2)][4][2] = 1;
    HandsByTotal[Scope(kCurrentSession, 2)][7][1] = 6;
    HandsByTotal[Scope(kCurrentSession, 2)][7][2] = 6;
    HandCount[Scope(kCurrentSession, 2)] = 4;
    RollStats[Scope(kCurrentSession, 2)][0] = 17;
    MostRollsInHand[Scope(kCurrentSession, 2)] = 9;
    // Seat 3 is filled now but not chosen until the two-seat call. Until then its 3 hands must
    // stay out of the averages, which divide by seat 2's hands.
    MostRollsInHand[Scope(kCurrentSession, 3)] = 14;
    HandCount[Scope(kCurrentSession, 3)] = 3;
    HandsFigures f;
    // With true the cells are percentages of all come-out rolls, with false plain counts. A pass
    // share has the same divisor: the 4 shows 1 / 8 = 12.50, not 1 / 2 of its own rolls.
    ShowHands(2, 1 << 2, true, f);
    EXPECT_EQ(f.comeouts[4], "25.00");
    EXPECT_EQ(f.passes[4], "12.50");
    EXPECT_EQ(f.comeouts[13], "100.00");
    EXPECT_EQ(f.comeouts[5], "0");
    EXPECT_EQ(f.comeouts[14], "75.00") << "7 is a natural";
    EXPECT_EQ(f.comeouts[15], "25.00");
    EXPECT_TRUE(f.passes[2].empty()) << "2, 3 and 12 have no passes cell";
    EXPECT_TRUE(f.misses[7].empty()) << "7 and 11 have no misses cell";
    // clang-format off
    const struct { int rolls, hands; const char* average; } averages[] = {
        {17, 4, "4.25"}, {12, 4, "3"}, {10, 4, "2.5"}, {5, 0, "0"},
    };
    // clang-format on
    for (const auto& a : averages) {
        RollStats[Scope(kCurrentSession, 2)][0] = a.rolls;
        HandCount[Scope(kCurrentSession, 2)] = a.hands;
        // The same figures object goes through the calls that follow, so each one has to overwrite
        // the texts of the call before. With no hands the average must be "0", not a division by
        // zero.
        ShowHands(2, 1 << 2, false, f);
        EXPECT_EQ(f.general[3], a.average) << a.rolls << "/" << a.hands;
    }
    HandCount[Scope(kCurrentSession, 2)] = 3;
    // Takes the passes on the 7 away so that one pass is left in all: 1 / 3 = 0.33.
    HandsByTotal[Scope(kCurrentSession, 2)][7][2] = 0;
    HandsByTotal[Scope(kCurrentSession, 2)][4][2] = 1;
    ShowHands(2, 1 << 2, false, f);
    EXPECT_EQ(f.general[7], "0.33") << "1 pass in 3 hands";
    // Two seats: the records by the largest, the hands summed.
    HandCount[Scope(kCurrentSession, 2)] = 4;
    // The longest hand is the larger of 9 and 14, while the hand counts add up to 4 + 3 = 7.
    ShowHands(2, (1 << 2) | (1 << 3), false, f);
    EXPECT_EQ(f.general[2], "14");
    EXPECT_EQ(f.general[0], "7");
    // Counts of a thousand or more; shares of 300 with 1 pass.
    HandsByTotal[Scope(kCurrentSession, 2)][4][1] = 300;
    HandsByTotal[Scope(kCurrentSession, 2)][7][1] = 934;
    ShowHands(2, 1 << 2, false, f);
    EXPECT_EQ(f.comeouts[13], "1,234");
    HandsByTotal[Scope(kCurrentSession, 2)][4][1] = 300;
    HandsByTotal[Scope(kCurrentSession, 2)][7][1] = 0;
    ShowHands(2, 1 << 2, true, f);
    // 1 / 300 is 0.33 percent. This grid drops the leading zero, unlike the "0.33" passes per hand
    // above.
    EXPECT_EQ(f.passes[4], ".33");
    // No come-out roll: every share 0, the Total's too; nobody chosen reads the table.
    ShowHands(1, 0, true, f);
    EXPECT_EQ(f.comeouts[13], "0");
    EXPECT_EQ(f.general[0], "0") << "the hand periods show the rolls first";
}

TEST_F(Figures, BetResultsReferencesAndExtremes) {
    RollStats[Scope(kCurrentHand, 0)][0] = 3;      // the current hand
    RollStats[Scope(kLastHand, 0)][0] = 5;         // the last hand
    RollStats[Scope(kCurrentSession, 0)][0] = 20;  // the session
    RollStats[Scope(kLastSession, 0)][0] = 40;
    RollStats[Scope(kAllSessions, 0)][0] = 60;
    // One flag for each bet kind, indexed by its number; kinds left false are kept out of the
    // figures.
    std::vector<bool> kinds(108, false);
    kinds[1] = kinds[2] = true;
    // Lay 4 at seat 1: decided on session roll 20, the latest; Lay 5 at seat 2 never won.
    for (int scope : {Scope(kCurrentSession, 1), Scope(kCurrentHand, 1), Scope(kAllSessions, 1)}) {
        // Columns as the expectations below read them: 1 the number of wagers, 2 their amount, 3
        // the largest, 4 the smallest, 5 the roll of the latest decision.
        BetDecidedStats[scope][1][1] = Money::Units(2);
        BetDecidedStats[scope][1][2] = Money::Units(30);
        BetDecidedStats[scope][1][3] = Money::Units(20);
        BetDecidedStats[scope][1][4] = Money::Units(10);
        BetDecidedStats[scope][1][5] = Money::Units(20);
        BetDecidedStats[scope][1][6] = Money::Units(20);
        // Kind 2 gets just a largest and a smallest of 5, with no count or amount. The average
        // thus stays 30 / 2 = 15, and the smallest falls from 10 to 5.
        BetDecidedStats[scope][2][3] = Money::Units(5);
        BetDecidedStats[scope][2][4] = Money::Units(5);
    }
    // For all sessions the roll number runs on over the sessions, so the latest decision is at 60
    // of 60 rolls. Left at 20, the row would count 40 rolls since then.
    BetDecidedStats[Scope(kAllSessions, 1)][1][5] = Money::Units(60);
    // clang-format off
    const struct { int period; const char* since; const char* last_rolls; } cases[] = {
        {0, "0",   "1"},
        {2, "0",   "1"},
        {4, "0",   "1"},
        {1, "---", "0"},
    };
    // clang-format on
    for (const auto& c : cases) {
        BetResultsFigures f;
        ShowBetResults(c.period, {1, 2}, kinds, f);
        EXPECT_EQ(f.wagers[7].text, c.since) << c.period;
        EXPECT_EQ(f.wagers[8].text, c.last_rolls) << c.period;
        // The last hand was given no wagers above, so there are no extremes or average to compare.
        if (c.period == kLastHand) continue;
        EXPECT_EQ(f.wagers[3].text, "20") << "the largest, not a sum";
        // Seat 2 is chosen too but has nothing entered here; its zeros must not win as the
        // smallest.
        EXPECT_EQ(f.wagers[4].text, "5") << "the smallest above zero";
        EXPECT_EQ(f.wagers[5].text, "15");
        EXPECT_EQ(f.wins[7].text, "---") << "never won";
        EXPECT_EQ(f.net[7].text, "---");
        EXPECT_EQ(f.wagers[12].text, "---");
    }
    // Nobody chosen: zeros in the text colour, "---" in row 7.
    BetResultsFigures f;
    ShowBetResults(2, {}, kinds, f);
    EXPECT_EQ(f.wagers[1].text, "0");
    EXPECT_EQ(f.wagers[1].color, kText);
    EXPECT_EQ(f.net_pct[12].text, "0");
    EXPECT_EQ(f.tendered[1].text, "0");
}

TEST_F(Figures, BetResultsNetsTenderedAndExpectedValue) {
    std::vector<bool> kinds(108, false);
    kinds[43] = true;  // Pass Line
    BetDecidedStats[Scope(kCurrentSession, 1)][43][1] = Money::Units(4);
    BetDecidedStats[Scope(kCurrentSession, 1)][43][2] = Money::Units(100);
    BetWonStats[Scope(kCurrentSession, 1)][43][1] = Money::Units(1);
    BetWonStats[Scope(kCurrentSession, 1)][43][2] = Money::Units(30);
    BetLostStats[Scope(kCurrentSession, 1)][43][1] = Money::Units(3);
    BetLostStats[Scope(kCurrentSession, 1)][43][2] = Money::Units(50);
    Bets[1][K(BetKind::PassLine)] = Money::Units(10);
    BetsAtRoll[1][K(BetKind::PassLine)] = Money::Units(5);
    // Counted by mistake, the odds would turn the tendered figures below into 2 bets and 20.
    Bets[1][K(BetKind::PassLineOdds)] = Money::Units(10);  // not chosen
    BetResultsFigures f;
    ShowBetResults(2, {1}, kinds, f);
    // 30 won less 50 lost is -20, and over the 100 wagered that is also -20 percent.
    EXPECT_EQ(f.net[2].text, "-20");
    EXPECT_EQ(f.net[2].color, kNegative);
    EXPECT_EQ(f.net_pct[2].text, "-20");
    EXPECT_EQ(f.net_pct[2].color, kNegative);
    EXPECT_EQ(f.tendered[1].text, "1");
    EXPECT_EQ(f.tendered[2].text, "10");
    EXPECT_EQ(f.tendered[4].text, "5");
    // The expected value: the stake times the expected result of a decision.
    const double e = ExpectedPerDecision(43);
    EXPECT_LT(e, 0) << "the house has the edge on the pass line";
    // Both sides are rounded to the four decimals the pattern can show. At even money a pass line
    // loses about 0.0141 per unit, so a stake of 100 gives about -1.4141.
    EXPECT_EQ(f.net[12].text,
              FormatPattern(std::round(100 * e * 10000) / 10000, "#,0.####;-#,0.####;0"));
    EXPECT_EQ(f.net[12].color, kNegative);
    // The advantage is figured again once a payoff it depends on changes: the Field's
    // payoff on a pair of aces.
    const double field = ExpectedPerDecision(49);
    // FieldPayoff is global, so the old payoff is kept and put back. The last check can ask for
    // exact equality because the same payoffs must lead to the same double; a result held over
    // from the raised payoff would fail it.
    const Money kept = FieldPayoff[1][1];
    FieldPayoff[1][1] = FieldPayoff[1][1] + Money::Units(5);
    EXPECT_GT(ExpectedPerDecision(49), field);
    FieldPayoff[1][1] = kept;
    EXPECT_EQ(ExpectedPerDecision(49), field);
}

}  // namespace
}  // namespace marlowen

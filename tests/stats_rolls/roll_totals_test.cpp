// The Roll Totals figures: the row tables of the four modes, the counts of the chosen
// players and period beside the probable ones, the scale, the chi-square test and its
// p text, and the layout numbers of the window.
#include "stats/rolls/roll_totals.h"

#include <gtest/gtest.h>

#include <set>

#include "base/errors.h"
#include "game/state.h"
#include "odds/state.h"
#include "stats/rolls/chi_square.h"
#include "stats/rolls/state.h"

namespace marlowen {
namespace {

TEST(RollTotalsRows, EveryModeCountsItsEventsOnceWithTheirColourCells) {
    struct Case {
        std::int32_t mode;
        std::size_t rows;
        int row;  // a row to look at, 1-based
        std::int32_t event;
        const char* label;
        std::int32_t cell;
    } cases[] = {
        {0, 11, 1, 2, "2", 0},      {0, 11, 6, 7, "7", 30},     {0, 11, 7, 8, "8", 31},
        {0, 11, 2, 3, "3", 6},      {1, 21, 2, 3, "1.2", 6},    {1, 21, 20, 11, "5.6", 34},
        {1, 21, 12, 47, "3.4", 20}, {2, 36, 3, 23, "2.1", 6},   {2, 36, 2, 22, "1.2", 1},
        {2, 36, 36, 12, "6.6", 35}, {2, 36, 26, 15, "4.4", 21}, {3, 12, 1, 78, "1", 0},
        {3, 12, 12, 89, "6", 30},   {3, 12, 8, 85, "2", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " row " << c.row);
        const auto rows = RollTotalsRows(c.mode);
        ASSERT_EQ(rows.size(), c.rows);
        const RollTotalsRow& r = rows[static_cast<std::size_t>(c.row - 1)];
        EXPECT_EQ(r.event, c.event);
        EXPECT_STREQ(r.label, c.label);
        EXPECT_EQ(RollTotalsColorCell(r.event), c.cell);
    }
    for (std::int32_t mode = 0; mode < 4; ++mode) {
        std::set<std::int32_t> events;
        for (const RollTotalsRow& r : RollTotalsRows(mode)) {
            events.insert(r.event);
            EXPECT_GE(RollTotalsColorCell(r.event), 0) << r.event;
        }
        EXPECT_EQ(events.size(), RollTotalsRows(mode).size()) << "mode " << mode;
    }
    // The 36 ordered combinations are each their own colour cell.
    std::set<std::int32_t> cells;
    for (const RollTotalsRow& r : RollTotalsRows(2)) cells.insert(RollTotalsColorCell(r.event));
    EXPECT_EQ(cells.size(), 36u);
    EXPECT_TRUE(RollTotalsRows(4).empty());
}

TEST(RollTotalsScale, RoundsUpToTheNextStep) {
    struct Case {
        double highest, scale;
    } cases[] = {{0, 100}, {20, 20},    {21, 40},   {16.6667, 20},  {4, 4},    {3.1, 4},
                 {12, 12}, {99.5, 100}, {100, 100}, {20.00001, 20}, {40.5, 60}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(RollTotalsScale(c.highest), c.scale) << c.highest;
}

TEST(RollTotalsPText, ShowsPercentsDownToAHundredthOfOne) {
    struct Case {
        double p;
        const char* text;
    } cases[] = {{1, "p=100%"},        {0.005, "p=0.5%"},   {0.2, "p=20.0%"},
                 {0.00005, "p<0.01%"}, {0.0123, "p=1.23%"}, {0.0001, "p=0.01%"},
                 {0.99999, "p=100.0%"}};
    for (const Case& c : cases) EXPECT_EQ(ChiSquarePText(c.p), c.text) << c.p;
}

TEST(ChiSquareTail, FarInTheTailIsTheFloorAndAnOverflowIsToldApart) {
    // The leading factor underflows far out: the floor, as the series' own floor nearby.
    EXPECT_EQ(Chi2Pval(1400, 10), 1e-18);
    EXPECT_EQ(Chi2Pval(1500, 10), 1e-18);
    EXPECT_EQ(Chi2Pval(1e6, 35), 1e-18);
    LastError.clear();
    // The power overflows: the figure failed.
    EXPECT_EQ(Chi2Pval(1000, 400), 0.001);
    EXPECT_NE(LastError.find("occurred at: Chi2Pval"), std::string::npos) << LastError;
}

class RollTotalsFiguresTest : public ::testing::Test {
  protected:
    // Counts one roll die1.die2 in the given scope and its seat-0 twin.
    static void Count(int scope, std::int32_t event, std::int32_t times = 1) {
        RollStats[scope][event] += times;
    }
    RollTotalsQuery Query(std::int32_t mode, std::int32_t period = 2) {
        RollTotalsQuery q;
        q.mode = mode;
        q.period = period;
        return q;
    }
};

TEST_F(RollTotalsFiguresTest, EachOfTheThirtySixOnceIsAPerfectFit) {
    for (const RollTotalsRow& r : RollTotalsRows(2)) Count(18, r.event);
    RollStats[18][0] = 36;
    RollTotalsQuery q = Query(2);
    const RollTotalsFigures f = FigureRollTotals(q);
    ASSERT_EQ(f.rows, 36);
    EXPECT_EQ(f.total_text, "36");
    for (int k = 0; k < 36; ++k) {
        EXPECT_EQ(f.row[k].text[kColRolls], "1");
        EXPECT_EQ(f.row[k].text[kColProbRolls], "1");
        EXPECT_EQ(f.row[k].text[kColProbPct], "2.78");
    }
    EXPECT_EQ(f.df[1], 35);
    EXPECT_EQ(f.chi_caption[1], "chisquare\n0\np=100%");
    EXPECT_DOUBLE_EQ(f.bar_highest, 4);  // 2.78% each
}

TEST_F(RollTotalsFiguresTest, DegreesOfFreedomByModeWithFairDice) {
    RollStats[36][0] = 10;
    for (std::int32_t e = 2; e <= 89; ++e) RollStats[36][e] = 1;
    struct Case {
        std::int32_t mode, df_main, df_die1;
    } cases[] = {{0, 10, 0}, {1, 20, 0}, {2, 35, 0}, {3, 5, 5}};
    for (const Case& c : cases) {
        const RollTotalsFigures f = FigureRollTotals(Query(c.mode, 4));
        EXPECT_EQ(f.df[1], c.df_main) << c.mode;
        EXPECT_EQ(f.df[0], c.df_die1) << c.mode;
    }
}

TEST_F(RollTotalsFiguresTest, SkewedDiceDropRowsWithoutAnExpectation) {
    // A percentage-dice table that gives no roll a chance.
    for (auto& by_col : ProbabilityTable[1])
        for (auto& cell : by_col) cell = 0;
    ProbabilityActive = true;
    RollStats[18][0] = 100;
    RollTotalsQuery q = Query(0);
    q.skewed = true;
    // Without any cell the whole statistic is empty.
    const RollTotalsFigures none = FigureRollTotals(q);
    EXPECT_EQ(none.df[1], 0);
    EXPECT_EQ(none.chi_caption[1], "chisquare\n0\np=100%");
    q.skewed = false;
    EXPECT_EQ(FigureRollTotals(q).df[1], 10);
}

TEST_F(RollTotalsFiguresTest, SelectedPlayersAddUpAndNoneMeansTheTable) {
    // Current hand: the table 10 rolls, seat 2 three of them, seat 5 four.
    RollStats[0][0] = 10;
    RollStats[0][7] = 5;
    RollStats[2][0] = 3;
    RollStats[2][7] = 1;
    RollStats[5][0] = 4;
    RollStats[5][7] = 2;
    RollTotalsQuery q = Query(0, 0);
    EXPECT_EQ(FigureRollTotals(q).total, 10);
    EXPECT_EQ(FigureRollTotals(q).row[5].rolls, 5);
    q.seats = {2, 5};
    const RollTotalsFigures f = FigureRollTotals(q);
    EXPECT_EQ(f.total, 7);
    EXPECT_EQ(f.row[5].rolls, 3);
    EXPECT_EQ(f.row[5].text[kColActualPct], "42.86");
    EXPECT_EQ(f.row[5].text[kColRollsSince], "---");  // current hand
    EXPECT_DOUBLE_EQ(f.bar_highest, 60);
}

TEST_F(RollTotalsFiguresTest, NoRollsScaleByTheProbableBarsOrAHundred) {
    RollTotalsQuery q = Query(0);
    EXPECT_DOUBLE_EQ(FigureRollTotals(q).bar_highest, 20);
    q.prob_bars = false;
    EXPECT_DOUBLE_EQ(FigureRollTotals(q).bar_highest, 100);
    EXPECT_EQ(FigureRollTotals(q).chi_caption[1], "chisquare\n0\np=100%");
}

TEST_F(RollTotalsFiguresTest, ABigShareShowsAboveAHundredButCountsInFull) {
    // 150 sevens of 150 rolls: expected 25, share (150 - 25)^2 / 25 = 625.
    RollStats[18][0] = 150;
    RollStats[18][7] = 150;
    RollsSinceEvent[7] = 0;
    RollsSinceEvent[2] = 1234567;
    const RollTotalsFigures f = FigureRollTotals(Query(0));
    EXPECT_EQ(f.row[5].text[kColChiSquare], ">100");
    EXPECT_EQ(f.row[0].text[kColRollsSince], "1,234,567");
    EXPECT_GT(f.chi_sum[1], 625);
    EXPECT_EQ(f.chi_caption[1].substr(0, 15), "chisquare\n>100\n");
    EXPECT_EQ(f.chi_caption[1].substr(15), "p<0.01%");
}

TEST_F(RollTotalsFiguresTest, AnUnknownPeriodShowsNothingAndSaysWhy) {
    LastError.clear();
    const RollTotalsFigures f = FigureRollTotals(Query(0, -1));
    EXPECT_EQ(f.rows, 0);
    EXPECT_NE(LastError.find("ShowRollTotals"), std::string::npos);
}

TEST(RollTotalsLayout, SizesFollowTheContent) {
    RollTotalsLayoutQuery q;
    q.panel_width = 200;
    q.shown = {true, false, true, true, true, false};
    // Graph and table share W by the split, the table keeping the odd pixel.
    for (auto [w, graph, table] : {std::tuple{1000, 360, 640}, {1001, 360, 641}}) {
        q.layout_width = 200 + 80 + 65 + w;
        q.layout_height = 600;
        const RollTotalsLayout l = LayOutRollTotals(q);
        EXPECT_EQ(l.graph_width, graph);
        EXPECT_EQ(l.table_width, table);
    }
    // Mode 0: H = 485 gives bars of 17 and rows of 474; a low window takes the least.
    q.layout_height = 600;
    EXPECT_EQ(LayOutRollTotals(q).bar_width, 17);
    EXPECT_EQ(LayOutRollTotals(q).rows_height, 474);
    q.layout_height = 200;
    EXPECT_EQ(LayOutRollTotals(q).bar_width, 1);
    EXPECT_EQ(LayOutRollTotals(q).layout_height, 237);
    // Mode 3 without the die-1 chi-square: H = 500.
    q.mode = 3;
    q.layout_height = 500 + 20 + 95;
    const RollTotalsLayout faces = LayOutRollTotals(q);
    EXPECT_EQ(faces.bar_width, 15);
    EXPECT_EQ(faces.picture_height, 235);
    EXPECT_EQ(faces.rows_height, 469);
    // The least heights of the other modes.
    for (auto [mode, least] : {std::pair{1, 347}, {2, 512}, {3, 278}}) {
        q.mode = mode;
        q.layout_height = 100;
        EXPECT_EQ(LayOutRollTotals(q).layout_height, least) << mode;
    }
    // A content narrower than the panel and margins.
    q.mode = 0;
    q.layout_width = 100;
    const RollTotalsLayout narrow = LayOutRollTotals(q);
    EXPECT_EQ(narrow.graph_width, 0);
    EXPECT_EQ(narrow.table_width, 0);
    EXPECT_EQ(narrow.layout_width, 200 + 80 + 75);
    // The split is held within 0.15 .. 0.9.
    q.split = 0.05;
    EXPECT_DOUBLE_EQ(LayOutRollTotals(q).split, 0.15);
    q.split = 0.95;
    EXPECT_DOUBLE_EQ(LayOutRollTotals(q).split, 0.9);
}

TEST(RollTotalsLayout, ColumnsShareTheTableByWeight) {
    RollTotalsLayoutQuery q;
    q.panel_width = 0;
    q.split = 0.5;
    q.layout_width = 80 + 65 + 920;  // W 920: a table of 460
    q.layout_height = 600;
    q.shown = {true, false, true, true, true, false};  // weights 4.6
    const RollTotalsLayout l = LayOutRollTotals(q);
    ASSERT_EQ(l.table_width, 460);
    EXPECT_EQ(l.column_width[kColProbPct], 100);
    EXPECT_EQ(l.column_width[kColActualPct], 100);
    EXPECT_EQ(l.column_width[kColRolls], 130);
    EXPECT_EQ(l.column_width[kColRollsSince], 130);
    q.shown = {};  // "# of rolls" alone still counts
    EXPECT_EQ(LayOutRollTotals(q).column_width[kColRolls], 460);
}

}  // namespace
}  // namespace marlowen

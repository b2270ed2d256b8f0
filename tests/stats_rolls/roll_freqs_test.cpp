// The Roll Frequencies figures of one event in the table's session, its list of events
// and the cells of its gap grid.
#include "stats/rolls/roll_freqs.h"

#include <gtest/gtest.h>

#include <set>

#include "stats/rolls/state.h"

namespace marlowen {
namespace {

TEST(RollFreqsList, OffersEveryCountedEventOnce) {
    std::set<std::int32_t> events;
    for (const RollFreqsEntry& e : RollFreqsList()) {
        EXPECT_GE(e.event, 2);
        EXPECT_LE(e.event, 89);
        events.insert(e.event);
    }
    EXPECT_EQ(events.size(), 88u);
    EXPECT_STREQ(RollFreqsList()[33].text, "Any 7");
    EXPECT_EQ(RollFreqsList()[33].event, 7);
    EXPECT_STREQ(RollFreqsList()[87].text, "Die 2, face 6");
}

TEST(RollFreqsFigures, SessionShareAndAverage) {
    struct Case {
        std::int32_t session, count;
        const char *actual, *average;
    } cases[] = {
        {0, 0, "0", "0"},    {36, 1, "2.778", "36.0"},
        {4, 1, "25", "4.0"}, {1500000, 1, "< 0.001", "1,500,000.0"},
        {10, 0, "0", "0"},
    };
    for (const Case& c : cases) {
        RollStats[18][0] = c.session;
        RollStats[18][7] = c.count;
        const RollFreqsFigures f = FigureRollFreqs(7);
        EXPECT_EQ(f.actual_pct, c.actual) << c.session;
        EXPECT_EQ(f.average, c.average) << c.session;
    }
    RollsSinceEvent[7] = 12345;
    EXPECT_EQ(FigureRollFreqs(7).since, "12,345");
    RollStats[18][0] = 1500000;
    EXPECT_EQ(FigureRollFreqs(7).session_rolls, "1,500,000");
}

TEST(RollFreqsFigures, ProbablePercentWithFairDice) {
    EXPECT_EQ(RollFreqsProbableText(2, false), "2.778");
    EXPECT_EQ(RollFreqsProbableText(7, false), "16.667");
    EXPECT_EQ(RollFreqsProbableText(18, false), "50");
    EXPECT_EQ(RollFreqsPercentText(-1), "0");
}

TEST(RollFreqsLayout, CellsFitTheContentAndHaveALeastSize) {
    struct Case {
        std::int32_t w, h, cw, ch, lw, lh;
    } cases[] = {
        {600, 400, 70, 12, 600, 400},
        {300, 200, 45, 8, 400, 284},
        {400, 284, 45, 8, 400, 284},
        {1000, 900, 120, 30, 1000, 900},
    };
    for (const Case& c : cases) {
        const RollFreqsCells cells = LayOutRollFreqs(c.w, c.h);
        EXPECT_EQ(cells.cell_width, c.cw) << c.w;
        EXPECT_EQ(cells.cell_height, c.ch) << c.h;
        EXPECT_EQ(cells.layout_width, c.lw);
        EXPECT_EQ(cells.layout_height, c.lh);
    }
    EXPECT_EQ(GapOfCell(0, 0), 1);
    EXPECT_EQ(GapOfCell(1, 0), 26);
    EXPECT_EQ(GapOfCell(7, 24), 200);
}

}  // namespace
}  // namespace marlowen

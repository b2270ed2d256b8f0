// The Roll Frequencies figures of one event in the table's session, its list of events
// and the cells of its gap grid.
#include "stats/rolls/roll_freqs.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/printer.h"
#include "stats/logs/stats_printout.h"
#include "stats/rolls/roll_freqs_print.h"
#include "stats/rolls/state.h"
#include "support/recording_printer.h"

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

namespace marlowen {
namespace {

// The page: the three lines of figures in their columns, each gap length in grey with
// its count after it in the figures' colour, "200+" for the long gaps, and the grid's
// columns parted by lines inside one frame.
TEST(RollFreqsPrintout, FiguresAndGapsAsThePageShowsThem) {
    PrintDateOverride = "16-Dec-26, 08:00:00";
    EventGaps[7][1] = 4;
    EventGaps[7][150] = 2;
    EventGaps[7][200] = 1;
    RollFreqsPage page;
    page.event = 7;
    page.caption = {
        "Roll frequencies for:",      "Total session rolls:", "Total rolls this selection:",
        "# rolls since last rolled:", "Actual % rolled:",     "True % probable:",
        "Average # of rolls:"};
    page.value = {"Any 7", "36", "6", "5", "16.667", "16.667", "6.0"};
    page.positive_rgb = 0xFF0000;
    testing::RecordingPrinter printer;
    ASSERT_TRUE(printer.BeginDocument());
    PrintRollFreqs(printer, page);
    ASSERT_NE(printer.FindText("Marlowen Roll Frequencies"), nullptr);
    const auto* event = printer.FindText("Any 7");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->x, 100);
    // The middle column ends at half the page, the figure after two blanks.
    const auto* session = printer.FindText("Total session rolls:  ");
    ASSERT_NE(session, nullptr);
    EXPECT_DOUBLE_EQ(session->x,
                     printer.PageWidth() / 2 - printer.TextWidth("Total session rolls:"));
    EXPECT_EQ(printer.FindText("36")->color, 0xFF0000);
    const auto* one = printer.FindText(" 1 ");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->color, platform::PaletteColor(8));
    const auto* count = printer.FindText(" 4 ");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->x, 150 + 300);
    EXPECT_EQ(count->y, one->y);
    // A count is the text in the figures' colour (the gap lengths are grey).
    auto count_of = [&](const std::string& text) -> const testing::RecordingPrinter::Op* {
        for (const auto& op : printer.ops)
            if (op.kind == "text" && op.text == text && op.color == 0xFF0000) return &op;
        return nullptr;
    };
    ASSERT_NE(count_of(" 2 "), nullptr);
    EXPECT_EQ(count_of(" 2 ")->x - printer.FindText(" 126 ")->x, 350);
    const auto* plus = printer.FindText("+");
    ASSERT_NE(plus, nullptr);
    const auto* long_count = count_of(" 1 ");
    ASSERT_NE(long_count, nullptr);
    EXPECT_EQ(long_count->x - printer.FindText(" 176 ")->x, 450);
    EXPECT_EQ(long_count->y, plus->y);
    // Seven column lines, the frame drawn after each of the first seven columns.
    EXPECT_EQ(printer.Count("outline"), 7);
    PrintDateOverride.clear();
}

}  // namespace
}  // namespace marlowen

// The window's layout as a function of its client size, columns, scroll values, the kept
// size and the font's measures.
#include "betposs/layout.h"

#include <gtest/gtest.h>

namespace marlowen {
namespace {

// A font whose line is 1.2 pixels a point and whose caption is 8 pixels a point.
void Measure(double points, double* line, double* caption) {
    *line = 1.2 * points;
    *caption = 8 * points;
}

BetPossLayoutInput Window(int width, int height, int columns = 5, bool totals = true) {
    BetPossLayoutInput in;
    in.client_width = width;
    in.client_height = height;
    in.columns = columns;
    in.totals_row = totals;
    in.list_entries = 2;
    in.measure = Measure;
    return in;
}

TEST(BetPossLayoutTest, DefaultColumnsAt620By500) {
    const BetPossLayout l = LayOutBetPossibilities(Window(620, 500));
    EXPECT_EQ(l.cell_width, 80);
    EXPECT_EQ(l.cell_height, 20);
    EXPECT_EQ(l.rows, 23);
    EXPECT_TRUE(l.table_shown);
    EXPECT_EQ(l.table.width, 444);
    EXPECT_EQ(l.table.height, 463);
    EXPECT_EQ(l.table.left, 160);
    EXPECT_EQ(l.table.top, 20);
    EXPECT_EQ(l.label.width, 120);
    EXPECT_EQ(l.list.width, 120);
    EXPECT_EQ(l.label.left, 20);
    EXPECT_EQ(l.ev_roll.width, 80);
    EXPECT_EQ(l.ev_roll.height, 43);
    EXPECT_EQ(l.ev_roll.left, 40);
    EXPECT_EQ(l.ev_roll.top, 380);
    EXPECT_EQ(l.ev_dec.top, 440);
    EXPECT_FALSE(l.hsb_shown);
    EXPECT_FALSE(l.vsb_shown);
    EXPECT_EQ(l.layout_width, 620);
    EXPECT_EQ(l.layout_height, 500);
    // 15 points: a line of 18 fits 20-pixel rows, the caption of 120 fits 1.5 cells.
    EXPECT_DOUBLE_EQ(l.points, 15);
    EXPECT_EQ(l.label.height, 18 + 4);
    EXPECT_EQ(l.list.height, 36 + 4);
    EXPECT_EQ(l.list.top, 20 + 22 + 20);
}

TEST(BetPossLayoutTest, CasesOfTheCells) {
    struct {
        const char* name;
        BetPossLayoutInput in;
        int cell_width, cell_height, layout_width, layout_height, table_height;
        bool table, hsb, vsb;
    } cases[] = {
        // EV$ unticked, the size kept: the same area over four columns and 22 rows
        {"EvOff",
         [] {
             auto in = Window(620, 500, 4, false);
             in.keep_size = true;
             in.layout_width = 620;
             in.layout_height = 500;
             return in;
         }(),
         93, 20, 620, 500, 443, true, false, false},
        {"NoItem", Window(620, 500, 0, false), 387, 20, 620, 500, 443, false, false, false},
        {"Tiny", Window(300, 100), 60, 6, 460, 178, 141, true, true, true},
        // Ctrl held: the cells and the layout stay, the bars follow the window
        {"CtrlHeld",
         [] {
             auto in = Window(300, 300);
             in.keep_size = true;
             in.layout_width = 620;
             in.layout_height = 500;
             return in;
         }(),
         80, 20, 620, 500, 463, true, true, true},
        // a scroll value keeps its bar although the window is larger than the layout
        {"ScrolledBack",
         [] {
             auto in = Window(700, 600);
             in.keep_size = true;
             in.hscroll = 5;
             in.layout_width = 620;
             in.layout_height = 500;
             return in;
         }(),
         80, 20, 620, 500, 463, true, true, false},
    };
    for (const auto& c : cases) {
        const BetPossLayout l = LayOutBetPossibilities(c.in);
        EXPECT_EQ(l.cell_width, c.cell_width) << c.name;
        EXPECT_EQ(l.cell_height, c.cell_height) << c.name;
        EXPECT_EQ(l.layout_width, c.layout_width) << c.name;
        EXPECT_EQ(l.layout_height, c.layout_height) << c.name;
        EXPECT_EQ(l.table.height, c.table_height) << c.name;
        EXPECT_EQ(l.table_shown, c.table) << c.name;
        EXPECT_EQ(l.hsb_shown, c.hsb) << c.name;
        EXPECT_EQ(l.vsb_shown, c.vsb) << c.name;
    }
}

TEST(BetPossLayoutTest, TinyWindowFontEndsAtOnePoint) {
    const BetPossLayout l = LayOutBetPossibilities(Window(300, 100));
    // 6-pixel rows take a line of at most 6: 5 points.
    EXPECT_DOUBLE_EQ(l.points, 5);
    BetPossLayoutInput in = Window(300, 100);
    in.measure = [](double, double* line, double* caption) {
        *line = 50;
        *caption = 1;
    };
    EXPECT_DOUBLE_EQ(LayOutBetPossibilities(in).points, 1);
}

TEST(BetPossLayoutTest, RefitsWhileScrolledStopAtTheLargestLayout) {
    BetPossLayoutInput in = Window(620, 500);
    for (int i = 0; i < 100; ++i) {
        const BetPossLayout l = LayOutBetPossibilities(in);
        EXPECT_LE(l.layout_width, kLargestLayout);
        EXPECT_LE(l.hscroll, l.layout_width);
        EXPECT_LE(l.table.left + l.table.width + l.hscroll, kLargestLayout + 4 * l.cell_width);
        // the user drags to the far end, then the window is resized
        in.hscroll = l.layout_width;
        in.vscroll = l.layout_height;
    }
    EXPECT_EQ(LayOutBetPossibilities(in).layout_width, kLargestLayout);
    EXPECT_EQ(LayOutBetPossibilities(in).layout_height, kLargestLayout);
    in.hscroll = 99999;
    in.keep_size = true;
    in.layout_width = 1000;
    EXPECT_EQ(LayOutBetPossibilities(in).hscroll, 1000);
}

TEST(BetPossLayoutTest, PlacesFollowTheScrollValues) {
    BetPossLayoutInput in = Window(300, 100);
    in.hscroll = 50;
    in.vscroll = 10;
    const BetPossLayout l = LayOutBetPossibilities(in);
    EXPECT_EQ(l.label.left, 20 - 50);
    EXPECT_EQ(l.label.top, 20 - 10);
    EXPECT_EQ(l.table.left, l.label.left + 90 + 20);
    EXPECT_EQ(l.ev_roll.left, 15 + 20 - 50);
    EXPECT_EQ(l.vsb.left, 300 - 17);
    EXPECT_EQ(l.vsb.height, 100 - 17);
    EXPECT_EQ(l.hsb.top, 100 - 17);
    EXPECT_EQ(l.hsb.width, 300 - 17);
}

}  // namespace
}  // namespace marlowen

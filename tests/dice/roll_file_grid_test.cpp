// The grid of a dice roll file as numbers: selection counts, the scroll bar's fixed
// range, keys and clicks, auto-scroll, what each cell shows, and the window's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "rollfiles/grid.h"
#include "rollfiles/messages.h"

namespace marlowen::testing {
namespace {

TEST(RollGrid, SelectionCountsBothEndsOnlyWithinTheFile) {
    // clang-format off
    struct Case { std::int32_t next, anchor, total, want; };
    const Case cases[] = {
        {9, 5, 20, 5},   // 5..9
        {5, 9, 20, 5},   // either order
        {11, 1, 10, 10}, // cursor after the last roll: that place is no roll
        {11, 11, 10, 0},
        {4, 4, 10, 1},
        {0, 0, 0, 0},    // no file
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(CountSelectedDiceRolls(c.next, c.anchor, c.total), c.want)
            << c.next << "," << c.anchor;
}

TEST(RollGrid, ScrollValueOfTheFirstRollShown) {
    // clang-format off
    struct Case { std::int32_t top, total, want; };
    const Case cases[] = {
        {1, 100, 1},
        {50, 100, 14851},     // 50 / 101 * 30000, rounded
        {100, 100, 29703},    // below 30000 ...
        {101, 100, 30000},    // ... which only the end of the file gives
        {5, 1000000, 2},      // worked out as 0, but the first roll is not 1
        {1, 0, 1},
        {1, 1, 1},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(ScrollValueOfTop(c.top, c.total), c.want) << c.top;
}

TEST(RollGrid, ScrollChangesMoveByRowOrPageAndNormalise) {
    // clang-format off
    struct Case { std::int32_t value, last, top, per_row, large, total, mode, want; };
    const Case cases[] = {
        {103, 100, 1, 3, 30, 300, 2, 4},       // one small change down: one row
        {200, 100, 31, 3, 30, 300, 2, 61},     // a jump: one page
        {97, 100, 31, 3, 30, 300, 2, 28},      // one row up
        {100, 100, 8, 3, 30, 300, 2, 7},       // no change: aligned to its row
        {100, 100, 8, 3, 30, 300, 4, 8},       // ... except in Bottom right
        {150, 100, 290, 3, 30, 300, 2, 301},   // never past T + 1
        {50, 100, 10, 3, 30, 300, 2, 1},       // never before roll 1
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(TopAfterScrollChange(c.value, c.last, c.top, c.per_row, c.large, c.total, c.mode),
                  c.want)
            << c.value << " from " << c.last;
    EXPECT_EQ(TopWhileDragging(1, 1000, 5, 10), 1);
    EXPECT_EQ(TopWhileDragging(15000, 999, 5, 10), 501);
    // The end of the bar shows the last full page: ten whole rows, the last holding the
    // last roll, however long the file.
    EXPECT_EQ(TopWhileDragging(kRollScrollMax, 1000, 5, 10), 951);
    EXPECT_EQ(TopWhileDragging(kRollScrollMax, 999, 5, 10), 951);
    EXPECT_EQ(TopWhileDragging(kRollScrollMax, 10000000, 12, 20), 9999769);
    EXPECT_EQ(TopWhileDragging(kRollScrollMax, 30, 5, 10), 1) << "a file shorter than a page";
}

TEST(RollGrid, AutoScrollPlacesTheNextRoll) {
    // clang-format off
    struct Case { std::int32_t mode, next, per_row, rows, large, top; bool chosen; std::int32_t want; };
    const Case cases[] = {
        {4, 100, 5, 10, 45, 1, false, 51},   // the next roll ends the last whole row
        {1, 100, 5, 10, 45, 1, false, 100},
        {2, 100, 5, 10, 45, 1, false, 74},   // its row, half a page up
        {3, 100, 5, 10, 45, 1, false, 55},
        {0, 100, 5, 10, 45, 7, false, 7},
        {4, 100, 5, 1, 5, 7, true, 100},     // one whole row: the next roll on top ...
        {0, 100, 5, 1, 5, 7, true, 100},     // ... Off included, when chosen
        {0, 100, 5, 1, 5, 7, false, 7},      // after a roll Off leaves the grid be
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(AutoScrollTopRoll(c.mode, c.next, c.per_row, c.rows, c.large, c.top, c.chosen),
                  c.want)
            << "mode " << c.mode << " rows " << c.rows;
}

TEST(RollGrid, KeysMoveTheCursorWithinTheFile) {
    // clang-format off
    struct Case { int key; std::int32_t next, total, per_row, large, top; bool moved; std::int32_t want; GridScroll scroll; };
    const Case cases[] = {
        {34, 7, 10, 1, 10, 1, true, 11, GridScroll::PageDown},  // Page Down near the end: T + 1
        {33, 5, 100, 1, 10, 3, true, 1, GridScroll::PageUp},
        {39, 11, 10, 1, 10, 1, false, 0, GridScroll::None},     // Right at T + 1
        {37, 1, 10, 1, 10, 1, false, 0, GridScroll::None},      // Left at 1
        {40, 9, 10, 3, 9, 1, true, 11, GridScroll::RowDown},    // Down from the last row
        {38, 3, 10, 3, 9, 1, false, 0, GridScroll::None},       // Up in the first row
        {39, 20, 100, 2, 10, 10, true, 21, GridScroll::RowDown},
        {36, 5, 10, 1, 10, 1, false, 0, GridScroll::None},      // Home does nothing
    };
    // clang-format on
    for (const Case& c : cases) {
        const GridMove m = GridKeyMove(c.key, c.next, c.total, c.per_row, c.large, c.top);
        EXPECT_EQ(m.moved, c.moved) << c.key << " at " << c.next;
        if (c.moved) {
            EXPECT_EQ(m.next, c.want) << c.key;
            EXPECT_EQ(m.scroll, c.scroll) << c.key;
        }
    }
}

TEST(RollGrid, ClicksLandOnTheRollUnderThePointer) {
    // Rows 10 high, cells 20 wide, 5 a row, the number column 30 wide, first roll 11.
    // clang-format off
    struct Case { double x, y; bool numbers; std::int32_t total, want; };
    const Case cases[] = {
        {45, 5, true, 100, 11},    // the first cell of the first row
        {12, 25, true, 100, 21},   // the number column: the row's first roll
        {500, 15, true, 100, 20},  // right of the last cell: the row's last roll
        {25, 15, false, 100, 17},
        {5, 95, false, 40, 41},    // below the last roll: after it
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(RollAtPoint(c.x, c.y, 10, 20, 5, c.numbers, 30, 11, c.total), c.want)
            << c.x << "," << c.y;
    EXPECT_EQ(NextRollFromBox(0, 10), 1);
    EXPECT_EQ(NextRollFromBox(500, 10), 11);
}

TEST(RollGrid, EachCellByTheFirstRuleThatApplies) {
    std::int32_t colors[2][36] = {};
    for (int n = 0; n < 36; ++n) {
        colors[0][n] = 1000 + n;
        colors[1][n] = 2000 + n;
    }
    const int b34 = 4 * 3 + 32 * 4;  // (3, 4)
    const int bad = 4 * 7 + 32 * 0;  // no roll: dice 7 and 0
    constexpr std::int32_t white = VbRgb(255, 255, 255), blue = VbRgb(51, 153, 255);
    constexpr std::int32_t grey = VbRgb(128, 128, 128);
    // clang-format off
    struct Case { const char* name; std::int32_t r; int byte; std::int32_t display; bool hide; std::int32_t fill, ink; const char* text; bool faces; };
    const Case cases[] = {
        {"next roll",         5, b34, 0x3F, false, white, 0, "(3.4) 7", false},
        {"next roll as faces", 5, b34, 0x1F, false, white, 0, "", true},
        {"selected",          4, b34, 0x3F, false, blue, white, "(3.4) 7", false},
        {"plain colours",     8, b34, 0x1F | 0x20, false, 1015, 2015, "(3.4) 7", false},
        {"faces on black",    8, b34, 0x1F, false, 0, white, "", true},
        {"dice only",         8, b34, 0x23, false, 1015, 2015, "3.4", false},
        {"total only",        8, b34, 0x25, false, 1015, 2015, "7", false},
        {"neither",           8, b34, 0x21, false, 1015, 2015, "-", false},
        {"hidden next",       5, b34, 0x1F, true, white, 0, "x", false},
        {"hidden later",      8, b34, 0x3F, true, 0, white, "x", false},
        {"no roll",           8, bad, 0x3F, false, grey, white, "?", false},
        {"no roll as faces",  8, bad, 0x1F, false, grey, white, "?", false},
        {"no roll selected",  4, bad, 0x1F, false, blue, white, "?", false},
        {"after the last",   11, -1, 0x1F, false, white, 0, "", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        RollGridState g;
        g.total = 10;
        g.next = c.r == 11 ? 11 : 5;
        g.anchor = 3;
        g.display = c.display;
        g.hide_next = c.hide;
        g.colors = colors;
        const RollCellLook look = LookOfRollCell(c.r, c.byte, g);
        EXPECT_TRUE(look.roll) << c.name;
        EXPECT_EQ(look.fill, c.fill) << c.name;
        EXPECT_EQ(look.text_rgb, c.ink) << c.name;
        EXPECT_EQ(look.text, c.text) << c.name;
        EXPECT_EQ(look.faces, c.faces) << c.name;
        if (c.byte == bad) {
            EXPECT_EQ(look.combination, -1) << c.name;
        }
    }
    RollGridState none;  // no file: every cell is the row's grey
    EXPECT_FALSE(LookOfRollCell(1, -1, none).roll);
}

TEST(RollFilesTexts, MessagesByNumberAndLanguage) {
    // clang-format off
    struct Case { std::int32_t number, language; const char* want; };
    const Case cases[] = {
        {0, 0, ""}, {28, 3, ""}, {-1, 0, ""}, {12, 6, ""},
        {26, 4, "xx"},
        {12, 4, "Zar Rulo Dosyalari"},
        {9, 0, " page(s)."}, {9, 3, " page(s)"},
        {3, 3, "Imprimer des Rouleaux de D\xC3\xA9s"},
        {10, 0, "An error has occurred which prevents printing.\rPlease check printer status."},
        {10, 2, "Es ist ein Fehler aufgetreten, der das Drucken verhindert."},
        {11, 0, "You need to open a file first."},
        {24, 2, " s\xC3\xA4ulen"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(DiceRollFilesMessage(c.number, c.language), c.want)
            << c.number << "/" << c.language;
    EXPECT_EQ(DiceRollFilesMessage(8, 0, "250"),
              "Number of rolls to be printed: 250\r\rBased on the options you've selected, this "
              "should result in ");
    // Every language asks the print-order question with its four lines.
    for (std::int32_t lang = 0; lang < 6; ++lang) {
        const std::string q = DiceRollFilesMessage(27, lang);
        EXPECT_EQ(std::count(q.begin(), q.end(), '\r'), 4) << lang;
    }
    EXPECT_NE(DiceRollFilesMessage(2, 3).find("contextuel?"), std::string::npos);
}

TEST(RollFilesTexts, CaptionsFollowTheLanguage) {
    EXPECT_EQ(DiceRollFilesCaption("cmdAltKeys(0)", 4), "K&APALI");
    EXPECT_EQ(DiceRollFilesCaption("cmdAltKeys(2)", 2), "&ABSPIELEN");
    EXPECT_EQ(DiceRollFilesCaption("mnuFontSize(1)", 5), "&Normale\tCtrl 0");
    EXPECT_EQ(DiceRollFilesCaption("lblTotalNum", 4), "Toplam");
    EXPECT_EQ(DiceRollFilesCaption("mnuPopup", 0), "New/Open pop-up ...");
    EXPECT_EQ(DiceRollFilesCaption("mnuUnknown", 0), "");
    for (std::int32_t i = 0; i < DiceRollFilesCaptionCount(); ++i)
        for (std::int32_t lang = 0; lang < 6; ++lang)
            EXPECT_FALSE(DiceRollFilesCaption(DiceRollFilesCaptionName(i), lang).empty())
                << DiceRollFilesCaptionName(i) << "/" << lang;
}

}  // namespace
}  // namespace marlowen::testing

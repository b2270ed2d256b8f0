// The totals row of the bet figures, the period names and the printers' palette.
#include "stats/logs/session_totals.h"

#include <gtest/gtest.h>

#include "platform/printer.h"
#include "stats/bets/state.h"
#include "stats/summary/periods.h"
#include "support/money.h"

namespace marlowen {
namespace {

using testing::M;

// Seat 2's session (scope 20) has Pass Line (1) and Field (2) figures, its last hand
// (scope 11) a Place 6 figure; kind 108 holds a figure no total may take.
void SetFigures() {
    for (int slot = 1; slot <= 6; ++slot) {
        BetDecidedStats[20][10][slot] = M(slot);
        BetDecidedStats[20][20][slot] = M(10 * slot);
        BetWonStats[20][10][slot] = M(100 * slot);
        BetLostStats[20][20][slot] = M(1000 * slot);
        BetDecidedStats[11][30][slot] = M(7);
        BetDecidedStats[20][108][slot] = M(99999);
    }
}

TEST(SumSessionTotals, AddsTheKindsOfOnePeriodIntoTheSeatsTotalsRow) {
    // clang-format off
    const struct { const char* name; int seat, period, first, last; bool clear, twice;
                   double decided2, won2, lost2; } cases[] = {
        {"all kinds",               2, 2,   1, 107, true,  false, 22, 200, 2000},
        {"one kind",                2, 2,  20,  20, true,  false, 20,   0, 2000},
        {"kept and added again",    2, 2,   1, 107, false, true,  44, 400, 4000},
        {"cleared before adding",   2, 2,   1, 107, true,  true,  22, 200, 2000},
        {"the last hand",           2, 1,   1, 107, true,  false,  7,   0,    0},
        {"kinds past 107 left out", 2, 2, 100, 199, true,  false,  0,   0,    0},
        {"an empty range",          2, 2,  50,  10, true,  false,  0,   0,    0},
    };
    // clang-format on
    for (const auto& c : cases) {
        ResetBetStatsState();
        SetFigures();
        SumSessionTotals(c.seat, c.period, c.first, c.last, c.clear);
        if (c.twice) SumSessionTotals(c.seat, c.period, c.first, c.last, c.clear);
        EXPECT_EQ(BetDecidedStats[2][0][2], M(c.decided2)) << c.name;
        EXPECT_EQ(BetWonStats[2][0][2], M(c.won2)) << c.name;
        EXPECT_EQ(BetLostStats[2][0][2], M(c.lost2)) << c.name;
        EXPECT_EQ(BetDecidedStats[3][0][2], Money()) << c.name << ": another seat's row";
    }
    // Every slot 1..6 adds; slot 0 is never touched.
    ResetBetStatsState();
    SetFigures();
    BetDecidedStats[2][0][0] = M(5);
    SumSessionTotals(2, 2, 1, 107, true);
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(BetDecidedStats[2][0][slot], M(11 * slot));
    EXPECT_EQ(BetDecidedStats[2][0][0], M(5));
    // Out of range seats and periods change nothing.
    SumSessionTotals(9, 2, 1, 107, true);
    SumSessionTotals(2, 5, 1, 107, true);
    EXPECT_EQ(BetDecidedStats[2][0][1], M(11));
}

TEST(PeriodNames, FivePerLanguageAndNoneOutside) {
    EXPECT_EQ(PeriodNames(0),
              (std::vector<std::string>{"Current hand", "Last hand", "Current session",
                                        "Last session", "All sessions"}));
    EXPECT_EQ(PeriodNames(2)[4], "Alle sitzungen");
    EXPECT_EQ(PeriodNames(4)[4], "Tüm oturumlar");
    EXPECT_TRUE(PeriodNames(6).empty());
    EXPECT_TRUE(PeriodNames(-1).empty());
}

TEST(PaletteColor, TheClassicSixteen) {
    // RGB values as the program keeps them: red in the low byte.
    EXPECT_EQ(platform::PaletteColor(0), 0);
    EXPECT_EQ(platform::PaletteColor(9), 0xFF0000);
    EXPECT_EQ(platform::PaletteColor(12), 0x0000FF);
    EXPECT_EQ(platform::PaletteColor(7), 0xC0C0C0);
    EXPECT_EQ(platform::PaletteColor(15), 0xFFFFFF);
    EXPECT_EQ(platform::PaletteColor(16), 0);
    EXPECT_EQ(platform::PaletteColor(-1), 0);
}

}  // namespace
}  // namespace marlowen

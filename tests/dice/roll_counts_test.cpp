// The roll counts: each roll breaks into its events (the faces, the combination in the
// order rolled and in either order, the total and the groups of totals), counted for the
// table and the hand shooter with their gaps. The rows below are worked out by hand from
// the table of events, one roll at a time, so a wrong list in the counting shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "base/errors.h"
#include "dice/roll_steps.h"
#include "dice_fixture.h"
#include "stats/rolls/roll_events.h"

namespace marlowen::testing {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A table that has seen no roll, with every event last seen `since` rolls ago.
void Start(int shooter, std::int32_t since) {
    ClearTable();
    LastError.clear();
    std::string ignored;
    roll::TakeStepFailure(ignored);
    HandShooter = shooter;
    for (std::int32_t& s : RollsSinceEvent) s = since;
}

void Roll(int d1, int d2, int total = 0) {
    Die1 = d1;
    Die2 = d2;
    DiceTotal = total != 0 ? total : d1 + d2;
    roll::CountRollStatistics();
}

// The events counted once in every scope the roll reaches, and no other.
void ExpectCounted(const std::set<int>& events, int shooter, const std::string& name) {
    for (int e = 1; e < kRollEvents; ++e) {
        const int want = events.count(e);
        for (int period : {0, 18, 36}) {
            EXPECT_EQ(RollStats[period][e], want) << name << " event " << e << " scope " << period;
            for (int seat = 1; seat <= 8; ++seat)
                EXPECT_EQ(RollStats[period + seat][e], seat == shooter ? want : 0)
                    << name << " event " << e << " seat " << seat;
        }
        EXPECT_EQ(RollsSinceEvent[e], want ? 0 : 5) << name << " event " << e;
        EXPECT_EQ(EventGaps[e][5], want) << name << " event " << e;
    }
}

TEST(RollCounts, EachRollCountsTheEventsWorkedOutByHand) {
    struct Row {
        const char* name;
        int d1, d2;
        std::int32_t way;  // the Hot Roller way the roll makes
        std::set<int> events;
    };
    // Faces: die 1 is 77 + face, die 2 is 83 + face. Groups: 17 (4,5,6,8,9,10), 18 (5,6,8,9),
    // 19 (4,5,9,10), 20 (2,3,12), 21 (2,3,4,9,10,11,12), 65 (2,3,7,11,12), 66 (2,3,11,12),
    // 67 (4,5,6), 68 (8,9,10), 69 (2,12), 70 (3,11), 71 (4,10), 72 (5,9), 73 (6,8), 74 (2,3),
    // 75 (3,12), 76 (7,11), 77 (11,12).
    // clang-format off
    const Row rows[] = {
        {"1.1", 1, 1, 0,      {78, 84, 2, 20, 21, 65, 66, 69, 74}},
        {"1.2", 1, 2, 0,      {78, 85, 22, 3, 20, 21, 65, 66, 70, 74, 75}},
        {"2.1", 2, 1, 0,      {79, 84, 23, 3, 20, 21, 65, 66, 70, 74, 75}},
        {"1.3", 1, 3, 0x1,    {78, 86, 24, 26, 4, 17, 19, 21, 67, 71}},
        {"3.1", 3, 1, 0x1,    {80, 84, 25, 26, 4, 17, 19, 21, 67, 71}},
        {"2.2", 2, 2, 0x2,    {79, 85, 13, 4, 17, 19, 21, 67, 71}},
        {"4.1", 4, 1, 0x4,    {81, 84, 28, 31, 5, 17, 18, 19, 67, 72}},
        {"2.3", 2, 3, 0x8,    {79, 86, 29, 32, 5, 17, 18, 19, 67, 72}},
        {"1.5", 1, 5, 0x10,   {78, 88, 33, 37, 6, 17, 18, 67, 73}},
        {"4.2", 4, 2, 0x20,   {81, 85, 36, 38, 6, 17, 18, 67, 73}},
        {"3.3", 3, 3, 0x40,   {80, 86, 14, 6, 17, 18, 67, 73}},
        {"6.1", 6, 1, 0,      {83, 84, 40, 45, 7, 65, 76}},
        {"2.5", 2, 5, 0,      {79, 88, 41, 46, 7, 65, 76}},
        {"4.3", 4, 3, 0,      {81, 86, 44, 47, 7, 65, 76}},
        {"2.6", 2, 6, 0x80,   {79, 89, 48, 52, 8, 17, 18, 68, 73}},
        {"5.3", 5, 3, 0x100,  {82, 86, 51, 53, 8, 17, 18, 68, 73}},
        {"4.4", 4, 4, 0x200,  {81, 87, 15, 8, 17, 18, 68, 73}},
        {"6.3", 6, 3, 0x400,  {83, 86, 55, 58, 9, 17, 18, 19, 21, 68, 72}},
        {"4.5", 4, 5, 0x800,  {81, 88, 56, 59, 9, 17, 18, 19, 21, 68, 72}},
        {"6.4", 6, 4, 0x1000, {83, 87, 61, 62, 10, 17, 19, 21, 68, 71}},
        {"5.5", 5, 5, 0x2000, {82, 88, 16, 10, 17, 19, 21, 68, 71}},
        {"5.6", 5, 6, 0,      {82, 89, 63, 11, 21, 65, 66, 70, 76, 77}},
        {"6.5", 6, 5, 0,      {83, 88, 64, 11, 21, 65, 66, 70, 76, 77}},
        {"6.6", 6, 6, 0,      {83, 89, 12, 20, 21, 65, 66, 69, 75, 77}},
    };
    // clang-format on
    for (const Row& row : rows) {
        for (int shooter : {0, 3}) {
            Start(shooter, 4);  // the roll takes every gap to 5 before it counts
            Roll(row.d1, row.d2);
            ExpectCounted(row.events, shooter, row.name);
            EXPECT_EQ(HotRollerWays, row.way) << row.name;
            EXPECT_EQ(RollStats[0][0], 1) << row.name;
            EXPECT_EQ(RollStats[shooter][0], 1) << row.name;
            EXPECT_TRUE(LastError.empty()) << row.name << ": " << LastError;
        }
    }
}

// A total set apart from the dice counts the dice's faces and combination and that
// total's rows; a total outside 2..12 counts no total row.
TEST(RollCounts, ATotalApartFromTheDiceCountsItsOwnRows) {
    Start(0, 4);
    Roll(2, 1, 9);
    ExpectCounted({79, 84, 23, 9, 17, 18, 19, 21, 68, 72}, 0, "2.1 as 9");
    Start(0, 4);
    Roll(1, 3, 1);
    ExpectCounted({78, 86, 24}, 0, "1.3 as 1");
    EXPECT_EQ(HotRollerWays, 0x1);
}

// The roll itself: the hand opens on its first roll, the longest hand follows, every
// seat has seen the roll.
TEST(RollCounts, TheRollItselfOpensTheHandAndCountsForEverySeat) {
    Start(2, 0);
    Roll(3, 4);
    Roll(3, 4);
    EXPECT_EQ(HandCount[0], 1);
    EXPECT_EQ(HandCount[18], 1);
    EXPECT_EQ(HandCount[2], 1);
    EXPECT_EQ(HandCount[2 + 36], 1);
    EXPECT_EQ(HandCount[3], 0);
    for (int c : {0, 18, 36, 2, 20, 38}) EXPECT_EQ(RollStats[c][0], 2) << c;
    EXPECT_EQ(RollStats[3][0], 0);
    EXPECT_EQ(MostRollsInHand[18], 2);
    EXPECT_EQ(MostRollsInHand[2 + 36], 2);
    for (int seat = 0; seat <= 8; ++seat) EXPECT_EQ(RollsSeen[seat + 18], 2) << seat;
    EXPECT_EQ(RollStats[0][47], 2) << "3-4 twice";
    EXPECT_EQ(EventGaps[47][1], 2) << "one roll after the clearing, then one after the first";
    EXPECT_EQ(RollsSinceEvent[2], 2) << "not rolled since the table was cleared";
}

// Gaps: 1..199 rolls in their own column, 200 or more in column 200 with their length
// summed in column 0; a gap set negative by a file counts in no column.
TEST(RollCounts, GapsGoToTheirColumns) {
    // clang-format off
    const struct { std::int32_t since; int column; std::int32_t sum; } rows[] = {
        {0,   1,   0},
        {198, 199, 0},
        {199, 200, 200},
        {259, 200, 260},
        {-2,  -1,  0},
    };
    // clang-format on
    for (const auto& row : rows) {
        Start(0, row.since);
        Roll(6, 6);
        for (int g = 1; g <= 200; ++g)
            EXPECT_EQ(EventGaps[12][g], g == row.column ? 1 : 0) << row.since << " column " << g;
        EXPECT_EQ(EventGaps[12][0], row.sum) << row.since;
        EXPECT_EQ(RollsSinceEvent[12], 0) << row.since;
        EXPECT_EQ(RollStats[0][12], 1) << row.since;
    }
}

// An event whose count (or gap) is full is not counted, the roll reports it, and the
// events after it are still counted.
TEST(RollCounts, AFullCountIsReportedAndTheRestOfTheRollIsCounted) {
    // clang-format off
    const struct { const char* name; int shooter; std::int32_t* full; int event; } rows[] = {
        {"table session",       0, &RollStats[18][21],   21},
        {"shooter all sessions", 5, &RollStats[5 + 36][67], 67},
        {"short gap",           0, &EventGaps[17][5],    17},
        {"long gap count",      0, &EventGaps[86][200],  86},
    };
    // clang-format on
    for (const auto& row : rows) {
        Start(row.shooter, row.event == 86 ? 250 : 4);
        *row.full = kMax;
        Roll(1, 3);
        std::string first;
        EXPECT_TRUE(roll::TakeStepFailure(first)) << row.name;
        EXPECT_EQ(first, "Overflow counting roll event " + std::to_string(row.event)) << row.name;
        EXPECT_EQ(RollStats[0][row.event], 0) << row.name;
        EXPECT_EQ(RollsSinceEvent[row.event], row.event == 86 ? 251 : 5) << row.name;
        for (int e : {78, 86, 24, 26, 4, 17, 19, 21, 67, 71}) {
            if (e != row.event) {
                EXPECT_EQ(RollStats[0][e], 1) << row.name << " event " << e;
            }
        }
    }
    // The summed long gaps would pass the limit.
    Start(0, 259);
    EventGaps[73][0] = kMax - 200;
    Roll(3, 3);
    std::string first;
    EXPECT_TRUE(roll::TakeStepFailure(first));
    EXPECT_EQ(first, "Overflow counting roll event 73");
    EXPECT_EQ(EventGaps[73][200], 0);
    EXPECT_EQ(RollStats[0][14], 1);
}

TEST(RollCounts, OneEventOutsideTheTableOrForNoSeatIsNotCounted) {
    for (int n : {-1, kRollEvents}) {
        Start(0, 4);
        EXPECT_FALSE(CountRollEvent(n)) << n;
    }
    Start(9, 4);  // no such seat
    EXPECT_FALSE(CountRollEvent(4));
    EXPECT_EQ(RollStats[0][4], 0);
    Start(4, 4);
    EXPECT_TRUE(CountRollEvent(4));
    EXPECT_EQ(RollStats[4 + 18][4], 1);
    EXPECT_EQ(EventGaps[4][4], 1);
}

// The batch stops at the first event it cannot count and reports how many it counted.
TEST(RollCounts, AListStopsAtTheEventThatCannotBeCounted) {
    ClearTable();
    HandShooter = 2;
    RollStats[Scope(kAllSessions, 2)][9] = kMax;
    const std::int8_t events[] = {4, 9, 10};
    EXPECT_EQ(CountRollEvents(events, 3), 1);
    EXPECT_EQ(RollStats[0][4], 1);
    EXPECT_EQ(RollStats[0][9], 0);
    EXPECT_EQ(RollStats[0][10], 0);
    EXPECT_EQ(CountRollEvents(events + 2, 1), 1);
    const std::int8_t outside[] = {3, 91};
    EXPECT_EQ(CountRollEvents(outside, 2), 1);
    HandShooter = 9;  // no such seat: nothing is counted
    EXPECT_EQ(CountRollEvents(events, 1), 0);
    EXPECT_EQ(RollStats[0][4], 1);
}

}  // namespace
}  // namespace marlowen::testing

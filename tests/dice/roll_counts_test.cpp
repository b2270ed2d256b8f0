// The roll counts take each roll's events from lists worked out once and count them in
// the table's and the hand shooter's rows found once a roll. These tests count every
// roll of the dice the plain way as well, event by event and count by count, from
// the same starting figures (some counts and gaps at the point of overflowing), and
// compare every figure and the error the roll reports.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "base/errors.h"
#include "dice/roll_steps.h"
#include "dice_fixture.h"
#include "stats/rolls/roll_events.h"

namespace marlowen::testing {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// --- the plain way: every event counted on its own, each count checked on its own.
bool CountEvent(std::int32_t n) {
    if (n < 0 || n >= kRollEvents || HandShooter < 0 || HandShooter > 8) return false;
    std::vector<std::int32_t*> counts = {&RollStats[0][n], &RollStats[18][n], &RollStats[36][n]};
    if (HandShooter > 0) {
        for (int period : {0, 18, 36}) counts.push_back(&RollStats[period + HandShooter][n]);
    }
    for (const std::int32_t* c : counts)
        if (*c == kMax) return false;
    const std::int32_t gap = RollsSinceEvent[n];
    if (gap >= 200) {
        if (EventGaps[n][200] == kMax || EventGaps[n][0] > kMax - gap) return false;
    } else if (gap >= 0 && EventGaps[n][gap] == kMax) {
        return false;
    }
    for (std::int32_t* c : counts) ++*c;
    if (gap >= 200) {
        ++EventGaps[n][200];
        EventGaps[n][0] += gap;
    } else if (gap >= 0) {
        ++EventGaps[n][gap];
    }
    RollsSinceEvent[n] = 0;
    return true;
}
void Count(int event) {
    if (!CountEvent(event))
        roll::StepFailed("Overflow counting roll event " + std::to_string(event), 6);
}
void CountAll(std::initializer_list<int> events) {
    for (int e : events) Count(e);
}
void CountEither(int event, int a, int b) {
    if (Die1 == a || Die1 == b) Count(event);
}

void PlainCount() {
    const int s = HandShooter;
    if (RollStats[0][0] == 0) {
        HandCount[0] = 1;
        ++HandCount[18];
        ++HandCount[36];
        if (s > 0) {
            HandCount[s] = 1;
            ++HandCount[s + 18];
            ++HandCount[s + 36];
        }
    }
    for (int c : {0, 18, 36}) ++RollStats[c][0];
    for (int c : {18, 36})
        if (MostRollsInHand[c] < RollStats[0][0]) MostRollsInHand[c] = RollStats[0][0];
    if (s > 0) {
        for (int c : {s, s + 18, s + 36}) ++RollStats[c][0];
        for (int c : {s + 18, s + 36})
            if (MostRollsInHand[c] < RollStats[s][0]) MostRollsInHand[c] = RollStats[s][0];
    }
    for (int k = 0; k < kSeats; ++k)
        for (int p : {0, 18, 36}) ++RollsSeen[k + p];
    for (std::int32_t& since : RollsSinceEvent) ++since;
    Count(77 + Die1);
    Count(83 + Die2);
    // The combination of die 1 and die 2, and the Hot Roller way it makes.
    // clang-format off
    const int combination[6][6] = {
        {2, 22, 24, 27, 33, 39}, {23, 13, 29, 35, 41, 48}, {25, 30, 14, 43, 50, 54},
        {28, 36, 44, 15, 56, 60}, {34, 42, 51, 57, 16, 63}, {40, 49, 55, 61, 64, 12}};
    const int way[6][6] = {
        {0, 0, 0x1, 0x4, 0x10, 0}, {0, 0x2, 0x8, 0x20, 0, 0x80}, {0x1, 0x8, 0x40, 0, 0x100, 0x400},
        {0x4, 0x20, 0, 0x200, 0x800, 0x1000}, {0x10, 0, 0x100, 0x800, 0x2000, 0},
        {0, 0x80, 0x400, 0x1000, 0, 0}};
    // clang-format on
    Count(combination[Die1 - 1][Die2 - 1]);
    HotRollerWays |= way[Die1 - 1][Die2 - 1];
    switch (DiceTotal) {
        case 2:
            CountAll({21, 65, 66, 20, 69, 74});
            break;
        case 3:
            CountAll({3, 21, 65, 66, 20, 70, 74, 75});
            break;
        case 4:
            Count(4);
            CountEither(26, 1, 3);
            CountAll({21, 17, 19, 67, 71});
            break;
        case 5:
            Count(5);
            Count(Die1 == 1 || Die1 == 4 ? 31 : 32);
            CountAll({17, 18, 19, 67, 72});
            break;
        case 6:
            Count(6);
            CountEither(37, 1, 5);
            CountEither(38, 2, 4);
            CountAll({17, 18, 67, 73});
            break;
        case 7:
            Count(7);
            CountEither(45, 1, 6);
            CountEither(46, 2, 5);
            CountEither(47, 3, 4);
            CountAll({65, 76});
            break;
        case 8:
            Count(8);
            CountEither(52, 2, 6);
            CountEither(53, 3, 5);
            CountAll({17, 18, 68, 73});
            break;
        case 9:
            Count(9);
            CountEither(58, 3, 6);
            CountEither(59, 4, 5);
            CountAll({21, 17, 18, 19, 68, 72});
            break;
        case 10:
            Count(10);
            CountEither(62, 4, 6);
            CountAll({21, 17, 19, 68, 71});
            break;
        case 11:
            CountAll({11, 21, 65, 66, 70, 76, 77});
            break;
        case 12:
            CountAll({21, 65, 66, 20, 69, 75, 77});
            break;
        default:
            break;
    }
}

// Every figure the roll counts touch, and the error the roll reports.
struct Figures {
    std::vector<unsigned char> bytes;
    std::string first_error, last_error;
    bool operator==(const Figures&) const = default;
};
template <typename T>
void Append(std::vector<unsigned char>& bytes, const T& table) {
    const auto* p = reinterpret_cast<const unsigned char*>(&table);
    bytes.insert(bytes.end(), p, p + sizeof table);
}
Figures Take() {
    Figures f;
    Append(f.bytes, RollStats);
    Append(f.bytes, EventGaps);
    Append(f.bytes, RollsSinceEvent);
    Append(f.bytes, HandCount);
    Append(f.bytes, RollsSeen);
    Append(f.bytes, MostRollsInHand);
    Append(f.bytes, HotRollerWays);
    roll::TakeStepFailure(f.first_error);
    f.last_error = LastError;
    return f;
}

// The starting figures: `full` puts counts and gaps of several events at their limit,
// in the table's rows, the shooter's and the gaps, so that some events of most rolls
// cannot be counted and the ones after them still are.
void Start(int shooter, int hand_rolls, bool full) {
    ClearTable();
    LastError.clear();
    std::string ignored;
    roll::TakeStepFailure(ignored);
    HandShooter = shooter;
    for (int scope = 0; scope < kScopes; ++scope)
        for (int e = 0; e < kRollEvents; ++e) RollStats[scope][e] = (scope * 7 + e * 3) % 50;
    for (int c : {0, 18, 36}) RollStats[c][0] = hand_rolls;
    for (int e = 0; e < kRollEvents; ++e) {
        RollsSinceEvent[e] = (e * 37) % 230;  // short and long gaps
        for (int g = 0; g <= 200; ++g) EventGaps[e][g] = (e + g) % 9;
    }
    RollsSinceEvent[5] = -2;  // set so by a file: counted in no gap cell
    if (!full) return;
    RollStats[18][21] = kMax;            // the table's session: an event of many totals
    RollStats[0][80] = kMax;             // the table's hand: die 1 a three
    RollStats[shooter + 36][65] = kMax;  // the shooter's (or the table's) all sessions
    RollStats[shooter][47] = kMax;
    EventGaps[17][RollsSinceEvent[17] + 1] = kMax;
    RollsSinceEvent[73] = 260;
    EventGaps[73][0] = kMax - 200;  // the summed long gaps would overflow
    RollsSinceEvent[86] = 240;
    EventGaps[86][200] = kMax;
}

TEST(RollCounts, EveryRollCountsAsEventByEvent) {
    struct Case {
        int shooter, hand_rolls;
        bool full;
        int total;  // the total's rows counted; 0: the dice's total
    };
    const Case cases[] = {{0, 0, false, 0}, {3, 0, false, 0}, {8, 4, false, 0}, {0, 2, true, 0},
                          {5, 0, true, 0},  {2, 1, false, 9}, {6, 0, true, 4},  {1, 0, false, 1}};
    for (const Case& c : cases) {
        for (int d1 = 1; d1 <= 6; ++d1) {
            for (int d2 = 1; d2 <= 6; ++d2) {
                Start(c.shooter, c.hand_rolls, c.full);
                Die1 = d1;
                Die2 = d2;
                DiceTotal = c.total != 0 ? c.total : d1 + d2;
                PlainCount();
                const Figures plain = Take();
                Start(c.shooter, c.hand_rolls, c.full);
                Die1 = d1;
                Die2 = d2;
                DiceTotal = c.total != 0 ? c.total : d1 + d2;
                roll::CountRollStatistics();
                const Figures listed = Take();
                EXPECT_EQ(listed.first_error, plain.first_error) << d1 << "-" << d2;
                EXPECT_EQ(listed.last_error, plain.last_error) << d1 << "-" << d2;
                EXPECT_TRUE(listed.bytes == plain.bytes)
                    << d1 << "-" << d2 << " total " << DiceTotal << " shooter " << c.shooter
                    << (c.full ? " full" : "");
            }
        }
    }
}

TEST(RollCounts, OneEventCountsAsThePlainWay) {
    for (int shooter : {0, 5}) {
        for (int n = -1; n <= kRollEvents; ++n) {
            Start(shooter, 1, true);
            const bool plain_counted = CountEvent(n);
            const Figures plain = Take();
            Start(shooter, 1, true);
            EXPECT_EQ(CountRollEvent(n), plain_counted) << "event " << n;
            EXPECT_TRUE(Take() == plain) << "event " << n << " shooter " << shooter;
        }
    }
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

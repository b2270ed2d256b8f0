// Counting a roll: the hand it opens, the rolls of the table and the hand shooter,
// the rolls every seat has seen, and the roll events it matches.
#include <array>
#include <initializer_list>
#include <string>

#include "base/wide_vectors.h"
#include "dice/roll_steps.h"
#include "dice/state.h"
#include "dice/windows.h"
#include "game/state.h"
#include "stats/rolls/roll_events.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"

namespace marlowen::roll {
namespace {

// The combination event of die 1 (row) and die 2 (column), and the Hot Roller way it makes.
struct Combination {
    std::int8_t event;
    std::int16_t way;
};
// clang-format off
constexpr Combination kCombination[6][6] = {
    {{2, 0},       {22, 0},      {24, 0x1},     {27, 0x4},     {33, 0x10},    {39, 0}},
    {{23, 0},      {13, 0x2},    {29, 0x8},     {35, 0x20},    {41, 0},       {48, 0x80}},
    {{25, 0x1},    {30, 0x8},    {14, 0x40},    {43, 0},       {50, 0x100},   {54, 0x400}},
    {{28, 0x4},    {36, 0x20},   {44, 0},       {15, 0x200},   {56, 0x800},   {60, 0x1000}},
    {{34, 0x10},   {42, 0},      {51, 0x100},   {57, 0x800},   {16, 0x2000},  {63, 0}},
    {{40, 0},      {49, 0x80},   {55, 0x400},   {61, 0x1000},  {64, 0},       {12, 0}},
};
// clang-format on

// A roll's events in the order they are counted.
struct EventList {
    std::int8_t count = 0;
    std::int8_t event[12] = {};
};

// Builds the event lists of the total rows at compile time.
struct RowsBuilder {
    EventList list;
    int die1;
    constexpr void Count(int event) { list.event[list.count++] = static_cast<std::int8_t>(event); }
    constexpr void CountAll(std::initializer_list<int> events) {
        for (int e : events) Count(e);
    }
    // Either-order rows {event, a, b}: counted when die 1 is a or b.
    constexpr void CountEither(std::initializer_list<std::array<int, 3>> rows) {
        for (const std::array<int, 3>& r : rows) {
            if (die1 == r[1] || die1 == r[2]) Count(r[0]);
        }
    }
};

// The events of total t after the combination, the "either order" rows chosen by die 1.
constexpr EventList TotalRows(int t, int die1) {
    RowsBuilder b{{}, die1};
    switch (t) {
        case 2:
            b.CountAll({21, 65, 66, 20, 69, 74});
            break;
        case 3:
            b.CountAll({3, 21, 65, 66, 20, 70, 74, 75});
            break;
        case 4:
            b.Count(4);
            b.CountEither({{26, 1, 3}});
            b.CountAll({21, 17, 19, 67, 71});
            break;
        case 5:
            b.Count(5);
            b.Count(die1 == 1 || die1 == 4 ? 31 : 32);
            b.CountAll({17, 18, 19, 67, 72});
            break;
        case 6:
            b.Count(6);
            b.CountEither({{37, 1, 5}, {38, 2, 4}});
            b.CountAll({17, 18, 67, 73});
            break;
        case 7:
            b.Count(7);
            b.CountEither({{45, 1, 6}, {46, 2, 5}, {47, 3, 4}});
            b.CountAll({65, 76});
            break;
        case 8:
            b.Count(8);
            b.CountEither({{52, 2, 6}, {53, 3, 5}});
            b.CountAll({17, 18, 68, 73});
            break;
        case 9:
            b.Count(9);
            b.CountEither({{58, 3, 6}, {59, 4, 5}});
            b.CountAll({21, 17, 18, 19, 68, 72});
            break;
        case 10:
            b.Count(10);
            b.CountEither({{62, 4, 6}});
            b.CountAll({21, 17, 19, 68, 71});
            break;
        case 11:
            b.CountAll({11, 21, 65, 66, 70, 76, 77});
            break;
        case 12:
            b.CountAll({21, 65, 66, 20, 69, 75, 77});
            break;
        default:
            break;
    }
    return b.list;
}

// [total 2..12][die 1]: the total rows of every roll, worked out once.
constexpr auto kTotalRows = [] {
    std::array<std::array<EventList, 7>, 13> rows{};
    for (int t = 2; t <= 12; ++t)
        for (int d = 1; d <= 6; ++d) rows[std::size_t(t)][std::size_t(d)] = TotalRows(t, d);
    return rows;
}();

// [die 1 - 1][die 2 - 1]: every event of a roll after the roll count, in the order they
// are counted: the face of die 1, the face of die 2, the combination, the total's rows.
constexpr auto kRollEventLists = [] {
    std::array<std::array<EventList, 6>, 6> lists{};
    for (int d1 = 1; d1 <= 6; ++d1) {
        for (int d2 = 1; d2 <= 6; ++d2) {
            EventList& list = lists[std::size_t(d1 - 1)][std::size_t(d2 - 1)];
            RowsBuilder b{{}, d1};
            b.Count(77 + d1);
            b.Count(83 + d2);
            b.Count(kCombination[d1 - 1][d2 - 1].event);
            const EventList rows = TotalRows(d1 + d2, d1);
            for (int i = 0; i < rows.count; ++i) b.Count(rows.event[i]);
            list = b.list;
        }
    }
    return lists;
}();

// The events from `from` on after one that could not be counted: each that cannot is
// the roll's error, and the next ones are still counted.
[[gnu::noinline]] void CountRest(const std::int8_t* events, int count, int from) {
    for (int i = from; i < count;) {
        StepFailed("Overflow counting roll event " + std::to_string(events[i]), 6);
        ++i;
        if (i < count) i += CountRollEvents(events + i, count - i);
    }
}

// Counts events[0..count) in turn.
void CountList(const std::int8_t* events, int count) {
    const int counted = CountRollEvents(events, count);
    if (counted < count) CountRest(events, count, counted);
}

// Every roll takes every gap one further, laid out inline; in the wider vectors for the
// processors that have them, chosen by `HasWideVectors`.
[[gnu::always_inline]] inline void AgeEventGapsOf() {
#pragma GCC unroll 32
    for (std::int32_t& since : RollsSinceEvent) ++since;
}
__attribute__((target("avx2"))) void AgeEventGapsWide() {
    AgeEventGapsOf();
}
void AgeEventGaps() {
    if (HasWideVectors()) {
        AgeEventGapsWide();
    } else {
        AgeEventGapsOf();
    }
}

}  // namespace

void CountRollStatistics() {
    const int s = HandShooter;
    constexpr int hand = Scope(kCurrentHand, 0), session = Scope(kCurrentSession, 0),
                  all = Scope(kAllSessions, 0);
    if (RollStats[hand][0] == 0) {
        HandCount[hand] = 1;
        ++HandCount[session];
        ++HandCount[all];
        if (s > 0) {
            HandCount[Scope(kCurrentHand, s)] = 1;
            ++HandCount[Scope(kCurrentSession, s)];
            ++HandCount[Scope(kAllSessions, s)];
        }
    }
    ++RollStats[hand][0];
    ++RollStats[session][0];
    ++RollStats[all][0];
    for (int c : {session, all}) {
        if (MostRollsInHand[c] < RollStats[hand][0]) MostRollsInHand[c] = RollStats[hand][0];
    }
    if (s > 0) {
        ++RollStats[Scope(kCurrentHand, s)][0];
        ++RollStats[Scope(kCurrentSession, s)][0];
        ++RollStats[Scope(kAllSessions, s)][0];
        for (int c : {Scope(kCurrentSession, s), Scope(kAllSessions, s)}) {
            if (MostRollsInHand[c] < RollStats[Scope(kCurrentHand, s)][0])
                MostRollsInHand[c] = RollStats[Scope(kCurrentHand, s)][0];
        }
    }
    for (int k = 0; k <= 8; ++k) {
        ++RollsSeen[Scope(kCurrentHand, k)];
        ++RollsSeen[Scope(kCurrentSession, k)];
        ++RollsSeen[Scope(kAllSessions, k)];
    }
    AgeEventGaps();
    const Combination& combination = kCombination[Die1 - 1][Die2 - 1];
    if (DiceTotal == Die1 + Die2) {
        const EventList& events = kRollEventLists[std::size_t(Die1 - 1)][std::size_t(Die2 - 1)];
        CountList(events.event, events.count);
        HotRollerWays |= combination.way;
    } else {  // a total set apart from the dice: its rows
        const std::int8_t dice[3] = {static_cast<std::int8_t>(77 + Die1),
                                     static_cast<std::int8_t>(83 + Die2), combination.event};
        CountList(dice, 3);
        HotRollerWays |= combination.way;
        if (DiceTotal >= 2 && DiceTotal <= 12) {
            const EventList& rows = kTotalRows[std::size_t(DiceTotal)][std::size_t(Die1)];
            CountList(rows.event, rows.count);
        }
    }
    if (RYONWindowOpen) DrawRYONButtons();
}

}  // namespace marlowen::roll

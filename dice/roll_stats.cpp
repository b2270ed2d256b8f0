// Counting a roll: the hand it opens, the rolls of the table and the hand shooter,
// the rolls every seat has seen, and the roll events it matches.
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

// The events of a total after the combination, with the "either order" rows chosen
// by die 1: {total, rows..., 0}. -k means "the either-order row k when die 1 is in the pair".
struct EitherRow {
    std::int8_t event, a, b;  // counted when die 1 is a or b
};

void Count(int event) {
    if (!CountRollEvent(event))
        StepFailed("Overflow counting roll event " + std::to_string(event), 6);
}
void CountAll(std::initializer_list<int> events) {
    for (int e : events) Count(e);
}
void CountEither(std::initializer_list<EitherRow> rows) {
    for (const EitherRow& r : rows) {
        if (Die1 == r.a || Die1 == r.b) Count(r.event);
    }
}

void CountTotalRows(int t) {
    switch (t) {
        case 2:
            CountAll({21, 65, 66, 20, 69, 74});
            break;
        case 3:
            CountAll({3, 21, 65, 66, 20, 70, 74, 75});
            break;
        case 4:
            Count(4);
            CountEither({{26, 1, 3}});
            CountAll({21, 17, 19, 67, 71});
            break;
        case 5:
            Count(5);
            Count(Die1 == 1 || Die1 == 4 ? 31 : 32);
            CountAll({17, 18, 19, 67, 72});
            break;
        case 6:
            Count(6);
            CountEither({{37, 1, 5}, {38, 2, 4}});
            CountAll({17, 18, 67, 73});
            break;
        case 7:
            Count(7);
            CountEither({{45, 1, 6}, {46, 2, 5}, {47, 3, 4}});
            CountAll({65, 76});
            break;
        case 8:
            Count(8);
            CountEither({{52, 2, 6}, {53, 3, 5}});
            CountAll({17, 18, 68, 73});
            break;
        case 9:
            Count(9);
            CountEither({{58, 3, 6}, {59, 4, 5}});
            CountAll({21, 17, 18, 19, 68, 72});
            break;
        case 10:
            Count(10);
            CountEither({{62, 4, 6}});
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

}  // namespace

void CountRollStatistics() {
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
    ++RollStats[0][0];
    ++RollStats[18][0];
    ++RollStats[36][0];
    for (int c : {18, 36}) {
        if (MostRollsInHand[c] < RollStats[0][0]) MostRollsInHand[c] = RollStats[0][0];
    }
    if (s > 0) {
        ++RollStats[s][0];
        ++RollStats[s + 18][0];
        ++RollStats[s + 36][0];
        for (int c : {s + 18, s + 36}) {
            if (MostRollsInHand[c] < RollStats[s][0]) MostRollsInHand[c] = RollStats[s][0];
        }
    }
    for (int k = 0; k <= 8; ++k) {
        ++RollsSeen[k];
        ++RollsSeen[k + 18];
        ++RollsSeen[k + 36];
    }
    for (std::int32_t& since : RollsSinceEvent) ++since;
    Count(77 + Die1);
    Count(83 + Die2);
    const Combination& combination = kCombination[Die1 - 1][Die2 - 1];
    Count(combination.event);
    HotRollerWays |= combination.way;
    CountTotalRows(DiceTotal);
    if (RYONWindowOpen) DrawRYONButtons();
}

}  // namespace marlowen::roll

/*
 * Decides which rolls of two dice make a numbered event, and turns that yes-or-no test into a
 * percentage. RollEventProbability walks the 36 ordered rolls and asks RollMakesEvent about each,
 * so a change to an event's rule changes its probability as well. Rolls that pass are either
 * counted as equally likely or weighted from plane 1 of ProbabilityTable, which is read afresh on
 * every call.
 */
#include "odds/roll_event_probability.h"

#include <initializer_list>

#include "odds/state.h"

namespace marlowen {

namespace {

bool OneOf(std::int32_t v, std::initializer_list<std::int32_t> set) {
    for (std::int32_t s : set)
        if (v == s) return true;
    return false;
}

// The ordered pairs of the single-pair events 22..64, in event order: a pair, or the
// pair and its reverse for the "either order" rows.
struct PairEvent {
    std::int8_t event, a, b;
    // When set, the reverse order counts too: event 24 is met by 1-3 alone, event 26 by 1-3 and
    // 3-1, two rolls of the 36.
    bool either;
};
// clang-format off
constexpr PairEvent kPairs[] = {
    {22, 1, 2, false}, {23, 2, 1, false}, {24, 1, 3, false}, {25, 3, 1, false}, {26, 1, 3, true},
    {27, 1, 4, false}, {28, 4, 1, false}, {29, 2, 3, false}, {30, 3, 2, false}, {31, 1, 4, true},
    {32, 2, 3, true},  {33, 1, 5, false}, {34, 5, 1, false}, {35, 2, 4, false}, {36, 4, 2, false},
    {37, 1, 5, true},  {38, 2, 4, true},  {39, 1, 6, false}, {40, 6, 1, false}, {41, 2, 5, false},
    {42, 5, 2, false}, {43, 3, 4, false}, {44, 4, 3, false}, {45, 1, 6, true},  {46, 2, 5, true},
    {47, 3, 4, true},  {48, 2, 6, false}, {49, 6, 2, false}, {50, 3, 5, false}, {51, 5, 3, false},
    {52, 2, 6, true},  {53, 3, 5, true},  {54, 3, 6, false}, {55, 6, 3, false}, {56, 4, 5, false},
    {57, 5, 4, false}, {58, 3, 6, true},  {59, 4, 5, true},  {60, 4, 6, false}, {61, 6, 4, false},
    {62, 4, 6, true},  {63, 5, 6, false}, {64, 6, 5, false},
};
// clang-format on

}  // namespace

bool RollMakesEvent(std::int32_t event, std::int32_t d1, std::int32_t d2) {
    const std::int32_t t = d1 + d2;
    if (event == 0) return true;
    if (event >= 2 && event <= 12) return t == event;
    // Doubles only: event 13 needs total 4 as 2-2, so 1-3 fails, and event 16 needs total 10 as
    // 5-5.
    if (event >= 13 && event <= 16) return d1 == d2 && t == 2 * (event - 11);
    if (event >= 22 && event <= 64) {
        // The lookup goes by position, not by the event field, so kPairs must stay in order
        // without gaps from 22 to 64.
        const PairEvent& p = kPairs[event - 22];
        return (d1 == p.a && d2 == p.b) || (p.either && d1 == p.b && d2 == p.a);
    }
    // One die alone decides here and in the next range: 78 is a 1 on the first die, 84 a 1 on the
    // second.
    if (event >= 78 && event <= 83) return d1 == event - 77;
    if (event >= 84 && event <= 89) return d2 == event - 83;
    switch (event) {
        case 17:
            return OneOf(t, {4, 5, 6, 8, 9, 10});
        case 18:
            return OneOf(t, {5, 6, 8, 9});
        case 19:
            return OneOf(t, {4, 5, 9, 10});
        case 20:
            return OneOf(t, {2, 3, 12});
        case 21:
            return OneOf(t, {2, 3, 4, 9, 10, 11, 12});
        case 65:
            return OneOf(t, {2, 3, 7, 11, 12});
        case 66:
            return OneOf(t, {2, 3, 11, 12});
        case 67:
            return OneOf(t, {4, 5, 6});
        case 68:
            return OneOf(t, {8, 9, 10});
        case 69:
            return OneOf(t, {2, 12});
        case 70:
            return OneOf(t, {3, 11});
        case 71:
            return OneOf(t, {4, 10});
        case 72:
            return OneOf(t, {5, 9});
        case 73:
            return OneOf(t, {6, 8});
        case 74:
            return OneOf(t, {2, 3});
        case 75:
            return OneOf(t, {3, 12});
        case 76:
            return OneOf(t, {7, 11});
        case 77:
            return OneOf(t, {11, 12});
        // Numbers with no rule, such as 1 and 90, end here and so get probability 0.
        default:
            return false;
    }
}

double RollEventProbability(std::int32_t event, std::int32_t mode) {
    // Answered without summing, so the result is exactly 100 even if the table's weights add up to
    // slightly more or less.
    if (event == 0) return 100;
    double percent = 0;
    std::int32_t ways = 0;
    for (std::int32_t d1 = 1; d1 <= 6; ++d1) {
        for (std::int32_t d2 = 1; d2 <= 6; ++d2) {
            if (!RollMakesEvent(event, d1, d2)) continue;
            if (mode == 0) {
                ++ways;
            } else {
                // The weight cell of the pair: row total - 1; column by die 1 and total.
                const std::int32_t t = d1 + d2;
                // Combinations start at column 2 in each row. Above 7 the lowest first die is t -
                // 6, hence the shift: 3-6 gives 3 - 9 + 8 = 2, and 4-5 gives column 3, both in row
                // 8.
                const std::int32_t c = t <= 7 ? d1 + 1 : d1 - t + 8;
                // A weight of 100000 is certainty, so dividing by 1000 gives percent.
                percent += ProbabilityTable[1][c][t - 1] / 1000.0;
            }
        }
    }
    return mode == 0 ? ways * 100.0 / 36 : percent;
}

}  // namespace marlowen

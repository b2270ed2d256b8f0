// The table's history as script variables: hands and their records, come-out results
// by total, points established, made and missed, and roll events against their
// probability with a chi-square test of the dice.
#include <cmath>
#include <initializer_list>

#include "autobet/runtime/readers.h"
#include "autobet/runtime/runtime_calls.h"
#include "odds/roll_event_probability.h"
#include "odds/state.h"
#include "stats/rolls/chi_square.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"

namespace marlowen::readers {

namespace {

// Roll events of the permutation die1.die2 and of the combination (order ignored).
// clang-format off
constexpr std::int8_t kPermutation[6][6] = {
    {2, 22, 24, 27, 33, 39},
    {23, 13, 29, 35, 41, 48},
    {25, 30, 14, 43, 50, 54},
    {28, 36, 44, 15, 56, 60},
    {34, 42, 51, 57, 16, 63},
    {40, 49, 55, 61, 64, 12},
};
// Symmetric, so both orders of a pair give one event: 3-4 and 4-3 are both 47 here, but 43 and 44
// in kPermutation. Doubles carry the same numbers in both tables, and 1-2 and 5-6 share events 3
// and 11 with the totals, since no other pair makes those sums.
constexpr std::int8_t kCombination[6][6] = {
    {2, 3, 26, 31, 37, 45},
    {3, 13, 32, 38, 46, 52},
    {26, 32, 14, 47, 53, 58},
    {31, 38, 47, 15, 59, 62},
    {37, 46, 53, 59, 16, 11},
    {45, 52, 58, 62, 11, 12},
};
// clang-format on

// The X qualifier's families of roll events (none given: inferred from the selector).
enum Family : std::int32_t {
    kInferred = AutoBetWager::InferredFamily,
    // The five families from here to kDie2 must stay consecutive and in this order: ChiSquareOf
    // uses the distance from kTotals as an index into kFamilyEvents.
    kTotals = AutoBetWager::Totals,
    kCombinations = AutoBetWager::Combinations,
    kPermutations = AutoBetWager::Permutations,
    kDie1 = AutoBetWager::Die1Faces,
    kDie2 = AutoBetWager::Die2Faces,
};

// The roll event that a selector names in a family; -1 with AutoBetErrorCode set.
std::int32_t EventOf(std::int32_t family, double selector) {
    switch (family) {
        case kTotals:
            // Selector 0 stands for the whole family and gives event 0, whose RollStats entry is
            // the number of rolls. The other families treat 0 the same way.
            if (selector == 0 || (IsWhole(selector) && selector >= 2 && selector <= 12))
                return static_cast<std::int32_t>(selector);
            AutoBetErrorCode = AutoBetError::TotalOutOfLimits;
            return -1;
        case kCombinations:
        case kPermutations:
            if (selector == 0) return 0;
            // The selector is written as die1.die2 and compared with all 36 pairs: 3.4 matches a =
            // 3, b = 4 and gives event 43 as a permutation or 47 as a combination. A value such as
            // 3.7 or 7.1 matches none and ends in the error below.
            for (int a = 1; a <= 6; ++a) {
                for (int b = 1; b <= 6; ++b) {
                    // 34 / 10.0 is the double nearest to 3.4, as the script wrote it.
                    if (selector == (10 * a + b) / 10.0)
                        return family == kPermutations ? kPermutation[a - 1][b - 1]
                                                       : kCombination[a - 1][b - 1];
                }
            }
            AutoBetErrorCode = AutoBetError::PermutationOutOfLimits;
            return -1;
        case kDie1:
        case kDie2:
            if (selector == 0) return 0;
            // Faces of the first die are events 78 to 83 and those of the second 84 to 89, so face
            // 3 is 80 or 86.
            if (IsWhole(selector) && selector >= 1 && selector <= 6)
                return static_cast<std::int32_t>(selector) + (family == kDie1 ? 77 : 83);
            AutoBetErrorCode = AutoBetError::DieFaceOutOfLimits;
            return -1;
        default: {
            // Without one of the five families the selector is itself the event number, rounded.
            // The test is written in the negative so that NaN fails it too and never reaches the
            // cast.
            const double e = RoundHalfEven(selector);
            if (!(e >= 0 && e < kRollEvents)) SubscriptFault();
            return static_cast<std::int32_t>(e);
        }
    }
}

// The events a chi-square of a whole family adds up, made once.
struct EventList {
    // Sized for the largest family, the 36 permutations.
    std::int8_t events[36];
    int count;
};
constexpr EventList MakeFamilyEvents(std::int32_t family) {
    EventList list{};
    switch (family) {
        case kTotals:
            for (int t = 2; t <= 12; ++t) list.events[list.count++] = static_cast<std::int8_t>(t);
            break;
        case kCombinations:
            // Starting b at a takes each unordered pair once, 21 in all. Starting at 0 would add
            // 3-4 and 4-3 as two cells holding the same count.
            for (int a = 0; a < 6; ++a)
                for (int b = a; b < 6; ++b) list.events[list.count++] = kCombination[a][b];
            break;
        case kPermutations:
            for (const auto& row : kPermutation)
                for (std::int8_t e : row) list.events[list.count++] = e;
            break;
        case kDie1:
        case kDie2:
            for (int f = 1; f <= 6; ++f)
                list.events[list.count++] =
                    static_cast<std::int8_t>(f + (family == kDie1 ? 77 : 83));
            break;
        default:
            break;
    }
    return list;
}
constexpr EventList kFamilyEvents[5] = {MakeFamilyEvents(kTotals), MakeFamilyEvents(kCombinations),
                                        MakeFamilyEvents(kPermutations), MakeFamilyEvents(kDie1),
                                        MakeFamilyEvents(kDie2)};

// The default zeros are also what a test with nothing to add up returns.
struct ChiSquare {
    double statistic = 0;
    std::int32_t df = 0;
};

// -1 for the percentage-dice table, 0 for fair dice: the dice in use.
std::int32_t DiceInUse() {
    return ProbabilityActive ? -1 : 0;
}

// Sums (count - expected)² / expected. An event of 1 or more is tested alone and leaves df at 0;
// event 0 tests every cell of the family.
ChiSquare ChiSquareOf(int scope, std::int32_t family, std::int32_t event) {
    const double rolls = RollStats[scope][0];
    ChiSquare c;
    if (event >= 1) {
        // Probabilities are percentages, hence the division by 100. With 3600 rolls and an event
        // at 16.6667 percent about 600 are expected; a count of 630 gives 30 * 30 / 600 = 1.5.
        const double expected = rolls * RollEventProbability(event, DiceInUse()) / 100;
        if (expected <= 0) {
            AutoBetErrorCode = AutoBetError::DivisionByZero;
            return c;
        }
        const double d = RollStats[scope][event] - expected;
        c.statistic = d * d / expected;
        return c;
    }
    // Event 0 with a family outside the table has no cells to add up, and the check keeps the
    // index below in range.
    if (family < kTotals || family > kDie2) return c;
    const EventList& list = kFamilyEvents[family - kTotals];
    std::int32_t cells = 0;
    for (int i = 0; i < list.count; ++i) {
        const std::int32_t e = list.events[i];
        const double expected = rolls * RollEventProbability(e, DiceInUse()) / 100;
        // A cell that cannot be expected is left out of both the sum and the degrees of freedom,
        // which avoids dividing by zero. With no rolls every cell is skipped, giving 0 and 0
        // without the error that a single event raises.
        if (expected <= 0) continue;
        const double d = RollStats[scope][e] - expected;
        c.statistic += d * d / expected;
        ++cells;
    }
    // One less than the cells used: 10 for the eleven totals, 35 for the permutations, 5 for one
    // die.
    c.df = cells > 0 ? cells - 1 : 0;
    return c;
}

double RollStatistic(std::int32_t code, int scope, std::int32_t family, double selector) {
    // A fraction such as 3.4 must be a permutation, and a whole number below 78 is taken as a
    // total, so 13 to 77 are refused by EventOf. From 78 on the family stays inferred and the
    // selector is read as an event number: 80 is face 3 of the first die.
    if (family == kInferred) {
        if (!IsWhole(selector))
            family = kPermutations;
        else if (selector < 78)
            family = kTotals;
    }
    const std::int32_t e = EventOf(family, selector);
    // EventOf has already set the error code; going on would index the tables with -1.
    if (e < 0) return 0;
    const double rolls = RollStats[scope][0];
    // The Probable figures follow the dice in use, while True always asks for mode 0 and Skew for
    // mode -1, whichever dice are active.
    auto p = [e](std::int32_t mode) { return RollEventProbability(e, mode); };
    switch (code) {
        case AutoBetVariable::RollEventPercentProbable:
            return p(DiceInUse());
        case AutoBetVariable::RollEventCountProbable:
            return rolls * p(DiceInUse()) / 100;
        case AutoBetVariable::RollEventPercent:
            return rolls < 1 ? 0 : RollStats[scope][e] * 100.0 / rolls;
        case AutoBetVariable::RollEventCount:
            return RollStats[scope][e];
        case AutoBetVariable::RollsSinceEvent:
            // This table has no scope index, so seat and period do not change the answer.
            return e == 0 ? 0 : RollsSinceEvent[e];
        case AutoBetVariable::RollEventPercentTrue:
            return p(0);
        case AutoBetVariable::RollEventCountTrue:
            return rolls * p(0) / 100;
        case AutoBetVariable::RollEventCountSkew:
            return rolls * p(-1) / 100;
        case AutoBetVariable::RollEventPercentSkew:
            return p(-1);
        case AutoBetVariable::ChiSquare:
            return ChiSquareOf(scope, family, e).statistic;
        case AutoBetVariable::Pvalue: {
            const ChiSquare c = ChiSquareOf(scope, family, e);
            // After a failed test the statistic is only its default 0, which must not be turned
            // into a p-value.
            return AutoBetErrorCode != 0 ? 0 : Chi2Pval(c.statistic, c.df);
        }
        case AutoBetVariable::DegreesOfFreedom:
            return ChiSquareOf(scope, family, e).df;
        default:
            return 0;
    }
}

// Come-out results of one kind (1 come-out rolls, 2 passes, 3 misses) summed over totals.
double SumOver(int scope, int kind, std::initializer_list<int> totals) {
    double sum = 0;
    for (int t : totals) sum += HandsByTotal[scope][t][kind];
    return sum;
}
double AllTotals(int scope, int kind) {
    return SumOver(scope, kind, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
}

double Hands(std::int32_t code, int scope) {
    const double hands = HandCount[scope];
    // Averages are 0 until a hand has been counted, which avoids a division by zero.
    auto per_hand = [hands](double v) { return hands < 1 ? 0 : v / hands; };
    switch (code) {
        case AutoBetVariable::Hands:
            return HandCount[scope];
        case AutoBetVariable::MostRollsInHand:
            return MostRollsInHand[scope];
        case AutoBetVariable::AverageRollsPerHand:
            return per_hand(RollStats[scope][0]);
        case AutoBetVariable::MostComeOutRollsInHand:
            return MostComeOutRollsInHand[scope];
        case AutoBetVariable::AverageComeOutRollsPerHand:
            return per_hand(AllTotals(scope, 1));
        case AutoBetVariable::MostPassesInHand:
            return MostPassesInHand[scope];
        case AutoBetVariable::AveragePassesPerHand:
            return per_hand(AllTotals(scope, 2));
        case AutoBetVariable::MostMissesInHand:
            return MostMissesInHand[scope];
        // The one remaining code of the 1500 to 1508 range: average misses per hand.
        default:
            return per_hand(AllTotals(scope, 3));
    }
}

double ComeOutResults(std::int32_t code, int scope, double selector) {
    // Codes run in pairs, one pair per kind, with the count first and the percentage second: 2600
    // and 2601 are come-out rolls, 2602 and 2603 passes, 2604 and 2605 misses.
    const int kind = (code - 2600) / 2 + 1;
    const std::int32_t t = RoundToLong(selector);
    double count;
    // Besides a single total, 0 adds up all of them, 14 the totals that are not points (2, 3, 7,
    // 11, 12) and 15 the six point numbers. Anything else, 13 included, is a subscript fault.
    if (t >= 2 && t <= 12)
        count = HandsByTotal[scope][t][kind];
    else if (t == 0)
        count = AllTotals(scope, kind);
    else if (t == 14)
        count = SumOver(scope, kind, {2, 3, 7, 11, 12});
    else if (t == 15)
        count = SumOver(scope, kind, {4, 5, 6, 8, 9, 10});
    else
        SubscriptFault();
    if ((code - 2600) % 2 == 0) return count;
    // The base is all come-out rolls, not those of the chosen total: 30 passes in 120 come-outs
    // read as 25.
    const double comeouts = AllTotals(scope, 1);
    return comeouts == 0 ? count : count * 100 / comeouts;
}

double Points(std::int32_t code, int scope, std::int32_t x, double selector) {
    // Here x is 6, 7 or 8 for points established, made or missed, which become kinds 1 to 3 of
    // HandsByTotal. A come-out roll of a point number is what establishes it, so kind 1 serves for
    // that.
    const int kind = x - 5;
    if (kind < 1 || kind > 3) SubscriptFault();
    const std::int32_t y = RoundToLong(selector);
    double count;
    if (y == 4 || y == 5 || y == 6 || y == 8 || y == 9 || y == 10) {
        count = HandsByTotal[scope][y][kind];
    } else if (y == 0) {
        count = SumOver(scope, kind, {4, 5, 6, 8, 9, 10});
    } else {
        AutoBetErrorCode = AutoBetError::PointsOutOfLimits;
        return 0;
    }
    // 4606 is the count and 4607 its share of all come-out rolls, including those that set no
    // point: 18 sixes in 200 come-outs give 9.
    if (code == 4606) return count;
    const double comeouts = AllTotals(scope, 1);
    return comeouts <= 0 ? 0 : count * 100 / comeouts;
}

}  // namespace

double StatisticVariable(std::int32_t code, std::int32_t seat, std::int32_t period, std::int32_t x,
                         double selector) {
    // Seat and period are folded into one scope index used by all the tables with a scope. The
    // meaning of x depends on the code: a family for roll events, 6 to 8 for points, and unused
    // for hands and come-out results.
    const int scope = ScopeOf(seat, period);
    if (code >= 1500 && code <= 1508) return Hands(code, scope);
    if (code >= 2600 && code <= 2605) return ComeOutResults(code, scope, selector);
    if (code == 4606 || code == 4607) return Points(code, scope, x, selector);
    return RollStatistic(code, scope, x, selector);
}

}  // namespace marlowen::readers

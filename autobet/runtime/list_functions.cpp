// The list functions of scripts: Highest, Lowest, Highest$, Lowest$, Average, StdDev,
// Sum and Count over the elements of their argument list, each element counted only
// when it passes the qualifier in force ("> 5" and the like) at its place in the list.
#include <cmath>

#include "autobet/runtime/readers.h"
#include "autobet/runtime/runtime_calls.h"

namespace marlowen::readers {

namespace {

namespace Tk = AutoBetTokenKind;

// Walk steps through an argument list once and hands each element that passes to a visitor;
// ListFunction picks the visitor by function code and writes its result over the call record.
// Elements are passed by position, so Highest and Lowest can copy the winning record whole, texts
// included. A comparison in the list governs the elements after it until the next one: for 3, > 5,
// 7, 4 the 3 is counted unconditionally, 7 passes and 4 fails, so Sum gives 10.
struct Walk {
    std::int32_t p;
    bool texts;  // Highest$ and Lowest$ compare as texts

    // Calls `visit` with the position of every counted element; the list end's position.
    template <typename Visit>
    std::int32_t Run(bool count_nonzero, Visit visit) const {
        // Count starts as if "<> 0" stood first, so zeros are left out until the list brings its
        // own comparison; for the others 0 means no test yet.
        std::int32_t op = count_nonzero ? Tk::NotEqual : 0;
        AutoBetInstruction operand{Tk::Number, 0};
        std::int32_t q = p + 1;
        for (; Rec(q).kind != Tk::ListEnd; ++q) {
            const AutoBetInstruction& r = Rec(q);
            if (IsComparisonKind(r.kind)) {
                op = r.kind;
                // Stepping q here consumes the operand, which would otherwise be counted as an
                // element itself.
                operand = Rec(++q);
                continue;
            }
            if (!IsValueKind(r.kind)) continue;
            if (op != 0) {
                const std::int32_t pass =
                    texts ? CompareStrings(r, op, operand) : CompareNumbers(r, op, operand);
                if (pass == 0) continue;
            }
            visit(q);
        }
        return q;
    }
};

}  // namespace

std::int32_t ListFunction(std::int32_t p) {
    const std::int32_t code = RoundToLong(Rec(p).value);
    const bool texts = code == AutoBetFunction::HighestText || code == AutoBetFunction::LowestText;
    const Walk walk{p, texts};
    AutoBetInstruction result{Tk::Number, 0};
    std::int32_t end = 0;
    switch (code) {
        case AutoBetFunction::Highest:
        case AutoBetFunction::Lowest:
        case AutoBetFunction::HighestText:
        case AutoBetFunction::LowestText: {
            const std::int32_t better =
                code == AutoBetFunction::Highest || code == AutoBetFunction::HighestText
                    ? Tk::Greater
                    : Tk::Less;
            // 0 can mean "none yet" because elements start at p + 1.
            std::int32_t best = 0;
            end = walk.Run(false, [&](std::int32_t q) {
                if (best == 0) {
                    best = q;
                    return;
                }
                const std::int32_t wins = texts ? CompareStrings(Rec(q), better, Rec(best))
                                                : CompareNumbers(Rec(q), better, Rec(best));
                // The comparison is strict, so of equal elements the earliest stays.
                if (wins != 0) best = q;
            });
            if (best != 0)
                result = Rec(best);
            else if (texts)
                result = {Tk::String, 0};
            break;
        }
        case AutoBetFunction::Average:
        case AutoBetFunction::StdDev:
        case AutoBetFunction::Sum:
        case AutoBetFunction::Count: {
            double sum = 0, count = 0;
            end = walk.Run(code == AutoBetFunction::Count, [&](std::int32_t q) {
                sum += NumberOf(Rec(q));
                ++count;
            });
            if (code == AutoBetFunction::Sum) result.value = Finite(sum);
            if (code == AutoBetFunction::Count) result.value = count;
            if (code == AutoBetFunction::Average)
                result.value = count > 0 ? Finite(sum / count) : 0;
            if (code == AutoBetFunction::StdDev && count > 0) {
                const double mean = sum / count;
                double squares = 0;
                // A second pass is needed because the mean is known only after the first. It must
                // select the same elements, hence the same false; the divisor is the full count: 2
                // and 4 give mean 3, squares 2, result 1.
                walk.Run(false, [&](std::int32_t q) {
                    const double d = NumberOf(Rec(q)) - mean;
                    squares += d * d;
                });
                result.value = Finite(std::sqrt(squares / count));
            }
            break;
        }
        default:
            throw Fault(5, "Invalid procedure call or argument");
    }
    // On an error the call record stays as it was. The distance to the list end is returned either
    // way, as Round does.
    if (AutoBetErrorCode != 0) return end - p;
    Rec(p) = result;
    return end - p;
}

}  // namespace marlowen::readers

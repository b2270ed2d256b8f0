// The list functions of scripts: Highest, Lowest, Highest$, Lowest$, Average, StdDev,
// Sum and Count over the elements of their argument list, each element counted only
// when it passes the qualifier in force ("> 5" and the like) at its place in the list.
#include <cmath>

#include "autobet/runtime/readers.h"
#include "autobet/runtime/runtime_calls.h"

namespace marlowen::readers {

namespace {

namespace K = AutoBetTokenKind;

struct Walk {
    std::int32_t p;
    bool texts;  // Highest$ and Lowest$ compare as texts

    // Calls `visit` with the position of every counted element; the list end's position.
    template <typename Visit>
    std::int32_t Run(bool count_nonzero, Visit visit) const {
        std::int32_t op = count_nonzero ? K::NotEqual : 0;
        AutoBetInstruction operand{K::Number, 0};
        std::int32_t q = p + 1;
        for (; Rec(q).kind != K::ListEnd; ++q) {
            const AutoBetInstruction& r = Rec(q);
            if (IsComparisonKind(r.kind)) {
                op = r.kind;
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
    const bool texts = code == 132 || code == 133;
    const Walk walk{p, texts};
    AutoBetInstruction result{K::Number, 0};
    std::int32_t end = 0;
    switch (code) {
        case 126:
        case 127:
        case 132:
        case 133: {
            const std::int32_t better = code == 126 || code == 132 ? K::Greater : K::Less;
            std::int32_t best = 0;
            end = walk.Run(false, [&](std::int32_t q) {
                if (best == 0) {
                    best = q;
                    return;
                }
                const std::int32_t wins = texts ? CompareStrings(Rec(q), better, Rec(best))
                                                : CompareNumbers(Rec(q), better, Rec(best));
                if (wins != 0) best = q;
            });
            if (best != 0)
                result = Rec(best);
            else if (texts)
                result = {K::String, 0};
            break;
        }
        case 128:
        case 129:
        case 130:
        case 131: {
            double sum = 0, count = 0;
            end = walk.Run(code == 131, [&](std::int32_t q) {
                sum += NumberOf(Rec(q));
                ++count;
            });
            if (code == 130) result.value = Finite(sum);
            if (code == 131) result.value = count;
            if (code == 128) result.value = count > 0 ? Finite(sum / count) : 0;
            if (code == 129 && count > 0) {
                const double mean = sum / count;
                double squares = 0;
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
    if (AutoBetErrorCode != 0) return end - p;
    Rec(p) = result;
    return end - p;
}

}  // namespace marlowen::readers

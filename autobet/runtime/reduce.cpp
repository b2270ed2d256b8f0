// Run-time reduction of one group of a statement, and the assignments and bet actions
// that carry out what is left. Precedence is the order of the passes.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "autobet/compiler/code.h"
#include "autobet/runtime/interp.h"
#include "autobet/runtime/kind_bits.h"
#include "autobet/runtime/runtime_calls.h"
#include "bets/working.h"
#include "game/bet_kinds.h"

namespace marlowen {

namespace Tk = AutoBetTokenKind;

namespace {

// Reads the number at the start of a text and ignores what follows, so "12 units" gives 12. When
// strtod finds no number it leaves `end` at `s`, and the result is 0 rather than an error.
double Val(const std::string& text) {
    const char* s = text.c_str();
    while (*s == ' ') ++s;
    char* end = nullptr;
    const double v = std::strtod(s, &end);
    return end == s ? 0 : v;
}

double NumberOf(std::int32_t kind, double value) {
    if (kind == Tk::String) return Val(ValueToString({kind, value}));
    return value;
}

// Removes records from..to inclusive.
void RemoveRange(std::int32_t from, std::int32_t to) {
    if (to < from) return;
    // RemoveStatementRecords takes the last record to keep and a count, hence `from - 1`. Removing
    // 4..6 is the call (3, 3).
    RemoveStatementRecords(from - 1, to - from + 1, GroupEnd);
}

// Finds the first ListEnd at or after `p`. With none there the result is StatementLength + 1, one
// past the statement.
std::int32_t ListEndFrom(std::int32_t p) {
    while (p <= StatementLength && StatementRecord(p).kind != Tk::ListEnd) ++p;
    return p;
}

bool Binary(std::int32_t k, std::int32_t a, std::int32_t b) {
    return StatementRecord(k).kind == a || StatementRecord(k).kind == b;
}

// Passes 4, 6, 7, 8: left op right into the left record; `check` stops on an error.
bool ArithmeticPass(std::int32_t a, std::int32_t b, bool check) {
    // GroupStart and GroupEnd lie just outside the group, so the first record that can have a left
    // operand is GroupStart + 2 and the last that can have a right one is GroupEnd - 2. Equal
    // ranks reduce from the left: for 8 / 2 * 3 in records 1..5, k = 2 puts 4 into record 1, then
    // k = 2 again finds the * and makes 12.
    std::int32_t k = GroupStart + 2;
    while (k <= GroupEnd - 2) {
        if (Binary(k, a, b)) {
            ApplyArithmeticOperator(StatementRecord(k - 1), StatementRecord(k).kind,
                                    StatementRecord(k + 1));
            if (check && AutoBetErrorCode != 0) return false;
            // The operator and its right operand go, and the next operator moves down to `k`, so
            // `k` must not advance here.
            RemoveStatementRecords(k - 1, 2, GroupEnd);
        } else {
            ++k;
        }
    }
    return true;
}

// Replaces comparisons by their truth value, -1 for true and 0 for false, working from the left.
// Either side may be a value or an AnyAll list. A result becomes the left operand of a comparison
// that follows it.
void ComparisonPass() {
    std::int32_t k = GroupStart + 2;
    while (k <= GroupEnd - 2) {
        if (!IsComparisonKind(StatementRecord(k).kind)) {
            ++k;
            continue;
        }
        const std::int32_t op = StatementRecord(k).kind;
        const std::int32_t l = k - 1, r = k + 1;
        if (IsValueKind(StatementRecord(l).kind)) {
            if (IsValueKind(StatementRecord(r).kind)) {
                StatementRecord(l) = {Tk::Number, static_cast<double>(CompareValues(
                                                      StatementRecord(l), op, StatementRecord(r)))};
                RemoveStatementRecords(l, 2, GroupEnd);
            } else if (StatementRecord(r).kind == Tk::AnyAll) {
                // The list's end is found first, because the operator and the whole list are
                // removed together. With the operator in record 2 and a list in 3..6, records 2..6
                // go and the result stays in record 1.
                const std::int32_t e = ListEndFrom(r);
                StatementRecord(l) = {Tk::Number, static_cast<double>(CompareAnyAll(op, l, r))};
                RemoveRange(k, e);
            } else {
                ++k;
            }
        } else if (StatementRecord(l).kind == Tk::ListEnd) {
            // The left side is a list seen from its end, so walk back to its header. Reaching 0
            // means that there is no header, and the operator is then left alone.
            std::int32_t a = l;
            while (a > 0 && StatementRecord(a).kind != Tk::AnyAll) --a;
            // A list that holds a TargetVariable is something to assign to, not to compare. It
            // must stay whole, with its operator, for ExecuteAssignmentOrAction.
            bool target = false;
            for (std::int32_t q = a + 1; q < l; ++q)
                if (StatementRecord(q).kind == Tk::TargetVariable) target = true;
            if (a == 0 || target) {
                ++k;
                continue;
            }
            const bool all = StatementRecord(a).value == 3;
            // The starting result is also the answer when no element is compared, because the list
            // is empty or its filter rejects everything: true for "all", false for "any".
            std::int32_t result = all ? -1 : 0;
            std::int32_t filter_op = 0, filter_pos = 0;
            for (std::int32_t q = a + 1;
                 q <= StatementLength && StatementRecord(q).kind != Tk::ListEnd; ++q) {
                // A comparison operator inside the list is a filter on the elements after it, and
                // a later one replaces it. The record behind it is the filter's operand, so both
                // are stepped over. In a list > 5, 3, 8 the 3 is skipped and the 8 is compared.
                if (IsComparisonKind(StatementRecord(q).kind)) {
                    filter_op = StatementRecord(q).kind;
                    filter_pos = q + 1;
                    ++q;
                    continue;
                }
                if (!IsValueKind(StatementRecord(q).kind)) continue;
                if (filter_op != 0 &&
                    !CompareValues(StatementRecord(q), filter_op, StatementRecord(filter_pos)))
                    continue;
                // When the right side is a list too, each left element that passes the filter is
                // tested against that whole list.
                const std::int32_t v =
                    StatementRecord(r).kind == Tk::AnyAll
                        ? CompareAnyAll(op, q, r)
                        : CompareValues(StatementRecord(q), op, StatementRecord(r));
                result = v;
                // One false element settles "all" and one true element settles "any". Otherwise
                // the last element's result stands, which by then equals that of the elements
                // before it.
                if (all && v == 0) break;
                if (!all && v == -1) break;
            }
            // Locate the end of the right side before anything is removed, since the removal
            // shifts the positions.
            const std::int32_t last = StatementRecord(r).kind == Tk::AnyAll ? ListEndFrom(r) : r;
            StatementRecord(a) = {Tk::Number, static_cast<double>(result)};
            RemoveRange(a + 1, last);
            // The header now holds the result, and whatever followed the comparison starts at a +
            // 1, so a chained operator is met next.
            k = a + 1;
        } else {
            ++k;
        }
    }
}

using kindbits::Bits;
using kindbits::IsFunction;
using kindbits::IsReference;
using kindbits::kComparisons;
using kindbits::OperatorBit;

constexpr std::uint64_t kLogic = Bits({Tk::And, Tk::Or, Tk::Xor});

// A reference at `j` that starts a "thru" range (pass 2's test).
bool StartsRange(std::int32_t j) {
    // TokenClass gives the number of qualifier records behind the reference, and a Thru must come
    // right after them. With 4 qualifiers and `j` = 1 that is record 6. The bound is tested first
    // so that the read stays inside the statement.
    const std::int32_t c = TokenClass(RoundToLong(StatementRecord(j).value));
    return j + c + 1 <= StatementLength && StatementRecord(j + c + 1).kind == Tk::Thru;
}

// What the group holds, in one walk: whether passes 1 to 3 have anything to do (each
// pass's own test on each record) and the operators for the passes after them.
struct GroupContents {
    bool functions = false;  // pass 1
    bool ranges = false;     // pass 2
    bool variables = false;  // pass 3
    // One bit for an operator kind, however often it occurs. Reduce tests these bits to skip whole
    // passes.
    std::uint64_t operators = 0;
};

GroupContents LookAtGroup() {
    // This pointer holds for a single walk. ExpandThruRange may resize the buffer, so it must not
    // be kept across a pass.
    const AutoBetInstruction* records = StatementBuffer.data();
    std::uint64_t all = 0;
    bool ranges = false;
    auto look = [&](std::int32_t j) {
        const std::uint64_t b = kindbits::Of(records[j].kind);
        if ((b & kindbits::kReference) != 0 && StartsRange(j)) ranges = true;
        return b;
    };
    // Pass 1 looks at the records before the last one.
    const std::int32_t last = GroupEnd - 1;
    for (std::int32_t j = GroupStart + 1; j < last; ++j) all |= look(j);
    GroupContents g;
    // Taken before the last record is added, to match the bounds of pass 1, which stops at
    // GroupEnd - 2. Passes 2 and 3 go on to GroupEnd - 1.
    g.functions = (all & kindbits::kFunction) != 0;
    // In an empty group `last` equals GroupStart, and the boundary record must not be counted as
    // content.
    if (last >= GroupStart + 1) all |= look(last);
    g.ranges = ranges;
    g.variables = (all & kindbits::kVariable) != 0;
    g.operators = all & kindbits::kOperators;
    return g;
}

}  // namespace

// The left kind decides how the two sides are compared. A number on the left turns a text on the
// right into a number; anything else on the left compares both as texts, so the text "10" is less
// than the text "9".
std::int32_t CompareValues(std::int32_t lk, double lv, std::int32_t op, std::int32_t rk,
                           double rv) {
    if (lk == Tk::Number) {
        if (rk == Tk::String) rv = Val(ValueToString({rk, rv}));
        switch (op) {
            // Unary: `lv` is ignored. The operation works on bits, so -1 and 0 change places but 5
            // becomes -6, which still counts as true.
            case Tk::Not:
                return ~RoundToLong(rv);
            // Bitwise as well: 1 And 2 is 0 although both are non-zero. With the truth values -1
            // and 0 it agrees with plain logic.
            case Tk::And:
                return RoundToLong(lv) & RoundToLong(rv);
            case Tk::Or:
                return RoundToLong(lv) | RoundToLong(rv);
            case Tk::Xor:
                return RoundToLong(lv) ^ RoundToLong(rv);
            default:
                return CompareDoubles(lv, op, rv);
        }
    }
    const std::string l = ValueToString({lk, lv});
    const std::string r = ValueToString({rk, rv});
    // Compares character codes, so case matters and "Z" comes before "a".
    const int c = l.compare(r);
    switch (op) {
        case Tk::Equal:
            return c == 0 ? -1 : 0;
        case Tk::NotEqual:
            return c != 0 ? -1 : 0;
        case Tk::Less:
            return c < 0 ? -1 : 0;
        case Tk::Greater:
            return c > 0 ? -1 : 0;
        case Tk::LessOrEqual:
            return c <= 0 ? -1 : 0;
        case Tk::GreaterOrEqual:
            return c >= 0 ? -1 : 0;
        // The logical operators have no meaning for a text on the left here and give 0.
        default:
            return 0;
    }
}

// Unlike CompareValues, this turns texts on both sides into numbers, so the text "10" is greater
// than the text "9".
std::int32_t CompareNumbers(std::int32_t lk, double lv, std::int32_t op, std::int32_t rk,
                            double rv) {
    return CompareDoubles(NumberOf(lk, lv), op, NumberOf(rk, rv));
}

namespace {

// `g` is what the group holds, or says more: a pass it wrongly says has work finds
// nothing and changes nothing, and the group is looked at again after it.
void Reduce(GroupContents g) {
    // Passes 1 and 2 may write any records; after either has run the group is looked at
    // again. A pass whose records are not in the group is skipped: it would do nothing.
    // 1 functions
    if (g.functions) {
        for (std::int32_t j = GroupStart + 1; j <= GroupEnd - 2; ++j) {
            if (IsFunction(StatementRecord(j).kind)) {
                // The result lands in record `j` and `n` is the number of records behind it that
                // the call used up. On an error the group is left partly reduced, so callers must
                // test AutoBetErrorCode before they use it.
                const std::int32_t n = AssignFunction(j);
                if (AutoBetErrorCode != 0) return;
                RemoveStatementRecords(j, n, GroupEnd);
            }
        }
        g = LookAtGroup();
    }
    // 2 ranges
    if (g.ranges) {
        for (std::int32_t j = GroupStart + 1; j <= GroupEnd - 1; ++j) {
            if (IsReference(StatementRecord(j).kind) && StartsRange(j)) {
                // Ranges must be expanded before pass 3, which removes the qualifiers by which
                // StartsRange finds the Thru. GroupEnd moves with the expansion: with 4
                // qualifiers, targets 4 to 6 turn 11 records into 3 x 5 + 2 = 17, and GroupEnd
                // grows by 6. The loop bound is read afresh on each turn for this reason.
                ExpandThruRange(j);
                if (AutoBetErrorCode != 0) return;
            }
        }
        g = LookAtGroup();
    }
    // 3 variables; every record left in the group passes here once, after its own
    // reading, so the operators are gathered on the way.
    std::uint64_t ops = g.operators;
    if (g.variables) {
        // Start again from nothing, so that kinds which go away with a variable's own records do
        // not switch on later passes.
        ops = 0;
        for (std::int32_t j = GroupStart + 1; j <= GroupEnd - 1; ++j) {
            if (StatementRecord(j).kind == Tk::Variable) {
                const std::int32_t n = AssignVariable(j);
                if (AutoBetErrorCode != 0) return;
                RemoveStatementRecords(j, n, GroupEnd);
            }
            ops |= kindbits::Of(StatementRecord(j).kind);
        }
        ops &= kindbits::kOperators;
    }
    // With no operator left, the group is already in its final form.
    if (ops == 0) return;
    // The commonest group left, a value compared with a value: what pass 10 would make of
    // it, without the passes' walks.
    if ((ops & ~kComparisons) == 0 && GroupEnd - GroupStart == 4 &&
        IsValueKind(StatementRecord(GroupStart + 1).kind) &&
        IsComparisonKind(StatementRecord(GroupStart + 2).kind) &&
        IsValueKind(StatementRecord(GroupStart + 3).kind)) {
        const std::int32_t l = GroupStart + 1;
        const AutoBetInstruction& left = StatementRecord(l);
        const AutoBetInstruction& right = StatementRecord(l + 2);
        const std::int32_t op = StatementRecord(l + 1).kind;
        // Two numbers: CompareValues' own first case, here without the call.
        const std::int32_t truth = left.kind == Tk::Number && right.kind == Tk::Number
                                       ? CompareDoubles(left.value, op, right.value)
                                       : CompareValues(left, op, right);
        // `left` refers to this very record, so the truth value has to be worked out before this
        // write.
        StatementRecord(l) = {Tk::Number, static_cast<double>(truth)};
        RemoveStatementRecords(l, 2, GroupEnd);
        return;
    }
    // 4 powers (unchecked)
    if ((ops & OperatorBit(Tk::Power)) != 0) ArithmeticPass(Tk::Power, Tk::Power, false);
    // 5 negation
    if ((ops & OperatorBit(Tk::Minus)) != 0) {
        // A minus is a sign when no value stands before it. In 3 - -5 the first minus is passed
        // over and the second gives -5, so pass 8 makes 8. Powers are already done, so -2 ^ 2
        // gives -4.
        for (std::int32_t k = GroupStart + 1; k <= GroupEnd - 2; ++k) {
            if (StatementRecord(k).kind == Tk::Minus && !IsValueKind(StatementRecord(k - 1).kind)) {
                // The sign is applied as 0 minus the operand, and the result takes the place of
                // the minus record.
                AutoBetInstruction zero{Tk::Number, 0};
                ApplyArithmeticOperator(zero, Tk::Minus, StatementRecord(k + 1));
                StatementRecord(k) = zero;
                RemoveStatementRecords(k, 1, GroupEnd);
            }
        }
    }
    // 6..8
    if ((ops & Bits({Tk::Times, Tk::Divide})) != 0 && !ArithmeticPass(Tk::Times, Tk::Divide, true))
        return;
    // Ranks below times and divide: 12 WholeDivide 2 * 3 divides 12 by 6 and gives 2.
    if ((ops & OperatorBit(Tk::WholeDivide)) != 0 &&
        !ArithmeticPass(Tk::WholeDivide, Tk::WholeDivide, true))
        return;
    // Ranks lower still: 10 Mod 4 * 2 is 10 Mod 8, which is 2.
    if ((ops & OperatorBit(Tk::Mod)) != 0 && !ArithmeticPass(Tk::Mod, Tk::Mod, true)) return;
    if ((ops & Bits({Tk::Plus, Tk::Minus})) != 0 && !ArithmeticPass(Tk::Plus, Tk::Minus, true))
        return;
    // 9 concatenation
    if ((ops & OperatorBit(Tk::Join)) != 0) {
        for (std::int32_t k = GroupStart + 2; k <= GroupEnd - 2;) {
            if (StatementRecord(k).kind == Tk::Join) {
                // Both sides become text whatever their kind. Sums are already done, so a joined
                // sum contributes its total.
                StatementRecord(k - 1) = AppendRunTimeString(ValueToString(StatementRecord(k - 1)) +
                                                             ValueToString(StatementRecord(k + 1)));
                RemoveStatementRecords(k - 1, 2, GroupEnd);
            } else {
                ++k;
            }
        }
    }
    // 10 comparisons
    if ((ops & kComparisons) != 0) ComparisonPass();
    // 11 lists on their own
    if ((ops & OperatorBit(Tk::AnyAll)) != 0) {
        // Lists that took part in a comparison are gone by now, apart from those with targets,
        // which are skipped again here and stay for the assignment.
        for (std::int32_t j = GroupStart + 1; j <= GroupEnd - 1; ++j) {
            if (StatementRecord(j).kind != Tk::AnyAll) continue;
            const std::int32_t e = ListEndFrom(j);
            bool target = false;
            for (std::int32_t q = j + 1; q < e; ++q)
                if (StatementRecord(q).kind == Tk::TargetVariable) target = true;
            if (target) continue;
            const std::int32_t v = EvaluateAnyAll(j);
            StatementRecord(j) = {Tk::Number, static_cast<double>(v)};
            RemoveRange(j + 1, e);
        }
    }
    // 12 not
    if ((ops & OperatorBit(Tk::Not)) != 0) {
        // Runs after the comparisons, so Not a = b negates the result of a = b.
        for (std::int32_t j = GroupStart + 1; j <= GroupEnd - 2;) {
            if (StatementRecord(j).kind == Tk::Not) {
                StatementRecord(j) = {
                    Tk::Number, static_cast<double>(CompareValues(Tk::Number, 0, Tk::Not,
                                                                  StatementRecord(j + 1).kind,
                                                                  StatementRecord(j + 1).value))};
                RemoveStatementRecords(j, 1, GroupEnd);
            } else {
                ++j;
            }
        }
    }
    // 13 logic: all "and", then all "or", then all "xor"
    if ((ops & kLogic) == 0) return;
    // A full walk for one operator before the next gives the ranking. In -1 Or 0 And 0 the And
    // goes first and the answer is -1; strictly from the left it would be 0.
    for (const std::int32_t op : {Tk::And, Tk::Or, Tk::Xor}) {
        if ((ops & OperatorBit(op)) == 0) continue;
        for (std::int32_t k = GroupStart + 2; k <= GroupEnd - 2;) {
            if (StatementRecord(k).kind == op) {
                StatementRecord(k - 1) = {
                    Tk::Number, static_cast<double>(ApplyLogicalOperator(StatementRecord(k - 1), op,
                                                                         StatementRecord(k + 1)))};
                RemoveStatementRecords(k - 1, 2, GroupEnd);
            } else {
                ++k;
            }
        }
    }
}

}  // namespace

// Works on the bounds that GroupStart and GroupEnd already hold, so they must be set before the
// call.
void ReduceGroup() {
    Reduce(LookAtGroup());
}

// Takes the whole statement as one group and saves the first walk by trusting `kinds`, a mask of
// kind bits. The mask may name kinds that are not there, but a kind that is there and not named
// would have its pass skipped.
void ReduceStatement(std::uint64_t kinds) {
    GroupStart = 0;
    GroupEnd = StatementLength + 1;
    GroupContents g;
    g.functions = (kinds & kindbits::kFunction) != 0;  // also for the last record
    // A cheap guess: a Thru and a reference somewhere in the statement. Pass 2 still tests each
    // reference with StartsRange.
    g.ranges = (kinds & OperatorBit(Tk::Thru)) != 0 && (kinds & kindbits::kReference) != 0;
    g.variables = (kinds & kindbits::kVariable) != 0;
    g.operators = kinds & kindbits::kOperators;
    Reduce(g);
}

namespace {

// Money held to 4 decimal places, as the rounding actions do.
double AsCurrency(double v) {
    return std::round(v * 10000.0) / 10000.0;
}

// Carries out the statement on one target. `code` is kept apart from the record because
// AssignVariable overwrites it; `p` is the caller's own loop position, handed on by reference;
// `value_pos` is the record with the value to assign.
void ApplyToTarget(std::int32_t code, std::int32_t& p, std::int32_t value_pos) {
    const auto first = StatementRecord(1);
    if (first.kind == Tk::TargetVariable || first.kind == Tk::AnyAll || first.kind != Tk::Action) {
        TakeActionSetVar(code, StatementRecord(value_pos).kind, StatementRecord(value_pos).value,
                         -1, p);
        return;
    }
    const std::int32_t action = RoundToLong(first.value);
    const AutoBetInstruction amount = StatementRecord(2);
    // The player qualifier is the record right behind the target; 0 stands in when the target is
    // the last record.
    const std::int32_t seat =
        p + 1 <= StatementLength ? RoundToLong(StatementRecord(p + 1).value) : 0;
    switch (action) {
        case AutoBetAction::Bet:
            TakeActionSetVar(code, amount.kind, amount.value, -1, p);
            return;
        case AutoBetAction::Multiply:
        case AutoBetAction::DivideBy: {
            // Puts the target's current value into record `p` but leaves the qualifiers behind it,
            // so the set call can still find them. A bet of 10 multiplied by 2 is read as 10 and
            // set to 20.
            AssignVariable(p);
            if (AutoBetErrorCode != 0) return;
            AutoBetInstruction v = StatementRecord(p);
            ApplyArithmeticOperator(v, action == AutoBetAction::Multiply ? Tk::Times : Tk::Divide,
                                    amount);
            // A failed calculation must not reach the bet.
            if (AutoBetErrorCode != 0) return;
            TakeActionSetVar(code, v.kind, v.value, -1, p);
            return;
        }
        case AutoBetAction::Add:
            // Add and Subtract pass just the change, with 0 as the fourth argument, where the
            // other cases pass the complete new value with -1.
            TakeActionSetVar(code, amount.kind, amount.value, 0, p);
            return;
        case AutoBetAction::Subtract:
            TakeActionSetVar(code, amount.kind, -amount.value, 0, p);
            return;
        case AutoBetAction::RoundToNearest:
        case AutoBetAction::RoundDown:
        case AutoBetAction::RoundUp: {
            // A unit of 0 would be a division by zero below, so the target is left as it is.
            if (amount.value == 0) return;
            AssignVariable(p);
            if (AutoBetErrorCode != 0) return;
            // Rounding the quotient hides binary residue: 0.3 / 0.1 comes out just under 3 and
            // would otherwise look like a broken multiple.
            const double q = AsCurrency(StatementRecord(p).value / amount.value);
            // Already a whole multiple, so nothing is set. RoundUp depends on this return, since
            // it adds 1 to the floor.
            if (q == std::floor(q)) return;
            double n;
            // For a bet of 32 and a unit of 5 the quotient is 6.4: nearest and down give 30, up
            // gives 35. An exact half goes up, so 27.5 becomes 30.
            if (action == AutoBetAction::RoundToNearest)
                n = std::floor(q + 0.5);
            else if (action == AutoBetAction::RoundDown)
                n = std::floor(q);
            else
                n = std::floor(q) + 1;
            TakeActionSetVar(code, amount.kind, AsCurrency(n * amount.value), -1, p);
            return;
        }
        case AutoBetAction::Clear:
            // Codes from FirstCheckstackName on are cleared with a String record, the others with
            // a number.
            if (code >= AutoBetVariable::FirstCheckstackName)
                TakeActionSetVar(code, Tk::String, 0, -1, p);
            else
                TakeActionSetVar(code, Tk::Number, 0, -1, p);
            return;
        case AutoBetAction::BuyPlaceBet:
            if (code >= K(BetKind::Place4) && code <= K(BetKind::Place10)) {
                ConvertPlaceBuy(seat, code, 0);
            } else {
                // Reported on the spot, because the caller's loop does not stop for it and goes on
                // to the next target.
                AutoBetErrorCode = AutoBetError::NotAPlaceBet;
                ReportRunError();
            }
            return;
        case AutoBetAction::CallOff:
            CallBetOnOff(seat, code, kCallOff);
            return;
        case AutoBetAction::CallOn:
            CallBetOnOff(seat, code, kCallOn);
            return;
        case AutoBetAction::RemoveOnOffButton:
            SetBetWorkingState(seat, code);
            return;
        case AutoBetAction::RemoveBuyButton:
            if (code >= K(BetKind::Buy4) && code <= K(BetKind::Buy10)) {
                ConvertPlaceBuy(seat, code, 2);
            } else {
                AutoBetErrorCode = AutoBetError::NotABuyBet;
                ReportRunError();
            }
            return;
        default:
            TakeActionSetVar(code, StatementRecord(value_pos).kind,
                             StatementRecord(value_pos).value, -1, p);
            return;
    }
}

}  // namespace

// Carries out a statement that has been reduced: an action with its targets, or an assignment to
// one target or a list. Positions are fixed at the start, so the value to assign must already be a
// single record at the end.
void ExecuteAssignmentOrAction() {
    GroupEnd = StatementLength + 1;
    const auto first = StatementRecord(1);
    std::int32_t p = 0, e = 0;
    const std::int32_t v = StatementLength;
    if (first.kind == Tk::Action) {
        const std::int32_t code = RoundToLong(first.value);
        if (code < AutoBetAction::FirstBetAction || code > AutoBetAction::LastBetAction) {
            TakeAction();
            return;
        }
        // From Bet upward an amount sits in record 2 and the targets start at record 4. Below it
        // there is no amount and they start at record 2.
        if (code >= AutoBetAction::Bet) {
            p = 4;
        } else {
            p = 2;
        }
        // Actions have no value at the end, so the last record is still looked at.
        e = StatementLength + 1;
    } else if (first.kind == Tk::TargetVariable || first.kind == Tk::AnyAll) {
        p = first.kind == Tk::AnyAll ? 2 : 1;
        // Stops before the assignment's own operator, which would otherwise be taken for a filter.
        // With a target in 1, qualifiers in 2..5, the operator in 6 and the value in 7, `p` runs
        // from 1 to 5.
        e = StatementLength - 1;
    } else {
        return;
    }
    std::int32_t filter_op = 0, filter_pos = 0;
    while (p < e) {
        const auto kind = StatementRecord(p).kind;
        // The filter holds for the targets after it until another replaces it. Its operand is
        // skipped, as the value branch below would take it for a target code.
        if (IsComparisonKind(kind)) {
            filter_op = kind;
            filter_pos = p + 1;
            p += 1;
        } else if (kind == Tk::TargetVariable) {
            const std::int32_t code = RoundToLong(StatementRecord(p).value);
            if (filter_op == 0) {
                ApplyToTarget(code, p, v);
            } else {
                // Kept so that a reading which resets the code to 0 does not wipe out an earlier
                // error when the target is filtered out. An error from the reading itself stays.
                const std::int32_t saved = AutoBetErrorCode;
                AssignVariable(p);
                if (CompareValues(StatementRecord(p), filter_op, StatementRecord(filter_pos))) {
                    // The reading replaced the reference by its value. It is put back because some
                    // actions read the target again through AssignVariable.
                    StatementRecord(p) = {Tk::TargetVariable, static_cast<double>(code)};
                    ApplyToTarget(code, p, v);
                } else if (AutoBetErrorCode == 0) {
                    AutoBetErrorCode = saved;
                }
            }
        } else if (IsValueKind(kind)) {
            // A plain value in the target list is itself the target code, and a filter is tested
            // against that code, not against what the target holds.
            const std::int32_t code = RoundToLong(StatementRecord(p).value);
            if (filter_op == 0 ||
                CompareValues(StatementRecord(p), filter_op, StatementRecord(filter_pos)))
                ApplyToTarget(code, p, v);
        }
        p += 1;
    }
}

}  // namespace marlowen

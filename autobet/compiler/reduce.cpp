// The check stage's reduction of a stretch of StatementBuffer by kind: calls,
// variables, operators and lists collapse into the one record of the kind they yield,
// in fixed passes (the same order of passes the interpreter evaluates in), and misfits
// are refused. No value is worked out and nothing can fail at run time because of it.
#include "autobet/compiler/display_names.h"
#include "autobet/compiler/stages.h"
#include "game/bet_kinds.h"
#include "ui/message.h"

namespace marlowen {
namespace {

namespace Tk = AutoBetTokenKind;
using autobet::CodeAt;
using autobet::IsValueAt;
using autobet::kCR;
using autobet::StatementAt;

// The first list-end record after position `from` (the end of the statement if none).
std::int32_t ListEndAfter(std::int32_t from) {
    // The search is bounded by the statement, not by a range's closing bracket, so the result may
    // lie past `close`.
    for (std::int32_t q = from + 1; q <= StatementLength; ++q)
        if (StatementAt(q).kind == Tk::ListEnd) return q;
    return StatementLength;
}

// The reduction's one error report; the check stage adds the statement's range.
bool ReductionFault(const std::string& message) {
    MsgText = message;
    MsgHelpId = 0;
    // The constant false lets a pass set the message and give up in one return; the checker then
    // copies MsgText into its fault.
    return false;
}

bool TargetOrNot(std::int32_t kind) {
    return kind == Tk::TargetFunction;
}

// Pass 1: a call becomes the record of the kind it yields and loses its arguments.
void ReduceFunctions(std::int32_t open, std::int32_t& close) {
    // The brackets of an inner call are already gone, so its arguments sit directly after the
    // function record: F ( a , b ) has become F a , b. `k` counts the argument records to drop
    // after p. `close` is reread on each turn because removals shrink it.
    for (std::int32_t p = open + 1; p <= close - 2; ++p) {
        AutoBetInstruction& r = StatementAt(p);
        if (r.kind != Tk::Function && r.kind != Tk::TargetFunction) continue;
        const bool target = TargetOrNot(r.kind);
        const std::int32_t c = CodeAt(p);
        std::int32_t k = 1;
        auto become = [&r](std::int32_t kind) { r.kind = kind; };
        // These calls take a list of any length, measured up to its list-end record: with the
        // function at 3 and the list end at 9, k is 6 and record 9 goes too.
        if (c >= 126 && c <= 133) {
            become(c >= 132 ? Tk::String : Tk::Number);
            k = ListEndAfter(p) - p;
        } else if (c == 203) {
            become(Tk::Number);
            // Three values and the two commas between them make five records.
            k = 5;
        } else if (c == 21) {
            become(target ? Tk::TargetVariable : Tk::Variable);
            r.value = 200;
        } else if (c == 22) {
            become(Tk::Variable);
            r.value = 1304;
            // Nothing is dropped here: the records after the function stay for pass 2, which
            // strips as many as TokenClass gives for 1304.
            k = 0;
        } else if (c >= 25 && c <= 34) {
            become(Tk::Variable);
            // Codes 25 to 34 become 4501 to 4510.
            r.value = c + 4476;
        } else if (c == 137) {
            become(Tk::Number);
            k = 3;
        } else if (c == 139) {
            become(Tk::Number);
            k = ListEndAfter(p) - p;
        } else if (c >= 40 && c <= 45) {
            become(Tk::Variable);
            r.value = c + 2560;
        } else if (c == 46 || c == 47) {
            become(Tk::Variable);
            r.value = c + 4560;
        } else if (c == 800) {
            // The code stays 800, so pass 2 turns the non-target form into a String.
            become(target ? Tk::TargetVariable : Tk::Variable);
        } else if (c >= 801 && c <= 999) {
            become(target ? Tk::TargetVariable : Tk::String);
            // These counts mirror CheckArguments: two values with their comma take 3 records,
            // three values take 5. Change both places together, or stray arguments would remain or
            // records after the call would be lost.
            k = (c <= 804 || c == 813) ? 3 : (c == 805 || c == 806 || c == 809) ? 5 : 1;
        } else if (c == 50) {
            // The call shrinks to one Player record, like a plainly written player, so the
            // qualifiers behind it lie at their usual offsets.
            become(Tk::Player);
            r.value = 1;
        } else if (c >= 100) {
            // This test has to follow the narrower ranges above 100, which it would otherwise
            // swallow.
            become(Tk::Number);
        } else if (target) {
            become(Tk::TargetVariable);
            // WalkTargets later compares a target's code with bet numbers, so function code 6
            // gives way to the family's value.
            if (c == 6) r.value = static_cast<double>(BetFamily::Place);
        } else {
            become(Tk::Variable);
        }
        RemoveStatementRecords(p, k, close);
    }
}

// Pass 2: a variable read becomes a value and loses its qualifier records.
void ReduceVariables(std::int32_t open, std::int32_t& close) {
    for (std::int32_t p = open + 1; p <= close - 1; ++p) {
        AutoBetInstruction& r = StatementAt(p);
        if (r.kind != Tk::Variable) continue;
        const std::int32_t c = CodeAt(p);
        r.kind = c >= 800 && c <= 999 ? Tk::String : Tk::Number;
        // TokenClass gives the number of qualifier records after a variable. A TargetVariable is
        // not handled in this pass and keeps its qualifiers, because WalkTargets still reads them.
        RemoveStatementRecords(p, TokenClass(c), close);
    }
}

// A minus is a sign when no Number stands before it and a value follows. In 3 - -4 the first minus
// follows a Number and stays; the second folds with the 4 into one Number. Variables must be
// reduced first, or the minus after one would be taken for a sign.
void ReduceSigns(std::int32_t open, std::int32_t& close) {
    for (std::int32_t p = open + 1; p <= close - 2; ++p) {
        if (StatementAt(p).kind != Tk::Minus || StatementAt(p - 1).kind == Tk::Number ||
            !IsValueAt(p + 1))
            continue;
        StatementAt(p).kind = Tk::Number;
        RemoveStatementRecords(p, 1, close);
    }
}

// Since kinds alone are tracked, operators fold left to right without regard to precedence. For 1
// + 2 * 3, with open 0 and close 6, the + at 2 goes with its right operand, the * slides down to 2
// and goes the same way, and one record is left with close at 2. The left operand's record stands
// for the result and keeps its kind.
bool ReduceArithmetic(std::int32_t open, std::int32_t& close) {
    for (std::int32_t p = open + 1; p <= close - 1;) {
        const std::int32_t kind = StatementAt(p).kind;
        if (kind < Tk::Power || kind > Tk::Minus) {
            ++p;
            continue;
        }
        // A neighbour of positive kind gets this message; one of another kind that is still no
        // value gets the next.
        if (p == close - 1 || StatementAt(p - 1).kind > 0 || StatementAt(p + 1).kind > 0)
            return ReductionFault("Improper use of arithmetic operator.");
        if (!IsValueAt(p - 1) || !IsValueAt(p + 1))
            return ReductionFault("Unable to perform requested math.");
        RemoveStatementRecords(p - 1, 2, close);
    }
    return true;
}

// Joins come after arithmetic, so a sum beside a join is already one value. The result is a String
// whatever the operands were.
bool ReduceJoins(std::int32_t open, std::int32_t& close) {
    for (std::int32_t p = open + 2; p <= close - 2;) {
        if (StatementAt(p).kind != Tk::Join) {
            ++p;
            continue;
        }
        if (!IsValueAt(p - 1) || !IsValueAt(p + 1))
            return ReductionFault("Unable to concatenate elements.");
        StatementAt(p - 1).kind = Tk::String;
        RemoveStatementRecords(p - 1, 2, close);
    }
    return true;
}

const std::string kQualifierFormat = std::string("Acceptable qualifier format:") + kCR +
                                     "    =, <>, <, >, <=, or >= followed by an expression." + kCR +
                                     kCR + "For example:" + kCR + "    > 5" + kCR + "    = cs1 + 4";

// A value or target may end a thru range, but a comparison may not, so CheckLists passes false for
// it.
bool ListItemFollowsSeparator(std::int32_t q, bool thru_allowed) {
    const std::int32_t before = StatementAt(q - 1).kind;
    return before == Tk::AnyAll || before == Tk::Comma || (thru_allowed && before == Tk::Thru);
}

// Lists are checked but left standing. This must precede ReduceComparisons: a comparison known to
// follow the list's start or a comma has no value on its left, so that pass leaves it alone. In a
// list such as 3 > 5 , 7 the comparison follows a value and is refused here.
bool CheckLists(std::int32_t open, std::int32_t close) {
    for (std::int32_t p = open + 1; p <= close - 1; ++p) {
        if (StatementAt(p).kind != Tk::AnyAll) continue;
        for (std::int32_t q = p + 1; q <= StatementLength && StatementAt(q).kind != Tk::ListEnd;
             ++q) {
            const AutoBetInstruction& r = StatementAt(q);
            if (IsComparisonKind(r.kind)) {
                if (!ListItemFollowsSeparator(q, false) || !IsValueAt(q + 1))
                    return ReductionFault(std::string("Improper qualifier in list.") + kCR + kCR +
                                          kQualifierFormat);
                // The comparison's value was tested above; unless stepped over, it would be
                // refused as an item without a separator.
                ++q;
            } else if (IsValueKind(r.kind)) {
                if (!ListItemFollowsSeparator(q, true))
                    return ReductionFault("Inappropriate expression in list.");
            } else if (r.kind == Tk::TargetVariable) {
                if (!ListItemFollowsSeparator(q, true))
                    return ReductionFault("Inappropriate expression in list.");
                // Steps over the target's qualifiers, which would fail the kind tests here.
                q += TokenClass(CodeAt(q));
            } else if (r.kind != Tk::Comma && r.kind != Tk::Thru) {
                return ReductionFault("Inappropriate expression in list.");
            }
        }
    }
    return true;
}

// Whether a TargetVariable lies in the list that starts at the AnyAll record `any`.
bool ListNamesTarget(std::int32_t any, std::int32_t end) {
    for (std::int32_t q = any + 1; q < end; ++q)
        if (StatementAt(q).kind == Tk::TargetVariable) return true;
    return false;
}

bool IsQualifierKind(std::int32_t kind) {
    return kind == Tk::Player || kind == Tk::HandScope || kind == Tk::QualifierX ||
           kind == Tk::QualifierY;
}

// Folds comparisons but keeps those that may belong to an assignment or a target list. After a
// fold between two values p stays put, since the next record has slid into its place: 1 < 2 < 3
// becomes Number < 3 and then one Number.
bool ReduceComparisons(std::int32_t open, std::int32_t& close) {
    const std::string misplaced = "Improper use of relational operator" + std::string(1, kCR);
    for (std::int32_t p = open + 1; p <= close - 1;) {
        // A comparison that opens the range has no left side. A function's list arguments may
        // begin that way, and CheckListArguments judges them later.
        if (!IsComparisonKind(StatementAt(p).kind) || p - 1 == open) {
            ++p;
            continue;
        }
        if (p + 1 >= close) return ReductionFault(misplaced);
        AutoBetInstruction& left = StatementAt(p - 1);
        const AutoBetInstruction& right = StatementAt(p + 1);
        if (IsValueKind(left.kind)) {
            if (IsValueKind(right.kind)) {
                left.kind = Tk::Number;
                RemoveStatementRecords(p - 1, 2, close);
            } else if (right.kind == Tk::AnyAll) {
                left.kind = Tk::Number;
                // With the value at 1, the comparison at 2 and the list from 3 to 7, the count is
                // 7 - 2 + 1 = 6, which leaves record 1.
                RemoveStatementRecords(p - 1, ListEndAfter(p + 1) - p + 1, close);
            } else {
                ++p;
            }
        } else if (left.kind == Tk::ListEnd) {
            std::int32_t any = p - 1;
            while (any > 0 && StatementAt(any).kind != Tk::AnyAll) --any;
            // A list that names a target may be the left side of an assignment, so it stays whole
            // for CheckTargets.
            if (any == 0 || ListNamesTarget(any, p - 1) ||
                (right.kind != Tk::AnyAll && !IsValueKind(right.kind))) {
                ++p;
                continue;
            }
            const std::int32_t through = right.kind == Tk::AnyAll ? ListEndAfter(p + 1) : p + 1;
            StatementAt(any).kind = Tk::Number;
            RemoveStatementRecords(any, through - any, close);
            // The list and its right side are now the single record at `any`, so the scan resumes
            // just after it.
            p = any + 1;
        } else if (IsQualifierKind(left.kind)) {
            // Variable reads lost their qualifiers in pass 2, so qualifiers found here must lead
            // back to a target; otherwise the operator is misplaced.
            std::int32_t q = p - 1;
            while (q > 0 && IsQualifierKind(StatementAt(q).kind)) --q;
            if (StatementAt(q).kind != Tk::TargetVariable) return ReductionFault(misplaced);
            ++p;
        } else {
            ++p;
        }
    }
    return true;
}

// Runs after ReduceComparisons, which still needs the lists beside an operator. A list with
// targets stays for WalkTargets.
void ReduceLists(std::int32_t open, std::int32_t& close) {
    for (std::int32_t p = open + 1; p <= close - 1; ++p) {
        if (StatementAt(p).kind != Tk::AnyAll) continue;
        const std::int32_t end = ListEndAfter(p);
        if (ListNamesTarget(p, end)) continue;
        StatementAt(p).kind = Tk::Number;
        RemoveStatementRecords(p, end - p, close);
    }
}

// Comparisons are folded by now, so in not a = b the NOT finds one Number and covers the whole
// comparison.
bool ReduceNot(std::int32_t open, std::int32_t& close) {
    for (std::int32_t p = open + 1; p <= close - 2;) {
        if (StatementAt(p).kind != Tk::Not) {
            ++p;
            continue;
        }
        if (!IsValueAt(p + 1))
            return ReductionFault("Improper argument for NOT operation." + std::string(1, kCR));
        StatementAt(p).kind = Tk::Number;
        RemoveStatementRecords(p, 1, close);
    }
    return true;
}

// AND is folded first, then OR, then XOR, which also settles the fault reported: in x or and y,
// the AND finds the OR before it and is the one named.
bool ReduceLogic(std::int32_t open, std::int32_t& close) {
    for (const auto& [op, name] : {std::pair{Tk::And, "\"AND\""}, std::pair{Tk::Or, "\"OR\""},
                                   std::pair{Tk::Xor, "\"XOR\""}}) {
        const std::string word = name;
        for (std::int32_t p = open + 1; p <= close - 1;) {
            if (StatementAt(p).kind != op) {
                ++p;
                continue;
            }
            if (p - 1 == open) return ReductionFault("Missing expression before logical " + word);
            if (p + 1 == close) return ReductionFault("Missing expression after logical " + word);
            if (!IsValueAt(p - 1))
                return ReductionFault("Missing or inappropriate expression before logical " + word);
            if (!IsValueAt(p + 1))
                return ReductionFault("Missing or inappropriate expression after logical " + word);
            RemoveStatementRecords(p - 1, 2, close);
        }
    }
    return true;
}

// A fixed argument pattern: value, then ", value" pairs, `m` records in all.
bool CheckPattern(std::int32_t open, std::int32_t m, std::int32_t wanted, const std::string& name) {
    // The count is settled before the records are read, so the loop stays inside the brackets. Odd
    // places hold values and even ones commas.
    if (m < wanted) return ReductionFault("Missing expression in " + name + " function.");
    if (m > wanted) return ReductionFault("Too many expressions in " + name + " function.");
    for (std::int32_t i = 1; i <= wanted; ++i) {
        const bool ok = i % 2 == 1 ? IsValueAt(open + i) : StatementAt(open + i).kind == Tk::Comma;
        if (!ok) return ReductionFault("Inappropriate expression in " + name + " function.");
    }
    return true;
}

bool CheckRound(std::int32_t open, std::int32_t m, const std::string& name) {
    const std::string round =
        std::string("Missing or inappropriate expression in ") + kCR + name + " function.";
    if (m > 5) return ReductionFault("Too many expressions in " + name + " function.");
    // An even count, zero included, cannot be values with commas between them; 1, 3 and 5 go on.
    if (m % 2 == 0) return ReductionFault(round);
    if (!IsValueAt(open + 1))
        return ReductionFault("Inappropriate expression in " + name + " function.");
    for (std::int32_t i = 2; i <= m; ++i) {
        const bool ok = i % 2 == 1 ? IsValueAt(open + i) : StatementAt(open + i).kind == Tk::Comma;
        if (!ok) return ReductionFault(round);
    }
    return true;
}

// The list may mix values, thru ranges and comparisons, so it is walked item by item up to the
// list end, passing over bracket records on the way.
bool CheckListArguments(std::int32_t open, const std::string& name) {
    const std::string improper = "Improper expression in " + name + " function.";
    const std::string qualifier = "Missing or improper qualifier in " + name + " function.";
    for (std::int32_t k = 1;
         open + k <= StatementLength && StatementAt(open + k).kind != Tk::ListEnd; ++k) {
        const AutoBetInstruction& r = StatementAt(open + k);
        if (IsComparisonKind(r.kind)) {
            // At k = 1 the record before is the opening bracket, so the separator test starts with
            // the second record.
            if (k > 1 && StatementAt(open + k - 1).kind != Tk::Comma)
                return ReductionFault(qualifier + kCR + kCR + "Expected qualifier format:" + kCR +
                                      ">, <, or = followed by number or non-string variable" + kCR +
                                      kQualifierFormat);
            if (!IsValueAt(open + k + 1))
                return ReductionFault(qualifier + kCR + kCR + kQualifierFormat);
            ++k;
        } else if (IsValueKind(r.kind)) {
            const std::int32_t before = StatementAt(open + k - 1).kind;
            if (k > 1 && before != Tk::Comma && before != Tk::Thru) return ReductionFault(improper);
        } else if (r.kind != Tk::OpenBracket && r.kind != Tk::CloseBracket && r.kind != Tk::Comma &&
                   r.kind != Tk::Thru) {
            return ReductionFault(improper);
        }
    }
    return true;
}

// Runs last in ReduceRange, when an argument such as a + b is one record and `m` counts finished
// arguments and commas. The function itself lies outside the range and is reduced with the range
// around it.
bool CheckArguments(std::int32_t open, std::int32_t close) {
    if (open < 2) return true;
    const std::int32_t fkind = StatementAt(open - 1).kind;
    if (fkind != Tk::Function && fkind != Tk::TargetFunction) return true;
    const std::int32_t c = CodeAt(open - 1);
    const std::int32_t m = close - open - 1;
    const std::string name = FunctionDisplayName(c);
    if (c >= 126 && c <= 133) return CheckListArguments(open, name);
    if (c == 203 || c == 805 || c == 806 || c == 809) return CheckPattern(open, m, 5, name);
    if ((c >= 801 && c <= 804) || c == 813 || c == 137) return CheckPattern(open, m, 3, name);
    if (c == 139) return CheckRound(open, m, name);
    if (m < 1) return ReductionFault("Missing expression in " + name + " function.");
    if (m > 1) return ReductionFault("Too many expressions in " + name + " function.");
    const AutoBetInstruction& arg = StatementAt(open + 1);
    const bool total = arg.kind == Tk::QualifierY &&
                       (CodeAt(open + 1) == 0 || CodeAt(open + 1) == 14 || CodeAt(open + 1) == 15);
    if (IsValueKind(arg.kind) || (c >= 25 && c <= 47 && total)) return true;
    return ReductionFault("Inappropriate expression in " + name + " function.");
}

}  // namespace

// The range must hold no brackets. `open` keeps its place because records are removed after it,
// while `close` is handed back shifted, so the caller still knows where its bracket is. On false,
// the message is in MsgText.
bool ReduceRange(std::int32_t open, std::int32_t& close) {
    ReduceFunctions(open, close);
    ReduceVariables(open, close);
    ReduceSigns(open, close);
    if (!ReduceArithmetic(open, close) || !ReduceJoins(open, close) || !CheckLists(open, close) ||
        !ReduceComparisons(open, close))
        return false;
    ReduceLists(open, close);
    return ReduceNot(open, close) && ReduceLogic(open, close) && CheckArguments(open, close);
}

}  // namespace marlowen

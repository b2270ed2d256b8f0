// Stage 8: each statement is copied into StatementBuffer and reduced by kind, bracket
// by bracket and then whole; what is left must have the shape its statement needs: a
// condition one value, an action its arguments, an assignment targets, "=" and a value.
// ScriptCode is only read.
#include "autobet/compiler/stages.h"
#include "autobet/compiler/yield.h"
#include "game/bet_kinds.h"
#include "ui/message.h"

namespace marlowen {
namespace {

namespace Tk = AutoBetTokenKind;
using autobet::Code;
using autobet::CodeAt;
using autobet::IsValueAt;
using autobet::kCR;
using autobet::StatementAt;

// A refusal of the statement being checked: just its message.
struct CheckFault {
    std::string message;
};
using Result = std::optional<CheckFault>;

const std::string kImproper = "Improper assignment or expression.";

// `keyword` is "GoTo" or "GoSub": a jump takes its label and nothing else, as the words
// after the label would never run.
std::string JumpMessage(const std::string& keyword) {
    return std::string("Unable to resolve elements.") + kCR + kCR + "The " + keyword +
           " command must be followed by the name of a single label. For example:" + kCR + kCR +
           "      " + keyword + " \"Make bets\"";
}
std::string AnyListMessage() {
    return std::string("Improper use of list.") + kCR + kCR +
           "Lists defined by the keyword \"Any\"" + kCR +
           "cannot be used to set or modify variables.";
}
std::string BuyScopeMessage() {
    return kImproper + kCR + kCR + "You can only buy bets in the current hand or current session.";
}
std::string PlaceBetMessage() {
    return kImproper + kCR + kCR + "To buy Place bets, enter only:" + kCR + "     Place bet names" +
           kCR + "     Qualifiers (optional)" + kCR + "     Players (optional)" + kCR + kCR +
           "For example:" + kCR + "     Buy the Place bet on Place10" + kCR +
           "     Buy the Place bet on Place4, Place5" + kCR +
           "     Buy the Place bet on Place(cs1) player2" + kCR +
           "     Buy the Place bet on > 10, Place bets";
}

// The targets of an assignment or a list action, records first..last.
Result WalkTargets(std::int32_t action, std::int32_t first, std::int32_t last) {
    const std::string other = action == AutoBetAction::BuyPlaceBet ? PlaceBetMessage() : kImproper;
    // `offset` also jumps over the records that belong to an item: one value after a comparison,
    // TokenClass qualifiers after a target. Without the jumps these would reach the last branch
    // and be refused.
    for (std::int32_t offset = 0; first + offset <= last; ++offset) {
        const std::int32_t at = first + offset;
        const AutoBetInstruction& r = StatementAt(at);
        if (r.kind == Tk::AnyAll) {
            if (CodeAt(at) == 2) return CheckFault{AnyListMessage()};
        } else if (IsComparisonKind(r.kind)) {
            // A comparison here is a qualifier, so it must open the targets or follow a comma or a
            // list start.
            if (at != first && StatementAt(at - 1).kind != Tk::Comma &&
                StatementAt(at - 1).kind != Tk::AnyAll)
                return CheckFault{kImproper};
            if (!IsValueAt(at + 1)) return CheckFault{kImproper};
            ++offset;
        } else if (r.kind == Tk::TargetVariable) {
            const std::int32_t c = CodeAt(at);
            if (action == AutoBetAction::BuyPlaceBet) {
                if (c < K(BetKind::Place4) || c > K(BetKind::Place10))
                    return CheckFault{PlaceBetMessage()};
                // The owner is one record by now, even if written as a function with brackets,
                // since ReduceFunctions made it a Player record. The scope therefore lies two
                // records after the target.
                const std::int32_t scope = CodeAt(at + 2);
                if (scope != 1 && scope != 3) return CheckFault{BuyScopeMessage()};
            } else if ((action == AutoBetAction::CallOff || action == AutoBetAction::CallOn ||
                        action == AutoBetAction::RemoveOnOffButton) &&
                       (c < AutoBetVariable::FirstBet || c > AutoBetVariable::LastBet)) {
                return CheckFault{kImproper};
            }
            offset += TokenClass(c);
        } else if (r.kind != Tk::Comma && r.kind != Tk::Thru && r.kind != Tk::ListEnd) {
            return CheckFault{other};
        }
    }
    return std::nullopt;
}

// Serves both assignments and bet actions. ReduceComparisons has kept the equals sign after a
// target and folded later ones, so target = b = c arrives as target, equals, Number, and the
// assignment's value is the last record.
Result CheckTargets() {
    const std::int32_t n = StatementLength;
    if (StatementAt(1).kind != Tk::Action) {
        if (n < 3 || StatementAt(n - 1).kind != Tk::Equal || !IsValueAt(n))
            return CheckFault{kImproper};
        // Action 0 stands for a plain assignment, so the tests tied to particular actions do not
        // apply.
        return WalkTargets(0, 1, n - 2);
    }
    const std::int32_t a = CodeAt(1);
    if (a >= AutoBetAction::Bet && a <= AutoBetAction::RoundUp) {
        // An amount action reads: action, amount, joining word, targets from record 4 on. "from"
        // is accepted for Subtract alone. In a shorter statement record 3 may be left over from an
        // earlier one, so it counts only once n is at least 4.
        const std::int32_t joint = StatementAt(3).kind;
        const bool joined =
            n >= 4 && (joint == Tk::On || (a == AutoBetAction::Subtract && joint == Tk::From));
        if (!joined || !IsValueAt(2)) return CheckFault{kImproper};
        return WalkTargets(a, 4, n);
    }
    if (n < 2) return CheckFault{"Missing operand."};
    return WalkTargets(a, 2, n);
}

// The action's code decides the shape: 100 to 199 stand alone and 200 to 299 take at most one
// argument, which reduction has already brought down to one record if it was a proper expression.
Result CheckAction() {
    const std::int32_t n = StatementLength;
    const std::int32_t a = CodeAt(1);
    if (a >= 100 && a <= 199) {
        if (n != 1) return CheckFault{"Unable to resolve elements."};
        return std::nullopt;
    }
    if (a >= 200 && a <= 299) {
        if (n == 1) {
            // This action may go without its argument; the others in the group may not.
            if (a != AutoBetAction::ActivateProbabilityFile) return CheckFault{"Missing argument."};
            return std::nullopt;
        }
        if (n > 2) return CheckFault{"Unable to resolve elements."};
        if (a == AutoBetAction::PlaySound || a == AutoBetAction::ActivateProbabilityFile ||
            a == AutoBetAction::OpenAppendOutput || a == AutoBetAction::OpenClearOutput) {
            if (StatementAt(2).kind != Tk::String) return CheckFault{"Improper argument."};
        } else if (a == AutoBetAction::ShowMessage || a == AutoBetAction::AskYesNo ||
                   a == AutoBetAction::OutputToFile || a == AutoBetAction::AtmDeposit ||
                   a == AutoBetAction::AtmWithdraw || a == AutoBetAction::SeedRngWith) {
            if (!IsValueAt(2)) return CheckFault{"Improper argument."};
        }
        return std::nullopt;
    }
    if (a == AutoBetAction::Swap) {
        // Counts targets wherever they stand, since each may be followed by its own qualifiers and
        // a fixed position would not find the second.
        std::int32_t targets = 0;
        for (std::int32_t i = 2; i <= n; ++i) {
            if (StatementAt(i).kind == Tk::Action) return CheckFault{"Unable to resolve elements."};
            if (StatementAt(i).kind == Tk::TargetVariable) ++targets;
        }
        if (targets != 2)
            return CheckFault{std::string("Missing or improper arguments.") + kCR + kCR +
                              "The swap command only works with two variables at a time."};
        return std::nullopt;
    }
    if (a == AutoBetAction::PlayRollFile) {
        // A String record with code -15 marks the "from roll" part and is told from the file name
        // by that code. The accepted forms are the action alone, with a file, with a roll, or with
        // a file and then a roll.
        auto from_roll = [](std::int32_t i) {
            return StatementAt(i).kind == Tk::String && CodeAt(i) == -15;
        };
        switch (n) {
            case 1:
                return std::nullopt;
            case 2:
                if (StatementAt(2).kind != Tk::String) return CheckFault{"Improper argument."};
                return std::nullopt;
            case 3:
                if (!from_roll(2)) return CheckFault{"Improper argument." + std::string(1, kCR)};
                if (!IsValueAt(3)) return CheckFault{"Improper argument."};
                return std::nullopt;
            case 4:
                if (StatementAt(2).kind != Tk::String || !from_roll(3) || !IsValueAt(4))
                    return CheckFault{"Improper argument."};
                return std::nullopt;
            default:
                return CheckFault{"Unable to resolve elements."};
        }
    }
    if (a >= AutoBetAction::FirstBetAction && a <= AutoBetAction::LastBetAction)
        return CheckTargets();
    return std::nullopt;
}

// Keeps the state that spans statements: If, the condition and Then reach Statement() in separate
// calls, so one Checker must see the whole script in order.
class Checker {
  public:
    // Checks the statement in the buffer; a fault ends the stage.
    Result Statement() {
        const std::int32_t first = StatementAt(1).kind;
        if (first == Tk::If || first == Tk::ElseIf) {
            // The missing flag stays up until a condition has passed its checks. Empty statements
            // never reach Statement(), so with nothing between If and Then it is still up when
            // Then arrives.
            in_condition_ = condition_missing_ = true;
            return std::nullopt;
        }
        if (first == Tk::Then) {
            in_condition_ = false;
            if (condition_missing_) return CheckFault{"Missing expression between IF and THEN."};
            condition_missing_ = true;
            return std::nullopt;
        }
        if (first == Tk::Label) return std::nullopt;
        if (first == Tk::GoTo || first == Tk::GoSub) {
            // This is tested before any reduction, so the label has to be a single record as
            // written; one built by a join has more records and is refused.
            if (StatementLength != 2 || !IsValueAt(2))
                return CheckFault{JumpMessage(first == Tk::GoTo ? "GoTo" : "GoSub")};
            return std::nullopt;
        }
        if (IsStatementKind(first) || first == Tk::ScriptStart) return std::nullopt;
        if (auto fault = ReduceBrackets()) return fault;
        // The whole statement is reduced as if bracketed by positions 0 and StatementLength + 1,
        // which are both outside the records. The brackets must be gone first, because the passes
        // expect call arguments directly after their function.
        std::int32_t close = StatementLength + 1;
        if (!ReduceRange(0, close)) return CheckFault{MsgText};
        if (in_condition_) {
            // A condition has to shrink to one record; two values with no operator between them
            // would leave two.
            if (StatementLength != 1) return CheckFault{"Unable to resolve expression."};
            if (!IsValueAt(1)) return CheckFault{"Result not true or false."};
            condition_missing_ = false;
            return std::nullopt;
        }
        if (StatementAt(1).kind != Tk::Action) return CheckTargets();
        return CheckAction();
    }

  private:
    // Innermost brackets first: each pair is reduced, then the pair itself removed.
    Result ReduceBrackets() {
        // `open` moves to the latest opening bracket and the scan stops at the first closing one,
        // which yields an innermost pair. One pair goes per round, so the loop ends when no
        // closing bracket is left.
        for (;;) {
            std::int32_t open = 0, close = 0;
            for (std::int32_t p = 1; p <= StatementLength; ++p) {
                if (StatementAt(p).kind == Tk::OpenBracket)
                    open = p;
                else if (StatementAt(p).kind == Tk::CloseBracket) {
                    close = p;
                    break;
                }
            }
            if (close == 0) return std::nullopt;
            if (!ReduceRange(open, close)) return CheckFault{MsgText};
            std::int32_t unused = close;
            // ReduceRange has moved `close` to the bracket's new place. The closing bracket goes
            // first, since removing the opening one would shift it. In F ( a + b ) the brackets at
            // 2 and 6 become 2 and 4, and F a remains.
            RemoveStatementRecords(close - 1, 1, unused);
            RemoveStatementRecords(open - 1, 1, unused);
        }
    }

    bool in_condition_ = false;
    bool condition_missing_ = false;
};

// Grows until position + 1 is also a valid index: with 201 records, position 199 fits and position
// 200 makes it 401.
void EnsureRoom(std::int32_t position) {
    while (static_cast<std::size_t>(position) + 1 >= StatementBuffer.size())
        StatementBuffer.resize(StatementBuffer.size() + 200);
}

}  // namespace

void CompileCheck(std::int32_t /*seat*/, std::int32_t& firstLine, std::int32_t& lastLine,
                  std::int32_t& firstColumn, std::int32_t& lastColumn) {
    autobet::Guarded("CompileCheck", firstLine, [&] {
        // Index 0 stays a blank record, which lets passes look at the record before the first one.
        // Statements are copied from index 1.
        StatementBuffer.assign(201, AutoBetInstruction{});
        Checker checker;
        // A statement runs from the boundary before it to the one after it. The start is
        // the boundary just before, empty statements included: the end of the last
        // statement that held records may lie on an earlier line ("then :" ends one line,
        // a line may hold only ":").
        autobet::TextPlace previous;
        // The inner loop stops at a boundary, and the stage ends when that boundary is the last
        // record, so the script code has to end with one.
        for (std::int32_t i = 1;; ++i) {
            std::int32_t n = 0;
            while (!IsBoundary(Code(i).kind)) {
                EnsureRoom(n + 1);
                StatementBuffer[static_cast<std::size_t>(++n)] = Code(i++);
            }
            // Makes n + 2 a valid index, because WalkTargets looks up to two records past the one
            // it is at.
            EnsureRoom(n + 1);
            StatementLength = n;
            // An empty statement is not checked, but its boundary still becomes `previous` for the
            // next one.
            if (n > 0) {
                const autobet::TextPlace current = autobet::PlaceOf(Code(i));
                if (auto fault = checker.Statement()) {
                    MsgText = fault->message;
                    MsgHelpId = 0;
                    // Before the first statement `previous` is still a default place, so the line
                    // is raised to at least 1. The first fault ends the stage, and later
                    // statements go unchecked.
                    firstLine = std::max(previous.line, 1);
                    firstColumn = previous.column;
                    lastLine = current.line;
                    lastColumn = current.column;
                    return;
                }
            }
            autobet::YieldDuringCompile();
            if (i == autobet::LastCode()) return;
            previous = autobet::PlaceOf(Code(i));
        }
    });
}

}  // namespace marlowen

// The run loop: walks the joined program once, one statement at a time, reducing each
// statement in StatementBuffer and carrying out its control flow, assignments and bet
// actions.
#include "autobet/runtime/run_all.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "autobet/compiler/code.h"
#include "autobet/compiler/compile.h"
#include "autobet/compiler/edit_text.h"
#include "autobet/runtime/interp.h"
#include "autobet/runtime/kind_bits.h"
#include "autobet/runtime/readers.h"
#include "autobet/runtime/runtime_calls.h"
#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "bets/working.h"
#include "dice/state.h"
#include "game/events_log.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/clock.h"
#include "ui/message.h"

namespace marlowen {

namespace Tk = AutoBetTokenKind;

namespace {

using autobet::kCR;

struct RunStop {};  // thrown to leave the run from inside a step wait

bool in_condition = false;
bool condition_met = false;
std::uint64_t statement_kinds = 0;  // the bits of the statement's records as copied

bool StepsWanted() {
    return !HyperDrive && ShowSteps;
}

// The step display's text: one line, or two joined by a carriage return. The text is
// built only when the steps are shown; a Hyper-Drive run makes no string per statement.
void Step(const char* text, const char* second_line = nullptr) {
    if (!StepsWanted()) return;
    MsgText = text;
    if (second_line) {
        MsgText += kCR;
        MsgText += second_line;
    }
    ShowStep();
}

// A jump target rounded to a position, which must lie inside the program; a damaged one
// ends the run. Kept apart from the jumps: its message is built only here.
[[gnu::cold, gnu::noinline]] std::int32_t RoundedPosition(double value) {
    const std::int32_t p = RoundToLong(value);
    if (p < 1 || p >= static_cast<std::int32_t>(AutoBetProgram.size()))
        throw std::out_of_range("jump position " + std::to_string(p) + " outside the program");
    return p;
}

// A jump target must lie inside the program. The compiler writes every target as a
// whole position inside it, which is its own result.
inline std::int32_t CheckedPosition(double value) {
    if (value >= 1 && value < static_cast<double>(AutoBetProgram.size())) {  // false for NaN
        const auto whole = static_cast<std::int32_t>(value);
        if (static_cast<double>(whole) == value) return whole;
    }
    return RoundedPosition(value);
}

// GOSUB: the place after the statement goes on the stack (its depth in element 0, grown
// twenty at a time), and the run goes on at `target`.
void CallSubroutine(std::int32_t target) {
    if (GosubStack.empty()) GosubStack.assign(21, 0);
    const std::int32_t depth = GosubStack[0] + 1;
    if (depth >= static_cast<std::int32_t>(GosubStack.size()))
        GosubStack.resize(GosubStack.size() + 20, 0);
    GosubStack[0] = depth;
    GosubStack[static_cast<std::size_t>(depth)] = ProgramCounter;
    ProgramCounter = target;
}

// RETURN with a GOSUB on the stack: back to the place it saved.
void ReturnFromSubroutine() {
    const std::int32_t depth = GosubStack[0];
    ProgramCounter = CheckedPosition(GosubStack[static_cast<std::size_t>(depth)]);
    GosubStack[0] = depth - 1;
}

void LogSilentError() {
    if (!EventsLogOn) return;
    std::string line = "    Auto-bet error, seat " + std::to_string(RunningScriptSeat);
    std::int32_t line_no = 0;
    for (std::int32_t i = ProgramCounter - 1; i >= 1; --i) {
        const auto kind = AutoBetProgram[static_cast<std::size_t>(i)].kind;
        if (IsBoundary(kind)) {
            line_no = kind - Tk::EndOfStatement;
            break;
        }
    }
    line += ", line " + std::to_string(line_no) + ": ";
    std::string text = AutoBetErrorMessage(AutoBetErrorCode);
    if (text.empty()) text = "error " + std::to_string(AutoBetErrorCode);
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    const std::string kept = LastError;  // the log's own failure must not hide the run's
    AppendEventsLog(line + text);
    LastError = kept;
}

void ExecuteStatement();

}  // namespace

void ReportRunError() {
    if (StepsWanted()) {
        if (in_condition) {
            condition_met = false;
            MsgText =
                std::string("Unable to evaluate.") + kCR + AutoBetErrorMessage(AutoBetErrorCode);
        } else {
            MsgText = std::string("No action taken.") + kCR + AutoBetErrorMessage(AutoBetErrorCode);
        }
        ShowStep();
    } else {
        LogSilentError();
    }
}

void ShowStep() {
    if (!AutoBetWindowOpen) return;
    if (EditorSeat != RunningScriptSeat) return;
    const auto n = static_cast<std::int32_t>(AutoBetProgram.size());
    std::int32_t i = ProgramCounter;
    while (i < n && !IsBoundary(AutoBetProgram[static_cast<std::size_t>(i)].kind)) ++i;
    if (i < n) {
        SelEndY = AutoBetProgram[static_cast<std::size_t>(i)].kind - Tk::EndOfStatement;
        SelEndX = RoundToLong(AutoBetProgram[static_cast<std::size_t>(i)].value);
    }
    std::int32_t s = 0;
    for (i = ProgramCounter - 1; i >= 1; --i) {
        if (IsBoundary(AutoBetProgram[static_cast<std::size_t>(i)].kind)) {
            SelStartY = AutoBetProgram[static_cast<std::size_t>(i)].kind - Tk::EndOfStatement;
            SelStartX = RoundToLong(AutoBetProgram[static_cast<std::size_t>(i)].value);
            s = i;
            break;
        }
    }
    const auto count = static_cast<std::int32_t>(EditLines.size()) - 1;  // lines from 1
    auto line = [&](std::int32_t y) -> const std::string& {
        static const std::string empty;
        return (y >= 1 && y <= count) ? EditLines[static_cast<std::size_t>(y)] : empty;
    };
    while (SelStartX < static_cast<std::int32_t>(line(SelStartY).size()) &&
           line(SelStartY)[static_cast<std::size_t>(SelStartX)] == ' ')
        ++SelStartX;
    if (SelEndY == 0) {
        SelEndY = SelStartY;
    } else if (SelEndY > count) {
        SelEndY = count;
        SelEndX = static_cast<std::int32_t>(line(SelEndY).size());
    }
    for (int guard = 0; guard < 100000; ++guard) {
        if (SelEndX <= 0) {
            if (SelEndY > SelStartY) {
                const auto first =
                    s + 1 < n ? AutoBetProgram[static_cast<std::size_t>(s + 1)].kind : 0;
                SelEndY = IsStatementKind(first) ? SelStartY : SelEndY - 1;
                SelEndX = static_cast<std::int32_t>(line(SelEndY).size());
                continue;
            }
            break;
        }
        const std::string& text = line(SelEndY);
        if (SelEndX > static_cast<std::int32_t>(text.size())) break;
        const char c = text[static_cast<std::size_t>(SelEndX - 1)];
        if (c == ' ' || c == ':')
            --SelEndX;
        else
            break;
    }
    Windows().ShowStepInEditor();
    const std::string caption = RunningScriptSeat >= 1
                                    ? "Auto-Bet Steps (" + PlayerName[RunningScriptSeat] + ")"
                                    : std::string("Auto-Bet Steps");
    StepWaiting = true;
    Windows().ShowStepsWindow(caption, MsgText);
    RedrawTable();
    while (true) {
        DoEvents();
        if (!AutoBetRunning) throw RunStop{};
        if (!StepWaiting) break;
        // An unfilled steps window cannot answer: go on rather than wait for ever.
        if (!Windows().ShowStepsWindow.Filled()) {
            StepWaiting = false;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

namespace {

void ExecuteExpression() {
    // Brackets, innermost first: the first closing bracket and the last opening one
    // before it (none: from the start) make the group; then the scan starts over.
    std::int32_t open = 0;
    GroupStart = 0;
    GroupEnd = 0;
    const AutoBetInstruction* records = StatementBuffer.data();
    const bool brackets = (statement_kinds & kindbits::kBracket) != 0;
    std::int32_t length = brackets ? StatementLength : 0;
    for (std::int32_t i = 1; i <= length; ++i) {
        const std::int32_t kind = records[i].kind;
        if (kind == Tk::OpenBracket) {
            open = GroupStart = i;
        } else if (kind == Tk::CloseBracket) {
            GroupStart = open;
            GroupEnd = i;
            ReduceGroup();
            if (AutoBetErrorCode != 0) {
                ReportRunError();
                return;
            }
            for (std::int32_t j = GroupStart; j <= GroupEnd - 2; ++j)
                StatementRecord(j) = StatementRecord(j + 1);
            for (std::int32_t j = GroupEnd - 1; j <= StatementLength - 2; ++j)
                StatementRecord(j) = StatementRecord(j + 2);
            StatementLength -= 2;
            open = GroupStart = GroupEnd = 0;
            records = StatementBuffer.data();  // the reduction may have grown the buffer
            length = StatementLength;
            i = 0;
        }
    }
    // The whole statement; as copied, if no bracket changed it.
    if (brackets) {
        GroupStart = 0;
        GroupEnd = StatementLength + 1;
        ReduceGroup();
    } else {
        ReduceStatement(statement_kinds);
    }
    if (AutoBetErrorCode != 0) {
        ReportRunError();
        return;
    }
    if (in_condition) {
        bool truth;
        if (StatementRecord(1).kind == Tk::Number) {
            truth = StatementRecord(1).value != 0;
        } else {
            std::string t = ValueToString(StatementRecord(1));
            AutoBetErrorCode = 0;
            const auto a = t.find_first_not_of(' ');
            truth = a != std::string::npos;
        }
        if (truth) condition_met = true;
        Step(truth ? "Condition is true." : "Condition is false.");
        return;
    }
    ExecuteAssignmentOrAction();
    if (AutoBetErrorCode != 0) {
        ReportRunError();
        return;
    }
    Step(ScriptRestartPending ? "The table has been reset and the script will now start over."
                              : "Action taken.");
    if (ScriptRestartPending) {
        ProgramCounter = 0;
        ScriptRestartPending = false;
    }
}

void ExecuteStatement() {
    AutoBetErrorCode = 0;
    if (!AutoBetRunning) throw RunStop{};
    const auto kind = StatementRecord(1).kind;
    switch (kind) {
        case Tk::If:
            in_condition = true;
            condition_met = false;
            Step("Beginning of condition block.");
            return;
        case Tk::Then:
            in_condition = false;
            if (condition_met) {
                Step("End of condition block and beginning of action block.",
                     "Conditions were true, so next action block will be performed.");
                return;
            }
            Step("End of condition block and beginning of action block.",
                 "Conditions were false, so next action block will be skipped.");
            ProgramCounter = CheckedPosition(StatementRecord(1).value);
            switch (AutoBetProgram[static_cast<std::size_t>(ProgramCounter)].kind) {
                case Tk::Else:
                    Step("Beginning of last action block.");
                    break;
                case Tk::ElseIf:
                    in_condition = true;
                    Step("Beginning of condition block.");
                    break;
                case Tk::EndIf:
                    Step("End of If/Then structure.");
                    break;
                default:
                    break;
            }
            return;
        case Tk::Else:
        case Tk::ElseIf:
            Step("End of action block.");
            ProgramCounter = CheckedPosition(StatementRecord(1).value);
            Step("End of If/Then structure.");
            return;
        case Tk::EndIf:
            Step("End of If/Then structure.");
            return;
        case Tk::GoTo:
            Step("A jump will be made to the designated label.");
            if (StatementLength < 2) throw std::out_of_range("GOTO without a target");
            ProgramCounter = CheckedPosition(StatementRecord(2).value);
            Step("Label.");
            return;
        case Tk::Do:
            Step("Beginning of DO/LOOP structure.");
            return;
        case Tk::Loop:
            Step("End of DO/LOOP structure.",
                 "A jump will be made back to the associated DO statement.");
            ProgramCounter = CheckedPosition(StatementRecord(1).value);
            return;
        case Tk::ExitDo:
            Step("Exit from DO/LOOP structure.");
            ProgramCounter = CheckedPosition(StatementRecord(1).value);
            return;
        case Tk::GoSub: {
            Step("A jump will be made to the designated subroutine.");
            if (StatementLength < 2) throw std::out_of_range("GOSUB without a target");
            CallSubroutine(CheckedPosition(StatementRecord(2).value));
            Step("Label.");
            return;
        }
        case Tk::Return: {
            if (GosubStack.empty() || GosubStack[0] < 1) return;
            Step("Return to place where subroutine was initiated.");
            ReturnFromSubroutine();
            return;
        }
        case Tk::Label:
            Step("Label.");
            return;
        case Tk::ScriptStart: {
            RunningScriptSeat = RoundToLong(StatementRecord(1).value);
            if (RunningScriptSeat <= 0 || RunningScriptSeat >= kSeats) {
                RunningScriptSeat = CurrentPlayer;
            } else if (ShowSteps && AutoBetWindowOpen && EditorSeat != RunningScriptSeat) {
                Windows().SelectEditorSeat(RunningScriptSeat);
            }
            return;
        }
        default:
            ExecuteExpression();
            return;
    }
}

// The control statements that need no more than their records' kinds and values, run
// where nothing is shown: straight from the program, without the copy into
// StatementBuffer. The same moves as ExecuteStatement's (whose steps are no-ops here),
// the same checks of the positions and the GOSUB stack. `from` holds `length` records
// (at least one). False for any other statement, which then goes the copy's way.
bool RunQuietControl(const AutoBetInstruction* from, std::int32_t length) {
    switch (from[0].kind) {
        case Tk::If:
            in_condition = true;
            condition_met = false;
            return true;
        case Tk::Then:
            in_condition = false;
            if (condition_met) return true;
            ProgramCounter = CheckedPosition(from[0].value);
            if (AutoBetProgram[static_cast<std::size_t>(ProgramCounter)].kind == Tk::ElseIf)
                in_condition = true;
            return true;
        case Tk::Else:
        case Tk::ElseIf:
        case Tk::Loop:
        case Tk::ExitDo:
            ProgramCounter = CheckedPosition(from[0].value);
            return true;
        case Tk::EndIf:
        case Tk::Do:
        case Tk::Label:
            return true;
        case Tk::GoTo:
            if (length < 2) throw std::out_of_range("GOTO without a target");
            ProgramCounter = CheckedPosition(from[1].value);
            return true;
        case Tk::GoSub: {
            if (length < 2) throw std::out_of_range("GOSUB without a target");
            CallSubroutine(CheckedPosition(from[1].value));
            return true;
        }
        case Tk::Return: {
            if (GosubStack.empty() || GosubStack[0] < 1) return true;
            ReturnFromSubroutine();
            return true;
        }
        default:
            return false;
    }
}

// The commonest condition, a variable compared with a number ("PassLine <> 10"), as
// decoded from its records once: what the copy's reduction would make of it (no
// function, bracket or range among its records, so its passes 1 and 2 have nothing to
// do, and pass 3 leaves a number, the operator and a number). Reading none for any other
// statement, which goes the copy's way.
struct QuietCondition {
    QuietReading reading;
    std::int32_t op = 0;  // the comparison
    double right = 0;     // the number compared with
};

QuietCondition DecodeQuietCondition(const AutoBetInstruction* from, std::int32_t length,
                                    std::uint64_t kinds) {
    constexpr std::uint64_t kAllowed =
        kindbits::kVariable | kindbits::kReference | kindbits::kComparisons;
    QuietCondition c;
    if (length < 3 || (kinds & ~kAllowed) != 0) return c;
    const AutoBetInstruction& op = from[length - 2];
    const AutoBetInstruction& right = from[length - 1];
    if (from[0].kind != Tk::Variable || !IsComparisonKind(op.kind) || right.kind != Tk::Number)
        return c;
    c.reading = DecodeQuietReading(from, length - 3);
    c.op = op.kind;
    c.right = right.value;
    return c;
}

// Runs a decoded condition where nothing is shown, as ExecuteExpression would in a
// condition block. False, with nothing read and nothing set, outside a condition block,
// for a statement that is no such condition, or a bet of a player who names no seat now.
bool RunQuietCondition(const QuietCondition& c) {
    if (!in_condition || c.reading.code == 0) return false;
    double left;
    if (!ReadQuietly(c.reading, left)) return false;
    if (CompareDoubles(left, c.op, c.right) != 0) condition_met = true;
    return true;
}

// A bet action that names its bet and amount outright ("Bet 10 on PassLine"), as
// decoded from its records once: what the copy's reduction leaves of it unchanged (its
// only operator is "on", which no pass takes) and what ExecuteAssignmentOrAction and
// SetVar then read from it. The kind is 0 for any other statement.
struct QuietBet {
    std::int32_t kind = 0;    // the bet 1..107
    std::int32_t player = 0;  // its player modifier, unresolved
    Money amount;
};

QuietBet DecodeQuietBet(const AutoBetInstruction* from, std::int32_t length) {
    QuietBet b;
    // {Action 481} {Number amount} {on} {TargetVariable bet} {P} {H} {X} {Y}
    if (length != 8 || from[0].kind != Tk::Action || from[0].value != AutoBetAction::Bet ||
        from[1].kind != Tk::Number || from[2].kind != Tk::On ||
        from[3].kind != Tk::TargetVariable || from[4].kind != Tk::Player ||
        from[5].kind != Tk::HandScope || from[6].kind != Tk::QualifierX ||
        from[7].kind != Tk::QualifierY)
        return b;
    const double code = from[3].value;
    // The figure "works on the come-out" sets a bet's working state, not its amount.
    if (!(code >= 1 && code <= kBetKinds) || RoundToLong(code) != code ||
        RoundToLong(from[7].value) == AutoBetFigure::WorkOnComeOut)
        return b;
    Money amount;
    if (!WholeMoney(from[1].value, amount)) return b;
    b.kind = RoundToLong(code);
    b.player = RoundToLong(from[4].value);
    b.amount = amount;
    return b;
}

// The relation of two numbers as bits: less 1, equal 2, greater 4, unordered 8 (a NaN), without a
// branch: the comparison a script makes is decided by the table, which a branch would guess wrong
// half the time.
inline unsigned RelationBits(double l, double r) {
    unsigned bits = static_cast<unsigned>(l < r) | static_cast<unsigned>(l == r) << 1 |
                    static_cast<unsigned>(l > r) << 2;
    return bits | static_cast<unsigned>(bits == 0) << 3;
}

// The relations for which CompareDoubles finds comparison `op` true.
constexpr unsigned RelationsOf(std::int32_t op) {
    switch (op) {
        case Tk::Equal:
            return 2;
        case Tk::NotEqual:
            return 1 | 4 | 8;
        case Tk::Less:
            return 1;
        case Tk::Greater:
            return 4;
        case Tk::LessOrEqual:
            return 1 | 2;
        case Tk::GreaterOrEqual:
            return 2 | 4;
        default:
            return 0;
    }
}

// What the run does with a statement where no step is shown, worked out once from its
// records: the control statements with their jumps checked, the conditions and bet
// actions decoded, and kCopy for every other statement, which is copied into
// StatementBuffer and reduced there.
enum class QuietOp : std::uint8_t {
    kCopy,
    kControl,          // RunQuietControl on the program's records (GOSUB, RETURN, odd jumps)
    kIf,               // IF
    kThen,             // THEN, to `target` when its conditions fail
    kJump,             // ELSE, ELSEIF, LOOP, EXIT DO, GOTO: on at `target`
    kPass,             // ENDIF, DO, a label: nothing to do
    kEmpty,            // no records: nothing to do, not even the error code to clear
    kCondition,        // a variable compared with a number
    kDirectCondition,  // one read straight from where it is kept: a bet of a given seat or
                       // a game figure, compared with a number
    kBet,              // "Bet <amount> on <bet>"
    kScriptStart,      // a script's first statement: its seat in `target`
};

struct QuietStatement {
    QuietOp op = QuietOp::kCopy;
    bool to_else_if = false;  // kThen: `target` holds an ELSEIF
    // kThen, kJump: the run goes on after the record at `target` (the ELSE, ENDIF, DO, ...
    // it names), and there stands a boundary, an empty statement that is not the
    // program's last.
    bool to_empty = false;
    std::int32_t target = 0;
    QuietCondition condition;
    QuietBet bet;
    // kDirectCondition: what is read, a bet's slot (BetOnTable's reading: whether the bet
    // is there, 1 or 0, or its amount) or a game figure's whole number; and the relations
    // of the two sides for which the comparison holds.
    const Money* slot = nullptr;
    bool presence = false;
    const std::int32_t* source = nullptr;
    unsigned relations = 0;
    // kIf: the positions of the condition and the THEN that follow it, when the condition
    // is one statement that always runs quietly in a condition block (a bet of a seat
    // named outright, or a game figure); 0 otherwise.
    std::int32_t condition_at = 0;
    std::int32_t then_at = 0;
};

// A jump's target as CheckedPosition takes it without rounding: true and the position,
// or false for a value it would round or refuse.
bool WholeTarget(double value, std::int32_t size, std::int32_t& target) {
    if (!(value >= 1 && value < static_cast<double>(size))) return false;
    target = static_cast<std::int32_t>(value);
    return static_cast<double>(target) == value;
}

QuietStatement DecodeQuietStatement(const AutoBetInstruction* from, std::int32_t length,
                                    std::uint64_t kinds) {
    QuietStatement q;
    if (length <= 0) {
        q.op = QuietOp::kEmpty;
        return q;
    }
    const auto size = static_cast<std::int32_t>(AutoBetProgram.size());
    auto jump = [&](QuietOp op, double value) {
        if (WholeTarget(value, size, q.target)) {
            q.op = op;
            q.to_else_if = AutoBetProgram[static_cast<std::size_t>(q.target)].kind == Tk::ElseIf;
        } else {
            q.op = QuietOp::kControl;
        }
    };
    switch (from[0].kind) {
        case Tk::If:
            q.op = QuietOp::kIf;
            return q;
        case Tk::Then:
            jump(QuietOp::kThen, from[0].value);
            return q;
        case Tk::Else:
        case Tk::ElseIf:
        case Tk::Loop:
        case Tk::ExitDo:
            jump(QuietOp::kJump, from[0].value);
            return q;
        case Tk::GoTo:
            if (length < 2)
                q.op = QuietOp::kControl;
            else
                jump(QuietOp::kJump, from[1].value);
            return q;
        case Tk::EndIf:
        case Tk::Do:
        case Tk::Label:
            q.op = QuietOp::kPass;
            return q;
        case Tk::GoSub:
        case Tk::Return:
            q.op = QuietOp::kControl;
            return q;
        case Tk::ScriptStart:
            q.op = QuietOp::kScriptStart;
            q.target = RoundToLong(from[0].value);
            return q;
        default:
            break;
    }
    q.condition = DecodeQuietCondition(from, length, kinds);
    const QuietReading& r = q.condition.reading;
    if (r.code != 0) {
        q.op = QuietOp::kCondition;
        // A bet of a seat named outright (no role, which names a seat only when read).
        if (r.code <= kBetKinds && r.player >= 0 && r.player < kSeats &&
            readers::ResolvePlayer(r.player) == r.player) {
            q.op = QuietOp::kDirectCondition;
            q.slot = &(r.figure <= 14 ? Bets : BetsAtRoll)[r.player][r.code];
            q.presence = r.figure == 13 || r.figure == 15;
        } else if (r.code >= AutoBetVariable::FirstGame) {
            q.source = GameVariableSource(r.code);
            if (q.source != nullptr) q.op = QuietOp::kDirectCondition;
        }
        q.relations = RelationsOf(q.condition.op);
        return q;
    }
    q.bet = DecodeQuietBet(from, length);
    if (q.bet.kind != 0) q.op = QuietOp::kBet;
    return q;
}

// The first statement of a script: whose script runs from here.
void StartScript(std::int32_t seat) {
    RunningScriptSeat = seat;
    if (RunningScriptSeat <= 0 || RunningScriptSeat >= kSeats) {
        RunningScriptSeat = CurrentPlayer;
    } else if (ShowSteps && AutoBetWindowOpen && EditorSeat != RunningScriptSeat) {
        Windows().SelectEditorSeat(RunningScriptSeat);
    }
}

// Runs a decoded statement where nothing is shown, with the same effects as
// ExecuteStatement on its copy (whose steps are no-ops here). False, with nothing done,
// for a statement that goes the copy's way: kCopy, a condition outside a condition block
// or one whose player names no seat now, and a bet action inside a condition block.
bool RunQuietStatement(const QuietStatement& q, const AutoBetInstruction* from,
                       std::int32_t length) {
    switch (q.op) {
        case QuietOp::kIf:
            in_condition = true;
            condition_met = false;
            return true;
        case QuietOp::kThen:
            in_condition = false;
            if (condition_met) return true;
            ProgramCounter = q.target;
            if (q.to_else_if) in_condition = true;
            return true;
        case QuietOp::kJump:
            ProgramCounter = q.target;
            return true;
        case QuietOp::kPass:
            return true;
        case QuietOp::kCondition:
            return RunQuietCondition(q.condition);
        case QuietOp::kBet:
            if (in_condition) return false;
            SetBetQuietly(q.bet.kind, q.bet.player, q.bet.amount);
            if (AutoBetErrorCode != 0) {
                ReportRunError();
                return true;
            }
            if (ScriptRestartPending) {
                ProgramCounter = 0;
                ScriptRestartPending = false;
            }
            return true;
        case QuietOp::kScriptStart:
            StartScript(q.target);
            return true;
        case QuietOp::kControl:
            return RunQuietControl(from, length);
        case QuietOp::kDirectCondition:
            return RunQuietCondition(q.condition);
        case QuietOp::kEmpty:
        case QuietOp::kCopy:
            break;
    }
    return false;
}

// A decoded statement as the quiet stretch runs it: what the stretch reads of it packed
// into one small record, the records of one program kept one after another in its order,
// so that a run over them reads a few cache lines where the index's entries (one for
// every position, each with the whole decoded statement) would read two lines a statement.
// Steps refer to each other by their place in that list.
struct QuietStep {
    enum Flags : std::uint8_t {
        kToElseIf = 1,   // kThen, kJump: the target holds an ELSEIF
        kToEmpty = 2,    // kThen, kJump: an empty statement follows the target
        kFused = 4,      // kIf: its condition and THEN follow, run as one (`land`: the THEN)
        kPresence = 8,   // a condition on a bet's slot reads whether the bet is there
        kGame = 16,      // a condition reads a game figure (`source`)
        kByReading = 32  // a fused condition read through RunQuietCondition (`condition`)
    };
    QuietOp op = QuietOp::kCopy;
    std::uint8_t flags = 0;
    std::uint8_t relations = 0;  // a direct condition's, as QuietStatement's
    std::int32_t end = 0;        // the statement's boundary: the run's position after it
    std::int32_t next = -1;      // the step at end + 1; -1 none
    union {
        std::int32_t land;    // kThen, kJump: the step at target + 1; kIf fused: its THEN
        std::int32_t player;  // kBet: its player modifier
    };
    union {
        const Money* slot;                // a direct condition on a bet
        const std::int32_t* source;       // a direct condition on a game figure
        const QuietCondition* condition;  // kCondition, and a kByReading fused condition
        std::int32_t target;  // kThen, kJump: the position; kScriptStart: the seat; kBet: the bet
    };
    union {
        double right;            // a condition's number
        Money amount;            // kBet
        std::int32_t land_past;  // kThen, kJump with kToEmpty: the step at target + 2
    };
    QuietStep() : land(-1), slot(nullptr), right(0) {}
};
static_assert(sizeof(QuietStep) == 32, "two steps a cache line");

// A direct condition's truth: RunQuietCondition's reading and comparison.
inline bool StepTruth(const QuietStep& s) {
    double left;
    if ((s.flags & QuietStep::kGame) != 0) {
        left = *s.source;
    } else {
        // Both readings, then the one wanted: whether a bet is there is the table's to
        // decide, not a branch's to guess.
        const Money m = *s.slot;
        const double amount = m.ToDouble();
        const auto there = static_cast<double>(m > Money());
        left = (s.flags & QuietStep::kPresence) != 0 ? there : amount;
    }
    return (RelationBits(left, s.right) & s.relations) != 0;
}

bool run_in_progress = false;

// Where each statement of the program ends and what its records hold, so that the run
// copies a statement without looking at its records one by one. For every position p:
// the first boundary at or after p (the program's size if none), the kind bits of the
// records from p up to it, and the statement from p decoded for the run where no step is
// shown. Beside them the steps of the quiet stretch, one for every position where a
// statement can begin (the program's first two, the one after a boundary and the one
// after a decoded jump's target), with the step of each such position. Built again
// whenever the program's generation moves, which every write to it does.
struct StatementIndex {
    struct Entry {
        std::uint64_t kinds = 0;
        std::int32_t end = 0;
        QuietStatement quiet;
    };
    std::uint64_t generation = 0;  // of the program it describes; 0 none yet
    std::int32_t last = 0;         // the program's last position
    std::vector<Entry> at;         // positions 0 to last + 1
    std::vector<QuietStep> steps;
    std::vector<std::int32_t> step_start;  // each step's first position
    std::vector<std::int32_t> step_at;     // positions 0 to last + 1: the step there, or -1
};
StatementIndex statement_index;

// The quiet steps of the decoded statements, in the program's order.
void BuildSteps(StatementIndex& index, std::int32_t n) {
    auto& at = index.at;
    std::vector<char> begins(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t p = 0; p < n && p < 2; ++p) begins[static_cast<std::size_t>(p)] = 1;
    for (std::int32_t p = 0; p < n; ++p) {
        if (p + 1 < n && IsBoundary(AutoBetProgram[static_cast<std::size_t>(p)].kind))
            begins[static_cast<std::size_t>(p) + 1] = 1;
        const QuietStatement& q = at[static_cast<std::size_t>(p)].quiet;
        if (q.op == QuietOp::kThen || q.op == QuietOp::kJump) {
            for (std::int32_t e = q.target + 1; e <= q.target + 2 && e < n; ++e)
                begins[static_cast<std::size_t>(e)] = 1;
        }
    }
    index.step_at.assign(static_cast<std::size_t>(n) + 1, -1);
    index.steps.clear();
    index.step_start.clear();
    for (std::int32_t p = 0; p < n; ++p) {
        if (begins[static_cast<std::size_t>(p)] == 0) continue;
        index.step_at[static_cast<std::size_t>(p)] = static_cast<std::int32_t>(index.steps.size());
        index.steps.emplace_back();
        index.step_start.push_back(p);
    }
    auto step_of = [&](std::int32_t p) {
        return p >= 0 && p <= n ? index.step_at[static_cast<std::size_t>(p)] : -1;
    };
    // A condition's reading into a step.
    auto read_into = [](QuietStep& s, const QuietStatement& c) {
        s.relations = static_cast<std::uint8_t>(c.relations);
        s.right = c.condition.right;
        if (c.slot != nullptr) {
            s.slot = c.slot;
            if (c.presence) s.flags |= QuietStep::kPresence;
        } else {
            s.source = c.source;
            s.flags |= QuietStep::kGame;
        }
    };
    for (std::int32_t p = 0; p < n; ++p) {
        const std::int32_t i = step_of(p);
        if (i < 0) continue;
        QuietStep& s = index.steps[static_cast<std::size_t>(i)];
        const StatementIndex::Entry& entry = at[static_cast<std::size_t>(p)];
        const QuietStatement& q = entry.quiet;
        s.op = q.op;
        s.end = entry.end;
        s.next = entry.end + 1 < n ? step_of(entry.end + 1) : -1;
        switch (q.op) {
            case QuietOp::kThen:
            case QuietOp::kJump:
                s.target = q.target;
                s.land = step_of(q.target + 1);
                if (q.to_else_if) s.flags |= QuietStep::kToElseIf;
                if (q.to_empty) {
                    s.flags |= QuietStep::kToEmpty;
                    s.land_past = step_of(q.target + 2);
                }
                break;
            case QuietOp::kIf:
                if (q.then_at != 0 && step_of(q.then_at) >= 0) {
                    const QuietStatement& c = at[static_cast<std::size_t>(q.condition_at)].quiet;
                    s.flags |= QuietStep::kFused;
                    s.land = step_of(q.then_at);
                    if (c.op == QuietOp::kDirectCondition) {
                        read_into(s, c);
                    } else {
                        s.flags |= QuietStep::kByReading;
                        s.condition = &c.condition;
                    }
                }
                break;
            case QuietOp::kDirectCondition:
                read_into(s, q);
                break;
            case QuietOp::kCondition:
                s.condition = &q.condition;
                break;
            case QuietOp::kBet:
                s.player = q.bet.player;
                s.target = q.bet.kind;
                s.amount = q.bet.amount;
                break;
            case QuietOp::kScriptStart:
                s.target = q.target;
                break;
            default:
                break;
        }
    }
}

[[gnu::noinline]] void RebuildIndex() {
    StatementIndex& index = statement_index;
    const auto n = static_cast<std::int32_t>(AutoBetProgram.size());
    index.at.assign(static_cast<std::size_t>(n) + 1, StatementIndex::Entry{});
    index.at[static_cast<std::size_t>(n)].end = n;
    for (std::int32_t p = n - 1; p >= 0; --p) {
        const auto i = static_cast<std::size_t>(p);
        const std::int32_t kind = AutoBetProgram[i].kind;
        if (IsBoundary(kind)) {
            index.at[i].end = p;
        } else {
            index.at[i].kinds = kindbits::Of(kind) | index.at[i + 1].kinds;
            index.at[i].end = index.at[i + 1].end;
        }
    }
    for (std::int32_t p = 0; p < n; ++p) {
        StatementIndex::Entry& entry = index.at[static_cast<std::size_t>(p)];
        entry.quiet = DecodeQuietStatement(AutoBetProgram.data() + p, entry.end - p, entry.kinds);
    }
    // The jumps that land before an empty statement.
    for (std::int32_t p = 0; p < n; ++p) {
        QuietStatement& q = index.at[static_cast<std::size_t>(p)].quiet;
        if (q.op != QuietOp::kThen && q.op != QuietOp::kJump) continue;
        const std::int32_t e = q.target + 1;
        q.to_empty = e < n - 1 && index.at[static_cast<std::size_t>(e)].quiet.op == QuietOp::kEmpty;
    }
    // "IF <condition> THEN", three statements one after another.
    auto after = [&](std::int32_t p) { return index.at[static_cast<std::size_t>(p)].end + 1; };
    for (std::int32_t p = 0; p < n; ++p) {
        QuietStatement& q = index.at[static_cast<std::size_t>(p)].quiet;
        if (q.op != QuietOp::kIf) continue;
        const std::int32_t c = after(p);
        if (c >= n) continue;
        const QuietStatement& condition = index.at[static_cast<std::size_t>(c)].quiet;
        const bool always = condition.op == QuietOp::kDirectCondition ||
                            (condition.op == QuietOp::kCondition &&
                             condition.condition.reading.code >= AutoBetVariable::FirstGame);
        const std::int32_t t = after(c);
        if (!always || t >= n || index.at[static_cast<std::size_t>(t)].quiet.op != QuietOp::kThen)
            continue;
        q.condition_at = c;
        q.then_at = t;
    }
    BuildSteps(index, n);
    index.last = n - 1;
    index.generation = AutoBetProgram.generation();
}

inline const StatementIndex& CurrentIndex() {
    if (statement_index.generation != AutoBetProgram.generation()) RebuildIndex();
    return statement_index;
}

// In Hyper-Drive, statements between two turns of the window: a few microseconds of
// script at most, so a stop command is still taken at once.
constexpr std::int32_t kStatementsPerTurn = 64;

// Where a jump of the stretch lands: its target, after which the run goes on at `land`;
// or, when the empty statement after the target follows and the window's turn does not
// fall between the two, that statement run at once (it does nothing; only its place in
// the program and its count remain), and on at `land_past`.
inline std::int32_t Land(const QuietStep& jump, std::int32_t& turn, std::int32_t& next) {
    if ((jump.flags & QuietStep::kToEmpty) == 0 || turn + 1 >= kStatementsPerTurn) {
        next = jump.land;
        return jump.target;
    }
    ++turn;
    next = jump.land_past;
    return jump.target + 1;
}

// In Hyper-Drive, where no step is shown: the decoded statements from ProgramCounter on,
// one after another, with the run loop's own moves between two of them (the window's
// turn, the end of the run, the next position). Returns true when the run is over, and
// false at a statement for the run loop's own way: one the decoded form does not carry
// out, one where no step begins, or any after a call out of the run (a bet, a script's
// start, the window's turn) that changed the program or left Hyper-Drive.
bool RunQuietStretch(std::int32_t& since_turn) {
    const StatementIndex& index = CurrentIndex();
    const std::uint64_t generation = index.generation;
    const std::int32_t end = index.last;
    const QuietStep* steps = index.steps.data();
    const std::int32_t* step_start = index.step_start.data();
    const std::int32_t* step_at = index.step_at.data();
    std::int32_t pc = ProgramCounter;
    if (pc < 0 || pc > end) return false;
    std::int32_t i = step_at[pc];
    if (i < 0) return false;
    // The run loop has just found the run going (AutoBetRunning); only a call out of the
    // stretch can stop it, leave Hyper-Drive or change the program, so those are looked
    // at after a call out alone. Every position the stretch reaches otherwise lies inside
    // the program and has its step: a checked jump's target, or the place after a
    // statement that is not the last.
    std::int32_t turn = since_turn;
    auto leave_at = [&](std::int32_t position) {
        ProgramCounter = position;
        since_turn = turn;
        return false;
    };
    while (true) {
        const QuietStep& s = steps[i];
        std::int32_t pos = s.end;
        std::int32_t next = s.next;  // the step after `pos`
        bool called_out = false;
        switch (s.op) {
            case QuietOp::kEmpty:
                break;
            case QuietOp::kIf:
                AutoBetErrorCode = 0;
                in_condition = true;
                condition_met = false;
                // "IF <condition> THEN" at once when the window's turn does not fall
                // between them: the condition, then the THEN with its jump, as they would
                // run one by one (nothing of theirs calls out or ends the run).
                if ((s.flags & QuietStep::kFused) != 0 && turn + 2 < kStatementsPerTurn) {
                    if ((s.flags & QuietStep::kByReading) == 0)
                        condition_met = StepTruth(s);
                    else
                        RunQuietCondition(*s.condition);
                    turn += 2;
                    const QuietStep& then = steps[s.land];
                    AutoBetErrorCode = 0;
                    in_condition = false;
                    pos = then.end;
                    next = then.next;
                    if (!condition_met) {
                        pos = Land(then, turn, next);
                        in_condition = (then.flags & QuietStep::kToElseIf) != 0;
                    }
                }
                break;
            case QuietOp::kThen:
                AutoBetErrorCode = 0;
                in_condition = false;
                if (!condition_met) {
                    pos = Land(s, turn, next);
                    if ((s.flags & QuietStep::kToElseIf) != 0) in_condition = true;
                }
                break;
            case QuietOp::kJump:
                AutoBetErrorCode = 0;
                pos = Land(s, turn, next);
                break;
            case QuietOp::kPass:
                AutoBetErrorCode = 0;
                break;
            case QuietOp::kDirectCondition:
                AutoBetErrorCode = 0;
                if (!in_condition) return leave_at(step_start[i]);
                if (StepTruth(s)) condition_met = true;
                break;
            case QuietOp::kCondition:
                AutoBetErrorCode = 0;
                if (!RunQuietCondition(*s.condition)) return leave_at(step_start[i]);
                break;
            case QuietOp::kBet:
                // As RunQuietStatement carries it out.
                AutoBetErrorCode = 0;
                if (in_condition) return leave_at(step_start[i]);
                ProgramCounter = pos;
                SetBetQuietly(s.target, s.player, s.amount);
                if (AutoBetErrorCode != 0) {
                    ReportRunError();
                } else if (ScriptRestartPending) {
                    ProgramCounter = 0;
                    ScriptRestartPending = false;
                }
                called_out = true;
                break;
            case QuietOp::kScriptStart:
                AutoBetErrorCode = 0;
                ProgramCounter = pos;
                StartScript(s.target);
                called_out = true;
                break;
            case QuietOp::kControl:
                AutoBetErrorCode = 0;
                ProgramCounter = pos;
                if (!RunQuietControl(AutoBetProgram.data() + step_start[i], s.end - step_start[i]))
                    return leave_at(step_start[i]);
                called_out = true;
                break;
            case QuietOp::kCopy:
                AutoBetErrorCode = 0;
                return leave_at(step_start[i]);
        }
        // The run loop's moves after a statement. Most often that is the next statement
        // alone: the position is set only where something outside the stretch can see
        // it (a call out, the window's turn, the stretch's end).
        const std::int32_t planned = pos;  // where `next` follows
        bool turn_now = true;
        if (called_out) {
            pos = ProgramCounter;
            turn_now = !HyperDrive || pos >= end || ++turn >= kStatementsPerTurn;
        } else {
            if (pos < end && ++turn < kStatementsPerTurn) {
                i = next;
                continue;
            }
            ProgramCounter = pos;
        }
        const bool last = pos >= end;
        if (turn_now) {
            turn = 0;
            DoEvents();
            called_out = true;
            pos = ProgramCounter;
        }
        if ((called_out && !AutoBetRunning) || last) {
            since_turn = turn;
            return true;
        }
        ProgramCounter = pc = pos + 1;
        if (called_out) {
            if (!HyperDrive || AutoBetProgram.generation() != generation || pc < 0 || pc > end) {
                since_turn = turn;
                return false;
            }
            if (pos != planned) {
                next = step_at[pc];
                if (next < 0) return leave_at(pc);
            }
        }
        i = next;
    }
}

}  // namespace

bool AutoBetRunInProgress() {
    return run_in_progress;
}

void RunAllAutoBets() {
    // A hot button, a key and a roll can all reach here: one run at a time, and none
    // while the compiler has the program in hand.
    if (run_in_progress || CompileInProgress()) return;
    if (AutoBetProgram.size() < 2) return;
    run_in_progress = true;
    if (GosubStack.empty()) GosubStack.assign(21, 0);
    GosubStack[0] = 0;
    AutoBetRunning = true;
    // The banner and its pace are for a run outside Hyper-Drive, which reads no clock
    // for them.
    const bool banner = !HyperDrive;
    if (banner) {
        ShowTableBanner(HotKeyRunning ? "Hot-Key" : "Auto-Betting");
        PaceTimer = Timer();
    }
    MsgResult = 1;
    const std::size_t string_count = ProgramStrings.size();
    BeginRunTimeStrings();
    ProgramCounter = 1;
    in_condition = condition_met = false;
    if (StatementBuffer.size() < 201) StatementBuffer.resize(201);
    std::int32_t since_turn = 0;  // statements since the window's last turn
    try {
        while (true) {
            if (HyperDrive && RunQuietStretch(since_turn)) break;  // no step is shown there
            // The statement: the records from ProgramCounter up to the next boundary,
            // copied into StatementBuffer (grown in steps of 200 records), with the
            // bits of its kinds, as the index has them. The program is looked at for
            // every statement: a change to it while the run waits shows at once.
            const StatementIndex& index = CurrentIndex();
            const std::int32_t end = index.last;
            const std::int32_t pc =
                ProgramCounter < 0 ? end + 1 : std::min(ProgramCounter, end + 1);
            const StatementIndex::Entry& entry = index.at[static_cast<std::size_t>(pc)];
            const std::int32_t next = entry.end;
            const std::uint64_t kinds = entry.kinds;
            const std::int32_t length = next - pc;
            const AutoBetInstruction* from = AutoBetProgram.data() + pc;
            // Where no step is shown, a statement the index has decoded runs from its
            // decoded form; every other statement, and every one whose steps are shown,
            // is copied.
            bool done = false;
            if (length > 0 && !StepsWanted()) {
                ProgramCounter = next;
                AutoBetErrorCode = 0;
                if (!AutoBetRunning) throw RunStop{};
                done = RunQuietStatement(entry.quiet, from, length);
            }
            if (!done) {
                while (static_cast<std::size_t>(length) >= StatementBuffer.size())
                    StatementBuffer.resize(StatementBuffer.size() + 200);
                // Field by field: a statement is a few records, too few for a block copy
                // or a vector loop's set-up.
                AutoBetInstruction* to = StatementBuffer.data() + 1;
                if (length > 0) {
                    to[0].kind = from[0].kind;
                    to[0].value = from[0].value;
#pragma GCC unroll 1
                    for (std::int32_t i = 1; i < length; ++i) {
                        to[i].kind = from[i].kind;
                        to[i].value = from[i].value;
                    }
                }
                ProgramCounter = next;
                StatementLength = length;
                statement_kinds = kinds;
                if (StatementLength > 0) ExecuteStatement();
            }
            // Between statements the window can act: the user's stop reaches the run
            // here, also in a script that loops without end. In normal play that is
            // after every statement; Hyper-Drive, where the window has nothing to show
            // during the run, gives the turn every kStatementsPerTurn statements and
            // after the last, so a roll does not hand the window system each statement.
            // A program changed meanwhile is taken up by the next statement's look.
            const bool last = ProgramCounter >= end;
            if (!HyperDrive || last || ++since_turn >= kStatementsPerTurn) {
                since_turn = 0;
                DoEvents();
            }
            if (!AutoBetRunning) break;
            if (last) break;
            ++ProgramCounter;
        }
    } catch (const RunStop&) {
    } catch (const std::exception& e) {
        LastError = std::string(e.what()) + ", Error #10000" + kCR + " occurred at: RunAutoBet";
        AutoBetErrorCode = 10000;
        ReportRunError();
    }
    EndRunTimeStrings(string_count);
    if (!HyperDrive) {
        if (ShowSteps) {
            if (AutoBetRunning) {
                SelStartY = static_cast<std::int32_t>(EditLines.size()) - 1;
                SelEndY = SelStartY;
                SelStartX = SelStartY >= 0
                                ? static_cast<std::int32_t>(
                                      EditLines[static_cast<std::size_t>(SelEndY)].size())
                                : 0;
                SelEndX = SelStartX;
            }
            Windows().UnloadStepsWindow();
        }
        // The banner stays at least 0.3 s; the window keeps working meanwhile.
        while (banner) {
            const double now = Timer();
            if (now - PaceTimer >= 0.3 || static_cast<float>(now) < static_cast<float>(PaceTimer))
                break;
            DoEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    AutoBetErrorCode = 0;
    AutoBetRunning = false;
    run_in_progress = false;
    RedrawTable();
}

}  // namespace marlowen

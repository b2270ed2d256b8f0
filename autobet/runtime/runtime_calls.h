#pragma once
// The interpreter's two halves meet here. The run loop (run_all.cpp, reduce.cpp,
// assign.cpp) walks the joined program, reduces each statement in StatementBuffer and
// carries out control statements and bet actions; the services below give it values,
// texts, comparisons of texts and lists, ranges, variable and function values,
// assignments and the other actions. Both halves share the run state declared here.
//
// Every service works on the current statement in StatementBuffer (records 1 to
// StatementLength) and reports a failure by setting AutoBetErrorCode; none shows a
// message of its own unless its own description says so.
#include <cstddef>
#include <cstdint>
#include <string>

#include "autobet/compiler/code.h"
#include "base/money.h"

namespace marlowen {

// --- run state shared by the run loop and the services (defined by the run loop)

// 0, or the run-time error of the statement being executed; its text is
// AutoBetErrorMessage(code).
extern std::int32_t AutoBetErrorCode;
// Set by an action that started a new session; the run starts over at record 1.
extern bool ScriptRestartPending;
// True while the step display waits for "&Next"; the steps window clears it.
extern bool StepWaiting;
// True while InitializeAutoBets runs the freshly activated scripts once.
extern bool InitializingScripts;
// True while a hot-key's or hot button's one-off script runs.
extern bool HotKeyRunning;
// Positions of the bracket pair being reduced (records strictly between them).
extern std::int32_t GroupStart;
extern std::int32_t GroupEnd;
extern std::int32_t ProgramCounter;  // position in AutoBetProgram

// Record i of the current statement in StatementBuffer.
inline AutoBetInstruction& StatementRecord(std::int32_t i) {
    return StatementBuffer[static_cast<std::size_t>(i)];
}

// --- comparisons (run loop): -1 true, 0 false; 70..73 bitwise when the left is a Number

// Two numbers compared by one of the six comparisons; 0 for any other operator.
inline std::int32_t CompareDoubles(double l, std::int32_t op, double r) {
    bool t;
    switch (op) {
        case AutoBetTokenKind::Equal:
            t = l == r;
            break;
        case AutoBetTokenKind::NotEqual:
            t = l != r;
            break;
        case AutoBetTokenKind::Less:
            t = l < r;
            break;
        case AutoBetTokenKind::Greater:
            t = l > r;
            break;
        case AutoBetTokenKind::LessOrEqual:
            t = l <= r;
            break;
        case AutoBetTokenKind::GreaterOrEqual:
            t = l >= r;
            break;
        default:
            return 0;
    }
    return t ? -1 : 0;
}

std::int32_t CompareValues(std::int32_t left_kind, double left_value, std::int32_t op,
                           std::int32_t right_kind, double right_value);
std::int32_t CompareNumbers(std::int32_t left_kind, double left_value, std::int32_t op,
                            std::int32_t right_kind, double right_value);
inline std::int32_t CompareValues(const AutoBetInstruction& l, std::int32_t op,
                                  const AutoBetInstruction& r) {
    return CompareValues(l.kind, l.value, op, r.kind, r.value);
}
inline std::int32_t CompareNumbers(const AutoBetInstruction& l, std::int32_t op,
                                   const AutoBetInstruction& r) {
    return CompareNumbers(l.kind, l.value, op, r.kind, r.value);
}

// --- values and operators (services)

// The text of a value record (Number, String selector, a check-stack name target);
// anything else sets AutoBetErrorCode 998 and gives "".
std::string ValueToString(const AutoBetInstruction& value);
// Text comparison of both values' texts under 50..55; any other operator 0.
std::int32_t CompareStrings(const AutoBetInstruction& left, std::int32_t op,
                            const AutoBetInstruction& right);
// 70 not (right only), 71 and, 72 or, 73 xor on both values as 32-bit integers.
std::int32_t ApplyLogicalOperator(const AutoBetInstruction& left, std::int32_t op,
                                  const AutoBetInstruction& right);
// `left` becomes left op right as a Number (60 ^ .. 66 -); texts are read by their
// leading number; a zero divisor for 62..64 sets 9999 and leaves `left` as it was.
void ApplyArithmeticOperator(AutoBetInstruction& left, std::int32_t op,
                             const AutoBetInstruction& right);
// The value at `left` against the any/all list whose AnyAll record is at `list`.
std::int32_t CompareAnyAll(std::int32_t op, std::int32_t left, std::int32_t list);
// The truth of the any/all list at `list` on its own.
std::int32_t EvaluateAnyAll(std::int32_t list);
// The user's text of a run-time error code ("" for an unknown code).
std::string AutoBetErrorMessage(std::int32_t code);

// --- executors (services)

// Expands the "thru" range whose first target record is at `position`, in place
// (StatementLength and GroupEnd follow).
void ExpandThruRange(std::int32_t position);
// Replaces the Variable/TargetVariable at `position` by its value; returns how many
// qualifier records after it belonged to it (the caller removes them).
std::int32_t AssignVariable(std::int32_t position);
// A variable reading that can neither fault nor be refused nor change anything (a bet on
// the table, most game figures), decoded once from its records: `code` 0 for any other
// reading, which AssignVariable then makes.
struct QuietReading {
    std::int32_t code = 0;    // bet kind 1..107 or game code 5000..9999; 0 none
    std::int32_t player = 0;  // a bet's player modifier 0..15, unresolved
    std::int32_t figure = 0;  // a bet's figure 13..16
};
// Decodes the Variable record at `reference`, whose `qualifiers` records follow it
// (exactly its modifier count). The records may lie anywhere (the program itself).
QuietReading DecodeQuietReading(const AutoBetInstruction* reference, std::int32_t qualifiers);
// Reads a decoded reading (code not 0) into `value`; false, with nothing read and nothing
// set, for a bet whose player names no seat now.
bool ReadQuietly(const QuietReading& reading, double& value);
// The whole number that the game figure `code` (5000..9999) reads as it stands, for the
// figures that are one such number kept by the game; nullptr for any other.
const std::int32_t* GameVariableSource(std::int32_t code);
// "Bet <amount> on <bet>" as TakeActionSetVar carries it out, from what its records
// hold, decoded beforehand: the bet kind 1..107, its player modifier (unresolved) and
// the amount, which WholeMoney gave.
void SetBetQuietly(std::int32_t kind, std::int32_t player, Money amount);
// A whole number of units that a bet's amount takes as it stands (no rounding, no
// overflow): true and the amount, or false for any other value.
bool WholeMoney(double value, Money& amount);
// Replaces the Function/TargetFunction at `position` by its result; returns how many
// records after it the call consumed.
std::int32_t AssignFunction(std::int32_t position);
// Gives the target `code` (qualifiers read after `position`, which moves past them)
// the value {kind, value}: replace -1 sets it, 0 adds to it.
void TakeActionSetVar(double code, std::int32_t kind, double value, std::int32_t replace,
                      std::int32_t& position);
// Carries out the action statement in StatementBuffer (an Action outside 450..499).
void TakeAction();

// --- run-time texts (services)

// A run may make this many texts, of this many characters in all; past either limit
// the text is refused with std::length_error ("Out of string space"), a run-time error.
inline constexpr std::size_t kMaxRunTimeStrings = 1000000;
inline constexpr std::size_t kMaxRunTimeChars = std::size_t{64} << 20;
// The run loop calls it as a run starts: texts made from here on count against the limits.
void BeginRunTimeStrings();
// The run loop calls it as a run ends: the table back to `length` entries and the
// memory that the run's texts took given back.
void EndRunTimeStrings(std::size_t length);
// Appends `text` to ProgramStrings as a run-time text and gives the String value that
// selects it; the run loop cuts the table back when the run ends.
AutoBetInstruction AppendRunTimeString(std::string text);

}  // namespace marlowen

#pragma once
// The compiler's stages, in the order CompileAutobets runs them, and what they share.
// Each stage reads and rewrites ScriptCode and ScriptStrings in place; a refusal sets
// MsgText and the range and leaves `firstLine` above 0. An unexpected failure (an index
// outside the code, memory) is caught by the stage's guard and reported at line 1.
#include <algorithm>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>

#include "autobet/compiler/code.h"

namespace marlowen {

void CompileMisc(std::int32_t seat, std::int32_t& firstLine, std::int32_t& lastLine,
                 std::int32_t& firstColumn, std::int32_t& lastColumn);
void CompileVariablesOrganize(std::int32_t seat, std::int32_t& firstLine, std::int32_t& lastLine,
                              std::int32_t& firstColumn, std::int32_t& lastColumn);
void CompileThru(std::int32_t& firstLine, std::int32_t& lastLine, std::int32_t& firstColumn,
                 std::int32_t& lastColumn);
void CompileVariablesDistribute(std::int32_t seat, std::int32_t& firstLine);
void CompileConvertToAction(std::int32_t seat, std::int32_t& firstLine);
void CompileLogic(std::int32_t seat, std::int32_t& firstLine, std::int32_t& lastLine,
                  std::int32_t& firstColumn, std::int32_t& lastColumn);
void CompileCheck(std::int32_t seat, std::int32_t& firstLine, std::int32_t& lastLine,
                  std::int32_t& firstColumn, std::int32_t& lastColumn);

// Reduces the records of StatementBuffer strictly between `open` and `close` by kind
// (no value is worked out); `close` follows the closing bracket as records go. False
// after a fault, with MsgText and MsgHelpId set.
bool ReduceRange(std::int32_t open, std::int32_t& close);

namespace autobet {

// An unexpected failure inside a stage, as the error guard reports it.
struct StageFault {
    std::string description;
    int number;
};
[[noreturn]] void SubscriptFault();

// Record i of ScriptCode, checked: an index outside the array is a stage fault.
inline AutoBetInstruction& Code(std::int32_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= ScriptCode.size()) SubscriptFault();
    return ScriptCode[static_cast<std::size_t>(i)];
}
// Entry i of ScriptStrings, checked likewise.
inline AutoBetStringEntry& Strings(std::int32_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= ScriptStrings.size()) SubscriptFault();
    return ScriptStrings[static_cast<std::size_t>(i)];
}
// Record i of StatementBuffer (the statement being checked), checked likewise; its code
// and whether it holds a value.
inline AutoBetInstruction& StatementAt(std::int32_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= StatementBuffer.size()) SubscriptFault();
    return StatementBuffer[static_cast<std::size_t>(i)];
}
inline std::int32_t CodeAt(std::int32_t i) {
    return RoundToLong(StatementAt(i).value);
}
inline bool IsValueAt(std::int32_t i) {
    return IsValueKind(StatementAt(i).kind);
}
inline std::int32_t LastCode() {
    return static_cast<std::int32_t>(ScriptCode.size()) - 1;
}
inline std::int32_t LastString() {
    return static_cast<std::int32_t>(ScriptStrings.size()) - 1;
}
inline bool Between(std::int32_t v, std::int32_t first, std::int32_t last) {
    return v >= first && v <= last;
}
inline std::int32_t CodeOf(const AutoBetInstruction& r) {
    return RoundToLong(r.value);
}
inline std::int32_t LineOf(const AutoBetInstruction& boundary) {
    return boundary.kind - AutoBetTokenKind::EndOfStatement;
}

// Inserts `count` copies of {0, 0} at position `at` (the records from there move up).
void InsertCode(std::int32_t at, std::int32_t count);

// Where a statement begins or ends in the text: a line from 1 and a column from 0.
struct TextPlace {
    std::int32_t line = 0;
    std::int32_t column = 0;
};
inline TextPlace PlaceOf(const AutoBetInstruction& boundary) {
    return {LineOf(boundary), CodeOf(boundary)};
}
// The place of the first boundary at or after position `from` ({0, 0} when none).
TextPlace BoundaryAtOrAfter(std::int32_t from);

// Runs a stage's body under its guard: a StageFault or a failed allocation records
// LastError ("... occurred at: " + name), copies it to MsgText and sets firstLine 1.
template <class Body>
void Guarded(const char* name, std::int32_t& firstLine, Body&& body);
void ReportStageFault(const char* name, const std::string& description, int number,
                      std::int32_t& firstLine);

}  // namespace autobet

template <class Body>
void autobet::Guarded(const char* name, std::int32_t& firstLine, Body&& body) {
    try {
        body();
    } catch (const StageFault& fault) {
        ReportStageFault(name, fault.description, fault.number, firstLine);
    } catch (const std::bad_alloc&) {
        ReportStageFault(name, "Out of memory", 7, firstLine);
    } catch (const std::length_error&) {
        ReportStageFault(name, "Out of memory", 7, firstLine);
    }
}

}  // namespace marlowen

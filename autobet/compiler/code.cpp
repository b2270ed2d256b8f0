/*
 * Holds the arrays that the compiler's stages, the linker and the interpreter work on, and puts
 * them back to their empty state. It also has the slow path of RoundToLong and the text listing of
 * compiled code. DisassembleCode walks the records in order, takes each one's text from RecordText
 * and ends a line at each boundary.
 */
#include "autobet/compiler/code.h"

#include <cmath>
#include <limits>

#include "autobet/compiler/text.h"

namespace marlowen {

std::vector<AutoBetInstruction> ScriptCode(1);
std::vector<AutoBetStringEntry> ScriptStrings(1);
AutoBetProgramCode AutoBetProgram;
std::vector<AutoBetStringEntry> ProgramStrings(1);
std::vector<std::int32_t> GosubStack(21);
std::vector<AutoBetInstruction> StatementBuffer(1);
std::int32_t StatementLength = 0;
std::int32_t CompileLine = 0;

// Assigning to AutoBetProgram also moves its generation on, so an index built from the old records
// is seen to be out of date.
void ResetCompiledCode() {
    ScriptCode.assign(1, {});
    ScriptStrings.assign(1, {});
    AutoBetProgram.assign(1, {});
    ProgramStrings.assign(1, {});
    GosubStack.assign(21, 0);
    StatementBuffer.assign(1, {});
    StatementLength = 0;
    CompileLine = 0;
}

// RoundToLong comes here only for fractions, values out of range and NaN, which gives 0. Halves go
// to even: 2.5 gives 2, 3.5 gives 4.
std::int32_t RoundToLongRounded(double value) {
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value)) return 0;
    const double rounded = std::nearbyint(value);  // the default mode: halves to even
    // The limits are tested while the value is still a double, because casting one out of range is
    // undefined.
    if (rounded <= kLow) return std::numeric_limits<std::int32_t>::min();
    if (rounded >= kHigh) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

std::string RecordText(const AutoBetInstruction& record) {
    namespace Tk = AutoBetTokenKind;
    const double v = record.value;
    // A whole operand prints without decimals, held to the 32-bit range; Number records bypass
    // this and print their full value.
    const std::string code =
        v == std::floor(v) ? std::to_string(RoundToLong(v)) : autobet::GeneralNumberText(v);
    switch (record.kind) {
        case Tk::ScriptStart:
            return "START" + code;
        case Tk::Number:
            return autobet::GeneralNumberText(record.value);
        case Tk::String:
            return "S" + code;
        case Tk::Function:
            return "F" + code;
        case Tk::TargetFunction:
            return "G" + code;
        case Tk::Variable:
            return "V" + code;
        case Tk::TargetVariable:
            return "T" + code;
        case Tk::Player:
            return "P" + code;
        case Tk::HandScope:
            return "H" + code;
        case Tk::QualifierX:
            return "X" + code;
        case Tk::QualifierY:
            return "Y" + code;
        case Tk::AnyAll:
            return "I" + code;
        case Tk::Action:
            return "A" + code;
        case Tk::Label:
            return "B" + code;
        case Tk::ListEnd:
            return "E";
        default:
            break;
    }
    // Kind 107 with value 4 reads "@7:4".
    if (IsBoundary(record.kind))
        return "@" + std::to_string(record.kind - Tk::EndOfStatement) + ":" + code;
    std::string text = "L" + std::to_string(record.kind);
    if (record.value != 0) text += "=" + code;  // a jump position or a processed bracket
    return text;
}

std::string DisassembleCode(const std::vector<AutoBetInstruction>& code,
                            const std::vector<AutoBetStringEntry>& strings) {
    std::string out;
    bool line_open = false;
    std::int32_t previous = 0;
    for (std::size_t i = 1; i < code.size(); ++i) {
        const AutoBetInstruction& r = code[i];
        if (!line_open) out += std::to_string(i) + ":";
        out += " " + RecordText(r);
        const auto index = static_cast<std::size_t>(RoundToLong(r.value));
        // After GOTO or GOSUB the value is a target position, so looking it up would quote an
        // unrelated string. The test for above 0 keeps out the negative run-time texts, whose
        // index would wrap to a huge number.
        const bool has_entry =
            (r.kind == AutoBetTokenKind::String || r.kind == AutoBetTokenKind::Label) &&
            r.value > 0 && index < strings.size() && previous != AutoBetTokenKind::GoTo &&
            previous != AutoBetTokenKind::GoSub;
        if (has_entry) out += "\"" + strings[index].text + "\"";
        // A boundary is printed at the end of the statement it closes, so a script's first line
        // can read "1: START0 @1:0".
        line_open = !IsBoundary(r.kind);
        previous = r.kind;
        if (!line_open) out += "\n";
    }
    if (line_open) out += "\n";
    return out;
}

}  // namespace marlowen

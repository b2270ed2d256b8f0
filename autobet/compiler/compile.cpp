// The compile pipeline of one seat, and the linker that joins every active seat's
// code into the program the interpreter runs.
#include "autobet/compiler/compile.h"

#include "autobet/compiler/compile_all.h"
#include "autobet/compiler/edit_text.h"
#include "autobet/compiler/stages.h"
#include "autobet/compiler/tokenize.h"
#include "autobet/compiler/yield.h"
#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "game/state.h"
#include "ui/message.h"

namespace marlowen {
namespace {

namespace Tk = AutoBetTokenKind;

// Set while a compile runs. The check stage lets window events run, and one of them
// (a roll, a hot key, a second Check Script) must not compile into the same arrays.
bool compiling = false;

// Holds `compiling` at true for the life of a scope, so an early return or an exception clears it
// too. The destructor writes false instead of restoring an earlier value, so two guards must not
// overlap: CompileAutobets has released its own by the time CompileALLAutobets takes one for Link.
class CompileGuard {
  public:
    CompileGuard() { compiling = true; }
    ~CompileGuard() { compiling = false; }
    CompileGuard(const CompileGuard&) = delete;
    CompileGuard& operator=(const CompileGuard&) = delete;
};

bool Busy() {
    return compiling || AutoBetRunning;
}

// A stage signals refusal by setting firstLine above 0, which is tested before the next one
// starts. CompileVariablesDistribute and CompileConvertToAction receive no other out-value, so
// they can report no more than a line.
void RunStages(std::int32_t seat, std::int32_t& firstLine, std::int32_t& lastLine,
               std::int32_t& firstColumn, std::int32_t& lastColumn) {
    std::string text;
    CompileBuild(seat, firstLine, lastLine, text);
    if (firstLine > 0) return;
    CompileMisc(seat, firstLine, lastLine, firstColumn, lastColumn);
    if (firstLine > 0) return;
    CompileVariablesOrganize(seat, firstLine, lastLine, firstColumn, lastColumn);
    if (firstLine > 0) return;
    CompileThru(firstLine, lastLine, firstColumn, lastColumn);
    if (firstLine > 0) return;
    CompileVariablesDistribute(seat, firstLine);
    if (firstLine > 0) return;
    CompileConvertToAction(seat, firstLine);
    if (firstLine > 0) return;
    CompileLogic(seat, firstLine, lastLine, firstColumn, lastColumn);
    if (firstLine > 0) return;
    CompileCheck(seat, firstLine, lastLine, firstColumn, lastColumn);
}

// Appends ScriptCode and ScriptStrings to the program, shifting positions and string
// indexes by where they land.
void Link() {
    // Element 0 is a placeholder, so the base is the size minus one. With 40 instructions already
    // linked the size is 41 and the base 40, and the seat's instruction 1 lands at 41. Both bases
    // must be read before anything is appended.
    const auto code_base = static_cast<std::int32_t>(AutoBetProgram.size()) - 1;
    const auto string_base = static_cast<std::int32_t>(ProgramStrings.size()) - 1;
    for (std::size_t i = 1; i < ScriptStrings.size(); ++i) {
        AutoBetStringEntry entry = ScriptStrings[i];
        if (entry.value > 0) entry.value += code_base;
        ProgramStrings.push_back(std::move(entry));
    }
    const std::size_t n = ScriptCode.size() - 1;
    if (code_base > 0) {
        for (std::size_t i = 1; i <= n; ++i) {
            AutoBetInstruction& r = ScriptCode[i];
            // The target sits in the instruction after the jump. Skipping that operand keeps the
            // last branch from adding string_base to it as well, should its kind be String or
            // Label.
            if (r.kind == Tk::GoTo || r.kind == Tk::GoSub) {
                if (i + 1 <= n) ScriptCode[i + 1].value += code_base;
                ++i;
            } else if (IsStatementKind(r.kind)) {
                if (r.value > 0) r.value += code_base;
            } else if ((r.kind == Tk::String || r.kind == Tk::Label) && r.value > 0) {
                r.value += string_base;
            }
        }
    }
    AutoBetProgram.insert(AutoBetProgram.end(), ScriptCode.begin() + 1, ScriptCode.end());
}

void ShowScriptError(std::int32_t seat) {
    const std::string& name = PlayerName[seat];
    MsgText =
        name +
        "'s auto-bet script contains an error which must be corrected before you can run it." +
        "\r\r" + "Select " + name + " on the auto-bet screen and " + "click the " + "\"" +
        "Check Script" + "\"" + " button to see the error.";
    MsgTitle = "Auto-bet script error";
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
    ShowMessage(1, nullptr);
}

}  // namespace

bool CompileInProgress() {
    return compiling;
}

void CompileAutobets(std::int32_t seat, std::int32_t& firstLine, std::int32_t& lastLine,
                     std::int32_t& firstColumn, std::int32_t& lastColumn) {
    // Refused before the guard exists, because its destructor would clear the flag of the compile
    // still in progress. The 1 marks the failure for the caller and points at no faulty line.
    if (Busy()) {
        MsgText =
            "The auto-bet scripts are being checked or run. Please try again when they are done.";
        MsgHelpId = 0;
        firstLine = 1;
        return;
    }
    CompileGuard guard;
    autobet::ResetCompileYield();
    ScriptCode.assign(1, {});
    ScriptStrings.assign(1, {});
    GosubStack.assign(21, 0);
    autobet::Guarded("CompileAutobets", firstLine,
                     [&] { RunStages(seat, firstLine, lastLine, firstColumn, lastColumn); });
}

void CompileALLAutobets(std::int32_t seat) {
    if (Busy()) return;
    // Cleared before anything can fail, so leaving through the error box or an exception keeps it
    // false.
    ScriptsCompiled = false;
    try {
        const bool one = seat >= 1 && seat <= 8;
        if (AutoBetWindowOpen) SaveAutoBetEditorState();
        AutoBetProgram.assign(1, {});
        ProgramStrings.assign(1, {});
        // Seat 3 gives the range 3 to 3, seat 0 gives 1 to 8. With no active seat in the range the
        // program keeps just its placeholder and still counts as compiled.
        for (std::int32_t s = one ? seat : 1; s <= (one ? seat : 8); ++s) {
            if (!AutoBetActive[s]) continue;
            // Fresh zeros for each seat: CompileAutobets does not clear them, and a leftover
            // firstLine would read as a failure.
            std::int32_t first = 0, last = 0, first_column = 0, last_column = 0;
            CompileAutobets(s, first, last, first_column, last_column);
            if (first > 0) {
                ShowScriptError(s);
                return;
            }
            CompileGuard guard;  // the link itself yields nowhere, but keeps the arrays
            Link();
        }
        ScriptsCompiled = true;
    } catch (const std::bad_alloc&) {
        RecordError("Out of memory", kErrOutOfMemory, "CompileALLAutobets");
    } catch (const std::length_error&) {
        // A vector or string asked to grow past its maximum size throws length_error instead of
        // bad_alloc; both get the same report.
        RecordError("Out of memory", kErrOutOfMemory, "CompileALLAutobets");
    }
}

}  // namespace marlowen

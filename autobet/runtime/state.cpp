/*
 * Holds the script data of the seats, the editor's view of each script and the flags of a running
 * script as plain globals that other units share through state.h. ResetAutoBetRuntimeState is the
 * single function: it clears the per-seat arrays, then the single values, then the registers of
 * the run loop. Those registers belong to another unit but are cleared here too, so that no error
 * code, pending restart or program position outlives the scripts it belonged to.
 */
#include "autobet/runtime/state.h"

#include "autobet/runtime/runtime_calls.h"
#include "autobet/runtime/script_files.h"
#include "base/zero_fill.h"

namespace marlowen {

std::vector<std::string> SeatScript[kSeats];
std::vector<std::int32_t> SeatLineKinds[kSeats];
std::vector<std::int32_t> SeatLineBands[kSeats];
std::string AutoBetFilePath[kSeats];
std::string AutoBetOutputPath[kSeats];
bool ScriptChanged[kSeats];
bool AutoBetActive[kSeats];
std::int32_t ScriptVScroll[kSeats];
std::int32_t ScriptHScroll[kSeats];
std::int32_t ScriptSelStartX[kSeats];
std::int32_t ScriptSelEndX[kSeats];
std::int32_t ScriptSelStartY[kSeats];
std::int32_t ScriptSelEndY[kSeats];

bool AutoBetRunning = false;
std::int32_t RunningScriptSeat = 0;

bool ScriptsCompiled = false;
std::int32_t EditorSeat = 0;

bool AutoBetSoundOff;

double PaceTimer = 0;

// Everything above back to its value at start-up.
void ResetAutoBetRuntimeState() {
    ZeroFill(SeatScript);
    ZeroFill(SeatLineKinds);
    ZeroFill(SeatLineBands);
    ZeroFill(AutoBetFilePath);
    ZeroFill(AutoBetOutputPath);
    ZeroFill(ScriptChanged);
    ZeroFill(AutoBetActive);
    ZeroFill(ScriptVScroll);
    ZeroFill(ScriptHScroll);
    ZeroFill(ScriptSelStartX);
    ZeroFill(ScriptSelEndX);
    ZeroFill(ScriptSelStartY);
    ZeroFill(ScriptSelEndY);
    AutoBetRunning = false;
    RunningScriptSeat = 0;
    ScriptsCompiled = false;
    EditorSeat = 0;
    PaceTimer = 0;
    ResetScriptFileAnswers();
    // The run loop's own registers (run_state.cpp).
    AutoBetErrorCode = 0;
    ScriptRestartPending = false;
    StepWaiting = false;
    InitializingScripts = false;
    HotKeyRunning = false;
    // An empty group: start and end both at zero.
    GroupStart = GroupEnd = 0;
    ProgramCounter = 0;
}

}  // namespace marlowen

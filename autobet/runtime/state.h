#pragma once
// Each seat's auto-bet script as stored: its lines, their kinds and colour bands, its
// files, whether it is active and the editor's remembered view of it.
#include <cstdint>
#include <string>
#include <vector>

#include "autobet/compiler/compile_all.h"  // ScriptsCompiled
#include "autobet/compiler/edit_text.h"    // EditorSeat
#include "base/constants.h"

namespace marlowen {

extern std::vector<std::string> SeatScript[kSeats];
extern std::vector<std::int32_t> SeatLineKinds[kSeats];
extern std::vector<std::int32_t> SeatLineBands[kSeats];
extern std::string AutoBetFilePath[kSeats];
extern std::string AutoBetOutputPath[kSeats];
extern bool ScriptChanged[kSeats];
extern bool AutoBetActive[kSeats];  // element 0: whether any seat's script is active
extern std::int32_t ScriptVScroll[kSeats];
extern std::int32_t ScriptHScroll[kSeats];
extern std::int32_t ScriptSelStartX[kSeats];
extern std::int32_t ScriptSelEndX[kSeats];
extern std::int32_t ScriptSelStartY[kSeats];
extern std::int32_t ScriptSelEndY[kSeats];

// The script store (autobet/store/store.h): empties a seat's script, its file names and
// changed flag and resets its editor view; stores the editor's working copy back into
// the edited seat's script.
void ClearAutoBetScript(int seat);
void SaveAutoBetEditorState();

// The players' scripts are being processed; clearing it ends the processing.
extern bool AutoBetRunning;
extern std::int32_t RunningScriptSeat;  // the seat whose script runs

// --- sounds of scripts
extern bool AutoBetSoundOff;  // scripts play no sounds

extern double PaceTimer;  // seconds since midnight when a waiting script step may run

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetAutoBetRuntimeState();

}  // namespace marlowen

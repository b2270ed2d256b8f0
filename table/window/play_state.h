#pragma once
// The table window's play state that its mouse, keys and commands share (the chip in
// hand, the pending click action, a dragged bet and the key-in box are in
// table_state.h, where bet handling reads them).
#include <cstdint>

#include "autobet/editor/state.h"           // AutoBetWindowOpen
#include "autobet/runtime/runtime_calls.h"  // HotKeyRunning, InitializingScripts
#include "table/draw/state.h"               // FlashBets, FlashHidden, PropWindowOpen

namespace marlowen {

// The code under the pointer as the last hit test read it, adjusted for the bettor:
// a bet kind, 201..204 the bettor's check-stack spots, a rail item 1000 x seat + n or a
// special spot; 0 nothing. Clicks, drops and the single-bet keys act on it.
extern std::int32_t MouseHotspot;
// Window pixels where a pan of the table began; both 0 when none is under way.
extern std::int32_t TableDragStartX;
extern std::int32_t TableDragStartY;
// Where a status box, hot button or the online status box was taken hold of, and
// whether such a drag is under way.
extern std::int32_t DragGrabX;
extern std::int32_t DragGrabY;
extern bool DragInProgress;
// The code for which the info tip was last armed.
extern std::int32_t TipHotspot;
// Check marks of the table window's menu items that are settings of their own.
extern bool KeyInBetAmounts;  // "&Key-in bet amounts" (F9)

// Windows of other subsystems the table window asks about (the script editor's flag,
// AutoBetWindowOpen, is the editor's own).
extern bool AutoPlayWindowOpen;

// The table window's place and size last restored from the game file (twips).
extern std::int32_t TableWindowLeft;
extern std::int32_t TableWindowTop;
extern std::int32_t TableWindowWidth;
extern std::int32_t TableWindowHeight;
// The table window's state when the place was stored: 0 normal, 1 minimised, 2 maximised
// (the place above is then the window's normal one).
extern std::int32_t TableWindowState;

// Gives every variable above its start value (the remembered arrow places stay).
void ResetTablePlayState();

}  // namespace marlowen

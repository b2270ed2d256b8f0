#pragma once
// The table window's own settings; the calls the engine makes of it are window calls.
#include <cstdint>
#include <string>

#include "game/table_choices.h"
#include "game/window_calls.h"  // the table window's calls

namespace marlowen {

// --- settings of the table window and its palettes
extern std::int32_t InfoTipLevel;    // 0 none, 1 amounts only, 2 more
extern bool MoveWindowOpen;          // the table move palette is loaded
extern std::int32_t MoveWindowLeft;  // its place, twips
extern std::int32_t MoveWindowTop;

// Sets the order of the six centre-bet arrangements (CenterBetOrder) to 1..6.
void InitCenterBetRotation();

// --- hot buttons
extern std::int32_t LastHotButton;  // the hot button the user pressed last

// Puts the table window's variables back to their start-up values.
void ResetTableWindowState();
}  // namespace marlowen

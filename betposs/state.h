#pragma once
// State of the bet possibilities windows: what they remember of the window that lost the
// focus last, for the next window and the game file.
#include <cstdint>

#include "game/window_state.h"

namespace marlowen {

// --- the bet possibilities window
extern std::int32_t BetPossItems;      // its Display items (bits 2 Win .. 128 EV%)
extern std::int32_t BetPossBackColor;  // RGB of the table's background

extern StatsWindowState BetPossibilitiesWindows;  // of the one deactivated last while not minimised

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetBetPossState();

}  // namespace marlowen

#pragma once
// State of the configuration window's frame that outlives the window: the page shown
// and the Payoffs page's scroll position (both kept in the game file), and the house's
// come-out working standard as the window last saw it.
#include <cstdint>

#include "base/constants.h"

namespace marlowen {

extern std::int32_t ConfigurePage;  // the page shown, 0..9; the window opens on it
extern std::int32_t PayoffsScroll;  // top row of the Payoffs page's bet box, 1..123
// WorkOnComeOut(0, k) for k 1..87 as the window found it or last validated it.
extern std::int32_t SavedHouseWorkOnComeOut[88];

// Puts the frame's variables back to their start-up values.
void ResetConfigureState();

}  // namespace marlowen

// State of the bet possibilities windows.
#include "betposs/state.h"

namespace marlowen {

std::int32_t BetPossItems;
std::int32_t BetPossBackColor;

StatsWindowState BetPossibilitiesWindows;

// The window memory back to its start; the Display items and the colour are settings
// (SetDefaultGame).
void ResetBetPossState() {
    BetPossibilitiesWindows = {};
}

}  // namespace marlowen

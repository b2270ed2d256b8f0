// State of the bet possibilities windows.
#include "betposs/state.h"

namespace marlowen {

std::int32_t BetPossItems;
std::int32_t BetPossBackColor;

std::int32_t BetPossibilitiesWindowCount = 0;
float BetPossibilitiesWindowLeft = 0;
float BetPossibilitiesWindowTop = 0;
float BetPossibilitiesWindowWidth = 0;
float BetPossibilitiesWindowHeight = 0;
bool BetPossibilitiesWindowOwned = false;
std::int32_t BetPossLayoutWidth = 0;
std::int32_t BetPossLayoutHeight = 0;
std::int32_t BetPossHScroll = 0;
std::int32_t BetPossVScroll = 0;

// The window memory back to its start; the Display items and the colour are settings
// (SetDefaultGame).
void ResetBetPossState() {
    BetPossibilitiesWindowCount = 0;
    BetPossibilitiesWindowLeft = BetPossibilitiesWindowTop = 0;
    BetPossibilitiesWindowWidth = BetPossibilitiesWindowHeight = 0;
    BetPossibilitiesWindowOwned = false;
    BetPossLayoutWidth = BetPossLayoutHeight = 0;
    BetPossHScroll = BetPossVScroll = 0;
}

}  // namespace marlowen

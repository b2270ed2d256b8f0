#pragma once
// State of the bet possibilities windows: what they remember of the window that lost the
// focus last, for the next window and the game file.
#include <cstdint>

namespace marlowen {

// --- the bet possibilities window
extern std::int32_t BetPossItems;      // its Display items (bits 2 Win .. 128 EV%)
extern std::int32_t BetPossBackColor;  // RGB of the table's background

extern std::int32_t BetPossibilitiesWindowCount;  // open windows
extern float BetPossibilitiesWindowLeft;          // twips: the place and size of the one
extern float BetPossibilitiesWindowTop;           // deactivated last while not minimised
extern float BetPossibilitiesWindowWidth;
extern float BetPossibilitiesWindowHeight;
extern bool BetPossibilitiesWindowOwned;  // it was shown owned by the table window
extern std::int32_t BetPossLayoutWidth;   // pixels; below 1 the next window's inner size
extern std::int32_t BetPossLayoutHeight;
extern std::int32_t BetPossHScroll;
extern std::int32_t BetPossVScroll;

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetBetPossState();

}  // namespace marlowen

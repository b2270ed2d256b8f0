#pragma once
// State of the bet possibilities window.
#include <cstdint>

namespace marlowen {

// --- the bet possibilities window
extern std::int32_t BetPossItems;
extern std::int32_t BetPossBackColor;

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetBetPossState();

}  // namespace marlowen

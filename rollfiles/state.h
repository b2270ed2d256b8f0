#pragma once
// State of the dice roll files window.
#include <cstdint>
#include <string>

namespace marlowen {

// --- the dice roll files window
extern std::int32_t RollFileEntryMode;  // 1 replace
extern std::string RollFileOutputFormat;
extern std::int32_t RollFileDisplay;
extern std::int32_t RollFileColors[2][36];  // [0] back colour, [1] text colour of combination k

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetRollFilesState();

}  // namespace marlowen

#pragma once
// State of the dice roll files window.
#include <cstdint>
#include <string>

namespace marlowen {

// --- the dice roll files window
extern std::int32_t RollFileEntryMode;  // 0 insert, 1 replace
extern std::string RollFileOutputFormat;
extern std::int32_t RollFileDisplay;        // RollDisplay bits (rollfiles/grid.h)
extern std::int32_t RollFileColors[2][36];  // [0] back colour, [1] text colour of combination k
extern std::int32_t RollFileFontSize;       // the grid's points; 0 or less: not chosen yet
extern std::int32_t RollFilePrintFontSize;  // the printout's points, 6..20
extern bool RollFileHideNext;               // rolls after the next one are not shown
// (die 1, die 2) highlighted in the printout, 1..6 each; (0, 0) -1 when any is.
extern std::int32_t RollFileHighlight[7][7];
// The window's place and size in twips (0 or less: none stored) and whether it was
// shown owned by the table window.
extern float DiceRollFilesWindowLeft;
extern float DiceRollFilesWindowTop;
extern float DiceRollFilesWindowWidth;
extern float DiceRollFilesWindowHeight;
extern bool DiceRollFilesWindowOwned;

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetRollFilesState();

}  // namespace marlowen

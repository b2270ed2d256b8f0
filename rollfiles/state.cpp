// State of the dice roll files window.
#include "rollfiles/state.h"

#include "base/zero_fill.h"

namespace marlowen {

// Static storage starts the numbers at zero, the flags at false and the string empty, the same
// values the reset restores.
std::int32_t RollFileEntryMode;
std::string RollFileOutputFormat;
std::int32_t RollFileDisplay;
std::int32_t RollFileColors[2][36];
std::int32_t RollFileFontSize;
std::int32_t RollFilePrintFontSize;
bool RollFileHideNext;
std::int32_t RollFileHighlight[7][7];
float DiceRollFilesWindowLeft;
float DiceRollFilesWindowTop;
float DiceRollFilesWindowWidth;
float DiceRollFilesWindowHeight;
bool DiceRollFilesWindowOwned;

// Everything above back to its value at start-up.
void ResetRollFilesState() {
    // A variable added above needs its line here too, or its value survives the reset.
    RollFileEntryMode = 0;
    RollFileOutputFormat.clear();
    RollFileDisplay = 0;
    ZeroFill(RollFileColors);
    RollFileFontSize = 0;
    RollFilePrintFontSize = 0;
    RollFileHideNext = false;
    // Clears the (0, 0) mark along with the pairs it sums up.
    ZeroFill(RollFileHighlight);
    DiceRollFilesWindowLeft = DiceRollFilesWindowTop = 0;
    DiceRollFilesWindowWidth = DiceRollFilesWindowHeight = 0;
    DiceRollFilesWindowOwned = false;
}

}  // namespace marlowen

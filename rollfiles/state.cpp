// State of the dice roll files window.
#include "rollfiles/state.h"

#include "base/zero_fill.h"

namespace marlowen {

std::int32_t RollFileEntryMode;
std::string RollFileOutputFormat;
std::int32_t RollFileDisplay;
std::int32_t RollFileColors[2][36];

// Everything above back to its value at start-up.
void ResetRollFilesState() {
    ZeroFill(RollFileColors);
}

}  // namespace marlowen

// State of the dice roll files window.
#include "rollfiles/state.h"

#include "base/zero_fill.h"

namespace marlowen {

std::int32_t RollFileEntryMode = 1;
std::string RollFileOutputFormat = "Roll# (Die1.Die2) Total";
std::int32_t RollFileDisplay = 31;
std::int32_t RollFileColors[2][36];

// Everything above back to its value at start-up.
void ResetRollFilesState() {
    RollFileEntryMode = 1;
    RollFileOutputFormat = "Roll# (Die1.Die2) Total";
    RollFileDisplay = 31;
    ZeroFill(RollFileColors);
}

}  // namespace marlowen

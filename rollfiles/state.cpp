// State of the dice roll files window.
#include "rollfiles/state.h"

namespace marlowen {

std::int32_t RollFileEntryMode = 1;
std::string RollFileOutputFormat = "Roll# (Die1.Die2) Total";
std::int32_t RollFileDisplay = 31;
std::int32_t RollFileColors[2][36];

}  // namespace marlowen

#include "odds/state.h"

#include "base/zero_fill.h"

namespace marlowen {

std::int32_t ProbabilityTable[2][8][14];
bool ProbabilityActive = false;
std::string ProbabilityFilePath;

std::int32_t RollsOutOfN = 36;

// Everything above back to its value at start-up.
void ResetOddsState() {
    ZeroFill(ProbabilityTable);
    ProbabilityActive = false;
    ZeroFill(ProbabilityFilePath);
    RollsOutOfN = 36;
}

}  // namespace marlowen

#include "odds/state.h"

#include "base/zero_fill.h"

namespace marlowen {

std::int32_t ProbabilityTable[2][8][14];
bool ProbabilityActive = false;
std::string ProbabilityFilePath;
bool ProbabilitiesChanged = false;

std::int32_t RollsOutOfN = 36;

// Everything above back to its value at start-up.
void ResetOddsState() {
    ZeroFill(ProbabilityTable);
    ProbabilityActive = false;
    ZeroFill(ProbabilityFilePath);
    ProbabilitiesChanged = false;
    RollsOutOfN = 36;
}

}  // namespace marlowen

#include "odds/state.h"

#include "base/zero_fill.h"

namespace marlowen {

std::int32_t ProbabilityTable[2][8][14];
bool ProbabilityActive = false;
std::string ProbabilityFilePath;
bool ProbabilitiesChanged = false;

double RollsOutOfN;

// Everything above back to its value at start-up.
void ResetOddsState() {
    ZeroFill(ProbabilityTable);
    ProbabilityActive = false;
    ProbabilitiesChanged = false;
}

}  // namespace marlowen

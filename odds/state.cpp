/*
 * Holds the percentage-dice table and the page settings as plain globals that other code reads and
 * writes directly, with ResetOddsState clearing both planes and putting the flags and numbers it
 * names back to false or 0.
 */
#include "odds/state.h"

#include "base/zero_fill.h"

namespace marlowen {

std::int32_t ProbabilityTable[2][8][14];
bool ProbabilityActive = false;
std::string ProbabilityFilePath;
bool ProbabilitiesChanged = false;

double RollsOutOfN;
std::int32_t ProbabilityDisplay = 0;

bool CountZeroOutcomes = false;
std::int32_t CompBasis = 0;
std::int32_t ShowMiscData = 0;
std::int32_t AdvantageScroll = 0;

// Everything above back to its value at start-up.
void ResetOddsState() {
    ZeroFill(ProbabilityTable);
    ProbabilityActive = false;
    ProbabilitiesChanged = false;
    ProbabilityDisplay = 0;
    CountZeroOutcomes = false;
    CompBasis = 0;
    ShowMiscData = 0;
    AdvantageScroll = 0;
}

}  // namespace marlowen

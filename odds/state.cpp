#include "odds/state.h"

namespace marlowen {

std::int32_t ProbabilityTable[2][8][14];
bool ProbabilityActive = false;
std::string ProbabilityFilePath;

std::int32_t RollsOutOfN = 36;

}  // namespace marlowen

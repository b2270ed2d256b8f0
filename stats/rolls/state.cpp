#include "stats/rolls/state.h"

namespace marlowen {

std::int32_t RollStats[kScopes][kRollEvents];

std::int32_t EventGaps[kRollEvents][201];
std::int32_t RollsSinceEvent[kRollEvents];

std::int32_t RollsStartCorner = 0;
std::int32_t RollsDirection = 1;
std::int32_t RollsDisplayFlags = 31;
std::int32_t RollsLocation = 0;
bool RollsScrollWholeLines = false;
std::int32_t RollsFontSize = 13;
std::int32_t RollsColor[7];
std::int32_t RollsWindowWidth = 9520;
std::int32_t RollsWindowHeight = 552;
bool RollsWindowOwned = true;
std::int32_t RollsWindowLeft = 0;
std::int32_t RollsWindowTop = 0;

std::int32_t RollTotalsPeriod = 2;
double RollTotalsSplit = 0.36;
std::int32_t RollTotalsBackColor = 0;
std::vector<std::array<std::int32_t, 36>> RollTotalsBarColor = {};
std::int32_t RollTotalsItems = 43;

bool RollsWindowOpen = false;

}  // namespace marlowen

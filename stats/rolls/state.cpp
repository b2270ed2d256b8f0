#include "stats/rolls/state.h"

#include "base/zero_fill.h"

namespace marlowen {

std::int32_t RollStats[kScopes][kRollEvents];

std::int32_t EventGaps[kRollEvents][201];
std::int32_t RollsSinceEvent[kRollEvents];

std::int32_t RollTotalsSeats = 0;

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

// Everything above back to its value at start-up.
void ResetRollStatsState() {
    ZeroFill(RollStats);
    ZeroFill(EventGaps);
    ZeroFill(RollsSinceEvent);
    RollTotalsSeats = 0;
    RollsStartCorner = 0;
    RollsDirection = 1;
    RollsDisplayFlags = 31;
    RollsLocation = 0;
    RollsScrollWholeLines = false;
    RollsFontSize = 13;
    ZeroFill(RollsColor);
    RollsWindowWidth = 9520;
    RollsWindowHeight = 552;
    RollsWindowOwned = true;
    RollsWindowLeft = 0;
    RollsWindowTop = 0;
    RollTotalsPeriod = 2;
    RollTotalsSplit = 0.36;
    RollTotalsBackColor = 0;
    ZeroFill(RollTotalsBarColor);
    RollTotalsItems = 43;
    RollsWindowOpen = false;
}

}  // namespace marlowen

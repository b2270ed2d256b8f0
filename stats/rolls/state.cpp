#include "stats/rolls/state.h"

#include "base/zero_fill.h"

namespace marlowen {

std::int32_t RollStats[kScopes][kRollEvents];

std::int32_t EventGaps[kRollEvents][201];
std::int32_t RollsSinceEvent[kRollEvents];

std::int32_t RollTotalsSeats = 0;

std::int32_t RollsStartCorner;
std::int32_t RollsDirection;
std::int32_t RollsDisplayFlags;
std::int32_t RollsLocation;
bool RollsScrollWholeLines;
std::int32_t RollsFontSize;
std::int32_t RollsColor[7];
std::int32_t RollsWindowWidth;
std::int32_t RollsWindowHeight;
bool RollsWindowOwned;
std::int32_t RollsWindowLeft = 0;
std::int32_t RollsWindowTop = 0;

std::int32_t RollTotalsPeriod;
double RollTotalsSplit;
std::int32_t RollTotalsBackColor;
std::vector<std::array<std::int32_t, 36>> RollTotalsBarColor = {};
std::int32_t RollTotalsItems;
std::int32_t RollTotalsWindowCount;
bool RollTotalsWindowOwned;
float RollTotalsWindowLeft, RollTotalsWindowTop, RollTotalsWindowWidth, RollTotalsWindowHeight;
std::int32_t RollTotalsDisplay;
std::int32_t RollTotalsHScrollMax, RollTotalsVScrollMax;
std::int32_t RollTotalsHScroll, RollTotalsVScroll;
bool RollTotalsShowSkew;
double RollTotalsBarHighest;

std::int32_t RollFreqsWindowCount;
bool RollFreqsWindowOwned;
float RollFreqsWindowLeft, RollFreqsWindowTop, RollFreqsWindowWidth, RollFreqsWindowHeight;
std::int32_t RollFreqsEvent;
std::int32_t RollFreqsHScrollMax, RollFreqsVScrollMax;
std::int32_t RollFreqsHScroll, RollFreqsVScroll;
bool RollFreqsShowSkew;

std::int32_t RollsRows, RollsColumns;

bool RollsWindowOpen = false;

// Everything above back to its value at start-up.
void ResetRollStatsState() {
    ZeroFill(RollStats);
    ZeroFill(EventGaps);
    ZeroFill(RollsSinceEvent);
    RollTotalsSeats = 0;
    ZeroFill(RollsColor);
    RollsWindowLeft = 0;
    RollsWindowTop = 0;
    RollsWindowOpen = false;
    RollTotalsWindowCount = 0;
    RollTotalsWindowOwned = false;
    RollTotalsWindowLeft = RollTotalsWindowTop = RollTotalsWindowWidth = RollTotalsWindowHeight = 0;
    RollTotalsDisplay = 0;
    RollTotalsHScrollMax = RollTotalsVScrollMax = RollTotalsHScroll = RollTotalsVScroll = 0;
    RollTotalsShowSkew = false;
    RollTotalsBarHighest = 0;
    RollFreqsWindowCount = 0;
    RollFreqsWindowOwned = false;
    RollFreqsWindowLeft = RollFreqsWindowTop = RollFreqsWindowWidth = RollFreqsWindowHeight = 0;
    RollFreqsEvent = 0;
    RollFreqsHScrollMax = RollFreqsVScrollMax = RollFreqsHScroll = RollFreqsVScroll = 0;
    RollFreqsShowSkew = false;
    RollsRows = RollsColumns = 0;
}

}  // namespace marlowen

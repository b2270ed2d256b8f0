/*
 * Gives storage to the roll counts and to the settings and state of the roll windows, shared as
 * plain globals. ResetRollStatsState zeroes the counts, the strip's colours and the state of the
 * windows. It leaves display settings such as the start corner, font size and split as they are.
 */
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
WindowPlace RollsWindowPlace;
bool RollsWindowOwned;

std::int32_t RollTotalsPeriod;
double RollTotalsSplit;
std::int32_t RollTotalsBackColor;
std::vector<std::array<std::int32_t, 36>> RollTotalsBarColor = {};
std::int32_t RollTotalsItems;
StatsWindowState RollTotalsWindows;
std::int32_t RollTotalsDisplay;
bool RollTotalsShowSkew;
double RollTotalsBarHighest;

StatsWindowState RollFreqsWindows;
std::int32_t RollFreqsEvent;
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
    // The place's size is a setting (SetDefaultGame).
    RollsWindowPlace.left = 0;
    RollsWindowPlace.top = 0;
    RollsWindowOpen = false;
    // Assigning an empty brace list puts the whole struct back to its default values, so a field
    // added to it later is reset here too.
    RollTotalsWindows = {};
    RollTotalsDisplay = 0;
    RollTotalsShowSkew = false;
    RollTotalsBarHighest = 0;
    RollFreqsWindows = {};
    RollFreqsEvent = 0;
    RollFreqsShowSkew = false;
    RollsRows = RollsColumns = 0;
}

}  // namespace marlowen

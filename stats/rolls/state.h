#pragma once
// Roll statistics: counts per roll event (0..90) and scope (Scope(period, seat)).
#include <array>
#include <cstdint>
#include <vector>

#include "base/constants.h"
#include "game/window_state.h"

namespace marlowen {

extern std::int32_t RollStats[kScopes][kRollEvents];

// The whole table's roll count in a statistics period (event 0 of seat 0's scope).
inline std::int32_t TableRolls(int period) {
    return RollStats[Scope(period, 0)][0];
}

extern std::int32_t EventGaps[kRollEvents]
                             [201];  // gap 1..199, 200 long gaps, 0 their summed length
extern std::int32_t RollsSinceEvent[kRollEvents];

extern std::int32_t RollTotalsSeats;  // seat set (sum of 2^seat) of the Roll Totals windows

// --- the roll strip window
extern std::int32_t
    RollsStartCorner;  // newest roll: 0 upper right, 1 upper left, 2 lower right, 3 lower left
extern std::int32_t RollsDirection;  // older rolls scroll 1 left, 2 right, 3 up, 4 down
extern std::int32_t RollsDisplayFlags;
extern std::int32_t RollsLocation;  // 0 floating anywhere .. 5
extern bool RollsScrollWholeLines;
extern std::int32_t RollsFontSize;
extern std::int32_t RollsColor[7];
extern WindowPlace RollsWindowPlace;
extern bool RollsWindowOwned;  // shown owned by the table window

// --- the roll totals windows
extern std::int32_t RollTotalsPeriod;  // a statistics period
extern double RollTotalsSplit;         // share of the window the upper graph takes
extern std::int32_t RollTotalsBackColor;
extern std::vector<std::array<std::int32_t, 36>>
    RollTotalsBarColor;  // [window number][combination]
extern std::int32_t RollTotalsItems;
// What the game file keeps of the Roll Totals windows besides the above; the window
// deactivated last writes them.
extern StatsWindowState RollTotalsWindows;
extern std::int32_t RollTotalsDisplay;  // 0 totals, 1 21 combinations, 2 36, 3 faces
extern bool RollTotalsShowSkew;         // probable figures from the percentage dice
extern double RollTotalsBarHighest;

// --- the roll frequencies windows
extern StatsWindowState RollFreqsWindows;
extern std::int32_t RollFreqsEvent;  // list index 0..87
extern bool RollFreqsShowSkew;

// The roll strip's grid of the last layout (kept with the game, figured anew by each).
extern std::int32_t RollsRows, RollsColumns;

extern bool RollsWindowOpen;  // the roll strip window frmRolls is loaded

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetRollStatsState();

}  // namespace marlowen

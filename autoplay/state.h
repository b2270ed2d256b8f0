#pragma once
// Each seat's auto-play choices: how winning and losing bets, odds and working bets
// are handled without a script.
#include <cstdint>

#include "base/constants.h"
#include "base/money.h"

namespace marlowen {

extern std::int32_t AutoAdjustMode[kSeats];
extern bool AutoTakeFullOdds[kSeats];
extern bool AutoLayFullOdds[kSeats];
extern bool AutoDownPlaceBets[kSeats];
extern bool AutoPassDice[kSeats];
extern std::int32_t WinningBetHandling[kSeats];
extern std::int32_t LosingBetHandling[kSeats];
extern std::int32_t LayBias[kSeats];
extern std::int32_t DoBias[kSeats];
extern std::int32_t DontBias[kSeats];
extern std::int32_t PlaceBias[kSeats];

// The pace of Auto-Roll and Hyper-Drive (whole rolls and seconds, held as money).
extern Money AutoStopRolls;  // stop every N rolls, 0 never
extern Money AutoRollDelay;  // seconds between auto-rolls, 0..300

extern std::int32_t AutoPlaySeats;  // seat set (sum of 2^seat) the Auto-Play window acts on

// The Auto-Play window's last place on the screen (twips, outer frame) and whether it
// was last shown owned by the table window (it then stays above it).
extern float AutoPlayWindowLeft;
extern float AutoPlayWindowTop;
extern bool AutoPlayWindowOwned;

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetAutoPlayState();

}  // namespace marlowen

#include "autoplay/state.h"

namespace marlowen {

std::int32_t AutoAdjustMode[kSeats];
bool AutoTakeFullOdds[kSeats];
bool AutoLayFullOdds[kSeats];
bool AutoDownPlaceBets[kSeats];
bool AutoPassDice[kSeats];
std::int32_t WinningBetHandling[kSeats];
std::int32_t LosingBetHandling[kSeats];
std::int32_t LayBias[kSeats];
std::int32_t DoBias[kSeats];
std::int32_t DontBias[kSeats];
std::int32_t PlaceBias[kSeats];

Money AutoStopRolls;
Money AutoRollDelay = Money::Units(1);

std::int32_t AutoPlaySeats = 0;

}  // namespace marlowen

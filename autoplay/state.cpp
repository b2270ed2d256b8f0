/*
 * Holds the storage behind the auto-play settings, one array slot per seat, along with the run
 * pace and the window's last place, and a routine that zeroes them for a fresh start.
 */
#include "autoplay/state.h"

#include "base/zero_fill.h"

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
Money AutoRollDelay;

// Seats 1 and 3 together are held as 2 + 8 = 10.
std::int32_t AutoPlaySeats = 0;
float AutoPlayWindowLeft = 0;
float AutoPlayWindowTop = 0;
bool AutoPlayWindowOwned = false;

// Everything above back to its value at start-up.
void ResetAutoPlayState() {
    // The list is kept by hand: a variable added above survives a reset unless it gets a line
    // here.
    ZeroFill(AutoAdjustMode);
    ZeroFill(AutoTakeFullOdds);
    ZeroFill(AutoLayFullOdds);
    ZeroFill(AutoDownPlaceBets);
    ZeroFill(AutoPassDice);
    ZeroFill(WinningBetHandling);
    ZeroFill(LosingBetHandling);
    ZeroFill(LayBias);
    ZeroFill(DoBias);
    ZeroFill(DontBias);
    ZeroFill(PlaceBias);
    ZeroFill(AutoStopRolls);
    AutoPlaySeats = 0;
    AutoPlayWindowLeft = 0;
    AutoPlayWindowTop = 0;
    AutoPlayWindowOwned = false;
}

}  // namespace marlowen

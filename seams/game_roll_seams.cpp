// Stand-ins until the game model's procedures exist.
#include <filesystem>
#include <system_error>

#include "autoplay/state.h"
#include "base/numbers.h"
#include "bets/state.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/roll_services.h"
#include "game/state.h"
#include "stats/rolls/state.h"

namespace marlowen {

// Mode 0 as the roll engine uses it: the dice go to the next seat down (wrapping from
// 1 to 8) with a player who does not pass them on.
__attribute__((weak)) void PassDice(std::int32_t) {
    if (PlayerCount <= 0) {
        Shooter = 0;
        HandShooter = 0;
        return;
    }
    if (PlayerCount == 1 && Shooter != 0) return;
    int seat = Shooter;
    for (int i = 0; i < 7; ++i) {
        seat = seat <= 1 ? 8 : seat - 1;
        if (PlayerName[seat].empty() || AutoPassDice[seat]) continue;
        if (PointNumber > 0 && ShooterBetRule == 1 && !AllowPutBets && Bets[seat][43].IsZero() &&
            Bets[seat][46].IsZero()) {
            continue;
        }
        Shooter = seat;
        if (RollStats[0][0] == 0) HandShooter = seat;
        return;
    }
}

}  // namespace marlowen

#pragma once
// The house rules every table test plays under unless it says otherwise: placard limits
// 5 to 1,000 (props from 1), odds 3-4-5x, vig 5% charged up front and rounded as the
// house default, no put bets, no line bet needed to shoot, the default payoffs and come-out working
// flags, and no side-bet progress. Shared by the bet tests, the roll tests and the Hyper-Drive
// benchmark.
#include "base/money.h"
#include "bets/odds.h"
#include "bets/payoff.h"
#include "bets/state.h"
#include "bets/working.h"
#include "dice/state.h"
#include "game/bet_kinds.h"

namespace marlowen::testing {

inline void SetTestHouseRules() {
    FireMask = FirePoints = HotRollerWays = HotRollerPoints = SmallTallMask = FourRollsCount = 0;
    ShooterPoints = RideTheLineWins = 0;
    MinPlacardBet = *Money::FromDouble(5);
    MinPlacardPropBet = *Money::FromDouble(1);
    MaxPlacardBet = *Money::FromDouble(1000);
    MaxPropBetPayoff = *Money::FromDouble(5000);
    MaxOddsBet = *Money::FromDouble(3000);
    OddsAllowed410 = *Money::FromDouble(3);
    OddsAllowed59 = *Money::FromDouble(4);
    OddsAllowed68 = *Money::FromDouble(5);
    OddsMethod = 0;
    AllowPutBets = false;
    ShooterBetRule = 0;  // no line bet needed to shoot
    AllowPennyPayoffs = false;
    BuyVigRate = LayVigRate = *Money::FromDouble(0.05);
    ChargeAllBuyBets = ChargeAllLayBets = true;
    BuyVigRounding = LayVigRounding = 0;
    SetDefaultPayoffs();
    ScaleBetLimits();
    for (int k = 1; k <= kBetKinds; ++k) SetComeOutWorkingDefault(k);
}

}  // namespace marlowen::testing

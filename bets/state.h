#pragma once
// State of the bets subsystem: the manual settle choices of each seat.
#include <cstdint>

#include "game/constants.h"
#include "game/money.h"

namespace marlowen {

extern std::int32_t SettleWinChoice[kSeats];
extern std::int32_t SettleLossChoice[kSeats];
extern std::int32_t AdjustOperator[kSeats][8];
extern Money AdjustAmount[kSeats][8];
extern Money AdjustUnits[kSeats][8];

}  // namespace marlowen

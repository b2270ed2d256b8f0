#include "bets/state.h"

namespace marlowen {

std::int32_t SettleWinChoice[kSeats];
std::int32_t SettleLossChoice[kSeats];
std::int32_t AdjustOperator[kSeats][8];
Money AdjustAmount[kSeats][8];
Money AdjustUnits[kSeats][8];

}  // namespace marlowen

#include "stats/bankroll/state.h"

namespace marlowen {

Money BankrollRing[kSeats][kRingSize];
Money BankrollAverageRing[kSeats][kRingSize];
std::int32_t BankrollRingPos = 0;

Money BankrollGraphScale = Money::Units(1);
Money BankrollGraphOrigin = Money::Units(150);
std::int32_t LastAutoPrintRoll = 0;
std::int32_t BankrollWindowCount = 0;
std::int32_t BankrollSeat = 0;
std::int32_t CheckStacksSeat = 0;

}  // namespace marlowen

#include "stats/bankroll/state.h"

namespace marlowen {

Money BankrollRing[kSeats][kRingSize];
Money BankrollAverageRing[kSeats][kRingSize];
std::int32_t BankrollRingPos = 0;

}  // namespace marlowen

#pragma once
// Every seat's bankroll after each of the last rolls, for the bankroll graph.
#include <cstdint>

#include "game/constants.h"
#include "game/money.h"

namespace marlowen {

extern Money BankrollRing[kSeats][kRingSize];
extern Money BankrollAverageRing[kSeats][kRingSize];
extern std::int32_t BankrollRingPos;

}  // namespace marlowen

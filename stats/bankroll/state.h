#pragma once
// Every seat's bankroll after each of the last rolls, for the bankroll graph.
#include <cstdint>

#include "game/constants.h"
#include "game/money.h"

namespace marlowen {

extern Money BankrollRing[kSeats][kRingSize];
extern Money BankrollAverageRing[kSeats][kRingSize];
extern std::int32_t BankrollRingPos;

extern Money BankrollGraphScale;   // graph scale and origin, as the game file keeps them
extern Money BankrollGraphOrigin;
extern std::int32_t LastAutoPrintRoll;    // session roll count at the last automatic print
extern std::int32_t BankrollWindowCount;  // open bankroll graph windows
extern std::int32_t BankrollSeat;         // seat the bankroll graph follows
extern std::int32_t CheckStacksSeat;      // seat the checkstacks window shows

}  // namespace marlowen

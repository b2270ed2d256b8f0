#pragma once
// A bankroll is held within plus or minus 9,999,999. When one goes beyond, play stops
// and BankrollLimitSeat remembers the seat until a new session resets the table; every
// command that would go on playing announces the limit again instead of acting.
#include <cstdint>

#include "base/money.h"

namespace marlowen {

inline constexpr Money kBankrollLimit = Money::Units(9'999'999);

// Whether the amount's magnitude is above the limit (exactly the limit is within).
constexpr bool IsBeyondBankrollLimit(Money bankroll) {
    return bankroll > kBankrollLimit || bankroll < -kBankrollLimit;
}

// Announces the limit the seat's bankroll broke (the upper one when it is above 0, else
// the negative one) and stops Auto-Roll and Hyper-Drive. The first upper-limit stop
// celebrates with a shower of checks and a looping win sound. Under Hyper-Drive the
// text goes to RollStopReason for the box that ends the run.
void StopAtBankrollLimit(std::int32_t seat);

}  // namespace marlowen

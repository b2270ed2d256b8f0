#pragma once
// The game model's procedures that the roll engine calls.
#include <cstdint>
#include <string>

#include "game/money.h"

namespace marlowen {

// Announces the seat's broken bankroll limit (in Hyper-Drive into RollStopReason),
// stops a running series and remembers the seat in BankrollLimitSeat.
void StopAtBankrollLimit(std::int32_t seat);
// Passes the dice to the next seat that may shoot (mode 0: silently).
void PassDice(std::int32_t mode);
// The stickperson's come-out call.
void PlayStickmanCall();
// True when the path exists and is not a folder.
bool FileExists(const std::string& path);
// "#,#" for whole amounts, else two to four decimals.
std::string FormatNumberWithCommas(Money amount);

}  // namespace marlowen

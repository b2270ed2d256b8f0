#pragma once
// The game model's procedures that the roll engine calls.
#include <cstdint>

#include "base/helpers.h"          // FileExists, FormatNumberWithCommas
#include "game/bankroll_limits.h"  // StopAtBankrollLimit
#include "game/stickman.h"         // PlayStickmanCall

namespace marlowen {

// Passes the dice to the next seat that may shoot (mode 0: silently).
void PassDice(std::int32_t mode);

}  // namespace marlowen

#pragma once
// The moving average of a seat's bankroll over its recent rolls.
#include <cstdint>

namespace marlowen {

// The average of the seat's BankrollRing entries over the last `rolls` rolls (at most
// 525), walking back from ring position `position` and wrapping from 1 to 1050 only
// once the session has 526 rolls or more. With `rolls` or `position` 0: BankrollSum
// over the rolls the seat has seen this session plus one (BankrollSum itself before
// any). Rounded to four decimals.
double SumLastRolls(std::int32_t seat, std::int32_t position, std::int32_t rolls);

}  // namespace marlowen

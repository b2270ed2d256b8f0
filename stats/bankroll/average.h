#pragma once
// The moving average of a seat's bankroll over its recent rolls.
#include <cstdint>
#include <optional>

#include "base/money.h"

namespace marlowen {

// The mean of the seat's BankrollRing entries over its last `rolls` rolls (at most 525)
// ending at ring position `position`, walking back and wrapping from 1 to 1050. Only the
// seat's own rolls are walked: a player seated mid-session has fewer entries than the
// ring has positions, and the rest of his row holds no bankroll of his. With no roll of
// his own at or before `position`, his buy-in. With `rolls` 0 or less (or no roll yet in
// the session): BankrollSum over the seat's rolls plus one (BankrollSum itself before
// any). Rounded to four decimals, half to even. Scripts read it as the average bankroll.
double SumLastRolls(std::int32_t seat, std::int32_t position, std::int32_t rolls);

// The amount Money::FromDouble(v) gives, the same for every v: where v x 10^4 lies
// clearly away from a half (farther than the decimal FromDouble reads could move it) the
// nearest amount is taken straight from the product, without FromDouble's text; next to a
// half, or for v too large or not finite, FromDouble decides.
std::optional<Money> AverageAmount(double v);

// Fills BankrollAverageRing(seat, 1..1050) with the moving average of `rolls` rolls
// ending at each position (0 or less: the mean of the buy-in and every bankroll of the
// session up to the position). Positions before the seat's first roll hold his buy-in.
void LoadAverageRing(std::int32_t seat, std::int32_t rolls);

// Whether ring position p holds a roll of the seat's: false for the positions of a page
// before a player seated mid-session had his first roll (his cleared row holds 0 there,
// no bankroll of his).
bool HoldsSeatRoll(std::int32_t seat, std::int32_t p);

}  // namespace marlowen

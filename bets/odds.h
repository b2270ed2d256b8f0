#pragma once
// Odds limits, automatic adjustment to payable amounts, payoff units and pressing units.
#include <cstdint>

#include "base/money.h"

namespace marlowen {

// The largest total allowed on bet `kind` of `seat` into MaxAllowedAmount.
void MaxOdds(std::int32_t seat, std::int32_t kind);
// The odds maximum for a flat bet under OddsMethod, into MaxAllowedAmount.
void FigureOddsLimit(std::int32_t kind, Money flat_bet, Money numerator, Money denominator);
// 0 when amount / unit is not above 0.5, else amount rounded up to a multiple of unit.
Money RoundUpToUnit(Money amount, Money unit);
// Moves AppliedAmount so that the bet's new total is a whole number of payoff units.
void AdjustOddsForPayoff(std::int32_t seat, std::int32_t kind);
// Column 0 of Payoff rows 1..107 := the smallest check times the row's stake.
void ScaleBetLimits();
// The pressing unit of a seat's bet into BetUnit.
void FindBetUnit(std::int32_t seat, std::int32_t kind);

}  // namespace marlowen

#pragma once
// Payoff arithmetic: what one bet wins or loses on the roll just made, and the vig of
// Buy and Lay bets; and the default payoff tables.
#include <cstdint>

#include "base/money.h"

namespace marlowen {

// The rounding step of payoffs and commissions: 0.01 with penny payoffs, else the
// smallest check.
Money PayoffUnit();

// The signed amount bet `kind` of `seat` wins (> 0) or loses (< 0) with `result`
// (SettleResult) on `amount`, less the held vig, floored to the payoff unit. Leaves it
// in SettleAmount, the unfloored amount in RawPayoff and the row used in Payoff row 0.
Money CalcPayoff(std::int32_t seat, std::int32_t kind, std::int32_t result, Money amount);
// CalcPayoff of one kind and result for every seat of a settlement step: what does not
// depend on the seat (the rows, the unit, the way the amount is figured) is read once by
// PlanPayoff, and PayoffAsPlanned figures each seat's amount from it, leaving what
// CalcPayoff leaves. A plan holds while the payoff tables, the dice, the point, the
// checks and the penny payoffs stay as they were when it was made.
struct PayoffPlan {
    std::int32_t kind = 0, result = 0;
    std::uint8_t way = 0;    // 0: CalcPayoff's own way for every amount
    Money row[3];            // columns 1..3 of Payoff row 0 as the payoff leaves it
    Money check;             // another row's payoff: the work row's X, whose product must fit
    Money x, y;              // the amount times x, divided by y
    std::int64_t times = 0;  // x / y when y divides x (a product, no division), else 0
    Money unit;              // PayoffUnit()
};
void PlanPayoff(PayoffPlan& plan, std::int32_t kind, std::int32_t result);
Money PayoffAsPlanned(std::int32_t seat, const PayoffPlan& plan, Money amount);
// The vig of a Buy (Lay) bet of that total into BuyVigAmount (LayVigAmount); 0 for any
// other kind, a zero amount or a zero rate; at least one unit otherwise.
void BuyVig(std::int32_t kind, Money amount);
void LayVig(std::int32_t kind, Money amount);

// Every payoff table back to the defaults (columns 1..3).
void SetDefaultPayoffs();
// Copies the odds of the current point into the Pass Line Odds and Don't Pass Odds rows.
void SetLineOddsPayoffs();

}  // namespace marlowen

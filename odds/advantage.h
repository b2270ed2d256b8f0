#pragma once
// The house advantage of a bet and the comps a player has earned.
#include <cstdint>

#include "base/money.h"

namespace marlowen {

// The figures of bet kind `kind` (1..107) from the dice probabilities and the payoffs:
// the expected value per roll and per decision, the rolls per decision and the
// standard deviations per roll and per decision (fractions of the amount bet), all but
// the rolls rounded to six decimals. All 0 when they cannot be figured, the fault then
// in LastError.
void FigureAdvantage(std::int32_t kind, double& e_roll, double& e_decision, double& rolls,
                     double& s_roll, double& s_decision);
// The comps of a statistics scope (Scope(period, seat)): adds the scope's decided comp
// bets to the running totals (action, bets, rolls, expected result: the sum of amount
// times EV per decision), then figures the average action times the hours played and
// the comp value by CompBasis from those totals. One set of totals over several calls
// gives the figures of all their seats together; a script's comps value is one call
// with every total at zero.
void FigureComps(double& comp_value, Money& action, std::int32_t& bets, std::int32_t& rolls,
                 double& expected, Money& action_time, std::int32_t scope);

}  // namespace marlowen

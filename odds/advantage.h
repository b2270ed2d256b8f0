#pragma once
// The house advantage of a bet and the comps a player has earned.
#include <cstdint>

namespace marlowen {

// The figures of bet kind `kind` (1..107) from the dice probabilities and the payoffs:
// the expected value per roll and per decision, the rolls per decision and the
// standard deviations per roll and per decision (fractions of the amount bet). All 0
// when they cannot be figured.
void FigureAdvantage(std::int32_t kind, double& e_roll, double& e_decision, double& rolls,
                     double& s_roll, double& s_decision);
// The comps of a statistics scope (9 * period + seat), as an amount.
double FigureComps(std::int32_t scope);

}  // namespace marlowen

#pragma once
// Table limits and payoff units.
namespace marlowen {
// Recomputes every bet kind's payoff unit from the smallest check value.
void ScaleBetLimits();
}  // namespace marlowen

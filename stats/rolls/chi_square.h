#pragma once
// The chi-square test of the roll counts.
#include <cstdint>

namespace marlowen {

// The probability that a chi-square statistic with `df` degrees of freedom is at least
// `x`: 1 when x or df is 0 or less; never below 1e-18; 0.001 when it cannot be figured
// (LastError then says why).
double Chi2Pval(double x, std::int32_t df);

}  // namespace marlowen

#pragma once
// The two rounding rules of amounts held as floating-point numbers.

namespace marlowen {

// Down to the chip unit (0.01 with penny payoffs): an exact multiple comes back as it is.
double RoundToChipUnit(double amount);
// To a multiple of step by mode: exactly 2 nearest with halves down, other above 0 up,
// 0 nearest with halves up, below 0 down. A step of 0 gives 0.
double RoundToMultiple(double value, double step, double mode);

}  // namespace marlowen

#include "odds/rounding.h"

#include <cmath>

#include "bets/state.h"
#include "game/state.h"

namespace marlowen {

namespace {

// value / step as a whole number when it is one. A quotient within a few units of the
// last place of a whole number is the whole number itself: 0.35 / 0.01 must count as
// 35, not 34.999999999999996.
double Quotient(double value, double step, bool* whole) {
    double q = value / step;
    double nearest = std::nearbyint(q);
    if (std::fabs(q - nearest) <= 1e-9 * std::fmax(1.0, std::fabs(q))) q = nearest;
    *whole = (q == std::floor(q));
    return q;
}

}  // namespace

double RoundToChipUnit(double amount) {
    double unit = AllowPennyPayoffs ? 0.01 : CheckValue[1].ToDouble();
    bool whole = false;
    double q = Quotient(amount, unit, &whole);
    if (whole) return amount;
    return unit * std::floor(q);
}

double RoundToMultiple(double value, double step, double mode) {
    if (step == 0) return 0;
    bool whole = false;
    double q = Quotient(value, step, &whole);
    if (whole) return value;
    double add = 0;
    if (mode == 2)
        add = 0.499;
    else if (mode > 0)
        add = 1;
    else if (mode == 0)
        add = 0.5;
    return step * std::floor(q + add);
}

}  // namespace marlowen

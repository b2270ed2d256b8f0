#include "odds/rounding.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "bets/state.h"
#include "game/state.h"

namespace marlowen {

namespace {

// A double as the shortest decimal that reads back as it: mantissa x 10^exponent.
struct Decimal {
    std::int64_t mantissa = 0;
    int exponent = 0;
};

Decimal ShortestDecimal(double v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    Decimal d;
    const char* p = buf;
    bool negative = *p == '-';
    if (negative) ++p;
    int fraction_digits = 0;
    bool after_point = false;
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p == '.') {
            after_point = true;
            continue;
        }
        d.mantissa = d.mantissa * 10 + (*p - '0');
        if (after_point) ++fraction_digits;
    }
    int exponent = 0;
    if (p < res.ptr) std::from_chars(p + 1 + (p[1] == '+'), res.ptr, exponent);
    d.exponent = exponent - fraction_digits;
    if (negative) d.mantissa = -d.mantissa;
    return d;
}

// Whether value is a whole multiple of step, taking both as the decimals they print as,
// so 0.35 is 35 steps of 0.01 although 0.35 / 0.01 is 34.999999999999996 in binary,
// and 250000.0002 is not a whole number of 1s however close the quotient lies.
bool IsExactMultiple(double value, double step) {
    const Decimal a = ShortestDecimal(value), b = ShortestDecimal(step);
    if (a.mantissa == 0) return true;
    const __int128 divisor = b.mantissa < 0 ? -__int128(b.mantissa) : __int128(b.mantissa);
    if (b.exponent > a.exponent) {
        // value has finer digits than step: its mantissa (below 10^18) must be a multiple
        // of step's scaled up, which cannot be once the scale passes 10^20.
        const int shift = b.exponent - a.exponent;
        if (shift > 20) return false;
        __int128 scaled = divisor;
        for (int i = 0; i < shift; ++i) scaled *= 10;
        return __int128(a.mantissa) % scaled == 0;
    }
    __int128 rest = __int128(a.mantissa) % divisor;
    for (int i = a.exponent; i > b.exponent && rest != 0; --i) rest = rest * 10 % divisor;
    return rest == 0;
}

// value / step, and whether it is a whole number. A quotient far from any whole number
// is not one; near one the decimals decide exactly.
double Quotient(double value, double step, bool* whole) {
    double q = value / step;
    double nearest = std::nearbyint(q);
    *whole = false;
    if (std::isfinite(q) && std::fabs(q - nearest) <= 1e-9 * std::fmax(1.0, std::fabs(q)) &&
        IsExactMultiple(value, step)) {
        *whole = true;
        q = nearest;
    }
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

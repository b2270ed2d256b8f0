/*
 * Turns Money amounts into dialog text and does the arithmetic too wide for the inline 64-bit
 * helpers. MulDivWide takes over when their product overflows or the divisor is not positive. It
 * and FromDouble return nothing for a result outside Money's range, leaving the fallback to the
 * caller.
 */
#include "bets/internal.h"

#include <cmath>
#include <random>

#include "base/helpers.h"
#include "base/numbers.h"

namespace marlowen::bets_detail {

std::string Commas(Money amount) {
    return FormatNumberWithCommas(amount);
}

std::string Plain(Money amount) {
    std::int64_t raw = amount.Raw();
    bool negative = raw < 0;
    // Work on the magnitude as unsigned so that the most negative amount prints too.
    std::uint64_t mag =
        negative ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    std::uint64_t whole = mag / Money::kScale;
    std::uint64_t frac = mag % Money::kScale;
    std::string s = negative ? "-" : "";
    s += std::to_string(whole);
    if (frac != 0) {
        char digits[5];
        // Filled from the right so leading zeros survive: a remainder of 500 gives 0500, trimmed
        // below to 05.
        for (int i = 3; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + frac % 10);
            frac /= 10;
        }
        int len = 4;
        while (len > 0 && digits[len - 1] == '0') --len;
        s += '.';
        s.append(digits, static_cast<std::size_t>(len));
    }
    return s;
}

std::string Dollars(Money amount) {
    std::string s = "$";
    s += Commas(amount);
    return s;
}

std::string VigCaption(Money rate) {
    std::string s = "-";
    s += Plain(rate * 100);
    s += "% vig:";
    return s;
}

std::string Plain(double value) {
    // A value that gives no Money prints through std::to_string, with six decimals.
    if (auto m = Money::FromDouble(value)) return Plain(*m);
    return std::to_string(value);
}

std::optional<Money> MulDivWide(Money a, Money x, Money y) {
    if (y.IsZero()) return std::nullopt;
    __int128 num = static_cast<__int128>(a.Raw()) * x.Raw();
    __int128 den = y.Raw();
    // The remainder tests below need a positive divisor, so the sign moves to the numerator.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    __int128 q = num / den;
    __int128 r = num % den;
    // Division truncates toward zero: -7 / 2 gives -3 remainder -1, turned here into -4 remainder
    // 1.
    if (r < 0) {  // floor division
        q -= 1;
        r += den;
    }
    // half to even
    if (2 * r > den || (2 * r == den && (q & 1) != 0)) q += 1;
    // Tested after rounding, which can itself push the quotient out of range.
    if (q > std::numeric_limits<std::int64_t>::max() ||
        q < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return Money::FromRaw(static_cast<std::int64_t>(q));
}

std::optional<Money> FromDouble(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    double raw = std::nearbyint(v * static_cast<double>(Money::kScale));
    // The upper bound is 2^63, itself too large, hence >=; -2^63 still fits.
    if (raw >= 9.2233720368547758e18 || raw < -9.2233720368547758e18) return std::nullopt;
    return Money::FromRaw(static_cast<std::int64_t>(raw));
}

double UniformRandom() {
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

}  // namespace marlowen::bets_detail

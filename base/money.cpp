#include "base/money.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "base/numbers.h"

namespace marlowen {
namespace {

using i128 = __int128;

std::optional<Money> FromWide(i128 v) {
    if (v > std::numeric_limits<std::int64_t>::max() ||
        v < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return Money::FromRaw(static_cast<std::int64_t>(v));
}

// q = n / d rounded half to even (d > 0).
i128 DivHalfEven(i128 n, i128 d) {
    i128 q = n / d;
    i128 r = n % d;
    if (r < 0) {
        r += d;
        q -= 1;
    }
    // now n = q*d + r with 0 <= r < d
    i128 twice = 2 * r;
    if (twice > d || (twice == d && (q % 2 != 0))) q += 1;
    return q;
}

i128 FloorDiv(i128 n, i128 d) {
    i128 q = n / d;
    if ((n % d != 0) && ((n < 0) != (d < 0))) q -= 1;
    return q;
}

}  // namespace

std::optional<Money> Money::FromDouble(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    if (std::fabs(value) >= 1e15) return std::nullopt;
    // A whole number of units is exact in a double below 2^53, and the shortest decimal
    // below would give the same amount: it needs no text. (From 9.2e14 units on the
    // amount no longer fits and the text's parse says so.)
    if (value == std::trunc(value) && std::fabs(value) < 9e14)
        return Units(static_cast<std::int64_t>(value));
    // Round the shortest decimal that reads back as `value`, so 0.00015 is taken as
    // the decimal the user meant, not as its binary neighbour 0.000149999...
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return ParseMoneyText(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
}

std::optional<Money> CheckedMul(Money a, Money b) {
    return FromWide(DivHalfEven(i128(a.Raw()) * b.Raw(), Money::kScale));
}
std::optional<Money> CheckedScale(Money a, double factor) {
    if (!std::isfinite(factor)) return std::nullopt;
    long double v = static_cast<long double>(a.Raw()) * factor;
    if (v >= 9.2233720368547758e18L || v < -9.2233720368547758e18L) return std::nullopt;
    return Money::FromRaw(static_cast<std::int64_t>(std::nearbyintl(v)));
}
double Ratio(Money a, Money b) {
    return static_cast<double>(a.Raw()) / static_cast<double>(b.Raw());
}

Money RoundHalfEven(Money amount, Money unit) {
    if (unit.Raw() <= 0) return amount;
    auto v = FromWide(DivHalfEven(amount.Raw(), unit.Raw()) * unit.Raw());
    return v ? *v : amount;
}
Money RoundHalfAway(Money amount, Money unit) {
    if (unit.Raw() <= 0) return amount;
    i128 a = amount.Raw() < 0 ? -i128(amount.Raw()) : i128(amount.Raw());
    i128 q = (2 * a + unit.Raw()) / (2 * i128(unit.Raw()));
    i128 r = q * unit.Raw();
    auto v = FromWide(amount.Raw() < 0 ? -r : r);
    return v ? *v : amount;
}
Money FloorToUnit(Money amount, Money unit) {
    if (unit.Raw() <= 0) return amount;
    auto v = FromWide(FloorDiv(amount.Raw(), unit.Raw()) * unit.Raw());
    return v ? *v : amount;
}
Money CeilToUnit(Money amount, Money unit) {
    if (unit.Raw() <= 0) return amount;
    auto v = FromWide(-FloorDiv(-i128(amount.Raw()), unit.Raw()) * unit.Raw());
    return v ? *v : amount;
}
Money Int(Money m) {
    return FloorToUnit(m, Money::Units(1));
}

}  // namespace marlowen

#pragma once
// Helpers the bets code shares: amount texts, exact money ratios and the notice box.
#include <cstdint>
#include <optional>
#include <string>

#include "base/money.h"
#include "game/bet_kinds.h"

namespace marlowen::bets_detail {

inline constexpr char kCR = '\r';

// Thousands grouped, two to four decimals when not whole ("1,000", "12.50").
std::string Commas(Money amount);
// The plain decimal form: no grouping, no trailing zeros ("2000", "12.5", "-0.25").
std::string Plain(Money amount);
std::string Plain(double value);
// "$" and the amount with thousands grouped, as the dialogs show amounts.
std::string Dollars(Money amount);
// "-5% vig:" for a rate of 0.05.
std::string VigCaption(Money rate);

// a × x ÷ y exactly, rounded half to even at the fourth decimal; nothing when y is 0 or
// the result leaves the range of Money. The common case stays in 64 bits and inline:
// it runs for every bet of every roll.
std::optional<Money> MulDivWide(Money a, Money x, Money y);
inline std::int64_t DivHalfEven64(std::int64_t n, std::int64_t d) {  // d > 0
    std::int64_t q = n / d;
    std::int64_t r = n % d;
    if (r < 0) {
        q -= 1;
        r += d;
    }
    if (r > d - r || (r == d - r && (q & 1) != 0)) q += 1;
    return q;
}
inline std::optional<Money> MulDiv(Money a, Money x, Money y) {
    std::int64_t p = 0;
    if (y.Raw() > 0 && !__builtin_mul_overflow(a.Raw(), x.Raw(), &p))
        return Money::FromRaw(DivHalfEven64(p, y.Raw()));
    return MulDivWide(a, x, y);
}
// The nearest Money to a double (half to even on the binary value), or nothing when it
// does not fit. Quick, for limits figured in floating point; typed values go through
// Money::FromDouble.
std::optional<Money> FromDouble(double v);
// a + b, or nothing when the sum leaves the range of Money. Inline: it runs many times
// for every bet of every roll.
inline std::optional<Money> Add(Money a, Money b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a.Raw(), b.Raw(), &r)) return std::nullopt;
    return Money::FromRaw(r);
}
// a × b as amounts multiply, rounded half to even at the fourth decimal.
inline std::optional<Money> MulMoney(Money a, Money b) {
    std::int64_t p = 0;
    if (!__builtin_mul_overflow(a.Raw(), b.Raw(), &p))
        return Money::FromRaw(DivHalfEven64(p, Money::kScale));
    return MulDivWide(a, b, Money::Units(1));
}

// A uniform draw in [0, 1) for cosmetic choices (never the dice).
double UniformRandom();

// Styles of the bet notices.
inline constexpr std::int32_t kRuleStyle = 0x10201;
inline constexpr std::int32_t kLimitStyle = 0x20001;
inline constexpr std::int32_t kStackStopStyle = 0x20201;
inline constexpr std::int32_t kStackAlertStyle = 0x20801;
inline constexpr std::int32_t kVigStyle = 0x40001;

inline bool IsPointNumber(std::int32_t p) {
    return p == 4 || p == 5 || p == 6 || p == 8 || p == 9 || p == 10;
}
inline bool ValidSeat(std::int32_t s) {
    return s >= 1 && s <= 8;
}
// A table bet 1..107 or a checkstack slot 200..299.
inline bool ValidBetSlot(std::int32_t b) {
    return ValidBetKind(b) || (b >= kCheckStackBase && b < kCheckStackBase + kCheckStacks);
}

}  // namespace marlowen::bets_detail

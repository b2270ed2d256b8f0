#pragma once
// Money: every amount of the game (bets, payoffs, bankrolls, commissions, checkstacks)
// as a signed count of ten-thousandths in 64 bits, exactly as a currency with four
// decimal places. Never a double for an amount; convert at the edges.
#include <compare>
#include <cstdint>
#include <limits>
#include <optional>

namespace marlowen {

class Money {
  public:
    static constexpr std::int64_t kScale = 10000;  // ten-thousandths per unit

    constexpr Money() = default;
    static constexpr Money FromRaw(std::int64_t raw) {
        Money m;
        m.raw_ = raw;
        return m;
    }
    // A whole number of units (dollars). The caller keeps `whole` within range.
    static constexpr Money Units(std::int64_t whole) { return FromRaw(whole * kScale); }
    // The nearest amount to `value`, half to even at the fourth decimal; nothing when
    // `value` is not finite or lies outside the range of Money.
    static std::optional<Money> FromDouble(double value);

    static constexpr Money Max() { return FromRaw(std::numeric_limits<std::int64_t>::max()); }
    static constexpr Money Min() { return FromRaw(std::numeric_limits<std::int64_t>::min()); }

    constexpr std::int64_t Raw() const { return raw_; }
    double ToDouble() const { return static_cast<double>(raw_) / kScale; }
    // The whole part, cut toward zero.
    constexpr std::int64_t WholeUnits() const { return raw_ / kScale; }
    constexpr bool HasFraction() const { return raw_ % kScale != 0; }
    constexpr bool IsZero() const { return raw_ == 0; }

    constexpr Money operator-() const { return FromRaw(-raw_); }
    constexpr Money operator+(Money o) const { return FromRaw(raw_ + o.raw_); }
    constexpr Money operator-(Money o) const { return FromRaw(raw_ - o.raw_); }
    constexpr Money& operator+=(Money o) {
        raw_ += o.raw_;
        return *this;
    }
    constexpr Money& operator-=(Money o) {
        raw_ -= o.raw_;
        return *this;
    }
    constexpr Money operator*(std::int64_t n) const { return FromRaw(raw_ * n); }
    constexpr auto operator<=>(const Money&) const = default;

  private:
    std::int64_t raw_ = 0;
};

constexpr Money operator*(std::int64_t n, Money m) {
    return m * n;
}

// Arithmetic that reports overflow instead of wrapping: nothing when the exact result
// lies outside the range of Money.
// These run on every bet settled, so they live here where the compiler can inline them.
inline std::optional<Money> CheckedAdd(Money a, Money b) {
    std::int64_t r;
    if (__builtin_add_overflow(a.Raw(), b.Raw(), &r)) return std::nullopt;
    return Money::FromRaw(r);
}
inline std::optional<Money> CheckedSub(Money a, Money b) {
    std::int64_t r;
    if (__builtin_sub_overflow(a.Raw(), b.Raw(), &r)) return std::nullopt;
    return Money::FromRaw(r);
}
inline std::optional<Money> CheckedMul(Money a, std::int64_t n) {
    std::int64_t r;
    if (__builtin_mul_overflow(a.Raw(), n, &r)) return std::nullopt;
    return Money::FromRaw(r);
}
// a × b as currencies multiply: exact product rounded half to even at the fourth decimal.
std::optional<Money> CheckedMul(Money a, Money b);
// a × factor with the product rounded half to even at the fourth decimal.
std::optional<Money> CheckedScale(Money a, double factor);
// a ÷ b as a double (a ratio of two amounts).
double Ratio(Money a, Money b);

// Rounding to a unit (a positive amount such as the chip unit). Each gives a multiple of
// `unit`; a zero or negative unit leaves the amount as it is.
Money RoundHalfEven(Money amount, Money unit);           // nearest multiple, ties to the even one
Money RoundHalfAway(Money amount, Money unit);           // nearest multiple, ties away from zero
Money FloorToUnit(Money amount, Money unit);             // largest multiple not above the amount
Money CeilToUnit(Money amount, Money unit);              // smallest multiple not below the amount
inline Money TruncateToUnit(Money amount, Money unit) {  // cut toward zero
    if (unit.Raw() <= 0) return amount;
    // The usual unit, a whole dollar, as a constant: a multiply instead of a division.
    if (unit.Raw() == Money::kScale)
        return Money::FromRaw(amount.Raw() / Money::kScale * Money::kScale);
    return Money::FromRaw(amount.Raw() / unit.Raw() * unit.Raw());
}

// The whole part as the two integer conversions of amounts cut it.
constexpr Money Fix(Money m) {
    return Money::FromRaw(m.Raw() / Money::kScale * Money::kScale);
}
Money Int(Money m);  // floor to a whole unit

}  // namespace marlowen

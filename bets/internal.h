#pragma once
// Helpers the bets code shares: amount texts, exact money ratios and the notice box.
#include <cstdint>
#include <optional>
#include <string>

#include "game/money.h"

namespace marlowen::bets_detail {

inline constexpr char kCR = '\r';

// Thousands grouped, two to four decimals when not whole ("1,000", "12.50").
std::string Commas(Money amount);
// The plain decimal form: no grouping, no trailing zeros ("2000", "12.5", "-0.25").
std::string Plain(Money amount);
std::string Plain(double value);

// a × x ÷ y exactly, rounded half to even at the fourth decimal; nothing when y is 0 or
// the result leaves the range of Money.
std::optional<Money> MulDiv(Money a, Money x, Money y);
// The nearest Money to a double, or nothing when it does not fit.
std::optional<Money> FromDouble(double v);

// A uniform draw in [0, 1) for cosmetic choices (never the dice).
double UniformRandom();

// Shows the request block as a modal box: text, title, help topic, style.
void Notice(const std::string& text, const std::string& title, std::int32_t help,
            std::int32_t style);

// Styles of the bet notices.
inline constexpr std::int32_t kRuleStyle = 0x10201;
inline constexpr std::int32_t kLimitStyle = 0x20001;
inline constexpr std::int32_t kStackStopStyle = 0x20201;
inline constexpr std::int32_t kStackAlertStyle = 0x20801;
inline constexpr std::int32_t kVigStyle = 0x40001;

inline bool IsBuy(std::int32_t k) { return k >= 37 && k <= 42; }
inline bool IsLay(std::int32_t k) { return k >= 1 && k <= 6; }
inline bool IsPointNumber(std::int32_t p) { return p == 4 || p == 5 || p == 6 || p == 8 || p == 9 || p == 10; }
inline bool ValidSeat(std::int32_t s) { return s >= 1 && s <= 8; }
inline bool ValidKind(std::int32_t k) { return k >= 1 && k <= 107; }

}  // namespace marlowen::bets_detail

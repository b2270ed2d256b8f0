#pragma once
// Reading and showing numbers in the program's one fixed English format: period for
// the decimal point, comma for thousands, in display, files, logs and messages.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/money.h"

namespace marlowen {

// The number at the start of a text, as typed and stored texts are read: leading blanks
// are skipped, then an optional sign, digits, a point and digits, an optional exponent;
// reading stops at the first character that does not fit. No number gives 0.
double LeadingNumber(std::string_view text);

// The value of a text that reads wholly as a number: blanks around it, an optional sign,
// digits with optional comma grouping, a decimal point, an optional exponent.
// Anything else (empty text included) gives nothing.
std::optional<double> ParseNumericText(std::string_view text);
// Whether the text has that form, whatever the size of its number ("1e400" too): a
// number beyond a type's range is then an overflow, not a text that is no number.
bool IsNumericText(std::string_view text);
// The same, exactly, as Money (ten-thousandths, half to even beyond the fourth decimal);
// nothing also when the number is beyond the range of Money.
std::optional<Money> ParseMoneyText(std::string_view text);

// A count kept as a text before its list (a sound list's element 0): the whole number it
// reads as, or 0 when it is not a whole number from 0 to `highest`.
std::int32_t CountOfText(std::string_view text, std::int32_t highest);

// Formats with a number pattern of up to three sections "positive;negative;zero":
// "0" a digit always shown, "#" a digit shown when significant, "," in the whole part
// groups thousands, "." the decimal point, "%" multiplies by 100; other characters and
// quoted texts are copied. Without a negative section a "-" is put in front.
std::string FormatPattern(Money amount, std::string_view pattern);
std::string FormatPattern(double value, std::string_view pattern);

// The value rounded half up to `decimals` and formatted with thousands; a positive
// value too small to show is "<0.01" and the like.
std::string FormatRounded(double value, std::int32_t decimals);

}  // namespace marlowen

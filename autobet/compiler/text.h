#pragma once
// Text helpers of the compiler: the language's number reading and writing, and the
// letter case of script text (Windows-1252, one byte a character).
#include <optional>
#include <string>
#include <string_view>

#include "base/helpers.h"

namespace marlowen::autobet {

// The fixed English reading of a number: an optional sign, digits with at most one
// decimal point (one digit at least), an optional exponent "e"/"E" with sign and
// digits. No blanks, currency signs, thousands separators or other exponent letters.
std::optional<double> ReadNumber(std::string_view text);

// The general text form of a number: up to 15 significant digits, no trailing
// decimal zeros, no decimal point for a whole number ("10", "2.5", "1E+20").
std::string GeneralNumberText(double value);

// Lower case of Windows-1252 text (A-Z and the accented capitals).
char LowerChar(char c);
std::string LowerText(std::string_view text);

// Without the blanks (only the space character) at both ends (base/helpers.h).
using marlowen::TrimBlanks;

}  // namespace marlowen::autobet

#pragma once
// Small helpers every window and module calls: file-name tests, the display and
// parsing of amounts, the key filter of numeric boxes, "&" escaping for captions and
// the names of the rail positions, the lines of a text, and the small text and colour
// helpers every module shares. They hold no state and show no message.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/money.h"
#include "platform/files.h"

namespace marlowen {

// True when the path names an existing file (not a folder). Any failure gives false
// and leaves LastError alone.
bool FileExists(const std::string& path);

// Whether a file of that name could exist: true for an existing file or folder and
// for a missing file in an existing folder; false (recorded under "IsFileNameOK") for
// a missing folder, a malformed name or an unreadable place.
bool IsFileNameOK(const std::string& path);

// The file name of a path: blanks trimmed at both ends, then everything after the
// last separator. Both "\" and "/" separate, since paths typed the old way still
// reach us; ":" does not.
std::string FileNameFromPath(const std::string& path);

// The amount a user typed: blanks around, a sign, comma grouping and a decimal point.
// Text that is not a number gives 0; a number beyond the range of Money gives 0 and is
// recorded under "Currency conversion function".
Money CurrencyConversion(const std::string& text);

// The display form of an amount: "1,234", "-1,234", "0", "1,234.50", ".50", "-.25",
// two to four decimals when there is a fraction.
std::string FormatNumberWithCommas(Money amount);

// What the key filter needs to know of a numeric text box at the moment of a key press.
struct NumericBox {
    std::string text;                   // the box's current text (digits, "-", ".")
    std::int32_t caret = 0;             // 0 = before the first character
    std::int32_t selection_length = 0;  // characters selected from the caret on
    std::int32_t max_length = 0;        // 0 = no maximum
};

// The key-press filter of every numeric text box: lets the key through or refuses it
// by setting it to 0. Backspace (8) always passes; digits, one "." (with `decimals`
// above 0) and a leading "-" (with `allow_negative`) are accepted where they fit; the
// whole part is held to 14 digits.
void NumericKeyFilter(const NumericBox& box, std::uint16_t& key, std::int16_t decimals,
                      bool allow_negative);

// The text with every "&" doubled, so a caption shows it instead of underlining.
std::string DoubleAmpersands(const std::string& text);

// The text with the capitals A..Z made small; every other byte as it is, so a UTF-8
// character is never split and the result does not hang on the locale.
std::string LowerCase(std::string_view text);

// The text without the blanks (the space character only) at either end.
std::string TrimBlanks(std::string_view text);
// The text without the blanks (the space character only) at its end.
std::string TrimTrailingBlanks(std::string_view text);

// The lines of a text a user may have written with any editor: CR LF, LF alone and CR
// alone each end one line. A last line without its end is a line too; nothing after the
// last end is no line.
std::vector<std::string> TextLines(std::string_view text);

// The folder with one "/" at its end (the platform layer's).
using platform::WithTrailingSlash;

// A colour as the model keeps it: R + 256 G + 65536 B, each part 0..255.
constexpr std::int32_t RgbValue(std::int32_t r, std::int32_t g, std::int32_t b) {
    return r + 256 * g + 65536 * b;
}

// "4L", "3L", "2L", "1L", "1R", "2R", "3R", "4R" for seats 1..8; "" for any other.
std::string RailPositionName(std::int32_t seat);

}  // namespace marlowen

#pragma once
// Small helpers every window uses: file tests and the reading of typed amounts.
#include <cstdint>
#include <string>

#include "game/money.h"

namespace marlowen {

// Whether the path names an existing file (not a folder).
bool FileExists(const std::string& path);
// A typed amount as Money; 0 when the text is not a number.
Money CurrencyConversion(const std::string& text);
// The key filter of every numeric text box: decides from the box's text, caret,
// selection length and maximum length (0 none) whether `key` may go in; refuses it by
// setting it to 0.
void NumericKeyFilter(const std::string& text, std::int32_t caret, std::int32_t selection_length,
                      std::int32_t max_length, std::uint16_t& key, std::int16_t decimals,
                      bool allow_negative);

}  // namespace marlowen

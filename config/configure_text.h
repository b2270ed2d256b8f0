#pragma once
// The configuration window's own catalogue of texts, beside the program-wide one.
#include <cstdint>
#include <string>

namespace marlowen {

// Text `number` of the configuration window in the interface language UiLanguage: ""
// for a number without a row or a language outside 0..5. Rows 14-17, 19, 23, 25, 29 and
// 42 insert MsgText, rows 27 and 28 the name of the Bankroll page's seat, row 40
// RngKind; rows 26-29, 33, 37, 38, 40 and 42 also set MsgTitle. Line breaks are single
// carriage returns.
std::string ConfigureText(std::int32_t number);

}  // namespace marlowen

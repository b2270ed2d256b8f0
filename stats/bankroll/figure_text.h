#pragma once
// The text of a whole amount on the bankroll graph and its printed page.
#include <cstdint>
#include <string>

#include "base/money.h"
#include "base/numbers.h"

namespace marlowen {

inline std::string WholeAmount(Money v) {
    return FormatPattern(v, "#,#;-#,#;0");
}

// A whole number of dollars.
inline std::string WholeAmount(std::int64_t dollars) {
    return WholeAmount(Money::Units(dollars));
}

}  // namespace marlowen

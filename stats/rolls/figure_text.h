#pragma once
// The text of a whole figure in the roll windows: thousands separated, a zero as "0".
#include <string>

#include "base/numbers.h"

namespace marlowen {

inline std::string WholeRollFigure(double v) {
    return FormatPattern(v, "#,#;-#,#;0");
}

}  // namespace marlowen

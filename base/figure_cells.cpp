/*
 * Compares a value with its floor, so -3 counts as whole and -2.5 does not.
 */
#include "base/figure_cells.h"

#include <cmath>

#include "base/numbers.h"

namespace marlowen {

std::string WholeOr(double value, const char* pattern) {
    return FormatPattern(value, std::floor(value) == value ? "#,#;-#,#;0" : pattern);
}

}  // namespace marlowen

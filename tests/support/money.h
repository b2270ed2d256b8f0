#pragma once
// Money written as a test writes it: M(12.5).
#include "base/money.h"

namespace marlowen::testing {

inline Money M(double v) {
    return *Money::FromDouble(v);
}

}  // namespace marlowen::testing

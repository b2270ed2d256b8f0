#pragma once
// The compiled records a test writes by hand: a number, a string, an operator, a line's end.
#include <cstdint>

#include "autobet/compiler/code.h"

namespace marlowen::testing {

constexpr AutoBetInstruction Num(double v) {
    return {AutoBetTokenKind::Number, v};
}
constexpr AutoBetInstruction Str(double v) {
    return {AutoBetTokenKind::String, v};
}
constexpr AutoBetInstruction Op(std::int32_t k) {
    return {k, 0};
}
constexpr AutoBetInstruction End(std::int32_t line) {
    return {AutoBetTokenKind::EndOfStatement + line, 0};
}

}  // namespace marlowen::testing

#pragma once
// What the Summary and Hands figures share: the text of a count and the way a step of a
// window's figures fails alone.
#include <cstdint>
#include <exception>
#include <string>

#include "base/errors.h"
#include "base/numbers.h"

namespace marlowen {

// The pattern of whole counts: thousands separated, a zero as "0".
inline constexpr const char* kCountPattern = "#,#;-#,#;0";

inline std::string CountText(std::int64_t n) {
    return FormatPattern(static_cast<double>(n), kCountPattern);
}

// Runs one step of the window `window`'s figures; a failure is recorded and the next step
// goes on.
template <class Step>
void GuardedStep(const char* window, Step step) {
    try {
        step();
    } catch (const std::exception& e) {
        RecordError(e.what(), 6, window);
    }
}

}  // namespace marlowen

// Stand-ins until the script values, variables, functions and actions exist: every
// value reads as nothing, every assignment and action is refused with the "not
// available" error, so a script that needs them does nothing rather than something
// wrong.
#include <cstdio>

#include "autobet/runtime/runtime_calls.h"

namespace marlowen {

namespace {
constexpr std::int32_t kNotBuilt = 10000;
}

__attribute__((weak)) std::string ValueToString(const AutoBetInstruction& value) {
    if (value.kind == AutoBetTokenKind::String) {
        std::int32_t i = RoundToLong(value.value);
        if (i > 0 && i < static_cast<std::int32_t>(ProgramStrings.size()))
            return ProgramStrings[static_cast<std::size_t>(i)].text;
        return "";
    }
    if (value.kind == AutoBetTokenKind::Number) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15g", value.value);
        return buf;
    }
    AutoBetErrorCode = 998;
    return "";
}
__attribute__((weak)) std::int32_t CompareStrings(const AutoBetInstruction&, std::int32_t,
                                                  const AutoBetInstruction&) {
    return 0;
}
__attribute__((weak)) std::int32_t ApplyLogicalOperator(const AutoBetInstruction&, std::int32_t,
                                                        const AutoBetInstruction&) {
    return 0;
}
__attribute__((weak)) std::int32_t CompareAnyAll(std::int32_t, std::int32_t, std::int32_t) {
    return 0;
}
__attribute__((weak)) std::int32_t EvaluateAnyAll(std::int32_t) {
    return 0;
}
__attribute__((weak)) std::string AutoBetErrorMessage(std::int32_t) {
    return "";
}
__attribute__((weak)) void ExpandThruRange(std::int32_t) {
    AutoBetErrorCode = kNotBuilt;
}
__attribute__((weak)) void TakeActionSetVar(double, std::int32_t, double, std::int32_t,
                                            std::int32_t&) {
    AutoBetErrorCode = kNotBuilt;
}
__attribute__((weak)) void TakeAction() {
    AutoBetErrorCode = kNotBuilt;
}

}  // namespace marlowen

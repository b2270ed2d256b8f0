// Stand-ins until the script variables and functions exist: every value reads as
// nothing and every arithmetic step is refused with the "not available" error, so a
// script that needs them does nothing rather than something wrong.
#include "autobet/runtime/runtime_calls.h"

namespace marlowen {

namespace {
constexpr std::int32_t kNotBuilt = 10000;
}

__attribute__((weak)) void ApplyArithmeticOperator(AutoBetInstruction&, std::int32_t,
                                                   const AutoBetInstruction&) {
    AutoBetErrorCode = kNotBuilt;
}
__attribute__((weak)) std::int32_t AssignVariable(std::int32_t) {
    AutoBetErrorCode = kNotBuilt;
    return 0;
}
__attribute__((weak)) std::int32_t AssignFunction(std::int32_t) {
    AutoBetErrorCode = kNotBuilt;
    return 0;
}

}  // namespace marlowen

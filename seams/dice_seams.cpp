// Stand-ins until the roll engine exists.
#include "dice/state.h"

namespace marlowen {

__attribute__((weak)) std::int32_t SelectRandomGenerator(std::int32_t) { return -1; }
__attribute__((weak)) void SeedRng(std::int32_t) {}
__attribute__((weak)) void ToggleAutoRoll() {}

}  // namespace marlowen

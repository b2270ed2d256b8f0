// Stand-ins until the check and dice pictures exist.
#include "table/sprites/sprites.h"
#include "table/sprites/state.h"

namespace marlowen {

__attribute__((weak)) std::int32_t DiceStyle;
__attribute__((weak)) std::int32_t FormBack1TextColor;
__attribute__((weak)) std::int32_t FormBack2TextColor;

__attribute__((weak)) void SetHighlightColors() {}

}  // namespace marlowen

#include "table/sprites/state.h"

namespace marlowen {

std::int32_t DiceStyle;
std::int32_t FormBack1TextColor;
std::int32_t FormBack2TextColor;

}  // namespace marlowen

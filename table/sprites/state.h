#pragma once
// State of the check and dice pictures.
#include <cstdint>

namespace marlowen {

// --- the dice pictures and the colours derived from the window backgrounds
extern std::int32_t DiceStyle;  // 1..5
extern std::int32_t FormBack1TextColor;
extern std::int32_t FormBack2TextColor;

}  // namespace marlowen

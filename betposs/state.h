#pragma once
// State of the bet possibilities window.
#include <cstdint>

namespace marlowen {

// --- the bet possibilities window
extern std::int32_t BetPossItems;
extern std::int32_t BetPossBackColor;

}  // namespace marlowen

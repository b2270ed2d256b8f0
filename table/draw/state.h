#pragma once
// The colours the table drawing and the windows share.
#include <cstdint>

namespace marlowen {

// --- colours of the table and its players
extern std::int32_t TableColor[49];  // the palette; 46 and 47 the two window backgrounds
extern std::int32_t NegativeAmountColor;
extern std::int32_t SeatColor[9];        // 1..8 each player's colour
extern std::int32_t PrintColorPositive;  // printer colour numbers of amounts
extern std::int32_t PrintColorNegative;
extern std::int32_t PrintColorFor;

}  // namespace marlowen

#include "table/draw/state.h"

#include "table/draw/bet_drawing.h"

namespace marlowen {

std::int32_t TableColor[49];
std::int32_t NegativeAmountColor;
std::int32_t SeatColor[9];
std::int32_t PrintColorPositive;
std::int32_t PrintColorNegative;
std::int32_t PrintColorFor;

bool ArrangeChecksNow = false;
std::int32_t CheckStyle = 1;

}  // namespace marlowen

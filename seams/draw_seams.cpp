// Stand-ins until the table drawing exists.
#include "table/draw/bet_drawing.h"
#include "table/draw/colors.h"
#include "table/draw/draw.h"
#include "table/draw/state.h"

namespace marlowen {

__attribute__((weak)) bool ArrangeChecksNow = false;
__attribute__((weak)) std::int32_t CheckStyle = 1;

__attribute__((weak)) void RedrawTable() {}
__attribute__((weak)) void DrawBet(std::int32_t, std::int32_t) {
    ArrangeChecksNow = false;
}
__attribute__((weak)) void DrawCheckAt(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
__attribute__((weak)) void DrawBetMarkers() {}
__attribute__((weak)) void DrawLammer(std::int32_t, std::int32_t) {}
__attribute__((weak)) void DrawPlayerStatus() {}

__attribute__((weak)) void DrawTable() {}
__attribute__((weak)) void PlaceShooterMarker() {}

__attribute__((weak)) std::int32_t TableColor[49];
__attribute__((weak)) std::int32_t NegativeAmountColor;
__attribute__((weak)) std::int32_t SeatColor[9];
__attribute__((weak)) std::int32_t PrintColorPositive;
__attribute__((weak)) std::int32_t PrintColorNegative;
__attribute__((weak)) std::int32_t PrintColorFor;

__attribute__((weak)) void SetDefaultTableColors() {}
}  // namespace marlowen

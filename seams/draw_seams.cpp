// Stand-ins until the table drawing exists.
#include "table/draw/draw.h"

namespace marlowen {

__attribute__((weak)) bool ArrangeChecksNow = false;
__attribute__((weak)) std::int32_t CheckStyle = 1;

__attribute__((weak)) void RedrawTable() {}
__attribute__((weak)) void DrawBet(std::int32_t, std::int32_t) { ArrangeChecksNow = false; }
__attribute__((weak)) void DrawCheckAt(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
__attribute__((weak)) void DrawBetMarkers() {}
__attribute__((weak)) void DrawLammer(std::int32_t, std::int32_t) {}
__attribute__((weak)) void DrawPlayerStatus() {}

__attribute__((weak)) void DrawTable() {}
__attribute__((weak)) void PlaceShooterMarker() {}

}  // namespace marlowen

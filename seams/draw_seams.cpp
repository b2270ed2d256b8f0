// Stand-ins until the table drawing exists.
#include "table/draw/bet_drawing.h"
#include "table/draw/colors.h"
#include "table/draw/draw.h"
#include "table/draw/state.h"

namespace marlowen {

__attribute__((weak)) std::int32_t CheckStyle = 1;

__attribute__((weak)) void DrawCheckAt(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
__attribute__((weak)) void DrawLammer(std::int32_t, std::int32_t) {}

__attribute__((weak)) void PlaceShooterMarker() {}

// Window calls: the table window's drawing replaces them; headless they do nothing.
__attribute__((weak)) void RedrawTable() {}
__attribute__((weak)) void DrawTable() {}
__attribute__((weak)) void DrawBetMarkers() {}
__attribute__((weak)) void DrawPlayerStatus() {}

}  // namespace marlowen

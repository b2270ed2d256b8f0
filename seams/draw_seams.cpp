// Stand-ins until the table drawing exists.
#include <cmath>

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

// The three colour helpers are plain formulas, given here in full so the defaults and
// the colour editor are right before the drawing exists.
namespace {
constexpr std::int32_t Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}
}  // namespace

__attribute__((weak)) std::int32_t ColorForIndex(std::int32_t k) {
    switch (k / 6 + k % 6 + 2) {
        case 2:
        case 12:
            return Rgb(255, 0, 255);
        case 3:
        case 11:
            return Rgb(0, 255, 0);
        case 4:
        case 10:
            return Rgb(255, 255, 0);
        case 5:
        case 9:
            return Rgb(85, 255, 255);
        case 6:
        case 8:
            return Rgb(0, 121, 221);
        default:
            return Rgb(255, 0, 0);
    }
}

__attribute__((weak)) std::int32_t ContrastTextColor(std::int32_t color) {
    const double luminance =
        0.299 * (color & 0xFF) + 0.587 * ((color >> 8) & 0xFF) + 0.114 * ((color >> 16) & 0xFF);
    return std::nearbyint(luminance) < 139 ? Rgb(255, 255, 255) : Rgb(0, 0, 0);
}

__attribute__((weak)) std::int32_t PlayerColor(std::int32_t seat) {
    static constexpr std::int32_t kColors[9] = {0,
                                                Rgb(147, 0, 255),
                                                Rgb(51, 255, 255),
                                                Rgb(255, 255, 0),
                                                Rgb(255, 0, 0),
                                                Rgb(0, 0, 255),
                                                Rgb(102, 255, 102),
                                                Rgb(255, 179, 102),
                                                Rgb(229, 229, 229)};
    return seat >= 1 && seat <= 8 ? kColors[seat] : 0;
}

}  // namespace marlowen

// Stand-ins until the table drawing and the table window exist. The colour helpers are
// the plain formulas the drawing will use, so the colour editor's defaults are right
// already.
#include <cmath>

#include "ui/neighbours.h"

namespace marlowen {
namespace {
constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
}  // namespace

__attribute__((weak)) std::int32_t ColorForIndex(std::int32_t k) {
    switch (k / 6 + k % 6 + 2) {
        case 2: case 12: return Rgb(255, 0, 255);
        case 3: case 11: return Rgb(0, 255, 0);
        case 4: case 10: return Rgb(255, 255, 0);
        case 5: case 9: return Rgb(85, 255, 255);
        case 6: case 8: return Rgb(0, 121, 221);
        default: return Rgb(255, 0, 0);
    }
}

__attribute__((weak)) std::int32_t PlayerColor(std::int32_t seat) {
    static constexpr std::int32_t kColours[9] = {
        0, Rgb(147, 0, 255), Rgb(51, 255, 255), Rgb(255, 255, 0), Rgb(255, 0, 0),
        Rgb(0, 0, 255), Rgb(102, 255, 102), Rgb(255, 179, 102), Rgb(229, 229, 229)};
    return seat >= 1 && seat <= 8 ? kColours[seat] : 0;
}

__attribute__((weak)) std::int32_t ContrastTextColor(std::int32_t colour) {
    double r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    return std::nearbyint(0.299 * r + 0.587 * g + 0.114 * b) < 139 ? Rgb(255, 255, 255) : 0;
}

__attribute__((weak)) void RedrawTable() {}

__attribute__((weak)) std::int32_t LastHotButton = 0;
__attribute__((weak)) std::int32_t HotButtonBackColor(std::int32_t) { return -1; }
__attribute__((weak)) void SetHotButtonColors(std::int32_t, std::int32_t, std::int32_t) {}
__attribute__((weak)) std::int32_t HotButtonRecord(std::int32_t) { return 0; }
__attribute__((weak)) void ShowHotButtons() {}

}  // namespace marlowen

/*
 * Turns packed colours into a brightness or a readable text colour, and hue, lightness and
 * saturation into a packed colour.
 */
#include "table/geometry/colours.h"

#include <algorithm>

#include "table/geometry/view.h"

namespace marlowen {

namespace {
// The clamp keeps a rounded value from spilling into the neighbouring channel's bits.
std::uint32_t Channel(double value) {
    return static_cast<std::uint32_t>(std::clamp(RoundEven(value), 0, 255));
}
}  // namespace

std::int32_t Luminance(std::uint32_t colour) {
    const double r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    return RoundEven(0.299 * r + 0.587 * g + 0.114 * b);
}

std::int32_t ContrastTextColor(std::int32_t colour) {
    return Luminance(static_cast<std::uint32_t>(colour)) < 139 ? 0xFFFFFF : 0;
}

double HueComponent(double m1, double m2, double h) {
    // HslToRgb's shifts of 120 degrees can leave 0..360, so h is wrapped once.
    if (h > 360)
        h -= 360;
    else if (h < 0)
        h += 360;
    if (h < 60) return m1 + (m2 - m1) * h / 60;
    if (h < 180) return m2;
    if (h < 240) return m1 + (m2 - m1) * (240 - h) / 60;
    return m1;
}

std::uint32_t HslToRgb(double hue, double lightness, double saturation) {
    const double l = std::clamp(lightness, 0.0, 1.0);
    // For hue 0, lightness 0.5 and saturation 1, m2 is 1 and m1 is 0, which gives red 255, green 0
    // and blue 0.
    const double m2 = l <= 0.5 ? l * (1 + saturation) : l + saturation - l * saturation;
    double r = l, g = l, b = l;
    if (saturation != 0) {
        const double m1 = 2 * l - m2;
        r = HueComponent(m1, m2, hue + 120);
        g = HueComponent(m1, m2, hue);
        b = HueComponent(m1, m2, hue - 120);
    }
    return Channel(r * 255) | (Channel(g * 255) << 8) | (Channel(b * 255) << 16);
}

}  // namespace marlowen

#pragma once
// Colour arithmetic the table and many windows share. Colours are R + 256 G + 65536 B.
#include <cstdint>

namespace marlowen {

// RoundEven(0.299 R + 0.587 G + 0.114 B).
std::int32_t Luminance(std::uint32_t colour);
// White for text on a background darker than luminance 139, else black.
std::int32_t ContrastTextColor(std::int32_t colour);
// Hue in degrees, lightness and saturation as fractions (lightness clamped to 0..1).
std::uint32_t HslToRgb(double hue, double lightness, double saturation);
// One channel of that conversion, 0..1.
double HueComponent(double m1, double m2, double hue);

}  // namespace marlowen

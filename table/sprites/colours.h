#pragma once
// The colour helpers the sprite builders, the status boxes and many windows share, the
// default seat and dice-combination colours, and the text, link and alert colours
// derived from the two window backgrounds. Colours are R + 256 G + 65536 B; the top
// byte is ignored on input.
#include <cstdint>

#include "table/geometry/colours.h"  // Luminance, HslToRgb, ContrastTextColor

namespace marlowen {

// The default colour of dice combination k (0..35) by its total.
std::int32_t ColorForIndex(std::int32_t k);
// The default colour of the player at seat 1..8; 0 for any other seat.
std::int32_t PlayerColor(std::int32_t seat);

// RoundEven(0.55 |dG| + 0.35 |dR| + 0.1 |dB|): 0 for equal colours, 255 black to white.
std::int32_t ColorDistance(std::int32_t a, std::int32_t b);

struct Hsl {
    double hue = 0;         // degrees, 0 <= hue < 360
    double lightness = 0;   // 0..1
    double saturation = 0;  // 0..1
};
// Hue, lightness and saturation of a colour; a grey has hue and saturation 0.
Hsl RgbToHsl(std::int32_t colour);
void RgbToHsl(std::int32_t colour, double& hue, double& lightness, double& saturation);

// Adds `amount` to every channel; when lightening runs the brightest channel into white
// the middle one keeps its place between the others, so the hue holds.
std::int32_t ShadeColor(std::int32_t colour, double amount);

}  // namespace marlowen

#pragma once
// The Colors page's rules, headless: the nine ready-made colour schemes, the three RGB
// bars moved together with Ctrl, and the guard of an online table's colour scheme.
#include <array>
#include <cstdint>
#include <string>

namespace marlowen {

enum class ColorScheme : std::uint8_t {
    TraditionalGreen,
    Burgundy,
    HotChocolate,
    Oak,
    Sunrise,
    BlueVelvet,
    BlueJeans,
    BlackLight,
    BlackWhite,
};
inline constexpr int kColorSchemes = 9;
// The menu commands of the schemes, in the scheme order.
extern const std::array<const char*, kColorSchemes> kColorSchemeCommands;

// Writes the scheme into TableColor 0..45 and 48, TableTexture and SpotlightLevel; the
// two window backgrounds (46, 47) stay.
void SetColorScheme(ColorScheme scheme);

// False, after a notice, while an online host or client-host controls the colour scheme.
bool OK2setColor();

// The three bars after bar `moved` took its new value: with Ctrl the other two move by
// the same step from their remembered values, each held to 0..255.
std::array<int, 3> LinkedRgbBars(std::array<int, 3> values, const std::array<int, 3>& remembered,
                                 int moved, bool ctrl);
// The colour of three bar values, and the bars of a colour.
std::int32_t ColorOfBars(const std::array<int, 3>& rgb);
std::array<int, 3> BarsOfColor(std::int32_t color);
// "Red 110   Green 255   Blue 30" in the interface language.
std::string RgbLabelText(const std::array<int, 3>& rgb);

}  // namespace marlowen

#pragma once
// The thirteen fixed Field payoff tables of the Payoffs page's Options menu: each makes
// the Field bet settle every roll as the bet it names would.
#include <array>
#include <cstdint>

namespace marlowen {

enum class FieldPreset : std::uint8_t {
    Field,
    Pass,
    DontPass,
    Place6,
    PlaceLose8,
    Buy10,
    Lay4,
    Hard8,
    Horn,
    World,
    Hop13,
    Midway,
    Crapless,
};
inline constexpr int kFieldPresets = 13;

// The menu commands of the presets, in the preset order.
extern const std::array<const char*, kFieldPresets> kFieldPresetCommands;

// Writes X, form and Y of all 21 combinations of FieldPayoff from the preset.
void SetFieldPreset(FieldPreset preset);

}  // namespace marlowen

#include "platform/printer.h"

#include <array>

namespace marlowen::platform {

std::int32_t PaletteColor(std::int32_t number) {
    // The sixteen colours of the classic text-mode palette, as red, green, blue.
    static constexpr std::array<std::array<std::uint8_t, 3>, 16> kPalette = {{
        {0, 0, 0},
        {0, 0, 128},
        {0, 128, 0},
        {0, 128, 128},
        {128, 0, 0},
        {128, 0, 128},
        {128, 128, 0},
        {192, 192, 192},
        {128, 128, 128},
        {0, 0, 255},
        {0, 255, 0},
        {0, 255, 255},
        {255, 0, 0},
        {255, 0, 255},
        {255, 255, 0},
        {255, 255, 255},
    }};
    if (number < 0 || number > 15) return 0;
    const auto& c = kPalette[static_cast<std::size_t>(number)];
    return c[0] | (c[1] << 8) | (c[2] << 16);
}

}  // namespace marlowen::platform

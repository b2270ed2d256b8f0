/*
 * Turns palette numbers into colour values and finds a free file name for a PDF printout.
 */
#include "platform/printer.h"

#include <array>
#include <filesystem>
#include <system_error>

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
    // Red goes in the lowest byte, so 12, {255, 0, 0}, gives 0x0000FF and 9, {0, 0, 255}, gives
    // 0xFF0000.
    return c[0] | (c[1] << 8) | (c[2] << 16);
}

// Finds a name but creates nothing, so two calls with no file written between them return the same
// path.
std::optional<std::string> FreePrintoutPath(const std::string& folder,
                                            const std::string& printout) {
    namespace fs = std::filesystem;
    for (int n = 1; n <= 9999; ++n) {
        const std::string name =
            n == 1 ? printout + ".pdf" : printout + " " + std::to_string(n) + ".pdf";
        const fs::path path = fs::path(folder) / name;
        std::error_code error;
        // symlink_status looks at the link itself, so a link whose target is gone still counts as
        // a taken name.
        const fs::file_status status = fs::symlink_status(path, error);
        // A name that cannot be looked at may hold an earlier printout: none is risked.
        if (error && error != std::errc::no_such_file_or_directory) return std::nullopt;
        if (!fs::exists(status)) return path.string();
    }
    return std::nullopt;
}

}  // namespace marlowen::platform

// Stand-ins until the events log writer exists.
#include "game/events_log.h"

namespace marlowen {

__attribute__((weak)) bool AppendEventsLog(const std::string&) { return true; }

}  // namespace marlowen

// Stand-ins for game-model settings the dialogs read, with the defaults a new game has.
#include "game/state.h"
#include "ui/neighbours.h"

namespace marlowen {

__attribute__((weak)) std::string EventsLogPath;
__attribute__((weak)) std::string GameFilePath;
__attribute__((weak)) std::string HelpFilePath;
__attribute__((weak)) std::int32_t FontSize = 11;
__attribute__((weak)) std::string TableFontName = "Arial";
__attribute__((weak)) std::int32_t TableColor[49] = {
    // 46 and 47: the two window backgrounds, light blue and light grey
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    122 + 256 * 182 + 65536 * 255, 221 + 256 * 221 + 65536 * 221, 0};
__attribute__((weak)) std::int32_t FormBack1TextColor = 0;
__attribute__((weak)) std::int32_t RYONButtonColor[36] = {};
__attribute__((weak)) std::int32_t RollFileColors[2][36] = {};
__attribute__((weak)) std::vector<std::array<std::int32_t, 36>> RollTotalsBarColor(1);
__attribute__((weak)) std::int32_t SeatColor[kSeats] = {};
__attribute__((weak)) std::int32_t RollsColor[7] = {0, 0, 0xFF00, 0xFF, 0, 0, 0};
__attribute__((weak)) std::int32_t ColorPalFlags = 0;
__attribute__((weak)) std::int32_t ColorPalTarget = 0;
__attribute__((weak)) std::string EventsLogIndexPath(const std::string&) {
    return AppPath + "Events Log.ref";
}

}  // namespace marlowen

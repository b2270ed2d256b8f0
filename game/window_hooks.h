#pragma once
// The few things the game model asks of its windows. The window layer fills these at
// start-up; until then (tests, benchmarks) each is empty and the engine goes on as if
// no window were open.
#include <cstdint>
#include <functional>
#include <optional>

namespace marlowen {

struct GameWindowHooks {
    // Ticks the table window's "&Auto-size/center" menu item (creating the window,
    // hidden, when it is not loaded yet).
    std::function<void()> check_auto_size;
    // Moves the online status box to the table window's top left corner and tags it
    // "centered".
    std::function<void()> center_online_status;
    // The table window's Width and Top in twips.
    std::function<std::int32_t()> table_window_width;
    std::function<std::int32_t()> table_window_top;
    // Unloads every loaded window, one after the other, in load order.
    std::function<void()> unload_all_windows;
    // The default printer's printable height in twips; nothing when there is no printer.
    std::function<std::optional<double>()> printer_page_height;
    // Shows the table picture as it is drawn now (the check shower repaints after each
    // check).
    std::function<void()> refresh_table_picture;
};

GameWindowHooks& GameWindows();

}  // namespace marlowen

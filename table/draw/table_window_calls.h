#pragma once
// What the table drawing asks of the table window's widgets: the visible picture shown
// again, the key-in box sized and placed, the recorder sign moved, the check-ring timer.
// The table window installs them; without a window they do nothing.
#include <cstdint>
#include <functional>
#include <string>

namespace marlowen {

struct TableWindowCalls {
    std::function<void()> present;  // picTable changed: show it
    std::function<void(std::int32_t width, std::int32_t font_size, std::int32_t height)>
        size_entry_box;
    std::function<void(double left, double top, const std::string& text)> place_entry_box;
    std::function<bool()> entry_box_focusable;  // shown and enabled
    std::function<void()> focus_entry_box;      // focus, all its text selected
    std::function<void(std::int32_t left, std::int32_t top)> move_recorder;
    std::function<void(bool on)> check_ring_timer;
    std::function<void()> present_status_boxes;  // picStatus(1..8) repainted
    std::function<void(std::int32_t seat)> raise_status_box;
    std::function<void(std::int32_t seat, double left, double top)> move_status_box;
    std::function<void(std::int32_t seat, bool visible)> show_status_box;
};
TableWindowCalls& TableWindow();

struct WindowCalls;
// Fills the engine's table calls (RedrawTable, DrawTable, the status boxes, the ring
// timer, the banner, ...) with the table drawing; the program's start-up does it.
void InstallTableDrawing(WindowCalls& calls);

}  // namespace marlowen

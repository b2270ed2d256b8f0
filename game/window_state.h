#pragma once
// What the program keeps of a window between its openings and in the game file.
#include <cstdint>

namespace marlowen {

// A window's outer place and size in twips, as the game file keeps them.
struct WindowPlace {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// What a statistics kind remembers of the window of the kind that lost the focus last:
// a new window of the kind and the game file start from it.
struct StatsWindowState {
    std::int32_t count = 0;  // open windows of the kind
    WindowPlace place;       // of the one deactivated last
    bool owned = false;      // it was shown owned by the table window
    // Pixels: the laid-out size (below 1 the window's inner size; the range of its scroll
    // bars), and the scroll positions.
    std::int32_t layout_width = 0;
    std::int32_t layout_height = 0;
    std::int32_t hscroll = 0;
    std::int32_t vscroll = 0;
};

}  // namespace marlowen

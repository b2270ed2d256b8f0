#pragma once
// Where PlaceForm puts a window, worked out in twips apart from any window system.
#include <cstdint>

namespace marlowen {

struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
};

struct PlacementRequest {
    std::int32_t mode = 0;  // 0 remembered place, 1 centred on the work area,
                            // 2 centred on the owner, 3 the whole work area
    TwipsRect given;        // the place and size asked for
    TwipsRect work;         // the desktop's work area
    TwipsRect owner;        // the owner's outer place (mode 2)
    double present_width = 0, present_height = 0;  // the window's outer size now
    double top_frame = 0;                          // title bar and borders above the inner area
};

// The outer place the window gets; `moved` is false when the mode names no placement.
struct Placement {
    bool moved = false;
    TwipsRect place;
};

Placement ComputePlaceForm(const PlacementRequest& request);

// The frame measures PlaceForm reads from a window's outer and inner sizes (inner in
// pixels): the side frame and the top frame (title bar with its borders), in twips.
double SideFrameTwips(double outer_width, std::int32_t inner_width_px,
                      std::int32_t twips_per_pixel);
double TopFrameTwips(double outer_height, std::int32_t inner_height_px,
                     std::int32_t twips_per_pixel, double side_frame);

}  // namespace marlowen

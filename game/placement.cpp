#include "game/placement.h"

#include <cmath>

namespace marlowen {

double SideFrameTwips(double outer_width, std::int32_t inner_width_px, std::int32_t tpp) {
    return std::round((outer_width - inner_width_px * static_cast<double>(tpp)) / 2);
}

double TopFrameTwips(double outer_height, std::int32_t inner_height_px, std::int32_t tpp,
                     double side_frame) {
    return std::round(outer_height - inner_height_px * static_cast<double>(tpp) - side_frame);
}

Placement ComputePlaceForm(const PlacementRequest& r) {
    TwipsRect p = r.given;
    const TwipsRect& w = r.work;
    // A place never stored, or a broken one, gives the top-left corner at the present size.
    if (p.width < 960 || p.height < r.top_frame) {
        p.left = 0;
        p.top = 0;
        p.width = r.present_width < 960 ? 960 : r.present_width;
        p.height = r.present_height < r.top_frame ? r.top_frame : r.present_height;
    }
    switch (r.mode) {
        case 0:
            // A stored place larger than the work area (a stored frame round a maximised
            // window, another screen) is cut to the work area at its corner.
            if (p.width > w.width) p.left = w.left, p.width = w.width;
            if (p.height > w.height) p.top = w.top, p.height = w.height;
            // The title bar stays on the screen; at least 400 twips stay inside on either side.
            if (p.top < w.top) p.top = w.top;
            if (p.top > w.top + w.height - r.top_frame) p.top = w.top + w.height - r.top_frame;
            if (p.left + p.width - 400 < w.left) p.left = w.left - p.width + 400;
            if (p.left > w.left + w.width - 400) p.left = w.left + w.width - 400;
            break;
        case 1:
            p.left = (w.width - p.width) / 2 + w.left;
            p.top = (w.height - p.height) / 2 + w.top;
            break;
        case 2:
            p.left = (r.owner.width - p.width) * 0.5 + r.owner.left;
            p.top = (r.owner.height - p.height) * 0.5 + r.owner.top;
            // Right and bottom first, so a window larger than the work area sticks to its
            // top-left corner.
            if (p.left + p.width > w.left + w.width) p.left = w.left + w.width - p.width;
            if (p.left < w.left) p.left = w.left;
            if (p.top + p.height > w.top + w.height) p.top = w.top + w.height - p.height;
            if (p.top < w.top) p.top = w.top;
            break;
        case 3:
            p = w;
            break;
        default:
            return {};
    }
    return {true, p};
}

}  // namespace marlowen

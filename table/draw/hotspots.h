#pragma once
// The hit-test map: a hidden picture of the table whose every pixel is the code of the
// bet area, rail item or special spot under it.
#include <cstdint>

#include "platform/surface.h"
#include "table/geometry/view.h"

namespace marlowen {

// Special codes of the map.
enum HotspotSpecial : std::int32_t {
    kLammerBuy = 990,
    kLammerOff = 991,
    kLammerOn = 992,
    kDiceArea = 993,  // never painted
    kHopDisplayToggle = 995,
    kTableDrag = 996,
    kDealerRack = 998,
    kCenterBetsArrange = 999,
};

// Repaints picTableHotspots for the current view, layout and seating.
void DrawTableHotspots();
// One seat's stretch of rail: its area, and for an occupied seat its discs and spots.
void PaintSeatRailAreas(std::int32_t seat);

// The code under a pixel of the map as the table window reads it: white and anything
// outside the picture read as 0.
std::int32_t HotspotAt(const platform::Surface& map, std::int32_t x, std::int32_t y);

namespace hotspots {
// The whole map on any surface through any view (the surface is cleared first).
// `repair` adds the mended steps: seeding areas whose own seeds are off the picture or on
// a line, from the points of the picture that lie inside them.
void PaintMap(platform::Surface& s, const View& v, std::int32_t angle, std::int32_t lammer_radius,
              bool repair);
void PaintSeatRail(platform::Surface& s, const View& v, std::int32_t seat);
}  // namespace hotspots

}  // namespace marlowen

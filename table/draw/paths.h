#pragma once
// The outline paths of the table, traced in table units through a view: the table
// edge, the felt edge, the rail bands, the layout lines and the centre box, and the
// hit-test areas of the centre groups.
#include <cstdint>

#include "platform/surface.h"
#include "table/geometry/view.h"

namespace marlowen {

// Mode picks the target and colours (1 build, 2 hit-test map, ... as each one says).
void DrawTableEdgePath(std::int32_t mode, platform::Colour colour);
void DrawFeltPath(std::int32_t mode, platform::Colour colour);
void DrawRailPath(std::int32_t mode);
void DrawLayoutLines(std::int32_t mode, platform::Colour colour);

// The centre box of a group: slot 0 on the table through the view, 1..6 a column of
// the centre-bets window; fill not 0: the box and tab filled (fill pass).
void DrawTableOutline(platform::Surface* target, std::int32_t group, platform::Colour pen_colour,
                      platform::Colour brush_colour, std::int32_t slot, std::int32_t fill);
// The hit-test areas of a centre group into a hit-test picture cleared to black.
void FillTableAreas(platform::Surface* target, std::int32_t group, std::int32_t slot);

// The view of a centre slot: 0 the table's own, 1..6 the centre-bets window's columns.
View SlotView(std::int32_t slot);

namespace paths {
// The same paths on any surface through any view; the procedures above call these
// with the table window's pictures and the current view.
void EdgePath(platform::Surface& s, const View& v, platform::Colour pen, platform::Colour brush);
void FeltPath(platform::Surface& s, const View& v, platform::Colour pen, platform::Colour brush);
void RailPath(platform::Surface& s, const View& v, platform::Colour pen, platform::Colour brush);
// mode 1 or 2 stroke (2 with the map-only lines), 3 fill; angle for the divider rule.
void LayoutLines(platform::Surface& s, const View& v, std::int32_t mode, platform::Colour colour,
                 std::int32_t angle);
void TableOutline(platform::Surface& s, const View& v, std::int32_t group, platform::Colour pen,
                  platform::Colour brush, bool fill, bool arrow);
void TableAreas(platform::Surface& s, const View& v, std::int32_t group);
// A flood on black in surface mode from a table point, with the fill colour `code`.
bool FloodFrom(platform::Surface& s, const View& v, double x, double y, platform::Colour code);
}  // namespace paths

}  // namespace marlowen

#pragma once
// Small drawing tools the sprite painters share: a pen and brush of one colour held in
// the shared handle slots for one shape, inclusive filled boxes, filled closed paths and
// fonts by point size.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/surface.h"

namespace marlowen {

// Creates a solid 1-pixel pen and a solid brush, selects them into the surface through
// PathPen / PathBrush (the objects they replace kept in OldPen / OldBrush), and selects
// the old ones back and deletes its own when it goes.
class SolidTools {
  public:
    SolidTools(platform::Surface& s, platform::Colour pen, platform::Colour brush);
    ~SolidTools();
    SolidTools(const SolidTools&) = delete;
    SolidTools& operator=(const SolidTools&) = delete;

  private:
    platform::Surface& surface_;
};

// Every pixel with x1 <= x <= x2 and y1 <= y <= y2.
void FillBox(platform::Surface& s, std::int32_t x1, std::int32_t y1, std::int32_t x2,
             std::int32_t y2, platform::Colour colour);
// A closed path of the points, stroked and filled (alternate mode) in one colour.
void FillPolygon(platform::Surface& s, std::initializer_list<platform::Point> points,
                 platform::Colour colour);
// Selects a font of `points` points at 96 dots per inch (at least one pixel).
void UseFont(platform::Surface& s, const std::string& face, double points,
             std::int32_t weight = 400);

}  // namespace marlowen

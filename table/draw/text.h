#pragma once
// Text and small shapes on the table's pictures: a line of text turned by an
// escapement, a font of a picture's point size, filled boxes and dotted lines, and the
// 3-D bevels and the banner that the table and the windows share.
#include <cstdint>
#include <string>

#include "platform/surface.h"
#include "table/sprites/sprite_tools.h"  // FillBox

namespace marlowen {

// One line of text with a font made for the call: height in pixels (the character
// cell), escapement in tenths of a degree counter-clockwise; (x, y) is the top-left of
// the first character cell, about which the line turns. Drawn in the fore colour.
void PrintRotatedText(platform::Surface& target, const std::string& text, float x, float y,
                      const std::string& face, std::int32_t height, std::int32_t weight,
                      std::int32_t escapement, std::int16_t italic, std::int16_t underline,
                      std::int16_t strikeout);

// A picture's font of a size in points (measured at 96 dots per inch), selected for as
// long as the object lives.
class PictureFont {
  public:
    PictureFont(platform::Surface& s, const std::string& face, double points, bool bold);
    ~PictureFont();
    PictureFont(const PictureFont&) = delete;
    PictureFont& operator=(const PictureFont&) = delete;

  private:
    platform::Surface& s_;
    platform::Handle font_, old_;
};
// Pixels of a font size in points at 96 dots per inch.
std::int32_t PointsToPixels(double points);

// FillBox (sprite_tools.h) fills a box, corners included; OutlineBox draws its edges
// `width` pixels wide.
void OutlineBox(platform::Surface& s, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                std::int32_t y2, platform::Colour colour, std::int32_t width);
// A one-pixel line of dots, every other pixel.
void DottedLine(platform::Surface& s, double x1, double y1, double x2, double y2,
                platform::Colour colour);

// A raised (`raised` not 0) or sunken bevel `depth` pixels deep round a rectangle.
void DrawBevelBox(platform::Surface& target, std::int32_t raised, std::int32_t depth,
                  std::int32_t left, std::int32_t width, std::int32_t top, std::int32_t height);
// The same a pixel further in, for a window's control areas.
void DrawBevelFrame(platform::Surface& target, std::int32_t raised, std::int32_t depth,
                    std::int32_t left, std::int32_t width, std::int32_t top, std::int32_t height);
// A part of a picture: its left and top pixel, and the first pixel past its right and
// bottom.
struct PictureArea {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};
namespace drawing {
// A large shadowed notice across the middle of the visible table; gone at the next
// redraw. The text comes back with a space at each end; the area returned holds every
// pixel the notice drew.
PictureArea ShowTableBanner(std::string& text);
}  // namespace drawing

}  // namespace marlowen

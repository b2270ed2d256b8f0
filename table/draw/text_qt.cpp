/*
 * Draws text, outlines, dotted lines and bevels on a Surface, and builds the table's banner from
 * them. Fonts and pens are made for one use: the new handle is selected and the old one kept, then
 * the old one is selected again before the new one is deleted. The bevels use the surface's own
 * line call instead and leave its draw width at 1. The banner is drawn straight onto picTable.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "table/draw/pictures.h"
#include "table/draw/redraw.h"
#include "table/draw/text.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"

namespace marlowen {

using platform::Colour;
using platform::Surface;

void PrintRotatedText(Surface& target, const std::string& text, float x, float y,
                      const std::string& face, std::int32_t height, std::int32_t weight,
                      std::int32_t escapement, std::int16_t italic, std::int16_t underline,
                      std::int16_t strikeout) {
    const platform::Handle font = platform::CreateFontA(
        height, 0, escapement, 0, weight, italic != 0, underline != 0, strikeout != 0, face);
    const platform::Handle old = target.SelectObject(font);
    target.SetTextPosition(x, y);
    if (!text.empty()) target.Print(text);
    // Selecting the old font hands back the one it replaces, normally the font made above, and the
    // comparison below then keeps it from being deleted twice.
    const platform::Handle made = old != 0 ? target.SelectObject(old) : 0;
    if (made != 0) platform::DeleteObject(made);
    if (made != font) platform::DeleteObject(font);
}

std::int32_t PointsToPixels(double points) {
    return RoundEven(points * 96.0 / 72.0);
}

// By the Windows font convention a negative height leaves out the cell's leading, unlike the cell
// height PrintRotatedText takes; 30 points give -40. The floor of 1 avoids 0, which would mean a
// default size.
PictureFont::PictureFont(Surface& s, const std::string& face, double points, bool bold)
    : s_(s),
      font_(platform::CreateFontA(-std::max(1, PointsToPixels(points)), 0, 0, 0, bold ? 700 : 400,
                                  false, false, false, face)),
      old_(s.SelectObject(font_)) {}

// Fonts nested on one surface must end in reverse order, or the later end selects a handle already
// deleted.
PictureFont::~PictureFont() {
    if (old_ != 0) s_.SelectObject(old_);
    platform::DeleteObject(font_);
}

namespace {

void Pen(Surface& s, std::int32_t width, Colour colour, Colour brush, bool with_brush,
         const std::function<void()>& draw) {
    const platform::Handle pen = platform::CreatePen(width, colour);
    const platform::Handle old_pen = s.SelectObject(pen);
    platform::Handle br = 0, old_brush = 0;
    if (with_brush) {
        br = platform::CreateSolidBrush(brush);
        old_brush = s.SelectObject(br);
    }
    draw();
    if (with_brush) {
        s.SelectObject(old_brush);
        platform::DeleteObject(br);
    }
    s.SelectObject(old_pen);
    platform::DeleteObject(pen);
}

}  // namespace

void OutlineBox(Surface& s, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                Colour colour, std::int32_t width) {
    Pen(s, width, colour, 0, false, [&] {
        s.MoveToEx(x1, y1);
        s.LineTo(x2, y1);
        s.LineTo(x2, y2);
        s.LineTo(x1, y2);
        s.LineTo(x1, y1);
    });
}

void DottedLine(Surface& s, double x1, double y1, double x2, double y2, Colour colour) {
    const double len = std::hypot(x2 - x1, y2 - y1);
    // Steps follow the line's length, not x or y: from (0,0) to (3,4) the length is 5 and i = 0,
    // 2, 4 gives (0,0), (1,2), (2,3), so the end may get no dot. A line shorter than a pixel gets
    // one dot at its start.
    const int steps = static_cast<int>(len);
    for (int i = 0; i <= steps; i += 2) {
        const double f = steps == 0 ? 0 : static_cast<double>(i) / len;
        s.SetPixelV(RoundEven(x1 + (x2 - x1) * f), RoundEven(y1 + (y2 - y1) * f), colour);
    }
}

namespace {
constexpr Colour kLight = platform::RGB(255, 255, 255);
constexpr Colour kDark = platform::RGB(128, 128, 128);

void Segment(Surface& s, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
             Colour c) {
    s.SetDrawWidth(1);
    s.Line(x1, y1, x2, y2, c);
}
}  // namespace

void DrawBevelBox(Surface& target, std::int32_t raised, std::int32_t depth, std::int32_t left,
                  std::int32_t width, std::int32_t top, std::int32_t height) {
    const Colour lo = raised != 0 ? kDark : kLight, hi = raised != 0 ? kLight : kDark;
    // Rings grow outward: with left 10 and width 20 the first has its sides at 9 and 30. The hi
    // lines come last and take the top-right and bottom-left corners.
    for (std::int32_t i = 0; i < depth; ++i) {
        const std::int32_t l = left - i, r = left + width + i, t = top - i - 1,
                           b = top + height + i;
        Segment(target, l, b, r, b, lo);
        Segment(target, r, b, r, t, lo);
        Segment(target, r, t, l - 1, t, hi);
        Segment(target, l - 1, t, l - 1, b, hi);
    }
}

void DrawBevelFrame(Surface& target, std::int32_t raised, std::int32_t depth, std::int32_t left,
                    std::int32_t width, std::int32_t top, std::int32_t height) {
    const Colour lo = raised != 0 ? kDark : kLight, hi = raised != 0 ? kLight : kDark;
    for (std::int32_t i = 1; i <= depth; ++i) {
        const std::int32_t l = left - i, r = left + width + i - 1, t = top - i,
                           b = top + height + i - 1;
        Segment(target, l, b, r, b, lo);
        Segment(target, r, b, r, t, lo);
        Segment(target, r, t, l, t, hi);
        Segment(target, l, t, l, b, hi);
    }
}

namespace drawing {

PictureArea ShowTableBanner(std::string& text) {
    // Padded before the null test, so the caller's text changes even when nothing is drawn.
    text = " " + text + " ";
    if (picTable == nullptr) return {};
    Surface& s = *picTable;
    // The banner's measures are the window's, at the picture's pixels.
    const double k = TableDrawScale;
    const auto px = [k](double window_pixels) { return RoundEven(window_pixels * k); };
    PictureFont font(s, "Arial", 30 * k, false);
    const std::int32_t W = s.TextWidth(text), H = s.TextHeight(text);
    const std::int32_t x = RoundEven(s.Width() - W) / 2, y = RoundEven(s.Height() - H) / 2;
    DrawBevelBox(s, 1, px(10), x, W, y, H);
    // The fill includes x + W and y + H, where the bevel's innermost right and bottom lines lie,
    // so it covers them only by coming after the bevel.
    FillBox(s, x, y, x + W, y + H, platform::RGB(205, 205, 205));
    OutlineBox(s, x - px(10), y - px(10), x + W + px(10), y + H + px(10), platform::kBlack, 1);
    s.SetForeColor(platform::RGB(148, 148, 148));
    s.SetTextPosition(x, y);
    s.Print(text);
    s.SetForeColor(platform::kBlack);
    s.SetTextPosition(x - px(3), y - px(3));
    s.Print(text);
    // The edge reaches px(10) beyond the box, its lines' pens (a pixel a unit, smoothed,
    // round ends) up to px(2) beyond that: a margin to spare round it all.
    const std::int32_t reach = px(10) + px(4) + 2;
    // Right and bottom are exclusive, hence the extra 1. At scale 1 reach is 16: a banner 300 wide
    // on a picture 800 wide starts at 250 and returns 234 to 567.
    return {std::max(0, x - reach), std::max(0, y - reach), std::min(s.Width(), x + W + reach + 1),
            std::min(s.Height(), y + H + reach + 1)};
}

}  // namespace drawing

}  // namespace marlowen

// The drawing surface over a QImage. Shapes and paths go through QPainter, with
// smoothing off unless a picture asks for it; flood fills, pixel reads and raster
// operations work on the image's pixels directly, so they are exact.
#include "platform/qt/surface_qt.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <vector>

namespace marlowen::platform {

namespace {

// 96 dots per inch, in dots per metre: text is measured alike on every screen.
constexpr int kDotsPerMetre96 = 3780;

// A Colour keeps red in its low byte and QRgb keeps blue there, so the bytes swap: 0x0000FF
// becomes 0xFFFF0000, opaque red. The full alpha matters, since the flood fill compares whole QRgb
// values.
QRgb ToQt(Colour c) {
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
// The reverse of ToQt. The alpha is dropped, so the result fits the 24 bits the setters keep.
Colour FromQt(QRgb q) {
    return static_cast<Colour>(qRed(q) | (qGreen(q) << 8) | (qBlue(q) << 16));
}

// Faces the table asks for, mapped to their metric-compatible Liberation fonts.
QString MapFace(const std::string& face) {
    // The comparison ignores case, and a face outside the table goes to Qt under its own name.
    const QString f = QString::fromStdString(face);
    if (f.compare("Arial", Qt::CaseInsensitive) == 0 ||
        f.compare("MS Sans Serif", Qt::CaseInsensitive) == 0)
        return "Liberation Sans";
    if (f.compare("Courier New", Qt::CaseInsensitive) == 0) return "Liberation Mono";
    if (f.compare("Times New Roman", Qt::CaseInsensitive) == 0) return "Liberation Serif";
    return f;
}

// Starts painting with pixel centres at whole coordinates, so lines, fills and arcs
// given in whole pixels land on the same pixels.
class Painter : public QPainter {
  public:
    // With the half-pixel shift the point (3, 4) is painted at (3.5, 4.5), the centre of that
    // pixel, not the corner shared by four.
    Painter(QImage* image, bool smooth) : QPainter(image) {
        setRenderHint(QPainter::Antialiasing, smooth);
        setRenderHint(QPainter::TextAntialiasing, smooth);
        translate(0.5, 0.5);
    }
};

// The angle in degrees, from -180 to 180, of (x, y) seen from the centre. A point straight above
// the centre has the smaller y and gives 90.
double AngleOf(double cx, double cy, double x, double y) {
    // Qt counts degrees counter-clockwise on the screen, with y growing downwards.
    return std::atan2(-(y - cy), x - cx) * 180.0 / M_PI;
}

}  // namespace

// A size out of range gives an empty 0 by 0 surface, not a null pointer. The product is taken in
// 64 bits because two 32-bit sides could overflow.
std::unique_ptr<Surface> MakeSurface(std::int32_t width, std::int32_t height) {
    if (width < 0 || height < 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide ||
        static_cast<std::int64_t>(width) * height > kMaxSurfacePixels)
        width = height = 0;
    return std::make_unique<QtSurface>(width, height);
}

QtSurface::QtSurface(std::int32_t width, std::int32_t height) {
    font_.height = -11;  // a picture's own font: 8 points at 96 dots per inch
    font_.face = "MS Sans Serif";
    // Resize fills the image with the default back_, and the call after it repaints it, so a new
    // surface starts out black.
    Resize(width, height);
    SetBackColor(kBlack);
}

// Starts a blank picture in the back colour: the old pixels are not carried over, while the pen,
// brush, font and current position stay. A refused size leaves a null image, whose width and
// height read as 0.
void QtSurface::Resize(std::int32_t width, std::int32_t height) {
    if (width < 0 || height < 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide ||
        static_cast<std::int64_t>(width) * height > kMaxSurfacePixels)
        width = height = 0;
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.setDotsPerMeterX(kDotsPerMetre96);
    image_.setDotsPerMeterY(kDotsPerMetre96);
    image_.fill(ToQt(back_));
}

// Setting the colour also wipes whatever has been drawn, so it belongs before the drawing.
void QtSurface::SetBackColor(Colour colour) {
    back_ = colour & 0xFFFFFF;
    image_.fill(ToQt(back_));
}

// Swaps in one object and returns the one of the same kind it replaces, which a caller can select
// again to restore it. A stored handle of 0 means the surface's own object and is reported as
// kOwnPen, kOwnBrush or kOwnFont. A handle of no known kind changes nothing and returns 0.
Handle QtSurface::SelectObject(Handle handle) {
    const Handle own_pen = pen_handle_ ? pen_handle_ : kOwnPen;
    const Handle own_brush = brush_handle_ ? brush_handle_ : kOwnBrush;
    const Handle own_font = font_handle_ ? font_handle_ : kOwnFont;
    if (handle == kOwnPen) {
        pen_handle_ = 0;
        // The own pen is made from the width and colour of this moment. A later SetDrawWidth or
        // SetForeColor reaches it only when it is selected again.
        pen_ = {draw_width_, fore_};
        return own_pen;
    }
    if (handle == kOwnBrush) {
        brush_handle_ = 0;
        // With no brush selected, fills fall back to fill_, which has kept its value meanwhile.
        has_brush_ = false;
        return own_brush;
    }
    if (handle == kOwnFont) {
        font_handle_ = 0;
        // The same font the constructor sets, so selecting the own font brings back the starting
        // state.
        font_ = FontSpec{};
        font_.height = -11;
        font_.face = "MS Sans Serif";
        return own_font;
    }
    const ObjectInfo info = GetObjectInfo(handle);
    switch (info.kind) {
        case ObjectKind::kPen:
            pen_handle_ = handle;
            // The description is copied, so drawing does not look the handle up again.
            pen_ = info.pen;
            return own_pen;
        case ObjectKind::kBrush:
            brush_handle_ = handle;
            has_brush_ = true;
            brush_ = info.brush;
            return own_brush;
        case ObjectKind::kFont:
            font_handle_ = handle;
            font_ = info.font;
            return own_font;
        case ObjectKind::kNone:
            break;
    }
    return 0;
}

void QtSurface::SetFillColor(Colour colour) {
    fill_ = colour & 0xFFFFFF;
    // Setting the fill colour rebuilds the picture's own brush, as a picture box does.
    has_brush_ = false;
    // Clearing the handle as well makes the next SelectObject of a brush return kOwnBrush, not the
    // brush that was just dropped.
    brush_handle_ = 0;
}

// Turns a pen description into a Qt pen, with the width multiplied by the pen scale: width 3 at
// scale 1.5 is 4.5 and rounds to 5.
QPen QtSurface::MakePen(const PenSpec& spec) const {
    QPen pen(QColor(ToQt(spec.colour)));
    // Whole pixels, so that a line stays closed round what is flooded inside it.
    const std::int32_t width =
        pen_scale_ == 1 ? spec.width
                        : static_cast<std::int32_t>(std::lround(spec.width * pen_scale_));
    // Widths that scale down to 0 also land here, so a line never vanishes.
    if (width <= 1) {
        pen.setWidth(0);  // cosmetic: a gap-free one-pixel line at any slope
        pen.setCosmetic(true);
    } else {
        pen.setWidth(width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}

// Outlines a path with the selected pen. It leaves current_ alone, so callers set that themselves.
void QtSurface::StrokeNow(const QPainterPath& path) {
    Painter p(&image_, smooth_);
    p.strokePath(path, MakePen(pen_));
}

// The position is kept outside a path too, because LineTo, ArcTo and BeginPath all start from it.
void QtSurface::MoveToEx(std::int32_t x, std::int32_t y) {
    current_ = QPointF(x, y);
    if (in_path_) path_.moveTo(current_);
}

// Inside a path the line is only collected, and the pen that counts is the one selected when the
// path is stroked. Outside, it is drawn at once.
void QtSurface::LineTo(std::int32_t x, std::int32_t y) {
    const QPointF to(x, y);
    if (in_path_) {
        path_.lineTo(to);
    } else {
        Painter p(&image_, smooth_);
        p.setPen(MakePen(pen_));
        p.drawLine(current_, to);
    }
    current_ = to;
}

// Appends an elliptical arc for ArcTo, open path or not. The two points give only directions from
// the centre of the box, so they need not lie on the ellipse. Qt joins the path's last position to
// the start of the arc with a straight line.
void QtSurface::AddArc(QPainterPath& path, std::int32_t left, std::int32_t top, std::int32_t right,
                       std::int32_t bottom, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                       std::int32_t y2) {
    // The box's right and bottom lie outside the ellipse, as for Ellipse.
    const QRectF box(left, top, right - left - 1, bottom - top - 1);
    // A box of (0, 0, 101, 101) is 100 wide and high here, with its centre at (50, 50). Start
    // point (100, 50) then gives 0 degrees and end point (50, 0) gives 90.
    const double cx = box.center().x(), cy = box.center().y();
    const double start = AngleOf(cx, cy, x1, y1);
    const double end = AngleOf(cx, cy, x2, y2);
    double sweep;
    if (arc_direction_ == ArcDirection::kCounterClockwise) {
        // Adding 720 keeps the value positive before fmod, whose result takes the sign of its
        // input. From 0 to 90 degrees this gives 90. Equal angles give 0, which is taken as a full
        // turn.
        sweep = std::fmod(end - start + 720.0, 360.0);
        if (sweep == 0) sweep = 360;
    } else {
        // The clockwise way is negative for Qt: from 0 to 90 degrees it is -(630 mod 360), or
        // -270.
        sweep = -std::fmod(start - end + 720.0, 360.0);
        if (sweep == 0) sweep = -360;
    }
    // An empty path would start at (0, 0) in Qt. That happens when the path was stroked or filled
    // while still open, which leaves a new one behind.
    if (path.elementCount() == 0) path.moveTo(current_);
    path.arcTo(box, start, sweep);
    current_ = path.currentPosition();
}

void QtSurface::ArcTo(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                      std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    if (in_path_) {
        AddArc(path_, left, top, right, bottom, x1, y1, x2, y2);
        return;
    }
    QPainterPath path;
    // This move makes the line that leads to the arc begin at the current position.
    path.moveTo(current_);
    AddArc(path, left, top, right, bottom, x1, y1, x2, y2);
    StrokeNow(path);
}

// The direction applies to later arcs only. The previous one is returned so that a caller can put
// it back.
ArcDirection QtSurface::SetArcDirection(ArcDirection direction) {
    const ArcDirection previous = arc_direction_;
    arc_direction_ = direction;
    return previous;
}

// Each curve takes three points: two control points and an end, which is the start of the next.
// Points left over are ignored, so 7 points give two curves and the last is unused.
void QtSurface::PolyBezierTo(const std::vector<Point>& points) {
    QPainterPath local;
    QPainterPath& path = in_path_ ? path_ : local;
    if (path.elementCount() == 0) path.moveTo(current_);
    for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
        path.cubicTo(QPointF(points[i].x, points[i].y), QPointF(points[i + 1].x, points[i + 1].y),
                     QPointF(points[i + 2].x, points[i + 2].y));
    }
    current_ = path.currentPosition();
    if (!in_path_) StrokeNow(local);
}

// Throws away any path not yet painted and starts at the current position. Under the odd-even rule
// a figure inside another leaves a hole.
void QtSurface::BeginPath() {
    path_ = QPainterPath();
    path_.setFillRule(Qt::OddEvenFill);
    path_.moveTo(current_);
    in_path_ = true;
}

void QtSurface::CloseFigure() {
    if (in_path_) {
        path_.closeSubpath();
        // The position is read back from the path, so that drawing goes on from where the close
        // left it.
        current_ = path_.currentPosition();
    }
}

// Painting uses the path up: a second StrokePath or a FillPath after this one finds nothing.
// StrokeAndFillPath is the way to have both.
void QtSurface::StrokePath() {
    StrokeNow(path_);
    path_ = QPainterPath();
}

void QtSurface::FillPath() {
    {
        Painter p(&image_, smooth_);
        // A selected brush wins over the fill colour. Qt closes open figures for the fill without
        // adding a line to them.
        p.fillPath(path_, QColor(ToQt(has_brush_ ? brush_ : fill_)));
    }
    path_ = QPainterPath();
}

void QtSurface::StrokeAndFillPath() {
    {
        Painter p(&image_, smooth_);
        // The fill comes first, so that the inner half of a wide outline is not covered by it.
        p.fillPath(path_, QColor(ToQt(has_brush_ ? brush_ : fill_)));
        p.strokePath(path_, MakePen(pen_));
    }
    path_ = QPainterPath();
}

// The right and bottom edges are outside the figure: (0, 0, 10, 10) gives a box 9 wide, and a
// one-pixel outline touches pixels 0 to 9.
void QtSurface::Ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom) {
    if (in_path_) {
        // Inside a path an ellipse is a closed figure of its own.
        path_.addEllipse(QRectF(left, top, right - left - 1, bottom - top - 1));
        return;
    }
    Painter p(&image_, smooth_);
    p.setPen(MakePen(pen_));
    p.setBrush(QColor(ToQt(has_brush_ ? brush_ : fill_)));
    p.drawEllipse(QRectF(left, top, right - left - 1, bottom - top - 1));
}

// Uses the same box rule as Ellipse, but paints at once whether or not a path is open.
void QtSurface::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom) {
    Painter p(&image_, smooth_);
    p.setPen(MakePen(pen_));
    p.setBrush(QColor(ToQt(has_brush_ ? brush_ : fill_)));
    p.drawRect(QRectF(left, top, right - left - 1, bottom - top - 1));
}

// Takes its outline from the draw width and the given colour and its inside from the fill colour.
// The selected pen and brush play no part.
void QtSurface::Circle(double cx, double cy, double radius, Colour colour) {
    Painter p(&image_, smooth_);
    p.setPen(MakePen({draw_width_, colour & 0xFFFFFF}));
    if (fill_transparent_)
        p.setBrush(Qt::NoBrush);
    else
        p.setBrush(QColor(ToQt(fill_)));
    p.drawEllipse(QPointF(cx, cy), radius, radius);
}

void QtSurface::Line(double x1, double y1, double x2, double y2, Colour colour) {
    Painter p(&image_, smooth_);
    p.setPen(MakePen({draw_width_, colour & 0xFFFFFF}));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    // A following LineTo continues from the end of this line.
    current_ = QPointF(x2, y2);
}

void QtSurface::Oval(double cx, double cy, double rx, double ry, Colour colour) {
    Painter p(&image_, smooth_);
    p.setPen(MakePen({draw_width_, colour & 0xFFFFFF}));
    p.setBrush(QColor(ToQt(fill_)));
    p.drawEllipse(QPointF(cx, cy), rx, ry);
}

// Angles are in radians, and Qt wants sixteenths of a degree: a1 = 0 and a2 = pi/2 give a start of
// 0 and a span of 1440. Positive spans run counter-clockwise from the right-hand side of the
// ellipse.
void QtSurface::OvalArc(double cx, double cy, double rx, double ry, double a1, double a2,
                        Colour colour) {
    Painter p(&image_, smooth_);
    p.setPen(MakePen({draw_width_, colour & 0xFFFFFF}));
    p.setBrush(Qt::NoBrush);
    const double start = a1 * 180.0 / M_PI, span = (a2 - a1) * 180.0 / M_PI;
    p.drawArc(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry), static_cast<int>(std::lround(start * 16)),
              static_cast<int>(std::lround(span * 16)));
}

// Recolours the region around (x, y) with the selected brush or the fill colour. It returns false,
// with nothing painted, when the point is off the picture or does not belong to a region of the
// given type.
bool QtSurface::ExtFloodFill(std::int32_t x, std::int32_t y, Colour colour, FloodType type) {
    const int w = image_.width(), h = image_.height();
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    const QRgb fill = ToQt(has_brush_ ? brush_ : fill_);
    const QRgb key = ToQt(colour & 0xFFFFFF);
    // The rows are reached through one pointer: scanLine() checks for sharing on every call.
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    auto row = [bits, stride](int yy) { return reinterpret_cast<QRgb*>(bits + stride * yy); };
    const QRgb seed = row(y)[x];
    // Which pixels belong to the region: exactly `colour` (surface), or anything but the
    // border colour (border, with a visited map so a fill colour equal to a region's own
    // colour cannot loop).
    std::vector<bool> visited;
    if (type == FloodType::kSurface) {
        if (seed != key) return false;
        // The region already has the colour. Going on would never end, since painted pixels would
        // still count as inside.
        if (fill == key) return true;
    } else {
        if (seed == key) return false;
        // One flag for each pixel. In this mode a painted pixel is not the border colour and would
        // otherwise be entered again.
        visited.assign(static_cast<std::size_t>(w) * h, false);
    }
    auto inside = [&](int xx, int yy) {
        const QRgb c = row(yy)[xx];
        if (type == FloodType::kSurface) return c == key;
        return c != key && !visited[static_cast<std::size_t>(yy) * w + xx];
    };
    auto paint = [&](int xx, int yy) {
        row(yy)[xx] = fill;
        if (type == FloodType::kBorder) visited[static_cast<std::size_t>(yy) * w + xx] = true;
    };
    // Scan-line fill, 4-connected: a diagonal step never passes between two pixels,
    // so a one-pixel line of any slope holds the fill.
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        // A stacked point may have been painted since by a run that reached it from another side.
        if (!inside(sx, sy)) continue;
        int lx = sx, rx = sx;
        while (lx > 0 && inside(lx - 1, sy)) --lx;
        while (rx < w - 1 && inside(rx + 1, sy)) ++rx;
        // The run is painted before its neighbours are looked at, so the rows above and below
        // cannot lead back into it.
        for (int xx = lx; xx <= rx; ++xx) paint(xx, sy);
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool run = false;
            for (int xx = lx; xx <= rx; ++xx) {
                const bool in = inside(xx, ny);
                // Only the first pixel of each stretch is stacked, as the stretch is widened when
                // it is taken off. For a run from 2 to 9 with a barrier at 5 in the next row, that
                // is 2 and 6.
                if (in && !run) stack.emplace_back(xx, ny);
                run = in;
            }
        }
    }
    return true;
}

// Outside the picture, and for an empty one, the answer is kInvalidColour. The const row access
// avoids copying a shared image.
Colour QtSurface::GetPixel(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return kInvalidColour;
    return FromQt(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

bool QtSurface::SetPixelV(std::int32_t x, std::int32_t y, Colour colour) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return false;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = ToQt(colour & 0xFFFFFF);
    return true;
}

namespace {

// Alpha is set again after each operation, because an exclusive-or of two opaque pixels or an
// inversion would clear it, and later comparisons of whole pixels would fail. White combined with
// white by kSrcInvert gives 0xFF000000, opaque black.
QRgb Combine(QRgb dst, QRgb src, RasterOp op) {
    switch (op) {
        case RasterOp::kSrcCopy:
            return src | 0xFF000000u;
        case RasterOp::kSrcAnd:
            return (dst & src) | 0xFF000000u;
        case RasterOp::kSrcInvert:
            return (dst ^ src) | 0xFF000000u;
        case RasterOp::kSrcPaint:
            return (dst | src) | 0xFF000000u;
        case RasterOp::kDstInvert:
            return ~dst | 0xFF000000u;
    }
    return dst;
}

}  // namespace

void QtSurface::BitBlt(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                       const Surface* source, std::int32_t sx, std::int32_t sy, RasterOp op) {
    // Equal source and target sizes lead StretchBlt to its row-by-row branch when there is a
    // source.
    StretchBlt(x, y, w, h, source, sx, sy, w, h, op);
}

void QtSurface::StretchBlt(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                           const Surface* source, std::int32_t sx, std::int32_t sy, std::int32_t sw,
                           std::int32_t sh, RasterOp op) {
    // A zero or negative size draws nothing; it does not mirror the picture.
    if (w <= 0 || h <= 0) return;
    const QImage* src = nullptr;
    QImage copy;
    // Inverting the target reads no source, so source may be null for it. The other operations do
    // nothing unless the source is a QtSurface.
    if (op != RasterOp::kDstInvert) {
        const auto* qs = dynamic_cast<const QtSurface*>(source);
        if (qs == nullptr) return;
        // Blitting a picture onto itself reads the source as it was before the blit.
        if (qs == this) {
            copy = image_.copy();
            src = &copy;
        } else {
            src = &qs->image_;
        }
    }
    // The target is clipped to this picture: x = -3 with w = 10 leaves columns 0 to 6.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(image_.width(), x + w), y1 = std::min(image_.height(), y + h);
    if (src != nullptr && sw == w && sh == h) {
        // One to one (BitBlt): rows at once, clipped to both pictures.
        const int cx0 = std::max(x0, x - sx), cx1 = std::min(x1, x - sx + src->width());
        // y - sy is the target row on which the source's row 0 falls. With y = 10 and sy = 4 that
        // is row 6, so a source 20 rows high can reach rows 6 to 25; columns work alike.
        const int cy0 = std::max(y0, y - sy), cy1 = std::min(y1, y - sy + src->height());
        for (int dy = cy0; dy < cy1; ++dy) {
            auto* out = reinterpret_cast<QRgb*>(image_.scanLine(dy)) + cx0;
            const auto* in =
                reinterpret_cast<const QRgb*>(src->constScanLine(dy - y + sy)) + (cx0 - x + sx);
            const int n = cx1 - cx0;
            if (n <= 0) break;
            // The operation is chosen once per row, not once per pixel, which keeps the inner
            // loops short.
            switch (op) {
                case RasterOp::kSrcCopy:
                    for (int i = 0; i < n; ++i) out[i] = in[i] | 0xFF000000u;
                    break;
                case RasterOp::kSrcAnd:
                    for (int i = 0; i < n; ++i) out[i] = (out[i] & in[i]) | 0xFF000000u;
                    break;
                case RasterOp::kSrcInvert:
                    for (int i = 0; i < n; ++i) out[i] = (out[i] ^ in[i]) | 0xFF000000u;
                    break;
                case RasterOp::kSrcPaint:
                    for (int i = 0; i < n; ++i) out[i] = (out[i] | in[i]) | 0xFF000000u;
                    break;
                case RasterOp::kDstInvert:
                    for (int i = 0; i < n; ++i) out[i] = ~out[i] | 0xFF000000u;
                    break;
            }
        }
        return;
    }
    for (int dy = y0; dy < y1; ++dy) {
        auto* out = reinterpret_cast<QRgb*>(image_.scanLine(dy));
        // Takes the source row under the centre of the target row, with no blending. Two rows
        // stretched to four are read as 0, 0, 1, 1; eight shrunk to four as 1, 3, 5, 7.
        const int ry = sy + static_cast<int>(std::floor((dy - y + 0.5) * sh / h));
        const QRgb* in = nullptr;
        if (src != nullptr) {
            // Target pixels whose source lies outside the other picture keep their value.
            if (ry < 0 || ry >= src->height()) continue;
            in = reinterpret_cast<const QRgb*>(src->constScanLine(ry));
        }
        for (int dx = x0; dx < x1; ++dx) {
            QRgb s = 0;
            if (in != nullptr) {
                const int rx = sx + static_cast<int>(std::floor((dx - x + 0.5) * sw / w));
                if (rx < 0 || rx >= src->width()) continue;
                s = in[rx];
            }
            out[dx] = Combine(out[dx], s, op);
        }
    }
}

// Escapement is not among the fields compared, since it does not change the QFont: Print turns the
// painter instead.
QFont QtSurface::MakeFont() const {
    // The same font is asked for again and again (every caption, every measure): the
    // last one made is kept with what it was made from.
    if (font_cached_ && cached_spec_.height == font_.height &&
        cached_spec_.weight == font_.weight && cached_spec_.italic == font_.italic &&
        cached_spec_.underline == font_.underline && cached_spec_.strikeout == font_.strikeout &&
        cached_spec_.face == font_.face && cached_smooth_ == smooth_)
        return cached_font_;
    cached_font_ = BuildFont();
    cached_spec_ = font_;
    cached_smooth_ = smooth_;
    font_cached_ = true;
    return cached_font_;
}

// A negative height is the em size in pixels, so -11 gives 11, and zero is raised to 1. Weights
// come down to two, normal and bold from 600 up.
QFont QtSurface::BuildFont() const {
    QFont font(MapFace(font_.face));
    const int h = std::max(1, std::abs(font_.height));
    font.setPixelSize(h);
    font.setWeight(font_.weight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(font_.italic);
    font.setUnderline(font_.underline);
    font.setStrikeOut(font_.strikeout);
    font.setStyleStrategy(smooth_ ? QFont::PreferDefault : QFont::NoAntialias);
    if (font_.height > 0) {
        // A positive height is the whole cell (ascent plus descent), not the em.
        const double cell = QFontMetricsF(font, &image_).height();
        // The first size, h, produced a cell of this height, so h is scaled by h / cell. A height
        // of 20 whose cell measures 23 gives 400 / 23, which rounds to 17.
        if (cell > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(h * h / cell))));
    }
    return font;
}

void QtSurface::SetTextPosition(double x, double y) {
    text_position_ = QPointF(x, y);
}

void QtSurface::Print(const std::string& text) {
    // With no picture there is nothing to paint on, and the text position stays where it was.
    if (image_.isNull()) return;
    const QFont font = MakeFont();
    // A plain QPainter, without the half-pixel shift that Painter adds for shapes.
    QPainter p(&image_);
    p.setRenderHint(QPainter::TextAntialiasing, smooth_);
    p.setFont(font);
    p.setPen(QColor(ToQt(fore_)));
    const QFontMetricsF metrics(font, &image_);
    p.translate(text_position_);
    // The escapement turns the text counter-clockwise about its top-left corner.
    p.rotate(-font_.escapement / 10.0);
    // drawText places the baseline, so the ascent is added to put the top of the text at the text
    // position.
    p.drawText(QPointF(0, metrics.ascent()), QString::fromStdString(text));
    // The next Print starts one line lower at the same x.
    text_position_.ry() += metrics.height();
}

std::int32_t QtSurface::TextWidth(const std::string& text) const {
    return static_cast<std::int32_t>(std::lround(
        QFontMetricsF(MakeFont(), &image_).horizontalAdvance(QString::fromStdString(text))));
}

// The height is that of one line in the current font, whatever the text holds.
std::int32_t QtSurface::TextHeight(const std::string& /*text*/) const {
    return static_cast<std::int32_t>(std::lround(QFontMetricsF(MakeFont(), &image_).height()));
}

void QtSurface::GetDIBits(PixelArray& pixels) const {
    const int w = image_.width(), h = image_.height();
    pixels.width = w;
    pixels.height = h;
    pixels.bytes.assign(static_cast<std::size_t>(w) * h * 3, 0);
    for (int row = 0; row < h; ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(image_.constScanLine(h - 1 - row));
        for (int col = 0; col < w; ++col) {
            pixels.At(0, col, row) = static_cast<std::uint8_t>(qBlue(in[col]));
            pixels.At(1, col, row) = static_cast<std::uint8_t>(qGreen(in[col]));
            pixels.At(2, col, row) = static_cast<std::uint8_t>(qRed(in[col]));
        }
    }
}

// Takes the layout GetDIBits gives. The sizes must match exactly, and they are checked before
// anything is written, so a refusal leaves the picture unchanged.
bool QtSurface::SetDIBits(const PixelArray& pixels) {
    const int w = image_.width(), h = image_.height();
    if (pixels.width != w || pixels.height != h ||
        pixels.bytes.size() != static_cast<std::size_t>(w) * h * 3)
        return false;
    for (int row = 0; row < h; ++row) {
        auto* out = reinterpret_cast<QRgb*>(image_.scanLine(h - 1 - row));
        for (int col = 0; col < w; ++col)
            out[col] = qRgb(pixels.At(2, col, row), pixels.At(1, col, row), pixels.At(0, col, row));
    }
    return true;
}

}  // namespace marlowen::platform

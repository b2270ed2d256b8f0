#include "stats/bankroll/graph_canvas_qt.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

#include "platform/qt/screen_pixels_qt.h"
#include "ui/window_helpers_qt.h"

namespace marlowen {

namespace {

using form_helpers::Colour;

// x * a / 255 for each of a pixel's four bytes, rounded as the raster engine rounds it.
inline std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
    std::uint32_t t = (x & 0xff00ffu) * a;
    t = ((t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = (x + ((x >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return x | t;
}

// The smoothed bankroll line is hundreds of short segments a paint during Hyper-Drive,
// each of which QPainter strokes afresh (round caps and all). The pixels a segment covers,
// and how much, depend only on its run and rise and its width: each shape is stroked
// once, white on black (which leaves each pixel's coverage), and then blended into the
// picture as the raster engine blends an opaque pen, to the same pixels. A level, upright
// or one-point segment of width 2 (the default) is covered differently as its ends' x and
// y lie in other binades (0, 1, 2-3, 4-7 ... each power of two a class of its own: the
// stroke's outline is worked out in floating point), so its shape is kept for each four
// classes of its ends; those were checked to give the pen's pixels at every place of a
// picture of 2100 x 2100, and are used on pictures up to that size.
struct SegmentStamp {
    int left = 0, top = 0, width = 0, height = 0;  // from the segment's start
    std::vector<std::uint8_t> coverage;
};

constexpr int kClassedUpTo = 2100;  // the pictures' width and height checked

bool Stampable(int dx, int dy, int width) {
    return width > 2 || (width == 2 && dx != 0 && dy != 0);
}

// The binade of a coordinate as the pen's coverage tells places apart: 0, 1, 2-3, 4-7
// and so on, each power of two a class of its own.
int Binade(int v) {
    const auto u = static_cast<unsigned>(v);
    return 2 * std::bit_width(u) + (std::has_single_bit(u) ? 1 : 0);
}

// A segment's shape: its run and rise, its width, and for a classed one the binades of
// its ends (0 for the others).
using StampKey = std::tuple<int, int, int, int>;

// The stamp of a shape, stroked first at (x0, y0) of a picture of `size` (black but while
// the shape is read from it): a classed shape at a place of its own classes.
const SegmentStamp& StampOf(const StampKey& key, int x0, int y0, QSize size) {
    static std::map<StampKey, SegmentStamp> stamps;
    static QImage scratch;
    const auto it = stamps.find(key);
    if (it != stamps.end()) return it->second;
    if (stamps.size() >= 4096) stamps.clear();
    const auto [dx, dy, width, classes] = key;
    const int margin = width + 2;
    SegmentStamp stamp;
    stamp.left = std::min(0, dx) - margin;
    stamp.top = std::min(0, dy) - margin;
    stamp.width = std::abs(dx) + 2 * margin + 1;
    stamp.height = std::abs(dy) + 2 * margin + 1;
    QImage own;
    if (classes == 0) {
        // Anywhere: at the top left corner of a picture of its own size.
        x0 = -stamp.left;
        y0 = -stamp.top;
        own = QImage(stamp.width, stamp.height, QImage::Format_RGB32);
        own.fill(Qt::black);
    } else if (scratch.size() != size) {
        scratch = QImage(size, QImage::Format_RGB32);
        scratch.fill(Qt::black);
    }
    QImage& shape = classes == 0 ? own : scratch;
    {
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (dx == 0 && dy == 0)
            p.drawPoint(x0, y0);
        else
            p.drawLine(x0, y0, x0 + dx, y0 + dy);
    }
    stamp.coverage.resize(static_cast<std::size_t>(stamp.width * stamp.height));
    for (int y = 0; y < stamp.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shape.scanLine(y0 + stamp.top + y)) + x0 + stamp.left;
        for (int x = 0; x < stamp.width; ++x) {
            stamp.coverage[static_cast<std::size_t>(y * stamp.width + x)] =
                static_cast<std::uint8_t>(qRed(line[x]));
            line[x] = 0xff000000u;
        }
    }
    return stamps.emplace(key, std::move(stamp)).first->second;
}

// Blends a stamp whose top left corner lies at (left, top) of the picture.
void Blend(QImage& image, int left, int top, const SegmentStamp& stamp, QRgb c) {
    uchar* bits = image.bits();
    const auto stride = static_cast<std::size_t>(image.bytesPerLine());
    for (int y = 0; y < stamp.height; ++y) {
        auto* line =
            reinterpret_cast<QRgb*>(bits + static_cast<std::size_t>(top + y) * stride) + left;
        const std::uint8_t* cover =
            stamp.coverage.data() + static_cast<std::size_t>(y * stamp.width);
        for (int x = 0; x < stamp.width; ++x) {
            const std::uint32_t a = cover[x];
            if (a == 0) continue;
            line[x] = a == 255 ? c : ByteMul(c, a) + ByteMul(line[x], 255 - a);
        }
    }
}

}  // namespace

ImageCanvas::~ImageCanvas() = default;

QPainter& ImageCanvas::Painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        if (ratio_ != 1) painter_->setWorldTransform(QTransform::fromScale(ratio_, ratio_));
    }
    return *painter_;
}

int ImageCanvas::From(int v) const {
    return ratio_ == 1 ? v : static_cast<int>(std::floor(v * ratio_ + 1e-6));
}

int ImageCanvas::At(int v) const {
    return ratio_ == 1 ? v : static_cast<int>(std::lround(v * ratio_));
}

void ImageCanvas::Clear(std::int32_t colour) {
    image_.fill(Colour(colour));
}

void ImageCanvas::Column(std::int32_t x, std::int32_t y1, std::int32_t y2, std::int32_t colour) {
    // The pixels of the unit's column from row y1 to row y2.
    const int left = std::max(0, From(x)), right = std::min(image_.width(), To(x));
    const int top = std::max(0, From(std::min(y1, y2)));
    const int bottom = std::min(image_.height(), To(std::max(y1, y2)));
    if (left >= right || top >= bottom) return;
    const QRgb c = Colour(colour).rgb();
    uchar* bits = image_.bits();
    const auto stride = static_cast<std::size_t>(image_.bytesPerLine());
    for (int y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + static_cast<std::size_t>(y) * stride);
        std::fill(line + left, line + right, c);
    }
}

void ImageCanvas::Pixel(std::int32_t x, std::int32_t y, std::int32_t colour) {
    if (ratio_ != 1) return Column(x, y, y, colour);
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = Colour(colour).rgb();
}

void ImageCanvas::Segment(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                          std::int32_t width, std::int32_t colour) {
    // A crisp level line (the grid's) is the row of pixels from its start to its end, as
    // the pen draws it at every place (at a scale, the rows of its unit).
    if (width == 1 && y1 == y0 && image_.format() == QImage::Format_RGB32) {
        const int top = std::max(0, From(y0)), bottom = std::min(image_.height(), To(y0));
        const int from = std::max(0, From(std::min(x0, x1)));
        const int to = std::min(image_.width(), To(std::max(x0, x1)));
        const QRgb c = Colour(colour).rgb();
        for (int y = top; y < bottom && from < to; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
            std::fill(line + from, line + to, c);
        }
        return;
    }
    // At a scale the smoothed line is stamped at the image's pixels: its ends and width
    // scaled to them.
    if (ratio_ != 1) {
        x0 = At(x0);
        y0 = At(y0);
        x1 = At(x1);
        y1 = At(y1);
        width = std::max(1, At(width));
    }
    const int dx = x1 - x0, dy = y1 - y0;
    const bool classed = width == 2 && !Stampable(dx, dy, width) &&
                         image_.width() <= kClassedUpTo && image_.height() <= kClassedUpTo;
    if (image_.format() == QImage::Format_RGB32 && (classed || Stampable(dx, dy, width))) {
        const int margin = width + 2;
        const int left = std::min(x0, x1) - margin, top = std::min(y0, y1) - margin;
        const int right = std::max(x0, x1) + margin, bottom = std::max(y0, y1) + margin;
        if (left >= 0 && top >= 0 && right < image_.width() && bottom < image_.height()) {
            const int classes =
                classed ? Binade(x0) | Binade(y0) << 6 | Binade(x1) << 12 | Binade(y1) << 18 : 0;
            const SegmentStamp& stamp = StampOf({dx, dy, width, classes}, x0, y0, image_.size());
            Blend(image_, x0 + stamp.left, y0 + stamp.top, stamp, Colour(colour).rgb());
            return;
        }
    }
    QPainter& p = Painter();
    // The bankroll line is smoothed; a width-one grid line stays crisp. (At a scale the
    // ends and width are the image's pixels already.)
    p.setRenderHint(QPainter::Antialiasing, width > 1);
    QPen pen(Colour(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    if (ratio_ != 1) p.setWorldTransform(QTransform());
    if (x0 == x1 && y0 == y1)
        p.drawPoint(x0, y0);
    else
        p.drawLine(x0, y0, x1, y1);
    if (ratio_ != 1) p.setWorldTransform(QTransform::fromScale(ratio_, ratio_));
}

void ImageCanvas::Dotted(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                         std::int32_t colour) {
    QPainter& p = Painter();
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(Colour(colour), 1, Qt::DotLine);
    p.setPen(pen);
    p.drawLine(x0, y0, x1, y1);
}

GraphPicture::GraphPicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    SizeTo(525, 300, 0);
}

void GraphPicture::SizeTo(int width, int height, std::int32_t back) {
    units_ = QSize(std::max(1, width), std::max(1, height));
    ratio_ = platform::ScreenPixelRatio(this);
    const QSize pixels = platform::ScreenPixelSize(units_, ratio_);
    if (build.size() != pixels) {
        build = QImage(pixels, QImage::Format_RGB32);
        visible = QImage(pixels, QImage::Format_RGB32);
    }
    build.fill(Colour(back));
    visible.fill(Colour(back));
}

bool GraphPicture::Holds(int width, int height) const {
    return units_ == QSize(width, height) && ratio_ == platform::ScreenPixelRatio(this) &&
           build.size() == platform::ScreenPixelSize(units_, ratio_);
}

void GraphPicture::ShowBuild() {
    // Into the visible picture's own pixels when it has the build's size: a new picture
    // each redraw (several a paint during Hyper-Drive) costs its memory afresh.
    if (visible.size() == build.size() && visible.format() == build.format() &&
        visible.bytesPerLine() == build.bytesPerLine() && !visible.isNull())
        std::memcpy(visible.bits(), build.constBits(),
                    static_cast<std::size_t>(build.sizeInBytes()));
    else
        visible = build.copy();
    update();
}

void GraphPicture::paintEvent(QPaintEvent*) {
    // Moved to a screen of another pixel ratio: the window draws the graph again at its
    // pixels.
    if (ratio_ != platform::ScreenPixelRatio(this) && on_paint_needed) on_paint_needed();
    QPainter p(this);
    platform::DrawScreenPixelImage(p, visible, ratio_);
}

void GraphPicture::mousePressEvent(QMouseEvent* event) {
    if (on_press) on_press(event);
}

void GraphPicture::mouseMoveEvent(QMouseEvent* event) {
    if (on_move) on_move(event);
}

void GraphPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (on_release) on_release(event);
}

}  // namespace marlowen

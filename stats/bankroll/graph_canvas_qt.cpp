#include "stats/bankroll/graph_canvas_qt.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "ui/window_helpers_qt.h"

namespace marlowen {

namespace {

using form_helpers::Colour;

}  // namespace

ImageCanvas::~ImageCanvas() = default;

QPainter& ImageCanvas::Painter() {
    if (!painter_) painter_ = std::make_unique<QPainter>(&image_);
    return *painter_;
}

void ImageCanvas::Clear(std::int32_t colour) {
    image_.fill(Colour(colour));
}

void ImageCanvas::Column(std::int32_t x, std::int32_t y1, std::int32_t y2, std::int32_t colour) {
    if (x < 0 || x >= image_.width()) return;
    const int top = std::max(0, std::min(y1, y2));
    const int bottom = std::min(image_.height() - 1, std::max(y1, y2));
    if (top > bottom) return;
    const QRgb c = Colour(colour).rgb();
    for (int y = top; y <= bottom; ++y) reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = c;
}

void ImageCanvas::Pixel(std::int32_t x, std::int32_t y, std::int32_t colour) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = Colour(colour).rgb();
}

void ImageCanvas::Segment(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                          std::int32_t width, std::int32_t colour) {
    QPainter& p = Painter();
    // The bankroll line is smoothed; a width-one grid line stays crisp.
    p.setRenderHint(QPainter::Antialiasing, width > 1);
    QPen pen(Colour(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    if (x0 == x1 && y0 == y1)
        p.drawPoint(x0, y0);
    else
        p.drawLine(x0, y0, x1, y1);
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
    width = std::max(1, width);
    height = std::max(1, height);
    if (build.width() != width || build.height() != height) {
        build = QImage(width, height, QImage::Format_RGB32);
        visible = QImage(width, height, QImage::Format_RGB32);
    }
    build.fill(Colour(back));
    visible.fill(Colour(back));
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
    QPainter p(this);
    p.drawImage(0, 0, visible);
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

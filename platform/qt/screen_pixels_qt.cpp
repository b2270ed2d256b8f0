#include "platform/qt/screen_pixels_qt.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace marlowen::platform {
namespace {

// Edges a whisker past a whole pixel (a ratio such as 1.5 times a unit, in floating point)
// are taken as on it.
constexpr double kWhisker = 1e-6;

int Down(double v) {
    return static_cast<int>(std::floor(v + kWhisker));
}

int Up(double v) {
    return static_cast<int>(std::ceil(v - kWhisker));
}

}  // namespace

double ScreenPixelRatio(const QWidget* widget) {
    if (widget == nullptr) return 1;
    const double ratio = widget->devicePixelRatioF();
    return ratio > 0 ? ratio : 1;
}

int ScreenPixels(int units, double ratio) {
    if (ratio <= 0 || ratio == 1) return units;
    return Up(units * ratio);
}

QSize ScreenPixelSize(QSize logical, double ratio) {
    if (ratio == 1) return logical.expandedTo(QSize(1, 1));
    return QSize(std::max(1, Up(logical.width() * ratio)),
                 std::max(1, Up(logical.height() * ratio)));
}

QRect ScreenPixelRect(const QRect& logical, double ratio) {
    if (ratio == 1 || logical.isEmpty()) return logical;
    const int left = Down(logical.left() * ratio), top = Down(logical.top() * ratio);
    const int right = Up((logical.left() + logical.width()) * ratio);
    const int bottom = Up((logical.top() + logical.height()) * ratio);
    return QRect(left, top, right - left, bottom - top);
}

QRect LogicalRect(const QRect& pixels, double ratio) {
    if (ratio == 1 || pixels.isEmpty()) return pixels;
    const int left = Down(pixels.left() / ratio), top = Down(pixels.top() / ratio);
    const int right = Up((pixels.left() + pixels.width()) / ratio);
    const int bottom = Up((pixels.top() + pixels.height()) / ratio);
    return QRect(left, top, right - left, bottom - top);
}

QRegion ScreenPixelRegion(const QRegion& logical, double ratio) {
    if (ratio == 1) return logical;
    QRegion out;
    for (const QRect& r : logical) out += ScreenPixelRect(r, ratio);
    return out;
}

QRegion LogicalRegion(const QRegion& pixels, double ratio) {
    if (ratio == 1) return pixels;
    QRegion out;
    for (const QRect& r : pixels) out += LogicalRect(r, ratio);
    return out;
}

QImage ScreenPixelImage(QSize logical, double ratio, QImage::Format format) {
    QImage image(ScreenPixelSize(logical, ratio), format);
    image.setDevicePixelRatio(ratio);
    return image;
}

double PictureRatio(const QImage& picture) {
    return picture.isNull() ? 1 : picture.devicePixelRatio();
}

void DrawScreenPixelImage(QPainter& painter, const QImage& picture) {
    // Qt places a picture marked with the ratio of the screen it is drawn on pixel for
    // pixel.
    if (!picture.isNull()) painter.drawImage(QPointF(0, 0), picture);
}

void DrawScreenPixelImage(QPainter& painter, const QImage& picture, double ratio, QPointF at) {
    if (picture.isNull()) return;
    if (ratio <= 0 || ratio == 1 || picture.devicePixelRatio() == ratio) {
        painter.drawImage(at, picture);
        return;
    }
    // The target in units is the picture's size over the ratio: the painter's own scale by
    // the ratio brings it back to the picture's pixels, one to one.
    painter.drawImage(QRectF(at, QSizeF(picture.width() / ratio, picture.height() / ratio)),
                      picture, QRectF(picture.rect()));
}

}  // namespace marlowen::platform

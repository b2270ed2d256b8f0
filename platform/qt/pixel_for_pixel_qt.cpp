#include "platform/qt/pixel_for_pixel_qt.h"

#include <QRectF>
#include <cmath>

namespace marlowen::platform {

int ScreenPixels(int window_pixels, double ratio) {
    if (ratio <= 0 || ratio == 1) return window_pixels;
    // A hair below a whole pixel is that pixel (1.5 x 2 is 3, not 3.0000001 -> 4).
    return static_cast<int>(std::ceil(window_pixels * ratio - 1e-9));
}

void PaintAtScreenPixels(QPainter& p, const QImage& image, double ratio, QPointF at) {
    if (ratio <= 0 || ratio == 1) {
        p.drawImage(at, image);
        return;
    }
    // The target in window pixels is the picture's size over the ratio: the painter's own
    // scale by the ratio brings it back to the picture's pixels, one to one.
    const QRectF target(at, QSizeF(image.width() / ratio, image.height() / ratio));
    p.drawImage(target, image, QRectF(image.rect()));
}

}  // namespace marlowen::platform

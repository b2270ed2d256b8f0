#include "ui/dialog_drawing_qt.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "base/helpers.h"
#include "game/window_helpers_qt.h"
#include "game/window_place_qt.h"

namespace marlowen {

std::int32_t RgbValueFromColor(const QColor& colour) {
    return RgbValue(colour.red(), colour.green(), colour.blue());
}

void DrawBevelFrame(QPainter& painter, bool raised, int width, const QRect& rect) {
    const QColor dark(128, 128, 128), light(255, 255, 255);
    for (int i = 1; i <= width; ++i) {
        QRect r = rect.adjusted(-i, -i, i - 1, i - 1);
        painter.setPen(raised ? light : dark);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(raised ? dark : light);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
}

void PlaceDialog(QWidget& window, int mode, const QWidget* owner, double left, double top,
                 double width, double height) {
    // One placement rule for every window: a dialog without an owner is centred on the
    // work area.
    if (mode == 2 && !owner) mode = 1;
    PlaceForm(&window, mode, owner, left, top, width, height);
}

QRectF OuterTwips(const QWidget& window) {
    const QRect outer = OuterPlace(&window);
    const double tw = kTwipsPerPixel;
    // The frame's corner to the screen pixel it stands on, which on a desktop scaled by 1.5
    // the program's pixels do not always name: kept so, it comes back on that pixel.
    const QPointF corner = FrameCornerExactly(&window).value_or(outer.topLeft());
    return QRectF(corner.x() * tw, corner.y() * tw, outer.width() * tw, outer.height() * tw);
}

}  // namespace marlowen

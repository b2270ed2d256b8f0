#include "ui/dialog_drawing_qt.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "base/helpers.h"

namespace marlowen {
namespace {

// The frame the window manager drew round the last window we measured, so a window
// reopened at a stored outer size gets the same outer size again.
QMargins last_frame(1, 30, 1, 1);

QMargins FrameOf(const QWidget& window) {
    if (!window.isVisible()) return last_frame;
    QRect outer = window.frameGeometry(), inner = window.geometry();
    QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                   outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (frame != QMargins()) last_frame = frame;
    return frame;
}

QRect WorkArea(const QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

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
    if (window.isMinimized() || window.isMaximized()) return;
    const double tw = kTwipsPerPixel;
    QRect area = WorkArea(window);
    QMargins frame = FrameOf(window);
    double work_left = area.left() * tw, work_top = area.top() * tw;
    double work_width = area.width() * tw, work_height = area.height() * tw;
    double top_frame = (frame.top() + frame.bottom()) * tw;
    double outer_width = (window.width() + frame.left() + frame.right()) * tw;
    double outer_height = (window.height() + frame.top() + frame.bottom()) * tw;
    if (width < 960 || height < top_frame) {
        left = top = 0;
        width = std::max(outer_width, 960.0);
        height = std::max(outer_height, top_frame);
    }
    switch (mode) {
        case 0:
            top = std::max(top, work_top);
            top = std::min(top, work_top + work_height - top_frame);
            if (left + width - 400 < work_left) left = work_left - width + 400;
            left = std::min(left, work_left + work_width - 400);
            break;
        case 1:
            left = (work_width - width) / 2 + work_left;
            top = (work_height - height) / 2 + work_top;
            break;
        case 2: {
            QRect o = owner ? owner->frameGeometry() : area;
            left = (o.width() * tw - width) * 0.5 + o.left() * tw;
            top = (o.height() * tw - height) * 0.5 + o.top() * tw;
            if (left + width > work_left + work_width) left = work_left + work_width - width;
            if (left < work_left) left = work_left;
            if (top + height > work_top + work_height) top = work_top + work_height - height;
            if (top < work_top) top = work_top;
            break;
        }
        default:
            return;
    }
    window.move(static_cast<int>(left / tw), static_cast<int>(top / tw));
    window.resize(std::max(1, static_cast<int>(width / tw) - frame.left() - frame.right()),
                  std::max(1, static_cast<int>(height / tw) - frame.top() - frame.bottom()));
}

QRectF OuterTwips(const QWidget& window) {
    QMargins frame = FrameOf(window);
    const double tw = kTwipsPerPixel;
    QPoint pos = window.isVisible() ? window.frameGeometry().topLeft() : window.pos();
    return QRectF(pos.x() * tw, pos.y() * tw, (window.width() + frame.left() + frame.right()) * tw,
                  (window.height() + frame.top() + frame.bottom()) * tw);
}

}  // namespace marlowen

/*
 * Keeps the state as a colour in the button's palette, which the paint code reads back, so there
 * is no separate on/off flag.
 */
#include "ui/switch_button_qt.h"

#include <qdrawutil.h>

#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace marlowen {

void SwitchButton::ShowOn(bool on) {
    QPalette p = palette();
    p.setColor(QPalette::Button, on ? QColor(0, 255, 0) : QColor(235, 235, 235));
    p.setColor(QPalette::ButtonText, Qt::black);
    setPalette(p);
}

void SwitchButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    const QBrush fill(palette().color(QPalette::Button));
    qDrawWinButton(&p, rect(), palette(), isDown(), &fill);
    // The raised edge is two pixels wide, so a 100 by 30 button leaves 96 by 26 for the caption,
    // shifted one pixel right and down while pressed.
    QRect inner = rect().adjusted(2, 2, -2, -2);
    if (isDown()) inner.translate(1, 1);
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawItemText(inner, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                   QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        focus.backgroundColor = fill.color();
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace marlowen

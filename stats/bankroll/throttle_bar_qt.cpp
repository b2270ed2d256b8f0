#include "stats/bankroll/throttle_bar_qt.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QSignalBlocker>
#include <algorithm>

namespace marlowen {

int ThrottleBarValue(int value) {
    return 12 - value;
}

ThrottleBar::ThrottleBar(QWidget* parent, int page, Qt::FocusPolicy focus)
    : QScrollBar(Qt::Horizontal, parent) {
    setRange(0, 12);
    setPageStep(page);
    setValue(ThrottleBarValue(12));
    setFocusPolicy(focus);
    connect(this, &QScrollBar::valueChanged, this, [this](int v) {
        if (on_change) on_change(ThrottleBarValue(v));
    });
}

std::int32_t ThrottleBar::Throttle() const {
    return ThrottleBarValue(value());
}

void ThrottleBar::ShowThrottle(std::int32_t throttle) {
    const QSignalBlocker block(this);
    setValue(ThrottleBarValue(std::clamp(throttle, 0, 12)));
}

void ThrottleBar::keyPressEvent(QKeyEvent* event) {
    // A Qt scroll bar turns Left and Right round (Left steps its value up), as for a view's
    // contents; the throttle's go the way they point. The wheel and the other keys stay
    // as on every scroll bar.
    const bool left = event->key() == Qt::Key_Left, right = event->key() == Qt::Key_Right;
    if ((left || right) && event->modifiers() == Qt::NoModifier) {
        triggerAction(left ? SliderSingleStepSub : SliderSingleStepAdd);
        return;
    }
    QScrollBar::keyPressEvent(event);
}

void ThrottleBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    // The style draws no focus on a scroll bar; one that takes the keyboard shows it has it,
    // dotted as the program's other controls show it.
    if (!hasFocus()) return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

}  // namespace marlowen

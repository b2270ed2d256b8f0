#include "platform/qt/bar_scrolling_qt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>
#include <array>
#include <cstdlib>

namespace marlowen::platform {
namespace {

// A wheel notch, in the units of QWheelEvent::angleDelta.
constexpr int kNotch = 120;

class BarScrolling final : public QObject {
  public:
    BarScrolling(QWidget* view, QScrollBar* vertical, QScrollBar* horizontal, PagingKeys keys)
        : QObject(view), view_(view), vertical_(vertical), horizontal_(horizontal), keys_(keys) {
        view->installEventFilter(this);
        for (QScrollBar* bar : {vertical, horizontal})
            if (bar) bar->installEventFilter(this);
        if ((view->focusPolicy() & Qt::ClickFocus) == 0) view->setFocusPolicy(Qt::ClickFocus);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel) return Wheel(watched, static_cast<QWheelEvent*>(event));
        if (event->type() == QEvent::KeyPress && watched == view_ && view_->hasFocus())
            return Key(static_cast<QKeyEvent*>(event));
        return false;
    }

  private:
    // A bar the wheel and the keys may move: shown, enabled and with room to move.
    static bool Movable(const QScrollBar* bar) {
        return bar && bar->isVisible() && bar->isEnabled() && bar->minimum() < bar->maximum();
    }

    bool Wheel(QObject* watched, QWheelEvent* e) {
        QPoint angle = e->angleDelta();
        if (e->inverted()) angle = -angle;
        const bool across = std::abs(angle.x()) > std::abs(angle.y());
        QScrollBar* bar = nullptr;
        if (watched == vertical_ || watched == horizontal_)
            bar = static_cast<QScrollBar*>(watched);
        else if (across || (e->modifiers() & Qt::ShiftModifier) || !vertical_)
            bar = horizontal_;
        else
            bar = vertical_;
        if (!Movable(bar)) return false;
        Turn(*bar, across ? angle.x() : angle.y());
        e->accept();
        return true;
    }

    // Moves `bar` by the arrow clicks that `delta` (a part of a notch, or several) comes
    // to, keeping the rest for the next turn the same way. A turn up or left is negative
    // on the bar.
    void Turn(QScrollBar& bar, int delta) {
        int& rest = rest_[bar.orientation() == Qt::Vertical ? 0 : 1];
        if ((rest < 0) != (delta < 0)) rest = 0;
        rest += delta * QApplication::wheelScrollLines();
        const int clicks = rest / kNotch;
        rest -= clicks * kNotch;
        const auto action = clicks > 0 ? QAbstractSlider::SliderSingleStepSub
                                       : QAbstractSlider::SliderSingleStepAdd;
        for (int i = 0; i < std::abs(clicks); ++i) bar.triggerAction(action);
    }

    // A paging key the bar answers; any other key, or one the bar cannot move for, goes
    // on to the view's own key handling.
    bool Key(const QKeyEvent* e) {
        if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        QScrollBar* bar = vertical_ ? vertical_.data() : horizontal_.data();
        if (!Movable(bar) || !BarsTake(e->key())) return false;
        switch (e->key()) {
            case Qt::Key_PageUp:
                bar->triggerAction(QAbstractSlider::SliderPageStepSub);
                return true;
            case Qt::Key_PageDown:
                bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
                return true;
            case Qt::Key_Home:
            case Qt::Key_End:
                DragThumb(*bar, e->key() == Qt::Key_Home);
                return true;
            default:
                return false;
        }
    }

    bool BarsTake(int key) const {
        const bool page = key == Qt::Key_PageUp || key == Qt::Key_PageDown;
        const bool end = key == Qt::Key_Home || key == Qt::Key_End;
        switch (keys_) {
            case PagingKeys::kByBars:
                return page || end;
            case PagingKeys::kHomeEndByBars:
                return end;
            case PagingKeys::kByView:
                return false;
        }
        return false;
    }

    // The thumb taken, dragged to the bar's end and let go, with the signals a drag
    // sends: a view whose bar stands for more than its range (a long log) places its top
    // line by the thumb's share of the bar.
    static void DragThumb(QScrollBar& bar, bool to_start) {
        bar.setSliderDown(true);
        bar.setSliderPosition(to_start ? bar.minimum() : bar.maximum());
        bar.setSliderDown(false);
    }

    QWidget* view_;
    QPointer<QScrollBar> vertical_, horizontal_;
    PagingKeys keys_;
    std::array<int, 2> rest_{};  // the wheel's turn short of a click: vertical, horizontal
};

}  // namespace

void ScrollWithBars(QWidget* view, QScrollBar* vertical, QScrollBar* horizontal, PagingKeys keys) {
    if (view) new BarScrolling(view, vertical, horizontal, keys);
}

}  // namespace marlowen::platform

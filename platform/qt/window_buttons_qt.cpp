#include "platform/qt/window_buttons_qt.h"

#include <QAbstractButton>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <utility>

namespace marlowen::platform {
namespace {

class ButtonsKeptOff final : public QObject {
  public:
    ButtonsKeptOff(QWidget* window, CloseButton close_button)
        : QObject(window), close_button_(std::move(close_button)) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        // The mark is set once the native window is made and before it is mapped (its
        // showing): set earlier, it is not passed to the window system.
        if (e->type() == QEvent::Show && !w->testAttribute(Qt::WA_X11NetWmWindowTypeToolBar))
            w->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
        // A close that the window system hands over (the window manager's button) is
        // spontaneous; the program's own close() is not.
        if (e->type() == QEvent::Close && e->spontaneous() && close_button_ && w->isVisible()) {
            e->ignore();
            if (QAbstractButton* b = close_button_()) b->click();
            return true;
        }
        return false;
    }

  private:
    CloseButton close_button_;
};

}  // namespace

void KeepOffMinimiseAndMaximise(QWidget* window, CloseButton close_button) {
    if (!window) return;
    window->installEventFilter(new ButtonsKeptOff(window, std::move(close_button)));
}

}  // namespace marlowen::platform

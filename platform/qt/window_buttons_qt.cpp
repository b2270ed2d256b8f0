#include <QEvent>
#include <QObject>
#include <QWidget>

#include "platform/qt/qt_platform.h"

namespace marlowen::platform {
namespace {

// Marks the window as a tool bar once its native window is made and before it is mapped
// (its showing): set earlier, the mark is not passed to the window system.
class ButtonsKeptOff final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (!w->testAttribute(Qt::WA_X11NetWmWindowTypeToolBar))
                w->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
        }
        return false;
    }
};

}  // namespace

void KeepOffMinimiseAndMaximise(QWidget* dialog) {
    if (!dialog) return;
    dialog->installEventFilter(new ButtonsKeptOff(dialog));
}

}  // namespace marlowen::platform

#include "platform/qt/window_buttons_qt.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace marlowen::platform {
namespace {

// The owner a window is kept above: its parent's window.
QWidget* Owner(const QWidget* w) {
    return w->parentWidget() ? w->parentWidget()->window() : nullptr;
}

// The X root window, as a window of the program's: a window that names it as the window it
// is kept above is kept above every window of its group (the window system's rule for
// dialogs of a whole program). None without an X server.
QWindow* GroupOwner() {
    static QPointer<QWindow> root;
    if (root || QGuiApplication::platformName() != "xcb") return root;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return nullptr;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return nullptr;
    // Kept for the program's life, as the window system's root is.
    root = QWindow::fromWinId(screen->root);
    return root;
}

// A dialog or tool window: one the window system keeps above another window, framed.
bool KeptAboveAnother(const QWidget* w) {
    if (!w->isWindow() || (w->windowFlags() & Qt::FramelessWindowHint)) return false;
    return w->windowType() == Qt::Dialog || w->windowType() == Qt::Tool;
}

// Minimises a window kept above its owner apart from it, and with it.
class ApartFromOwner final : public QObject {
  public:
    explicit ApartFromOwner(QWidget* window) : QObject(window), window_(window) {}

    static ApartFromOwner* Of(QWidget* window) {
        for (QObject* child : window->children())
            if (auto* watch = dynamic_cast<ApartFromOwner*>(child)) return watch;
        return new ApartFromOwner(window);
    }

    // The window system reads the window it is kept above as the window is mapped, after
    // its Show event: it is named then, at every showing (a change of owner names the
    // owner's window again).
    void Shown() {
        QWidget* owner = Owner(window_);
        if (owner != owner_) {
            if (owner_) owner_->removeEventFilter(this);
            owner_ = owner;
            followed_ = false;
            if (owner_) owner_->installEventFilter(this);
        }
        QWindow* native = window_->windowHandle();
        if (QWindow* group = GroupOwner(); native && group) native->setTransientParent(group);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == owner_ && e->type() == QEvent::WindowStateChange) FollowOwner();
        return false;
    }

  private:
    void FollowOwner() {
        if (!KeptAboveAnother(window_)) return;
        if (owner_->isMinimized()) {
            if (!window_->isVisible() || window_->isMinimized()) return;
            followed_ = true;
            window_->showMinimized();
        } else if (followed_) {
            followed_ = false;
            if (window_->isMinimized()) window_->showNormal();
        }
    }

    QWidget* window_;
    QPointer<QWidget> owner_;
    bool followed_ = false;  // minimised because its owner was
};

// Every dialog and tool window, as it is shown.
class DialogsApart final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (KeptAboveAnother(w) && GroupOwner()) ApartFromOwner::Of(w)->Shown();
        return false;
    }
};

class ButtonsKeptOff final : public QObject {
  public:
    ButtonsKeptOff(QWidget* window, CloseButton close_button)
        : QObject(window), close_button_(std::move(close_button)) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::WindowStateChange) PutBack(w);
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
    // Minimised or maximised by the window manager, the window is put back as it was; it
    // is minimised only with its owner.
    static void PutBack(QWidget* w) {
        if (!(w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) return;
        if (const QWidget* owner = Owner(w); owner && owner->isMinimized()) return;
        QPointer<QWidget> later(w);
        QTimer::singleShot(0, w, [later] {
            if (later && later->isVisible() &&
                (later->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
                later->showNormal();
        });
    }

    CloseButton close_button_;
};

}  // namespace

void KeepOffMinimiseAndMaximise(QWidget* window, CloseButton close_button) {
    if (!window) return;
    window->installEventFilter(new ButtonsKeptOff(window, std::move(close_button)));
}

void KeepDialogsApartFromOwners() {
    static QPointer<DialogsApart> filter;
    if (filter || !qApp) return;
    filter = new DialogsApart(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace marlowen::platform

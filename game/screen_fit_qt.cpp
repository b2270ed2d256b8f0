#include "game/screen_fit_qt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "game/window_helpers_qt.h"
#include "platform/qt/window_place_qt.h"
#include "table/window/table_window_qt.h"

namespace marlowen {
namespace {

// The scroll area a fitted window's content was put into.
constexpr const char* kFitScroll = "screenFitScroll";
constexpr const char* kFitContent = "screenFitContent";

// The ends of a title bar the window system keeps for the window's icon (left) and its
// minimise, maximise and close buttons (right), in the screen's own pixels: openbox's
// theme takes 22 and 70 of them, other themes a few more.
constexpr double kTitleIconRoom = 30;
constexpr double kTitleButtonsRoom = 90;

bool LeftAlone(const QWidget* w) {
    return !platform::PlacedByTheProgram(w);
}

QRect FreeArea(const QWidget* w) {
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The widget that holds a window's content: a main window's central widget (its menu
// and status bars stay where they are), else the window itself.
QWidget* ContentHost(QWidget* w) {
    if (auto* main = qobject_cast<QMainWindow*>(w)) return main->centralWidget();
    return w;
}

QScrollArea* FitScroll(QWidget* host) {
    return host->findChild<QScrollArea*>(kFitScroll, Qt::FindDirectChildrenOnly);
}

// A child that is part of the content, not of the window's own bars.
bool IsContent(const QWidget* child) {
    return !child->isWindow() && !qobject_cast<const QMenuBar*>(child) &&
           !qobject_cast<const QStatusBar*>(child) && !qobject_cast<const QSizeGrip*>(child) &&
           child->objectName() != kFitScroll;
}

// The room the content of `holder` takes: the place of every control it shows and its
// layout's least size.
QSize ContentExtent(const QWidget* holder) {
    QRect r;
    for (QObject* o : holder->children())
        if (auto* c = qobject_cast<QWidget*>(o); c && IsContent(c) && !c->isHidden())
            r |= c->geometry();
    QSize s(std::max(0, r.right() + 1), std::max(0, r.bottom() + 1));
    if (const QLayout* l = holder->layout()) s = s.expandedTo(l->totalMinimumSize());
    return s;
}

// Puts the content of `host` into a scroll area that fills it: the controls keep their
// places in the scrolled content, the layout goes with them, a menu bar stays on top.
QScrollArea* PutContentInScrollArea(QWidget* host) {
    const QSize extent = ContentExtent(host);
    QMenuBar* bar = nullptr;
    QLayout* layout = host->layout();
    if (layout && layout->menuBar()) {
        bar = qobject_cast<QMenuBar*>(layout->menuBar());
        layout->setMenuBar(nullptr);
    }
    if (!bar && !qobject_cast<QMainWindow*>(host))
        bar = host->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    auto* content = new QWidget;
    content->setObjectName(kFitContent);
    struct Child {
        QPointer<QWidget> w;
        QRect place;
        bool shown;
    };
    std::vector<Child> children;
    for (QObject* o : host->children())
        if (auto* c = qobject_cast<QWidget*>(o); c && IsContent(c))
            children.push_back({c, c->geometry(), !c->isHidden()});
    // Controls placed below a menu bar of the window's own move up by its height: the bar
    // now stands above the scroll area.
    int below_bar = 0;
    if (bar && !layout && bar->geometry().top() == 0) {
        below_bar = bar->geometry().bottom() + 1;
        for (const Child& c : children)
            if (c.w && c.place.top() < below_bar) below_bar = 0;
    }
    // The layout goes first, with the controls it holds: a control taken off the host while
    // the host still has the layout is dropped from it, and would never be laid out again
    // (one shown later would stand at its corner).
    if (layout) content->setLayout(layout);  // takes it off the host
    for (const Child& c : children) {
        if (!c.w) continue;
        c.w->setParent(content);
        c.w->setGeometry(c.place.translated(0, -below_bar));
        if (c.shown) c.w->show();
    }
    content->setMinimumSize(extent - QSize(0, below_bar));

    auto* scroll = new QScrollArea;
    scroll->setObjectName(kFitScroll);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The host's own ground shows through, as it did round the controls.
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(content);
    auto* fill = new QVBoxLayout(host);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    if (bar) fill->setMenuBar(bar);
    fill->addWidget(scroll);
    scroll->show();
    return scroll;
}

// A window scrolled for its height has the vertical bar over the right of its content:
// where `room` (its inner size at most) has space beside it, it is made wider by what the
// bar covers, so that its content needs no sideways scrolling.
void WidenBesideVerticalBar(QWidget* w, QScrollArea* scroll, const QSize& room) {
    const QWidget* content = scroll->widget();
    if (!content) return;
    // The scroll area's place in the window at the window's present size.
    if (QLayout* l = w->layout()) l->activate();
    if (QWidget* host = ContentHost(w); host && host != w && host->layout())
        host->layout()->activate();
    const QSize least = content->minimumSize().expandedTo(content->minimumSizeHint());
    if (least.height() <= scroll->height()) return;  // no vertical bar
    const int bar = scroll->verticalScrollBar()->sizeHint().width();
    const int covered = least.width() - (scroll->width() - bar);
    if (covered <= 0) return;
    const int width = std::min(room.width(), w->width() + covered);
    if (width <= w->width()) return;
    // A window of a fixed size grows too, and so does a central widget of a fixed size.
    if (QWidget* host = ContentHost(w); host && host != w)
        host->setMaximumWidth(std::max(host->maximumWidth(), host->width() + width - w->width()));
    w->setMaximumWidth(std::max(w->maximumWidth(), width));
    w->resize(width, w->height());
}

// Fits the window's size to `room` (its inner size at most): smaller where its content
// gives way, else scrolled.
void FitSize(QWidget* w, const QSize& room) {
    const QSize fitted = w->size().boundedTo(room);
    QWidget* host = ContentHost(w);
    QScrollArea* scroll = host ? FitScroll(host) : nullptr;
    // The table window lays out its own client at any size.
    if (host && !scroll && w != TableWindow()) {
        const QSize least =
            w->minimumSize().expandedTo(w->layout() ? w->minimumSizeHint() : QSize(0, 0));
        bool cut = true;
        if (least.width() <= room.width() && least.height() <= room.height()) {
            w->resize(fitted);
            const QSize extent = ContentExtent(host);
            cut = extent.width() > host->width() || extent.height() > host->height();
        }
        if (cut) scroll = PutContentInScrollArea(host);
    }
    if (scroll) {
        // The content keeps the room it asks for, grown since if the window laid it out
        // anew; the window may now be smaller than that.
        if (QWidget* content = scroll->widget()) {
            QSize asked = ContentExtent(content);
            // A central widget given a size of its own passes it on to its content.
            if (host != w) {
                asked = asked.expandedTo(host->minimumSize());
                host->setMinimumSize(0, 0);
            }
            content->setMinimumSize(content->minimumSize().expandedTo(asked));
        }
        w->setMinimumSize(w->minimumSize().boundedTo(fitted));
    } else {
        w->setMinimumSize(w->minimumSize().boundedTo(room));
    }
    w->resize(fitted);
    if (scroll) WidenBesideVerticalBar(w, scroll, room);
}

// Moves the outer place `outer` of a window in from the ends of the table window's title
// bar, where the table's icon and buttons are, or below the table's menu bar where the
// bar's middle is too narrow for it. A modal window (Configure, a question) keeps its
// place over the table: the table waits for it, its buttons with it, until it closes.
void ClearOfTableTitleButtons(const QWidget* w, QRect& outer) {
    QMainWindow* table = TableWindow();
    if (!table || w == table || w->isModal()) return;
    const TitleBarEnds ends = TableTitleBarEnds();
    if (ends.icon.isEmpty() || ends.buttons.isEmpty()) return;
    if (!outer.intersects(ends.icon) && !outer.intersects(ends.buttons)) return;
    const int from = ends.icon.right() + 1, to = ends.buttons.left();  // the bar's middle
    if (outer.width() <= to - from) {
        outer.moveLeft(std::clamp(outer.left(), from, to - outer.width()));
        return;
    }
    const int menu_bottom =
        table->menuWidget()
            ? table->menuWidget()->mapToGlobal(QPoint(0, table->menuWidget()->height())).y()
            : table->geometry().top();
    outer.moveTop(menu_bottom);
}

void PlaceOnFreeArea(QWidget* w, const QRect& free) {
    QRect outer = OuterPlace(w);
    ClearOfTableTitleButtons(w, outer);
    // The whole frame on the free area, its title bar first where it is higher than it.
    outer.moveLeft(std::clamp(outer.left(), free.left(),
                              std::max(free.left(), free.right() + 1 - outer.width())));
    outer.moveTop(std::clamp(outer.top(), free.top(),
                             std::max(free.top(), free.bottom() + 1 - outer.height())));
    if (outer.topLeft() != OuterPlace(w).topLeft()) w->move(outer.topLeft());
}

// Until the window system has framed a window, the program places it by its frame's
// corner, and the window system is asked for that corner as the frame's before the window
// is mapped (whether or not the window was moved before its native window was made): asked
// for the window's own corner, the frame's corner less the frame counted in the program's
// pixels, the frame opens a screen pixel off on a desktop scaled by a fraction (see
// MoveFrameTo). Once framed, its place reads as the frame's corner again.
// A window that its layout made larger as it was shown (a size kept smaller than its
// least) has its native window still at the size it was made with: shown so, it would
// be given its new size by its inner corner, one title bar lower than its frame's. The
// native window is given the size first, and asked for the frame's corner with it.
void AskForFrameCorner(QWidget* w) {
    QWindow* native = w->windowHandle();
    if (!native || !native->handle() || native->isVisible()) return;  // not made, or mapped
    if (!w->testAttribute(Qt::WA_Moved) || w->frameGeometry() != w->geometry()) return;
    if (native->size() != w->size()) native->resize(w->size());
    AskForFramePosition(w, w->pos());
}

// The program's windows are fitted as they are shown and when they outgrow the free area.
class FitAsShown final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show && e->type() != QEvent::Resize && e->type() != QEvent::Move)
            return false;
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (LeftAlone(w)) return false;
        if (e->spontaneous() && e->type() != QEvent::Show) KeepPlaceMovedFromOutside(w);
        if (e->type() == QEvent::Move) return false;
        if (e->type() == QEvent::Show) {
            FitWindowToScreen(w);
            AskForFrameCorner(w);
            return false;
        }
        // A window that its own code made larger than the free area while it was open
        // (a larger font, more content) is fitted again once it has done.
        if (!w->isVisible() || !Outgrown(w)) return false;
        QPointer<QWidget> later(w);
        QTimer::singleShot(0, w, [later] {
            if (later && later->isVisible()) FitWindowToScreen(later);
        });
        return false;
    }

  private:
    // A window keeps its place as it loses the focus. One that the window manager moves or
    // resizes while another window has the focus (a tiling key, a snapping tool, a script
    // asking with _NET_MOVERESIZE_WINDOW) loses none: it is told of its deactivation once
    // more, so that it keeps the place it stands at now. A window not exposed yet is only
    // being framed; the table window keeps its place as the game is saved.
    static void KeepPlaceMovedFromOutside(QWidget* w) {
        const QWindow* native = w->windowHandle();
        if (!native || !native->isExposed() || w->isActiveWindow() || w == TableWindow()) return;
        QPointer<QWidget> later(w);
        QTimer::singleShot(0, w, [later] {
            if (!later || !later->isVisible() || later->isActiveWindow()) return;
            QEvent deactivated(QEvent::ActivationChange);
            QCoreApplication::sendEvent(later, &deactivated);
        });
    }

    static bool Outgrown(const QWidget* w) {
        const QRect free = FreeArea(w);
        const QMargins m = WindowFrame(w);
        return !free.isEmpty() && (w->width() + m.left() + m.right() > free.width() ||
                                   w->height() + m.top() + m.bottom() > free.height());
    }
};

// The table window's title and menu bars as they will stand once it is shown: at start-up
// the windows a game file reopens are shown before the table, which stands at the place the
// game file gave it already.
QRect TableBarsToCome() {
    QMainWindow* table = TableWindow();
    if (!table || table->isVisible() || table->isMinimized()) return {};
    const QRect t = OuterPlace(table);
    const QWidget* menu = table->menuWidget();
    const int bars = WindowFrame(table).top() + (menu ? menu->sizeHint().height() : 0);
    return bars > 0 ? QRect(t.left(), t.top(), t.width(), bars) : QRect();
}

}  // namespace

void FitWindowToScreen(QWidget* w) {
    if (LeftAlone(w)) return;
    // A window reopened with the game at start-up, before the table window is shown, is
    // fitted as it is shown again once the table is (ShowTableWindow), below the table's
    // bars: moved up now to stand whole, one taller than the room below its place came
    // back over the table's menu bar.
    if (const QWidget* table = TableWindow(); table && w != table && !table->isVisible()) return;
    const QRect free = FreeArea(w);
    if (free.isEmpty()) return;
    const QMargins m = WindowFrame(w);
    QSize room(free.width() - m.left() - m.right(), free.height() - m.top() - m.bottom());
    if (room.width() < 1 || room.height() < 1) return;
    // A window below the table window's bars that passes the free area's bottom is fitted
    // to the room below them where moving it up to stand whole would cover them (a window
    // with no place of its own, placed below the table's menu bar).
    // (Reopened at start-up, a window kept below the bars by a game file is fitted so too:
    // moved up, it came back over the table's menu bar.)
    QRect bars = TableBarsOnScreen();
    if (bars.isEmpty()) bars = TableBarsToCome();
    const QRect outer = OuterPlace(w);
    if (w != TableWindow() && !bars.isEmpty() && outer.top() > bars.bottom() &&
        outer.bottom() > free.bottom() && outer.left() <= bars.right() &&
        outer.right() >= bars.left() &&
        std::max(free.top(), free.bottom() + 1 - outer.height()) <= bars.bottom()) {
        const int below = free.bottom() + 1 - outer.top() - m.top() - m.bottom();
        if (below >= 1) room.setHeight(std::min(room.height(), below));
    }
    if (w->width() > room.width() || w->height() > room.height()) FitSize(w, room);
    PlaceOnFreeArea(w, free);
}

void FitWindowToRoom(QWidget* w, const QSize& room) {
    if (LeftAlone(w) || room.width() < 1 || room.height() < 1) return;
    if (w->width() > room.width() || w->height() > room.height()) FitSize(w, room);
}

TitleBarEnds TableTitleBarEnds() {
    QMainWindow* table = TableWindow();
    if (!table || !table->isVisible() || table->isMinimized()) return {};
    const QRect t = OuterPlace(table);
    const int bar_h = table->geometry().top() - t.top();
    if (bar_h <= 0) return {};
    const double dpr = std::max(1.0, table->devicePixelRatioF());
    const int icon = static_cast<int>(kTitleIconRoom / dpr + 0.5);
    const int buttons = static_cast<int>(kTitleButtonsRoom / dpr + 0.5);
    return {QRect(t.left(), t.top(), icon, bar_h),
            QRect(t.right() + 1 - buttons, t.top(), buttons, bar_h)};
}

void FitWindowsAsShown() {
    static QPointer<FitAsShown> filter;
    if (filter || !qApp) return;
    filter = new FitAsShown(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace marlowen

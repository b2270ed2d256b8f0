#include "game/window_place_qt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QList>
#include <QMainWindow>
#include <QMenuBar>
#include <QMoveEvent>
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
#include <cmath>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/window_helpers_qt.h"
#include "platform/qt/x_frames_qt.h"
#include "table/window/table_window_qt.h"

namespace marlowen {
namespace {

// ---- Which windows the program places, and the room it places them in.

// Whether the program places `window` itself: a window of its own (not a menu, a tip, a
// splash or the desktop), at its normal size (not minimised, maximised or full screen), drawn
// on the screen. The fit to the screen and the keeping to the screen's pixel leave every
// other window alone.
bool PlacedByTheProgram(const QWidget* w) {
    if (!w || !w->isWindow() || w->isMinimized() || w->isMaximized() || w->isFullScreen() ||
        w->testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    switch (w->windowType()) {
        case Qt::Popup:
        case Qt::ToolTip:
        case Qt::SplashScreen:
        case Qt::Desktop:
            return false;
        default:
            return true;
    }
}

const QScreen* ScreenOf(const QWidget* w) {
    return w->screen() ? w->screen() : QGuiApplication::primaryScreen();
}

// The screen's free area (the screen less the panels and task bars), which the window
// system calls its work area.
QRect WorkArea(const QWidget* w) {
    const QScreen* screen = ScreenOf(w);
    return screen ? screen->availableGeometry() : QRect();
}

// ---- The table window's bars.

// The ends of a title bar the window system keeps for the window's icon (left) and its
// minimise, maximise and close buttons (right), in the screen's own pixels: openbox's
// theme takes 22 and 70 of them, other themes a few more.
constexpr double kTitleIconRoom = 30;
constexpr double kTitleButtonsRoom = 90;

// Those ends of the table window's title bar, in screen coordinates; both empty while the
// table window is not shown or has no title bar.
struct TitleBarEnds {
    QRect icon, buttons;
};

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

// The table window's title and menu bars on the screen, from its frame's top to its menu
// bar's bottom; empty while the table window is not shown.
QRect TableBarsOnScreen() {
    QMainWindow* table = TableWindow();
    if (!table || !table->isVisible() || table->isMinimized()) return {};
    const QRect t = OuterPlace(table);
    const QWidget* menu = table->menuWidget();
    const int menu_bottom =
        menu ? menu->mapToGlobal(QPoint(0, menu->height())).y() : table->geometry().top();
    return QRect(t.left(), t.top(), t.width(), menu_bottom - t.top());
}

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

// ---- Fitting a window to its room.

// The scroll area a fitted window's content was put into.
constexpr const char* kFitScroll = "screenFitScroll";
constexpr const char* kFitContent = "screenFitContent";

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

// Fits `window` into `room` (its inner size at most) as FitWindowToScreen fits it to the
// free area, without moving it: a window shorter than the free area where it stands
// below the table window's menu bar, say.
void FitWindowToRoom(QWidget* w, const QSize& room) {
    if (!PlacedByTheProgram(w) || room.width() < 1 || room.height() < 1) return;
    if (w->width() > room.width() || w->height() > room.height()) FitSize(w, room);
}

// Makes a window shorter, to `outer_height` with its frame, where it is taller: smaller
// where its layout gives way, else with its content scrolled (and wider by the scroll
// bar, where its screen's free area has room).
void FitToOuterHeight(QWidget* window, int outer_height) {
    // A window not shown yet is fitted as it is shown, once its layout is done.
    if (!window->isVisible()) return;
    const QMargins m = WindowFrame(window);
    const int height = outer_height - m.top() - m.bottom();
    if (height < 1 || height >= window->height()) return;
    const QScreen* screen = ScreenOf(window);
    const int width = screen ? screen->availableGeometry().width() - m.left() - m.right() : 0;
    FitWindowToRoom(window, QSize(std::max(width, window->width()), height));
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
    outer.moveTop(TableBarsOnScreen().bottom() + 1);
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
        if (!PlacedByTheProgram(w)) return false;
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
        const QRect free = WorkArea(w);
        const QMargins m = WindowFrame(w);
        return !free.isEmpty() && (w->width() + m.left() + m.right() > free.width() ||
                                   w->height() + m.top() + m.bottom() > free.height());
    }
};

// ---- Keeping a frame on its screen pixel.

// A desktop scaled by any factor: at 1.5 the program's pixels fall between the screen's,
// and at 2 a side frame of one screen pixel is half of one of the program's, which Qt
// rounds to a whole one.
bool Scaled(double dpr) {
    return dpr != 1.0;
}

// A window whose place the window manager keeps: one the program places, shown, framed by
// the window manager (not frameless), its native window on the screen.
bool Managed(const QWidget* w) {
    if (!PlacedByTheProgram(w) || !w->isVisible() || !DrawnWithFrame(w)) return false;
    const QWindow* native = w->windowHandle();
    return native && native->handle() && native->isVisible();
}

// The corner of the window's screen, the same in the program's pixels and the screen's.
QPoint ScreenCorner(const QWidget* w) {
    const QScreen* screen = ScreenOf(w);
    return screen ? screen->geometry().topLeft() : QPoint();
}

// The screen's pixel of a point in the program's pixels, rounded as Qt rounds.
QPoint OnScreen(const QWidget* w, const QPoint& p) {
    const QPoint origin = ScreenCorner(w);
    const double dpr = w->windowHandle()->devicePixelRatio();
    return origin + QPoint(qRound((p.x() - origin.x()) * dpr), qRound((p.y() - origin.y()) * dpr));
}

// The windows that have a pixel to be put on (`WindowPlaceState::frame_wanted`): a window
// mapped at the place it had gets no move from the window manager, only its first exposure.
std::vector<QPointer<QWidget>>& Wanting() {
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

void ForgetWanted(QWidget* w) {
    WindowPlaceState& state = PlaceStateOf(w);
    state.frame_wanted.reset();
    state.wanted_for.reset();
    state.wanted_asks = 0;
}

// Whether Qt knows the window's frame (it reads as none before the window is framed).
bool OwnFrameKnown(const QWidget* w) {
    return w->frameGeometry() != w->geometry();
}

// How many times a window is asked for the pixel it is to stand on before it is left where
// it stands: shown again right after it was hidden, a window may still be in the frame the
// window manager is letting go, and the ask goes with that frame; the next lands in the new
// frame, and one more covers a window manager that places the window once more as it maps
// it. A window manager that refuses the pixel is not asked without end.
constexpr int kAsksForTheWantedPixel = 3;

// Asks for the pixel a window is to stand on until it is seen there, or moved elsewhere, or
// asked kAsksForTheWantedPixel times. True once it stands there or is given up.
bool PutWhereWanted(QWidget* w) {
    WindowPlaceState& state = PlaceStateOf(w);
    if (!state.frame_wanted) return true;
    if (!Managed(w)) return false;
    // Moved elsewhere meanwhile (its frame's corner more than the rounding away from the
    // place the pixel stands for): the new place stands.
    if (state.wanted_for && OwnFrameKnown(w) &&
        (w->frameGeometry().topLeft() - *state.wanted_for).manhattanLength() > 2) {
        ForgetWanted(w);
        return true;
    }
    const std::optional<platform::XFramePlace> now = platform::XFramePlaceOf(w);
    if (!now) return false;
    if (now->frame == *state.frame_wanted || state.wanted_asks >= kAsksForTheWantedPixel) {
        ForgetWanted(w);
        return true;
    }
    if (platform::AskXFrameAt(w, *state.frame_wanted)) ++state.wanted_asks;
    return false;
}

// Whether Qt holds the window's own corner (`inner`, the program's pixels) where the X server
// holds it (`on_server`, the screen's pixels), to less than one of the program's pixels
// (the rounding this is all about). Qt learns the window manager's answers late: a window
// shown again reads for a moment as standing where the window manager let it go, and a
// move the program bases on that place (off the table's bars, say) is left to Qt as
// before, which puts the window back where it stood once the window manager answers.
bool QtHoldsItWhereItStands(const QWidget* w, const QPoint& inner, const QPoint& on_server) {
    const QPoint origin = ScreenCorner(w);
    const double dpr = w->windowHandle()->devicePixelRatio();
    auto near = [dpr](int program, int screen_pixel, int from) {
        return std::abs((program - from) * dpr - (screen_pixel - from)) < dpr;
    };
    return near(inner.x(), on_server.x(), origin.x()) && near(inner.y(), on_server.y(), origin.y());
}

class OnTheirPixel final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Expose && o->isWindowType() && !Wanting().empty()) {
            std::erase_if(Wanting(), [o](const QPointer<QWidget>& w) {
                return !w || (w->windowHandle() == o && PutWhereWanted(w));
            });
            return false;
        }
        if (e->type() != QEvent::Move && e->type() != QEvent::Resize && e->type() != QEvent::Hide)
            return false;
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        // Let go by the window manager: shown again, it stands where it is put then.
        if (!w->isWindow()) return false;
        if (e->type() == QEvent::Hide) {
            PlaceStateOf(w).qt_agreed.reset();
            return false;
        }
        // Framed now: asked for where it is to stand, after every ask before.
        if (e->spontaneous() && PlaceStateOf(w).frame_wanted) PutWhereWanted(w);
        if (!Managed(w) || !Scaled(w->windowHandle()->devicePixelRatio())) return false;
        if (e->spontaneous()) {
            // The window manager's answer, or the user's move: where it stands now.
            if (const auto place = platform::XFramePlaceOf(w))
                PlaceStateOf(w).qt_agreed =
                    QtHoldsItWhereItStands(w, w->geometry().topLeft(), place->window);
        } else if (PlaceStateOf(w).qt_agreed.value_or(false)) {
            // Moved or resized by the program, from the place the window stood at: its frame
            // to the pixel its corner names, where it was moved to or stood.
            platform::AskXFrameAt(w, OnScreen(w, w->frameGeometry().topLeft()));
        }
        return false;
    }
};

// Qt reads a window's frame as the window manager moves or sizes the window, and keeps
// what it read. On a busy machine the window manager may name the frame it drew
// (_NET_FRAME_EXTENTS) only after its first move of the window: the program then held a
// framed window as having none, sized it on no frame and took its inner corner for its
// frame's, until it next moved. Each time the window manager names a window's frame, the
// window is made to read it again once Qt has seen the change (a move to where it stands).
void ReadFrameAgain(QWindow* window) {
    QPointer<QWindow> later(window);
    QTimer::singleShot(0, window, [later] {
        if (!later || !later->isVisible()) return;
        QMoveEvent read_again(later->position(), later->position());
        QCoreApplication::sendEvent(later, &read_again);
    });
}

// ---- Keeping a window clear of the table window's bars.

// The outer place `outer` of a window moved clear of the table window's title and menu
// bars (and of `also_clear_of`): a window too tall for the room below the bars comes back
// shorter, to stand there whole.
QRect ClearedOfTableMenu(const QWidget* window, QRect outer, const QWidget* also_clear_of) {
    QMainWindow* table = TableWindow();
    if (!window || window == table) return outer;
    const QRect work = WorkArea(window);
    if (const QRect bars = TableBarsOnScreen(); !bars.isEmpty()) {
        const int menu_bottom = bars.bottom() + 1;
        if (outer.intersects(bars)) outer.moveTop(menu_bottom);
    }
    if (also_clear_of && also_clear_of->isVisible()) {
        const QRect other = OuterPlace(also_clear_of);
        if (outer.intersects(other)) {
            outer.moveLeft(other.right() + 1);
            if (!work.isEmpty() && outer.right() > work.right())
                outer.moveLeft(std::max(work.left(), other.left() - outer.width()));
        }
    }
    if (!work.isEmpty() && outer.bottom() > work.bottom()) {
        // Too tall for the room below the table's bars, it is made shorter there: moved up
        // to the work area's bottom it would cover them again.
        const QRect bars = TableBarsOnScreen();
        QRect up = outer;
        up.moveTop(std::max(work.top(), work.bottom() + 1 - outer.height()));
        if (!bars.isEmpty() && outer.top() > bars.bottom() && outer.top() <= work.bottom() &&
            up.intersects(bars))
            outer.setBottom(work.bottom());
        else
            outer = up;
    }
    return outer;
}

void ClearOfTableMenuNow(QWidget* window, const QWidget* also_clear_of) {
    if (!window || window == TableWindow() || window->isMaximized() || window->isMinimized())
        return;
    const QRect was = window->geometry();
    const QRect outer = FitClearOfTableMenu(window, OuterPlace(window), also_clear_of);
    if (outer.topLeft() != OuterPlace(window).topLeft()) window->move(outer.topLeft());
    // Shown but not framed yet (a window a game file reopened, cleared as the table is
    // shown), a window moved or resized is handed to the window manager by its own corner
    // at its frame's: asked for its frame's corner again, it is framed on its place, not a
    // title bar higher.
    if (window->geometry() != was && !FramedYet(window) && WindowSystemFrames())
        AskForFramePosition(window, OuterPlace(window).topLeft());
}

// Makes `need` pixels of room above a table window that stands framed at the top of the
// work area (as a fresh start puts it): it moves down by as much and is made as much
// shorter, its bottom where it was, so that a window docked on its title bar and reaching
// above it hides neither its menu bar nor the table drawn below. Only on a scaled screen:
// there a window grows with the scale while the window manager's title bar keeps its
// screen pixels, and just below the menu bar it would hide the rack; on an unscaled one it
// stands below the bar in the band above the drawn table, as it always has. A table
// maximised, not yet framed, lower down, or that would pass its least height stays.
bool Settled(const QWidget* w);
bool GiveRoomAboveTable(QMainWindow* table, const QRect& work, int need) {
    if (need <= 0 || table->devicePixelRatioF() <= 1 || table->isMaximized() ||
        table->isFullScreen() || !Settled(table))
        return false;
    const QRect t = OuterPlace(table);
    if (t.top() > work.top()) return false;
    const int height = table->height() - need;
    if (height < table->minimumSizeHint().height() || height < table->minimumHeight()) return false;
    table->move(t.topLeft() + QPoint(0, need));
    table->resize(table->width(), height);
    return true;
}

// The table window is framed within kFramedWithinMs; a window cleared of its bars waits
// for that in steps of this.
constexpr int kFrameAskedEveryMs = 100;
void ClearOfTableBarItems(QWidget* window, int waits_left);

void ClearOfTableBarItemsNow(QWidget* window, const QWidget*) {
    ClearOfTableBarItems(window, kFramedWithinMs / kFrameAskedEveryMs);
}

void ClearOfTableBarItems(QWidget* window, int waits_left) {
    QMainWindow* table = TableWindow();
    if (!window || window == table || !window->isWindow() || window->isMaximized() ||
        window->isMinimized() || !table || !table->isVisible() || table->isMinimized())
        return;
    QRect outer = OuterPlace(window);
    const QRect work = WorkArea(window);
    // A window on a title bar thinner than itself (openbox's, and any on a scaled screen,
    // where the bar keeps its height in the screen's pixels) reaches down into the menu
    // bar's row: it goes up until its bottom edge meets the bar's top, reaching over the
    // title bar and above it, where it hides none of the table; below the menu bar where
    // the screen has no room above.
    const QWidget* menu = table->menuWidget();
    const QRect menu_bar =
        menu && menu->isVisible() ? QRect(menu->mapToGlobal(QPoint(0, 0)), menu->size()) : QRect();
    const QPoint was = outer.topLeft();
    if (outer.intersects(menu_bar)) {
        // On a screen scaled by a fraction the bar's bottom edge may fall inside one of the
        // program's pixels: the window goes one lower, past the bar's last screen pixel.
        const double ratio = table->devicePixelRatioF();
        const int down = menu_bar.bottom() + 1 + (ratio == std::floor(ratio) ? 0 : 1);
        const int up = menu_bar.top() - outer.height();
        // The room above is made once the table stands framed: on a busy machine the
        // window manager may frame it after the first clearing, which would otherwise put
        // the window below the menu bar for good.
        if (!work.isEmpty() && up < work.top() && !Settled(table) && waits_left > 0) {
            QPointer<QWidget> later(window);
            QTimer::singleShot(kFrameAskedEveryMs, window, [later, waits_left] {
                if (later) ClearOfTableBarItems(later, waits_left - 1);
            });
            return;
        }
        if (!work.isEmpty() && up < work.top() &&
            GiveRoomAboveTable(table, work, work.top() - up)) {
            // Placed once the table stands there: the window manager moves and sizes it
            // within some tens of milliseconds; 300 ms leaves room for a busy machine.
            constexpr int kTableMovedWithinMs = 300;
            QPointer<QWidget> later(window);
            QTimer::singleShot(WindowSystemFrames() ? kTableMovedWithinMs : 0, window, [later] {
                if (later) ClearOfTableBarItemsNow(later, nullptr);
            });
            return;
        }
        outer.moveTop(work.isEmpty() || up >= work.top() ? up : down);
    }
    const TitleBarEnds ends = TableTitleBarEnds();
    // The title bar's middle runs from past its icon to its buttons.
    const QRect t = OuterPlace(table);
    const int from = ends.icon.isEmpty() ? t.left() : ends.icon.right() + 1;
    const int to = ends.buttons.isEmpty() ? t.right() + 1 : ends.buttons.left();
    if (!outer.intersects(ends.icon) && !outer.intersects(ends.buttons)) {
        if (outer.topLeft() != was) window->move(outer.topLeft());
        return;
    }
    // Too wide for the bar's middle, a window that gives way to a narrower size is made
    // as wide as the middle: it stays on the bar, where it hides none of the table.
    const int frame_width = outer.width() - window->width();
    if (outer.width() > to - from && window->minimumWidth() + frame_width <= to - from) {
        window->resize(to - from - frame_width, window->height());
        outer.setWidth(to - from);
    }
    if (outer.width() <= to - from) {
        outer.moveLeft(std::clamp(outer.left(), from, to - outer.width()));
    } else {
        outer.moveTop(!menu_bar.isEmpty() ? menu_bar.bottom() + 1 : table->geometry().top());
        if (!work.isEmpty() && outer.bottom() > work.bottom())
            outer.moveTop(std::max(work.top(), work.bottom() + 1 - outer.height()));
    }
    if (outer.topLeft() != OuterPlace(window).topLeft()) window->move(outer.topLeft());
}

// How a window is moved clear of the table window's bars.
using ClearRule = void (*)(QWidget* window, const QWidget* also_clear_of);

// Whether the window stands where the window system will leave it: shown, and framed
// when the window system frames windows.
bool Settled(const QWidget* w) {
    return w && w->isVisible() && (!WindowSystemFrames() || !DrawnWithFrame(w) || FramedYet(w));
}

// Keeps a window clear of the table's bars once both stand where they will stay: a
// window loaded before the table window is shown (reopened by a game file at start-up),
// or before either has its frame, which the window system gives only after the showing
// (and after which the window may be placed once more, see FrameWatch).
class ClearWatch final : public QObject {
  public:
    ClearWatch(QWidget* window, ClearRule rule, const QWidget* also_clear_of)
        : QObject(window), window_(window), also_(also_clear_of), rule_(rule) {
        window->installEventFilter(this);
        if (QMainWindow* table = TableWindow()) {
            table_ = table;
            table->installEventFilter(this);
        }
        // Start-up shows the table window within a second or two of the windows a game file
        // reopens (the table is built first); a watch that outlives five seconds would
        // move a window the user has taken hold of since.
        constexpr int kTableShownWithinMs = 5000;
        QTimer::singleShot(kTableShownWithinMs, this, [this] { deleteLater(); });
        if (window->isVisible() && table_ && table_->isVisible()) ClearSoon();
    }

    ClearRule Rule() const { return rule_; }

    bool eventFilter(QObject*, QEvent* event) override {
        if (done_ || (event->type() != QEvent::Show && event->type() != QEvent::WindowActivate))
            return false;
        if (window_ && window_->isVisible() && table_ && table_->isVisible()) ClearSoon();
        return false;
    }

  private:
    // Once both are shown the window system places and frames them a moment later (a
    // frame watch may place the window once more then): cleared after that.
    void ClearSoon() {
        done_ = true;
        // The window manager frames and places both within some tens of milliseconds, the
        // frame watch's second placing follows at once; 300 ms leaves room for a busy
        // machine and is still too short for the user to take hold of the window.
        constexpr int kSettledWithinMs = 300;
        QTimer::singleShot(WindowSystemFrames() ? kSettledWithinMs : 0, this, [this] {
            if (window_) rule_(window_, also_.data());
            deleteLater();
        });
    }

    QPointer<QWidget> window_;
    QPointer<const QWidget> also_;
    QPointer<QWidget> table_;
    bool done_ = false;
    const ClearRule rule_;
};

// Clears the window by `rule` now, and again once it and the table window stand where
// the window system leaves them; a watch set earlier by the same rule gives way.
void ClearNowAndWhenSettled(QWidget* window, ClearRule rule, const QWidget* also_clear_of) {
    rule(window, also_clear_of);
    if (Settled(window) && Settled(TableWindow())) return;
    std::vector<ClearWatch*> old;
    for (QObject* child : window->children())
        if (auto* watch = dynamic_cast<ClearWatch*>(child); watch && watch->Rule() == rule)
            old.push_back(watch);
    for (ClearWatch* watch : old) delete watch;
    new ClearWatch(window, rule, also_clear_of);
}

// ---- The windows a game file reopens at start-up.

// The windows the game file reopened before the table window was first shown.
std::vector<QPointer<QWidget>>& ReopenedAtStartup() {
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

// Hides a shown window and shows it again, so that the window manager takes it in anew
// above the windows it took in before. A window it has not mapped yet is shown again once
// it has: hidden while its first showing waits for the window manager, it was now and
// then left unmapped and unframed, gone from the screen, on a busy machine (the window
// manager took it in, then took the withdrawal for it, then passed over the second
// showing). The window manager maps a window before it is exposed.
class ShowAgainOnceMapped final : public QObject {
  public:
    static void Show(QWidget* w) {
        if (!w || !w->isVisible() || w->isMinimized()) return;
        QWindow* native = w->windowHandle();
        if (!native || native->isExposed() || !WindowSystemFrames()) return Now(w);
        for (QObject* child : native->children())
            if (dynamic_cast<ShowAgainOnceMapped*>(child)) return;  // asked already
        native->installEventFilter(new ShowAgainOnceMapped(native, w));
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (done_) return false;
        if (e->type() == QEvent::Hide) {
            done_ = true;  // hidden meanwhile: shown anew by whoever shows it
            deleteLater();
        } else if (e->type() == QEvent::Expose && window_ && window_->windowHandle() &&
                   window_->windowHandle()->isExposed()) {
            // Once, after the expose is handled: a window is not hidden inside its own event.
            done_ = true;
            QTimer::singleShot(0, window_, [w = window_] { Now(w); });
            deleteLater();
        }
        return false;
    }

  private:
    ShowAgainOnceMapped(QWindow* native, QWidget* w) : QObject(native), window_(w) {}

    static void Now(QWidget* w) {
        if (!w || !w->isVisible() || w->isMinimized()) return;
        // Shown again, a window stays where the window manager let it go, unless the fit
        // resizes it as it is shown (to the room below the table's bars, which it meets only
        // now): Qt resizes it by its own corner, rounded from the program's pixels, and its
        // frame lands a screen pixel off (at 2 a frame at the screen's left edge came back a
        // pixel right: its side of one screen pixel is half a program's). Asked for its
        // frame's corner then, it stays on its pixel.
        const bool framed = FramedYet(w);
        const QRect was = w->geometry();
        w->hide();
        w->show();
        if (framed && w->geometry() != was && Scaled(w->devicePixelRatioF()))
            MoveFrameTo(w, OuterPlace(w).topLeft());
        w->raise();
    }

    QPointer<QWidget> window_;
    bool done_ = false;
};

}  // namespace

// ---- The layer's entries.

void FitWindowsAsShown() {
    static QPointer<FitAsShown> filter;
    if (filter || !qApp) return;
    filter = new FitAsShown(qApp);
    qApp->installEventFilter(filter);
}

void KeepShownWindowsOnTheirPixel() {
    static QPointer<OnTheirPixel> filter;
    if (filter || !qApp) return;
    filter = new OnTheirPixel(qApp);
    qApp->installEventFilter(filter);
    platform::OnXFrameNamed(&ReadFrameAgain);
}

void ShowTableWindowOverReopened(QMainWindow* table, const QWidget* keeps_own_rule) {
    // The windows a game file reopens are shown before the table window is: a window
    // manager stacks the table over them, and one that met an owned window before its
    // owner does not keep it above the owner. They are shown again once the table is,
    // and once more after the start-up splash (ShowReopenedWindowsInFront).
    QList<QWidget*> reopened;
    if (!table->isVisible())
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = w->windowType();
            if (w != table && w->isVisible() && type != Qt::Popup && type != Qt::ToolTip &&
                type != Qt::Desktop)
                reopened.append(w);
        }
    table->show();
    for (QWidget* w : reopened) {
        ShowAgainOnceMapped::Show(w);
        // Placed where it was left before the table had bars on the screen: kept off
        // them, and shorter where it is taller than the room below them, once the table
        // stands framed. A window docked on the title bar keeps its own rule there.
        if (w->isWindow() && !w->isMaximized() && w != keeps_own_rule) KeepClearOfTableMenu(w);
    }
    for (QWidget* w : reopened) ReopenedAtStartup().emplace_back(w);
}

void ShowReopenedWindowsInFront() {
    std::vector<QPointer<QWidget>> windows;
    windows.swap(ReopenedAtStartup());
    for (const QPointer<QWidget>& w : windows) ShowAgainOnceMapped::Show(w);
}

// A window whose own layout gives way to a smaller size is made smaller; one whose content
// would be cut has its content put into a scroll area, which stays for the window's life.
// A window over the ends of the table window's title bar moves in from them, or below the
// table's menu bar where it is too wide for the bar's middle; a modal one stays where it
// was put. A window the program does not place is left alone.
void FitWindowToScreen(QWidget* w) {
    if (!PlacedByTheProgram(w)) return;
    // A window reopened with the game at start-up, before the table window is shown, is
    // fitted as it is shown again once the table is (ShowTableWindowOverReopened), below the
    // table's bars: moved up now to stand whole, one taller than the room below its place came back
    // over the table's menu bar.
    if (const QWidget* table = TableWindow(); table && w != table && !table->isVisible()) return;
    const QRect free = WorkArea(w);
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

QRect FitClearOfTableMenu(QWidget* window, QRect outer, const QWidget* also_clear_of) {
    outer = ClearedOfTableMenu(window, outer, also_clear_of);
    FitToOuterHeight(window, outer.height());
    return outer;
}

void KeepClearOfTableMenu(QWidget* window, const QWidget* also_clear_of) {
    QMainWindow* table = TableWindow();
    if (!window || window == table) return;
    ClearNowAndWhenSettled(window, &ClearOfTableMenuNow, also_clear_of);
}

// Off the menu bar's row (up, its bottom edge at the bar's top, where the screen has room
// above, else below the bar), then along the title bar clear of its icon and buttons, made
// as narrow as that room where it is wider and its least width fits, or below the menu bar
// where the bar leaves no such room. A window clear of them already stays where it is.
void KeepClearOfTableBarItems(QWidget* window) {
    if (!window || window == TableWindow() || !window->isWindow()) return;
    ClearNowAndWhenSettled(window, &ClearOfTableBarItemsNow, nullptr);
    // The menu bar's captions may change right after (a game file in another language):
    // measured again once that is done.
    QPointer<QWidget> later(window);
    QTimer::singleShot(0, window, [later] {
        if (later) ClearOfTableBarItemsNow(later, nullptr);
    });
}

// Beside, below or above one of them, whole on the work area and off the table's bars,
// where they cover least of it (none where there is room). It stays where no such place
// shows more of it.
void KeepClearOfKeptAboveWindows(QWidget* window) {
    QMainWindow* table = TableWindow();
    // Windows reopened with the game at start-up, before the table window is shown, keep
    // the places they were left at.
    if (!window || window == table || !table || !table->isVisible() || window->isMaximized() ||
        window->isMinimized())
        return;
    const QRect work = WorkArea(window);
    if (work.isEmpty()) return;
    // The windows the window manager keeps above the table: shown, framed, owned by it.
    std::vector<QRect> above;
    for (const QObject* o : table->children())
        if (const auto* w = qobject_cast<const QWidget*>(o);
            w && w != window && DrawnWithFrame(w) && w->isVisible() && !w->isMinimized() &&
            w->windowType() == Qt::Dialog)
            above.push_back(OuterPlace(w));
    const QRect from = OuterPlace(window);
    const int title = WindowFrame(window).top();
    // How much of the window they cover: of its title bar first (where the user takes hold
    // of it and reads its name), then of all of it.
    auto area = [&](const QRect& r) {
        long long sum = 0;
        for (const QRect& a : above) {
            const QRect both = r & a;
            if (!both.isEmpty()) sum += static_cast<long long>(both.width()) * both.height();
        }
        return sum;
    };
    auto covered = [&](const QRect& r) {
        return std::pair(area(QRect(r.topLeft(), QSize(r.width(), title))), area(r));
    };
    const auto now = covered(from);
    if (now.second == 0) return;
    // Beside, below or above one of them, on the work area and off the table's bars: the
    // place where they cover least of it, the nearest of those.
    const QRect bars = TableBarsOnScreen();
    auto on_work_area = [&](QRect r) {
        r.moveLeft(
            std::clamp(r.left(), work.left(), std::max(work.left(), work.right() + 1 - r.width())));
        r.moveTop(
            std::clamp(r.top(), work.top(), std::max(work.top(), work.bottom() + 1 - r.height())));
        if (r.intersects(bars)) r.moveTop(bars.bottom() + 1);
        return r;
    };
    std::vector<QRect> places;
    for (const QRect& a : above) {
        places.push_back(on_work_area(from.translated(a.right() + 1 - from.left(), 0)));
        places.push_back(on_work_area(from.translated(a.left() - from.width() - from.left(), 0)));
        places.push_back(on_work_area(from.translated(0, a.bottom() + 1 - from.top())));
        places.push_back(on_work_area(from.translated(0, a.top() - from.height() - from.top())));
    }
    for (const QPoint& corner :
         {work.topLeft(), work.topRight(), work.bottomLeft(), work.bottomRight()})
        places.push_back(on_work_area(QRect(corner, from.size())));
    auto distance = [&](const QRect& r) {
        return std::abs(r.left() - from.left()) + std::abs(r.top() - from.top());
    };
    std::optional<QRect> best;
    auto least = now;
    for (const QRect& r : places) {
        if (!work.contains(r) || r.intersects(bars)) continue;
        const auto c = covered(r);
        if (c < least || (best && c == least && distance(r) < distance(*best))) {
            best = r;
            least = c;
        }
    }
    if (best) window->move(best->topLeft());
}

bool WindowSystemFrames() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

bool StandsSettled(const QWidget* window) {
    return Settled(window);
}

// Asked for the window's own corner, as a move asks for a framed window, the window system
// puts the frame where that corner less the frame falls, and on a desktop scaled by a
// fraction that is not the same place (the frame counted in the program's pixels, each side
// rounded; the window's corner rounded to the screen's pixels again). There a frame at 0,51
// came to 1,52.
void MoveFrameTo(QWidget* w, const QPoint& corner) {
    if (!w) return;
    w->move(corner);
    QWindow* native = w->windowHandle();
    if (DrawnWithFrame(w) && native && native->isVisible()) AskForFramePosition(w, corner);
}

void AskForFramePosition(QWidget* w, const QPoint& corner) {
    QWindow* native = w->windowHandle();
    if (!native || !native->handle()) return;
    native->setFramePosition(corner);
}

std::optional<QPoint> FrameOnScreen(const QWidget* window) {
    if (!window || !Managed(window)) return std::nullopt;
    const std::optional<platform::XFramePlace> place = platform::XFramePlaceOf(window);
    return place ? std::optional<QPoint>(place->frame) : std::nullopt;
}

std::optional<QPointF> FrameCornerExactly(const QWidget* window) {
    const std::optional<QPoint> pixel = FrameOnScreen(window);
    if (!pixel) return std::nullopt;
    const QPointF origin = ScreenCorner(window);
    return origin + (QPointF(*pixel) - origin) / window->windowHandle()->devicePixelRatio();
}

QPoint ScreenPixelOf(const QWidget* window, const QPointF& corner) {
    const QPointF origin = ScreenCorner(window);
    const QPointF p = origin + (corner - origin) * window->devicePixelRatioF();
    return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

bool PutFrameOnItsPixel(QWidget* window) {
    if (!window || !Managed(window)) return false;
    // Still at the place it is to stand at on a pixel of its own: put there.
    if (PlaceStateOf(window).frame_wanted) return PutWhereWanted(window), true;
    return platform::AskXFrameAt(window, OnScreen(window, window->frameGeometry().topLeft()));
}

void PutFrameOnScreenOnceFramed(QWidget* window, const QPoint& pixel,
                                std::optional<QPoint> corner) {
    if (!window || !platform::OnXServer()) return;
    ForgetWanted(window);
    WindowPlaceState& state = PlaceStateOf(window);
    state.frame_wanted = pixel;
    state.wanted_for = corner;
    const int serial = ++state.wanted_serial;
    if (std::find(Wanting().begin(), Wanting().end(), window) == Wanting().end())
        Wanting().emplace_back(window);
    // Given up once the window manager should have framed it, so that an ask never comes
    // after the user's own move of the window.
    QPointer<QWidget> later(window);
    QTimer::singleShot(kFramedWithinMs, window, [later, serial] {
        if (later && PlaceStateOf(later).wanted_serial == serial) ForgetWanted(later);
    });
}

WindowPlaceState& PlaceStateOf(const QWidget* window) {
    static std::unordered_map<const QWidget*, WindowPlaceState> states;
    auto [it, made] = states.try_emplace(window);
    if (made) QObject::connect(window, &QObject::destroyed, [window] { states.erase(window); });
    return it->second;
}

}  // namespace marlowen

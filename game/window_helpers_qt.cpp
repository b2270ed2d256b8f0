#include "game/window_helpers_qt.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "base/numbers.h"
#include "game/placement.h"
#include "game/screen_fit_qt.h"
#include "game/state.h"
#include "online/state.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/window_place_qt.h"
#include "table/draw/state.h"
#include "table/window/table_window_qt.h"

namespace marlowen {
namespace {

// The frame the window system drew round the last of the program's windows that had one.
// A window not shown yet has no frame of its own: it is sized on the frame its first
// showing will most likely bring, so that the outer size asked for is the outer size got.
QMargins g_known_frame;

QMargins OwnFrame(const QWidget* w) {
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    const QMargins m(inner.left() - outer.left(), inner.top() - outer.top(),
                     outer.right() - inner.right(), outer.bottom() - inner.bottom());
    // While the window system frames a window its frame may be read before it is one: a
    // frame window still smaller than the window it is to hold, which reads as a frame
    // narrower than none. That is no frame yet.
    if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0) return {};
    return m;
}

bool Framed(const QWidget* w) {
    return w->isWindow() && !(w->windowFlags() & Qt::FramelessWindowHint);
}

// Places a window once more when its first frame turns out other than the frame it was
// sized on, or at another corner than the one it was shown at: the window system hands
// the frame over only after the window is shown, and a window resized as it is shown
// (its own layout making it larger than the size kept, as a window system that sizes
// windows in steps of two pixels on a desktop scaled by 1.5 keeps it smaller) or moved
// onto the screen then is put with its inner corner where its frame's should be, lower
// by the title bar at every opening or with its title bar above the screen.
class FrameWatch final : public QObject {
  public:
    FrameWatch(QWidget* window, int mode, const QWidget* owner, TwipsRect given, QMargins assumed)
        : QObject(window),
          window_(window),
          owner_(owner),
          mode_(mode),
          given_(given),
          assumed_(assumed),
          size_(window->size()),
          // Placed while the table window is shown, not reopened with the game at start-up.
          table_shown_(TableWindow() && TableWindow()->isVisible()) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::UpdateRequest:
            case QEvent::Paint:
            case QEvent::WindowActivate:
                break;
            default:
                return false;
        }
        // The frame comes with the first showing or not at all (a window system that
        // draws none): the watch does not outlive that showing by much.
        if (event->type() == QEvent::Show && !timing_) {
            timing_ = true;
            // A window manager frames a window some tens of milliseconds after it is shown,
            // a few hundred on a busy machine: three seconds is long past that, and short
            // enough that the watch never places a window the user has since moved.
            constexpr int kFramedWithinMs = 3000;
            QTimer::singleShot(kFramedWithinMs, this, [this] { deleteLater(); });
            // Not framed yet, the window stands at its frame's corner.
            if (OwnFrame(window_).isNull()) corner_ = window_->pos();
        }
        if (done_ || !window_->isVisible()) return false;
        const QMargins own = OwnFrame(window_);
        if (own.isNull()) return false;
        done_ = true;
        g_known_frame = own;
        // The window was resized meanwhile (by its own layout or the user): that size stands.
        if (own != assumed_ && SameSize(window_->size(), size_)) {
            const QWidget* owner = mode_ == 2 ? owner_.data() : window_;
            if (mode_ != 2 || owner) {
                PlaceForm(window_, mode_, owner, given_.left, given_.top, given_.width,
                          given_.height);
                // Placed again, it opens on the screen as at its showing, a window of its
                // own clear of the windows kept above the table.
                FitWindowToScreen(window_);
                if (!window_->parentWidget() && table_shown_) KeepClearOfKeptAboveWindows(window_);
                // Moved by its own corner, which the program's pixels hold rounded from the
                // screen's, a framed window lands a screen pixel off its place on a desktop
                // scaled by 1.5 or 2 (its side frame is one screen pixel): the X server is
                // asked for its frame's corner at the pixel that corner names.
                platform::PutFrameOnItsPixel(window_);
            }
        } else if (corner_ && window_->frameGeometry().topLeft() != *corner_) {
            window_->move(*corner_);
            platform::PutFrameOnItsPixel(window_);
        }
        deleteLater();
        return false;
    }

  private:
    // On a desktop scaled by a fraction the window system holds a window's size in the
    // screen's pixels, which the program's pixels fall between: the size it hands back may
    // be one pixel smaller or larger than the one asked for, and is the same size.
    bool SameSize(const QSize& a, const QSize& b) const {
        const double dpr = window_->devicePixelRatioF();
        const int slack = dpr == std::floor(dpr) ? 0 : 1;
        return std::abs(a.width() - b.width()) <= slack &&
               std::abs(a.height() - b.height()) <= slack;
    }

    QWidget* window_;
    QPointer<const QWidget> owner_;
    int mode_;
    TwipsRect given_;
    QMargins assumed_;
    QSize size_;
    std::optional<QPoint> corner_;  // the frame's, as shown
    bool table_shown_;
    bool done_ = false;
    bool timing_ = false;
};

bool Watched(const QWidget* window) {
    for (const QObject* child : window->children())
        if (dynamic_cast<const FrameWatch*>(child)) return true;
    return false;
}

}  // namespace

QMargins WindowFrame(const QWidget* w) {
    if (!w || !Framed(w)) return {};
    const QMargins own = OwnFrame(w);
    if (!own.isNull()) {
        g_known_frame = own;
        return own;
    }
    return g_known_frame;
}

void MoveFrameTo(QWidget* w, const QPoint& corner) {
    if (!w) return;
    w->move(corner);
    QWindow* native = w->windowHandle();
    if (w->isWindow() && Framed(w) && native && native->isVisible()) AskForFramePosition(w, corner);
}

void AskForFramePosition(QWidget* w, const QPoint& corner) {
    QWindow* native = w->windowHandle();
    if (!native || !native->handle()) return;
    native->setFramePosition(corner);
}

void SetKnownWindowFrame(const QMargins& frame) {
    g_known_frame = frame;
}

QRect OuterPlace(const QWidget* w) {
    const QMargins m = WindowFrame(w);
    // Before its first showing a window's place is the frame's corner it was moved to.
    const QPoint corner = OwnFrame(w).isNull() ? w->pos() : w->frameGeometry().topLeft();
    return QRect(corner, w->size().grownBy(m));
}

double OuterWidthTwips(QWidget* w) {
    return OuterPlace(w).width() * double(TwipsPerPixelX);
}

double OuterHeightTwips(QWidget* w) {
    return OuterPlace(w).height() * double(TwipsPerPixelY);
}

namespace {

// Makes a window shorter, to `outer_height` with its frame, where it is taller: smaller
// where its layout gives way, else with its content scrolled (and wider by the scroll
// bar, where its screen's free area has room).
void FitToOuterHeight(QWidget* window, int outer_height) {
    // A window not shown yet is fitted as it is shown, once its layout is done.
    if (!window->isVisible()) return;
    const QMargins m = WindowFrame(window);
    const int height = outer_height - m.top() - m.bottom();
    if (height < 1 || height >= window->height()) return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const int width = screen ? screen->availableGeometry().width() - m.left() - m.right() : 0;
    FitWindowToRoom(window, QSize(std::max(width, window->width()), height));
}

}  // namespace

void PlaceForm(QWidget* window, int mode, const QWidget* owner, double left, double top,
               double width, double height) {
    if (!window || window->isMinimized() || window->isMaximized()) return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect work = screen->availableGeometry();
    const int tx = TwipsPerPixelX, ty = TwipsPerPixelY;
    // Every measure here is the outer window's, frame included: the place that is stored
    // is the place that comes back, framed or not yet.
    const QMargins m = WindowFrame(window);
    const bool framed_yet = !OwnFrame(window).isNull();
    const QRect outer = OuterPlace(window);
    PlacementRequest r;
    r.mode = mode;
    r.given = {left, top, width, height};
    r.work = {work.left() * double(tx), work.top() * double(ty), work.width() * double(tx),
              work.height() * double(ty)};
    if (owner) {
        const QRect o = OuterPlace(owner);
        r.owner = {o.left() * double(tx), o.top() * double(ty), o.width() * double(tx),
                   o.height() * double(ty)};
    }
    r.present_width = outer.width() * double(tx);
    r.present_height = outer.height() * double(ty);
    const double side = SideFrameTwips(r.present_width, window->width(), tx);
    r.top_frame = TopFrameTwips(r.present_height, window->height(), ty, side);
    const Placement p = ComputePlaceForm(r);
    if (!p.moved) return;
    // Outer measures in, inner size out: the frame keeps its own size. The place is the
    // frame's corner, framed or not yet.
    const int w =
        std::max(1, static_cast<int>(std::lround(p.place.width / tx)) - m.left() - m.right());
    const int h =
        std::max(1, static_cast<int>(std::lround(p.place.height / ty)) - m.top() - m.bottom());
    window->resize(w, h);
    // A window with no place of its own yet opens at the screen's corner: over a table
    // window that fills the screen that is the table's menu bar, so it goes below it. It
    // is moved there at once: a shown window moved to the corner first would be drawn
    // there for a moment.
    const bool no_place_yet = width < 960 || height < r.top_frame || (left == 0 && top == 0);
    QRect place(QPoint(static_cast<int>(std::lround(p.place.left / tx)),
                       static_cast<int>(std::lround(p.place.top / ty))),
                window->size().grownBy(m));
    if (mode == 0 && no_place_yet) {
        place = ClearedOfTableMenu(window, place);
        FitToOuterHeight(window, place.height());
    }
    window->move(place.topLeft());
    // A place kept to a screen pixel the program's pixels do not name (a fraction of one on
    // a desktop scaled by 1.5) is asked for to that pixel once the window is framed.
    if (mode == 0 && !no_place_yet) {
        const QPointF exact(p.place.left / tx, p.place.top / ty);
        const QPoint pixel = platform::ScreenPixelOf(window, exact);
        if (pixel != platform::ScreenPixelOf(window, QPointF(place.topLeft())))
            platform::PutFrameOnScreenOnceFramed(window, pixel, place.topLeft());
    }
    // Without a window system (offscreen) no frame comes to wait for.
    const QString platform = QGuiApplication::platformName();
    if (!framed_yet && Framed(window) && platform != "offscreen" && platform != "minimal" &&
        !Watched(window))
        new FrameWatch(window, mode, owner, r.given, m);
    // Kept there once the table and the window stand where the window system leaves them.
    if (mode == 0 && no_place_yet) KeepClearOfTableMenu(window);
}

namespace {

void ClearOfTableMenuNow(QWidget* window, const QWidget* also_clear_of);
void ClearOfTableBarItemsNow(QWidget* window, const QWidget* unused);
// How a window is moved clear of the table window's bars.
using ClearRule = void (*)(QWidget* window, const QWidget* also_clear_of);

bool WindowSystemFrames() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

// Whether the window stands where the window system will leave it: shown, and framed
// when the window system frames windows.
bool Settled(const QWidget* w) {
    return w && w->isVisible() && (!WindowSystemFrames() || !Framed(w) || !OwnFrame(w).isNull());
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

}  // namespace

bool StandsSettled(const QWidget* window) {
    return Settled(window);
}

void KeepClearOfTableMenu(QWidget* window, const QWidget* also_clear_of) {
    QMainWindow* table = TableWindow();
    if (!window || window == table) return;
    ClearNowAndWhenSettled(window, &ClearOfTableMenuNow, also_clear_of);
}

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

namespace {

void ClearOfTableMenuNow(QWidget* window, const QWidget* also_clear_of) {
    if (!window || window == TableWindow() || window->isMaximized() || window->isMinimized())
        return;
    const QRect outer = ClearedOfTableMenu(window, OuterPlace(window), also_clear_of);
    FitToOuterHeight(window, outer.height());
    if (outer.topLeft() != OuterPlace(window).topLeft()) window->move(outer.topLeft());
}

}  // namespace

QRect TableBarsOnScreen() {
    QMainWindow* table = TableWindow();
    if (!table || !table->isVisible() || table->isMinimized()) return {};
    const QRect t = OuterPlace(table);
    const QWidget* menu = table->menuWidget();
    const int menu_bottom =
        menu ? menu->mapToGlobal(QPoint(0, menu->height())).y() : table->geometry().top();
    return QRect(t.left(), t.top(), t.width(), menu_bottom - t.top());
}

QRect ClearedOfTableMenu(const QWidget* window, QRect outer, const QWidget* also_clear_of) {
    QMainWindow* table = TableWindow();
    if (!window || window == table) return outer;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect work = screen ? screen->availableGeometry() : QRect();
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

void KeepClearOfKeptAboveWindows(QWidget* window) {
    QMainWindow* table = TableWindow();
    // Windows reopened with the game at start-up, before the table window is shown, keep
    // the places they were left at.
    if (!window || window == table || !table || !table->isVisible() || window->isMaximized() ||
        window->isMinimized())
        return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect work = screen ? screen->availableGeometry() : QRect();
    if (work.isEmpty()) return;
    // The windows the window manager keeps above the table: shown, framed, owned by it.
    std::vector<QRect> above;
    for (const QObject* o : table->children())
        if (const auto* w = qobject_cast<const QWidget*>(o);
            w && w != window && w->isWindow() && w->isVisible() && !w->isMinimized() && Framed(w) &&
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

namespace {

// Makes `need` pixels of room above a table window that stands framed at the top of the
// work area (as a fresh start puts it): it moves down by as much and is made as much
// shorter, its bottom where it was, so that a window docked on its title bar and reaching
// above it hides neither its menu bar nor the table drawn below. Only on a scaled screen:
// there a window grows with the scale while the window manager's title bar keeps its
// screen pixels, and just below the menu bar it would hide the rack; on an unscaled one it
// stands below the bar in the band above the drawn table, as it always has. A table
// maximised, not yet framed, lower down, or that would pass its least height stays.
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

void ClearOfTableBarItemsNow(QWidget* window, const QWidget*) {
    QMainWindow* table = TableWindow();
    if (!window || window == table || !window->isWindow() || window->isMaximized() ||
        window->isMinimized() || !table || !table->isVisible() || table->isMinimized())
        return;
    QRect outer = OuterPlace(window);
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect work = screen ? screen->availableGeometry() : QRect();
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

}  // namespace

int FitFontSize(const QString& text, int width) {
    int size = FontSize;
    for (; size > 6; --size) {
        const QFontMetrics fm(platform::WindowFont("Arial", size, false));
        if (fm.horizontalAdvance(text) <= width) break;
    }
    SetTableToolsFont(platform::WindowFont("Arial", size, false));
    return size;
}

int TitleBarWidth(const QString& title) {
    QFont f = QGuiApplication::font();
    f.setBold(true);
    // The icon on the left, three buttons on the right, the label's margins and the
    // bar's border: openbox's own theme takes 114 px besides its title text (its bold
    // title font is a size below the program's); a few pixels more for other themes.
    constexpr int kIconAndButtons = 120;
    return QFontMetrics(f).horizontalAdvance(title) + kIconAndButtons;
}

QString WrapCaption(const QString& caption, const QFont& font, int width) {
    const QFontMetrics fm(font);
    auto shown = [](QString s) {
        return s.replace("&&", "&").remove(QRegularExpression("&(?=.)"));
    };
    if (caption.contains('\n') || fm.horizontalAdvance(shown(caption)) <= width) return caption;
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && fm.horizontalAdvance(shown(longer)) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines.push_back(line);
    return lines.join('\n');
}

void ColorAmountTextBox(QLineEdit* box) {
    if (!box) return;
    const double v = LeadingNumber(box->text().toStdString());
    const QColor c = v < 0    ? platform::ColorFromRgbValue(NegativeAmountColor)
                     : v == 0 ? QColor(0, 0, 0)
                              : QColor(0, 0, 255);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, c);
    box->setPalette(pal);
}

namespace {

void PaintOnlineStatusPicture(QImage& img) {
    QPainter p(&img);
    // In the window's pixels: the picture may be made at the screen's.
    const QRectF whole(QPointF(), img.deviceIndependentSize());
    const int sw = whole.toRect().width(), sh = whole.toRect().height();
    QString text;
    if (OnlineState == 4) {
        p.fillRect(whole, QColor(230, 230, 230));
        if (CountdownStart <= 0 || CountdownLeft <= 0) {
            p.fillRect(whole, QColor(0, 255, 0));
        } else {
            const double from = (1.0 - double(CountdownLeft) / CountdownStart) * sw;
            const QColor c = CountdownLeft <= 5    ? QColor(255, 180, 0)
                             : CountdownLeft <= 10 ? QColor(255, 242, 17)
                                                   : QColor(0, 255, 0);
            p.fillRect(QRectF(from, 0, whole.width() - from, whole.height()), c);
        }
        p.setPen(Qt::black);
        text = "Place your bets";
    } else {
        p.fillRect(whole, QColor(255, 0, 0));
        p.setPen(Qt::white);
        text = "No more bets";
    }
    // A raised bevel 8 pixels deep round the inner rectangle.
    const QRect inner(8, 8, sw - 16, sh - 16);
    for (int k = 0; k < 8; ++k) {
        const QRect r = inner.adjusted(-k - 1, -k - 1, k, k);
        const QPen pen = p.pen();
        p.setPen(QColor(255, 255, 255, 150));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(0, 0, 0, 110));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(pen);
    }
    const QFont f = platform::WindowFont("Arial", 9, false);
    p.setFont(f);
    const QFontMetrics fm(f);
    const int x = (sw - fm.horizontalAdvance(text)) / 2, y = (sh - fm.height()) / 2;
    p.drawText(x, y + fm.ascent(), text);
}

}  // namespace

void PaintOnlineBetStatus() {
    if (OnlineState != 4 && OnlineState != 5) {
        HideTableOnlineStatus();
        return;
    }
    PaintTableOnlineStatus(PaintOnlineStatusPicture);
}

}  // namespace marlowen

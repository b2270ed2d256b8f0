#include "platform/qt/window_place_qt.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMoveEvent>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace marlowen::platform {
namespace {

xcb_connection_t* XServer() {
    if (!qApp || QGuiApplication::platformName() != "xcb") return nullptr;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The first `count` 32-bit values of a window's property, where it has that many.
bool Cardinals(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, std::uint32_t* out,
               std::uint32_t count) {
    if (property == XCB_ATOM_NONE) return false;
    const Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, count), nullptr));
    if (!r || r->format != 32 || r->value_len < count) return false;
    std::memcpy(out, xcb_get_property_value(r.get()), count * sizeof(std::uint32_t));
    return true;
}

// The frame the window manager drew round a window (left, right, top, bottom), in the
// screen's pixels: none while it does not frame it.
std::optional<std::array<std::uint32_t, 4>> FrameExtents(xcb_connection_t* c, xcb_window_t w) {
    static const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    std::array<std::uint32_t, 4> e{};
    if (!Cardinals(c, w, extents, e.data(), 4)) return std::nullopt;
    // A side wider than the widest screens (4,096 pixels) is no frame a window manager
    // draws but a property written for something else: read as none.
    constexpr std::uint32_t kWidestSide = 4096;
    for (const std::uint32_t side : e)
        if (side > kWidestSide) return std::nullopt;
    return e;
}

// Whether the window manager frames the window now: it holds it in a frame window of its
// own. A window just shown is not framed yet, and a place asked for it then is taken as
// the window's own before the window manager frames it where that leaves the frame.
bool FramedNow(xcb_connection_t* c, xcb_window_t w) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
    return tree && tree->parent != root && tree->parent != XCB_WINDOW_NONE;
}

// How the window manager reads a place asked for the window: by its own corner (static
// gravity) or by its frame's (north-west, the default).
enum class Corner { kWindows, kFrames, kOther };

Corner AskedCorner(xcb_connection_t* c, xcb_window_t w) {
    constexpr std::uint32_t kWinGravityGiven = 1u << 9;
    constexpr std::uint32_t kNorthWest = 1, kStatic = 10;
    std::uint32_t hints[18] = {};
    if (!Cardinals(c, w, XCB_ATOM_WM_NORMAL_HINTS, hints, 18) || !(hints[0] & kWinGravityGiven))
        return Corner::kFrames;
    if (hints[17] == kStatic) return Corner::kWindows;
    return hints[17] == kNorthWest ? Corner::kFrames : Corner::kOther;
}

// A desktop scaled by any factor: at 1.5 the program's pixels fall between the screen's,
// and at 2 a side frame of one screen pixel is half of one of the program's, which Qt
// rounds to a whole one.
bool Scaled(double dpr) {
    return dpr != 1.0;
}

// A window whose place the window manager keeps: one the program places, shown, framed by
// the window manager (not frameless), its native window on the screen.
bool Managed(const QWidget* w) {
    if (!PlacedByTheProgram(w) || !w->isVisible() || (w->windowFlags() & Qt::FramelessWindowHint))
        return false;
    const QWindow* native = w->windowHandle();
    return native && native->handle() && native->isVisible();
}

bool AskFrameOnScreen(QWidget* w, const QPoint& frame) {
    xcb_connection_t* c = XServer();
    if (!c) return false;
    const auto window = static_cast<xcb_window_t>(w->winId());
    if (!FramedNow(c, window)) return false;
    const auto extents = FrameExtents(c, window);
    if (!extents) return false;
    QPoint asked = frame;
    switch (AskedCorner(c, window)) {
        case Corner::kWindows:
            asked += QPoint(static_cast<int>((*extents)[0]), static_cast<int>((*extents)[2]));
            break;
        case Corner::kFrames:
            break;
        case Corner::kOther:
            return false;
    }
    const std::uint32_t values[] = {static_cast<std::uint32_t>(asked.x()),
                                    static_cast<std::uint32_t>(asked.y())};
    xcb_configure_window(c, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(c);
    return true;
}

// Where the X server holds a framed window now, in its pixels: its own corner and its
// frame's.
struct ServerPlace {
    QPoint window, frame;
};

std::optional<ServerPlace> PlaceOnServer(const QWidget* w) {
    xcb_connection_t* c = XServer();
    if (!c) return std::nullopt;
    const auto window = static_cast<xcb_window_t>(w->winId());
    if (!FramedNow(c, window)) return std::nullopt;
    const auto extents = FrameExtents(c, window);
    if (!extents) return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const Reply<xcb_translate_coordinates_reply_t> corner(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr));
    if (!corner) return std::nullopt;
    const QPoint own(corner->dst_x, corner->dst_y);
    return ServerPlace{
        own, own - QPoint(static_cast<int>((*extents)[0]), static_cast<int>((*extents)[2]))};
}

// The corner of the window's screen, the same in the program's pixels and the screen's.
QPoint ScreenCorner(const QWidget* w) {
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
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
    const std::optional<ServerPlace> now = PlaceOnServer(w);
    if (!now) return false;
    if (now->frame == *state.frame_wanted || state.wanted_asks >= kAsksForTheWantedPixel) {
        ForgetWanted(w);
        return true;
    }
    if (AskFrameOnScreen(w, *state.frame_wanted)) ++state.wanted_asks;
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
            if (const auto place = PlaceOnServer(w))
                PlaceStateOf(w).qt_agreed =
                    QtHoldsItWhereItStands(w, w->geometry().topLeft(), place->window);
        } else if (PlaceStateOf(w).qt_agreed.value_or(false)) {
            // Moved or resized by the program, from the place the window stood at: its frame
            // to the pixel its corner names, where it was moved to or stood.
            AskFrameOnScreen(w, OnScreen(w, w->frameGeometry().topLeft()));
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
class FrameNamed final : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        xcb_connection_t* c = XServer();
        if (!c) return false;
        static const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
        if (p->atom != extents || extents == XCB_ATOM_NONE) return false;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (!window->handle() || window->winId() != p->window) continue;
            QPointer<QWindow> later(window);
            QTimer::singleShot(0, window, [later] {
                if (!later || !later->isVisible()) return;
                QMoveEvent read_again(later->position(), later->position());
                QCoreApplication::sendEvent(later, &read_again);
            });
        }
        return false;
    }
};

}  // namespace

WindowPlaceState& PlaceStateOf(const QWidget* window) {
    static std::unordered_map<const QWidget*, WindowPlaceState> states;
    auto [it, made] = states.try_emplace(window);
    if (made) QObject::connect(window, &QObject::destroyed, [window] { states.erase(window); });
    return it->second;
}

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

std::optional<QPoint> FrameOnScreen(const QWidget* window) {
    if (!window || !Managed(window)) return std::nullopt;
    const std::optional<ServerPlace> place = PlaceOnServer(window);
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
    return AskFrameOnScreen(window, OnScreen(window, window->frameGeometry().topLeft()));
}

void PutFrameOnScreenOnceFramed(QWidget* window, const QPoint& pixel,
                                std::optional<QPoint> corner) {
    if (!window || !XServer()) return;
    ForgetWanted(window);
    WindowPlaceState& state = PlaceStateOf(window);
    state.frame_wanted = pixel;
    state.wanted_for = corner;
    const int serial = ++state.wanted_serial;
    if (std::find(Wanting().begin(), Wanting().end(), window) == Wanting().end())
        Wanting().emplace_back(window);
    // The window manager frames a window a moment after it is shown (some tens of
    // milliseconds, a few hundred on a busy machine), or not at all: the pixel is given up
    // after three seconds, long past that, so that an ask never comes after the user's own
    // move of the window.
    constexpr int kFramedWithinMs = 3000;
    QPointer<QWidget> later(window);
    QTimer::singleShot(kFramedWithinMs, window, [later, serial] {
        if (later && PlaceStateOf(later).wanted_serial == serial) ForgetWanted(later);
    });
}

void KeepShownWindowsOnTheirPixel() {
    static QPointer<OnTheirPixel> filter;
    if (filter || !qApp) return;
    filter = new OnTheirPixel(qApp);
    qApp->installEventFilter(filter);
    static FrameNamed frames;
    qApp->installNativeEventFilter(&frames);
}

}  // namespace marlowen::platform

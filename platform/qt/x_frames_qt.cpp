#include "platform/qt/x_frames_qt.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QWidget>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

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
    // WM_NORMAL_HINTS holds 18 values, the last of them the gravity, which counts where the
    // first one's flags have PWinGravity (bit 9) set; a window without it has north-west.
    constexpr std::uint32_t kWinGravityGiven = 1u << 9;
    constexpr std::uint32_t kNorthWest = 1, kStatic = 10;
    std::uint32_t hints[18] = {};
    if (!Cardinals(c, w, XCB_ATOM_WM_NORMAL_HINTS, hints, 18) || !(hints[0] & kWinGravityGiven))
        return Corner::kFrames;
    if (hints[17] == kStatic) return Corner::kWindows;
    return hints[17] == kNorthWest ? Corner::kFrames : Corner::kOther;
}

// The window manager's word that it drew a window's frame: a change of the window's
// _NET_FRAME_EXTENTS.
class FrameNamed final : public QAbstractNativeEventFilter {
  public:
    explicit FrameNamed(std::function<void(QWindow*)> named) : named_(std::move(named)) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        // The response type's high bit marks an event another client sent.
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        xcb_connection_t* c = XServer();
        if (!c) return false;
        static const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
        if (p->atom != extents || extents == XCB_ATOM_NONE) return false;
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->handle() && window->winId() == p->window) named_(window);
        return false;
    }

  private:
    const std::function<void(QWindow*)> named_;
};

}  // namespace

bool OnXServer() {
    return XServer() != nullptr;
}

std::optional<XFramePlace> XFramePlaceOf(const QWidget* w) {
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
    return XFramePlace{
        own, own - QPoint(static_cast<int>((*extents)[0]), static_cast<int>((*extents)[2]))};
}

bool AskXFrameAt(QWidget* w, const QPoint& frame) {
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

void OnXFrameNamed(std::function<void(QWindow*)> named) {
    static std::unique_ptr<FrameNamed> frames;
    if (!qApp) return;
    if (!frames) frames = std::make_unique<FrameNamed>(std::move(named));
    qApp->installNativeEventFilter(frames.get());
}

}  // namespace marlowen::platform

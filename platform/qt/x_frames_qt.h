#pragma once
// The X window system's side of a shown window's place: where the X server holds a window
// and its frame, in the screen's own pixels, an ask for the frame's corner there, and the
// window manager's word that it framed a window. What the program does with them is
// game/window_place_qt's; here is only what the X server is told and what it answers.
#include <QPoint>
#include <functional>
#include <optional>

class QWidget;
class QWindow;

namespace marlowen::platform {

// Whether the program's windows are on an X server.
bool OnXServer();

// Where the X server holds a window the window manager frames now, in its pixels: its own
// corner and its frame's.
struct XFramePlace {
    QPoint window, frame;
};

// The place of `window` (its native window made) on the X server; none while no X window
// manager frames it.
std::optional<XFramePlace> XFramePlaceOf(const QWidget* window);

// Asks the X server for the frame's corner of `window`, framed now, at `frame` (its
// pixels), by the corner the window manager reads an ask by; false where no X window
// manager frames it, or one reads asks by another corner.
bool AskXFrameAt(QWidget* window, const QPoint& frame);

// From now on, calls `named` for each of the program's windows whose frame the window
// manager names anew (_NET_FRAME_EXTENTS). Start-up calls it once, after the
// QApplication exists; the first `named` stands.
void OnXFrameNamed(std::function<void(QWindow*)> named);

}  // namespace marlowen::platform

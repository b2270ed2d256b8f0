#pragma once
// The window manager's buttons of the program's dialogs. The program asks for a dialog's
// minimise, maximise and close buttons through the window system's hints; some window
// managers (openbox) draw all three on every dialog whatever the hints ask, where a
// fixed-size box's maximise does nothing and a minimised modal box leaves its owner
// blocked with nothing to answer. They leave both off a window typed as a tool bar, which
// the window is also typed as when shown (a plain dialog to managers that know no such
// type). The game and the installer share this file.
#include <functional>

class QAbstractButton;
class QWidget;

namespace marlowen::platform {

// The window's own button that stands for the window manager's close, or none.
using CloseButton = std::function<QAbstractButton*()>;

// Keeps the window manager's minimise and maximise buttons off `window`. A window with a
// close box of its own passes no `close_button`. A window without one passes its way out
// (Cancel, or the one button that closes it), for the close button that such managers
// draw all the same: a close from the window manager is refused and that button is
// pressed instead, as if clicked; a close from the program goes through as before.
void KeepOffMinimiseAndMaximise(QWidget* window, CloseButton close_button = {});

}  // namespace marlowen::platform

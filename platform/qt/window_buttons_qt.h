#pragma once
// The window manager's buttons of the program's windows. The program asks for a dialog's
// minimise, maximise and close buttons through the window system's hints; some window
// managers (openbox) draw all three on every dialog whatever the hints ask, where a
// fixed-size box's maximise does nothing and a minimised modal box leaves its owner
// blocked with nothing to answer. Such a dialog refuses a minimise or maximise of its
// own: it is put back as it was at once. The same managers minimise a window's owner,
// with all the owner's other windows, when a window kept above it is minimised; a window
// kept above its owner is minimised apart from it. The game and the installer share this
// file.
#include <functional>

class QAbstractButton;
class QWidget;

namespace marlowen::platform {

// The window's own button that stands for the window manager's close, or none.
using CloseButton = std::function<QAbstractButton*()>;

// Keeps the window manager's minimise and maximise off `window`: it minimises only with its
// owner. A window with a close box of its own passes no `close_button`. A window without
// one passes its way out (Cancel, or the one button that closes it), for the close button
// that such managers draw all the same: a close from the window manager is refused and
// that button is pressed instead, as if clicked; a close from the program goes through as
// before.
void KeepOffMinimiseAndMaximise(QWidget* window, CloseButton close_button = {});

// Lets every dialog and tool window of the program (a box, a window kept above the table)
// be minimised apart from its owner (its parent's window) as it is shown from now on. The
// window system is told that such a window stays above the program's windows (its window
// group) rather than above its owner alone: so it stays above its owner all the same, and
// the boxes and dialogs that open later stay above it. The owner's minimise takes it
// along, and the owner's restoring brings it back. Start-up calls it once, after the
// QApplication exists.
void KeepDialogsApartFromOwners();

}  // namespace marlowen::platform

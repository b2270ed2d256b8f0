#pragma once
// Where the program's windows stand on the screen beyond the place PlaceForm gives them:
// every window the program shows opens fitted to its screen's free area (the screen less
// the panels and task bars), with what no longer fits reached by scrolling; none opens
// with its frame off that area or, unless it is modal, over the table window's title-bar
// buttons; one with no place of its own opens below the table's menu bar, and one shown
// with the focus off the windows kept above the table. On a scaled desktop a window's
// frame stays on the screen pixel it stands on. A window's code does nothing for this: it
// is shown through the one show procedure, and the filters installed here place it.
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <optional>

class QMainWindow;
class QWidget;

namespace marlowen {

// Start-up, once, after the QApplication exists: every window is fitted to its screen as
// it is shown, and again when it grows past its screen's free area while open; and on a
// scaled desktop (by 1.5, 2, ...) every move and resize the program makes of a shown,
// framed window leaves its frame on the screen pixel it was moved to, or stood at.
void FitWindowsAsShown();
void KeepShownWindowsOnTheirPixel();

// Shows the table window. The windows a game file reopened before it (at start-up) are
// shown again once it is, each once the window manager has mapped it, and kept off its
// bars, but for `keeps_own_rule` (the roll strip, docked on the title bar by a rule of its
// own); ShowReopenedWindowsInFront shows them again once more, after the start-up splash.
void ShowTableWindowOverReopened(QMainWindow* table, const QWidget* keeps_own_rule = nullptr);
void ShowReopenedWindowsInFront();

// Fits `window` to its screen's free area and moves it whole onto it, off the ends of the
// table window's title bar (its icon and buttons) unless it is modal.
void FitWindowToScreen(QWidget* window);

// The outer place `outer` of a window moved clear of the table window's title and menu
// bars (and beside `also_clear_of`, when shown, where it would cover that window): a
// window too tall for the room below the bars is made shorter there, to stand whole.
QRect FitClearOfTableMenu(QWidget* window, QRect outer, const QWidget* also_clear_of = nullptr);
// Moves a window so, now and again once it and the table window stand where the window
// system leaves them.
void KeepClearOfTableMenu(QWidget* window, const QWidget* also_clear_of = nullptr);
// Moves a window that stands over the table window's title or menu bar clear of what is
// clicked there, now and once settled, as above: off the menu bar's row (up, its bottom
// edge at the bar's top, where the screen has room above or, on a scaled screen, a table
// window at the screen's top moves down to give it, else below the bar), then along the
// title bar clear of its icon and buttons.
void KeepClearOfTableBarItems(QWidget* window);
// Moves a window about to be shown with the focus off the windows kept above the table
// window (its owned dialogs), which the window manager stacks above every window of the
// program, where they cover least of it.
void KeepClearOfKeptAboveWindows(QWidget* window);

// Whether the window system frames windows (not so offscreen, as the window tests run).
bool WindowSystemFrames();
// Whether the window stands where the window system leaves it: shown, and framed where
// the window system frames windows.
bool StandsSettled(const QWidget* window);
// A window manager frames a window some tens of milliseconds after it is shown, a few
// hundred on a busy machine, or not at all: what waits for a window's frame gives up after
// three seconds, long past that, and short enough never to place a window the user has
// taken hold of since.
inline constexpr int kFramedWithinMs = 3000;

// Moves a window so that its frame's corner stands at `corner` (pixels), framed or not
// yet, asking the window system for the frame's corner itself.
void MoveFrameTo(QWidget* window, const QPoint& corner);
// Asks the window system for the frame's corner of a window whose native window is made,
// without moving the widget: the window's place reads as that corner until it answers.
void AskForFramePosition(QWidget* window, const QPoint& corner);

// Where the X server holds the frame's corner of the shown, framed `window`, in its own
// pixels; none where no X window system frames it now.
std::optional<QPoint> FrameOnScreen(const QWidget* window);
// The frame's corner of the shown, framed `window` in the program's pixels, to the screen
// pixel it stands on (a fraction of a program's pixel on a desktop scaled by 1.5); none
// where no X window system frames it now.
std::optional<QPointF> FrameCornerExactly(const QWidget* window);
// The screen pixel of a corner in the program's pixels (a fraction of one at 1.5).
QPoint ScreenPixelOf(const QWidget* window, const QPointF& corner);
// Asks the X server for the frame's corner of the shown, framed `window` at the screen pixel
// its corner in the program's pixels names (or at the pixel it is to be put on once
// framed), now; false where no X window system frames it.
bool PutFrameOnItsPixel(QWidget* window);
// Asks for the frame's corner of `window`, just shown, at `pixel` (the screen's pixels) once
// the window manager has framed it, within kFramedWithinMs: a place in the program's pixels
// cannot name every screen pixel there, as a window the user dragged may stand.
// With `corner`, the frame's corner in the program's pixels the pixel stands for: a window
// moved elsewhere meanwhile stays where it was moved.
void PutFrameOnScreenOnceFramed(QWidget* window, const QPoint& pixel,
                                std::optional<QPoint> corner = std::nullopt);

// What the program keeps of a shown window's place beside what Qt keeps: one record for each
// window, made at the first ask and gone with the window.
struct WindowPlaceState {
    // Shown kept above the table (owned by it) at its latest showing.
    bool shown_owned = false;
    // The screen pixel its frame's corner is to stand on once the window manager frames it,
    // and the frame's corner in the program's pixels that pixel stands for.
    std::optional<QPoint> frame_wanted;
    std::optional<QPoint> wanted_for;
    // How many times it was asked for that pixel, and which asking is the latest (an
    // earlier one's end leaves a later one be).
    int wanted_asks = 0;
    int wanted_serial = 0;
    // Whether Qt held the window where the X server held it at the window manager's last
    // answer; none once the window manager let it go.
    std::optional<bool> qt_agreed;
};
WindowPlaceState& PlaceStateOf(const QWidget* window);

}  // namespace marlowen

#pragma once
// A shown window's place to the screen's own pixel on a scaled desktop.
// Qt hands every new place or size of a shown window to the window system with the
// window's inner corner in the program's pixels, rounded to the screen's: the program's
// pixels fall between the screen's there, and a corner read back and rounded again is not
// always where the window stood. A frame at 0,48 screen pixels with a side of one has its
// window at 1, which Qt holds as 1 and asks for as 2: every move or resize the program
// made of a shown window put it a screen pixel right of its place. The X window system is
// asked for the frame's corner in its own pixels instead, after Qt's own ask.
#include <QPoint>
#include <QPointF>
#include <optional>

class QWidget;

namespace marlowen::platform {

// What the program keeps of a shown window's place beside what Qt keeps: one record for each
// window, reached through PlaceStateOf.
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

// The record of `window`, made at the first ask and gone with the window.
WindowPlaceState& PlaceStateOf(const QWidget* window);

// Whether the program places `window` itself: a window of its own (not a menu, a tip, a
// splash or the desktop), at its normal size (not minimised, maximised or full screen), drawn
// on the screen. The fit to the screen and the keeping to the screen's pixel leave every
// other window alone.
bool PlacedByTheProgram(const QWidget* window);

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
// the window manager has framed it, within a few seconds: a place in the program's pixels
// cannot name every screen pixel there, as a window the user dragged may stand.
// With `corner`, the frame's corner in the program's pixels the pixel stands for: a window
// moved elsewhere meanwhile stays where it was moved.
void PutFrameOnScreenOnceFramed(QWidget* window, const QPoint& pixel,
                                std::optional<QPoint> corner = std::nullopt);

// From now on, every move and resize the program makes of a shown, framed window on a
// scaled desktop (by 1.5, 2, ...) leaves its frame on the screen pixel it was moved to, or
// stood at. Start-up calls it once, after the QApplication exists.
void KeepShownWindowsOnTheirPixel();

}  // namespace marlowen::platform

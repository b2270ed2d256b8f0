#pragma once
// Every window the program shows opens on its screen: a window larger than the screen's
// free area (the screen less the panels and task bars) opens fitted to it, with what no
// longer fits reached by scrolling, and no window opens with its frame off that area or,
// unless it is modal, over the table window's title-bar buttons.
#include <QRect>

class QWidget;

namespace marlowen {

// Fits `window` to its screen's free area and moves it whole onto it. A window whose own
// layout gives way to a smaller size is made smaller; one whose content would be cut has
// its content put into a scroll area, which stays for the window's life. A window over the
// ends of the table window's title bar (its icon and buttons) moves in from them, or below
// the table's menu bar where it is too wide for the bar's middle; a modal one stays where
// it was put. A minimised, maximised or full-screen window, a pop-up and a tip are left
// alone.
void FitWindowToScreen(QWidget* window);

// Fits `window` into `room` (its inner size at most) as FitWindowToScreen fits it to the
// free area, without moving it: a window shorter than the free area where it stands
// below the table window's menu bar, say.
void FitWindowToRoom(QWidget* window, const QSize& room);

// Fits every window of the program as it is shown, and again when it grows past its
// screen's free area while open. Start-up calls it once, after the QApplication exists.
void FitWindowsAsShown();

// The ends of the table window's title bar that the window system keeps for the table's
// icon (left) and its minimise, maximise and close buttons (right), in screen
// coordinates; both empty while the table window is not shown or has no title bar.
struct TitleBarEnds {
    QRect icon, buttons;
};
TitleBarEnds TableTitleBarEnds();

}  // namespace marlowen

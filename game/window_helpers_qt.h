#pragma once
// Window placement and fitting that nearly every window calls while it loads.
#include <QMargins>
#include <QRect>
#include <QString>

class QFont;
class QWidget;
class QLineEdit;

namespace marlowen {

// Moves and sizes `window` (outer measures in twips): mode 0 at the given place kept
// reachable, 1 centred on the work area, 2 centred on `owner` inside the work area,
// 3 the whole work area. A minimised or maximised window is left alone.
void PlaceForm(QWidget* window, int mode, const QWidget* owner, double left, double top,
               double width, double height);
// The window's outer measures in twips, as PlaceForm reads them.
double OuterWidthTwips(QWidget* window);
double OuterHeightTwips(QWidget* window);
// The window's outer place in pixels, frame included: what a window stores as its place
// and gives back to PlaceForm. A window not shown yet counts the frame the window system
// gave the program's last framed window; a frameless one counts none.
QRect OuterPlace(const QWidget* window);
// Moves a window so that its frame's corner stands at `corner` (pixels), framed or not
// yet. The window system is asked for the frame's corner itself: asked for the window's
// own corner, as a move asks for a framed window, it puts the frame where that corner less
// the frame falls, and on a desktop scaled by a fraction that is not the same place (the
// frame counted in the program's pixels, each side rounded; the window's corner rounded to
// the screen's pixels again). There a frame at 0,51 came to 1,52.
void MoveFrameTo(QWidget* window, const QPoint& corner);
// Asks the window system for the frame's corner of a window whose native window is made,
// without moving the widget: the window's place reads as that corner until it answers.
void AskForFramePosition(QWidget* window, const QPoint& corner);
// The frame round the window in pixels, as OuterPlace counts it.
QMargins WindowFrame(const QWidget* window);
// Sets the frame counted for windows not yet framed (tests stand in for a window manager).
void SetKnownWindowFrame(const QMargins& frame);
// Whether the window stands where the window system leaves it: shown, and framed where
// the window system frames windows.
bool StandsSettled(const QWidget* window);
// The table window's title and menu bars on the screen, from its frame's top to its menu
// bar's bottom; empty while the table window is not shown.
QRect TableBarsOnScreen();
// Moves a tool window down off the table window's title and menu bars where it would
// cover them, and beside `also_clear_of` (when shown) where it would cover that window.
void KeepClearOfTableMenu(QWidget* window, const QWidget* also_clear_of = nullptr);
// The outer place `outer` of a window moved clear of the table window's title and menu
// bars (and of `also_clear_of`), as KeepClearOfTableMenu moves it: a window too tall for
// the room below the bars comes back shorter, to stand there whole.
QRect ClearedOfTableMenu(const QWidget* window, QRect outer,
                         const QWidget* also_clear_of = nullptr);
// Moves a window about to be shown with the focus off the windows kept above the table
// window (its owned dialogs), which the window manager stacks above every window of the
// program: beside, below or above one of them, whole on the work area and off the table's
// bars, where they cover least of it (none where there is room). It stays where no such
// place shows more of it. Before the table window is shown (the game's windows reopened
// at start-up) windows keep their places.
void KeepClearOfKeptAboveWindows(QWidget* window);
// Moves a window that stands over the table window's title or menu bar clear of what is
// clicked there: off the menu bar's row (up, its bottom edge at the bar's top, where the
// screen has room above or, on a scaled screen, a table window at the screen's top moves
// down to give it, else below the bar), then along the title bar clear of its icon
// and buttons, made as narrow as that room where it is wider and its least width fits, or
// below the menu bar where the bar leaves no such room.
// It does so at once and again once both windows stand where the window system leaves
// them; a window clear of them already stays where it is.
void KeepClearOfTableBarItems(QWidget* window);
// The largest size, from FontSize down to 6, at which `text` in Arial fits `width` pixels.
int FitFontSize(const QString& text, int width);
// The outer width in pixels that a window needs for its title bar to show `title` whole:
// the title in the bold system font beside the bar's icon and buttons.
int TitleBarWidth(const QString& title);
// A caption broken into lines at its blanks so that no line is wider than `width` in
// `font` (a mnemonic's "&" takes no room); a word longer than the width keeps a line of
// its own. A caption that fits, or one with breaks of its own, comes back as it is.
QString WrapCaption(const QString& caption, const QFont& font, int width);
// Colours an amount box by the sign of the number its text begins with.
void ColorAmountTextBox(QLineEdit* box);
// Paints the table window's online status box from the online state (bets open with the
// countdown bar, or locked out); in any other state (the lobby, a table closed, a session
// lost or ended) there is no betting round to show, and the box is hidden.
void PaintOnlineBetStatus();

}  // namespace marlowen

#pragma once
// Window placement and fitting that nearly every window calls while it loads. Where a
// window stands once shown (fitted to the screen, clear of the table's bars, on its screen
// pixel) is game/window_place_qt.h's.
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
// The frame round the window in pixels, as OuterPlace counts it.
QMargins WindowFrame(const QWidget* window);
// Whether the window system draws a frame round `window`: a window of its own, not
// frameless.
bool DrawnWithFrame(const QWidget* window);
// Whether the window system has framed `window` yet: its frame reads as one.
bool FramedYet(const QWidget* window);
// Sets the frame counted for windows not yet framed (tests stand in for a window manager).
void SetKnownWindowFrame(const QMargins& frame);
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

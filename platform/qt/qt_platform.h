#pragma once
// The Qt side of the platform layer: the message presenter that shows frmMsg, sound
// over Qt Multimedia, the program's fonts, the help window and the printer list. The
// program's start-up (app/program_windows_qt.cpp) hands them to the engine.
#include <QString>
#include <QStringList>
#include <optional>

class QPainter;
class QRegion;
class QWidget;

namespace marlowen::platform {

class MessagePresenter;

// The presenter that shows frmMsg (tests put it in place of their scripted one).
MessagePresenter& QtMessagePresenterInstance();
class SoundPlayer;
// The player over Qt Multimedia.
SoundPlayer* MakeQtSoundPlayer();

// Fonts: maps "Arial", "Courier New" and "MS Sans Serif" to the metric-compatible
// Liberation fonts, and adds a font file for this process. Gives the family the file
// registered, or an empty text when it could not be added.
void MapWindowsFonts();
QString AddPrivateFont(const QString& path);

// Help: opens the help window on the topic's page under resources/help/ (AppPath +
// "help/"), or, for a topic without a page yet, a page that names the topic and the
// window that asked.
void ShowHelpTopic(QWidget* window, int topic);
// The page a topic opens, "" when it has none.
QString HelpPagePath(int topic);

// Printers: the system's printers in its order, or "PDF file" alone when it has none;
// the current printer of the program, which the print question may change.
QStringList PrinterNames();
QString CurrentPrinterName();
void SetCurrentPrinterName(const QString& name);
// The default printer's printable height in twips; nothing when the system has none.
std::optional<double> DefaultPrinterPageHeightTwips();
inline constexpr const char* kPdfPrinterName = "PDF file";
// The printable height in twips of a page of the current printer ("PDF file" prints to a
// PDF of the default page size); nothing when that printer cannot be asked.
std::optional<double> PrinterPageHeightTwips();

}  // namespace marlowen::platform

#include <QtCore/qnamespace.h>

#include <QColor>
#include <QFont>
#include <QImage>
#include <cstdint>

namespace marlowen::platform {

// A colour of the game model (r + 256 g + 65536 b) as Qt's.
// The masks the mouse and key handlers take: Shift 1, Ctrl 2, Alt 4; and the buttons
// held, left 1, right 2, middle 4.
inline std::int32_t ShiftMaskOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}
inline std::int32_t ButtonMaskOf(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}

inline QColor ColorFromRgbValue(std::int32_t v) {
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}
// A font measured at 96 DPI whatever the screen says, so that sizes in pixels hold.
QFont WindowFont(const QString& family, int points, bool bold);
// The twips per pixel of the screen, 15 at 96 logical DPI.
int ScreenTwipsPerPixel();
// A picture of the program folder (resources beside the program), null when missing.
// Opaque pictures come as plain RGB for the AND and XOR copies; the others keep their
// transparency.
QImage LoadPicture(const QString& name, bool opaque = true);
// Copies a w x h block of `src` at (sx, sy) onto `dst` at (x, y), AND-ing or XOR-ing
// the colour bits as a masked sprite needs (mask first with AND, then image with XOR).
void BitBltAnd(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy);
void BitBltXor(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy);
// The program's 3-D frame: the outermost row and column of the window's inner area, white
// along the top and left, grey 128 along the right and bottom (the corners they share
// grey). Drawn with the painter the window's paint event already holds.
void DrawFormBorder3D(QPainter& painter, const QWidget& window);
// Asks for a repaint of `widget` where none of its shown child widgets covers it: a
// picture with its scroll bars on it repaints its figures and leaves the bars as they
// are (they repaint themselves when they change).
void UpdateAroundChildren(QWidget& widget);
// The runs of rows whose pixels differ between two pictures, each across the pictures'
// width; the whole of `now` when the two differ in size or format (a null `before`).
QRegion ChangedRows(const QImage& now, const QImage& before);
// Check boxes and option buttons on the program's coloured dialogs mark keyboard focus
// with a dotted rectangle round their text in the text colour, which shows on any
// background (the desktop style's faint outline vanishes on dark ones).
void UseDottedFocusMark(QWidget* control);
// The program's controls draw their arrows and boxes readable on their own faces under
// every colour scheme (platform/qt/glyph_style_qt.h); once, before the first window.
void UseReadableGlyphs();

}  // namespace marlowen::platform

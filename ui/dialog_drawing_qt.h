#pragma once
// Drawing and placement the program's own dialogs share: colours from the game model's
// 32-bit RGB values, the 3-D window border and sunken frames, and placing a dialog the
// way the program's windows are placed (twips, kept inside the work area).
#include <QColor>
#include <QRect>
#include <cstdint>

#include "platform/qt/qt_platform.h"

class QPainter;
class QWidget;

namespace marlowen {

inline constexpr int kTwipsPerPixel = 15;

using platform::ColorFromRgbValue;
std::int32_t RgbValueFromColor(const QColor& colour);

using platform::DrawFormBorder3D;
// `width` rings round `rect`, ring i being i pixels outside it; sunken unless `raised`.
void DrawBevelFrame(QPainter& painter, bool raised, int width, const QRect& rect);

// Places a top-level window: mode 0 at the given place (kept reachable inside the work
// area), 1 centred on the work area, 2 centred on `owner` and kept inside the work area.
// Measures are the outer window's, in twips.
void PlaceDialog(QWidget& window, int mode, const QWidget* owner, double left, double top,
                 double width, double height);
// The window's outer place and size in twips (left, top, width, height).
QRectF OuterTwips(const QWidget& window);

}  // namespace marlowen

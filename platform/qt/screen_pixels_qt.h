#pragma once
// Pictures at the screen's own pixels. A window that draws its own picture makes it at
// its size times the screen's pixel ratio (2 on a desktop scaled by 2, 1.5 at 1.5, 1 on an
// unscaled one), draws it with that scale, and hands it to Qt marked with the ratio, so a
// scaled screen shows it as sharp as the widgets beside it, not a small picture enlarged.
// The window's own coordinates (its layout, clicks, tips) stay in the widget's units.
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>

class QPainter;
class QWidget;

namespace marlowen::platform {

// The ratio of the screen's pixels to `widget`'s units where it is shown: 1 on an
// unscaled screen (and for no widget).
double ScreenPixelRatio(const QWidget* widget);
// The screen pixels that `units` of a widget cover at `ratio`, a part pixel too.
int ScreenPixels(int units, double ratio);
// The screen pixels that `logical` units cover at `ratio`, each side rounded up (at least
// one pixel).
QSize ScreenPixelSize(QSize logical, double ratio);
// The screen pixels a rectangle of units touches, and the units that cover a rectangle of
// screen pixels: each edge rounded outward.
QRect ScreenPixelRect(const QRect& logical, double ratio);
QRect LogicalRect(const QRect& pixels, double ratio);
QRegion ScreenPixelRegion(const QRegion& logical, double ratio);
QRegion LogicalRegion(const QRegion& pixels, double ratio);
// A picture of `logical` units at `ratio`: its pixels filled with nothing yet, marked with
// the ratio. At ratio 1 an ordinary image of the size.
QImage ScreenPixelImage(QSize logical, double ratio, QImage::Format format = QImage::Format_RGB32);
// The ratio a picture was made at (1 for a null one).
double PictureRatio(const QImage& picture);
// Draws `picture` with its top-left corner at the widget's (0, 0), each of its pixels on
// one of the screen's (the painter clips it to the area being painted): a picture marked
// with its ratio, or one of `ratio` screen pixels a unit, with its corner at `at` (units).
void DrawScreenPixelImage(QPainter& painter, const QImage& picture);
void DrawScreenPixelImage(QPainter& painter, const QImage& picture, double ratio, QPointF at = {});

}  // namespace marlowen::platform

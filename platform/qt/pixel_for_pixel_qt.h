#pragma once
// Pictures drawn at a scaled screen's own pixels: a picture made `ratio` times the size of
// the widget that shows it (the widget's device pixel ratio) is shown pixel for pixel.
#include <QImage>
#include <QPainter>
#include <QPointF>

namespace marlowen::platform {

// The pixels of a picture for `window_pixels` of a widget at `ratio`, a part pixel too.
int ScreenPixels(int window_pixels, double ratio);

// Paints `image`, drawn at `ratio` device pixels to a window pixel, with its top left at
// `at` (window pixels): each pixel of it on one pixel of the screen where the painter's
// ratio is the same. At ratio 1 it is painted as it stands.
void PaintAtScreenPixels(QPainter& p, const QImage& image, double ratio, QPointF at = {});

}  // namespace marlowen::platform

#pragma once
// Text laid out once and kept for the paints after it. A window that paints the same
// labels and many of the same figures again and again (the statistics windows during
// Hyper-Drive, every 50 ms) lays out each text once, not once a paint; what it draws is
// what QPainter::drawText draws, pixel for pixel. The texts kept are those drawn lately:
// a text not drawn for a few thousand other texts is laid out again when it comes back.
#include <QFont>
#include <QPointF>
#include <QString>
#include <cstddef>

class QPainter;

namespace marlowen::platform {

// The width of `text` in the painter's font, as
// QFontMetrics(painter.font()).horizontalAdvance(text) gives it.
int LaidOutAdvance(const QPainter& painter, const QString& text);

// The same to a fraction of a pixel, as QFontMetricsF(painter.font()).horizontalAdvance(text)
// gives it.
double LaidOutAdvanceF(const QPainter& painter, const QString& text);

// Draws `text` in the painter's font and pen with the left end of its baseline at
// `baseline`, as painter.drawText(baseline, text) draws it. A painter that scales or
// turns, or that draws on a printer, draws the text as drawText does, every time.
void DrawLaidOutText(QPainter& painter, const QPointF& baseline, const QString& text);

// The texts kept now, in every font: figures placed a glyph at a time are not among them.
std::size_t KeptLaidOutTexts();

}  // namespace marlowen::platform

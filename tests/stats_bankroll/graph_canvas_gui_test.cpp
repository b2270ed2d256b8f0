// The bankroll graph's canvas: its segments are the pen's own strokes, pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <random>

#include "stats/bankroll/graph_canvas_qt.h"

namespace marlowen {
namespace {

// A segment as QPainter strokes it with the graph's pen.
void PenSegment(QImage& image, int x0, int y0, int x1, int y1, int width, QRgb colour) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, width > 1);
    p.setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (x0 == x1 && y0 == y1)
        p.drawPoint(x0, y0);
    else
        p.drawLine(x0, y0, x1, y1);
}

// Short segments of every width the graph offers, in every direction, level and upright
// ones and single points among them, and crisp lines across the picture, anywhere on a
// picture wider than most screens (its edges too), each over what the segments before it
// left: the canvas draws the same pixels as the pen. On the largest picture whose level,
// upright and one-point shapes the canvas keeps by their ends' binades, then on a smaller
// one with the shapes kept from the first, and on one too large to keep them.
void SegmentsOnAPicture(QSize size) {
    SCOPED_TRACE(::testing::Message() << size.width() << " x " << size.height());
    std::mt19937 random(20261217);
    QImage ground(size, QImage::Format_RGB32);
    for (int y = 0; y < ground.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(ground.scanLine(y));
        for (int x = 0; x < ground.width(); ++x) line[x] = 0xff000000u | (random() & 0xffffffu);
    }
    for (const int width : {1, 2, 3, 5}) {
        SCOPED_TRACE(width);
        QImage canvas_drawn = ground.copy(), pen_drawn = ground.copy();
        {
            ImageCanvas canvas(canvas_drawn);
            for (int k = 0; k < 4000; ++k) {
                int x0 = static_cast<int>(random() % (size.width() + 10)) - 5;
                const int y0 = static_cast<int>(random() % (size.height() + 10)) - 5;
                int dx = static_cast<int>(random() % 6) - 2;
                int dy = static_cast<int>(random() % 61) - 30;
                if (k % 4 == 1) dy = 0;
                if (k % 4 == 2) dx = 0;
                if (k % 8 == 3) dx = dy = 0;
                if (k % 97 == 5) {  // a grid line
                    x0 = 0;
                    dx = size.width() - 1;
                    dy = 0;
                }
                const QRgb colour = 0xff000000u | (random() & 0xffffffu);
                // The canvas takes its colours red first, in the low byte.
                const std::int32_t low_red =
                    qRed(colour) | qGreen(colour) << 8 | qBlue(colour) << 16;
                canvas.Segment(x0, y0, x0 + dx, y0 + dy, width, low_red);
                PenSegment(pen_drawn, x0, y0, x0 + dx, y0 + dy, width, colour);
            }
        }
        EXPECT_TRUE(canvas_drawn == pen_drawn);
    }
}

TEST(BankrollCanvas, SegmentsAreThePensStrokes) {
    for (const QSize size : {QSize(2100, 2100), QSize(787, 433), QSize(2200, 1200)})
        SegmentsOnAPicture(size);
}

}  // namespace
}  // namespace marlowen

// Text laid out once and kept draws what QPainter::drawText draws, pixel for pixel, the
// first time and every time after, in every font and at fractional positions, and it
// measures what QFontMetrics measures; a text kept for one font is not drawn in another.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTransform>
#include <vector>

#include "platform/qt/laid_out_text_qt.h"

namespace marlowen::platform {
namespace {

struct Line {
    QString text;
    QPointF baseline;
};

const std::vector<Line>& Lines() {
    static const std::vector<Line> lines = {
        {" 17 ", {3, 14}},
        {"1,234,567.89", {40.5, 30}},
        {"-$12.50", {0.25, 47}},
        {QString::fromUtf8("Número medio de rollos: ğş Fréquences"), {7.75, 66}},
        {"AV Te Wa", {2, 83}},
        {"", {5, 90}},
        {"two\nlines\there", {4, 104}},
    };
    return lines;
}

// The lines drawn into a fresh picture, either way, through `transform`.
QImage Drawn(const QFont& font, bool kept, const QTransform& transform = {}) {
    QImage image(360, 130, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setTransform(transform);
    p.setFont(font);
    p.setPen(QColor(0, 0, 160));
    for (const Line& l : Lines()) {
        if (kept)
            DrawLaidOutText(p, l.baseline, l.text);
        else
            p.drawText(l.baseline, l.text);
    }
    return image;
}

QFont FontOf(const char* family, double points, bool bold) {
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

TEST(LaidOutText, DrawsAndMeasuresAsDrawTextAndFontMetricsDo) {
    const QFont fonts[] = {FontOf("Arial", 8, false), FontOf("Arial", 9.5, true),
                           FontOf("Arial", 17, true), FontOf("Times New Roman", 12, false),
                           FontOf("Courier New", 10.5, true)};
    for (const QFont& font : fonts) {
        SCOPED_TRACE(font.toString().toStdString());
        const QImage expected = Drawn(font, false);
        // Laid out on the first paint, taken from what was kept on the second.
        EXPECT_TRUE(Drawn(font, true) == expected);
        EXPECT_TRUE(Drawn(font, true) == expected);
        QImage image(1, 1, QImage::Format_RGB32);
        QPainter p(&image);
        p.setFont(font);
        for (const Line& l : Lines())
            EXPECT_EQ(LaidOutAdvance(p, l.text), QFontMetrics(font).horizontalAdvance(l.text))
                << l.text.toStdString();
    }
}

TEST(LaidOutText, FollowsTheFontAndTheTransformOfThePainter) {
    const QFont small = FontOf("Arial", 9, false), large = FontOf("Arial", 14, true);
    // The same texts kept for one font, then drawn in another.
    ASSERT_TRUE(Drawn(small, true) == Drawn(small, false));
    EXPECT_TRUE(Drawn(large, true) == Drawn(large, false));
    EXPECT_FALSE(Drawn(large, true) == Drawn(small, true));
    // Moved, scaled or turned, as drawText draws.
    const QTransform transforms[] = {QTransform::fromTranslate(11.5, -3),
                                     QTransform::fromScale(1.5, 0.75), QTransform().rotate(4)};
    for (const QTransform& t : transforms) {
        SCOPED_TRACE(t.type());
        EXPECT_TRUE(Drawn(small, true, t) == Drawn(small, false, t));
    }
}

}  // namespace
}  // namespace marlowen::platform

// Text laid out once and kept draws what QPainter::drawText draws, pixel for pixel, the
// first time and every time after, in every font and at fractional positions, and it
// measures what QFontMetrics measures; a text kept for one font is not drawn in another.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QString>
#include <QTransform>
#include <array>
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

// The kinds of figure the statistics windows show: counts, money, signed amounts,
// percentages, ratios and odds, with blanks around; a few with letters or accents that
// are laid out as any other text.
std::vector<QString> FigureTexts() {
    std::vector<QString> texts;
    const char* patterns[] = {"%1",     "$%1",     "-$%1",    "(%1)",  "%1%",   "-%1%",
                              "+%1",    " %1 ",    "%1:1",    "%1/%2", "%1.%2", "%1,%2",
                              "$%1.%2", "-%1.%2%", "%1 - %2", "1/%1",  "%1x",   "%1 \u20ac"};
    const long values[] = {0, 1, 7, 10, 11, 17, 44, 101, 777, 1000, 1234, 40404, 98765, 1111111};
    for (const char* pattern : patterns)
        for (long v : values) {
            QString t = QString::fromUtf8(pattern).arg(QLocale::c().toString(v));
            if (t.contains(QLatin1String("%2"))) t = t.arg(v % 97, 2, 10, QLatin1Char('0'));
            texts.push_back(t);
        }
    texts.push_back(QString::fromUtf8("1.234,56 \u00e9"));
    texts.push_back(QString::fromUtf8("Gr\u00f6\u00dfe 12"));
    texts.push_back(QStringLiteral("7-11 ..,,::--++"));
    return texts;
}

// Every figure text at baselines a fraction of a pixel apart, drawn either way, measured
// as QFontMetrics and QFontMetricsF measure: in the windows' face, plain and bold, at the
// pixel sizes their font sizes come to.
TEST(LaidOutText, FiguresPlacedAGlyphAtATimeAreWhatDrawTextDraws) {
    const std::vector<QString> texts = FigureTexts();
    for (int pixels : {8, 9, 11, 12, 13, 15, 16, 19, 23})
        for (bool bold : {false, true}) {
            QFont font(QStringLiteral("Arial"));
            font.setPixelSize(pixels);
            font.setBold(bold);
            SCOPED_TRACE(font.toString().toStdString());
            QImage drawn(420, 40, QImage::Format_RGB32), expected(drawn.size(), drawn.format());
            QImage measure(1, 1, QImage::Format_RGB32);
            QPainter m(&measure);
            m.setFont(font);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const QString& t = texts[i];
                const QPointF at(3 + 0.125 * static_cast<double>(i % 11) + (i % 3 ? 0.3 : 0),
                                 25 + (i % 2 ? 0.5 : 0));
                for (QImage* image : {&drawn, &expected}) {
                    image->fill(QColor(10, 60, 10));
                    QPainter p(image);
                    p.setFont(font);
                    p.setPen(QColor(250, 250, 120));
                    if (image == &drawn)
                        DrawLaidOutText(p, at, t);
                    else
                        p.drawText(at, t);
                }
                EXPECT_TRUE(drawn == expected) << t.toStdString();
                EXPECT_EQ(LaidOutAdvance(m, t), QFontMetrics(font).horizontalAdvance(t))
                    << t.toStdString();
                EXPECT_EQ(LaidOutAdvanceF(m, t), QFontMetricsF(font).horizontalAdvance(t))
                    << t.toStdString();
            }
        }
}

// Figures that change at every paint, as a run's do, each with a pair of characters the
// face kerns ("11" in most): drawn as drawText draws them, measured as QFontMetrics
// measures them, and none of them kept, however many paints come.
TEST(LaidOutText, FiguresThatChangeAtEveryPaintAreNotKept) {
    const QString chars = QStringLiteral("0123456789,.-$%");
    for (bool bold : {false, true}) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(13);
        font.setBold(bold);
        SCOPED_TRACE(font.toString().toStdString());
        const QFontMetricsF metrics(font);
        QString kerned;
        for (QChar a : chars)
            for (QChar b : chars) {
                const QString two = QString(a) + b;
                if (kerned.isEmpty() &&
                    metrics.horizontalAdvance(two) !=
                        metrics.horizontalAdvance(a) + metrics.horizontalAdvance(b))
                    kerned = two;
            }
        if (kerned.isEmpty()) GTEST_SKIP() << "the face kerns no pair of figures";
        QImage measure(1, 1, QImage::Format_RGB32);
        QPainter m(&measure);
        m.setFont(font);
        const std::size_t kept = KeptLaidOutTexts();
        for (int paint = 0; paint < 300; ++paint) {
            // At the scales of the desktops the windows are drawn on too.
            const double ratio = std::array{1.0, 1.5, 2.0}[static_cast<std::size_t>(paint % 3)];
            QImage drawn(static_cast<int>(200 * ratio), static_cast<int>(30 * ratio),
                         QImage::Format_RGB32);
            drawn.setDevicePixelRatio(ratio);
            QImage expected = drawn;
            const QString figure =
                QLocale::c().toString(paint * 7919) + kerned + QString::number(paint % 13);
            for (QImage* image : {&drawn, &expected}) {
                image->fill(Qt::white);
                QPainter p(image);
                p.setFont(font);
                if (image == &drawn)
                    DrawLaidOutText(p, QPointF(4.25, 20), figure);
                else
                    p.drawText(QPointF(4.25, 20), figure);
            }
            ASSERT_TRUE(drawn == expected) << figure.toStdString() << " at " << ratio;
            ASSERT_EQ(LaidOutAdvance(m, figure), QFontMetrics(font).horizontalAdvance(figure))
                << figure.toStdString();
        }
        EXPECT_EQ(KeptLaidOutTexts(), kept) << "kerned pair " << kerned.toStdString();
    }
}

}  // namespace
}  // namespace marlowen::platform

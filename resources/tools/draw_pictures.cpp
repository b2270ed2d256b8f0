// Draws the program's small pictures into resources/: the message-box icons (mask in
// the left 40 x 40, image in the right 40 x 40), the still die, the rotating die strips
// (16 frames of 47 x 41: red, blue and their mask), the About box logo and the language
// flag; and the installer's pictures into installer/pictures/ (its logo, die strip,
// message-box icons, die face and the program icon), which the installer compiles in.
// Built and run by make_pictures.sh; the outputs are committed.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QtMath>
#include <cstdio>

namespace {

// An icon picture: the shape drawn once as the mask (black on white) and once as the
// image (its colours on black), side by side.
template <typename Draw>
QImage MaskedPair(int w, int h, Draw draw) {
    // Twice the width of one picture: the mask takes x from 0 to w - 1, the image from w to 2w -
    // 1.
    QImage out(2 * w, h, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    // Smoothed edges would put grey pixels in the mask, which must be plainly black or white.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(w, 0, w, h, Qt::black);
    // The same callback runs for both halves, so it has to place its shapes relative to the
    // rectangle it is given and stay inside it. Fixed coordinates would land in the mask half
    // twice.
    draw(p, QRect(0, 0, w, h), true);
    draw(p, QRect(w, 0, w, h), false);
    return out;
}

// Lets a shape be drawn by one piece of code in both passes: the mask turns any colour black, the
// image keeps it.
QColor Ink(bool mask, QColor c) {
    return mask ? QColor(Qt::black) : c;
}

// The dark disc is inset by 2 and the coloured one by 4, which leaves a rim 2 pixels wide. In a
// 40-pixel box the discs measure 36 and 32; in the mask both are black and merge into the larger
// one.
void Circle(QPainter& p, QRect r, bool mask, QColor fill) {
    p.setPen(Qt::NoPen);
    p.setBrush(Ink(mask, QColor(60, 60, 60)));
    p.drawEllipse(r.adjusted(2, 2, -2, -2));
    p.setBrush(Ink(mask, fill));
    p.drawEllipse(r.adjusted(4, 4, -4, -4));
}

// The mask pass draws nothing, because the glyph lies on a shape that is already black there. Call
// it after that shape, or the shape covers the glyph.
void Glyph(QPainter& p, QRect r, bool mask, const QString& text, int size, QColor c) {
    if (mask) return;
    QFont f("DejaVu Serif", size, QFont::Black);
    // Replaces the point size given to the constructor, so the glyph's height does not vary with
    // the screen's resolution.
    f.setPixelSize(size);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

void DrawIcons(const QString& dir) {
    auto save = [&](const char* name, const QImage& img) { img.save(dir + "/" + name); };
    save("icon_ok.png", MaskedPair(40, 40, [](QPainter& p, QRect r, bool m) {
             Circle(p, r, m, QColor(40, 160, 60));
             if (m) return;
             QPen pen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
             p.setPen(pen);
             QPoint o = r.topLeft();
             p.drawPolyline(QPolygon({o + QPoint(11, 21), o + QPoint(18, 28), o + QPoint(30, 13)}));
         }));
    save("icon_stop.png", MaskedPair(40, 40, [](QPainter& p, QRect r, bool m) {
             QPolygon oct;
             QPointF c = QRectF(r).center();
             for (int k = 0; k < 8; ++k) {
                 // Starting at 22.5 degrees makes the top and bottom sides level. In the mask the
                 // centre is (20, 20), so k = 0 gives (37.09, 27.08), rounded to (37, 27); in the
                 // image the same corner is at (77, 27).
                 double a = qDegreesToRadians(22.5 + 45.0 * k);
                 oct << QPoint(qRound(c.x() + 18.5 * qCos(a)), qRound(c.y() + 18.5 * qSin(a)));
             }
             p.setPen(Qt::NoPen);
             p.setBrush(Ink(m, QColor(200, 20, 20)));
             p.drawPolygon(oct);
             if (m) return;
             p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
             QPoint o = r.topLeft();
             p.drawLine(o + QPoint(13, 13), o + QPoint(27, 27));
             p.drawLine(o + QPoint(27, 13), o + QPoint(13, 27));
         }));
    save("icon_qmark.png", MaskedPair(40, 40, [](QPainter& p, QRect r, bool m) {
             Circle(p, r, m, QColor(30, 80, 200));
             Glyph(p, r, m, "?", 28, Qt::white);
         }));
    save("icon_info.png", MaskedPair(40, 40, [](QPainter& p, QRect r, bool m) {
             Circle(p, r, m, QColor(20, 120, 200));
             Glyph(p, r, m, "i", 28, Qt::white);
         }));
    save("icon_alert.png", MaskedPair(40, 40, [](QPainter& p, QRect r, bool m) {
             QPoint o = r.topLeft();
             p.setPen(Qt::NoPen);
             p.setBrush(Ink(m, QColor(60, 60, 60)));
             p.drawPolygon(QPolygon({o + QPoint(20, 2), o + QPoint(38, 36), o + QPoint(2, 36)}));
             p.setBrush(Ink(m, QColor(250, 200, 20)));
             p.drawPolygon(QPolygon({o + QPoint(20, 6), o + QPoint(35, 34), o + QPoint(5, 34)}));
             // Lowering the top edge by 6 moves the centred mark down by 3, towards the wide part
             // of the triangle.
             Glyph(p, r.adjusted(0, 6, 0, 0), m, "!", 22, Qt::black);
         }));
}

// One face of a die at an angle, as the spinning die shows it.
void DieFace(QPainter& p, QPointF centre, double angle, double side, QColor body, QColor pip,
             int pips, bool mask) {
    // The shift and rotation below must not reach the caller, which may draw further faces with
    // the same painter.
    p.save();
    // Shifted first and rotated second, so the die turns about its own centre and not about the
    // picture's corner.
    p.translate(centre);
    p.rotate(angle);
    QRectF body_rect(-side / 2, -side / 2, side, side);
    p.setPen(Qt::NoPen);
    p.setBrush(mask ? QColor(Qt::black) : body);
    p.drawRoundedRect(body_rect, side / 6, side / 6);
    if (!mask) {
        p.setBrush(pip);
        const double q = side / 4;
        QList<QPointF> at;
        // The pips add up by groups: 5 is the centre, one diagonal and the other diagonal; 6 is
        // both diagonals and the middle pair. With a side of 26 the pips sit 6.5 from the centre
        // lines and have a radius of about 2.4.
        if (pips % 2) at << QPointF(0, 0);
        if (pips >= 2) at << QPointF(-q, -q) << QPointF(q, q);
        if (pips >= 4) at << QPointF(q, -q) << QPointF(-q, q);
        if (pips == 6) at << QPointF(-q, 0) << QPointF(q, 0);
        for (QPointF c : at) p.drawEllipse(c, side / 11, side / 11);
    }
    p.restore();
}

void DrawDice(const QString& dir) {
    const int fw = 47, fh = 41, frames = 16;
    // The copies share one uninitialised buffer until they are written to; the fills below
    // separate them and give them defined contents.
    QImage red(fw * frames, fh, QImage::Format_RGB32), blue = red, mask = red;
    red.fill(Qt::black);
    blue.fill(Qt::black);
    mask.fill(Qt::white);
    for (int f = 0; f < frames; ++f) {
        QPointF c(fw * f + fw / 2.0, fh / 2.0);
        // Works out at 22.5 degrees a frame, so frame 4 stands at 90 and the face changes there.
        // Frame 8 has 8 / 4 = 2, doubled to 4, plus 1: face 5.
        double angle = f * 90.0 / frames * 4;  // a quarter turn shows a new face
        int face = 1 + (f / 4) % 6 * 2 % 6;    // 1, 3, 5, 1: faces that read when turned
        // The die shrinks while it stands on a corner: 27 at 0 degrees, about 24.9 at 22.5 and 24
        // at 45. Its diagonal is then about 34, inside the 41-pixel frame height.
        double side = 27 - 3 * std::abs(std::sin(qDegreesToRadians(angle * 2)));
        // One angle, side and face serve all three strips, so a frame of the mask lies exactly
        // under its colour frames.
        for (auto [img, body, pip, m] :
             {std::tuple{&red, QColor(200, 20, 30), QColor(Qt::white), false},
              std::tuple{&blue, QColor(30, 60, 200), QColor(Qt::white), false},
              std::tuple{&mask, QColor(), QColor(), true}}) {
            QPainter p(img);
            p.setRenderHint(QPainter::Antialiasing, !m);
            // Keeps the drawing out of the neighbouring frames.
            p.setClipRect(fw * f, 0, fw, fh);
            DieFace(p, c, angle, side, body, pip, face, m);
        }
    }
    red.save(dir + "/rotating_dice.png");
    blue.save(dir + "/rotating_dice_blue.png");
    // The antialiased edges of the colour strips must stay inside the mask's black.
    QImage grown = mask;
    // Blackens the mask wherever either strip has any colour. The & 0xFFFFFF drops the alpha byte,
    // which is 0xFF in this format and would make even a black pixel count as coloured.
    for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fw * frames; ++x)
            if ((red.pixel(x, y) & 0xFFFFFF) || (blue.pixel(x, y) & 0xFFFFFF))
                grown.setPixel(x, y, 0xFF000000);
    grown.save(dir + "/rotating_dice_mask.png");

    // This format has no transparency, so the grey background becomes part of the picture.
    QImage still(32, 32, QImage::Format_RGB32);
    still.fill(QColor(221, 221, 221));
    QPainter p(&still);
    p.setRenderHint(QPainter::Antialiasing);
    DieFace(p, QPointF(16, 16), 0, 26, QColor(200, 20, 30), Qt::white, 5, false);
    p.end();
    still.save(dir + "/still_die.png");
}

void DrawLogo(const QString& dir) {
    QImage logo(450, 100, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient felt(0, 0, 0, 100);
    felt.setColorAt(0, QColor(20, 110, 50));
    felt.setColorAt(1, QColor(5, 60, 25));
    p.setPen(QPen(QColor(200, 160, 40), 4));
    p.setBrush(felt);
    // The 4-wide pen is centred on the edge and reaches 2 pixels beyond it, so the border exactly
    // fills the 450 x 100 picture.
    p.drawRoundedRect(QRectF(2, 2, 446, 96), 46, 46);
    QFont f("DejaVu Serif", 10, QFont::Bold);
    f.setPixelSize(54);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    // As a path, the text can take a gradient and an outline, and can be centred by its real
    // bounds instead of the font's line height.
    QPainterPath text;
    text.addText(0, 0, f, "MARLOWEN");
    QRectF b = text.boundingRect();
    text.translate(225 - b.center().x(), 50 - b.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 140));
    // The shadow goes first, so that the gold letters cover all but its offset edge.
    p.drawPath(text.translated(3, 3));
    QLinearGradient gold(0, 20, 0, 80);
    gold.setColorAt(0, QColor(255, 236, 150));
    gold.setColorAt(1, QColor(200, 140, 20));
    p.setBrush(gold);
    p.setPen(QPen(QColor(110, 70, 0), 1.2));
    p.drawPath(text);
    p.end();
    logo.save(dir + "/about_logo.png");
}

void DrawFlag(const QString& dir) {
    QImage flag(40, 40, QImage::Format_ARGB32);
    flag.fill(Qt::transparent);
    QPainter p(&flag);
    p.setRenderHint(QPainter::Antialiasing);
    // Six stripes for the six languages, on a waving banner.
    const QColor stripes[] = {QColor(200, 30, 40), QColor(250, 200, 30),  QColor(30, 30, 30),
                              QColor(30, 80, 200), QColor(250, 250, 250), QColor(30, 150, 70)};
    for (int k = 0; k < 6; ++k) {
        QPainterPath band;
        double y0 = 6 + k * 4.5, y1 = y0 + 4.5;
        band.moveTo(6, y0);
        band.cubicTo(16, y0 - 4, 24, y0 + 4, 36, y0);
        band.lineTo(36, y1);
        // Runs the top curve backwards, 4.5 lower, so it matches the top edge of the next stripe.
        band.cubicTo(24, y1 + 4, 16, y1 - 4, 6, y1);
        band.closeSubpath();
        p.fillPath(band, stripes[k]);
    }
    // Drawn after the stripes: the pole covers x from 3.75 to 6.25 and so hides their left ends at
    // 6.
    p.setPen(QPen(QColor(90, 60, 20), 2.5));
    p.drawLine(QPointF(5, 4), QPointF(5, 38));
    p.end();
    flag.save(dir + "/language_flag.png");
}

// The installer's own pictures, on the installer windows' grey (192, 192, 192).
void DrawInstaller(const QString& dir) {
    const QColor grey(192, 192, 192), red(200, 20, 30);
    {
        const int fw = 47, fh = 41, frames = 16;
        QImage strip(fw * frames, fh, QImage::Format_RGB32);
        strip.fill(grey);
        QPainter p(&strip);
        p.setRenderHint(QPainter::Antialiasing);
        for (int f = 0; f < frames; ++f) {
            p.save();
            p.setClipRect(fw * f, 0, fw, fh);
            // Angle, face and side follow the same formulas as in DrawDice; change both places
            // together if the two strips are to keep matching.
            double angle = f * 90.0 / frames * 4;
            int face = 1 + (f / 4) % 6 * 2 % 6;
            double side = 27 - 3 * std::abs(std::sin(qDegreesToRadians(angle * 2)));
            DieFace(p, QPointF(fw * f + fw / 2.0, fh / 2.0), angle, side, red, Qt::white, face,
                    false);
            p.restore();
        }
        p.end();
        strip.save(dir + "/setup_die.png");
    }
    {
        QImage face(32, 32, QImage::Format_RGB32);
        face.fill(Qt::white);
        QPainter p(&face);
        p.setRenderHint(QPainter::Antialiasing);
        DieFace(p, QPointF(16, 16), 0, 28, red, Qt::white, 6, false);
        p.end();
        face.save(dir + "/die_face.png");
    }
    {
        QImage logo(142, 26, QImage::Format_RGB32);
        logo.fill(grey);
        QPainter p(&logo);
        p.setRenderHint(QPainter::Antialiasing);
        QFont f("DejaVu Serif", 10, QFont::Bold);
        f.setPixelSize(22);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        QPainterPath text;
        text.addText(0, 0, f, "MARLOWEN");
        // Scaled to fit the logo's 142 x 26 with a pixel to spare on each side.
        QRectF b = text.boundingRect();
        // The smaller factor serves both directions, which keeps the letters' proportions. Bounds
        // of 184 x 20 give min(0.75, 1.1) = 0.75, so the text becomes 138 x 15.
        const double fit = std::min(138 / b.width(), 22 / b.height());
        text = QTransform::fromScale(fit, fit).map(text);
        // Scaling moved the centre, so the bounds are taken again before centring.
        b = text.boundingRect();
        // Centred at 70, not 71, to leave room for the shadow: text 138 wide ends at 139 and its
        // shadow at 140.5.
        text.translate(70 - b.center().x(), 13 - b.center().y());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 90, 90));
        p.drawPath(text.translated(1.5, 1.5));
        p.setBrush(QColor(150, 10, 20));
        p.drawPath(text);
        p.end();
        logo.save(dir + "/setup_logo.png");
    }
    auto icon = [&](const char* name, int w, int h, auto draw) {
        QImage img(w, h, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
        // The painter has to be finished with the image before it is saved.
        p.end();
        img.save(dir + "/" + name);
    };
    icon("icon_ok.png", 32, 32, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 160, 60));
        p.drawEllipse(QRectF(1, 1, 30, 30));
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(9, 16), QPointF(14, 22), QPointF(23, 10)}));
    });
    icon("icon_stop.png", 32, 32, [](QPainter& p) {
        QPolygonF oct;
        for (int k = 0; k < 8; ++k) {
            double a = qDegreesToRadians(22.5 + 45.0 * k);
            oct << QPointF(16 + 15.5 * qCos(a), 16 + 15.5 * qSin(a));
        }
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(QColor(200, 20, 20));
        p.drawPolygon(oct);
        QFont f("DejaVu Sans", 8, QFont::Bold);
        f.setPixelSize(9);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, "STOP");
    });
    icon("icon_qmark.png", 42, 40, [](QPainter& p) {
        QFont f("DejaVu Serif", 10, QFont::Black);
        f.setPixelSize(38);
        p.setFont(f);
        p.setPen(QColor(90, 90, 90));
        // The rectangle runs past the picture on purpose: moving it by 3 moves the centred shadow
        // by 3.
        p.drawText(QRectF(3, 3, 42, 40), Qt::AlignCenter, "?");
        p.setPen(QColor(250, 210, 20));
        p.drawText(QRectF(0, 0, 42, 40), Qt::AlignCenter, "?");
    });
    icon("marlowen.png", 256, 256, [&](QPainter& p) {
        QLinearGradient felt(0, 0, 0, 256);
        felt.setColorAt(0, QColor(20, 110, 50));
        felt.setColorAt(1, QColor(5, 60, 25));
        p.setPen(QPen(QColor(200, 160, 40), 8));
        p.setBrush(felt);
        p.drawRoundedRect(QRectF(8, 8, 240, 240), 40, 40);
        DieFace(p, QPointF(100, 140), -15, 110, red, Qt::white, 5, false);
        // Drawn second, so it lies over the first die where they overlap. Positive angles turn
        // clockwise, so the two dice lean opposite ways.
        DieFace(p, QPointF(170, 92), 20, 90, QColor(230, 230, 230), Qt::black, 3, false);
    });
}

}  // namespace

int main(int argc, char** argv) {
    // Needed before any font or text is used. It also takes Qt's own options out of argc and argv,
    // so the test below sees what is left.
    QGuiApplication app(argc, argv);
    QString dir = argc > 1 ? argv[1] : ".";
    DrawIcons(dir);
    DrawDice(dir);
    DrawLogo(dir);
    DrawFlag(dir);
    // Relative to the output folder, and a separate folder because icon names such as icon_ok.png
    // occur in both sets. Both folders must exist already, as QImage::save creates none.
    DrawInstaller(dir + "/../installer/pictures");
    std::puts("pictures drawn");
    return 0;
}

/*
 * Draws a list of headed text sections into an off-screen image, which a child widget then copies
 * to the screen. DrawPicPath reads the sections and the two scroll bars' values, lays the text out
 * from scratch and asks the picture to repaint; the picture's own paintEvent does no layout. A
 * scroll or a resize leads back to DrawPicPath, so the image follows the picture's size and the
 * bars. The dialog runs modally and is registered as an open form from the end of its constructor
 * until its destructor.
 */
#include "files/frmPath.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

#include "files/path_list.h"
#include "game/state.h"
#include "game/window_helpers_qt.h"
#include "platform/qt/bar_scrolling_qt.h"
#include "platform/qt/window_buttons_qt.h"
#include "table/draw/state.h"
#include "ui/dialog_drawing_qt.h"

namespace marlowen {

namespace {

// The design size, twips.
constexpr double kDesignWidth = 9408, kDesignHeight = 6732;
constexpr int kMargin = 240 / kTwipsPerPixel;  // the picture's Left and Top

QFont PathFont(int size, bool bold) {
    QFont font("Arial");
    font.setPointSize(size);
    font.setBold(bold);
    return font;
}

}  // namespace

frmPath::frmPath(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName("frmPath");
    platform::KeepOffMinimiseAndMaximise(this);
    picpath = new PathPicture(this);
    picpath->setObjectName("picpath");
    picpath->move(kMargin, kMargin);
    // The bars are children of the picture, so they lie over its image and their geometry is in
    // the picture's coordinates.
    vsbPath = new QScrollBar(Qt::Vertical, picpath);
    vsbPath->setObjectName("vsbPath");
    // The range counts steps, not pixels, and does not follow the list's length; DrawPicPath turns
    // a step into one heading line.
    vsbPath->setRange(0, 50);
    vsbPath->setPageStep(17);
    vsbPath->setSingleStep(1);
    hsbPath = new QScrollBar(Qt::Horizontal, picpath);
    hsbPath->setObjectName("hsbPath");
    hsbPath->setRange(0, 50);
    hsbPath->setPageStep(10);
    hsbPath->setSingleStep(1);
    for (QScrollBar* bar : {vsbPath, hsbPath}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] { DrawPicPath(); });
        connect(bar, &QScrollBar::sliderMoved, this, [this] { DrawPicPath(); });
    }
    platform::ScrollWithBars(picpath, vsbPath, hsbPath);
    resize(static_cast<int>(kDesignWidth / kTwipsPerPixel),
           static_cast<int>(kDesignHeight / kTwipsPerPixel));
    // Placed after resize(), because the outer size passed to PlaceForm is measured from the
    // window.
    Form_Load(owner);
    RegisterForm();
}

frmPath::~frmPath() {
    UnregisterForm();
}

void frmPath::SetPathCaption() {
    const std::string caption = PathWindowCaption();
    // An empty caption leaves the present title standing.
    if (!caption.empty()) setWindowTitle(QString::fromStdString(caption));
}

void frmPath::Form_Load(QWidget* owner) {
    SetPathCaption();
    PlaceForm(this, 2, owner, 0, 0, OuterWidthTwips(this), OuterHeightTwips(this));
}

void frmPath::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromRgbValue(TableColor[46]));
    DrawBevelFrame(painter, false, 2, picpath->geometry());
    DrawFormBorder3D(painter, *this);
}

void frmPath::resizeEvent(QResizeEvent*) {
    const int L = picpath->x(), T = picpath->y();
    const int inner_w = width(), inner_h = height();
    // The picture keeps its margin on both sides but never shrinks below four margins: with L at
    // 16, a window 97 wide gives 65, and 96 or less gives 64.
    picpath->resize(6 * L >= inner_w ? 4 * L : inner_w - 2 * L,
                    6 * T >= inner_h ? 4 * T : inner_h - 2 * T);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int vsb_left = picpath->width() - bar + 1;
    const int hsb_top = picpath->height() - bar + 1;
    // The +1 and -1 cancel out: a picture 600 wide with bars of 16 puts this bar at 584, flush
    // right. Both bars stop short of the shared corner.
    vsbPath->setGeometry(vsb_left - 1, 0, bar, hsb_top - 1);
    hsbPath->setGeometry(0, hsb_top - 1, vsb_left - 1, bar);
    DrawPicPath();
    update();
}

void frmPath::DrawPicPath() {
    QImage& image = picpath->image;
    image = QImage(picpath->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // A point size must be positive, so zero or less falls back to 11.
    const int F = FontSize > 0 ? FontSize : 11;
    // Step 1: the value column moves one "W" (at size 9) a step of the horizontal bar.
    const int x0 =
        30 - static_cast<int>(std::lround(hsbPath->value() *
                                          QFontMetrics(PathFont(9, false)).horizontalAdvance("W")));
    // Step 2: the line height at the headings' size.
    const int h = QFontMetrics(PathFont(F + 2, false)).height();
    // With h at 20 and the bar at 3, drawing starts at -56; lines above the image are clipped.
    int y = 4 - h * vsbPath->value();
    // Here y is the line's top, so the ascent is added to reach the baseline. Each call advances y
    // by its own font's height, letting mixed sizes stack.
    auto print = [&](int x, const QString& text, const QFont& font, const QColor& colour) {
        p.setFont(font);
        p.setPen(colour);
        const QFontMetrics m(font);
        p.drawText(x, y + m.ascent(), text);
        y += m.height();
    };
    for (const PathSection& section : PathWindowSections()) {
        // Step 3.1: the heading, white bold on a blue box.
        const QFont heading = PathFont(F + 2, true);
        const QString title = QString::fromStdString(section.heading);
        // Filled before the heading is printed, since print moves y on and the box would otherwise
        // cover the text.
        p.fillRect(
            QRect(QPoint(4, y), QPoint(QFontMetrics(heading).horizontalAdvance(title) + 7, y + h)),
            QColor(0, 0, 255));
        print(6, title, heading, Qt::white);
        // Step 3.2: the value, or the seats' names and files.
        const QFont plain = PathFont(F, false);
        if (!section.per_seat) {
            print(x0, QString::fromStdString(section.value), plain, Qt::black);
        } else if (section.seats.empty()) {
            // An empty line keeps a value row under the heading when there are no seats.
            print(x0, QString(), plain, Qt::black);
        } else {
            for (const PathSeatLine& seat : section.seats) {
                // Names stay at a fixed x, while the paths below them shift with the horizontal
                // bar.
                print(6, QString::fromStdString(seat.name) + ":", PathFont(F, true), Qt::black);
                print(x0, QString::fromStdString(seat.path), plain, Qt::black);
            }
        }
        // Step 3.3: a line across the picture.
        p.setPen(Qt::black);
        // With y at 100 the line falls on 104 and the next section starts at 105, just beneath it.
        p.drawLine(0, y + 4, image.width(), y + 4);
        y += 5;
    }
    p.end();
    picpath->update();
}

void PathPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

void ShowPathWindow(QWidget* owner) {
    frmPath window(owner);
    window.exec();
}

}  // namespace marlowen

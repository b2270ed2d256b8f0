#include "game/window_helpers_qt.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "base/numbers.h"
#include "game/placement.h"
#include "game/state.h"
#include "online/state.h"
#include "platform/qt/qt_platform.h"
#include "table/draw/state.h"
#include "table/window/frmCrapTable.h"

namespace marlowen {
namespace {

// The frame round the inner area, in pixels: taken from the window system once the
// window is shown; before that the window has none of its own yet.
QMargins FrameOf(QWidget* w) {
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

}  // namespace

double OuterWidthTwips(QWidget* w) {
    const QMargins m = FrameOf(w);
    return (w->width() + m.left() + m.right()) * double(TwipsPerPixelX);
}

double OuterHeightTwips(QWidget* w) {
    const QMargins m = FrameOf(w);
    return (w->height() + m.top() + m.bottom()) * double(TwipsPerPixelY);
}

void PlaceForm(QWidget* window, int mode, QWidget* owner, double left, double top, double width,
               double height) {
    if (!window || window->isMinimized() || window->isMaximized()) return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect work = screen->availableGeometry();
    const int tx = TwipsPerPixelX, ty = TwipsPerPixelY;
    PlacementRequest r;
    r.mode = mode;
    r.given = {left, top, width, height};
    r.work = {work.left() * double(tx), work.top() * double(ty), work.width() * double(tx),
              work.height() * double(ty)};
    if (owner)
        r.owner = {owner->frameGeometry().left() * double(tx),
                   owner->frameGeometry().top() * double(ty), OuterWidthTwips(owner),
                   OuterHeightTwips(owner)};
    r.present_width = OuterWidthTwips(window);
    r.present_height = OuterHeightTwips(window);
    const double side = SideFrameTwips(r.present_width, window->width(), tx);
    r.top_frame = TopFrameTwips(r.present_height, window->height(), ty, side);
    const Placement p = ComputePlaceForm(r);
    if (!p.moved) return;
    // Outer measures in, inner size out: the frame keeps its own size.
    const QMargins m = FrameOf(window);
    const int w =
        std::max(1, static_cast<int>(std::lround(p.place.width / tx)) - m.left() - m.right());
    const int h =
        std::max(1, static_cast<int>(std::lround(p.place.height / ty)) - m.top() - m.bottom());
    window->resize(w, h);
    window->move(static_cast<int>(std::lround(p.place.left / tx)),
                 static_cast<int>(std::lround(p.place.top / ty)));
}

int FitFontSize(const QString& text, int width) {
    frmCrapTable* table = frmCrapTable::Instance();
    int size = FontSize;
    for (; size > 6; --size) {
        const QFontMetrics fm(platform::WindowFont("Arial", size, false));
        if (fm.horizontalAdvance(text) <= width) break;
    }
    if (table) table->picToolsFont = platform::WindowFont("Arial", size, false);
    return size;
}

void ColorAmountTextBox(QLineEdit* box) {
    if (!box) return;
    const double v = LeadingNumber(box->text().toStdString());
    const QColor c = v < 0    ? platform::ColorFromRgbValue(NegativeAmountColor)
                     : v == 0 ? QColor(0, 0, 0)
                              : QColor(0, 0, 255);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, c);
    box->setPalette(pal);
}

void PaintOnlineBetStatus() {
    frmCrapTable* table = frmCrapTable::Instance();
    if (!table || (OnlineState != 4 && OnlineState != 5)) return;
    QImage& img = table->picOnlineStatus;
    if (img.isNull()) return;
    QPainter p(&img);
    const int sw = img.width(), sh = img.height();
    QString text;
    if (OnlineState == 4) {
        p.fillRect(img.rect(), QColor(230, 230, 230));
        if (CountdownStart <= 0 || CountdownLeft <= 0) {
            p.fillRect(0, 0, sw, sh, QColor(0, 255, 0));
        } else {
            const double from = (1.0 - double(CountdownLeft) / CountdownStart) * sw;
            const QColor c = CountdownLeft <= 5    ? QColor(255, 180, 0)
                             : CountdownLeft <= 10 ? QColor(255, 242, 17)
                                                   : QColor(0, 255, 0);
            p.fillRect(QRectF(from, 0, sw - from, sh), c);
        }
        p.setPen(Qt::black);
        text = "Place your bets";
    } else {
        p.fillRect(img.rect(), QColor(255, 0, 0));
        p.setPen(Qt::white);
        text = "No more bets";
    }
    // A raised bevel 8 pixels deep round the inner rectangle.
    const QRect inner(8, 8, sw - 16, sh - 16);
    for (int k = 0; k < 8; ++k) {
        const QRect r = inner.adjusted(-k - 1, -k - 1, k, k);
        const QPen pen = p.pen();
        p.setPen(QColor(255, 255, 255, 150));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(0, 0, 0, 110));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(pen);
    }
    const QFont f = platform::WindowFont("Arial", 9, false);
    p.setFont(f);
    const QFontMetrics fm(f);
    const int x = (sw - fm.horizontalAdvance(text)) / 2, y = (sh - fm.height()) / 2;
    p.drawText(x, y + fm.ascent(), text);
    p.end();
    table->RefreshOnlineStatus();
}

}  // namespace marlowen

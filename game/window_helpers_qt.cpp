#include "game/window_helpers_qt.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "base/numbers.h"
#include "game/placement.h"
#include "game/state.h"
#include "game/window_place_qt.h"
#include "online/state.h"
#include "platform/qt/qt_platform.h"
#include "table/draw/state.h"
#include "table/window/table_window_qt.h"

namespace marlowen {
namespace {

// The frame the window system drew round the last of the program's windows that had one.
// A window not shown yet has no frame of its own: it is sized on the frame its first
// showing will most likely bring, so that the outer size asked for is the outer size got.
QMargins g_known_frame;

QMargins OwnFrame(const QWidget* w) {
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    const QMargins m(inner.left() - outer.left(), inner.top() - outer.top(),
                     outer.right() - inner.right(), outer.bottom() - inner.bottom());
    // While the window system frames a window its frame may be read before it is one: a
    // frame window still smaller than the window it is to hold, which reads as a frame
    // narrower than none. That is no frame yet.
    if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0) return {};
    return m;
}

// Places a window once more when its first frame turns out other than the frame it was
// sized on, or at another corner than the one it was shown at: the window system hands
// the frame over only after the window is shown, and a window resized as it is shown
// (its own layout making it larger than the size kept, as a window system that sizes
// windows in steps of two pixels on a desktop scaled by 1.5 keeps it smaller) or moved
// onto the screen then is put with its inner corner where its frame's should be, lower
// by the title bar at every opening or with its title bar above the screen.
class FrameWatch final : public QObject {
  public:
    FrameWatch(QWidget* window, int mode, const QWidget* owner, TwipsRect given, QMargins assumed)
        : QObject(window),
          window_(window),
          owner_(owner),
          mode_(mode),
          given_(given),
          assumed_(assumed),
          size_(window->size()),
          // Placed while the table window is shown, not reopened with the game at start-up.
          table_shown_(TableWindow() && TableWindow()->isVisible()) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::UpdateRequest:
            case QEvent::Paint:
            case QEvent::WindowActivate:
                break;
            default:
                return false;
        }
        // The frame comes with the first showing or not at all (a window system that
        // draws none): the watch does not outlive that showing by much.
        if (event->type() == QEvent::Show && !timing_) {
            timing_ = true;
            QTimer::singleShot(kFramedWithinMs, this, [this] { deleteLater(); });
            // Not framed yet, the window stands at its frame's corner.
            if (!FramedYet(window_)) corner_ = window_->pos();
        }
        if (done_ || !window_->isVisible()) return false;
        const QMargins own = OwnFrame(window_);
        if (own.isNull()) return false;
        done_ = true;
        g_known_frame = own;
        // The window was resized meanwhile (by its own layout or the user): that size stands.
        if (own != assumed_ && SameSize(window_->size(), size_)) {
            const QWidget* owner = mode_ == 2 ? owner_.data() : window_;
            if (mode_ != 2 || owner) {
                PlaceForm(window_, mode_, owner, given_.left, given_.top, given_.width,
                          given_.height);
                // Placed again, it opens on the screen as at its showing, a window of its
                // own clear of the windows kept above the table.
                FitWindowToScreen(window_);
                if (!window_->parentWidget() && table_shown_) KeepClearOfKeptAboveWindows(window_);
                // Moved by its own corner, which the program's pixels hold rounded from the
                // screen's, a framed window lands a screen pixel off its place on a desktop
                // scaled by 1.5 or 2 (its side frame is one screen pixel): the X server is
                // asked for its frame's corner at the pixel that corner names.
                PutFrameOnItsPixel(window_);
            }
        } else if (corner_ && window_->frameGeometry().topLeft() != *corner_) {
            window_->move(*corner_);
            PutFrameOnItsPixel(window_);
        }
        deleteLater();
        return false;
    }

  private:
    // On a desktop scaled by a fraction the window system holds a window's size in the
    // screen's pixels, which the program's pixels fall between: the size it hands back may
    // be one pixel smaller or larger than the one asked for, and is the same size.
    bool SameSize(const QSize& a, const QSize& b) const {
        const double dpr = window_->devicePixelRatioF();
        const int slack = dpr == std::floor(dpr) ? 0 : 1;
        return std::abs(a.width() - b.width()) <= slack &&
               std::abs(a.height() - b.height()) <= slack;
    }

    QWidget* window_;
    QPointer<const QWidget> owner_;
    int mode_;
    TwipsRect given_;
    QMargins assumed_;
    QSize size_;
    std::optional<QPoint> corner_;  // the frame's, as shown
    bool table_shown_;
    bool done_ = false;
    bool timing_ = false;
};

bool Watched(const QWidget* window) {
    for (const QObject* child : window->children())
        if (dynamic_cast<const FrameWatch*>(child)) return true;
    return false;
}

}  // namespace

bool DrawnWithFrame(const QWidget* w) {
    return w->isWindow() && !(w->windowFlags() & Qt::FramelessWindowHint);
}

bool FramedYet(const QWidget* w) {
    return !OwnFrame(w).isNull();
}

QMargins WindowFrame(const QWidget* w) {
    if (!w || !DrawnWithFrame(w)) return {};
    const QMargins own = OwnFrame(w);
    if (!own.isNull()) {
        g_known_frame = own;
        return own;
    }
    return g_known_frame;
}

void SetKnownWindowFrame(const QMargins& frame) {
    g_known_frame = frame;
}

QRect OuterPlace(const QWidget* w) {
    const QMargins m = WindowFrame(w);
    // Before its first showing a window's place is the frame's corner it was moved to.
    const QPoint corner = FramedYet(w) ? w->frameGeometry().topLeft() : w->pos();
    return QRect(corner, w->size().grownBy(m));
}

double OuterWidthTwips(QWidget* w) {
    return OuterPlace(w).width() * double(TwipsPerPixelX);
}

double OuterHeightTwips(QWidget* w) {
    return OuterPlace(w).height() * double(TwipsPerPixelY);
}

void PlaceForm(QWidget* window, int mode, const QWidget* owner, double left, double top,
               double width, double height) {
    if (!window || window->isMinimized() || window->isMaximized()) return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect work = screen->availableGeometry();
    const int tx = TwipsPerPixelX, ty = TwipsPerPixelY;
    // Every measure here is the outer window's, frame included: the place that is stored
    // is the place that comes back, framed or not yet.
    const QMargins m = WindowFrame(window);
    const bool framed_yet = FramedYet(window);
    const QRect outer = OuterPlace(window);
    PlacementRequest r;
    r.mode = mode;
    r.given = {left, top, width, height};
    r.work = {work.left() * double(tx), work.top() * double(ty), work.width() * double(tx),
              work.height() * double(ty)};
    if (owner) {
        const QRect o = OuterPlace(owner);
        r.owner = {o.left() * double(tx), o.top() * double(ty), o.width() * double(tx),
                   o.height() * double(ty)};
    }
    r.present_width = outer.width() * double(tx);
    r.present_height = outer.height() * double(ty);
    const double side = SideFrameTwips(r.present_width, window->width(), tx);
    r.top_frame = TopFrameTwips(r.present_height, window->height(), ty, side);
    const Placement p = ComputePlaceForm(r);
    if (!p.moved) return;
    // Outer measures in, inner size out: the frame keeps its own size. The place is the
    // frame's corner, framed or not yet.
    const int w =
        std::max(1, static_cast<int>(std::lround(p.place.width / tx)) - m.left() - m.right());
    const int h =
        std::max(1, static_cast<int>(std::lround(p.place.height / ty)) - m.top() - m.bottom());
    window->resize(w, h);
    // A window with no place of its own yet opens at the screen's corner: over a table
    // window that fills the screen that is the table's menu bar, so it goes below it. It
    // is moved there at once: a shown window moved to the corner first would be drawn
    // there for a moment.
    const bool no_place_yet = width < 960 || height < r.top_frame || (left == 0 && top == 0);
    QRect place(QPoint(static_cast<int>(std::lround(p.place.left / tx)),
                       static_cast<int>(std::lround(p.place.top / ty))),
                window->size().grownBy(m));
    if (mode == 0 && no_place_yet) place = FitClearOfTableMenu(window, place);
    window->move(place.topLeft());
    // A place kept to a screen pixel the program's pixels do not name (a fraction of one on
    // a desktop scaled by 1.5) is asked for to that pixel once the window is framed.
    if (mode == 0 && !no_place_yet) {
        const QPointF exact(p.place.left / tx, p.place.top / ty);
        const QPoint pixel = ScreenPixelOf(window, exact);
        if (pixel != ScreenPixelOf(window, QPointF(place.topLeft())))
            PutFrameOnScreenOnceFramed(window, pixel, place.topLeft());
    }
    // Without a window system (offscreen) no frame comes to wait for.
    if (!framed_yet && DrawnWithFrame(window) && WindowSystemFrames() && !Watched(window))
        new FrameWatch(window, mode, owner, r.given, m);
    // Kept there once the table and the window stand where the window system leaves them.
    if (mode == 0 && no_place_yet) KeepClearOfTableMenu(window);
}

int FitFontSize(const QString& text, int width) {
    int size = FontSize;
    for (; size > 6; --size) {
        const QFontMetrics fm(platform::WindowFont("Arial", size, false));
        if (fm.horizontalAdvance(text) <= width) break;
    }
    SetTableToolsFont(platform::WindowFont("Arial", size, false));
    return size;
}

int TitleBarWidth(const QString& title) {
    QFont f = QGuiApplication::font();
    f.setBold(true);
    // The icon on the left, three buttons on the right, the label's margins and the
    // bar's border: openbox's own theme takes 114 px besides its title text (its bold
    // title font is a size below the program's); a few pixels more for other themes.
    constexpr int kIconAndButtons = 120;
    return QFontMetrics(f).horizontalAdvance(title) + kIconAndButtons;
}

QString WrapCaption(const QString& caption, const QFont& font, int width) {
    const QFontMetrics fm(font);
    auto shown = [](QString s) {
        return s.replace("&&", "&").remove(QRegularExpression("&(?=.)"));
    };
    if (caption.contains('\n') || fm.horizontalAdvance(shown(caption)) <= width) return caption;
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && fm.horizontalAdvance(shown(longer)) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines.push_back(line);
    return lines.join('\n');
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

namespace {

void PaintOnlineStatusPicture(QImage& img) {
    QPainter p(&img);
    // In the window's pixels: the picture may be made at the screen's.
    const QRectF whole(QPointF(), img.deviceIndependentSize());
    const int sw = whole.toRect().width(), sh = whole.toRect().height();
    QString text;
    if (OnlineState == 4) {
        p.fillRect(whole, QColor(230, 230, 230));
        if (CountdownStart <= 0 || CountdownLeft <= 0) {
            p.fillRect(whole, QColor(0, 255, 0));
        } else {
            const double from = (1.0 - double(CountdownLeft) / CountdownStart) * sw;
            const QColor c = CountdownLeft <= 5    ? QColor(255, 180, 0)
                             : CountdownLeft <= 10 ? QColor(255, 242, 17)
                                                   : QColor(0, 255, 0);
            p.fillRect(QRectF(from, 0, whole.width() - from, whole.height()), c);
        }
        p.setPen(Qt::black);
        text = "Place your bets";
    } else {
        p.fillRect(whole, QColor(255, 0, 0));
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
}

}  // namespace

void PaintOnlineBetStatus() {
    if (OnlineState != 4 && OnlineState != 5) {
        HideTableOnlineStatus();
        return;
    }
    PaintTableOnlineStatus(PaintOnlineStatusPicture);
}

}  // namespace marlowen

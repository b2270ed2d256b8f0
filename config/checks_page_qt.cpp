// The Checks/Dice page's two pickers: the check-set and dice-set samples, each a
// selector with a drop-down list under it, drawn from the same sprites the table uses.
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <functional>

#include "config/frmConfigure.h"
#include "config/settings_pages.h"
#include "config/settings_pages_qt.h"
#include "dice/state.h"
#include "dice/windows.h"
#include "game/state.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/surface_qt.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/draw.h"
#include "table/draw/state.h"
#include "table/geometry/state.h"
#include "table/sprites/sprites.h"
#include "table/sprites/state.h"

namespace marlowen {

namespace {

int Nearest(double x) {
    return static_cast<int>(std::nearbyint(x));
}

// What a framed box shows inside its edge: a kept image and a dotted mark drawn over it.
class SamplePicture final : public QWidget {
  public:
    explicit SamplePicture(QWidget* box) : QWidget(box) {
        setObjectName(box->objectName() + "Picture");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        Follow();
    }
    void Follow() {
        QWidget* box = parentWidget();
        setGeometry(1, 1, std::max(1, box->width() - 2), std::max(1, box->height() - 2));
    }
    // Clears the kept image to the box's background and hands over a surface to draw on.
    platform::QtSurface& Clear() {
        surface_ = std::make_unique<platform::QtSurface>(width(), height());
        surface_->Image().fill(parentWidget()->palette().color(QPalette::Window));
        return *surface_;
    }
    const QImage* Image() const { return surface_ ? &surface_->Image() : nullptr; }
    // The dotted rectangle over the image, in the picture's pixels; empty for none.
    std::function<QRect()> mark;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (surface_) p.drawImage(0, 0, surface_->Image());
        if (!mark) return;
        const QRect r = mark();
        if (r.isEmpty()) return;
        QPen pen(parentWidget()->palette().color(QPalette::WindowText));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }

  private:
    std::unique_ptr<platform::QtSurface> surface_;
};

class ChecksDicePickers final : public QObject {
  public:
    explicit ChecksDicePickers(frmConfigure& w) : QObject(&w), w_(w) {
        setObjectName("ChecksDicePickers");
        for (Kind k : {kChecks, kDice}) {
            Picker& p = pick_[k];
            p.selector = w.Control(k == kChecks ? "picChecksSelected" : "picDiceSelected");
            p.list = w.Control(k == kChecks ? "picChecks" : "picDice");
            p.arrow = w.Control(k == kChecks ? "imgChipsDnArw" : "imgDiceDnArw");
            p.sample = new SamplePicture(p.selector);
            p.rows = new SamplePicture(p.list);
            p.selector->setFocusPolicy(Qt::StrongFocus);
            p.list->setFocusPolicy(Qt::ClickFocus);
            for (QWidget* o : {p.selector, p.list, p.arrow}) o->installEventFilter(this);
        }
        pick_[kChecks].sample->mark = [this] {
            QWidget* s = pick_[kChecks].selector;
            if (!s->hasFocus()) return QRect();
            return QRect(QPoint(11, 6), QPoint(s->width() - 12, s->height() - 8));
        };
        pick_[kDice].sample->mark = [this] {
            SamplePicture* s = pick_[kDice].sample;
            if (!pick_[kDice].selector->hasFocus()) return QRect();
            return QRect(QPoint(17, 3), QPoint(s->width() - 19, s->height() - 4));
        };
        pick_[kChecks].rows->mark = [this] {
            const int g = CheckRowGap(pick_[kChecks].rows->height());
            const int top = Nearest(g / 2.0 + (CheckStyle - 1) * (g + 28.0));
            return QRect(QPoint(11, top), QPoint(pick_[kChecks].rows->width() - 11, top + g + 28));
        };
        pick_[kDice].rows->mark = [this] {
            const int s = w_.DiceSampleSize, g = kDiceRowGap;
            const int top = (g + s) * (DiceStyle - 1) + g / 2;
            return QRect(QPoint(17, top), QPoint(pick_[kDice].rows->width() - 19, top + s + g));
        };
        page_ = w.Control("picLayout");
        page_->installEventFilter(this);
        DrawSelectedChecks();
        DrawSelectedDice();
    }

    // The sample of the check set in use over the five denomination boxes; the table's
    // own image is built again, so it shows every change at once.
    void DrawSelectedChecks() {
        platform::QtSurface& s = pick_[kChecks].sample->Clear();
        const std::int32_t kept = CheckRadius;
        CheckRadius = kSampleCheckRadius;
        DrawChecksNDice();
        const int y = Nearest(pick_[kChecks].selector->height() / 2.0 - 1);
        for (int n = 1; n <= 5; ++n) DrawCheck(s, SampleX(n), y, n);
        CheckRadius = kept;
        DrawTable();
        pick_[kChecks].sample->update();
    }

    void DrawSelectedDice() {
        SamplePicture* pic = pick_[kDice].sample;
        platform::QtSurface& s = pic->Clear();
        const int size = w_.DiceSampleSize;
        if (size > 0) {
            const int y = Nearest((pic->height() - size) * 0.5);
            DrawDicePair(s, DiceStyle, y, size);
        }
        pic->update();
        if (DiceWindowOpen) LayoutDiceWindow(Die1, Die2);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        for (Kind k : {kChecks, kDice}) {
            Picker& p = pick_[k];
            if (watched == p.selector) return SelectorEvent(k, e);
            if (watched == p.list) return ListEvent(k, e);
            if (watched == p.arrow && e->type() == QEvent::MouseButtonPress) {
                const bool was_open = p.list->isVisible();
                p.selector->setFocus(Qt::MouseFocusReason);
                if (was_open) {
                    p.list->hide();
                    p.swallow_press = false;
                } else {
                    Open(k);
                }
                return true;
            }
        }
        if (watched == page_ && e->type() == QEvent::Show) DrawSelectedDice();  // shown again
        return false;
    }

  private:
    enum Kind { kChecks = 0, kDice = 1 };
    struct Picker {
        QWidget *selector = nullptr, *list = nullptr, *arrow = nullptr;
        SamplePicture *sample = nullptr, *rows = nullptr;
        bool swallow_press = false;  // the press that took the focus from the open list
    };

    int SampleX(int n) const {
        const QWidget* b0 = w_.Control("txtDenomination(0)");
        const QWidget* b1 = w_.Control("txtDenomination(1)");
        const QWidget* b2 = w_.Control("txtDenomination(2)");
        // The boxes stand in two staggered rows; the pitch is the step from one to the next.
        return CheckSampleX(n, b2->x() - b1->x(), b0->width());
    }

    void DrawDicePair(platform::Surface& s, std::int32_t set, int y, int size) const {
        const int w = pick_[kDice].sample->width();
        BuildDieImage(s, set, 3, Nearest(w * 0.5 - size - 5), y, size, size,
                      static_cast<platform::Colour>(TableColor[5]),
                      static_cast<platform::Colour>(TableColor[6]));
        BuildDieImage(s, set, 4, Nearest(w * 0.5 + 5), y, size, size,
                      static_cast<platform::Colour>(TableColor[7]),
                      static_cast<platform::Colour>(TableColor[8]));
    }

    std::int32_t& Style(Kind k) { return k == kChecks ? CheckStyle : DiceStyle; }
    std::int32_t Sets(Kind k) const { return k == kChecks ? kCheckSets : kDiceSets; }

    void DrawSample(Kind k) {
        if (k == kChecks)
            DrawSelectedChecks();
        else
            DrawSelectedDice();
    }

    // Opens the list with every set drawn on it, or closes it when it is open.
    void Open(Kind k) {
        Picker& p = pick_[k];
        if (p.list->isVisible()) {
            p.list->hide();
            return;
        }
        p.rows->Follow();
        platform::QtSurface& s = p.rows->Clear();
        std::int32_t& style = Style(k);
        if (style < 1 || style > Sets(k)) style = 1;
        if (k == kChecks) {
            const std::int32_t chosen = style, kept = CheckRadius;
            const int g = CheckRowGap(p.rows->height());
            CheckRadius = kSampleCheckRadius;
            for (int set = 1; set <= kCheckSets; ++set) {
                CheckStyle = set;
                DrawChecksNDice();
                for (int n = 1; n <= 5; ++n) DrawCheck(s, SampleX(n), set * (28 + g) - 14, n);
            }
            CheckStyle = chosen;
            CheckRadius = kept;
            DrawChecksNDice();
        } else {
            const int size = w_.DiceSampleSize, g = kDiceRowGap;
            for (int set = 1; set <= kDiceSets; ++set)
                DrawDicePair(s, set, g + (g + size) * (set - 1), size);
        }
        p.list->show();
        p.list->raise();
        p.list->setFocus(Qt::OtherFocusReason);
        p.rows->update();
    }

    // A press at list pixel y (inside the edge).
    void Choose(Kind k, double y) {
        if (k == kChecks) {
            CheckStyle = CheckSetAt(y, pick_[k].rows->height());
            DrawSelectedChecks();
        } else {
            DiceStyle = DiceSetAt(y, w_.DiceSampleSize);
            DrawChecksNDice();
            DrawSelectedDice();
        }
        pick_[k].rows->update();
    }

    void Step(Kind k, int step, bool on_list) {
        Style(k) = StepSet(Style(k), step, Sets(k));
        DrawSample(k);
        if (on_list) pick_[k].rows->update();
    }

    void CloseToSelector(Kind k) {
        pick_[k].list->hide();
        pick_[k].selector->setFocus(Qt::OtherFocusReason);
    }

    bool SelectorEvent(Kind k, QEvent* e) {
        Picker& p = pick_[k];
        switch (e->type()) {
            case QEvent::MouseButtonPress:
                if (p.swallow_press) {
                    p.swallow_press = false;
                    return true;
                }
                Open(k);
                return true;
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(e)->key();
                if (static_cast<QKeyEvent*>(e)->modifiers() &
                    (Qt::AltModifier | Qt::ControlModifier))
                    return false;
                if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                    Open(k);
                    DrawSample(k);
                    return true;
                }
                if (key == Qt::Key_Up || key == Qt::Key_Down) {
                    Step(k, key == Qt::Key_Up ? -1 : 1, false);
                    return true;
                }
                return key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Escape;
            }
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                p.sample->update();
                return false;
            case QEvent::Resize:
                p.sample->Follow();
                DrawSample(k);
                return false;
            default:
                return false;
        }
    }

    bool ListEvent(Kind k, QEvent* e) {
        Picker& p = pick_[k];
        switch (e->type()) {
            case QEvent::MouseButtonPress:
                Choose(k, static_cast<QMouseEvent*>(e)->position().y() - 1);
                return true;
            case QEvent::MouseButtonRelease:
                CloseToSelector(k);
                return true;
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(e)->key();
                if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                    CloseToSelector(k);
                    return true;
                }
                if (key == Qt::Key_Up || key == Qt::Key_Down) {
                    Step(k, key == Qt::Key_Up ? -1 : 1, true);
                    return true;
                }
                return key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Escape;
            }
            case QEvent::FocusOut:
                // A click on the selector closes the list; its press must not open it again.
                p.swallow_press = static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason &&
                                  QApplication::focusWidget() == p.selector;
                p.list->hide();
                return false;
            case QEvent::Resize:
                p.rows->Follow();
                return false;
            default:
                return false;
        }
    }

    frmConfigure& w_;
    QWidget* page_ = nullptr;
    Picker pick_[2];
};

ChecksDicePickers* Pickers(frmConfigure& w) {
    return w.findChild<ChecksDicePickers*>("ChecksDicePickers");
}

}  // namespace

void WireChecksPickers(frmConfigure& w, std::set<QString>& wired) {
    new ChecksDicePickers(w);
    (void)wired;
}

void DrawSelectedChecks(frmConfigure& w) {
    if (ChecksDicePickers* p = Pickers(w))
        p->DrawSelectedChecks();
    else
        DrawTable();
}

void DrawSelectedDice(frmConfigure& w) {
    if (ChecksDicePickers* p = Pickers(w)) p->DrawSelectedDice();
}

}  // namespace marlowen

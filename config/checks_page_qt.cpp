// The configuration window's Checks/Dice page: the check denominations, the dice action,
// the simulated roll rate, and the page's two pickers: the check-set and dice-set
// samples, each a selector with a drop-down list under it, drawn from the same sprites
// the table uses.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <cmath>
#include <functional>

#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "bets/state.h"
#include "config/configure_text.h"
#include "config/field_presets.h"
#include "config/odds_pages_qt.h"
#include "config/page_controls_qt.h"
#include "config/settings_pages.h"
#include "config/settings_pages_qt.h"
#include "config/sound_page.h"
#include "config/state.h"
#include "config/validation.h"
#include "dice/state.h"
#include "dice/windows.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/seats.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "odds/state.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/surface_qt.h"
#include "stats/summary/state.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/draw.h"
#include "table/draw/state.h"
#include "table/geometry/state.h"
#include "table/sprites/sprites.h"
#include "table/sprites/state.h"
#include "table/window/table_state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

namespace {

// The narrowest a list may be and still show its longest entry whole in its field (the
// roll units are long in Spanish and Italian at the small size).
int LeastListWidth(QWidget* w) {
    auto* list = qobject_cast<QComboBox*>(w);
    // Any widget that is not a combo box gives 0, which drops out of the std::max in Layout.
    if (!list) return 0;
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    QStyleOptionComboBox opt;
    opt.initFrom(list);
    opt.editable = list->isEditable();
    opt.frame = list->hasFrame();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                      QStyle::SC_ComboBoxEditField, list);
    // The style lays the field out in the list's present width, so the difference is what the
    // frame and arrow take. A list 160 wide with a field of 130 and a longest entry of 150 needs
    // 150 + 30 + 1 = 181.
    return widest + (list->width() - field.width()) + 1;
}

}  // namespace

// What a framed box shows inside its edge: a kept image and a dotted mark drawn over it.
class SamplePicture final : public QWidget {
  public:
    explicit SamplePicture(QWidget* box) : QWidget(box) {
        setObjectName(box->objectName() + "Picture");
        // The picture covers all of the box but its edge, so presses must fall through to the box,
        // where ChecksDicePickers has its event filter.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        Follow();
    }
    void Follow() {
        QWidget* box = parentWidget();
        // One pixel is left free on each side for the box's edge: a box of 281 by 46 gets a
        // picture of 279 by 44. The floor of 1 keeps a collapsed box from asking for an image
        // without pixels.
        setGeometry(1, 1, std::max(1, box->width() - 2), std::max(1, box->height() - 2));
    }
    // Clears the kept image to the box's background and hands over a surface to draw on.
    platform::QtSurface& Clear() {
        // The surface is made anew at the picture's present size, so Follow must come first when
        // the box has changed. References from an earlier Clear, and pointers from Image(), are
        // dead after this.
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
        // The mark is worked out at each paint, so a change of focus or of set needs just an
        // update(), not a new image.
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
    ChecksDicePickers(ConfigureWindow& w, ChecksPage& page) : QObject(&w), w_(w) {
        setObjectName("ChecksDicePickers");
        for (Kind k : {kChecks, kDice}) {
            Picker& p = pick_[k];
            p.selector = k == kChecks ? page.picChecksSelected : page.picDiceSelected;
            p.list = k == kChecks ? page.picChecks : page.picDice;
            p.arrow = k == kChecks ? page.imgChipsDnArw : page.imgDiceDnArw;
            if (k == kChecks) OwnGround(p);
            p.sample = new SamplePicture(p.selector);
            p.rows = new SamplePicture(p.list);
            p.selector->setFocusPolicy(Qt::StrongFocus);
            p.list->setFocusPolicy(Qt::ClickFocus);
            // The filters go on after both pictures exist, because a Resize caught here calls
            // Follow on them at once.
            for (QWidget* o : {p.selector, p.list, p.arrow}) o->installEventFilter(this);
        }
        pick_[kChecks].sample->mark = [this] {
            QWidget* s = pick_[kChecks].selector;
            // On the samples the mark shows keyboard focus; on the lists it shows the set in use,
            // whatever has the focus.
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
            // Open centres the checks of set n at n * (28 + g) - 14, and this frame has the same
            // middle. With a gap of 12, set 2 is centred at 66 and its frame runs from 46 to 86.
            // The two formulas must change together.
            const int top = Nearest(g / 2.0 + (CheckStyle - 1) * (g + 28.0));
            return QRect(QPoint(11, top), QPoint(pick_[kChecks].rows->width() - 11, top + g + 28));
        };
        pick_[kDice].rows->mark = [this] {
            const int s = w_.DiceSampleSize, g = kDiceRowGap;
            // This follows the rows DrawDicePair is given in Open, with half a gap above the dice.
            // For a size of 30 and a gap of 13, the dice of set 2 start at 56 and the frame at 43
            // + 6 = 49.
            const int top = (g + s) * (DiceStyle - 1) + g / 2;
            return QRect(QPoint(17, top), QPoint(pick_[kDice].rows->width() - 19, top + s + g));
        };
        page_ = page.page;
        page_->installEventFilter(this);
        DrawSelectedChecks();
        DrawSelectedDice();
    }

    // The sample of the check set in use over the five denomination boxes; the table's
    // own image is built again, so it shows every change at once.
    void DrawSelectedChecks() {
        platform::QtSurface& s = pick_[kChecks].sample->Clear();
        // CheckRadius is shared with the table, and DrawCheck is given neither radius nor set. The
        // radius is therefore switched and the sprites rebuilt before the sample is drawn.
        const std::int32_t kept = CheckRadius;
        CheckRadius = kSampleCheckRadius;
        DrawChecksNDice();
        // The picture starts one pixel inside the selector, hence the - 1: a selector 46 high puts
        // the centres at 22.
        const int y = Nearest(pick_[kChecks].selector->height() / 2.0 - 1);
        for (int n = 1; n <= 5; ++n) DrawCheck(s, SampleX(n), y, n);
        // The radius must be back before DrawTable, or the table would be drawn with checks of the
        // sample's size.
        CheckRadius = kept;
        DrawTable();
        pick_[kChecks].sample->update();
    }

    void DrawSelectedDice() {
        SamplePicture* pic = pick_[kDice].sample;
        platform::QtSurface& s = pic->Clear();
        const int size = w_.DiceSampleSize;
        // Layout works out DiceSampleSize; until it is positive the sample stays an empty
        // background.
        if (size > 0) {
            const int y = Nearest((pic->height() - size) * 0.5);
            DrawDicePair(s, DiceStyle, y, size);
        }
        pic->update();
        // An open dice window is laid out again with the dice it already has, so it follows a
        // change of set.
        if (DiceWindowOpen) LayoutDiceWindow(Die1, Die2);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        for (Kind k : {kChecks, kDice}) {
            Picker& p = pick_[k];
            if (watched == p.selector) return SelectorEvent(k, e);
            if (watched == p.list) return ListEvent(k, e);
            if (watched == p.arrow && e->type() == QEvent::MouseButtonPress) {
                // This has to be read before the focus moves: setFocus takes the focus from an
                // open list, and the list's FocusOut hides it.
                const bool was_open = p.list->isVisible();
                p.selector->setFocus(Qt::MouseFocusReason);
                if (was_open) {
                    p.list->hide();
                    // The move of focus above has the mouse as its reason and so sets the flag.
                    // Left set, it would eat the next real press on the selector.
                    p.swallow_press = false;
                } else {
                    Open(k);
                }
                return true;
            }
        }
        // Layout sizes the selector before it sets DiceSampleSize, so a redraw made on that Resize
        // still used the earlier size. This one uses the current size.
        if (watched == page_ && e->type() == QEvent::Show) DrawSelectedDice();  // shown again
        return false;
    }

  public:
    enum Kind { kChecks = 0, kDice = 1 };
    QWidget* Sample(Kind k) const { return pick_[k].sample; }

  private:
    struct Picker {
        QWidget *selector = nullptr, *list = nullptr, *arrow = nullptr;
        SamplePicture *sample = nullptr, *rows = nullptr;
        bool swallow_press = false;  // the press that took the focus from the open list
    };

    // The check sets are drawn on white, as on the strip the checks are made in: a
    // check's black outline and the black quarters of a "100" read on it whatever the
    // window's colours, which the sample and the list therefore do not take.
    static void OwnGround(Picker& p) {
        for (QWidget* w : {p.selector, p.list}) {
            QPalette colours = w->palette();
            colours.setColor(QPalette::Window, Qt::white);
            colours.setColor(QPalette::WindowText, Qt::black);
            w->setPalette(colours);
        }
    }

    int SampleX(int n) const {
        const QWidget* b0 = w_.Checks().txtDenomination[0];
        const QWidget* b1 = w_.Checks().txtDenomination[1];
        // Layout puts the boxes 50 apart though each is 71 wide, so the pitch cannot be taken from
        // the width; boxes 1 and 2 give it as the difference of their left edges.
        const QWidget* b2 = w_.Checks().txtDenomination[2];
        // The boxes stand in two staggered rows; the pitch is the step from one to the next.
        return CheckSampleX(n, b2->x() - b1->x(), b0->width());
    }

    void DrawDicePair(platform::Surface& s, std::int32_t set, int y, int size) const {
        // The two dice stand 5 pixels either side of the middle: in a width of 200 with size 30
        // they start at 65 and 105. The width is the sample's even when the surface is the list's,
        // so the pairs line up with the sample above.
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
        // Qt holds back resize events for a hidden widget, so the rows may still have an old size.
        // They are fitted here, before Clear takes its size from them.
        p.rows->Follow();
        platform::QtSurface& s = p.rows->Clear();
        std::int32_t& style = Style(k);
        // A set number out of range is replaced by 1 in the global itself, through the reference,
        // since the mark and the sprites are both worked out from it.
        if (style < 1 || style > Sets(k)) style = 1;
        if (k == kChecks) {
            const std::int32_t chosen = style, kept = CheckRadius;
            const int g = CheckRowGap(p.rows->height());
            CheckRadius = kSampleCheckRadius;
            for (int set = 1; set <= kCheckSets; ++set) {
                CheckStyle = set;
                // The sprites hold one set at a time, so they are rebuilt for every row of the
                // list.
                DrawChecksNDice();
                for (int n = 1; n <= 5; ++n) DrawCheck(s, SampleX(n), set * (28 + g) - 14, n);
            }
            CheckStyle = chosen;
            CheckRadius = kept;
            // With the chosen set and the table's radius back in place, the shared sprites are
            // built once more; otherwise the table would go on with the last set of the list at
            // sample size.
            DrawChecksNDice();
        } else {
            const int size = w_.DiceSampleSize, g = kDiceRowGap;
            for (int set = 1; set <= kDiceSets; ++set)
                DrawDicePair(s, set, g + (g + size) * (set - 1), size);
        }
        p.list->show();
        // The list drops over the denomination boxes, which were created after it and would
        // otherwise be stacked above it.
        p.list->raise();
        // The list must hold the focus while it is open, because losing it is what closes the
        // list. It has to be shown first, as a hidden widget cannot take the focus.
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
        // The new set is in force at once, whether the list is open or not. The rows already show
        // every set, so on the list just the mark has to move.
        Style(k) = StepSet(Style(k), step, Sets(k));
        DrawSample(k);
        if (on_list) pick_[k].rows->update();
    }

    void CloseToSelector(Kind k) {
        pick_[k].list->hide();
        // The reason given is not the mouse, so swallow_press stays clear and the next press on
        // the selector opens the list again.
        pick_[k].selector->setFocus(Qt::OtherFocusReason);
    }

    bool SelectorEvent(Kind k, QEvent* e) {
        Picker& p = pick_[k];
        switch (e->type()) {
            case QEvent::MouseButtonPress:
                // Qt moves the focus before it delivers the press. When the list was open, its
                // FocusOut has therefore already hidden it, and Open would find it closed and show
                // it again.
                if (p.swallow_press) {
                    p.swallow_press = false;
                    return true;
                }
                Open(k);
                return true;
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(e)->key();
                // Keys with Alt or Ctrl go on to Qt, so menu and shortcut keys keep working while
                // the selector has the focus.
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
                // Tab, Backtab and Escape pass through for moving the focus and for the window;
                // other keys, such as letters, end here.
                return key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Escape;
            }
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                p.sample->update();
                return false;
            case QEvent::Resize:
                // Follow goes before the redraw because Clear takes the new image's size from the
                // picture.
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
                // The press comes in the list's own pixels; taking off 1 for the edge gives the
                // pixels the rows are drawn in. The choice is made on the press, and the list
                // stays up until the release, so the mark is seen on the new set.
                Choose(k, static_cast<QMouseEvent*>(e)->position().y() - 1);
                return true;
            case QEvent::MouseButtonRelease:
                CloseToSelector(k);
                return true;
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(e)->key();
                if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                    // The set was already stored by the arrow keys, so accepting it is no more
                    // than closing the list.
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
                // Every loss of focus closes the list, be it by a click elsewhere, by Tab or by
                // another window coming forward.
                p.list->hide();
                return false;
            case QEvent::Resize:
                // The rows are not redrawn here, as Open draws them afresh each time the list is
                // shown.
                p.rows->Follow();
                return false;
            default:
                return false;
        }
    }

    ConfigureWindow& w_;
    QWidget* page_ = nullptr;
    Picker pick_[2];
};

void ChecksPage::WirePickers(Wired&) {
    // The window owns the object; pickers_ is a plain pointer that must not be deleted here. The
    // constructor draws both samples, so the page's widgets have to exist by now.
    pickers_ = new ChecksDicePickers(w, *this);
}

void ChecksPage::DrawSelectedChecks() {
    // Without pickers there is no sample to draw, but a changed denomination still has to reach
    // the table.
    if (pickers_)
        pickers_->DrawSelectedChecks();
    else
        DrawTable();
}

void ChecksPage::DrawSelectedDice() {
    if (pickers_) pickers_->DrawSelectedDice();
}

QWidget* ChecksPage::ChecksSample() const {
    return pickers_ ? pickers_->Sample(ChecksDicePickers::kChecks) : nullptr;
}

QWidget* ChecksPage::DiceSample() const {
    return pickers_ ? pickers_->Sample(ChecksDicePickers::kDice) : nullptr;
}

// Marks the roll-rate box on every key and commits it before its unit list opens.
class RollRateBox final : public QObject {
  public:
    RollRateBox(ConfigureWindow& w, QLineEdit* box, QComboBox* units)
        : QObject(&w), w_(w), box_(box), units_(units) {
        setObjectName("RollRateBox");
        box_->installEventFilter(this);
        units_->installEventFilter(this);
        connect(units_, &QComboBox::currentIndexChanged, this, [this] { Show(); });
        connect(box_, &QLineEdit::textChanged, this, [this] { ColorAmountTextBox(box_); });
        Show();
    }
    // True when nothing waits or the typed rate was stored.
    bool Commit() {
        if (box_->property("marker").toString() != "changed") return true;
        if (!ValidateRollRate(units_->currentIndex(), box_->text().toStdString())) {
            // The marker stays on a refused rate, so the next Commit checks the box again instead
            // of letting it through.
            box_->setFocus();
            return false;
        }
        box_->setProperty("marker", QString());
        return true;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Keys that carry text, such as digits and Backspace, set the marker; arrow keys and a
        // lone Shift carry none and leave it alone.
        if (watched == box_ && e->type() == QEvent::KeyPress &&
            !static_cast<QKeyEvent*>(e)->text().isEmpty())
            box_->setProperty("marker", QString("changed"));
        // The filter sees the press or key before the combo box does. The typed rate is thus
        // checked in the unit it was typed for, before a change of unit makes Show write over the
        // box. Alt is included because Alt+Down opens the list.
        if (watched == units_ && (e->type() == QEvent::MouseButtonPress ||
                                  (e->type() == QEvent::KeyPress &&
                                   (static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4 ||
                                    static_cast<QKeyEvent*>(e)->modifiers() & Qt::AltModifier))))
            Commit();
        return false;
    }

  private:
    void Show() {
        // Setting the text sends no key press, so a rate written here is not marked as typed and
        // Commit has nothing to store. The colour is then set directly and does not depend on
        // textChanged being handled.
        w_.Quietly(
            [&] { box_->setText(QString::fromStdString(RollRateText(units_->currentIndex()))); });
        ColorAmountTextBox(box_);
    }
    ConfigureWindow& w_;
    QLineEdit* box_;
    QComboBox* units_;
};

ChecksPage::ChecksPage(ConfigureWindow& window, QWidget* p) : ConfigurationPage(window, p) {
    picChecksSelected = Picture(p, "picChecksSelected");
    imgChipsDnArw = Arrow(p, "imgChipsDnArw");
    picChecks = Picture(p, "picChecks");
    // An explicit hide keeps the list closed when the page is shown; Qt would otherwise show it
    // along with its parent.
    picChecks->hide();
    picDiceSelected = Picture(p, "picDiceSelected");
    imgDiceDnArw = Arrow(p, "imgDiceDnArw");
    picDice = Picture(p, "picDice");
    picDice->hide();
    for (int i = 0; i < 5; ++i) txtDenomination[i] = Numeric(p, Indexed("txtDenomination", i));
    lblDenominations = Label(p, "lblDenominations", Qt::AlignCenter);
    chkUseCentsSymbol = Make<QCheckBox>(p, "chkUseCentsSymbol");
    chkAutoArrangeChips = Make<QCheckBox>(p, "chkAutoArrangeChips");
    lblDiceAction = Label(p, "lblDiceAction");
    for (int i = 0; i < 4; ++i)
        optDiceAction[i] = Make<QRadioButton>(p, Indexed("optDiceAction", i));
    lblSimRollRate = Label(p, "lblSimRollRate");
    cmbRollsPerTime = Make<QComboBox>(p, "cmbRollsPerTime");
    txtRollsPerHour = Numeric(p, "txtRollsPerHour", 4);
}

void ChecksPage::Layout() {
    const Measure m{w.font()};
    QWidget* checks = picChecksSelected;
    QWidget* dice = picDiceSelected;
    QWidget* chips_arrow = imgChipsDnArw;
    QWidget* dice_arrow = imgDiceDnArw;
    const int arrow = 17, sample_h = 46;
    Place(checks, 0, 0, 281, sample_h);
    Place(picChecks, 0, 0, 281, 5 * sample_h);
    Place(dice, 0, 0, w.TabWidth - arrow, sample_h);
    Place(chips_arrow, 0, 0, arrow, sample_h);
    Place(dice_arrow, 0, 0, arrow, sample_h);
    // Both samples with their arrows share the width, leaving three equal spaces. On a page 700
    // wide with a TabWidth of 180, the rest is 700 - 281 - 163 - 34 = 222, so g is 74, the dice
    // start at 446 and their arrow ends at 626.
    const int g = Div(page->width() - checks->width() - dice->width() - 2 * arrow, 3);
    SetLeft(checks, g);
    SetLeft(picChecks, g);
    SetLeft(chips_arrow, g + checks->width());
    const double dice_left = g + checks->width() + arrow + g;
    SetLeft(dice, dice_left);
    SetLeft(dice_arrow, dice_left + dice->width());
    // The last box ends at 5 + 200 + 71 = 276, so the five sit 5 pixels in from each end of the
    // 281 wide sample.
    for (int i = 0; i < 5; ++i) Place(txtDenomination[i], g + 5 + 50 * i, 0, 71, w.TabHeight);
    Place(lblDenominations, g, 0, checks->width(), w.RowHeight);
    for (QWidget* c : std::initializer_list<QWidget*>{chkUseCentsSymbol, chkAutoArrangeChips}) {
        // The "XXX" makes room for the check mark and its spacing beside the caption.
        Place(c, g, 0, m.W("XXX" + Caption(c)), w.RowHeight);
    }
    QWidget* action = lblDiceAction;
    Place(action, dice_left + 10, 0, m.W(Caption(action)), w.RowHeight);
    for (int i = 0; i < 4; ++i) {
        QWidget* o = optDiceAction[i];
        Place(o, action->x() + 10, 0, m.W("XXX" + Caption(o)), w.RowHeight);
    }
    QWidget* rate = lblSimRollRate;
    Place(rate, dice_left + 10, 0, m.W(Caption(rate)), w.TabHeight);
    QWidget* units = cmbRollsPerTime;
    QWidget* box = txtRollsPerHour;
    // The list's entries must be filled in by now, since their widths set the least width. The
    // rate box below takes its width from this one.
    Place(units, rate->x() + 10, 0, std::max(arrow + dice->width() - 40, LeastListWidth(units)),
          units->sizeHint().height());
    Place(box, rate->x() + 10, 0, units->width(), w.RowHeight);
    // Vertical: the dice sample and twelve tab heights centred.
    const int top = Div(page->height() - sample_h - 12 * w.TabHeight, 2);
    // From here on each top is taken from a widget placed just before it, so the order of these
    // calls matters.
    SetTop(dice, top);
    SetTop(dice_arrow, top);
    // The list starts on the last pixel row of the sample, so the two edges meet in one line. Its
    // height is provisional until DiceSampleSize is known at the end.
    Place(picDice, dice->x(), top + sample_h - 1, dice->width(), dice->height());
    SetTop(action, top + sample_h + w.TabHeight);
    double y = action->y() + action->height() + 10;
    for (int i = 0; i < 4; ++i, y += w.TabHeight) SetTop(optDiceAction[i], y);
    QWidget* last = optDiceAction[3];
    SetTop(rate, last->y() + last->height() + 14 + w.TabHeight);
    SetTop(box, rate->y() + rate->height() + 5);
    SetTop(units, box->y() + box->height() + 10);
    SetTop(checks, top);
    SetTop(chips_arrow, top);
    SetTop(picChecks, top + sample_h - 1);
    // Neighbouring boxes would overlap by 21 pixels in one row, so the even ones go above and the
    // odd ones below.
    for (int i : {0, 2, 4}) SetTop(txtDenomination[i], top + sample_h + w.TabHeight);
    QWidget* d0 = txtDenomination[0];
    for (int i : {1, 3}) SetTop(txtDenomination[i], d0->y() + d0->height() + w.RowHeight / 2);
    QWidget* d1 = txtDenomination[1];
    SetTop(lblDenominations, d1->y() + d1->height() + w.RowHeight);
    SetTop(chkUseCentsSymbol, units->y());
    SetTop(chkAutoArrangeChips, box->y());
    // The dice list under the sample: five samples and six gaps.
    w.DiceSampleSize = Nearest(dice->height() - 16.0);
    w.DiceSampleGap = 13;
    // A sample 46 high gives a size of 30 and a list of 150 + 78 + 2 = 230, the 2 being its edges;
    // that is also the height of the check list. Open spaces the rows by kDiceRowGap, so
    // DiceSampleGap must agree with it for the rows to fill the list.
    SetHeight(picDice, 5 * w.DiceSampleSize + 6 * w.DiceSampleGap + 2);
}

void ChecksPage::Load() {
    for (int i = 0; i < 5; ++i) SetText(txtDenomination[i], ValueText(CheckValue[i + 1]));
    Tick(chkUseCentsSymbol, UseCentsSymbol);
    Tick(chkAutoArrangeChips, AutoArrangeChecks);
    // The range check guards the index into the four buttons; a value outside it ticks none of
    // them.
    if (DiceAction >= 0 && DiceAction <= 3) Tick(optDiceAction[DiceAction], true);
    // The first unit is the one RollsPerHour is kept in, so the stored number can be shown beside
    // it as it is.
    Select(cmbRollsPerTime, 0);
    SetText(txtRollsPerHour, ValueText(RollsPerHour));
}

bool ChecksPage::CommitRollRate() {
    return !roll_rate_ || roll_rate_->Commit();
}

void ChecksPage::Wire(Wired& wired) {
    // Qt calls handlers in the order they were connected, so the storing ones come first. Handlers
    // connected further down can then read the globals and find the new value.
    for (int i = 0; i < 5; ++i) StoreAmount(w, wired, txtDenomination[i], &CheckValue[i + 1]);
    StoreFlag(w, wired, chkUseCentsSymbol, &UseCentsSymbol);
    StoreFlag(w, wired, chkAutoArrangeChips, &AutoArrangeChecks);
    for (int i = 0; i < 4; ++i) StoreOption(w, wired, optDiceAction[i], &DiceAction, i);
    // The store-back stores each denomination first; the table then shows it at once.
    for (int i = 0; i < 5; ++i) {
        auto* box = txtDenomination[i];
        QObject::connect(box, &QLineEdit::textChanged, &w, [this, box] {
            if (w.SuppressEvents) return;
            const QString trimmed = box->text().trimmed();
            // A pasted " 25" becomes "25". Writing it back changes the text again, and Quietly
            // keeps that second change from running this handler inside itself.
            if (trimmed != box->text()) w.Quietly([&] { box->setText(trimmed); });
            DrawSelectedChecks();
        });
    }
    auto* restore = w.Menus.mnuRestoreDefaultDenoms;
    restore->setEnabled(true);
    QObject::connect(restore, &QAction::triggered, &w, [this] {
        MsgText = ConfigureText(37);
        MsgHelpId = 0;
        MsgStyleFlags =
            MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion | MsgStyle::DefaultNo;
        // The message box works through globals: its text and buttons are set above, and its
        // answer is read from MsgResult.
        ShowMessage(1);
        if (MsgResult == MsgResultCode::No) return;
        SetDefaultDenominations();
        // The texts are set without Quietly on purpose of effect: each box that really changes
        // runs its handlers, which redraw the sample and the table.
        for (int i = 0; i < 5; ++i)
            txtDenomination[i]->setText(QString::fromStdString(ValueText(CheckValue[i + 1])));
    });
    auto* arrange = chkAutoArrangeChips;
    QObject::connect(arrange, &QAbstractButton::toggled, &w, [this](bool on) {
        if (w.SuppressEvents) return;
        // Turning the option on draws every seat's bets of every kind again under the new rule;
        // turning it off just repaints the table.
        if (on)
            for (int seat = 1; seat <= kPlayers; ++seat)
                for (int kind = 1; kind <= kBetKinds; ++kind) DrawBet(seat, kind);
        RedrawTable();
    });
    QObject::connect(chkUseCentsSymbol, &QAbstractButton::toggled, &w, [this] {
        if (!w.SuppressEvents) DrawSelectedChecks();
    });
    // The fourth option is left out, so choosing it leaves an open dice window alone.
    for (int i = 0; i < 3; ++i) {
        QObject::connect(optDiceAction[i], &QAbstractButton::toggled, &w, [this](bool on) {
            // A radio button also reports being switched off, so on is tested to act for the newly
            // chosen one.
            if (on && !w.SuppressEvents && DiceWindowOpen) Windows().UnloadWindow("frmDice");
        });
    }
    roll_rate_ = new RollRateBox(w, txtRollsPerHour, cmbRollsPerTime);
    wired.insert(txtRollsPerHour);
    wired.insert(cmbRollsPerTime);
    WirePickers(wired);
}

}  // namespace marlowen

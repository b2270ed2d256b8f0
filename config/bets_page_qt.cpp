// The configuration window's Bets page: the table's limits and odds, the Don't bar, the
// Working-on-come-out list and the vigorish in their two collapsible panels, the shooter's
// bet, the corner bet and the put and abandoned bets.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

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
#include "stats/summary/state.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/draw.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "table/window/table_state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

namespace {

// True for the panel itself and for anything within it; Qt's isAncestorOf alone leaves out the
// panel. Null for either gives false, which the focus code relies on when no widget has the focus.
bool Inside(const QWidget* w, const QWidget* panel) {
    return w && panel && (w == panel || panel->isAncestorOf(w));
}

}  // namespace

// The dotted focus mark of a panel's header, drawn over the panel while it has the focus.
class FocusMark final : public QWidget {
  public:
    // The mark is a child of the panel lying over its header, so it lets mouse presses through and
    // takes no focus. Otherwise it would swallow the clicks meant for the header.
    FocusMark(QWidget* panel, const QWidget* arrow) : QWidget(panel), arrow_(arrow) {
        setObjectName(panel->objectName() + "FocusMark");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    // Fits the mark to the header at the panel's present width, lifts it above its siblings and
    // asks for a repaint. It is needed after a panel is resized and after the focus moves, since
    // neither repaints the mark reliably by itself.
    void Follow() {
        setGeometry(0, 0, parentWidget()->width(), arrow_->height());
        raise();
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!parentWidget()->hasFocus()) return;
        QPainter p(this);
        QPen pen(parentWidget()->palette().color(QPalette::WindowText));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        // Stays clear of the arrow at the right. A panel 300 wide with an arrow 17 by 47 gives
        // corners (8, 8) and (275, 37).
        p.drawRect(
            QRect(QPoint(8, 8), QPoint(width() - arrow_->width() - 8, arrow_->height() - 10)));
    }

  private:
    // Not owned; it is asked for its size only, as it sets the header's height.
    const QWidget* arrow_;
};

// The two collapsible panels of the Bets page: the Working list and the Vigorish boxes.
class BetsPanels final : public QObject {
  public:
    // The window is the parent and deletes this object with itself. The page's controls must exist
    // already, and w.Bets() must return that page, because CloseAll reaches them through it before
    // the constructor ends.
    BetsPanels(ConfigureWindow& w, BetsPage& page) : QObject(&w), w_(w) {
        setObjectName("BetsPanels");
        vig_ = page.picVigorish;
        woco_ = page.picWorkOnComeout;
        vig_arrow_ = page.imgVigorishDnArw;
        woco_arrow_ = page.imgWorkComeoutDnArw;
        vig_mark_ = new FocusMark(vig_, vig_arrow_);
        woco_mark_ = new FocusMark(woco_, woco_arrow_);
        // Lets the panels be reached with Tab as well as by a click, so that the keys handled in
        // eventFilter have somewhere to arrive.
        for (QWidget* p : {vig_, woco_}) p->setFocusPolicy(Qt::StrongFocus);
        // The arrow and title lie on top of the panel and get the press before it does, so they
        // are watched as well.
        for (QWidget* o : std::initializer_list<QWidget*>{
                 vig_, woco_, vig_arrow_, woco_arrow_, page.lblVigorish, page.lblWorkingOnComeout})
            o->installEventFilter(this);
        // The signal covers the whole application, and FocusMoved sorts out the changes that
        // concern this window.
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget* old, QWidget* now) { FocusMoved(old, now); });
        CloseAll();
    }

    // Whether a panel is open is read from its height and kept nowhere else. Anything that resizes
    // a panel must therefore leave a closed one no taller than its arrow.
    bool VigOpen() const { return vig_->height() > vig_arrow_->height(); }
    bool WorkingOpen() const { return woco_->height() > woco_arrow_->height(); }

    // Opens or closes the vigorish panel by its height, shows or hides its two halves to match,
    // then refits the focus marks.
    void ToggleVig() {
        QWidget* lay = w_.Bets().picLayVig;
        QWidget* buy = w_.Bets().picBuyVig;
        if (VigOpen()) {
            vig_->resize(vig_->width(), vig_arrow_->height());
            lay->hide();
            buy->hide();
        } else {
            // The 2 pixels taken off allow for Layout letting the halves overlap the header and
            // each other slightly. Halves of 100 and an arrow of 47 give 245.
            vig_->resize(vig_->width(), buy->height() + vig_arrow_->height() + lay->height() - 2);
            lay->show();
            buy->show();
            // The open panel reaches over the lists and check boxes below it, so it must lie above
            // them.
            vig_->raise();
        }
        Marks();
    }

    // y in the panel's pixels; 0 toggles.
    void ToggleWorking(int y) {
        // A closed panel opens for any y. An open one closes for a y on the header and stays for a
        // y below it: with an arrow 47 high, 20 closes it and 60 does not.
        const bool open = !WorkingOpen() || y >= woco_arrow_->height();
        if (open && WorkingOpen()) return;  // a click inside the open panel's body
        QWidget* bar = w_.Bets().picBar212;
        const bool show = open;
        // Opens down to the lower edge of the Don't bar box, so both columns end level. A bar at
        // 400 that is 36 high and a panel at 40 give 396.
        woco_->resize(woco_->width(),
                      show ? bar->y() + bar->height() - woco_->y() : woco_arrow_->height());
        for (QWidget* c : WorkingInside()) c->setVisible(show);
        if (show) woco_->raise();
        Marks();
    }

    // Closes what is open, then hides the contents once more. A panel that is already closed is
    // not toggled, yet its controls may never have been hidden, as when the constructor calls
    // this.
    void CloseAll() {
        if (VigOpen()) ToggleVig();
        if (WorkingOpen()) ToggleWorking(0);
        w_.Bets().picLayVig->hide();
        w_.Bets().picBuyVig->hide();
        for (QWidget* c : WorkingInside()) c->hide();
        Marks();
    }

    // Called through ClosePanels. The vigorish panel stays open while the focus is inside it, so a
    // box being typed in does not vanish.
    void OutsideClick() {
        if (WorkingOpen()) ToggleWorking(0);
        if (VigOpen() && !Inside(QApplication::focusWidget(), vig_)) ToggleVig();
    }

  protected:
    // Handles presses on the two headers and the keys that open them. Returning true ends the
    // event there; anything else goes on to its widget unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(event);
            if (watched == vig_) {
                ToggleVig();
            } else if (watched == vig_arrow_) {
                ToggleVig();
                // The press landed on the arrow, so the panel is given the focus by hand.
                // FocusMoved then shuts the Working panel if it was open.
                vig_->setFocus();
            } else if (watched == w_.Bets().lblVigorish) {
                vig_->setFocus();
                ToggleVig();
            } else if (watched == woco_) {
                // The real height of the click is passed so that a press in the open body does not
                // close the panel. The arrow and title pass 0, because their coordinates are their
                // own and not the panel's.
                ToggleWorking(static_cast<int>(m->position().y()));
            } else if (watched == woco_arrow_) {
                ToggleWorking(0);
                woco_->setFocus();
            } else if (watched == w_.Bets().lblWorkingOnComeout) {
                woco_->setFocus();
                ToggleWorking(0);
            } else {
                return false;
            }
            return true;
        }
        if (event->type() == QEvent::KeyPress && (watched == vig_ || watched == woco_)) {
            auto* k = static_cast<QKeyEvent*>(event);
            // Alt with either arrow toggles, whichever way it points, much as it does for a combo
            // box.
            const bool alt_arrow = (k->modifiers() & Qt::AltModifier) &&
                                   (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up);
            const bool plain = k->key() == Qt::Key_Space || k->key() == Qt::Key_Return ||
                               k->key() == Qt::Key_Enter;
            if (!alt_arrow && !plain) return false;
            if (watched == vig_)
                ToggleVig();
            else
                ToggleWorking(0);
            return true;
        }
        return false;
    }

  private:
    // What the Working panel shows when it is open.
    std::array<QWidget*, 5> WorkingInside() const {
        // One list serves both ToggleWorking and CloseAll, so a control added to the panel has to
        // be named here to appear and disappear with it.
        const BetsPage& b = w_.Bets();
        return {b.lstWorkOnComeOut, b.cmdWorkingYes, b.cmdWorkingNo, b.cmdWorkingSelectAll,
                b.cmdWorkingDefault};
    }
    void FocusMoved(QWidget* old, QWidget* now) {
        // The window hands its focus away while it is being taken down: nothing to do then.
        if (!dynamic_cast<ConfigureWindow*>(parent())) return;
        // Focus moving between other windows is ignored. It is enough that one end is in this
        // window, so that leaving it still closes a panel.
        if (!w_.isAncestorOf(now) && !w_.isAncestorOf(old)) return;
        // The open Working panel would cover the vigorish header, so it makes way as soon as that
        // header gets the focus.
        if (now == vig_ && WorkingOpen()) ToggleWorking(0);
        // Moving among a panel's own controls keeps it open; leaving it closes it. When the
        // application loses the focus, now is null, Inside gives false, and the panel closes too.
        if (Inside(old, vig_) && !Inside(now, vig_) && VigOpen()) ToggleVig();
        if (Inside(old, woco_) && !Inside(now, woco_) && WorkingOpen()) ToggleWorking(0);
        Marks();
    }
    void Marks() {
        vig_mark_->Follow();
        woco_mark_->Follow();
    }

    // The pointers are for reaching the widgets only; their Qt parents delete them.
    ConfigureWindow& w_;
    QWidget *vig_, *woco_, *vig_arrow_, *woco_arrow_;
    FocusMark *vig_mark_, *woco_mark_;
};

namespace {

// Rewrites the rows in place, which keeps the selection. The kind comes from the item's data
// because Load leaves kinds out: kind 13 stands in row 6.
void RefreshWorkingRows(QListWidget* list) {
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        item->setText(QString::fromStdString(WorkingRowText(item->data(Qt::UserRole).toInt())));
    }
}

// Wires one half of the vigorish panel, the same way for Lay and Buy. A change goes to a function
// that may refuse it, and on a refusal the control is set back quietly, so that putting it back is
// not taken for another change.
void WireVig(ConfigureWindow& w, BetsPage& page, Wired& wired, VigSide side) {
    const bool buy = side == VigSide::Buy;
    auto* pct = buy ? page.txtBuyVigPct : page.txtLayVigPct;
    QObject::connect(pct, &QLineEdit::textChanged, &w, [&w, pct, side, buy] {
        ColorAmountTextBox(pct);
        if (w.SuppressEvents) return;
        // Read before the attempt, which may change the rate. A rate of 0.05 gives 5, the percent
        // that the box has to show again after a refusal.
        const Money old_percent = (buy ? BuyVigRate : LayVigRate) * 100;
        if (ChangeVigRate(side, VigRateOfPercent(CurrencyConversion(pct->text().toStdString()))))
            return;
        // The rate and every held vig are back as they were; the box follows.
        w.Quietly([&] { pct->setText(QString::fromStdString(ValueText(old_percent))); });
        ColorAmountTextBox(pct);
        // With the old figure selected, the next key typed replaces it instead of being added to
        // it.
        pct->selectAll();
    });
    auto* round = buy ? page.cmbRoundBuyVig : page.cmbRoundLayVig;
    QObject::connect(round, &QComboBox::currentIndexChanged, &w, [&w, round, side, buy](int i) {
        if (w.SuppressEvents || i < 0) return;
        // The value before the attempt is also the list position to go back to, as the rounding
        // codes are the list's indexes.
        const std::int32_t old = buy ? BuyVigRounding : LayVigRounding;
        if (ChangeVigRounding(side, i)) return;
        w.Quietly([&] { round->setCurrentIndex(old); });
    });
    auto& options = buy ? page.optBuyVig : page.optLayVig;
    // The first option charges on all bets and the second on winning ones. The pair is exclusive,
    // so watching the first is enough: picking the second switches it off and signals that.
    QAbstractButton* all = options[0];
    QAbstractButton* winning = options[1];
    QObject::connect(all, &QAbstractButton::toggled, &w, [&w, side, winning](bool on) {
        if (w.SuppressEvents) return;
        // The change is tried for on and off alike, since it stands first in the test. Only a
        // refused switching on needs the buttons put back.
        if (ChangeVigChargeAll(side, on) || !on) return;
        // Ticking the other button is what unticks this one, because an exclusive group keeps one
        // of its buttons checked.
        w.Quietly([&] { winning->setChecked(true); });
    });
    for (QWidget* c : {static_cast<QWidget*>(pct), static_cast<QWidget*>(round),
                       static_cast<QWidget*>(all), static_cast<QWidget*>(winning)})
        wired.insert(c);
}

}  // namespace

// Creates the controls in the boxes that Layout measures them against. Qt's Tab order follows the
// order of creation unless it is set otherwise, so moving a line here can change how the keyboard
// walks through the page.
BetsPage::BetsPage(ConfigureWindow& window, QWidget* p) : ConfigurationPage(window, p) {
    lblLimitsTitle = Label(p, "lblLimitsTitle", Qt::AlignCenter);
    QWidget* mm = picMinMax = Picture(p, "picMinMax");
    lblMinBet = Label(mm, "lblMinBet");
    txtMinPlacardBet = Numeric(mm, "txtMinPlacardBet");
    lblMaxBet = Label(mm, "lblMaxBet");
    txtMaxPlacardBet = Numeric(mm, "txtMaxPlacardBet");
    lblMinPropBet = Label(mm, "lblMinPropBet");
    txtMinPlacardPropBet = Numeric(mm, "txtMinPlacardPropBet");
    lblMaxPropBet = Label(mm, "lblMaxPropBet");
    txtMaxPropBetPayoff = Numeric(mm, "txtMaxPropBetPayoff");
    lblMaxOddsBet = Label(mm, "lblMaxOddsBet");
    txtMaxOddsBet = Numeric(mm, "txtMaxOddsBet");
    lblOddsAllowed = Label(mm, "lblOddsAllowed");
    txtOddsAllowed410 = Numeric(mm, "txtOddsAllowed410");
    Label4 = Label(mm, "Label4");
    lbl4and10 = Label(mm, "lbl4and10");
    txtOddsAllowed59 = Numeric(mm, "txtOddsAllowed59");
    Label23 = Label(mm, "Label23");
    lbl5and9 = Label(mm, "lbl5and9");
    txtOddsAllowed68 = Numeric(mm, "txtOddsAllowed68");
    Label24 = Label(mm, "Label24");
    lbl6and8 = Label(mm, "lbl6and8");
    lblOddsCalcMethod = Label(mm, "lblOddsCalcMethod");
    cmbOddsCalcMethod = Make<QComboBox>(mm, "cmbOddsCalcMethod");
    lblDontBar = Label(p, "lblDontBar", Qt::AlignCenter);
    QWidget* bar = picBar212 = Picture(p, "picBar212");
    // Option 0 is a bar of 2 and option 1 a bar of 12, as Wire and Load take them.
    for (int i = 0; i < 2; ++i) optBarDont[i] = Make<QRadioButton>(bar, Indexed("optBarDont", i));
    QWidget* woco = picWorkOnComeout = Picture(p, "picWorkOnComeout");
    lblWorkingOnComeout = Label(woco, "lblWorkingOnComeout", Qt::AlignCenter);
    imgWorkComeoutDnArw = Arrow(woco, "imgWorkComeoutDnArw");
    auto* woco_line = LineWOCO = Make<QFrame>(woco, "LineWOCO");
    woco_line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    lstWorkOnComeOut = Make<QListWidget>(woco, "lstWorkOnComeOut");
    cmdWorkingYes = Make<QPushButton>(woco, "cmdWorkingYes");
    cmdWorkingNo = Make<QPushButton>(woco, "cmdWorkingNo");
    cmdWorkingSelectAll = Make<QPushButton>(woco, "cmdWorkingSelectAll");
    cmdWorkingDefault = Make<QPushButton>(woco, "cmdWorkingDefault");
    QWidget* vig = picVigorish = Picture(p, "picVigorish");
    lblVigorish = Label(vig, "lblVigorish", Qt::AlignCenter);
    imgVigorishDnArw = Arrow(vig, "imgVigorishDnArw");
    // Refers to the page's own members, so that one loop can create both halves and still fill the
    // separately named controls.
    struct Half {
        QWidget*& panel;
        QLabel*& caption;
        NumberBox*& percent;
        QLabel*& sign;
        QComboBox*& rounding;
        std::array<QRadioButton*, 2>& options;
        const char* names[6];
    };
    const Half halves[] = {
        {picLayVig,
         lblLayBets,
         txtLayVigPct,
         Label18,
         cmbRoundLayVig,
         optLayVig,
         {"picLayVig", "lblLayBets", "txtLayVigPct", "Label18", "cmbRoundLayVig", "optLayVig"}},
        {picBuyVig,
         lblBuyBets,
         txtBuyVigPct,
         Label17,
         cmbRoundBuyVig,
         optBuyVig,
         {"picBuyVig", "lblBuyBets", "txtBuyVigPct", "Label17", "cmbRoundBuyVig", "optBuyVig"}}};
    // The entries are const, but that does not reach through a reference member, so the page's
    // pointers can still be assigned.
    for (const Half& h : halves) {
        QWidget* half = h.panel = Picture(vig, h.names[0]);
        half->hide();  // shown when the panel opens
        h.caption = Label(half, h.names[1]);
        h.percent = Numeric(half, h.names[2], 2);
        h.sign = Label(half, h.names[3]);
        h.rounding = Make<QComboBox>(half, h.names[4]);
        for (int i = 0; i < 2; ++i) h.options[i] = Make<QRadioButton>(half, Indexed(h.names[5], i));
    }
    cmbBetNeededToShoot = Make<QComboBox>(p, "cmbBetNeededToShoot");
    cmbCornerBet = Make<QComboBox>(p, "cmbCornerBet");
    chkAllowPutBets = Make<QCheckBox>(p, "chkAllowPutBets");
    chkReturnAbandonedBets = Make<QCheckBox>(p, "chkReturnAbandonedBets");
}

// Works in two passes: boxes first get their widths at the origin, then the rows inside the limits
// box settle its height, and only then can the columns be centred. Later steps read sizes from
// controls placed earlier, and captions must be set beforehand because widths are measured from
// them.
void BetsPage::Layout() {
    const Measure m{w.font()};
    const int indent = 16;
    QWidget* mm = picMinMax;
    QWidget* bar = picBar212;
    QWidget* woco = picWorkOnComeout;
    QWidget* vig = picVigorish;
    // Wide enough for the odds method list's longest entry.
    double mm_w = m.W("Max prop bet payoff999999999") + 3 * indent;
    if (auto* methods = cmbOddsCalcMethod)
        for (int i = 0; i < methods->count(); ++i)
            mm_w = std::max(mm_w, m.W(methods->itemText(i) + "XXXX") + 2 * indent + 2);
    const double right_w = mm_w + 4 * indent;
    // The height of a closed panel. The arrows get the same height below, and BetsPanels compares
    // the two to tell open from closed.
    const double closed_h = 47.2;
    Place(mm, 0, 0, mm_w, 100);
    Place(bar, 0, 0, mm_w, 36);
    Place(woco, 0, 0, right_w, closed_h);
    Place(vig, 0, 0, right_w, closed_h);
    for (QWidget* title : {lblLimitsTitle, lblDontBar}) Place(title, 0, 0, mm_w, w.RowHeight);
    Place(lblWorkingOnComeout, 0, 14, right_w - 17.6, w.RowHeight);
    Place(lblVigorish, 0, 14, right_w - 17.6, w.RowHeight);
    // Limit rows.
    QWidget* const rows[][2] = {{lblMinBet, txtMinPlacardBet},
                                {lblMaxBet, txtMaxPlacardBet},
                                {lblMinPropBet, txtMinPlacardPropBet},
                                {lblMaxPropBet, txtMaxPropBetPayoff},
                                {lblMaxOddsBet, txtMaxOddsBet}};
    const double box_w = m.W("999999999");
    double top = indent;
    for (auto& r : rows) {
        QWidget* box = r[1];
        Place(box, InnerWidth(mm) - box_w - indent, top, box_w, w.RowHeight);
        // One pixel less than the full height, so neighbouring boxes share a border line. With
        // rows of 20, tops run 16, 35, 54.
        top = box->y() + box->height() - 1;
    }
    // A second pass, because the captions take their height on the page from the boxes just
    // placed.
    for (auto& r : rows) {
        QWidget* label = r[0];
        Place(label, indent, r[1]->y(), m.W(Caption(label)) + 5, w.RowHeight);
    }
    // Odds rows.
    const std::tuple<QWidget*, QLabel*, QLabel*> odds[] = {{txtOddsAllowed410, Label4, lbl4and10},
                                                           {txtOddsAllowed59, Label23, lbl5and9},
                                                           {txtOddsAllowed68, Label24, lbl6and8}};
    QWidget* max_odds = txtMaxOddsBet;
    top = max_odds->y() + max_odds->height() + w.RowHeight;
    const double odds_w = m.W("99999");
    double label_left = 0;
    for (int i = 0; i < 3; ++i) {
        // An odds row is built from the right: the sign at the edge, the box 10 pixels before it,
        // then the point numbers.
        QLabel* x = std::get<1>(odds[i]);
        x->adjustSize();
        QWidget* box = std::get<0>(odds[i]);
        Place(x, InnerWidth(mm) - x->width() - indent, top + Div(w.RowHeight - x->height(), 2),
              x->width(), x->height());
        Place(box, x->x() - odds_w - 10, top, odds_w, w.RowHeight);
        QLabel* num = std::get<2>(odds[i]);
        num->adjustSize();
        // Fixed by the first row and kept for the other two, so the numbers line up at the left
        // although their widths differ.
        if (i == 0) label_left = box->x() - num->width() - 20;
        Place(num, label_left, x->y(), num->width(), num->height());
        top = box->y() + box->height() - 1;
    }
    QLabel* allowed = lblOddsAllowed;
    // A caption on one line that would run into the numbers wraps, as the others are
    // written on two lines.
    allowed->setText(
        WrapCaption(allowed->text(), allowed->font(), Nearest(label_left - indent - 4)));
    allowed->adjustSize();
    QWidget* l23 = Label23;
    // Centred on the middle one of the three odds rows, and so on the group, whether the caption
    // has one line or two.
    Place(allowed, indent, l23->y() + (l23->height() - allowed->height()) * 0.5, allowed->width(),
          allowed->height());
    QWidget* method = cmbOddsCalcMethod;
    QWidget* o68 = txtOddsAllowed68;
    Place(method, indent, o68->y() + o68->height() + 2 * w.RowHeight, InnerWidth(mm) - 2 * indent,
          method->sizeHint().height());
    Place(lblOddsCalcMethod, indent, method->y() - m.H() - 5, method->width(), w.RowHeight);
    // The list is the lowest control in the box, so the height given at the start can now be
    // replaced by the real one.
    SetHeight(mm, method->y() + method->height() + indent + 2);
    // Columns, centred vertically.
    const double mm_top =
        Nearest((page->height() - mm->height() - bar->height() - 2 * w.RowHeight) * 0.5);
    // A page of 600, a limits box of 380, a bar box of 36 and rows of 20 give mm_top 72 and
    // bar_top 492. The bar box ends at 528, which leaves 72 below as well.
    const double bar_top = mm_top + mm->height() + 2 * w.RowHeight;
    // The same gap stands left of, between and right of the columns: a page of 790 with columns of
    // 300 and 340 leaves 150, so 50 each.
    const int gap = Div(page->width() - mm->width() - woco->width(), 3);
    Place(mm, gap, mm_top, mm->width(), mm->height());
    Place(bar, gap, bar_top, bar->width(), bar->height());
    Place(lblLimitsTitle, gap, mm_top - m.H() - 5, mm_w, w.RowHeight);
    Place(lblDontBar, gap, bar_top - m.H() - 5, mm_w, w.RowHeight);
    for (int i = 0; i < 2; ++i) {
        QWidget* o = optBarDont[i];
        Place(o, 16 + (i ? Div(InnerWidth(bar), 2) : 0), 8, m.W("XXX" + Caption(o)),
              std::max(17, w.RowHeight));
    }
    const double right = gap + mm->width() + gap;
    Place(woco, right, mm_top, right_w, closed_h);
    Place(vig, right, mm_top + closed_h + w.RowHeight, right_w, closed_h);
    for (QWidget* a : {imgWorkComeoutDnArw, imgVigorishDnArw}) {
        // Both panels have the same width, so one measure serves for both arrows.
        Place(a, InnerWidth(woco) - 17.6 + 1, -0.8, 17.6, closed_h);
    }
    QWidget* list = lstWorkOnComeOut;
    const double list_w = woco->width() - 2 * 8;
    Place(LineWOCO, 0, 45.6, woco->width(), 1);
    double y = vig->y() + vig->height() + w.RowHeight;
    // These stack below the closed vigorish panel, which covers them while it is open.
    for (QWidget* c : {cmbBetNeededToShoot, cmbCornerBet}) {
        Place(c, right, y, right_w, c->sizeHint().height());
        y = c->y() + c->height() + w.RowHeight;
    }
    for (QWidget* c : {chkAllowPutBets, chkReturnAbandonedBets}) {
        Place(c, right, y, m.W("XXX" + Caption(c)), w.RowHeight);
        y = c->y() + c->height() + w.RowHeight;
    }
    // The working panel's inside, for its open height.
    const double open_bottom = bar_top + bar->height() - mm_top;
    const double half = Div(list_w, 2);
    QWidget* sel = cmdWorkingSelectAll;
    // The inside is built upwards from the lower edge: this row of buttons, the Yes and No row on
    // top of it, and the list in what is left.
    Place(sel, 8, open_bottom - w.TabHeight - 8, half, w.TabHeight);
    Place(cmdWorkingDefault, 8 + half, sel->y(), half, w.TabHeight);
    Place(cmdWorkingYes, 8, sel->y() - w.TabHeight, half, w.TabHeight);
    Place(cmdWorkingNo, 8 + half, sel->y() - w.TabHeight, half, w.TabHeight);
    // With an open height of 396 and a TabHeight of 25, the lower buttons start at 363, the upper
    // ones at 338, and the list gets 274, ending 8 above them.
    Place(list, 8, 56, list_w, sel->y() - w.TabHeight - 56 - 8);
    // The vigorish panel's two halves.
    const double half_h = Div(bar_top + bar->height() - vig->y() - 45.6, 2);
    double combo_w = 0;
    for (int h = 0; h < 2; ++h) {
        const bool lay = h == 0;
        QWidget* panel = lay ? picLayVig : picBuyVig;
        // The lower half starts a pixel early so that the borders of the two fall together, and
        // both start at -1 to lay their left border over the panel's.
        Place(panel, -1, lay ? 45.6 : 45.6 + half_h - 1, vig->width(), half_h);
        QWidget* cap = lay ? lblLayBets : lblBuyBets;
        Place(cap, 8, 8, m.W(Caption(cap)), w.RowHeight);
        QWidget* pct = lay ? txtLayVigPct : txtBuyVigPct;
        Place(pct, 16, cap->y() + cap->height() + 8, m.W("9999"), w.RowHeight);
        QLabel* sign = lay ? Label18 : Label17;
        sign->adjustSize();
        Place(sign, pct->x() + pct->width() + 5, pct->y() + Div(pct->height() - sign->height(), 2),
              sign->width(), sign->height());
        QWidget* round = lay ? cmbRoundLayVig : cmbRoundBuyVig;
        // Measured in the first turn and kept for the second, so Lay must come first and both
        // lists get the same width.
        if (lay) combo_w = panel->width() * 0.7;
        Place(round, InnerWidth(panel) - combo_w - pct->x(), pct->y(), combo_w,
              round->sizeHint().height());
        const auto& opt = lay ? optLayVig : optBuyVig;
        QWidget* o0 = opt[0];
        Place(o0, 16, pct->y() + pct->height() + std::floor(w.RowHeight * 0.7),
              m.W("XXX" + Caption(o0)), std::max(17, w.RowHeight));
        QWidget* o1 = opt[1];
        Place(o1, 16, o0->y() + w.TabHeight, m.W("XXX" + Caption(o1)), std::max(17, w.RowHeight));
    }
}

// Copies the current settings into the controls. The tables of boxes and variables here and in
// Wire must name the same pairs, or a box would show one limit and change another.
void BetsPage::Load() {
    const std::pair<NumberBox*, Money*> amounts[] = {
        {txtMinPlacardBet, &MinPlacardBet}, {txtMinPlacardPropBet, &MinPlacardPropBet},
        {txtMaxPlacardBet, &MaxPlacardBet}, {txtMaxPropBetPayoff, &MaxPropBetPayoff},
        {txtMaxOddsBet, &MaxOddsBet},       {txtOddsAllowed410, &OddsAllowed410},
        {txtOddsAllowed59, &OddsAllowed59}, {txtOddsAllowed68, &OddsAllowed68}};
    for (const auto& [box, value] : amounts) SetText(box, ValueText(*value));
    // Keeps the house column as it stood when the page was filled, before the buttons below the
    // list can change it.
    for (int k = 1; k <= 87; ++k) SavedHouseWorkOnComeOut[k] = WorkOnComeOut[0][k];
    auto* woco = lstWorkOnComeOut;
    for (int k = 1; k <= 87; ++k) {
        // Eighteen of the 87 kinds get no row, which leaves 69. From kind 13 on, a row number
        // therefore no longer follows from the kind.
        if ((k >= 7 && k <= 12) || (k >= 19 && k <= 24) || (k >= 43 && k <= 48)) continue;
        auto* item = new QListWidgetItem(
            QString::fromStdString(BetName[k] + " - " +
                                   LanguageText(WorkOnComeOut[0][k] == 1 ? 33 : 34)),
            woco);
        // The kind is stored with the row, and RefreshWorkingRows reads it from there.
        item->setData(Qt::UserRole, k);
    }
    // The rates are held as fractions and shown as percents; WireVig converts the typed percent
    // back.
    SetText(txtLayVigPct, ValueText(LayVigRate * 100));
    SetText(txtBuyVigPct, ValueText(BuyVigRate * 100));
    Tick(optLayVig[ChargeAllLayBets ? 0 : 1], true);
    Tick(optBuyVig[ChargeAllBuyBets ? 0 : 1], true);
    Select(cmbRoundLayVig, LayVigRounding);
    Select(cmbRoundBuyVig, BuyVigRounding);
    Select(cmbBetNeededToShoot, ShooterBetRule);
    Select(cmbCornerBet, CornerBetOption);
    // A bar other than 2 leaves "Bar 12" as designed.
    Tick(optBarDont[BarNumber == 2 ? 0 : 1], true);
    Tick(chkAllowPutBets, AllowPutBets);
    Tick(chkReturnAbandonedBets, ReturnAbandonedBets);
    Select(cmbOddsCalcMethod, OddsMethod);
}

// Connects the controls to the settings. Limits, odds and the simple choices are tied straight to
// their variables, while the vigorish and corner bet go through functions that can refuse, after
// which the control returns to the value still in force.
void BetsPage::Wire(Wired& wired) {
    const std::pair<NumberBox*, Money*> amounts[] = {
        {txtMinPlacardBet, &MinPlacardBet}, {txtMinPlacardPropBet, &MinPlacardPropBet},
        {txtMaxPlacardBet, &MaxPlacardBet}, {txtMaxPropBetPayoff, &MaxPropBetPayoff},
        {txtMaxOddsBet, &MaxOddsBet},       {txtOddsAllowed410, &OddsAllowed410},
        {txtOddsAllowed59, &OddsAllowed59}, {txtOddsAllowed68, &OddsAllowed68}};
    for (const auto& [box, target] : amounts) StoreAmount(w, wired, box, target);
    StoreFlag(w, wired, chkAllowPutBets, &AllowPutBets);
    StoreFlag(w, wired, chkReturnAbandonedBets, &ReturnAbandonedBets);
    StoreIndex(w, wired, cmbOddsCalcMethod, &OddsMethod);
    StoreIndex(w, wired, cmbBetNeededToShoot, &ShooterBetRule);
    WireVig(w, *this, wired, VigSide::Lay);
    WireVig(w, *this, wired, VigSide::Buy);
    for (int i = 0; i < 2; ++i) {
        auto* o = optBarDont[i];
        QObject::connect(o, &QAbstractButton::toggled, &w, [this, i](bool on) {
            // The button being switched off signals as well; acting on it would set the bar to the
            // choice just left.
            if (w.SuppressEvents || !on) return;
            BarNumber = i == 1 ? 12 : 2;
            DrawTable();
        });
        wired.insert(o);
    }
    auto* corner = cmbCornerBet;
    QObject::connect(corner, &QComboBox::currentIndexChanged, &w, [this, corner](int i) {
        if (w.SuppressEvents || i < 0) return;
        // A refusal leaves CornerBetOption as it was, so the list is simply set back to it,
        // quietly to avoid asking again.
        if (!ChangeCornerBetOption(i)) w.Quietly([&] { corner->setCurrentIndex(CornerBetOption); });
    });
    wired.insert(cmbCornerBet);

    auto* list = lstWorkOnComeOut;
    // Several kinds can be picked with Shift and Ctrl, and a button then changes them together.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &w, [list] {
        // Role 3 is a client at an online table, where a double click changes nothing.
        if (OnlineRole == 3) return;
        ChangeHouseWorking(SelectedKinds(list), WorkingChange::Flip);
        RefreshWorkingRows(list);
    });
    const std::pair<QPushButton*, WorkingChange> buttons[] = {
        {cmdWorkingYes, WorkingChange::Yes},
        {cmdWorkingNo, WorkingChange::No},
        {cmdWorkingDefault, WorkingChange::Default}};
    for (const auto& [b, change] : buttons) {
        // The copy is named in the capture because a structured binding cannot be captured by its
        // plain name before C++20.
        QObject::connect(b, &QPushButton::clicked, &w, [list, change = change] {
            ChangeHouseWorking(SelectedKinds(list), change);
            RefreshWorkingRows(list);
            // The click took the focus to the button; handing it back lets the keyboard go on in
            // the list with the selection kept.
            list->setFocus();
        });
        wired.insert(b);
    }
    QObject::connect(cmdWorkingSelectAll, &QPushButton::clicked, &w, [list] {
        list->selectAll();
        list->setFocus();
    });
    wired.insert(cmdWorkingSelectAll);
    wired.insert(lstWorkOnComeOut);
    // The window owns the object, so the page keeps the pointer just for ClosePanels.
    panels_ = new BetsPanels(w, *this);
}

void BetsPage::ClosePanels() {
    // The test covers a click that comes before Wire has created the panels.
    if (panels_) panels_->OutsideClick();
}

}  // namespace marlowen

/*
 * Connects the controls of the configuration window's pages to the game's settings. Each Wire
 * function finds its controls by name, attaches handlers that live as long as the window, and adds
 * names to the caller's set of wired controls. Handlers pass a new value to the rule functions and
 * put the control back when the value is refused. Such corrections run inside Quietly, and
 * handlers that test SuppressEvents ignore them, which prevents a second round. BetsPanels,
 * VolumeSlider and RollRateBox hold state between events and are children of the window, which
 * deletes them.
 */
#include "config/settings_pages_qt.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>

#include "base/helpers.h"
#include "bets/state.h"
#include "config/configure_text.h"
#include "config/frmConfigure.h"
#include "config/settings_pages.h"
#include "config/sound_page.h"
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
#include "platform/qt/qt_platform.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/draw.h"
#include "ui/message.h"

namespace marlowen {

namespace {

QString Indexed(const char* name, int i) {
    return QString("%1(%2)").arg(name).arg(i);
}

// A null widget is never inside, which lets FocusMoved pass on the null pointers Qt sends when
// focus enters or leaves the application.
bool Inside(const QWidget* w, const QWidget* panel) {
    return w && panel && (w == panel || panel->isAncestorOf(w));
}

// The dotted focus mark of a panel's header, drawn over the panel while it has the focus.
class FocusMark final : public QWidget {
  public:
    // The mark is a child laid over the panel, so it lets mouse events through and refuses focus;
    // otherwise it would take the clicks meant for the header. The arrow is kept only for its
    // size.
    FocusMark(QWidget* panel, const QWidget* arrow) : QWidget(panel), arrow_(arrow) {
        setObjectName(panel->objectName() + "FocusMark");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    // The mark does not track its panel by itself. Call this after each change of size or focus,
    // so that it covers the header, lies on top and repaints.
    void Follow() {
        setGeometry(0, 0, parentWidget()->width(), arrow_->height());
        raise();
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        // Drawing nothing is what removes the mark once the panel has lost the focus.
        if (!parentWidget()->hasFocus()) return;
        QPainter p(this);
        QPen pen(parentWidget()->palette().color(QPalette::WindowText));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.drawRect(
            QRect(QPoint(8, 8), QPoint(width() - arrow_->width() - 8, arrow_->height() - 10)));
    }

  private:
    const QWidget* arrow_;
};

// The two collapsible panels of the Bets page: the Working list and the Vigorish boxes.
class BetsPanels final : public QObject {
  public:
    explicit BetsPanels(frmConfigure& w) : QObject(&w), w_(w) {
        setObjectName("BetsPanels");
        vig_ = w.Control("picVigorish");
        woco_ = w.Control("picWorkOnComeout");
        vig_arrow_ = w.Control("imgVigorishDnArw");
        woco_arrow_ = w.Control("imgWorkComeoutDnArw");
        vig_mark_ = new FocusMark(vig_, vig_arrow_);
        woco_mark_ = new FocusMark(woco_, woco_arrow_);
        // The panels need a focus policy of their own so that they can be reached by keyboard and
        // receive the key presses handled in eventFilter.
        for (QWidget* p : {vig_, woco_}) p->setFocusPolicy(Qt::StrongFocus);
        for (QWidget* o : {vig_, woco_, vig_arrow_, woco_arrow_, w.Control("lblVigorish"),
                           w.Control("lblWorkingOnComeout")})
            o->installEventFilter(this);
        // Passing this as the context drops the connection when the object is destroyed, although
        // the application that sends the signal lives on.
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget* old, QWidget* now) { FocusMoved(old, now); });
        CloseAll();
    }

    // The panel's height is its only open or closed state: taller than its arrow means open. Code
    // that resizes a panel therefore also changes what these tests answer.
    bool VigOpen() const { return vig_->height() > vig_arrow_->height(); }
    bool WorkingOpen() const { return woco_->height() > woco_arrow_->height(); }

    void ToggleVig() {
        QWidget* lay = w_.Control("picLayVig");
        QWidget* buy = w_.Control("picBuyVig");
        if (VigOpen()) {
            // The panel shrinks before its boxes are hidden. Hiding a box that has the focus moves
            // the focus, and FocusMoved then finds the panel already closed and does not toggle it
            // again.
            vig_->resize(vig_->width(), vig_arrow_->height());
            lay->hide();
            buy->hide();
        } else {
            vig_->resize(vig_->width(), buy->height() + vig_arrow_->height() + lay->height() - 2);
            lay->show();
            buy->show();
            vig_->raise();
        }
        Marks();
    }

    // y in the panel's pixels; 0 toggles.
    void ToggleWorking(int y) {
        // A closed panel opens wherever it is pressed. An open one closes only for a y within the
        // header: with an arrow 20 high, 5 closes it and 50 leaves it open.
        const bool open = !WorkingOpen() || y >= woco_arrow_->height();
        if (open && WorkingOpen()) return;  // a click inside the open panel's body
        QWidget* bar = w_.Control("picBar212");
        const bool show = open;
        // The open panel reaches down to the bottom edge of picBar212. With the bar at y 300 and
        // 20 high, a panel at y 100 becomes 220 high. As with the vig panel, the size changes
        // before the contents are shown or hidden.
        woco_->resize(woco_->width(),
                      show ? bar->y() + bar->height() - woco_->y() : woco_arrow_->height());
        for (const char* n : {"lstWorkOnComeOut", "cmdWorkingYes", "cmdWorkingNo",
                              "cmdWorkingSelectAll", "cmdWorkingDefault"})
            w_.Control(n)->setVisible(show);
        if (show) woco_->raise();
        Marks();
    }

    void CloseAll() {
        if (VigOpen()) ToggleVig();
        if (WorkingOpen()) ToggleWorking(0);
        // The toggles above hide contents only when a panel was open. At start-up a panel may
        // already have its closed height, so the contents are hidden here in either case.
        w_.Control("picLayVig")->hide();
        w_.Control("picBuyVig")->hide();
        for (const char* n : {"lstWorkOnComeOut", "cmdWorkingYes", "cmdWorkingNo",
                              "cmdWorkingSelectAll", "cmdWorkingDefault"})
            w_.Control(n)->hide();
        Marks();
    }

    // The Working list closes in any case, but the vig panel stays open while the focus is on it
    // or in one of its boxes.
    void OutsideClick() {
        if (WorkingOpen()) ToggleWorking(0);
        if (VigOpen() && !Inside(QApplication::focusWidget(), vig_)) ToggleVig();
    }

  protected:
    // A handled press returns true, so the pressed widget does not process it as well. Other
    // events return false and go on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(event);
            if (watched == vig_) {
                ToggleVig();
            } else if (watched == vig_arrow_) {
                ToggleVig();
                vig_->setFocus();
            } else if (watched == w_.Control("lblVigorish")) {
                // Taking the focus first lets FocusMoved close the Working list before the vig
                // panel opens.
                vig_->setFocus();
                ToggleVig();
            } else if (watched == woco_) {
                // The position is relative to the panel, which lets ToggleWorking tell a press on
                // the header from one in the body.
                ToggleWorking(static_cast<int>(m->position().y()));
            } else if (watched == woco_arrow_) {
                ToggleWorking(0);
                woco_->setFocus();
            } else if (watched == w_.Control("lblWorkingOnComeout")) {
                woco_->setFocus();
                ToggleWorking(0);
            } else {
                return false;
            }
            return true;
        }
        if (event->type() == QEvent::KeyPress && (watched == vig_ || watched == woco_)) {
            auto* k = static_cast<QKeyEvent*>(event);
            // Alt with Up or Down works as it does on a combo box; Space, Return and Enter toggle
            // the panel like a button.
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
    // Closes a panel once the focus leaves it, and the Working list also when the vig panel takes
    // the focus. During the window's destruction its type has already fallen back to a base class,
    // so the cast gives null and w_ is left alone. A null now counts as outside, so leaving the
    // application closes the panel that had the focus.
    void FocusMoved(QWidget* old, QWidget* now) {
        // The window hands its focus away while it is being taken down: nothing to do then.
        if (!qobject_cast<frmConfigure*>(parent())) return;
        if (!w_.isAncestorOf(now) && !w_.isAncestorOf(old)) return;
        if (now == vig_ && WorkingOpen()) ToggleWorking(0);
        if (Inside(old, vig_) && !Inside(now, vig_) && VigOpen()) ToggleVig();
        if (Inside(old, woco_) && !Inside(now, woco_) && WorkingOpen()) ToggleWorking(0);
        Marks();
    }
    void Marks() {
        vig_mark_->Follow();
        woco_mark_->Follow();
    }

    frmConfigure& w_;
    QWidget *vig_, *woco_, *vig_arrow_, *woco_arrow_;
    FocusMark *vig_mark_, *woco_mark_;
};

void RefreshWorkingRows(QListWidget* list) {
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        // The kind comes from the item's data, because the list skips some kinds and a row number
        // is not a kind.
        item->setText(QString::fromStdString(WorkingRowText(item->data(Qt::UserRole).toInt())));
    }
}

// Serves both the working list and the comps list, so the rows of each must carry their kind under
// Qt::UserRole. With nothing selected the result is empty and the change functions alter no kind.
std::vector<std::int32_t> SelectedKinds(QListWidget* list) {
    std::vector<std::int32_t> kinds;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) kinds.push_back(list->item(i)->data(Qt::UserRole).toInt());
    return kinds;
}

void WireVig(frmConfigure& w, std::set<QString>& wired, VigSide side) {
    const bool buy = side == VigSide::Buy;
    auto* pct = w.Control<QLineEdit>(buy ? "txtBuyVigPct" : "txtLayVigPct");
    // Runs on each edit, so a rate is applied while it is still being typed.
    QObject::connect(pct, &QLineEdit::textChanged, &w, [&w, pct, side, buy] {
        ColorAmountTextBox(pct);
        if (w.SuppressEvents) return;
        // Read before the change, this is the rate as it stood before the latest edit, turned back
        // into a percentage: 0.05 gives 5.
        const Money old_percent = (buy ? BuyVigRate : LayVigRate) * 100;
        if (ChangeVigRate(side, VigRateOfPercent(CurrencyConversion(pct->text().toStdString()))))
            return;
        // The rate and every held vig are back as they were; the box follows.
        w.Quietly([&] { pct->setText(QString::fromStdString(ValueText(old_percent))); });
        ColorAmountTextBox(pct);
        pct->selectAll();
    });
    auto* round = w.Control<QComboBox>(buy ? "cmbRoundBuyVig" : "cmbRoundLayVig");
    QObject::connect(round, &QComboBox::currentIndexChanged, &w, [&w, round, side, buy](int i) {
        if (w.SuppressEvents || i < 0) return;
        // The box index is the rounding value itself. The old one is kept so that the box can
        // return to it after a refusal.
        const std::int32_t old = buy ? BuyVigRounding : LayVigRounding;
        if (ChangeVigRounding(side, i)) return;
        w.Quietly([&] { round->setCurrentIndex(old); });
    });
    const char* opt = buy ? "optBuyVig" : "optLayVig";
    auto* all = w.Control<QAbstractButton>(Indexed(opt, 0));
    auto* winning = w.Control<QAbstractButton>(Indexed(opt, 1));
    // One handler covers the pair, because choosing the other button switches this one off and
    // arrives here with on false.
    QObject::connect(all, &QAbstractButton::toggled, &w, [&w, side, winning](bool on) {
        if (w.SuppressEvents) return;
        if (ChangeVigChargeAll(side, on) || !on) return;
        // Checking the second button unchecks the first, whose toggled signal is then ignored
        // because of Quietly.
        w.Quietly([&] { winning->setChecked(true); });
    });
    for (QWidget* c : {static_cast<QWidget*>(pct), static_cast<QWidget*>(round),
                       static_cast<QWidget*>(all), static_cast<QWidget*>(winning)})
        wired.insert(c->objectName());
}

void SetFigure(QLabel* label, Money value) {
    label->setText(QString::fromStdString(BankrollFigureText(value)));
    QPalette pal = label->palette();
    // The palette is a copy, so the label shows the new colour only after setPalette.
    pal.setColor(QPalette::WindowText, platform::ColorFromRgbValue(BankrollFigureColor(value)));
    label->setPalette(pal);
}

}  // namespace

void WireBetsPage(frmConfigure& w, std::set<QString>& wired) {
    WireVig(w, wired, VigSide::Lay);
    WireVig(w, wired, VigSide::Buy);
    for (int i = 0; i < 2; ++i) {
        auto* o = w.Control<QAbstractButton>(Indexed("optBarDont", i));
        QObject::connect(o, &QAbstractButton::toggled, &w, [&w, i](bool on) {
            // Changing the choice sends one signal for the button going off and one for the button
            // going on; acting on the latter alone stores and draws once.
            if (w.SuppressEvents || !on) return;
            BarNumber = i == 1 ? 12 : 2;
            DrawTable();
        });
        wired.insert(o->objectName());
    }
    auto* corner = w.Control<QComboBox>("cmbCornerBet");
    QObject::connect(corner, &QComboBox::currentIndexChanged, &w, [&w, corner](int i) {
        if (w.SuppressEvents || i < 0) return;
        // After a No, CornerBetOption still holds the former choice, and the box goes back to it.
        if (!ChangeCornerBetOption(i)) w.Quietly([&] { corner->setCurrentIndex(CornerBetOption); });
    });
    wired.insert("cmbCornerBet");

    auto* list = w.Control<QListWidget>("lstWorkOnComeOut");
    // Several rows can be selected at once, and a double-click flips all of the selected ones.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &w, [list] {
        if (OnlineRole == 3) return;
        ChangeHouseWorking(SelectedKinds(list), WorkingChange::Flip);
        RefreshWorkingRows(list);
    });
    const std::pair<const char*, WorkingChange> buttons[] = {
        {"cmdWorkingYes", WorkingChange::Yes},
        {"cmdWorkingNo", WorkingChange::No},
        {"cmdWorkingDefault", WorkingChange::Default}};
    for (const auto& [name, change] : buttons) {
        auto* b = w.Control<QPushButton>(name);
        // The initialiser makes a real copy of the structured binding, which a C++17 lambda cannot
        // capture by name.
        QObject::connect(b, &QPushButton::clicked, &w, [list, change = change] {
            ChangeHouseWorking(SelectedKinds(list), change);
            RefreshWorkingRows(list);
            list->setFocus();
        });
        wired.insert(name);
    }
    QObject::connect(w.Control<QPushButton>("cmdWorkingSelectAll"), &QPushButton::clicked, &w,
                     [list] {
                         list->selectAll();
                         list->setFocus();
                     });
    wired.insert("cmdWorkingSelectAll");
    wired.insert("lstWorkOnComeOut");
    // The window owns the object through its QObject parent, so no pointer is kept here;
    // CloseBetsPanels finds it by object name.
    new BetsPanels(w);
}

void CloseBetsPanels(frmConfigure& w) {
    // BetsPanels has no Q_OBJECT macro, so it is looked up by name as a plain QObject and then
    // cast. Before WireBetsPage has run the lookup gives null and nothing happens.
    if (auto* panels = dynamic_cast<BetsPanels*>(w.findChild<QObject*>("BetsPanels")))
        panels->OutsideClick();
}

void ShowBankrollSeat(frmConfigure& w) {
    const std::int32_t seat = BankrollPageSeat;
    // Seat 0 stands for no player. The figures then show zero, and the function returns before it
    // indexes the per-seat arrays.
    const bool seated = seat >= 1 && seat <= kPlayers;
    const Money invested = seated ? Invested[seat] : Money();
    const Money bankroll = seated ? Bankroll[seat] : Money();
    SetFigure(w.Control<QLabel>("lblInvestedBankroll"), invested);
    SetFigure(w.Control<QLabel>("lblCurrentBankroll"), bankroll);
    SetFigure(w.Control<QLabel>("lblNet"), bankroll - invested);
    w.Control<QLabel>("lblWonLost")
        ->setText(QString::fromStdString(WonLostCaption(bankroll - invested)));
    if (!seated) return;
    // Set quietly: the handlers would otherwise judge the shown seat by the old seat's
    // box (unticking the allowance of a seat in debt would refuse and set it).
    w.Quietly([&] {
        // The settings arrays start at 0 while Bankroll and Invested are indexed by seat, hence
        // seat - 1. A type outside 0..2 leaves the buttons as they are.
        const std::int32_t type = BankrollInitType[seat - 1];
        if (type >= 0 && type <= 2)
            w.Control<QAbstractButton>(Indexed("optBankrollInitType", type))->setChecked(true);
        w.Control<QLineEdit>("txtBankrollInitAmount")
            ->setText(QString::fromStdString(ValueText(BankrollInitAmount[seat - 1])));
        // The box's own handler returns early under Quietly, so the colouring has to be done here.
        ColorAmountTextBox(w.Control<QLineEdit>("txtBankrollInitAmount"));
        w.Control<QAbstractButton>("chkAllowNegBankroll")
            ->setChecked(AllowNegativeBankroll[seat - 1]);
    });
    const bool enabled = BankrollControlsEnabled(seat);
    for (const QString& n : {QString("cmdAddSub(0)"), QString("cmdAddSub(1)"), QString("txtAddSub"),
                             QString("txtBankrollInitAmount"), Indexed("optBankrollInitType", 0),
                             Indexed("optBankrollInitType", 1), Indexed("optBankrollInitType", 2)})
        w.Control(n)->setEnabled(enabled);
    // A plain client of a table with a buy-in range never sets the allowance.
    const bool range = OnlineRole == 3 && ClientHosting == 0 && MinBuyIn >= Money();
    w.Control("chkAllowNegBankroll")->setEnabled(enabled && !range);
}

// The player list must be filled before this runs, because the page opens on the list's current
// row and takes the seat from that row's data.
void WireBankrollPage(frmConfigure& w, std::set<QString>& wired) {
    auto* players = w.Control<QComboBox>("cmbPlayer");
    QObject::connect(players, &QComboBox::currentIndexChanged, &w, [&w, players](int i) {
        // An index of -1 means the list has no current row, and the page keeps its seat.
        if (i < 0) return;
        BankrollPageSeat = players->itemData(i).toInt();
        ShowBankrollSeat(w);
    });
    wired.insert("cmbPlayer");
    for (int i = 0; i < 2; ++i) {
        auto* b = w.Control<QPushButton>(Indexed("cmdAddSub", i));
        QObject::connect(b, &QPushButton::clicked, &w, [&w, i] {
            if (BankrollPageSeat == 0) {
                NoPlayersMessage();
                return;
            }
            // The button number is passed on as the kind of transaction. The page and the table's
            // player status are both refreshed afterwards, since both show the bankroll.
            AtmTransaction(BankrollPageSeat, static_cast<std::int16_t>(i), AtmAmount);
            ShowBankrollSeat(w);
            DrawPlayerStatus();
        });
        wired.insert(b->objectName());
    }
    auto* negative = w.Control<QAbstractButton>("chkAllowNegBankroll");
    QObject::connect(negative, &QAbstractButton::toggled, &w, [&w, negative](bool on) {
        if (w.SuppressEvents) return;
        const std::int32_t seat = BankrollPageSeat;
        if (seat == 0) {
            if (on) {
                // With no player the tick is taken back before the notice appears. Unticking needs
                // no notice, as there is nothing to store.
                w.Quietly([&] { negative->setChecked(false); });
                NoPlayersMessage();
            }
            return;
        }
        // Granting the allowance needs no check. Withdrawing it does, and after a refusal the box
        // is ticked again while the stored value stays untouched.
        if (on || MayDisallowNegativeBankroll(seat)) {
            AllowNegativeBankroll[seat - 1] = on;
            return;
        }
        w.Quietly([&] { negative->setChecked(true); });
    });
    wired.insert("chkAllowNegBankroll");
    for (int i = 0; i < 3; ++i) {
        auto* o = w.Control<QAbstractButton>(Indexed("optBankrollInitType", i));
        QObject::connect(o, &QAbstractButton::toggled, &w, [&w, o, i](bool on) {
            if (w.SuppressEvents || !on) return;
            if (BankrollPageSeat != 0) {
                BankrollInitType[BankrollPageSeat - 1] = i;
                return;
            }
            w.Quietly([&] {
                // Qt does not let the checked button of an exclusive group be unchecked, so
                // exclusivity is lifted for the moment it takes to clear this one.
                o->setAutoExclusive(false);
                o->setChecked(false);
                o->setAutoExclusive(true);
            });
            NoPlayersMessage();
        });
        wired.insert(o->objectName());
    }
    auto* start = w.Control<QLineEdit>("txtBankrollInitAmount");
    QObject::connect(start, &QLineEdit::textChanged, &w, [&w, start] {
        if (w.SuppressEvents) return;
        if (BankrollPageSeat != 0) {
            BankrollInitAmount[BankrollPageSeat - 1] =
                CurrencyConversion(start->text().toStdString());
            ColorAmountTextBox(start);
            return;
        }
        // The text is already back at 0, so no notice is due. Typing a 5 behind it gives "05",
        // which is reset to "0" and announced.
        if (start->text() == "0") return;
        w.Quietly([&] { start->setText("0"); });
        NoPlayersMessage();
    });
    wired.insert("txtBankrollInitAmount");
    // The list opens on the kept seat, or on its first player when that seat is empty.
    if (players->currentIndex() >= 0) BankrollPageSeat = players->currentData().toInt();
    ShowBankrollSeat(w);
}

namespace {

// The volume slider over the program's own volume: 255 at the top, following a change
// made elsewhere every 500 ms unless the user holds the slider.
class VolumeSlider final : public QObject {
  public:
    // The timer has to exist before the first Sync, because a failed read ends in GiveUp, which
    // stops it. Polling starts only if that first read succeeds.
    explicit VolumeSlider(frmConfigure& w) : QObject(&w), w_(w) {
        setObjectName("VolumeSlider");
        bar_ = w.Control<QScrollBar>("vsbVolume");
        bar_->setRange(0, 255);
        // A vertical scroll bar normally has its minimum at the top. Inverting its appearance puts
        // 255 there, and inverting the controls makes the keys and wheel match.
        bar_->setInvertedAppearance(true);
        bar_->setInvertedControls(true);
        bar_->setSingleStep(10);
        bar_->setPageStep(50);
        timer_ = new QTimer(this);
        timer_->setObjectName("tmrVolume");
        timer_->setInterval(500);
        connect(timer_, &QTimer::timeout, this, [this] {
            // Moving the bar while the left button is down would pull it out of the user's hand.
            if (!(QApplication::mouseButtons() & Qt::LeftButton)) Sync();
        });
        connect(bar_, &QScrollBar::valueChanged, this, [this](int v) { Changed(v); });
        if (Sync()) timer_->start();
    }

    // Moves the bar to the volume just read. With moving_ set, Changed ignores the resulting
    // signal and does not write the same volume back.
    bool Sync() {
        const std::optional<int> v = ReadVolumeSlider();
        if (!v) {
            GiveUp();
            return false;
        }
        moving_ = true;
        bar_->setValue(*v);
        moving_ = false;
        return true;
    }

  private:
    void Changed(int v) {
        if (moving_) return;
        std::optional<int> read_back;
        const bool ok = ChangeVolume(v, read_back);
        // The volume may settle on another value than the one asked for; the bar then moves to the
        // value read back, again with moving_ set.
        if (read_back) {
            moving_ = true;
            bar_->setValue(*read_back);
            moving_ = false;
        }
        if (!ok) GiveUp();
    }
    // This is final for the life of the window: the bar is disabled, and once the timer has
    // stopped nothing here starts it again.
    void GiveUp() {
        bar_->setEnabled(false);
        timer_->stop();
    }

    frmConfigure& w_;
    QScrollBar* bar_;
    QTimer* timer_;
    bool moving_ = false;
};

}  // namespace

void WireSoundPage(frmConfigure& w, std::set<QString>& wired) {
    // The lambdas read the sound indexes when a button is pressed, so a test plays the sound
    // chosen at that moment.
    const std::pair<const char*, std::function<void()>> tests[] = {
        {"cmdTestDice", [] { TestSound(DiceSounds, DiceSoundIndex); }},
        {"cmdTestChecks", [] { TestSound(CheckSounds, CheckSoundIndex); }},
        {"cmdTestWin", [] { TestSound(WinSounds, WinSoundIndex); }},
        {"cmdTestStickPerson", [] { TestVoice(); }}};
    for (const auto& [name, play] : tests) {
        QObject::connect(w.Control<QPushButton>(name), &QPushButton::clicked, &w, play);
        wired.insert(name);
    }
    auto* off = w.Control<QAbstractButton>("chkDisableAllSound");
    const auto follow = [&w, off] {
        for (const char* n :
             {"cmbStickPerson", "cmbDiceSound", "cmbCheckSound", "cmbWinSound", "chkAutoBetSounds",
              "cmdTestStickPerson", "cmdTestDice", "cmdTestChecks", "cmdTestWin"})
            w.Control(n)->setEnabled(!off->isChecked());
    };
    QObject::connect(off, &QAbstractButton::toggled, &w, follow);
    // The signal comes only with a change, so the starting state of the nine controls is set by
    // this direct call.
    follow();
    new VolumeSlider(w);
    wired.insert("vsbVolume");
}

void WireMiscPage(frmConfigure& w, std::set<QString>& wired) {
    auto* rng = w.Control<QComboBox>("cmbRNG");
    QObject::connect(rng, &QComboBox::currentIndexChanged, &w, [&w, rng](int i) {
        if (w.SuppressEvents || i < 0) return;
        // Rows count from 0 and generators from 1, so row 3 selects generator 4. The lambda runs
        // within this call, which makes its captures by reference valid.
        ChooseRandomGenerator(i + 1, [&] {
            w.Quietly(
                [&] { rng->setCurrentIndex(RngKind >= 1 && RngKind <= 8 ? RngKind - 1 : 0); });
        });
    });
    auto* user = w.Control<QAbstractButton>("optSeedRNG(1)");
    // Watching the second button is enough for the pair: it reports true when chosen and false
    // when the other one takes over.
    QObject::connect(user, &QAbstractButton::toggled, &w, [&w](bool on) {
        if (!w.SuppressEvents) UserSeed = on;
    });
    QObject::connect(w.Control<QPushButton>("cmdSeedRNG"), &QPushButton::clicked, &w, [&w] {
        // A cancelled seed returns false and the label keeps the earlier number.
        if (SeedRandomGeneratorNow())
            w.Control<QLabel>("lblLastSeed")->setText(QString::number(LastSeed));
    });
    auto* colour = w.Control<QAbstractButton>("chkColorPrint");
    QObject::connect(colour, &QAbstractButton::toggled, &w, [&w](bool on) {
        if (!w.SuppressEvents) SetColorPrinting(on);
    });
    for (const char* n :
         {"cmbRNG", "optSeedRNG(0)", "optSeedRNG(1)", "cmdSeedRNG", "chkColorPrint"})
        wired.insert(n);
}

namespace {

// Marks the roll-rate box on every key and commits it before its unit list opens.
class RollRateBox final : public QObject {
  public:
    explicit RollRateBox(frmConfigure& w) : QObject(&w), w_(w) {
        setObjectName("RollRateBox");
        box_ = w.Control<QLineEdit>("txtRollsPerHour");
        units_ = w.Control<QComboBox>("cmbRollsPerTime");
        box_->installEventFilter(this);
        units_->installEventFilter(this);
        connect(units_, &QComboBox::currentIndexChanged, this, [this] { Show(); });
        connect(box_, &QLineEdit::textChanged, this, [this] { ColorAmountTextBox(box_); });
        Show();
    }
    // True when nothing waits or the typed rate was stored.
    bool Commit() {
        // The marker is set by typing alone, so a rate written by Show is not parsed and stored
        // again, which could shift it through rounding.
        if (box_->property("marker").toString() != "changed") return true;
        if (!ValidateRollRate(units_->currentIndex(), box_->text().toStdString())) {
            // After a refusal the marker stays set, so the next Commit judges the text again.
            box_->setFocus();
            return false;
        }
        box_->setProperty("marker", QString());
        return true;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Keys that yield no text, such as the arrows, do not mark the box as changed.
        if (watched == box_ && e->type() == QEvent::KeyPress &&
            !static_cast<QKeyEvent*>(e)->text().isEmpty())
            box_->setProperty("marker", QString("changed"));
        // The typed number belongs to the unit still selected, so it must be stored before another
        // one can be picked. Otherwise the new unit would rewrite the box from the old rate and
        // the entry would be lost.
        if (watched == units_ && (e->type() == QEvent::MouseButtonPress ||
                                  (e->type() == QEvent::KeyPress &&
                                   (static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4 ||
                                    static_cast<QKeyEvent*>(e)->modifiers() & Qt::AltModifier))))
            Commit();
        return false;
    }

  private:
    // Rewrites the stored rate in the selected unit: 120 rolls an hour appears as 2 for rolls a
    // minute and as 0.5 for minutes a roll.
    void Show() {
        w_.Quietly(
            [&] { box_->setText(QString::fromStdString(RollRateText(units_->currentIndex()))); });
        ColorAmountTextBox(box_);
    }
    frmConfigure& w_;
    QLineEdit* box_;
    QComboBox* units_;
};

}  // namespace

void WireRollRate(frmConfigure& w, std::set<QString>& wired) {
    new RollRateBox(w);
    wired.insert("txtRollsPerHour");
    wired.insert("cmbRollsPerTime");
}

// False means that the typed rate was refused and the box has the focus again. If the box was
// never wired there is nothing to store, and the answer is true.
bool CommitRollRate(frmConfigure& w) {
    auto* box = dynamic_cast<RollRateBox*>(w.findChild<QObject*>("RollRateBox"));
    return !box || box->Commit();
}

void WireCompsPage(frmConfigure& w, std::set<QString>& wired) {
    auto* list = w.Control<QListWidget>("lstCompBets");
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int k = 1; k <= kBetKinds; ++k) {
        // Giving the list as parent appends the row and hands over its ownership. A second call
        // would append all the rows again, so the page is wired once per window.
        auto* item = new QListWidgetItem(QString::fromStdString(CompRowText(k)), list);
        item->setData(Qt::UserRole, k);
    }
    const auto refresh = [list] {
        // All rows are rewritten, not only the selected ones; setting the text leaves the
        // selection as it is.
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setText(
                QString::fromStdString(CompRowText(list->item(i)->data(Qt::UserRole).toInt())));
    };
    QObject::connect(list, &QListWidget::itemDoubleClicked, &w, [list, refresh] {
        ChangeCompBets(SelectedKinds(list), WorkingChange::Flip);
        refresh();
        list->setFocus();
    });
    const std::pair<const char*, WorkingChange> buttons[] = {
        {"cmdYes", WorkingChange::Yes},
        {"cmdNo", WorkingChange::No},
        {"cmdDefault", WorkingChange::Default}};
    for (const auto& [name, change] : buttons) {
        QObject::connect(w.Control<QPushButton>(name), &QPushButton::clicked, &w,
                         [list, refresh, change = change] {
                             ChangeCompBets(SelectedKinds(list), change);
                             refresh();
                             list->setFocus();
                         });
        wired.insert(name);
    }
    QObject::connect(w.Control<QPushButton>("cmdSelectAll"), &QPushButton::clicked, &w, [list] {
        list->selectAll();
        list->setFocus();
    });
    wired.insert("cmdSelectAll");
    wired.insert("lstCompBets");
    for (int i = 0; i < 3; ++i) {
        auto* o = w.Control<QAbstractButton>(Indexed("optBaseComps", i));
        QObject::connect(o, &QAbstractButton::toggled, &w, [&w, i](bool on) {
            if (on && !w.SuppressEvents) CompBasis = i;
        });
        wired.insert(o->objectName());
    }
    // The button is set after its handler is connected, so Quietly is needed to keep the display
    // from storing the value again. A basis outside 0..2 leaves the buttons alone.
    if (CompBasis >= 0 && CompBasis <= 2)
        w.Quietly([&] {
            w.Control<QAbstractButton>(Indexed("optBaseComps", CompBasis))->setChecked(true);
        });
}

void WireChecksPage(frmConfigure& w, std::set<QString>& wired) {
    // The store-back stores each denomination first; the table then shows it at once.
    for (int i = 0; i < 5; ++i) {
        auto* box = w.Control<QLineEdit>(Indexed("txtDenomination", i));
        QObject::connect(box, &QLineEdit::textChanged, &w, [&w, box] {
            if (w.SuppressEvents) return;
            const QString trimmed = box->text().trimmed();
            // Writing the trimmed text back would trigger this handler again; done quietly, the
            // checks are drawn once per edit.
            if (trimmed != box->text()) w.Quietly([&] { box->setText(trimmed); });
            DrawSelectedChecks(w);
        });
    }
    auto* restore = w.findChild<QAction*>("mnuRestoreDefaultDenoms");
    restore->setEnabled(true);
    QObject::connect(restore, &QAction::triggered, &w, [&w] {
        MsgText = ConfigureText(37);
        MsgHelpId = 0;
        MsgStyleFlags =
            MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion | MsgStyle::DefaultNo;
        ShowMessage(1);
        // Only a No stops here, and nothing has been changed by then.
        if (MsgResult == MsgResultCode::No) return;
        // The defaults are set first because the boxes below are filled from CheckValue, which
        // starts at 1: box 0 shows CheckValue[1]. The texts are not set quietly, so each box that
        // changes also redraws the checks.
        SetDefaultDenominations();
        for (int i = 0; i < 5; ++i)
            w.Control<QLineEdit>(Indexed("txtDenomination", i))
                ->setText(QString::fromStdString(ValueText(CheckValue[i + 1])));
    });
    auto* arrange = w.Control<QAbstractButton>("chkAutoArrangeChips");
    QObject::connect(arrange, &QAbstractButton::toggled, &w, [&w](bool on) {
        if (w.SuppressEvents) return;
        // Switching on goes through each bet of each seat so that standing bets are drawn under
        // the new setting; switching off only redraws the table.
        if (on)
            for (int seat = 1; seat <= kPlayers; ++seat)
                for (int kind = 1; kind <= kBetKinds; ++kind) DrawBet(seat, kind);
        RedrawTable();
    });
    QObject::connect(w.Control<QAbstractButton>("chkUseCentsSymbol"), &QAbstractButton::toggled, &w,
                     [&w] {
                         if (!w.SuppressEvents) DrawSelectedChecks(w);
                     });
    for (int i = 0; i < 3; ++i) {
        QObject::connect(w.Control<QAbstractButton>(Indexed("optDiceAction", i)),
                         &QAbstractButton::toggled, &w, [&w](bool on) {
                             // Reacts only to the button that goes on, so a change of choice
                             // closes an open dice window once.
                             if (on && !w.SuppressEvents && DiceWindowOpen)
                                 Windows().UnloadWindow("frmDice");
                         });
    }
    WireChecksPickers(w, wired);
}

}  // namespace marlowen

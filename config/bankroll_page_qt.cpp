// The configuration window's Bankroll page: a seated player's invested, won or lost and
// current bankroll, the ATM, the negative-bankroll allowance and the bankroll a new
// session starts with.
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

// Shows an amount with its own text and colour. The palette is copied from the label and only its
// text colour replaced, so the other colours stay as they were.
void SetFigure(QLabel* label, Money value) {
    label->setText(QString::fromStdString(BankrollFigureText(value)));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, platform::ColorFromRgbValue(BankrollFigureColor(value)));
    label->setPalette(pal);
}

}  // namespace

// Creates the controls without captions, places or values; Layout, Load and Wire supply the
// places, the values and the handlers. The parent given to each control matters, because Layout's
// coordinates are relative to the picture box that holds it.
BankrollPage::BankrollPage(ConfigureWindow& window, QWidget* p) : ConfigurationPage(window, p) {
    cmbPlayer = Make<QComboBox>(p, "cmbPlayer");
    QWidget* status = picBankrollStatus = Picture(p, "picBankrollStatus");
    // Pairs the address of a member with its object name, so one loop creates the label and stores
    // it. The first three are the captions and the last three the figures beside them.
    for (auto [label, name] : {std::pair{&lblAmountInv, "lblAmountInv"},
                               {&lblWonLost, "lblWonLost"},
                               {&lblCurrentBR, "lblCurrentBR"},
                               {&lblInvestedBankroll, "lblInvestedBankroll"},
                               {&lblNet, "lblNet"},
                               {&lblCurrentBankroll, "lblCurrentBankroll"}})
        *label = Label(status, name, Qt::AlignRight | Qt::AlignVCenter);
    auto* line = Line1 = Make<QFrame>(status, "Line1");
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    QWidget* atm = picATM = Picture(p, "picATM");
    lblATM = Label(atm, "lblATM", Qt::AlignCenter);
    txtAddSub = Numeric(atm, "txtAddSub");
    for (int i = 0; i < 2; ++i) cmdAddSub[i] = Make<QPushButton>(atm, Indexed("cmdAddSub", i));
    chkAllowNegBankroll = Make<QCheckBox>(p, "chkAllowNegBankroll");
    lblForEvery = Label(p, "lblForEvery", Qt::AlignCenter);
    QWidget* fresh = picBankrollNew = Picture(p, "picBankrollNew");
    // The index of a button is the number that Wire stores in BankrollInitType, so the order of
    // the three must not change.
    for (int i = 0; i < 3; ++i)
        optBankrollInitType[i] = Make<QRadioButton>(fresh, Indexed("optBankrollInitType", i));
    txtBankrollInitAmount = Numeric(fresh, "txtBankrollInitAmount", 2, true);
}

// Places the controls from the inside out: the ATM box first, since its rows give the height both
// upper boxes share, then the boxes themselves, and last the status rows, which need the finished
// box. Positions are read back from controls already placed, so the order of the steps matters.
void BankrollPage::Layout() {
    const Measure m{w.font()};
    lblATM->setFont(platform::WindowFont("Arial", 12, true));
    const int atm_indent = 8;
    for (int i = 0; i < 3; ++i) {
        QWidget* o = optBankrollInitType[i];
        Place(o, 16, 0, m.W("XXX" + Caption(o)), std::max(17, w.RowHeight));
    }
    int caption_w = 0;
    for (QLabel* l : {lblAmountInv, lblWonLost, lblCurrentBR}) {
        l->adjustSize();
        caption_w = std::max(caption_w, Nearest(l->width()));
    }
    // The net's caption changes with its sign ("Won:", "Lost:", "Won/Lost:"): room for
    // the longest of them.
    caption_w = std::max(caption_w, Nearest(m.W(Q(WonLostCaption(Money()))) + 2));
    QWidget* status = picBankrollStatus;
    QWidget* atm = picATM;
    QWidget* fresh = picBankrollNew;
    // Room for a caption column and a figure column of equal width, with three indents of 8 to
    // spare: a widest caption of 90 gives 24 + 180 = 204.
    const double status_w = 3 * atm_indent + 2 * caption_w;
    const double atm_w = 2 * atm_indent + m.W("WithdrawXXX");
    // The lower box spans both upper boxes and the gap of two TabHeights between them. Centring
    // this width centres the whole group on the page.
    const double new_w = atm_w + status_w + 2 * w.TabHeight;
    const double left = Div(page->width() - new_w, 2);
    QWidget* player = cmbPlayer;
    Place(player, left, w.TabHeight, m.W("XXNo players selectedXX"), player->sizeHint().height());
    const double box_top = player->y() + player->height() + w.TabHeight;
    // ATM box inside.
    // A text row tall, as every row of the page; the title keeps its 12-point font, so it is
    // never made shorter than that font's line.
    Place(lblATM, 0, 2.4, atm_w, std::max(w.RowHeight, lblATM->fontMetrics().height()));
    QWidget* amount = txtAddSub;
    Place(amount, atm_indent, 24, atm_w - 2 * atm_indent, w.TabHeight);
    QWidget* w0 = cmdAddSub[0];
    Place(w0, atm_indent, amount->y() + amount->height() + atm_indent, amount->width(),
          w.TabHeight);
    QWidget* w1 = cmdAddSub[1];
    Place(w1, atm_indent, w0->y() + w0->height(), amount->width(), w.TabHeight);
    const double box_h = w1->y() + w1->height() + atm_indent + 2;
    Place(status, left, box_top, status_w, box_h);
    Place(atm, left + new_w - atm_w, box_top, atm_w, box_h);
    QWidget* neg = chkAllowNegBankroll;
    Place(neg, 16 + left + 1, box_top + box_h + w.TabHeight, m.W("XXX" + Caption(neg)),
          std::max(17, w.RowHeight));
    const double new_top = neg->y() + neg->height() + w.RowHeight + w.TabHeight;
    // The caption stands just above the new-session box: one text height and 6 pixels higher than
    // its top.
    Place(lblForEvery, left, new_top - m.H() - 6, new_w, w.RowHeight);
    QWidget* o0 = optBankrollInitType[0];
    SetTop(o0, w.RowHeight);
    // The radio buttons got their left edge and width in the first loop; here only their tops
    // change. With a TabHeight of 25 the step is 30, so they stand 30 and 60 below the first.
    const double step = std::floor(w.TabHeight * 1.2);
    SetTop(optBankrollInitType[1], o0->y() + step);
    QWidget* o2 = optBankrollInitType[2];
    SetTop(o2, o0->y() + 2 * step);
    Place(fresh, left, new_top, new_w, o2->y() + o2->height() + w.RowHeight + 2);
    // The amount shares the first radio button's line, starting where that button ends and centred
    // on its height.
    Place(txtBankrollInitAmount, o0->x() + o0->width(),
          o0->y() + Div(o0->height() - w.RowHeight, 2), amount->width(), w.RowHeight);
    // The status box: captions right-aligned on the centre line, values to the right.
    const int iw = InnerWidth(status), ih = InnerHeight(status);
    QLabel* const rows[][2] = {{lblAmountInv, lblInvestedBankroll},
                               {lblWonLost, lblNet},
                               {lblCurrentBR, lblCurrentBankroll}};
    for (int r = 0; r < 3; ++r) {
        QLabel* cap = rows[r][0];
        // The first row hangs from the top, the second is centred and the third stands on the
        // bottom. The caption's height is still the one adjustSize gave, as Place sets it only
        // afterwards.
        const double t = r == 0   ? w.RowHeight
                         : r == 1 ? Div(ih - cap->height(), 2)
                                  : ih - cap->height() - w.RowHeight;
        Place(cap, Div(iw, 2) - caption_w, t, caption_w, w.RowHeight);
        // With an inner width of 300 the figure is 150 - 24 = 126 wide and starts at 300 - 126 -
        // 16 = 158. That is 8 pixels right of the centre line where the caption ends, and it
        // leaves 16 at the right.
        const double vw = Div(iw, 2) - 3 * atm_indent;
        Place(rows[r][1], iw - vw - 2 * atm_indent, t, vw, w.RowHeight);
    }
    QWidget* r2 = lblWonLost;
    QWidget* r3 = lblCurrentBR;
    // Halfway between the bottom of the second row and the top of the third: 70 and 90 give 80.
    // The rule covers only the figure side, like the line above a sum.
    const double line_y = r3->y() - Div(r3->y() - (r2->y() + r2->height()), 2);
    Place(Line1, atm_indent + Div(iw, 2), line_y, iw - atm_indent - (atm_indent + Div(iw, 2)), 1);
}

// Fills the player list. Empty seats are left out, so a list position is not a seat number and the
// seat travels as the item's data.
void BankrollPage::Load() {
    auto* players = cmbPlayer;
    int noted = -1;
    for (int seat = 1; seat <= kPlayers; ++seat) {
        if (PlayerName[seat].empty()) continue;
        // The count before the item is added is the position it will get. With seats 2 and 5 taken
        // and seat 5 kept, noted becomes 1.
        if (seat == BankrollPageSeat) noted = players->count();
        players->addItem(QString::fromStdString(PlayerName[seat]), seat);
    }
    // Seat 0 is the sign for no player, which the handlers in Wire test before they index a seat's
    // settings.
    if (players->count() == 0)
        BankrollPageSeat = 0;
    else
        players->setCurrentIndex(noted >= 0 ? noted : 0);
    SetText(txtAddSub, ValueText(AtmAmount));
}

// Brings the whole page in line with BankrollPageSeat. It is called after a change of player and
// after an ATM transaction, and once at the end of Wire.
void BankrollPage::ShowSeat() {
    const std::int32_t seat = BankrollPageSeat;
    const bool seated = seat >= 1 && seat <= kPlayers;
    // Without a seated player the figures show zero, and the function returns before it touches
    // the per-seat settings.
    const Money invested = seated ? Invested[seat] : Money();
    const Money bankroll = seated ? Bankroll[seat] : Money();
    SetFigure(lblInvestedBankroll, invested);
    SetFigure(lblCurrentBankroll, bankroll);
    // What the player has now less what was put in: 420 left of 500 invested gives -80, and the
    // caption is chosen from the same difference.
    SetFigure(lblNet, bankroll - invested);
    lblWonLost->setText(QString::fromStdString(WonLostCaption(bankroll - invested)));
    if (!seated) return;
    // Set quietly: the handlers would otherwise judge the shown seat by the old seat's
    // box (unticking the allowance of a seat in debt would refuse and set it).
    w.Quietly([&] {
        // The start-up settings are indexed from 0 and the bankrolls from 1, so seat 3 reads
        // element 2 here but element 3 above.
        const std::int32_t type = BankrollInitType[seat - 1];
        if (type >= 0 && type <= 2) optBankrollInitType[type]->setChecked(true);
        txtBankrollInitAmount->setText(
            QString::fromStdString(ValueText(BankrollInitAmount[seat - 1])));
        // The text handler returns early while events are suppressed, so the box has to be
        // coloured here.
        ColorAmountTextBox(txtBankrollInitAmount);
        chkAllowNegBankroll->setChecked(AllowNegativeBankroll[seat - 1]);
    });
    const bool enabled = BankrollControlsEnabled(seat);
    for (QWidget* c : std::initializer_list<QWidget*>{
             cmdAddSub[0], cmdAddSub[1], txtAddSub, txtBankrollInitAmount, optBankrollInitType[0],
             optBankrollInitType[1], optBankrollInitType[2]})
        c->setEnabled(enabled);
    // A plain client of a table with a buy-in range never sets the allowance.
    const bool range = OnlineRole == 3 && ClientHosting == 0 && MinBuyIn >= Money();
    chkAllowNegBankroll->setEnabled(enabled && !range);
}

// Connects the controls to the settings, which change at once as the user types or clicks. Load
// must have filled the list first, because the seat is read back from the list's current item
// below. A control that needs a seat puts itself back and shows a message when there is none.
void BankrollPage::Wire(Wired& wired) {
    // The ATM amount is one value for the page, not one for each seat, so it stays when another
    // player is chosen.
    StoreAmount(w, wired, txtAddSub, &AtmAmount);
    auto* players = cmbPlayer;
    QObject::connect(players, &QComboBox::currentIndexChanged, &w, [this, players](int i) {
        // Qt reports -1 when the list has no current item, and there is no seat to read then.
        if (i < 0) return;
        BankrollPageSeat = players->itemData(i).toInt();
        ShowSeat();
    });
    wired.insert(cmbPlayer);
    for (int i = 0; i < 2; ++i) {
        auto* b = cmdAddSub[i];
        QObject::connect(b, &QPushButton::clicked, &w, [this, i] {
            if (BankrollPageSeat == 0) {
                NoPlayersMessage();
                return;
            }
            // The button's index, 0 or 1, tells the transaction which way the money goes. The
            // figures and the player status are redrawn afterwards because both can show the
            // bankroll.
            AtmTransaction(BankrollPageSeat, static_cast<std::int16_t>(i), AtmAmount);
            ShowSeat();
            DrawPlayerStatus();
        });
        wired.insert(b);
    }
    auto* negative = chkAllowNegBankroll;
    QObject::connect(negative, &QAbstractButton::toggled, &w, [this, negative](bool on) {
        if (w.SuppressEvents) return;
        const std::int32_t seat = BankrollPageSeat;
        if (seat == 0) {
            if (on) {
                w.Quietly([&] { negative->setChecked(false); });
                NoPlayersMessage();
            }
            return;
        }
        // Ticking is accepted without a question; only unticking asks, and the check is not even
        // called when the box was ticked. A refusal leaves the stored flag alone.
        if (on || MayDisallowNegativeBankroll(seat)) {
            AllowNegativeBankroll[seat - 1] = on;
            return;
        }
        w.Quietly([&] { negative->setChecked(true); });
    });
    wired.insert(chkAllowNegBankroll);
    for (int i = 0; i < 3; ++i) {
        auto* o = optBankrollInitType[i];
        QObject::connect(o, &QAbstractButton::toggled, &w, [this, o, i](bool on) {
            // Choosing a radio button signals twice, off for the old one and on for the new one.
            // Only the second carries the choice.
            if (w.SuppressEvents || !on) return;
            if (BankrollPageSeat != 0) {
                BankrollInitType[BankrollPageSeat - 1] = i;
                return;
            }
            w.Quietly([&] {
                // Qt will not untick the checked button of an exclusive group, so exclusivity is
                // lifted for the moment it takes to clear it.
                o->setAutoExclusive(false);
                o->setChecked(false);
                o->setAutoExclusive(true);
            });
            NoPlayersMessage();
        });
        wired.insert(o);
    }
    auto* start = txtBankrollInitAmount;
    QObject::connect(start, &QLineEdit::textChanged, &w, [this, start] {
        if (w.SuppressEvents) return;
        if (BankrollPageSeat != 0) {
            // Runs on each edit of the text, so a half-typed amount is stored too and the last
            // keystroke decides.
            BankrollInitAmount[BankrollPageSeat - 1] =
                CurrencyConversion(start->text().toStdString());
            ColorAmountTextBox(start);
            return;
        }
        // 0 is the resting text when nobody is seated, so it passes without a message. Any other
        // text is put back to it.
        if (start->text() == "0") return;
        w.Quietly([&] { start->setText("0"); });
        NoPlayersMessage();
    });
    wired.insert(txtBankrollInitAmount);
    // The list opens on the kept seat, or on its first player when that seat is empty.
    if (players->currentIndex() >= 0) BankrollPageSeat = players->currentData().toInt();
    ShowSeat();
}

}  // namespace marlowen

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
#include "config/frmConfigure.h"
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

void SetFigure(QLabel* label, Money value) {
    label->setText(QString::fromStdString(BankrollFigureText(value)));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, platform::ColorFromRgbValue(BankrollFigureColor(value)));
    label->setPalette(pal);
}

}  // namespace

void BuildBankrollPage(QWidget* p) {
    Make<QComboBox>(p, "cmbPlayer");
    QWidget* status = Picture(p, "picBankrollStatus");
    for (const char* n : {"lblAmountInv", "lblWonLost", "lblCurrentBR", "lblInvestedBankroll",
                          "lblNet", "lblCurrentBankroll"})
        Label(status, n, Qt::AlignRight | Qt::AlignVCenter);
    auto* line = Make<QFrame>(status, "Line1");
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    QWidget* atm = Picture(p, "picATM");
    Label(atm, "lblATM", Qt::AlignCenter);
    Numeric(atm, "txtAddSub");
    for (int i = 0; i < 2; ++i) Make<QPushButton>(atm, Indexed("cmdAddSub", i));
    Make<QCheckBox>(p, "chkAllowNegBankroll");
    Label(p, "lblForEvery", Qt::AlignCenter);
    QWidget* fresh = Picture(p, "picBankrollNew");
    for (int i = 0; i < 3; ++i) Make<QRadioButton>(fresh, Indexed("optBankrollInitType", i));
    Numeric(fresh, "txtBankrollInitAmount", 2, true);
}

void LayoutBankrollPage(frmConfigure& w) {
    const Measure m{w.font()};
    QWidget* page = w.Page(5);
    w.Control("lblATM")->setFont(platform::WindowFont("Arial", 12, true));
    const int atm_indent = 8;
    for (int i = 0; i < 3; ++i) {
        QWidget* o = w.Control(Indexed("optBankrollInitType", i));
        Place(o, 16, 0, m.W("XXX" + Caption(o)), std::max(17, w.RowHeight));
    }
    int caption_w = 0;
    for (const char* n : {"lblAmountInv", "lblWonLost", "lblCurrentBR"}) {
        QLabel* l = w.Control<QLabel>(n);
        l->adjustSize();
        caption_w = std::max(caption_w, Nearest(l->width()));
    }
    // The net's caption changes with its sign ("Won:", "Lost:", "Won/Lost:"): room for
    // the longest of them.
    caption_w = std::max(caption_w, Nearest(m.W(Q(WonLostCaption(Money()))) + 2));
    QWidget* status = w.Control("picBankrollStatus");
    QWidget* atm = w.Control("picATM");
    QWidget* fresh = w.Control("picBankrollNew");
    const double status_w = 3 * atm_indent + 2 * caption_w;
    const double atm_w = 2 * atm_indent + m.W("WithdrawXXX");
    const double new_w = atm_w + status_w + 2 * w.TabHeight;
    const double left = Div(page->width() - new_w, 2);
    QWidget* player = w.Control("cmbPlayer");
    Place(player, left, w.TabHeight, m.W("XXNo players selectedXX"), player->sizeHint().height());
    const double box_top = player->y() + player->height() + w.TabHeight;
    // ATM box inside.
    Place(w.Control("lblATM"), 0, 2.4, atm_w, w.Control("lblATM")->fontMetrics().height() + 2);
    QWidget* amount = w.Control("txtAddSub");
    Place(amount, atm_indent, 24, atm_w - 2 * atm_indent, w.TabHeight);
    QWidget* w0 = w.Control("cmdAddSub(0)");
    Place(w0, atm_indent, amount->y() + amount->height() + atm_indent, amount->width(),
          w.TabHeight);
    QWidget* w1 = w.Control("cmdAddSub(1)");
    Place(w1, atm_indent, w0->y() + w0->height(), amount->width(), w.TabHeight);
    const double box_h = w1->y() + w1->height() + atm_indent + 2;
    Place(status, left, box_top, status_w, box_h);
    Place(atm, left + new_w - atm_w, box_top, atm_w, box_h);
    QWidget* neg = w.Control("chkAllowNegBankroll");
    Place(neg, 16 + left + 1, box_top + box_h + w.TabHeight, m.W("XXX" + Caption(neg)),
          std::max(17, w.RowHeight));
    const double new_top = neg->y() + neg->height() + w.RowHeight + w.TabHeight;
    Place(w.Control("lblForEvery"), left, new_top - m.H() - 6, new_w, w.RowHeight);
    QWidget* o0 = w.Control("optBankrollInitType(0)");
    SetTop(o0, w.RowHeight);
    const double step = std::floor(w.TabHeight * 1.2);
    SetTop(w.Control("optBankrollInitType(1)"), o0->y() + step);
    QWidget* o2 = w.Control("optBankrollInitType(2)");
    SetTop(o2, o0->y() + 2 * step);
    Place(fresh, left, new_top, new_w, o2->y() + o2->height() + w.RowHeight + 2);
    Place(w.Control("txtBankrollInitAmount"), o0->x() + o0->width(),
          o0->y() + Div(o0->height() - w.RowHeight, 2), amount->width(), w.RowHeight);
    // The status box: captions right-aligned on the centre line, values to the right.
    const int iw = InnerWidth(status), ih = InnerHeight(status);
    const char* rows[][2] = {{"lblAmountInv", "lblInvestedBankroll"},
                             {"lblWonLost", "lblNet"},
                             {"lblCurrentBR", "lblCurrentBankroll"}};
    for (int r = 0; r < 3; ++r) {
        QLabel* cap = w.Control<QLabel>(rows[r][0]);
        const double t = r == 0   ? w.RowHeight
                         : r == 1 ? Div(ih - cap->height(), 2)
                                  : ih - cap->height() - w.RowHeight;
        Place(cap, Div(iw, 2) - caption_w, t, caption_w, w.RowHeight);
        const double vw = Div(iw, 2) - 3 * atm_indent;
        Place(w.Control(rows[r][1]), iw - vw - 2 * atm_indent, t, vw, w.RowHeight);
    }
    QWidget* r2 = w.Control("lblWonLost");
    QWidget* r3 = w.Control("lblCurrentBR");
    const double line_y = r3->y() - Div(r3->y() - (r2->y() + r2->height()), 2);
    Place(w.Control("Line1"), atm_indent + Div(iw, 2), line_y,
          iw - atm_indent - (atm_indent + Div(iw, 2)), 1);
}

void LoadBankrollPage(frmConfigure& w) {
    auto* players = w.Control<QComboBox>("cmbPlayer");
    int noted = -1;
    for (int seat = 1; seat <= kPlayers; ++seat) {
        if (PlayerName[seat].empty()) continue;
        if (seat == BankrollPageSeat) noted = players->count();
        players->addItem(QString::fromStdString(PlayerName[seat]), seat);
    }
    if (players->count() == 0)
        BankrollPageSeat = 0;
    else
        players->setCurrentIndex(noted >= 0 ? noted : 0);
    SetText(w.Control("txtAddSub"), ValueText(AtmAmount));
}

void ShowBankrollSeat(frmConfigure& w) {
    const std::int32_t seat = BankrollPageSeat;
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
        const std::int32_t type = BankrollInitType[seat - 1];
        if (type >= 0 && type <= 2)
            w.Control<QAbstractButton>(Indexed("optBankrollInitType", type))->setChecked(true);
        w.Control<QLineEdit>("txtBankrollInitAmount")
            ->setText(QString::fromStdString(ValueText(BankrollInitAmount[seat - 1])));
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

void WireBankrollPage(frmConfigure& w, std::set<QString>& wired) {
    StoreAmount(w, wired, "txtAddSub", &AtmAmount);
    auto* players = w.Control<QComboBox>("cmbPlayer");
    QObject::connect(players, &QComboBox::currentIndexChanged, &w, [&w, players](int i) {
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
                w.Quietly([&] { negative->setChecked(false); });
                NoPlayersMessage();
            }
            return;
        }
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
        if (start->text() == "0") return;
        w.Quietly([&] { start->setText("0"); });
        NoPlayersMessage();
    });
    wired.insert("txtBankrollInitAmount");
    // The list opens on the kept seat, or on its first player when that seat is empty.
    if (players->currentIndex() >= 0) BankrollPageSeat = players->currentData().toInt();
    ShowBankrollSeat(w);
}

}  // namespace marlowen

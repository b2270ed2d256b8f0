// The configuration window's Comps page: the bets that earn comps, what they are figured
// from, and the comp rate.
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

// Creates, places, fills and wires the controls that choose which bets count for comps, the basis
// of the figure and the comp rate. Layout measures the captions and font the controls have at that
// moment, so it must run again when either changes. Load copies CompRate and CompsUseTrueProbs
// into the controls, while Wire fills the bet list and connects the handlers that change the
// shared settings. Load ticks the first basis button whatever CompBasis holds and Wire then checks
// the stored one, so Wire has to follow Load.
CompsPage::CompsPage(ConfigureWindow& window, QWidget* p) : ConfigurationPage(window, p) {
    QWidget* list = picCompList = Picture(p, "picCompList");
    lblComps = Label(list, "lblComps", Qt::AlignCenter);
    lstCompBets = Make<QListWidget>(list, "lstCompBets");
    cmdYes = Make<QPushButton>(list, "cmdYes");
    cmdNo = Make<QPushButton>(list, "cmdNo");
    cmdSelectAll = Make<QPushButton>(list, "cmdSelectAll");
    cmdDefault = Make<QPushButton>(list, "cmdDefault");
    lblFigureComps = Label(p, "lblFigureComps");
    for (int i = 0; i < 3; ++i) optBaseComps[i] = Make<QRadioButton>(p, Indexed("optBaseComps", i));
    chkCompsUseTrueProbs = Make<QCheckBox>(p, "chkCompsUseTrueProbs");
    lblCompRate = Label(p, "lblCompRate");
    txtCompRate = Numeric(p, "txtCompRate", 2);
    txtCompRate->setMaxLength(5);
    lblPct = Label(p, "lblPct");
}

void CompsPage::Layout() {
    const Measure m{w.font()};
    QWidget* frame = picCompList;
    QWidget* list = lstCompBets;
    const int margin = 8;
    // The list, and two buttons side by side under it that hold their captions.
    double list_w = m.W("Don't Come 10 Odds - YesXXXX");
    // Every entry whole with either answer in the interface language.
    for (const std::int32_t answer : {33, 34})
        list_w = std::max(list_w,
                          m.W(QString::fromStdString("Don't Come 10 Odds - " +
                                                     LanguageText(UiLanguage, answer) + "XXXX")));
    // The list is at least twice as wide as the widest padded button caption, because two buttons
    // share its width. If that caption measures 90, list_w is at least 180 and b below gives 90 to
    // a button.
    for (QWidget* button : {cmdYes, cmdNo, cmdSelectAll, cmdDefault})
        list_w = std::max(list_w, 2 * m.W("X" + Caption(button) + "X"));
    const double frame_w = 2 * margin + list_w + 2;
    Place(frame, 0, w.TabHeight, frame_w, page->height() - 2 * w.TabHeight);
    Place(lblComps, 0, 8, frame_w, w.TabHeight);
    const double b = Div(list_w, 2);
    // Worked upward from the bottom edge. With a frame height of 400 and a TabHeight of 24, lower
    // is 368, Yes and No sit at 344, and the list runs from 32 to 336, one margin above them.
    const double lower = frame->height() - w.TabHeight - margin;
    Place(cmdSelectAll, margin, lower, b, w.TabHeight);
    Place(cmdDefault, margin + b, lower, b, w.TabHeight);
    Place(cmdYes, margin, lower - w.TabHeight, b, w.TabHeight);
    Place(cmdNo, margin + b, lower - w.TabHeight, b, w.TabHeight);
    const double list_top = 8 + w.TabHeight;
    Place(list, margin, list_top, list_w, lower - w.TabHeight - list_top - margin);
    QWidget* truth = chkCompsUseTrueProbs;
    const double truth_w = m.W("XXX" + Caption(truth));
    // Centres the frame, the gap and the checkbox as one block. With a page width of 800, a frame
    // of 300, a checkbox of 260 and a TabHeight of 24, 192 is left over, so g is 96 and r is 444.
    const int g = Div(page->width() - frame_w - truth_w - 2 * w.TabHeight, 2);
    SetLeft(frame, g);
    const double r = g + frame_w + 2 * w.TabHeight;
    QWidget* figure = lblFigureComps;
    Place(figure, r, 88, m.W(Caption(figure) + "XX"), 22.4);
    const double tops[] = {120, 144, 168};
    for (int i = 0; i < 3; ++i) {
        QWidget* o = optBaseComps[i];
        Place(o, r + w.TabHeight, tops[i], m.W("XXXX" + Caption(o)), std::max(17, w.RowHeight));
    }
    Place(truth, r, 232, truth_w, std::max(17, w.RowHeight));
    QLabel* rate = lblCompRate;
    // The label must have its final size first, since the rate box is placed from its right edge
    // and the percent sign from the box's.
    rate->adjustSize();
    Place(rate, r, 267.2, rate->width(), rate->height());
    QWidget* box = txtCompRate;
    Place(box, rate->x() + rate->width() + 4, 264, 48, w.RowHeight);
    Place(lblPct, box->x() + box->width() + 5, 267, 17, w.RowHeight);
}

void CompsPage::Load() {
    SetText(txtCompRate, ValueText(CompRate));
    Tick(optBaseComps[0], true);
    Tick(chkCompsUseTrueProbs, CompsUseTrueProbs);
}

void CompsPage::Wire(Wired& wired) {
    StoreAmount(w, wired, txtCompRate, &CompRate);
    StoreFlag(w, wired, chkCompsUseTrueProbs, &CompsUseTrueProbs);
    auto* list = lstCompBets;
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Bet kinds count from 1 and rows from 0, so the kind is stored with the row, and refresh
    // reads it back from there.
    for (int k = 1; k <= kBetKinds; ++k) {
        auto* item = new QListWidgetItem(QString::fromStdString(CompRowText(k)), list);
        item->setData(Qt::UserRole, k);
    }
    // Rewrites the texts in place instead of refilling the list, which keeps the user's selection
    // for the next button press.
    const auto refresh = [list] {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setText(
                QString::fromStdString(CompRowText(list->item(i)->data(Qt::UserRole).toInt())));
    };
    QObject::connect(list, &QListWidget::itemDoubleClicked, &w, [list, refresh] {
        ChangeCompBets(SelectedKinds(list), WorkingChange::Flip);
        refresh();
        list->setFocus();
    });
    const std::pair<QPushButton*, WorkingChange> buttons[] = {{cmdYes, WorkingChange::Yes},
                                                              {cmdNo, WorkingChange::No},
                                                              {cmdDefault, WorkingChange::Default}};
    for (const auto& [button, change] : buttons) {
        // The init-capture gives the handler its own copy of change, as the buttons array is gone
        // once Wire returns.
        QObject::connect(button, &QPushButton::clicked, &w, [list, refresh, change = change] {
            ChangeCompBets(SelectedKinds(list), change);
            refresh();
            list->setFocus();
        });
        wired.insert(button);
    }
    QObject::connect(cmdSelectAll, &QPushButton::clicked, &w, [list] {
        list->selectAll();
        list->setFocus();
    });
    wired.insert(cmdSelectAll);
    wired.insert(lstCompBets);
    for (int i = 0; i < 3; ++i) {
        auto* o = optBaseComps[i];
        // A switch between two radio buttons emits toggled twice, and only the one turned on may
        // store its index.
        QObject::connect(o, &QAbstractButton::toggled, &w, [this, i](bool on) {
            if (on && !w.SuppressEvents) CompBasis = i;
        });
        wired.insert(o);
    }
    // The range test protects the array index. With a value outside 0 to 2, the button ticked by
    // Load stays as it is.
    if (CompBasis >= 0 && CompBasis <= 2)
        w.Quietly([&] { optBaseComps[CompBasis]->setChecked(true); });
}

}  // namespace marlowen

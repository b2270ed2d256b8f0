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

void BuildCompsPage(QWidget* p) {
    QWidget* list = Picture(p, "picCompList");
    Label(list, "lblComps", Qt::AlignCenter);
    Make<QListWidget>(list, "lstCompBets");
    for (const char* n : {"cmdYes", "cmdNo", "cmdSelectAll", "cmdDefault"})
        Make<QPushButton>(list, n);
    Label(p, "lblFigureComps");
    for (int i = 0; i < 3; ++i) Make<QRadioButton>(p, Indexed("optBaseComps", i));
    Make<QCheckBox>(p, "chkCompsUseTrueProbs");
    Label(p, "lblCompRate");
    Numeric(p, "txtCompRate", 2)->setMaxLength(5);
    Label(p, "lblPct");
}

void LayoutCompsPage(frmConfigure& w) {
    const Measure m{w.font()};
    QWidget* page = w.Page(2);
    QWidget* frame = w.Control("picCompList");
    QWidget* list = w.Control("lstCompBets");
    const int margin = 8;
    // The list, and two buttons side by side under it that hold their captions.
    double list_w = m.W("Don't Come 10 Odds - YesXXXX");
    // Every entry whole with either answer in the interface language.
    for (const std::int32_t answer : {33, 34})
        list_w = std::max(list_w,
                          m.W(QString::fromStdString("Don't Come 10 Odds - " +
                                                     LanguageText(UiLanguage, answer) + "XXXX")));
    for (const char* n : {"cmdYes", "cmdNo", "cmdSelectAll", "cmdDefault"})
        list_w = std::max(list_w, 2 * m.W("X" + Caption(w.Control(n)) + "X"));
    const double frame_w = 2 * margin + list_w + 2;
    Place(frame, 0, w.TabHeight, frame_w, page->height() - 2 * w.TabHeight);
    Place(w.Control("lblComps"), 0, 8, frame_w, w.TabHeight);
    const double b = Div(list_w, 2);
    const double lower = frame->height() - w.TabHeight - margin;
    Place(w.Control("cmdSelectAll"), margin, lower, b, w.TabHeight);
    Place(w.Control("cmdDefault"), margin + b, lower, b, w.TabHeight);
    Place(w.Control("cmdYes"), margin, lower - w.TabHeight, b, w.TabHeight);
    Place(w.Control("cmdNo"), margin + b, lower - w.TabHeight, b, w.TabHeight);
    const double list_top = 8 + w.TabHeight;
    Place(list, margin, list_top, list_w, lower - w.TabHeight - list_top - margin);
    QWidget* truth = w.Control("chkCompsUseTrueProbs");
    const double truth_w = m.W("XXX" + Caption(truth));
    const int g = Div(page->width() - frame_w - truth_w - 2 * w.TabHeight, 2);
    SetLeft(frame, g);
    const double r = g + frame_w + 2 * w.TabHeight;
    QWidget* figure = w.Control("lblFigureComps");
    Place(figure, r, 88, m.W(Caption(figure) + "XX"), 22.4);
    const double tops[] = {120, 144, 168};
    for (int i = 0; i < 3; ++i) {
        QWidget* o = w.Control(Indexed("optBaseComps", i));
        Place(o, r + w.TabHeight, tops[i], m.W("XXXX" + Caption(o)), std::max(17, w.RowHeight));
    }
    Place(truth, r, 232, truth_w, std::max(17, w.RowHeight));
    QLabel* rate = w.Control<QLabel>("lblCompRate");
    rate->adjustSize();
    Place(rate, r, 267.2, rate->width(), rate->height());
    QWidget* box = w.Control("txtCompRate");
    Place(box, rate->x() + rate->width() + 4, 264, 48, w.RowHeight);
    Place(w.Control("lblPct"), box->x() + box->width() + 5, 267, 17, w.RowHeight);
}

void LoadCompsPage(frmConfigure& w) {
    SetText(w.Control("txtCompRate"), ValueText(CompRate));
    Tick(w.Control("optBaseComps(0)"), true);
    Tick(w.Control("chkCompsUseTrueProbs"), CompsUseTrueProbs);
}

void WireCompsPage(frmConfigure& w, std::set<QString>& wired) {
    StoreAmount(w, wired, "txtCompRate", &CompRate);
    StoreFlag(w, wired, "chkCompsUseTrueProbs", &CompsUseTrueProbs);
    auto* list = w.Control<QListWidget>("lstCompBets");
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int k = 1; k <= kBetKinds; ++k) {
        auto* item = new QListWidgetItem(QString::fromStdString(CompRowText(k)), list);
        item->setData(Qt::UserRole, k);
    }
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
    if (CompBasis >= 0 && CompBasis <= 2)
        w.Quietly([&] {
            w.Control<QAbstractButton>(Indexed("optBaseComps", CompBasis))->setChecked(true);
        });
}

}  // namespace marlowen

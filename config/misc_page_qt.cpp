// The configuration window's Misc page: the notices, the info tips, the font size, the
// random number generator and its seeding, colour printing and the mouse snap.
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

// Only creates the controls and keeps pointers to them: Layout gives them their positions, Load
// their values and Wire their handlers. The first argument is the parent, so a control made under
// one of the three boxes is later placed in that box's own coordinates, not the page's.
MiscPage::MiscPage(ConfigureWindow& window, QWidget* p) : ConfigurationPage(window, p) {
    lblNotices = Label(p, "lblNotices", Qt::AlignCenter);
    QWidget* notices = picNotices = Picture(p, "picNotices");
    for (int i = 0; i < 5; ++i) chkNotify[i] = Make<QCheckBox>(notices, Indexed("chkNotify", i));
    lblInfoTips = Label(p, "lblInfoTips", Qt::AlignCenter);
    cmbInfoTips = Make<QComboBox>(p, "cmbInfoTips");
    lblBasicFontSize = Label(p, "lblBasicFontSize", Qt::AlignCenter);
    QWidget* sizes = picFontsize = Picture(p, "picFontsize");
    // Qt makes radio buttons with the same parent exclude each other. The sizes and the two
    // seeding choices therefore need separate boxes, or choosing a size would clear the seeding
    // choice.
    for (int i = 0; i < 3; ++i)
        optFontSize[i] = Make<QRadioButton>(sizes, Indexed("optFontSize", i));
    lblRNG = Label(p, "lblRNG", Qt::AlignCenter);
    QWidget* rng = picRNG = Picture(p, "picRNG");
    cmbRNG = Make<QComboBox>(rng, "cmbRNG");
    for (int i = 0; i < 2; ++i) optSeedRNG[i] = Make<QRadioButton>(rng, Indexed("optSeedRNG", i));
    cmdSeedRNG = Make<QPushButton>(rng, "cmdSeedRNG");
    chkReSeed = Make<QCheckBox>(rng, "chkReSeed");
    lblEnteredSeed = Label(rng, "lblEnteredSeed", Qt::AlignCenter);
    lblLastSeed = Label(rng, "lblLastSeed", Qt::AlignCenter);
    chkColorPrint = Make<QCheckBox>(p, "chkColorPrint");
    chkSnapMouse = Make<QCheckBox>(p, "chkSnapMouse");
}

// Positions build on one another, so the order matters: most steps read back the geometry that an
// earlier Place has just set. The left column is sized first, then spread over the page height,
// and the right column hangs from its top.
void MiscPage::Layout() {
    const Measure m{w.font()};
    QWidget* notices = picNotices;
    QWidget* rng = picRNG;
    QWidget* sizes = picFontsize;
    QWidget* tips = cmbInfoTips;
    const double notices_w = 4 * 16 + m.W("XXXXAuto-bet messages normal play");
    const double rng_w =
        std::max(m.W("XXRandom Number GeneratorXX"), m.W("XX" + Caption(lblRNG) + "XX"));
    // The width left beside the two columns is shared by three gaps: left, middle and right. With
    // a page 800 wide and columns of 300 and 260, g is 240 / 3 = 80.
    const int g = Div(page->width() - notices_w - rng_w, 3);
    double y = w.TabHeight / 2;
    for (int i = 0; i < 5; ++i) {
        Place(chkNotify[i], 16, y, notices_w - 32, w.RowHeight);
        // The step is floored to a whole pixel: a TabHeight of 25 gives rows 37 apart, not 37.5.
        y += std::floor(1.5 * w.TabHeight);
    }
    QWidget* n4 = chkNotify[4];
    Place(notices, g, 0, notices_w, n4->y() + n4->height() + w.TabHeight / 2);
    Place(tips, g, 0, notices_w, tips->sizeHint().height());
    Place(sizes, g, 0, notices_w, 88.8);
    // Three boxes leave four gaps above, between and below them. Their heights must be known
    // first, which is why they were placed at top 0 and are only now moved down.
    const int v = Div(page->height() - notices->height() - tips->height() - sizes->height(), 4);
    SetTop(notices, v);
    SetTop(tips, notices->y() + notices->height() + v);
    SetTop(sizes, tips->y() + tips->height() + v);
    // A title takes its place from the box under it, so it may be called only once that box has
    // its final position.
    const auto title = [&](QWidget* caption, QWidget* over) {
        Place(caption, over->x(), over->y() - w.RowHeight - 3, over->width(), w.RowHeight);
    };
    title(lblNotices, notices);
    title(lblInfoTips, tips);
    title(lblBasicFontSize, sizes);
    const double size_tops[] = {8, 32, 56};
    const int points[] = {9, 11, 13};
    for (int i = 0; i < 3; ++i) {
        QWidget* o = optFontSize[i];
        // Each choice is drawn in the size it stands for, so its width is measured with that same
        // font; m measures the window's font and would give the wrong width.
        const QFont font = platform::WindowFont("Arial", points[i], true);
        o->setFont(font);
        Place(o, 16, size_tops[i], QFontMetricsF(font).horizontalAdvance("XXX" + Caption(o)) + 4,
              24);
    }
    // The RNG box, top to bottom.
    Place(rng, notices->x() + notices->width() + g, notices->y(), rng_w, 100);
    title(lblRNG, rng);
    QWidget* gen = cmbRNG;
    // InnerWidth reads the width just given to the box. The box's height of 100 is provisional
    // until the last label is in place.
    Place(gen, 16, w.TabHeight / 2, InnerWidth(rng) - 32, gen->sizeHint().height());
    QWidget* s0 = optSeedRNG[0];
    QWidget* s1 = optSeedRNG[1];
    const double w0 = m.W("XXX" + Caption(s0)), w1 = m.W("XXX" + Caption(s1));
    // Both buttons share one left edge, chosen so that the wider one is centred. In a box 260
    // wide, buttons of 100 and 140 both start at (260 - 140) / 2 = 60.
    const double wider = w0 > w1 ? w0 : w1;
    Place(s0, Div(rng->width() - wider, 2), gen->y() + gen->height() + w.TabHeight / 2, w0,
          w.RowHeight);
    Place(s1, s0->x(), s0->y() + w.TabHeight, w1, std::max(17, w.RowHeight));
    QWidget* seed = cmdSeedRNG;
    Place(seed, 16, s1->y() + s1->height() + w.TabHeight / 2, gen->width(), m.H() + 10);
    QWidget* reseed = chkReSeed;
    const double rw = m.W("XXX" + Caption(reseed));
    Place(reseed, Div(rng->width() - rw, 2), seed->y() + seed->height() + w.TabHeight / 2, rw,
          std::max(17, w.RowHeight));
    QWidget* entered = lblEnteredSeed;
    Place(entered, 16, reseed->y() + reseed->height() + w.TabHeight / 2, gen->width(), w.RowHeight);
    QWidget* last = lblLastSeed;
    Place(last, 16, entered->y() + entered->height() + w.TabHeight / 2, gen->width(),
          entered->height());
    // Closes the box half a tab below its last label. This must come before the two checkboxes
    // below, which are placed from the box's bottom.
    SetHeight(rng, last->y() + last->height() + w.TabHeight / 2);
    QWidget* color = chkColorPrint;
    // This checkbox lies on the page, not in the box, so the box's own x is added to the list's x
    // to line the two up.
    Place(color, rng->x() + gen->x() + 1, rng->y() + rng->height() + std::floor(1.5 * w.TabHeight),
          m.W("XXX" + Caption(color)), entered->height());
    QWidget* snap = chkSnapMouse;
    Place(snap, color->x(), color->y() + std::floor(1.5 * w.TabHeight), m.W("XXX" + Caption(snap)),
          entered->height());
}

void MiscPage::Load() {
    // A FontSize other than 11 or 13 ticks the first button.
    Tick(optFontSize[FontSize == 13 ? 2 : FontSize == 11 ? 1 : 0], true);
    auto* gen = cmbRNG;
    // The order is fixed, because the entry at index i stands for RngKind i + 1. The entries are
    // appended without clearing the list, so Load belongs to a newly made page.
    for (const char* n : {"RNG #1", "RNG #2", "RNG #3", "RNG #4", "RNG #5", "RNG #6 (#1 and #5)",
                          "RNG #7 (#2 and #4)", "RNG #8 (#1 single call)"})
        gen->addItem(n);
    Select(gen, RngKind - 1);
    Tick(optSeedRNG[UserSeed ? 1 : 0], true);
    Tick(chkReSeed, ReseedNewSessions);
    SetText(lblLastSeed, std::to_string(LastSeed));
    // Bit i of NotifyFlags belongs to box i: a value of 5 ticks boxes 0 and 2.
    for (int i = 0; i < 5; ++i) Tick(chkNotify[i], (NotifyFlags >> i) & 1);
    Select(cmbInfoTips, InfoTipLevel);
    Tick(chkColorPrint, PrintColorPositive > 0);
    Tick(chkSnapMouse, SnapMouse);
}

void MiscPage::Wire(Wired& wired) {
    StoreFlag(w, wired, chkReSeed, &ReseedNewSessions);
    StoreFlag(w, wired, chkSnapMouse, &SnapMouse);
    // The five boxes share NotifyFlags and get no handler here, so ticking one does not change the
    // flags at once.
    for (int i = 0; i < 5; ++i) wired.insert(chkNotify[i]);  // read on closing
    StoreIndex(w, wired, cmbInfoTips, &InfoTipLevel);
    // A new font size lays the whole window out again.
    const int sizes[] = {9, 11, 13};
    for (int i = 0; i < 3; ++i) {
        auto* o = optFontSize[i];
        // toggled fires for the button going off as well as the one coming on, and only the latter
        // may store its size. The size is captured by value because the array is gone when the
        // signal arrives.
        QObject::connect(o, &QAbstractButton::toggled, &w, [this, size = sizes[i]](bool on) {
            if (w.SuppressEvents || !on) return;
            // Set before SetSizes, which lays out for the FontSize it finds.
            FontSize = size;
            w.Quietly([&] { w.SetSizes(); });
            w.ShowPage();
        });
        wired.insert(o);
    }
    auto* rng = cmbRNG;
    QObject::connect(rng, &QComboBox::currentIndexChanged, &w, [this, rng](int i) {
        if (w.SuppressEvents || i < 0) return;
        // The callback puts the list back to the generator in RngKind, or to the first entry if
        // that is outside 1 to 8. It runs under Quietly because setCurrentIndex emits the signal
        // handled here. It holds references to this handler's variables, so it must not outlive
        // the call.
        ChooseRandomGenerator(i + 1, [&] {
            w.Quietly(
                [&] { rng->setCurrentIndex(RngKind >= 1 && RngKind <= 8 ? RngKind - 1 : 0); });
        });
    });
    // One connection serves both buttons: they exclude each other, so choosing the first switches
    // this one off and its signal stores false.
    auto* user = optSeedRNG[1];
    QObject::connect(user, &QAbstractButton::toggled, &w, [this](bool on) {
        if (!w.SuppressEvents) UserSeed = on;
    });
    QObject::connect(cmdSeedRNG, &QPushButton::clicked, &w, [this] {
        // LastSeed is read after the call, and the label keeps its old text when the call returns
        // false.
        if (SeedRandomGeneratorNow()) lblLastSeed->setText(QString::number(LastSeed));
    });
    auto* colour = chkColorPrint;
    QObject::connect(colour, &QAbstractButton::toggled, &w, [this](bool on) {
        if (!w.SuppressEvents) SetColorPrinting(on);
    });
    // These were connected by hand, so they are entered by hand. The first seeding button belongs
    // here too, since its effect comes through the second.
    for (const QWidget* c : std::initializer_list<const QWidget*>{
             cmbRNG, optSeedRNG[0], optSeedRNG[1], cmdSeedRNG, chkColorPrint})
        wired.insert(c);
}

}  // namespace marlowen

// The frames the configuration pages paint round their panels: sunken bevels two pixels
// deep, the Checks/Dice page's guide lines and etched group frames, and the Sound page's
// panel. They are painted on the page under its controls at every paint.
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "config/settings_pages_qt.h"
#include "platform/qt/qt_platform.h"
#include "table/draw/state.h"
#include "ui/dialog_drawing_qt.h"

namespace marlowen {

namespace {

constexpr int kDepth = 2;

void Sunken(QPainter& p, const QRect& r) {
    // A panel without width or height gets no frame.
    if (r.width() > 0 && r.height() > 0) DrawBevelFrame(p, false, kDepth, r);
}

// A white rectangle with a black one a pixel up and to the left: an etched group frame.
void Etched(QPainter& p, int left, int top, int right, int bottom) {
    // Without a brush drawRect draws the outline alone and leaves the inside of the group as it
    // is. Black is drawn second, so it stays on top where the two outlines cross.
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::white);
    p.drawRect(QRect(QPoint(left, top), QPoint(right, bottom)));
    p.setPen(Qt::black);
    p.drawRect(QRect(QPoint(left - 1, top - 1), QPoint(right - 1, bottom - 1)));
}

// The positions read here are relative to each control's parent, so the frames fit only while
// these controls lie directly on the page being painted. Each panel shares one bevel with the
// arrow at its right.
void PaintChecksDice(ConfigureWindow& w, QPainter& p) {
    const QWidget* checks = w.Checks().picChecksSelected;
    const QWidget* dice = w.Checks().picDiceSelected;
    const QWidget* chips_arrow = w.Checks().imgChipsDnArw;
    const QWidget* dice_arrow = w.Checks().imgDiceDnArw;
    for (const auto& [sel, arrow] : {std::pair{checks, chips_arrow}, std::pair{dice, dice_arrow}})
        Sunken(p, QRect(sel->x(), sel->y(), sel->width() + arrow->width() - 1, sel->height()));
    const int bottom = checks->y() + checks->height();
    for (int i = 0; i < 5; ++i) {
        const QWidget* box = w.Checks().txtDenomination[static_cast<std::size_t>(i)];
        // A grey line and a white one beside it look like a groove down the middle of the box. A
        // box at x 40 and 30 wide gives x = 55, with grey at 54 and white at 55. The lines start
        // at the box's top, but the box covers them down to its lower edge.
        const int x = box->x() + box->width() / 2;
        p.setPen(QColor(128, 128, 128));
        p.drawLine(x - 1, box->y(), x - 1, bottom);
        p.setPen(Qt::white);
        p.drawLine(x, box->y(), x, bottom + 1);
    }
    const int right = dice_arrow->x() + dice_arrow->width();
    const QWidget* action = w.Checks().lblDiceAction;
    const QWidget* last = w.Checks().optDiceAction[3];
    // The top edge runs through the middle of the title, so the label interrupts the line as in a
    // group box: a title at y 200 and 16 high puts it at 208. The bottom lies 15 pixels below the
    // last option.
    Etched(p, dice->x(), action->y() + action->height() / 2, right,
           last->y() + last->height() + 15);
    const QWidget* rate = w.Checks().lblSimRollRate;
    const QWidget* units = w.Checks().cmbRollsPerTime;
    // A title wider than the dice column (Spanish at the large size) keeps the frame round it.
    Etched(p, dice->x(), rate->y() + rate->height() / 2,
           std::max(right, rate->x() + rate->width() + 10), units->y() + units->height() + 20);
}

void PaintSound(ConfigureWindow& w, QPainter& p) {
    const QWidget* stick = w.Sound().cmdTestStickPerson;
    const QWidget* vol = w.Sound().vsbVolume;
    const QWidget* off = w.Sound().chkDisableAllSound;
    // The panel is measured from three controls, with a margin of 30 pixels: the test button gives
    // the left and top, the volume bar the right, the check box the bottom. A button at (50, 60)
    // puts the corner at (20, 30).
    const int a = stick->x() - 30, b = stick->y() - 30;
    const int c = vol->x() + vol->width() + 30, d = off->y() + off->height() + 30;
    Sunken(p, QRect(a, b, c - a + 1, d - b + 1));
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(a, b), QPoint(c, d)));
    // The fill starts one pixel inside the corner so that it does not cover the black outline's
    // left and top edges. Its colour is read at each paint, so a changed table colour appears with
    // the next one.
    p.fillRect(QRect(QPoint(a + 1, b + 1), QPoint(c - 1, d - 1)),
               platform::ColorFromRgbValue(TableColor[47]));
}

}  // namespace

// The page is recognised by its pointer, and a page that matches none of the branches gets no
// frame.
void PaintPageFrames(ConfigureWindow& w, const QWidget* page, QPainter& p) {
    const auto around = [&](std::initializer_list<const QWidget*> panels) {
        for (const QWidget* c : panels) Sunken(p, c->geometry());
    };
    if (page == w.Checks().page) {
        PaintChecksDice(w, p);
    } else if (page == w.Bets().page) {
        const BetsPage& bets = w.Bets();
        around({bets.picMinMax, bets.picBar212});
        // These two frames take the arrow's height instead of the panel's, so they enclose only
        // the top strip: a panel 200 high with an arrow 20 high gets a frame 20 high. The width is
        // the panel's own, without adding the arrow's.
        for (const auto& [panel, arrow] :
             {std::pair<const QWidget*, const QWidget*>{bets.picVigorish, bets.imgVigorishDnArw},
              {bets.picWorkOnComeout, bets.imgWorkComeoutDnArw}})
            Sunken(p, QRect(panel->x(), panel->y(), panel->width(), arrow->height()));
    } else if (page == w.Bankroll().page) {
        const BankrollPage& bankroll = w.Bankroll();
        around({bankroll.picBankrollNew, bankroll.picATM, bankroll.picBankrollStatus});
    } else if (page == w.Payoffs().page) {
        around({w.Payoffs().picBetPayoffs, w.Payoffs().picFieldPayoffs});
    } else if (page == w.Comps().page) {
        around({w.Comps().picCompList});
    } else if (page == w.Misc().page) {
        const MiscPage& misc = w.Misc();
        around({misc.picNotices, misc.picRNG, misc.picFontsize});
    } else if (page == w.Sound().page) {
        PaintSound(w, p);
    }
}

}  // namespace marlowen

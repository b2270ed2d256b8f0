// The frames the configuration pages paint round their panels: sunken bevels two pixels
// deep, the Checks/Dice page's guide lines and etched group frames, and the Sound page's
// panel. They are painted on the page under its controls at every paint.
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "config/frmConfigure.h"
#include "config/settings_pages_qt.h"
#include "platform/qt/qt_platform.h"
#include "table/draw/state.h"
#include "ui/dialog_drawing_qt.h"

namespace marlowen {

namespace {

constexpr int kDepth = 2;

void Sunken(QPainter& p, const QRect& r) {
    if (r.width() > 0 && r.height() > 0) DrawBevelFrame(p, false, kDepth, r);
}

// A white rectangle with a black one a pixel up and to the left: an etched group frame.
void Etched(QPainter& p, int left, int top, int right, int bottom) {
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::white);
    p.drawRect(QRect(QPoint(left, top), QPoint(right, bottom)));
    p.setPen(Qt::black);
    p.drawRect(QRect(QPoint(left - 1, top - 1), QPoint(right - 1, bottom - 1)));
}

void PaintChecksDice(const frmConfigure& w, QPainter& p) {
    const QWidget* checks = w.Control("picChecksSelected");
    const QWidget* dice = w.Control("picDiceSelected");
    const QWidget* chips_arrow = w.Control("imgChipsDnArw");
    const QWidget* dice_arrow = w.Control("imgDiceDnArw");
    for (const auto& [sel, arrow] : {std::pair{checks, chips_arrow}, std::pair{dice, dice_arrow}})
        Sunken(p, QRect(sel->x(), sel->y(), sel->width() + arrow->width() - 1, sel->height()));
    const int bottom = checks->y() + checks->height();
    for (int i = 0; i < 5; ++i) {
        const QWidget* box = w.Control(QString("txtDenomination(%1)").arg(i));
        const int x = box->x() + box->width() / 2;
        p.setPen(QColor(128, 128, 128));
        p.drawLine(x - 1, box->y(), x - 1, bottom);
        p.setPen(Qt::white);
        p.drawLine(x, box->y(), x, bottom + 1);
    }
    const int right = dice_arrow->x() + dice_arrow->width();
    const QWidget* action = w.Control("lblDiceAction");
    const QWidget* last = w.Control("optDiceAction(3)");
    Etched(p, dice->x(), action->y() + action->height() / 2, right,
           last->y() + last->height() + 15);
    const QWidget* rate = w.Control("lblSimRollRate");
    const QWidget* units = w.Control("cmbRollsPerTime");
    // A title wider than the dice column (Spanish at the large size) keeps the frame round it.
    Etched(p, dice->x(), rate->y() + rate->height() / 2,
           std::max(right, rate->x() + rate->width() + 10), units->y() + units->height() + 20);
}

void PaintSound(const frmConfigure& w, QPainter& p) {
    const QWidget* stick = w.Control("cmdTestStickPerson");
    const QWidget* vol = w.Control("vsbVolume");
    const QWidget* off = w.Control("chkDisableAllSound");
    const int a = stick->x() - 30, b = stick->y() - 30;
    const int c = vol->x() + vol->width() + 30, d = off->y() + off->height() + 30;
    Sunken(p, QRect(a, b, c - a + 1, d - b + 1));
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(a, b), QPoint(c, d)));
    p.fillRect(QRect(QPoint(a + 1, b + 1), QPoint(c - 1, d - 1)),
               platform::ColorFromRgbValue(TableColor[47]));
}

}  // namespace

void PaintPageFrames(const frmConfigure& w, const QWidget* page, QPainter& p) {
    const QString name = page->objectName();
    const auto around = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (const QWidget* c = w.Control(n)) Sunken(p, c->geometry());
    };
    if (name == "picLayout") {
        PaintChecksDice(w, p);
    } else if (name == "picBets") {
        around({"picMinMax", "picBar212"});
        for (const auto& [panel, arrow] : {std::pair{"picVigorish", "imgVigorishDnArw"},
                                           std::pair{"picWorkOnComeout", "imgWorkComeoutDnArw"}}) {
            const QWidget* c = w.Control(panel);
            Sunken(p, QRect(c->x(), c->y(), c->width(), w.Control(arrow)->height()));
        }
    } else if (name == "picBankroll") {
        around({"picBankrollNew", "picATM", "picBankrollStatus"});
    } else if (name == "picPayoffs") {
        around({"picBetPayoffs", "picFieldPayoffs"});
    } else if (name == "picComps") {
        around({"picCompList"});
    } else if (name == "picMisc") {
        around({"picNotices", "picRNG", "picFontsize"});
    } else if (name == "picSound") {
        PaintSound(w, p);
    }
}

}  // namespace marlowen

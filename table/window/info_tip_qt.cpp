/*
 * Draws the info tip as a small yellow widget on the table picture and runs it from the table
 * window's timer. Each timeout asks InfoTipTick for a result, measured in the widget's own font,
 * and then shows, hides or leaves the widget. InstallInfoTip makes the widget before it connects
 * the timer, since a tick dereferences it.
 */
#include "table/window/info_tip_qt.h"

#include <QPainter>

#include "game/window_calls.h"
#include "platform/qt/qt_platform.h"
#include "table/draw/table_view_qt.h"
#include "table/window/frmCrapTable.h"
#include "table/window/table_state.h"

namespace marlowen {

TipPicture::TipPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("picTip");
    setFont(platform::WindowFont("Arial", 9, true));
    // The table window passes the pointer's moves over its tip on to the table.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TipPicture::Show(const InfoTip& tip) {
    tip_ = tip;
    // The standard single border lies round the drawing area.
    setGeometry(tip.left, tip.top, tip.width + 2, tip.height + 2);
    show();
    raise();
    update();
}

void TipPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 255, 0));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(0, 0, width() - 1, height() - 1);
    p.setFont(font());
    const QFontMetrics fm(font());
    int y = 1;
    for (int i = 0; i < static_cast<int>(tip_.lines.size()); ++i) {
        if (i == tip_.rule_before) {
            p.drawLine(1, y, width() - 2, y);
            y += 1;
        }
        p.drawText(1, y + fm.ascent(), QString::fromStdString(tip_.lines[static_cast<size_t>(i)]));
        y += fm.height() + 1;
    }
}

void RunInfoTip(TipPicture& tip, InfoTipWindow window) {
    const QFontMetrics fm(tip.font());
    // The metrics are copied into the function, so it does not depend on this call's locals.
    window.text_width = [fm](const std::string& text) {
        return static_cast<std::int32_t>(fm.horizontalAdvance(QString::fromStdString(text)));
    };
    window.text_height = fm.height();
    const InfoTip t = InfoTipTick(window);
    if (t.action == InfoTip::Action::kLeave) return;
    if (t.action == InfoTip::Action::kHide) {
        tip.hide();
        return;
    }
    tip.Show(t);
}

void TableInfoTipTick(frmCrapTable& table) {
    InfoTipWindow w;
    w.table_window = true;
    w.entry_box = &TableEntryBox;
    RunInfoTip(*table.picTip, w);
}

void InstallInfoTip(frmCrapTable& table) {
    table.picTip = new TipPicture(table.picTable);
    QObject::connect(&table.tmrInfoTip, &QTimer::timeout, &table,
                     [&table] { TableInfoTipTick(table); });
}

void InstallInfoTipCalls(WindowCalls& calls) {
    calls.HideTableTip = [] {
        if (frmCrapTable* t = frmCrapTable::Instance()) t->HideTip();
    };
    calls.EnableTableTipTimer = [](bool on) {
        frmCrapTable* t = frmCrapTable::Instance();
        if (t == nullptr) return;
        // Starting a running QTimer begins its interval again, so repeated calls would keep
        // putting the tick off.
        if (on && !t->tmrInfoTip.isActive())
            t->tmrInfoTip.start();
        else if (!on)
            t->tmrInfoTip.stop();
    };
}

}  // namespace marlowen

/*
 * Wires and paints the Advantage and Probability pages of the settings window, and lays out and
 * loads their controls. Clicks, arrow keys and file commands all reach a probability cell through
 * CellFromPoint, which commits pending text, moves the current cell and places the one shared
 * editor over it. Values live in the engine's table; this code reads cell texts back from it,
 * draws them into grid_image_, and the paint event copies that image to the page. tag_ holds the
 * text last loaded into the editor, so a difference from it means an uncommitted edit. Measures
 * from the pages' Layout must exist before OddsPages::Load and Layout run, because the grid, the
 * hit test and the scroll range are derived from them.
 */
#include "config/odds_pages_qt.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "base/helpers.h"
#include "config/configure_text.h"
#include "config/odds_reports.h"
#include "config/page_controls_qt.h"
#include "config/settings_pages_qt.h"
#include "config/state.h"
#include "game/state.h"
#include "game/window_helpers_qt.h"
#include "odds/probability_editor.h"
#include "odds/state.h"
#include "online/state.h"
#include "platform/qt/bar_scrolling_qt.h"
#include "platform/qt/printer_qt.h"
#include "platform/qt/qt_platform.h"
#include "stats/summary/state.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "ui/dialog_drawing_qt.h"
#include "ui/language.h"
#include "ui/switch_button_qt.h"

namespace marlowen {

namespace {

QColor PaletteQ(std::int32_t number) {
    return platform::ColorFromRgbValue(PaletteColor(number));
}

// Writes `text` with its top-left corner at (x, y), as the page's text position does.
void TextAt(QPainter& p, double x, double y, const QString& text) {
    // QPainter places text by its baseline, so the font's ascent is added to turn a top edge into
    // the y it expects.
    p.drawText(QPointF(x, y + QFontMetricsF(p.font()).ascent()), text);
}

// A box from one corner to the other, both corners included.
QRect Corners(double x1, double y1, double x2, double y2) {
    // The corners may come in either order, and several callers pass the bottom one first. QRect
    // built from two points includes both, so x from 10 to 14 gives a width of 5, not 4.
    const int l = static_cast<int>(std::lround(std::min(x1, x2)));
    const int t = static_cast<int>(std::lround(std::min(y1, y2)));
    const int r = static_cast<int>(std::lround(std::max(x1, x2)));
    const int b = static_cast<int>(std::lround(std::max(y1, y2)));
    return QRect(QPoint(l, t), QPoint(r, b));
}

bool PlainClient() {
    return OnlineRole == 3 && ClientHosting == 0;
}

}  // namespace

OddsPages::OddsPages(ConfigureWindow& window) : w_(window) {
    prob_page_ = w_.Probability().page;
    adv_page_ = w_.Advantage().page;
    editor_ = w_.Probability().txtPercent;
    // WireMenus hands these callbacks to the New, Open, Save and Save As commands, which thus work
    // on the page without knowing its widgets. They capture this, so view_ must not be used after
    // the object is gone.
    view_.file_label = [this](const std::string& path) {
        SetFileLabel(QString::fromStdString(path));
    };
    view_.title = [this](const std::string& t) { SetTitle(QString::fromStdString(t)); };
    view_.redraw = [this] { DrawProbabilityGrid(); };
    view_.place_editor = [this] {
        double x = 0, y = 0;
        // Asks for a point inside the current cell and sends it through the click path, so
        // placement, loading and focus follow the same rules as a mouse press. Button 0 leaves the
        // lock alone.
        PointInCell(Grid(), CurrentCellColumn(), CurrentCellRow(), x, y);
        CellFromPoint(0, x, y);
    };
    prob_page_->installEventFilter(this);
    adv_page_->installEventFilter(this);
    editor_->installEventFilter(this);
    w_.Probability().txtRollsOutOf->installEventFilter(this);
    WireAdvantage();
    WireProbability();
    WireMenus();
}

// --- the Advantage page

void OddsPages::WireAdvantage() {
    auto* bar = w_.Advantage().vsbAdvantage;
    bar->setEnabled(true);
    connect(bar, &QScrollBar::valueChanged, this, [this](int v) {
        // Load sets the bar's range before it restores the saved position. Without this guard the
        // value change caused by the new range would overwrite AdvantageScroll before it had been
        // read.
        if (w_.SuppressEvents) return;
        AdvantageScroll = v;
        adv_page_->update();
    });
    platform::ScrollWithBars(adv_page_, bar, nullptr);
    QAction* zero = w_.Menus.mnuIncludeZeroOutcomes;
    zero->setEnabled(true);
    // QAction emits triggered for a user's choice but not for setChecked, so Load can set the mark
    // without running this handler.
    connect(zero, &QAction::triggered, this, [this](bool on) {
        CountZeroOutcomes = on;
        adv_page_->update();
    });
    QAction* misc = w_.Menus.mnuShowMiscData;
    misc->setEnabled(true);
    connect(misc, &QAction::triggered, this, [this] { ShowMiscDataClick(); });
}

// Takes the mode from the menu mark rather than from a signal argument, which lets Load call it
// directly after setting the mark. The flag is stored as -1 or 0, so test it against zero and not
// against 1. Label 6 is the note under the table and shows in percentage mode only.
void OddsPages::ShowMiscDataClick() {
    QAction* misc = w_.Menus.mnuShowMiscData;
    ShowMiscData = misc->isChecked() ? -1 : 0;
    const auto titles = AdvantageTitles(ShowMiscData != 0);
    for (int k = 1; k <= 5; ++k)
        w_.Advantage().lblAdvTitle[k]->setText(
            QString::fromStdString(titles[static_cast<std::size_t>(k - 1)]));
    w_.Advantage().lblAdvTitle[6]->setVisible(ShowMiscData == 0);
    adv_page_->update();
}

// Draws the whole table straight onto the page at each paint, taking the column edges from the
// title labels and the vertical extent from the scroll bar. Moving those controls therefore moves
// the table, and no separate geometry has to be kept in step.
void OddsPages::PaintAdvantage(QPainter& p) {
    auto* bar = w_.Advantage().vsbAdvantage;
    const int h = w_.RowHeight;
    if (h <= 0) return;
    double x[6];
    for (int k = 0; k <= 5; ++k) x[k] = w_.Advantage().lblAdvTitle[k]->x();
    const double v_left = bar->x(), v_right = bar->x() + bar->width(), top = bar->y();
    // The page step is one less than the number of rows shown, so c + 1 rows are drawn. With 21
    // rows c is 20, and the last row is v + 20.
    const int c = bar->pageStep();
    const int v = bar->value();
    const bool misc = ShowMiscData != 0;
    p.setFont(adv_page_->font());
    const QColor line = platform::ColorFromRgbValue(FormBack2TextColor);
    // The outline, its sunken bevel, the row and column separators.
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    const QRect outline = Corners(x[0], top - 1, v_right, top + (c + 1) * h - 1);
    // drawRect with a one-pixel pen draws its right and bottom lines one pixel beyond the
    // rectangle. Taking one off both makes the line fall on the corners that the bevel below also
    // uses.
    p.drawRect(outline.adjusted(0, 0, -1, -1));
    DrawBevelFrame(p, false, 2, outline);
    p.setPen(line);
    for (int k = 1; k <= c; ++k) {
        // The separator takes the last pixel line of a row. With h = 20 the first row is filled
        // from top to top + 18, the line lies at top + 19 and the next row starts at top + 20.
        const double y = top + k * h - 1;
        p.drawLine(QPointF(x[0] + 1, y), QPointF(x[1], y));
        p.drawLine(QPointF(x[1] + 1, y), QPointF(v_left, y));
    }
    for (int k = 1; k <= 5; ++k)
        p.drawLine(QPointF(x[k], top - 1), QPointF(x[k], top + (c + 1) * h - 2));
    // On a dark form background the sign colours are dropped and the figures take the line colour
    // instead.
    const bool dark = FormBack2Luminance < 170;
    const double hour_rate = RollsPerHour.ToDouble();
    // The scroll position is itself the kind of the first row. At the largest position for 21
    // rows, 87, the loop ends at 107; the min keeps it inside the kinds if the bar should stand
    // further down.
    for (int i = v; i <= std::min(107, v + c); ++i) {
        const double y = top + (i - v) * h;
        p.fillRect(Corners(x[0] + 1, y + h - 2, x[1] - 1, y), QColor(0, 0, 255));
        p.setPen(Qt::white);
        TextAt(p, h + 6, y, QString::fromStdString(AdvantageRowLabel(i, true)));
        const AdvantageCells cells = AdvantageRowCells(FigureRow(i), misc, hour_rate);
        for (int k = 1; k <= 5; ++k) {
            // The last column has no following title to end at, since label 6 is the note, so it
            // ends at the scroll bar.
            const double right = k == 5 ? v_left : x[k + 1];
            p.fillRect(Corners(x[k] + 1, y + h - 2, right - 1, y),
                       platform::ColorFromRgbValue(TableColor[47]));
            const std::int32_t sign = cells.sign[static_cast<std::size_t>(k - 1)];
            QColor fore = sign > 0   ? QColor(0, 0, 255)
                          : sign < 0 ? platform::ColorFromRgbValue(NegativeAmountColor)
                                     : Qt::black;
            if (dark) fore = line;
            p.setPen(fore);
            const QString text =
                QString::fromStdString(cells.text[static_cast<std::size_t>(k - 1)]);
            const double label_w = w_.Advantage().lblAdvTitle[k]->width();
            TextAt(p, x[k] + label_w / 2 - QFontMetricsF(p.font()).horizontalAdvance(text) / 2, y,
                   text);
        }
    }
}

// --- the Probability page

ProbabilityGrid OddsPages::Grid() const {
    // Built afresh on each call, so drawing and hit testing use the same current measures after a
    // new layout. The left edge is that of the Unlock button: moving the button moves the grid.
    ProbabilityGrid g;
    g.left = w_.Probability().cmdUnLock->x();
    g.label_width = w_.ProbLabelWidth;
    g.column_width = w_.ProbCellWidth;
    g.row_height = w_.ProbCellHeight;
    g.rows_top = w_.ProbGridTop;
    g.die_rows_top = w_.ProbFaceRowsTop;
    return g;
}

void OddsPages::WireProbability() {
    editor_->setVisible(true);
    editor_->setFrame(false);
    editor_->setEnabled(true);
    auto* rolls = w_.Probability().txtRollsOutOf;
    rolls->setMaxLength(7);
    rolls->setEnabled(true);
    // Loading the cell editor blocks its signals, so the matching handler on the next line colours
    // typed text only; LoadProbabilityEditor sets its own colours.
    connect(rolls, &QLineEdit::textChanged, this, [rolls] { ColorAmountTextBox(rolls); });
    connect(editor_, &QLineEdit::textChanged, this, [this] { ColorAmountTextBox(editor_); });
    for (QLineEdit* box : {w_.Probability().txtDie1SE, w_.Probability().txtDie2SE}) {
        box->setMaxLength(6);
        box->setEnabled(true);
        connect(box, &QLineEdit::textChanged, this, [box] { ColorAmountTextBox(box); });
    }
    for (int i = 0; i < 4; ++i) {
        auto* o = w_.Probability().optProbability[i];
        o->setEnabled(true);
        connect(o, &QAbstractButton::toggled, this, [this, i](bool on) {
            // A change of option emits toggled twice, once for the button going off and once for
            // the one going on. Acting on the second alone gives one redraw with the new mode, and
            // the guard keeps Load from writing the mode back.
            if (w_.SuppressEvents || !on) return;
            ProbabilityDisplay = i;
            DrawProbabilityGrid();
        });
    }
    for (const auto* options : {&w_.Probability().optDie1Axis, &w_.Probability().optDie2Axis})
        for (QRadioButton* o : *options) o->setEnabled(true);
    auto* unlock = w_.Probability().cmdUnLock;
    unlock->setEnabled(true);
    connect(unlock, &QPushButton::clicked, this, [this] {
        UnlockAllCells();
        DrawProbabilityGrid();
    });
    auto* active = w_.Probability().cmdProbabilityActive;
    // ToggleAxes applies the same PlainClient condition when it enables this button again; the two
    // must agree, or closing the axis panels would enable it where it starts disabled.
    active->setEnabled(!PlainClient());
    connect(active, &QPushButton::clicked, this, [this] {
        ToggleProbabilityActive();
        ShowActive();
    });
    auto* ok = w_.Probability().cmdAxisOK;
    ok->setEnabled(true);
    connect(ok, &QPushButton::clicked, this, [this] { AcceptAxes(); });
    auto* cancel = w_.Probability().cmdAxisCancel;
    cancel->setEnabled(true);
    // Cancel just closes the panels, since the panel fields take effect in AcceptAxes and nowhere
    // else.
    connect(cancel, &QPushButton::clicked, this, [this] { ToggleAxes(); });
}

void OddsPages::ShowActive() {
    auto* active = w_.Probability().cmdProbabilityActive;
    active->setText(QString::fromStdString(ConfigureText(ProbabilityActive ? 157 : 158)));
    active->ShowOn(ProbabilityActive);
}

void OddsPages::SetTitle(const QString& title) {
    // The title keeps its centre whatever the length of the text in the language in use.
    auto* label = w_.Probability().lblPercentageDice;
    // The old centre must be read before the text changes the width. A label at 100 with width 80
    // has its centre at 140; if the new text is 60 wide the label moves to 110.
    const int centre = label->x() + label->width() / 2;
    label->setText(title);
    label->adjustSize();
    label->move(centre - label->width() / 2, label->y());
}

void OddsPages::SetFileLabel(const QString& path) {
    auto* label = w_.Probability().lblPrbFileName;
    // The path is cut to its file name before the font size is chosen, and the size is fitted to
    // the label's present width, so the label must have been laid out first.
    const QString name = QString::fromStdString(FileNameFromPath(path.toStdString()));
    QFont f = platform::WindowFont("Arial", FitFontSize(name, label->width()), true);
    label->setFont(f);
    label->setText(name);
}

// Paints the fixed part of the grid into the image: background, labels and outlines. The fill
// wipes out the cell values too, so DrawProbabilityGrid has to follow, as it does in Layout.
void OddsPages::PaintProbabilityPage() {
    if (grid_image_.size() != prob_page_->size())
        grid_image_ = QImage(prob_page_->size(), QImage::Format_RGB32);
    grid_image_.fill(platform::ColorFromRgbValue(TableColor[46]));
    const ProbabilityGrid g = Grid();
    const double x0 = std::nearbyint(g.left);
    const int wd = g.column_width, ht = g.row_height, lw = g.label_width;
    QPainter p(&grid_image_);
    const QFont big = platform::WindowFont("Arial", FontSize + 3, true);
    const QFont plain = platform::WindowFont("Arial", FontSize, true);
    const auto outline = [&p](double l, double t, double r, double b) {
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(Corners(l, t, r, b).adjusted(0, 0, -1, -1));
    };
    p.setFont(big);
    // Column 1 of rows 1 to 11 holds the totals 2 to 12. The two outlines share the edge at x0 +
    // lw, which divides the label strip from the value box.
    for (int t = 2; t <= 12; ++t) {
        const int r = t - 1;
        const double y = g.RowTop(r);
        p.fillRect(Corners(x0, y, x0 + lw, y + ht), QColor(0, 0, 255));
        outline(x0, y, x0 + lw, y + ht);
        outline(x0 + lw, y, x0 + wd, y + ht);
        p.setPen(Qt::white);
        const QString s = QString::number(t);
        const double tw = QFontMetricsF(big).horizontalAdvance(s);
        TextAt(p, x0 + static_cast<int>((lw - tw) / 2), y + 1, s);
    }
    p.setFont(plain);
    // Fills and outlines one labelled cell. The second outline goes round the whole cell, so the
    // value box gets its border here and DrawProbabilityCell needs to repaint no more than its
    // inside.
    const auto labelled = [&](int c, int r, const QString& s) {
        const double l = g.CellLeft(c), y = g.RowTop(r);
        p.fillRect(Corners(l, y, l + lw, y + ht), QColor(0, 255, 255));
        outline(l, y, l + lw, y + ht);
        outline(l, y, l + wd, y + ht);
        p.setPen(Qt::black);
        const double tw = QFontMetricsF(plain).horizontalAdvance(s);
        TextAt(p, l + static_cast<int>((lw - tw) / 2), y + 3, s);
    };
    // The rows form a diamond that narrows to the right: column 2 runs from row 1 to 11, column 4
    // from 3 to 9, and column 7 has row 6 alone.
    for (int c = 2; c <= 7; ++c)
        for (int r = c - 1; r <= 13 - c; ++r) {
            const int t = r + 1;
            // Up to a total of 7 the first die starts at 1; above that it starts at t - 6, because
            // the second die cannot exceed 6. Row 3 (total 4) gives 1.3, 2.2, 3.1 in columns 2 to
            // 4, and row 9 (total 10) gives 4.6, 5.5, 6.4.
            const int d1 = t <= 7 ? c - 1 : t + c - 8;
            labelled(c, r, QString("%1.%2").arg(d1).arg(t - d1));
        }
    // Rows 12 and 13 are the single-die rows. Their first column is a caption across the full cell
    // with no value box; columns 2 to 7 stand for faces 1 to 6.
    for (int die = 1; die <= 2; ++die) {
        const int r = 11 + die;
        const double y = g.RowTop(r);
        p.fillRect(Corners(x0, y, x0 + wd, y + ht), QColor(0, 0, 255));
        outline(x0, y, x0 + wd, y + ht);
        p.setFont(big);
        p.setPen(Qt::white);
        const QString s = QString::fromStdString(LanguageText(97)) + QString(" %1").arg(die);
        const double tw = QFontMetricsF(big).horizontalAdvance(s);
        TextAt(p, x0 + static_cast<int>((wd - tw) / 2), y + 1, s);
        p.setFont(plain);
        for (int c = 2; c <= 7; ++c) labelled(c, r, QString::number(c - 1));
    }
}

void OddsPages::DrawProbabilityCell(std::int32_t c, std::int32_t r) {
    // Before the first PaintProbabilityPage there is no image to draw into, and a painter on a
    // null image would fail, so early calls return without effect.
    if (grid_image_.isNull() || !IsProbabilityCell(c, r)) return;
    const ProbabilityGrid g = Grid();
    const double l = g.CellLeft(c), y = g.RowTop(r);
    const int wd = g.column_width, ht = g.row_height, lw = g.label_width;
    const CellText cell = ProbabilityCellText(c, r);
    QPainter p(&grid_image_);
    // Clears the inside of the value box and leaves its outline standing. The old text has to be
    // covered first, since the new one may be shorter.
    p.fillRect(Corners(l + wd - 1, y + ht - 1, l + lw + 1, y + 1).adjusted(0, 0, -1, -1),
               PaletteQ(cell.back));
    const QFont font = platform::WindowFont("Arial", FontSize, true);
    p.setFont(font);
    p.setPen(PaletteQ(cell.fore));
    // Text too wide for the value box loses characters from its end until it fits. This affects
    // the drawn copy alone; LoadProbabilityEditor puts the full text into the editor.
    QString text = QString::fromStdString(cell.text);
    const QFontMetricsF m(font);
    while (!text.isEmpty() && m.horizontalAdvance(text) >= wd - lw) text.chop(1);
    TextAt(p, l + lw + 4, y + 3, text);
    prob_page_->update();
}

// Row r of the upper part has 7 - |6 - r| cells: 2 in row 1, 7 in row 6, 2 in row 11. The redraw
// ends by reloading the editor, which discards text not yet committed, so commit first where that
// text matters.
void OddsPages::DrawProbabilityGrid() {
    for (int r = 1; r <= 11; ++r)
        for (int c = 1; c <= 7 - std::abs(6 - r); ++c) DrawProbabilityCell(c, r);
    for (int c = 2; c <= 7; ++c) {
        DrawProbabilityCell(c, 12);
        DrawProbabilityCell(c, 13);
    }
    LoadProbabilityEditor(CurrentCellColumn(), CurrentCellRow());
}

void OddsPages::LoadProbabilityEditor(std::int32_t c, std::int32_t r) {
    if (!IsProbabilityCell(c, r)) return;
    const CellText cell = ProbabilityCellText(c, r);
    const QString text = QString::fromStdString(cell.text);
    // Signals are held back so that loading does not run the typed-text colouring, and the former
    // blocking state is put back rather than simply cleared.
    const bool blocked = editor_->signalsBlocked();
    editor_->blockSignals(true);
    editor_->setText(text);
    editor_->blockSignals(blocked);
    QPalette pal = editor_->palette();
    pal.setColor(QPalette::Text, cell.fore == 12  ? QColor(255, 0, 0)
                                 : cell.fore == 9 ? QColor(0, 0, 255)
                                                  : QColor(0, 0, 0));
    // A nonzero entry in layer 0 of the table is the cell's lock; a locked cell gets a yellow
    // editor.
    pal.setColor(QPalette::Base,
                 ProbabilityTable[0][c][r] != 0 ? QColor(255, 255, 0) : QColor(255, 255, 255));
    editor_->setPalette(pal);
    // From here the editor counts as unchanged. Merely visiting a cell therefore does not write
    // its displayed text back into the table.
    tag_ = text;
}

void OddsPages::CommitEditor() {
    if (CommitCellEditor(editor_->text().toStdString()))
        w_.Probability().lblPercentageDice->setText(
            QString::fromStdString(ConfigureText(ProbabilityTable[0][0][0] == 0 ? 1 : 2)));
    // Redraws whether or not the value was taken. After a refusal the reload puts the table's
    // value back in the editor and renews tag_, so the refused text is not tried again when focus
    // leaves.
    DrawProbabilityGrid();
}

void OddsPages::CellFromPoint(int button, double x, double y) {
    const CellHit hit = ProbabilityCellAt(Grid(), x, y);
    if (hit.column == 0) return;
    // The pending text belongs to the cell being left. CommitCellEditor writes to whichever cell
    // is current, so this must come before SetCurrentCell or the value would land in the new cell.
    if (editor_->text() != tag_) CommitEditor();
    SetCurrentCell(hit.column, hit.row);
    LoadProbabilityEditor(hit.column, hit.row);
    // The offsets 4 and 3 match those at which DrawProbabilityCell writes the text, so the editor
    // lies over the drawn value.
    editor_->move(static_cast<int>(std::lround(hit.x + 4)),
                  static_cast<int>(std::lround(hit.y + 3)));
    // Comes after the move, so a right click locks or unlocks the cell under the pointer and not
    // the one just left.
    if (button == 2) ToggleLock();
    // While the page is hidden or the axis panels have hidden the editor, it is placed and loaded
    // without taking the focus from another control.
    if (editor_->isVisible() && prob_page_->isVisible()) {
        editor_->setFocus();
        editor_->selectAll();
    }
}

void OddsPages::ToggleLock() {
    // Redraws one cell and changes just the editor's background. The editor's text is not
    // reloaded, so a half-typed value survives a change of lock.
    ToggleCurrentCellLock();
    DrawProbabilityCell(CurrentCellColumn(), CurrentCellRow());
    QPalette pal = editor_->palette();
    pal.setColor(QPalette::Base, ProbabilityTable[0][CurrentCellColumn()][CurrentCellRow()] != 0
                                     ? QColor(255, 255, 0)
                                     : QColor(255, 255, 255));
    editor_->setPalette(pal);
}

// Returns true for a key that must not reach the line edit. The order of the tests matters:
// arrows, L and Enter come before the Control test, so Ctrl+L also turns the lock over.
bool OddsPages::EditorKey(QKeyEvent* key) {
    const int k = key->key();
    const bool locked = ProbabilityTable[0][CurrentCellColumn()][CurrentCellRow()] != 0;
    if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) {
        // Works on copies of the current position. The current cell itself changes in
        // CellFromPoint, after a pending edit has gone to the old one.
        std::int32_t c = CurrentCellColumn(), r = CurrentCellRow();
        NeighbourCell(k == Qt::Key_Left    ? CellMove::Left
                      : k == Qt::Key_Right ? CellMove::Right
                      : k == Qt::Key_Up    ? CellMove::Up
                                           : CellMove::Down,
                      c, r);
        double x = 0, y = 0;
        PointInCell(Grid(), c, r, x, y);
        CellFromPoint(0, x, y);
        editor_->selectAll();
        return true;
    }
    if (k == Qt::Key_L) {
        ToggleLock();
        return true;
    }
    // Escape is the window's: it closes it, as from every other box of the window.
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        // A locked cell swallows Enter without a commit, so the key does not travel on to the
        // dialog either.
        if (!locked) CommitEditor();
        return true;
    }
    if (key->modifiers() & Qt::ControlModifier) {
        // Select all and copy stay the dialog's; a locked cell takes no paste.
        return locked && k == Qt::Key_V;
    }
    // Keys that carry text, and Backspace and Delete, are swallowed for a locked cell; keys
    // without text, such as Home, still move the caret.
    if (locked && (!key->text().isEmpty() || k == Qt::Key_Backspace || k == Qt::Key_Delete))
        return true;
    return false;
}

bool OddsPages::eventFilter(QObject* watched, QEvent* event) {
    if (watched == adv_page_ && event->type() == QEvent::Paint) {
        QPainter p(adv_page_);
        PaintAdvantage(p);
        // Returning true keeps the widget's own paint handler from running after the table has
        // been drawn.
        return true;
    }
    if (watched == prob_page_) {
        if (event->type() == QEvent::Paint) {
            QPainter p(prob_page_);
            p.drawImage(0, 0, grid_image_);
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(event);
            // CellFromPoint takes 2 as the request to turn the lock over; other buttons just
            // select the cell.
            const int button = m->button() == Qt::RightButton ? 2 : 1;
            CellFromPoint(button, m->position().x(), m->position().y());
            return true;
        }
        return false;
    }
    if (watched == editor_) {
        if (event->type() == QEvent::KeyPress) return EditorKey(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::ShortcutOverride) {
            // The editor's L and arrows are its own, never a menu's access key.
            auto* key = static_cast<QKeyEvent*>(event);
            // Accepting the override makes Qt deliver L as an ordinary key press, which EditorKey
            // then handles. With Alt held it is left to the menus.
            if (key->key() == Qt::Key_L && !(key->modifiers() & Qt::AltModifier)) {
                event->accept();
                return true;
            }
            return false;
        }
        // Falls through to the final return instead of consuming the event, because the line edit
        // still has to handle its own loss of focus.
        if (event->type() == QEvent::FocusOut && editor_->text() != tag_) CommitEditor();
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            ToggleLock();
            return true;
        }
        // The right button means lock here, so the line edit's standard context menu is kept from
        // opening.
        if (event->type() == QEvent::ContextMenu) return true;
        return false;
    }
    if (watched == w_.Probability().txtRollsOutOf) {
        const bool press = event->type() == QEvent::KeyPress;
        const int k = press ? static_cast<QKeyEvent*>(event)->key() : 0;
        const bool enter = press && (k == Qt::Key_Return || k == Qt::Key_Enter);
        if (enter || event->type() == QEvent::FocusOut) {
            // Read on Enter and on loss of focus, not at each keystroke. An empty box gives 0 and
            // grouping commas are skipped, so "1,000" is 1000. The redraw follows because cell
            // texts can depend on this number.
            RollsOutOfN = CellEditorNumber(w_.Probability().txtRollsOutOf->text().toStdString());
            DrawProbabilityGrid();
        }
        return enter;
    }
    return false;
}

// --- the axis panels

void OddsPages::ToggleAxes() {
    // The menu mark is the only record of whether the panels are open: it is turned over first and
    // the rest follows from it. setChecked does not emit triggered, so the menu handler is not
    // entered again.
    QAction* axes = w_.Menus.mnuAxes;
    axes->setChecked(!axes->isChecked());
    const bool open = axes->isChecked();
    ProbabilityPage& page = w_.Probability();
    for (QWidget* panel : {page.picAxisDie1, page.picAxis, page.picAxisDie2}) {
        panel->setVisible(open);
        if (open) panel->raise();
    }
    // The controls of the grid are switched off while the panels are open, and the editor is
    // hidden with them.
    w_.Probability().cmdProbabilityActive->setEnabled(!open && !PlainClient());
    w_.Probability().cmdUnLock->setEnabled(!open);
    w_.Probability().txtRollsOutOf->setEnabled(!open);
    for (int i = 3; i >= 0; --i) w_.Probability().optProbability[i]->setEnabled(!open);
    editor_->setVisible(!open);
    if (open) {
        w_.Probability().txtDie1SE->setFocus();
    }
}

void OddsPages::AcceptAxes() {
    double s[2] = {};
    std::int32_t axis[2] = {};
    ProbabilityPage& page = w_.Probability();
    QLineEdit* const boxes[2] = {page.txtDie1SE, page.txtDie2SE};
    const std::array<QRadioButton*, 3>* const opts[2] = {&page.optDie1Axis, &page.optDie2Axis};
    for (int d = 0; d < 2; ++d) {
        QLineEdit* box = boxes[d];
        // A value above 100 is replaced in the box itself before it is read again, so the user
        // sees the number used: "250" becomes "100" and s[d] is 100. An empty box counts as 0.
        if (CellEditorNumber(box->text().toStdString()) > 100) box->setText("100");
        s[d] = CellEditorNumber(box->text().toStdString());
        for (int i = 0; i < 3; ++i)
            if ((*opts[d])[static_cast<std::size_t>(i)]->isChecked()) axis[d] = i;
    }
    // The table must be filled before the redraw below, which reads it. The panels are closed in
    // between so that the editor is visible again when it is reloaded.
    ComputeAxisDice(s[0], axis[0], s[1], axis[1]);
    ToggleAxes();
    SetTitle(QString::fromStdString(ConfigureText(1)));
    DrawProbabilityGrid();
}

// --- menus and reports

void OddsPages::ReportHooksFor(ReportHooks& hooks) const {
    // Qt keeps override cursors on a stack, so each call with true needs one with false, or the
    // wait cursor stays.
    hooks.hourglass = [](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    // Both texts are copied at the moment of the call. The hooks are therefore filled anew for
    // each report, after any pending edit has been committed.
    hooks.rolls_out_of_text = w_.Probability().txtRollsOutOf->text().toStdString();
    hooks.kind_caption = w_.Probability().lblPercentageDice->text().toStdString();
}

void OddsPages::WireMenus() {
    const auto command = [this](QAction* a, auto&& run) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, run);
    };
    command(w_.Menus.mnuNew, [this] { ProbabilityNew(view_); });
    command(w_.Menus.mnuOpen, [this] { ProbabilityOpen(view_); });
    command(w_.Menus.mnuSave, [this] { ProbabilitySave(view_); });
    command(w_.Menus.mnuSaveAs, [this] { ProbabilitySaveAs(view_); });
    command(w_.Menus.mnuPrint, [this] {
        // Commits what is still being typed, so that the printed table includes it.
        if (editor_->text() != tag_) CommitEditor();
        ReportHooks hooks;
        ReportHooksFor(hooks);
        PrintProbabilities(hooks, *platform::ChoosePrinter(AppPath, "Marlowen Probability"));
    });
    QAction* axes = w_.Menus.mnuAxes;
    axes->setCheckable(true);
    axes->setEnabled(true);
    connect(axes, &QAction::triggered, this, [this, axes] {
        // The item's own toggle is undone: ToggleAxes turns the mark over itself.
        axes->setChecked(!axes->isChecked());
        ToggleAxes();
    });
    // "&Print" of the Payoffs and Advantage pages is a command on the menu bar itself:
    // a plain action that follows the frame's menu (its caption and when it shows).
    auto* print_menu = w_.Menus.mnuPrintAdvPay;
    auto* bar = w_.Menus.bar;
    QAction* menu_action = print_menu->menuAction();
    auto* print = w_.Menus.mnuPrintAdvPayCommand = new QAction(menu_action->text(), bar);
    print->setObjectName("mnuPrintAdvPayCommand");
    QAction* help = w_.Menus.mnuHelpCommand;
    // The new action takes the place before Help, then the menu's entry leaves the bar. The menu
    // and its action live on, so later changes of caption or visibility still arrive through the
    // changed signal below.
    bar->insertAction(help, print);
    bar->removeAction(menu_action);
    print->setVisible(menu_action->isVisible());
    connect(menu_action, &QAction::changed, print, [print, menu_action] {
        print->setText(menu_action->text());
        print->setVisible(menu_action->isVisible());
    });
    connect(print, &QAction::triggered, this, [this] {
        ReportHooks hooks;
        ReportHooksFor(hooks);
        const platform::ChosenPrinter printer = platform::ChoosePrinter(
            AppPath, ConfigurePage == 9 ? "Marlowen Advantage" : "Marlowen Payoffs");
        PrintAdvantageOrPayoffs(hooks, *printer);
    });
}

// --- load and layout

void OddsPages::Load() {
    const bool suppress = w_.SuppressEvents;
    w_.SuppressEvents = true;
    // Advantage.
    auto* bar = w_.Advantage().vsbAdvantage;
    const int h = std::max(1, w_.RowHeight);
    // Rounding recovers the row count from a height one pixel short of whole rows. With rows of 20
    // the bar is 419 high, 419 / 20 rounds to 21, the page step becomes 20 and the range 1 to 87.
    const int n = static_cast<int>(std::lround(static_cast<double>(bar->height()) / h));
    bar->resize(bar->width(), n * h - 1);
    bar->setSingleStep(1);
    bar->setPageStep(n - 1);
    bar->setRange(1, 107 - (n - 1));
    // A saved position outside the range is passed over and the bar stays where setRange left it.
    if (AdvantageScroll >= 1 && AdvantageScroll <= bar->maximum()) bar->setValue(AdvantageScroll);
    w_.Menus.mnuIncludeZeroOutcomes->setChecked(CountZeroOutcomes);
    QAction* misc = w_.Menus.mnuShowMiscData;
    // After the flip on the next line the mark stands exactly when ShowMiscData is nonzero.
    // ShowMiscDataClick then reads it back and sets titles and note to match.
    misc->setChecked(ShowMiscData == 0);
    misc->setChecked(!misc->isChecked());
    ShowMiscDataClick();
    // Probability.
    SetTitle(w_.Probability().lblPercentageDice->text());
    ShowActive();
    w_.Probability()
        .optProbability[ProbabilityDisplay >= 0 && ProbabilityDisplay <= 3 ? ProbabilityDisplay : 0]
        ->setChecked(true);
    SetFileLabel(QString::fromStdString(ProbabilityFilePath.empty() ? ConfigureText(34)
                                                                    : ProbabilityFilePath));
    for (QLineEdit* box : {w_.Probability().txtDie1SE, w_.Probability().txtDie2SE})
        box->setText("0");
    w_.Probability().optDie1Axis[0]->setChecked(true);
    w_.Probability().optDie2Axis[0]->setChecked(true);
    w_.SuppressEvents = suppress;
    // Runs after the guard is restored and the display mode is chosen, because it draws the cell
    // texts in that mode.
    Layout();
}

void OddsPages::Layout() {
    // The order is fixed: background and labels first, since they erase the image, then the
    // values, then the editor on top.
    PaintProbabilityPage();
    DrawProbabilityGrid();
    double x = 0, y = 0;
    std::int32_t c = CurrentCellColumn(), r = CurrentCellRow();
    // Without a valid current cell the editor would have nothing to show, so it falls back to
    // column 1 of row 6, the total 7.
    if (!IsProbabilityCell(c, r)) {
        c = 1;
        r = 6;
        SetCurrentCell(c, r);
    }
    PointInCell(Grid(), c, r, x, y);
    CellFromPoint(0, x, y);
    prob_page_->update();
    adv_page_->update();
}

// --- the pages' controls

ProbabilityPage::ProbabilityPage(ConfigureWindow& window, QWidget* p)
    : ConfigurationPage(window, p) {
    lblPrbFileName = Label(p, "lblPrbFileName");
    cmdProbabilityActive = Make<SwitchButton>(p, "cmdProbabilityActive");
    lblPercentageDice = Label(p, "lblPercentageDice");
    lblPercentageDice->setText("Percentage Dice");  // its design caption
    cmdUnLock = Make<QPushButton>(p, "cmdUnLock");
    txtPercent = Numeric(p, "txtPercent", 3, true);
    txtPercent->hide();
    txtRollsOutOf = Numeric(p, "txtRollsOutOf", 4);
    for (int i = 0; i < 4; ++i)
        optProbability[static_cast<std::size_t>(i)] =
            Make<QRadioButton>(p, Indexed("optProbability", i));
    // Holds references to the page's members, so the one loop below creates both axis panels and
    // stores each control in its own field. The order of the names must match the order in which
    // the loop uses them.
    struct Axis {
        QWidget*& panel;
        QLabel*& title;
        QLabel*& caption;
        NumberBox*& box;
        QLabel*& sign;
        std::array<QRadioButton*, 3>& options;
        const char* names[6];
    };
    const Axis axes[] = {
        {picAxisDie1,
         lblDie1,
         lblSE1,
         txtDie1SE,
         Label42,
         optDie1Axis,
         {"picAxisDie1", "lblDie1", "lblSE1", "txtDie1SE", "Label42", "optDie1Axis"}},
        {picAxisDie2,
         lblDie2,
         lblSE2,
         txtDie2SE,
         Label45,
         optDie2Axis,
         {"picAxisDie2", "lblDie2", "lblSE2", "txtDie2SE", "Label45", "optDie2Axis"}}};
    for (const Axis& a : axes) {
        QWidget* panel = a.panel = Picture(p, a.names[0]);
        panel->hide();  // shown while percentages are figured about an axis
        a.title = Label(panel, a.names[1], Qt::AlignCenter);
        a.caption = Label(panel, a.names[2]);
        a.box = Numeric(panel, a.names[3], 2);
        a.sign = Label(panel, a.names[4]);
        for (int i = 0; i < 3; ++i)
            a.options[static_cast<std::size_t>(i)] =
                Make<QRadioButton>(panel, Indexed(a.names[5], i));
    }
    QWidget* axis = picAxis = Picture(p, "picAxis");
    axis->hide();
    cmdAxisCancel = Make<QPushButton>(axis, "cmdAxisCancel");
    cmdAxisOK = Make<QPushButton>(axis, "cmdAxisOK");
}

void ProbabilityPage::Layout() {
    const QFont big = platform::WindowFont("Arial", FontSize + 3, true);
    page->setFont(big);
    for (QLabel* title : {lblDie1, lblDie2}) title->setFont(big);
    const Measure pm{big};
    const Measure m{w.font()};
    // The cell measures are stored in the window first, since the placements below and
    // OddsPages::Grid depend on them.
    w.ProbGridTop = static_cast<int>(std::floor(1.5 * w.TabHeight));
    w.ProbCellHeight = Nearest(pm.H());
    w.ProbLabelWidth = Nearest(pm.W(" 12 "));
    const double grid_left = 8.8;
    // Seven columns have six gaps of 2, which is the 12. A page 729.6 wide leaves 700 after
    // margins and gaps, so a cell is 100 wide.
    w.ProbCellWidth = Div(page->width() - 2 * grid_left - 12, 7);
    QWidget* file = lblPrbFileName;
    Place(file, grid_left, w.ProbGridTop - w.RowHeight - 4, 6 * w.ProbCellWidth, w.RowHeight);
    Place(cmdProbabilityActive, file->x() + 6 * w.ProbCellWidth + 12, w.ProbGridTop,
          w.ProbCellWidth + 1, m.H() + 10);
    Place(txtPercent, 0, 0, w.ProbCellWidth - w.ProbLabelWidth - 4, w.ProbCellHeight - 3);
    QWidget* unlock = cmdUnLock;
    // Eleven rows with ten gaps of 2 take 11 cell heights plus 20; the twelfth height is the space
    // left above the button.
    Place(unlock, grid_left, 12 * w.ProbCellHeight + w.ProbGridTop + 20,
          m.W(Caption(unlock) + "XX"), m.H() + 10);
    QWidget* rolls = txtRollsOutOf;
    const double rolls_w = w.ProbCellWidth - w.ProbLabelWidth + 1;
    Place(rolls, file->x() + 7 * w.ProbCellWidth + 12 - rolls_w + 1, 0, rolls_w, w.RowHeight);
    // The options end at the "out of" box, whose left they reach with their caption's
    // colon, and all of them stay inside the page.
    double option_left = 0, widest = 0;
    for (int i = 0; i < 4; ++i) {
        QWidget* o = optProbability[i];
        const double width = m.W("XXX" + Caption(o));
        widest = std::max(widest, width);
        if (i == 2) option_left = rolls->x() - width + m.W("X") / 2;
    }
    // Long captions could push the widest option past the right edge, so the common left edge is
    // drawn back to leave 4 pixels there.
    option_left = std::min(option_left, page->width() - widest - 4);
    for (int i = 0; i < 4; ++i) {
        QWidget* o = optProbability[i];
        double width = m.W("XXX" + Caption(o));
        // If that shift was not enough to keep option 2 clear of the "out of" box, its width is
        // cut: with the box at 600 and the options at 500, a width of 120 becomes 100.
        if (i == 2) width = std::min(width, rolls->x() - option_left);
        Place(o, 0, 0, width, w.ProbCellHeight);
    }
    QWidget* o3 = optProbability[3];
    // The options are stacked from the bottom up, starting with option 3 beside the Unlock button,
    // so y falls by one cell height each time.
    double y = unlock->y() + unlock->height() - o3->height() + 6;
    for (int i = 3; i >= 0; --i) {
        QWidget* o = optProbability[i];
        Place(o, option_left, y, o->width(), o->height());
        y -= w.ProbCellHeight;
    }
    QWidget* o2 = optProbability[2];
    // The box can be centred on option 2 only now, after the stack has given that option its final
    // top.
    SetTop(rolls, o2->y() + Div(o2->height() - rolls->height(), 2));
    QLabel* pct = lblPercentageDice;
    pct->adjustSize();
    QWidget* o0 = optProbability[0];
    Place(pct, (o0->x() - unlock->x() + unlock->width() - pct->width() + 30) * 0.5,
          unlock->y() + (unlock->height() - pct->height()) * 0.5, pct->width(), pct->height());
    w.ProbFaceRowsTop = Nearest(unlock->y() + unlock->height() + w.ProbCellHeight);
    // The panels end level with the bottom of the Unlock button, one cell height above the
    // single-die rows.
    const double panel_h = w.ProbFaceRowsTop - w.ProbGridTop - w.ProbCellHeight;
    QWidget* ok = cmdAxisOK;
    QWidget* cancel = cmdAxisCancel;
    Place(ok, 8, 0, m.W(Caption(ok) + "XX"), w.TabHeight);
    Place(cancel, 8, w.TabHeight + 8, ok->width(), w.TabHeight);
    QWidget* axis = picAxis;
    const double axis_w = 2 * ok->x() + ok->width();
    Place(axis, Div(page->width() - axis_w, 2), w.ProbGridTop, axis_w, panel_h);
    QWidget* d1 = picAxisDie1;
    QWidget* d2 = picAxisDie2;
    // The extra pixel lets this panel overlap the middle one by one, so their borders meet in a
    // single line; the right panel does the same on its side.
    Place(d1, grid_left, w.ProbGridTop, axis->x() - grid_left + 1, panel_h);
    const double d2_left = axis->x() + axis->width() - 1;
    Place(d2, d2_left, w.ProbGridTop, grid_left + 7 * w.ProbCellWidth + 12 - d2_left + 1, panel_h);
    SetWidth(lblDie1, d1->width());
    SetWidth(lblDie2, d2->width());
    const auto lay_panel = [&](QWidget* panel, QLabel* se, QWidget* box, QWidget* sign,
                               const std::array<QRadioButton*, 3>& options, double se_left) {
        se->adjustSize();
        Place(se, se_left, 75.2, se->width(), se->height());
        Place(box, se->x() + se->width() + 10, 75.2, 49, w.RowHeight);
        Place(sign, box->x() + box->width() + 5, 75.2, 17, w.RowHeight);
        double top = se->y() + 2 * w.TabHeight;
        for (int i = 0; i < 3; ++i) {
            QWidget* o = options[static_cast<std::size_t>(i)];
            const double width = m.W("XXX" + Caption(o));
            Place(o, Div(InnerWidth(panel) - width, 2), top, width, m.H());
            top += std::floor(1.5 * w.TabHeight);
        }
        Place(panel == d1 ? lblDie1 : lblDie2, 0, 4, panel->width(), m.H() + 4);
    };
    QLabel* se1 = lblSE1;
    se1->adjustSize();
    // The width of caption, box and sign together: 49 for the box, 17 for the sign and 15 for the
    // gaps of 10 and 5. Both panels use the left edge worked out from the first, so their fields
    // start at the same inset.
    const double group = Nearest(49 + se1->width() + 17 + 15);
    const double se_left = Div(InnerWidth(d1) - group, 2);
    lay_panel(picAxisDie1, lblSE1, txtDie1SE, Label42, optDie1Axis, se_left);
    lay_panel(picAxisDie2, lblSE2, txtDie2SE, Label45, optDie2Axis, se_left);
}

void ProbabilityPage::Load() {
    SetText(lblPercentageDice, ConfigureText(ProbabilityTable[0][0][0] != 0 ? 2 : 1));
    // Fifteen significant digits keep a seven-digit count in plain form; with the default of six,
    // 1000000 would appear as 1e+06.
    SetText(txtRollsOutOf, QString::number(RollsOutOfN, 'g', 15).toStdString());
    cmdProbabilityActive->setText(
        QString::fromStdString(ConfigureText(ProbabilityActive ? 157 : 158)));
    Tick(optProbability[0], true);
    if (!ProbabilityFilePath.empty()) SetText(lblPrbFileName, ProbabilityFilePath);
}

AdvantagePage::AdvantagePage(ConfigureWindow& window, QWidget* p) : ConfigurationPage(window, p) {
    for (int i = 0; i <= 6; ++i)
        lblAdvTitle[static_cast<std::size_t>(i)] =
            Label(p, Indexed("lblAdvTitle", i), Qt::AlignCenter);
    vsbAdvantage = Make<QScrollBar>(p, "vsbAdvantage", Qt::Vertical);
}

void AdvantagePage::Layout() {
    const QFont plain = platform::WindowFont("Arial", FontSize, false);
    page->setFont(plain);
    const Measure m{plain};
    QWidget* bar = vsbAdvantage;
    // Room for 21 rows, less the pixel line below the last one. OddsPages::Load and the Load below
    // both recover 21 from this height.
    const double h = 21 * w.RowHeight - 1;
    const double top = (page->height() - h) * 0.5;
    // The five value columns share what is left after the label column, the 17 of the scroll bar
    // and a margin of one row height on each side: 800 - 223 - 17 - 40 leaves 520, or 104 each.
    const int c = Div(page->width() - w.PayoffColumnX[1] - 17 - 2 * w.RowHeight, 5);
    double left = w.RowHeight;
    for (int i = 0; i <= 5; ++i) {
        QWidget* t = lblAdvTitle[i];
        t->setFont(plain);
        const double width = i == 0 ? w.PayoffColumnX[1] : c;
        // The titles stand edge to edge without gaps, because PaintAdvantage takes their left
        // edges as the column lines.
        Place(t, left, top - m.H() - 6, width, w.RowHeight);
        left += width;
    }
    Place(bar, w.RowHeight + w.PayoffColumnX[1] + 5 * c, top, 17, h);
    QLabel* note = lblAdvTitle[6];
    note->setFont(plain);
    note->adjustSize();
    QWidget* t3 = lblAdvTitle[3];
    Place(note, t3->x() + (t3->width() - note->width()) * 0.5, top + h + 6, note->width(),
          w.RowHeight);
}

void AdvantagePage::Load() {
    auto* adv = vsbAdvantage;
    // A row height of 0 would divide by zero, so the standard 21 rows are assumed then.
    const int n = w.RowHeight ? Nearest(static_cast<double>(adv->height()) / w.RowHeight) : 21;
    adv->setPageStep(n - 1);
    adv->setRange(1, 107 - (n - 1));
}

}  // namespace marlowen

/*
 * Shows and prints the Bet Results window: the user picks players, a period and bet kinds, and two
 * drawn grids show the figures. A change of the bet selection goes through lstBets_MouseUp to
 * Repaint, which has ShowBetResults fill `figures` and then draws them. LayOut sizes the controls
 * from the cell size and ends in ArrangeControls, which places them by the scroll bars and
 * repaints. Printing reuses the texts in `figures`, so the paper carries what the last Repaint
 * worked out. The bet selection is kept as a string with one character per list row and is handed
 * to the next window through BetResultsSelection.
 */
#include "stats/bets/frmBetResults.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <cmath>

#include "game/bet_kinds.h"
#include "game/state.h"
#include "platform/help_topics.h"
#include "platform/printer.h"
#include "platform/qt/qt_platform.h"
#include "stats/bets/state.h"
#include "stats/logs/stats_printout.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "ui/dialog_drawing_qt.h"
#include "ui/language.h"

namespace marlowen {

namespace {

// The frame gets pointers to the shared state, not copies, so what it writes through them outlives
// the window.
StatsWindowKind BetResultsKind() {
    StatsWindowKind k;
    k.form = "frmBetResults";
    k.help_topic = help::kBetResults;
    k.state = &BetResultsWindows;
    k.seats = &BetResultsSeats;
    k.period = &BetResultsPeriod;
    return k;
}

// clang-format off
constexpr const char* kBetResultsCaptions[6][3] = {
    {"Bet Results",            "&Print",    "&Help"},
    {"Resultados de Apuestas", "&Imprimir", "&Ayuda"},
    {"Wetten Ergebnisse",      "&Drucken",  "&Hilfe"},
    {"Résultats du Pari",      "&Imprimer", "&Aide"},
    {"Bahis Sonuçlari",        "&Baski",    "&Yardim"},
    {"Risultati Scommesse",    "&Stampare", "&Aiuto"},
};
// clang-format on

constexpr std::int32_t kWhite = 0xFFFFFF;
// Red is the low byte in these values, so green and blue together make cyan.
constexpr std::int32_t kCyan = 0xFFFF00;
constexpr std::int32_t kBlueRgb = 0xFF0000;
constexpr std::int32_t kRedRgb = 0x0000FF;

// The whole caption as a number, thousands separators allowed; 0 when it is none.
double WholeNumber(const std::string& text) {
    // Commas go first because strtod would stop at one: "1,250" is read as 1250.
    std::string digits;
    for (char c : text)
        if (c != ',') digits += c;
    char* end = nullptr;
    const double v = std::strtod(digits.c_str(), &end);
    // Text left over after the number, or no number at all as in "---", gives 0.
    return end != digits.c_str() && *end == '\0' ? v : 0;
}

}  // namespace

// Two tables share this list: 0 is the Resolved heading and 1..12 its rows, 13 the Tendered
// heading and 14..17 its rows. The indexes match the rows of `figures` (Tendered row r is 13 + r),
// so a title can't be moved alone.
const std::array<const char*, 18> frmBetResults::kResolvedTitles = {"Resolved",
                                                                    "Total #",
                                                                    "Total $",
                                                                    "High $",
                                                                    "Low $",
                                                                    "Average $",
                                                                    "Last $",
                                                                    "# rolls since last",
                                                                    "Last roll #",
                                                                    "Last roll $",
                                                                    "Avg # / hr",
                                                                    "Avg $ / hr",
                                                                    "Expected Value $",
                                                                    "Tendered",
                                                                    "Current #",
                                                                    "Current $",
                                                                    "Prior roll #",
                                                                    "Prior roll $"};
const std::array<const char*, frmBetResults::kResultColumns> frmBetResults::kColumnTitles = {
    "Resolved", "Wagers", "Wins", "Losses", "Net", "Net %"};

// Builds the child widgets on the frame's client area, then loads. The frame's constructor has run
// by then, so client and the scroll bars are there to use.
frmBetResults::frmBetResults(QWidget* owner) : StatsWindowFrame(BetResultsKind(), owner) {
    lblBets = new QLabel("No bets selected", client);
    lblBets->setObjectName("lblBets");
    lblBets->setAlignment(Qt::AlignCenter);
    lblBets->setFrameStyle(QFrame::Box | QFrame::Plain);
    {
        QPalette p = lblBets->palette();
        p.setColor(QPalette::Window, QColor(0, 0, 255));
        p.setColor(QPalette::WindowText, Qt::white);
        lblBets->setPalette(p);
        lblBets->setAutoFillBackground(true);
    }
    lblBets->installEventFilter(this);
    lstBets = new QListWidget(client);
    lstBets->setObjectName("lstBets");
    lstBets->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Mouse events reach the list's viewport and key events the list itself, so both need the
    // filter.
    lstBets->viewport()->installEventFilter(this);
    lstBets->installEventFilter(this);
    picTendered = new FigurePicture(client);
    picTendered->setObjectName("picTendered");
    picResolve = new FigurePicture(client);
    picResolve->setObjectName("picResolve");
    for (auto& cell : figures.wagers) cell.text.clear();
    // The bars are raised above the widgets made after them, which scroll underneath.
    hsb->raise();
    vsb->raise();
    resize(600, 560);
    // FirstLoad, LoadSteps and LayOut use the widgets without testing for null, so loading has to
    // wait until all of them are made.
    Form_Load();
    RegisterForm();
}

// An unknown language number leaves the captions as they are. The texts hold accented letters,
// hence fromUtf8.
void frmBetResults::SetLanguageCaptions() {
    if (UiLanguage < 0 || UiLanguage > 5) return;
    setWindowTitle(QString::fromUtf8(kBetResultsCaptions[UiLanguage][0]));
    mnuPrint->setText(QString::fromUtf8(kBetResultsCaptions[UiLanguage][1]));
    mnuHelp->setText(QString::fromUtf8(kBetResultsCaptions[UiLanguage][2]));
}

// Rows are added in kind order from 1, so list row i is kind i + 1; ChosenKinds and the selection
// string depend on that.
void frmBetResults::FirstLoad() {
    const QSignalBlocker quiet(lstBets);
    lstBets->clear();
    for (int k = 1; k <= kBetKinds; ++k) lstBets->addItem(QString::fromStdString(BetName[k]));
    bet_selection_ = BetResultsSelection;
}

// Applies the remembered selection to the filled list, so FirstLoad has to come first. With "0S"
// the second row, kind 2, is selected.
void frmBetResults::LoadSteps() {
    {
        const QSignalBlocker quiet(lstBets);
        // The string may be shorter or longer than the list: rows past its end stay unselected and
        // extra characters are ignored.
        const std::size_t n = std::min<std::size_t>(bet_selection_.size(), kBetKinds);
        for (std::size_t i = 0; i < n; ++i)
            if (bet_selection_[i] == 'S') lstBets->item(static_cast<int>(i))->setSelected(true);
    }
    // Nothing in this method repaints; only the label is brought up to date.
    SetSelectedBetsLabel();
}

void frmBetResults::StoreState() {
    BetResultsSelection = bet_selection_;
}

void frmBetResults::SetSelectedBetsLabel() {
    int n = 0;
    for (int i = 0; i < lstBets->count(); ++i) n += lstBets->item(i)->isSelected();
    QString text;
    if (n == 0)
        text = "No bets selected";
    else if (n == 1)
        text = "1 bet selected";
    else if (n == lstBets->count())
        text = "All bets selected";
    else
        text = QString::number(n) + " bets selected";
    lblBets->setText(text);
}

// Takes over the list's selection as it stands now: label, selection string, figures. It runs
// after mouse and key releases and after both ways of selecting all. It rebuilds everything from
// the list, so running it twice does no harm.
void frmBetResults::lstBets_MouseUp() {
    SetSelectedBetsLabel();
    bet_selection_.clear();
    for (int i = 0; i < lstBets->count(); ++i)
        bet_selection_ += lstBets->item(i)->isSelected() ? 'S' : '0';
    Repaint();
}

// Slot 0 stays false, as ShowBetResults counts kinds from 1.
std::vector<bool> frmBetResults::ChosenKinds() const {
    std::vector<bool> kinds(kBetKinds + 1, false);
    for (int i = 0; i < lstBets->count() && i < kBetKinds; ++i)
        kinds[static_cast<std::size_t>(i + 1)] = lstBets->item(i)->isSelected();
    return kinds;
}

// Watches the list for a finished selection and for Ctrl+A, and the label for a double click,
// which also selects all bets. Other events go on to the frame's filter.
bool frmBetResults::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (lstBets && (watched == lstBets || watched == lstBets->viewport())) {
        if (type == QEvent::KeyPress && watched == lstBets) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
                {
                    // Blocked so that selecting all the rows sends no selection signals; the
                    // single call below does the work once.
                    const QSignalBlocker quiet(lstBets);
                    lstBets->selectAll();
                }
                lstBets_MouseUp();
                // True keeps the key from the list, which would otherwise handle it again.
                return true;
            }
        }
        // The filter sees the release before the list does, so the selection is read from a zero
        // timer, once the list has handled it. With `this` as context, the call is dropped if the
        // window is gone by then.
        if (type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease)
            QTimer::singleShot(0, this, [this] { lstBets_MouseUp(); });
    } else if (watched == lblBets && type == QEvent::MouseButtonDblClick) {
        {
            const QSignalBlocker quiet(lstBets);
            lstBets->selectAll();
        }
        lstBets_MouseUp();
        return true;
    }
    return StatsWindowFrame::eventFilter(watched, event);
}

// Moving a bar shifts the controls but leaves their sizes alone, so ArrangeControls is enough.
void frmBetResults::ScrollChanged(bool) {
    if (LayoutSuspended) return;
    ArrangeControls();
}

// Figures again before drawing, so a change of seats, period, bets or game state shows up after
// this one call.
void frmBetResults::Repaint() {
    ShowBetResults(PeriodIndex, SelectedSeats(), ChosenKinds(), figures);
    DrawPictures();
}

// Draws both grids from `figures` with the cell size and font set by LayOut, so a layout has to
// come first.
void frmBetResults::DrawPictures() {
    const int cw = CellWidth, ch = CellHeight;
    const QFont font = FrameBoldFont(font_points_);
    const QColor lines = ColorFromRgbValue(FormBack2TextColor);
    {
        FigureCanvas& p = picTendered->Begin(TableColor[47], font);
        const int w = p.size().width(), h = p.size().height();
        // A QRect made of two points includes both, so the heading covers rows 0 to ch - 1 and the
        // rule at k * ch - 1 falls on a cell's last pixel row. With ch 16 that is 0..15 and a line
        // at 15.
        p.fillRect(QRect(QPoint(0, 0), QPoint(w, ch - 1)), QColor(0, 0, 255));
        p.fillRect(QRect(QPoint(0, 0), QPoint(cw - 1, h)), QColor(0, 0, 255));
        p.setPen(lines);
        p.drawLine(cw - 1, 0, cw - 1, h);
        for (int k = 1; k <= 4; ++k) p.drawLine(0, k * ch - 1, w, k * ch - 1);
        DrawCellText(p, kResolvedTitles[13], kCyan, 0, cw, 0, ch);
        DrawCellText(p, "Wagers", kWhite, cw, cw, 0, ch);
        for (int r = 1; r <= 4; ++r) {
            DrawCellText(p, kResolvedTitles[static_cast<std::size_t>(13 + r)], kWhite, 0, cw, r,
                         ch);
            const FigureCell& c = figures.tendered[static_cast<std::size_t>(r)];
            DrawCellText(p, c.text, c.color, cw, cw, r, ch);
        }
    }
    {
        FigureCanvas& p = picResolve->Begin(TableColor[47], font);
        const int w = p.size().width(), h = p.size().height();
        p.fillRect(QRect(QPoint(0, 0), QPoint(w, ch - 1)), QColor(0, 0, 255));
        p.fillRect(QRect(QPoint(0, 0), QPoint(cw - 1, h)), QColor(0, 0, 255));
        p.setPen(lines);
        for (int k = 1; k < kResultColumns; ++k) p.drawLine(k * cw - 1, 0, k * cw - 1, h);
        for (int k = 1; k <= 12; ++k) p.drawLine(0, k * ch - 1, w, k * ch - 1);
        DrawCellText(p, kColumnTitles[0], kCyan, 0, cw, 0, ch);
        for (int c = 1; c < kResultColumns; ++c)
            DrawCellText(p, kColumnTitles[static_cast<std::size_t>(c)], kWhite, c * cw, cw, 0, ch);
        for (int r = 1; r <= 12; ++r) {
            const auto i = static_cast<std::size_t>(r);
            DrawCellText(p, kResolvedTitles[i], kWhite, 0, cw, r, ch);
            // These follow the order of kColumnTitles after its first entry; the two have to be
            // changed together.
            const FigureCell* row[kResultColumns - 1] = {&figures.wagers[i], &figures.wins[i],
                                                         &figures.losses[i], &figures.net[i],
                                                         &figures.net_pct[i]};
            for (int c = 0; c < kResultColumns - 1; ++c)
                DrawCellText(p, row[c]->text, row[c]->color, (c + 1) * cw, cw, r, ch);
        }
    }
    picTendered->Present();
    picResolve->Present();
}

// Works out the cell size from the layout area, then the font from the cell, then each control's
// size from both. That order matters, since each step uses the one before.
void frmBetResults::LayOut(bool keep_size) {
    TakeLayoutArea(keep_size);
    margin_ = 20;
    CellWidth = EvenPixels((LayoutWidth - 2.0 * margin_) / kResultColumns);
    // The height holds 23 cells and 4 margins: about one cell for the labels, 9 for the bet list
    // and 13 for the Resolved grid. A height of 640 leaves 560, some 24 pixels a cell.
    CellHeight = EvenPixels((LayoutHeight - 4.0 * margin_) / 23);
    // Below the smallest cell the layout stops shrinking and is made larger than the window, to be
    // scrolled. At 60 pixels six columns and two margins take 400.
    if (CellWidth < 60) {
        CellWidth = 60;
        LayoutWidth = kResultColumns * 60 + 2 * margin_;
    }
    if (CellHeight < 8) {
        CellHeight = 8;
        LayoutHeight = 23 * 8 + 4 * margin_;
    }
    const double points =
        LargestFittingPoints(FrameBoldFont, CellHeight, CellWidth, " Expected value $");
    font_points_ = points;
    const QFont font = FrameBoldFont(points);
    // Fonts are set before the sizes because the combo box's sizeHint, used next, depends on its
    // font.
    for (QWidget* w : std::initializer_list<QWidget*>{lblPlayer, lstPlayer, cmbHand, lblBets,
                                                      lstBets, picTendered, picResolve})
        w->setFont(font);
    const int wide = static_cast<int>(1.5 * CellWidth);
    const int t = static_cast<int>(std::ceil(QFontMetricsF(font).height()));
    cmbHand->resize(wide, cmbHand->sizeHint().height());
    lblPlayer->resize(wide, std::max(1, cmbHand->height() - 4));
    // High enough for every player at once, with 4 pixels over.
    lstPlayer->resize(wide, t * lstPlayer->count() + 4);
    lblBets->resize(wide, lblPlayer->height());
    lstBets->resize(wide, 9 * CellHeight);
    picTendered->resize(2 * CellWidth + 1, 5 * CellHeight + 3);
    picResolve->resize(kResultColumns * CellWidth - 5, 13 * CellHeight + 3);
    // The bars' ranges have to be settled before ArrangeControls reads their values.
    hsb->setMaximum(LayoutWidth);
    vsb->setMaximum(LayoutHeight);
    LimitScrollToLayout();
    ArrangeControls();
    update();
}

// Only lblPlayer is placed by the scroll values; the others are placed from it or from one
// another, so they scroll together and the order of the moves matters.
void frmBetResults::ArrangeControls() {
    const int h = hsb->value(), v = vsb->value();
    const QSize inner = client->size();
    lblPlayer->move(margin_ - h, margin_ - v);
    lstPlayer->move(lblPlayer->x(), lblPlayer->y() + lblPlayer->height() + margin_);
    // Three cells in is the middle of the six-column grid, and the box is centred there.
    cmbHand->move(lblPlayer->x() + 3 * CellWidth - cmbHand->width() / 2, lblPlayer->y() - 2);
    // Nine cells is the height of lstBets, not of lstPlayer, so the grid starts below the bet list
    // whatever the number of players.
    picResolve->move(lblPlayer->x(), lstPlayer->y() + 9 * CellHeight + margin_);
    lblBets->move(picResolve->x() + picResolve->width() - lblBets->width(), lblPlayer->y());
    lstBets->move(lblBets->x(), lstPlayer->y());
    picTendered->move(lblPlayer->x() + 2 * CellWidth + 1,
                      lstBets->y() + lstBets->height() - picTendered->height());
    // A bar hides only when its whole direction fits and nothing is scrolled off; otherwise the
    // user could not get back to the start.
    hsb->setVisible(!(h < 1 && inner.width() >= LayoutWidth));
    vsb->setVisible(!(v < 1 && inner.height() >= LayoutHeight));
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Each bar is shortened where the other shows, to leave the corner free. This reads isVisible,
    // so it must follow the setVisible calls.
    vsb->setGeometry(std::max(0, inner.width() - bar), 0, bar,
                     std::max(0, inner.height() - (hsb->isVisible() ? bar : 0)));
    hsb->setGeometry(0, std::max(0, inner.height() - bar),
                     std::max(0, inner.width() - (vsb->isVisible() ? bar : 0)), bar);
    Repaint();
}

void frmBetResults::paintEvent(QPaintEvent* event) {
    StatsWindowFrame::paintEvent(event);
    QPainter p(this);
    platform::DrawFormBorder3D(p, *this);
}

// The two grooves fill the gaps in the top row, left and right of the period box, and move with
// the controls.
void frmBetResults::PaintClient(QPainter& p) const {
    PaintGroove(p, lblPlayer->x() + lblPlayer->width(), cmbHand->x() - 1);
    PaintGroove(p, cmbHand->x() + cmbHand->width(), lblBets->x());
}

void frmBetResults::PrintBody(platform::Printer& printer) {
    PrintBetResults(printer, PrintColours{PrintColorPositive, PrintColorNegative});
}

// Prints from top to bottom: period, players, bets, Tendered, Resolved. Each block starts at a
// noted height (t1 to t4), and its outline or upright rules are drawn once its text has shown how
// far down it reaches.
void frmBetResults::PrintBetResults(platform::Printer& pr, const PrintColours& colours) {
    const double page = pr.PageWidth();
    const double m = 100;
    // A margin of 100 on each side comes off first; a page 12200 wide gives columns of 2000.
    const double c = std::nearbyint((page - 200) / kResultColumns);
    auto mark = [&] { return std::nearbyint(pr.CurrentY); };
    auto centred = [&](const std::string& text, double x, bool end_line) {
        pr.CurrentX = x - pr.TextWidth(text) / 2;
        pr.Print(text, end_line);
    };
    const bool colour = colours.Colour();
    // White headings need the blue box behind them, so without colour they are black.
    const std::int32_t heading = colour ? kWhite : 0;
    pr.Print("", true);
    pr.Print("", true);
    // The period heading, right.
    const double t1 = mark();
    // The empty line moves the position down by one line, which gives the box its height. It is
    // filled before the heading is printed, or it would cover the text.
    if (colour) {
        pr.Print("", true);
        pr.FillBox(m + 4 * c, pr.CurrentY, page - m, t1, kBlueRgb);
    }
    pr.SetTextColor(heading);
    centred(cmbHand->currentText().toStdString(), m + 5 * c, true);
    pr.SetTextColor(0);
    pr.OutlineBox(m + 4 * c, t1, page - m, pr.CurrentY, 0);
    // The players heading and names, left.
    pr.CurrentY = t1;
    pr.Print("", true);
    // From the noted top to the line just skipped; the outline below then runs from bottom to top,
    // so the heading follows from t1.
    if (colour) pr.FillBox(m, t1, m + 2 * c, pr.CurrentY, kBlueRgb);
    pr.OutlineBox(m, pr.CurrentY, m + 2 * c, t1, 0);
    pr.SetTextColor(heading);
    centred(lblPlayer->text().toStdString(), m + c, true);
    pr.SetTextColor(0);
    // Reads the selected seats at printing time, one name to a line.
    for (std::int32_t seat : SelectedSeats()) centred(PlayerName[seat], m + c, true);
    pr.OutlineBox(m, t1, m + 2 * c, pr.CurrentY, 0);
    // The bets.
    pr.Print("", true);
    pr.Print("", true);
    const double t2 = mark();
    pr.Print("", true);
    if (colour) pr.FillBox(m, t2, m + 2 * c, pr.CurrentY, kBlueRgb);
    pr.OutlineBox(m, pr.CurrentY, m + 2 * c, t2, 0);
    pr.SetTextColor(heading);
    centred(lblBets->text().toStdString(), m + c, true);
    pr.SetTextColor(0);
    const std::vector<bool> kinds = ChosenKinds();
    bool first = true;
    for (int k = 1; k <= kBetKinds; ++k) {
        if (!kinds[static_cast<std::size_t>(k)]) continue;
        const std::string& name = BetName[k];
        // Breaks the line before a name that would pass page - 200, which is 100 short of the
        // right margin and leaves room for a comma.
        if (pr.CurrentX + pr.TextWidth(" " + name) > page - 200) pr.Print("", true);
        // The first name is centred under the heading. After that, a position right of the margin
        // means the line already holds a name and needs a comma, while a fresh line starts at the
        // margin.
        if (first) {
            pr.CurrentX = m + c - pr.TextWidth("  " + name) / 2;
            first = false;
        } else if (pr.CurrentX > m) {
            pr.Print(",", false);
        } else {
            pr.CurrentX = m;
        }
        pr.Print(" " + name, false);
    }
    // Ends the line of the last name, so that the box drawn next encloses it.
    pr.Print("", true);
    pr.OutlineBox(m, t2, page - m, pr.CurrentY, 0);
    // The Tendered panel.
    pr.Print("", true);
    const double t3 = mark();
    // The middle of column k, counted from 0: with c 2000, column 0 is centred at 1100.
    auto column = [&](int k) { return m + (k + 0.5) * c; };
    // Titles 13..17 stand for Tendered rows 0..4, and row 0 is the heading.
    for (int i = 13; i <= 17; ++i) {
        pr.LineInColor(m, pr.CurrentY, m + 2 * c, pr.CurrentY, 0);
        if (i == 13) {
            if (colour) {
                pr.Print("", true);
                pr.FillBox(m, pr.CurrentY, m + 2 * c, t3, kBlueRgb);
            }
            pr.SetTextColor(heading);
            centred(kResolvedTitles[13], column(0), false);
            centred("Wagers", column(1), true);
            continue;
        }
        pr.SetTextColor(0);
        centred(kResolvedTitles[static_cast<std::size_t>(i)], column(0), false);
        const std::string& figure = figures.tendered[static_cast<std::size_t>(i - 13)].text;
        pr.SetTextColor(WholeNumber(figure) != 0 ? colours.PositiveRgb() : 0);
        centred(figure, column(1), true);
    }
    pr.SetTextColor(0);
    const double panel_bottom = pr.CurrentY;
    pr.LineInColor(m, panel_bottom, m + 2 * c, panel_bottom, 0);
    // The upright rules wait until the rows are printed, because their lower end is known only
    // then.
    for (double x : {m, m + c, m + 2 * c}) pr.LineInColor(x, t3, x, panel_bottom, 0);
    pr.CurrentY = panel_bottom;
    // The Resolved grid.
    pr.Print("", true);
    const double t4 = mark();
    if (colour) {
        pr.Print("", true);
        pr.FillBox(m, pr.CurrentY, m + kResultColumns * c, t4, kBlueRgb);
    }
    pr.LineInColor(m, pr.CurrentY, m + kResultColumns * c, pr.CurrentY, 0);
    pr.SetTextColor(heading);
    for (int k = 0; k < kResultColumns; ++k)
        centred(kColumnTitles[static_cast<std::size_t>(k)], column(k), k == kResultColumns - 1);
    // Colours by the sign of the printed text, so the paper does not depend on the screen colours
    // held in the cells.
    auto signed_colour = [&](const std::string& text) {
        const double v = CaptionLeadingNumber(text);
        pr.SetTextColor(!colour ? 0 : v > 0 ? kBlueRgb : v < 0 ? kRedRgb : 0);
    };
    for (int i = 1; i <= 12; ++i) {
        const auto r = static_cast<std::size_t>(i);
        pr.LineInColor(m, pr.CurrentY, m + kResultColumns * c, pr.CurrentY, 0);
        pr.SetTextColor(0);
        centred(kResolvedTitles[r], column(0), false);
        signed_colour(figures.wagers[r].text);
        centred(figures.wagers[r].text, column(1), false);
        signed_colour(figures.wins[r].text);
        centred(figures.wins[r].text, column(2), false);
        // Losses are held as amounts above zero, so their sign says nothing and any figure other
        // than 0 is red.
        pr.SetTextColor(colour && CaptionLeadingNumber(figures.losses[r].text) != 0 ? kRedRgb : 0);
        centred(figures.losses[r].text, column(3), false);
        signed_colour(figures.net[r].text);
        centred(figures.net[r].text, column(4), false);
        // Keeps the colour set for the net before it; the percentage has the same sign.
        centred(figures.net_pct[r].text, column(5), true);
        pr.SetTextColor(0);
    }
    const double bottom = pr.CurrentY;
    pr.LineInColor(m, bottom, m + kResultColumns * c, bottom, 0);
    // Runs to kResultColumns inclusive, as six columns need seven rules.
    for (int k = 0; k <= kResultColumns; ++k) pr.LineInColor(m + k * c, t4, m + k * c, bottom, 0);
}

}  // namespace marlowen

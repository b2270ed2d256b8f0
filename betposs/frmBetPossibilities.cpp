/*
 * Shows, for each dice outcome, what the selected seats' bets would win, lose and be worth on
 * average, as a table with two summary boxes. Changes of size or scroll position lead to Place,
 * which hands the widgets' state to LayOutBetPossibilities, applies the answer and ends in
 * ShowBetPossibilities. That method figures the bets afresh and paints the three pictures from the
 * result. DisplayItems holds the chosen columns as bits and the menu ticks mirror it; layout and
 * painting read the ticks, so the two must be kept in step.
 */
#include "betposs/frmBetPossibilities.h"

#include <QAction>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <cmath>

#include "autobet/runtime/state.h"
#include "autoplay/handling.h"
#include "base/errors.h"
#include "betposs/selection.h"
#include "betposs/state.h"
#include "dice/state.h"
#include "platform/clock.h"
#include "platform/help_topics.h"
#include "platform/qt/laid_out_text_qt.h"
#include "platform/qt/qt_platform.h"
#include "table/geometry/colours.h"
#include "ui/dialog_drawing_qt.h"
#include "ui/frmColorPal.h"
#include "ui/players_caption_qt.h"

namespace marlowen {

namespace {

// The descriptor carries the addresses of the shared window state and seat selection, so both must
// outlive the windows made from it.
StatsWindowKind BetPossibilitiesKind() {
    StatsWindowKind k;
    k.form = "frmBetPossibilities";
    k.help_topic = help::kBetPossibilities;
    k.state = &BetPossibilitiesWindows;
    k.seats = &BetPossibilitiesSeats;
    return k;
}

// The columns in the order they stand, each with its Display bit and heading.
struct Column {
    // A single bit, so that choices add up: a DisplayItems of 42 (2 + 8 + 32) shows Win, Net and
    // EV.
    std::int32_t bit;
    const char* heading;
};
// Screen order is this array's order, not that of the bits. Each bit here needs a case in
// DisplayItem, because SetTicks and TickedColumns use its result without a null check.
constexpr Column kColumns[] = {{64, "Wager"}, {2, "Win"}, {4, "Lose"}, {8, "Net"},
                               {16, "Prob"},  {32, "EV"}, {128, "EV%"}};

const QColor kBlue(0, 0, 255);

// Negative sizes from the layout become zero, which leaves the widget empty.
void SetBox(QWidget* w, const LayoutBox& b) {
    w->setGeometry(b.left, b.top, std::max(0, b.width), std::max(0, b.height));
}

// Text centred at (x, y) as the table prints it: half its width left of x, half a line
// above y.
void Centred(FigureCanvas& p, double x, double y, const QString& text, std::int32_t rgb) {
    const QFontMetricsF m(p.font());
    p.setPen(ColorFromRgbValue(rgb));
    // Both coordinates are floored to whole pixels, and the ascent is added because the text is
    // placed by its baseline. For x = 100 and an advance of 31, left is 84.5 and the text starts
    // at 84.
    const double left = x - platform::LaidOutAdvanceF(p.Measure(), text) / 2;
    const double top = y - m.height() / 2;
    p.DrawText(QPointF(std::floor(left), std::floor(top) + m.ascent()), text);
}

}  // namespace

frmBetPossibilities::frmBetPossibilities(QWidget* owner)
    : StatsWindowFrame(BetPossibilitiesKind(), owner) {
    mnuPrint->setVisible(false);
    mnuDisplay = new QMenu("&Display", this);
    mnuDisplay->setObjectName("mnuDisplay");
    menuBar()->insertMenu(mnuHelp, mnuDisplay);
    // The bit is captured by value because the handler runs long after this call has returned. The
    // triggered signal comes from the user's choice and not from setChecked, so SetTicks and
    // DisplayClick can set ticks without calling the handler again.
    auto item = [this](const char* name, const char* caption, std::int32_t bit) {
        QAction* a = mnuDisplay->addAction(caption);
        a->setObjectName(name);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, bit] { DisplayClick(bit); });
        return a;
    };
    mnuWager = item("mnuWager", "W&ager", 64);
    mnuWin = item("mnuWin", "&Win", 2);
    mnuLose = item("mnuLose", "&Lose", 4);
    mnuNet = item("mnuNet", "&Net", 8);
    mnuProb = item("mnuProb", "&Probability", 16);
    mnuEV = item("mnuEV", "&EV$", 32);
    mnuEVpct = item("mnuEVpct", "E&V%", 128);
    // Hiding the item does not switch its column off: with bit 128 set in DisplayItems it is still
    // ticked, and the column is counted and drawn.
    mnuEVpct->setVisible(false);
    mnuDisplay->addSeparator();
    mnuBGColor = mnuDisplay->addAction("&Background color ...");
    mnuBGColor->setObjectName("mnuBGColor");
    // The zero timer lets the menu finish handling the click before the colour window opens. With
    // this as its context, the call is dropped if the window is destroyed first.
    connect(mnuBGColor, &QAction::triggered, this,
            [this] { QTimer::singleShot(0, this, [this] { mnuBGColor_Click(); }); });

    picBetPossibilities = new FigurePicture(client);
    picBetPossibilities->setObjectName("picBetPossibilities");
    picEVRoll = new FigurePicture(client);
    picEVRoll->setObjectName("picEVRoll");
    picEVDec = new FigurePicture(client);
    picEVDec->setObjectName("picEVDec");
    // The scroll bars' first range, against which a stored scroll value is checked.
    {
        const QSignalBlocker h(hsb), v(vsb);
        hsb->setRange(0, 5000);
        vsb->setRange(0, 2000);
    }
    hsb->setSingleStep(1);
    vsb->setSingleStep(1);
    // Without tracking, Qt reports moves only while a button is held, and mouseMoveEvent needs
    // them all. The setting belongs to one widget, hence both calls.
    client->setMouseTracking(true);
    setMouseTracking(true);
    // Integer division gives 546 by 589 pixels.
    resize(8196 / 15, 8844 / 15);
    // Loading waits until the menu items, pictures and scroll ranges exist, since SetTicks and
    // Place use them without checking.
    Form_Load();
    RegisterForm();
}

void frmBetPossibilities::SetLanguageCaptions() {
    // The menus keep their English captions in every language; the label follows it.
    setWindowTitle("Bet Possibilities");
}

// The window works on its own copies of the columns and colour; StoreState writes them back,
// overwriting whatever was stored before.
void frmBetPossibilities::FirstLoad() {
    DisplayItems = BetPossItems;
    BuildBackColor = BetPossBackColor;
}

void frmBetPossibilities::LoadSteps() {
    SetTicks();
}

void frmBetPossibilities::StoreState() {
    BetPossItems = DisplayItems;
    BetPossBackColor = BuildBackColor;
}

// Returns null for a bit without a menu item. The callers here dereference the result at once, so
// they may pass only bits listed in kColumns.
QAction* frmBetPossibilities::DisplayItem(std::int32_t bit) const {
    switch (bit) {
        case 2:
            return mnuWin;
        case 4:
            return mnuLose;
        case 8:
            return mnuNet;
        case 16:
            return mnuProb;
        case 32:
            return mnuEV;
        case 64:
            return mnuWager;
        case 128:
            return mnuEVpct;
        default:
            return nullptr;
    }
}

void frmBetPossibilities::SetTicks() {
    for (const Column& c : kColumns) DisplayItem(c.bit)->setChecked((DisplayItems & c.bit) != 0);
}

// Counts ticks, as the painter does, so the width shared out by the layout matches the columns
// drawn.
int frmBetPossibilities::TickedColumns() const {
    int n = 0;
    for (const Column& c : kColumns) n += DisplayItem(c.bit)->isChecked() ? 1 : 0;
    return n;
}

void frmBetPossibilities::DisplayClick(std::int32_t bit) {
    // Exclusive or flips just this column: 42 with bit 8 becomes 34, and Net disappears. The tick
    // is then set from the bits, so that the two agree even if they had drifted apart.
    DisplayItems ^= bit;
    DisplayItem(bit)->setChecked((DisplayItems & bit) != 0);
    // The new columns share the same area.
    LayoutSuspended = true;
    Form_Resize();
}

void frmBetPossibilities::LayOut(bool keep_size) {
    Place(keep_size);
}

// The flag is ignored because Place reads both scroll bars anyway.
void frmBetPossibilities::ScrollChanged(bool) {
    if (!isVisible()) return;
    Place(true);
}

void frmBetPossibilities::Place(bool keep_size) {
    BetPossLayoutInput in;
    in.client_width = client->width();
    in.client_height = client->height();
    in.hscroll = hsb->value();
    in.vscroll = vsb->value();
    in.columns = TickedColumns();
    in.totals_row = TotalsRow();
    // Holding to the present size can be asked for by the caller, as scrolling does, or by the
    // user's resize with Ctrl.
    in.keep_size = keep_size || UserResizeWithCtrl();
    in.layout_width = LayoutWidth;
    in.layout_height = LayoutHeight;
    in.list_entries = lstPlayer->count();
    // The layout tries font sizes through this callback, which measures with the same
    // FrameBoldFont that is applied below. The X on either side of the widest caption leaves a
    // margin.
    in.measure = [](double points, double* line, double* caption) {
        const QFontMetricsF m(FrameBoldFont(points));
        *line = m.height();
        *caption = m.horizontalAdvance("X" + WidestPlayersCaption(m) + "X");
    };
    layout_ = LayOutBetPossibilities(in);
    // Must be set before the call at the end, since ShowBetPossibilities paints nothing until cell
    // sizes exist.
    laid_out_ = true;
    LayoutWidth = layout_.layout_width;
    LayoutHeight = layout_.layout_height;
    CellWidth = layout_.cell_width;
    CellHeight = layout_.cell_height;
    const QFont font = FrameBoldFont(layout_.points);
    for (QWidget* w : {static_cast<QWidget*>(picBetPossibilities), static_cast<QWidget*>(picEVRoll),
                       static_cast<QWidget*>(picEVDec), static_cast<QWidget*>(lblPlayer),
                       static_cast<QWidget*>(lstPlayer)})
        w->setFont(font);
    SetBox(lblPlayer, layout_.label);
    SetBox(lstPlayer, layout_.list);
    SetBox(picBetPossibilities, layout_.table);
    SetBox(picEVRoll, layout_.ev_roll);
    SetBox(picEVDec, layout_.ev_dec);
    picBetPossibilities->setVisible(layout_.table_shown);
    {
        // Signals stay blocked because a change of value here could come back through
        // ScrollChanged into Place.
        const QSignalBlocker h(hsb), v(vsb);
        // The maximum goes first, as setValue clamps to the range in force: 800 against an old
        // maximum of 500 would become 500.
        hsb->setMaximum(layout_.layout_width);
        vsb->setMaximum(layout_.layout_height);
        hsb->setValue(layout_.hscroll);
        vsb->setValue(layout_.vscroll);
    }
    SetBox(hsb, layout_.hsb);
    SetBox(vsb, layout_.vsb);
    hsb->setVisible(layout_.hsb_shown);
    vsb->setVisible(layout_.vsb_shown);
    hsb->raise();
    vsb->raise();
    update();
    ShowBetPossibilities();
}

void frmBetPossibilities::ShowBetPossibilities() {
    // The figures are renewed even when the window is not yet laid out and painting is skipped.
    figures_ = FigureBetPossibilities(SelectedSeats());
    if (!laid_out_) return;
    const bool totals = TotalsRow();
    // Row 0 holds the headings and row 22 the totals, which leaves rows 1 to 21 for outcomes.
    const int rows = totals ? 23 : 22;
    // At least 1, or the grid loop below, which steps by rh, would never end. A height of 470 over
    // 23 rows gives 20, with 10 pixels left at the bottom.
    const int rh = std::max(1, picBetPossibilities->height() / rows);
    const int cw = CellWidth;
    const FigureTextColours colours = FigureColoursOn(BuildBackColor);
    const QColor grid = ColorFromRgbValue(colours.grid);
    // Zero counts as positive.
    auto signed_colour = [&](double v) { return v < 0 ? colours.negative : colours.positive; };

    // The table, built whole in the back buffer and shown at once.
    ++paints_;
    {
        FigureCanvas& p = picBetPossibilities->Begin(BuildBackColor, picBetPossibilities->font());
        const int w = p.size().width(), h = p.size().height();
        p.fillRect(QRect(QPoint(0, 0), QPoint(w, rh - 2)), kBlue);
        for (int y = rh - 1; y <= h; y += rh) {
            p.fillRect(QRect(QPoint(0, y), QPoint(cw / 2, y + rh)), kBlue);
            p.setPen(grid);
            p.drawLine(0, y, w, y);
        }
        p.setPen(grid);
        for (int i = 0; i < 7; ++i) {
            // The Roll column is half a cell wide and the others are centred on multiples of cw.
            // For cw = 60 the lines stand at 30, 90, 150 and so on, with column 1 centred at 60.
            const int x = static_cast<int>((i + 0.5) * cw);
            p.drawLine(x, 0, x, h);
        }
        auto centre_y = [rh](int row) { return (row + 0.5) * rh; };
        Centred(p, 0.25 * cw, centre_y(0), "Roll", 0xFFFFFF);
        int c = 1;
        for (const Column& col : kColumns) {
            // An unticked column is skipped without advancing c, so the rest close up. The outcome
            // rows and the totals must walk kColumns the same way to stay under their headings.
            if (!DisplayItem(col.bit)->isChecked()) continue;
            Centred(p, c * cw, centre_y(0), col.heading, 0xFFFFFF);
            ++c;
        }
        for (int o = 1; o <= kDiceOutcomes; ++o)
            Centred(p, 0.25 * cw, centre_y(o), QString::fromStdString(OutcomeLabel(o)), 0xFFFFFF);
        for (int o = 1; o <= kDiceOutcomes; ++o) {
            const OutcomeRow& r = figures_.row[o];
            const double net = r.Net().ToDouble();
            // Tests win and lose rather than net, so a win of 10 against a loss of 10 prints a net
            // of zero while an outcome that settles nothing stays blank.
            const bool decided = !r.win.IsZero() || !r.lose.IsZero();
            c = 1;
            for (const Column& col : kColumns) {
                if (!DisplayItem(col.bit)->isChecked()) continue;
                QString text;
                std::int32_t rgb = colours.positive;
                switch (col.bit) {
                    case 64:
                        if (r.wager > Money()) text = QString::fromStdString(PlainDecimal(r.wager));
                        break;
                    case 2:
                        if (r.win > Money()) text = QString::fromStdString(PlainDecimal(r.win));
                        break;
                    case 4:
                        // Losses are held as negative amounts, hence the test for less than zero.
                        rgb = colours.negative;
                        if (r.lose < Money()) text = QString::fromStdString(PlainDecimal(r.lose));
                        break;
                    case 8:
                        rgb = signed_colour(net);
                        if (decided) text = QString::fromStdString(PlainDecimal(r.Net()));
                        break;
                    case 16:
                        text = QString::fromStdString(ProbabilityText(r.probability));
                        break;
                    case 32:
                        rgb = signed_colour(net);
                        // Net weighted by its chance: 10 at a probability of 1/18 is worth about
                        // 0.56.
                        if (decided)
                            text = QString::fromStdString(ExpectedValueText(net * r.probability));
                        break;
                    default:
                        rgb = signed_colour(net);
                        // The same value as a percentage of the wager: 100 * 1/18 * 10 / 20 is
                        // about 2.78. The test also keeps a zero wager out of the division.
                        text = r.wager > Money()
                                   ? QString::fromStdString(ExpectedValueText(
                                         100 * r.probability * net / r.wager.ToDouble()))
                                   : "0";
                        break;
                }
                // A blank cell still takes up its column, so c advances outside this test.
                if (!text.isEmpty()) Centred(p, c * cw, centre_y(o), text, rgb);
                ++c;
            }
        }
        // The totals, each under its own column.
        if (totals) {
            const std::int32_t rgb = signed_colour(figures_.expected_net);
            c = 1;
            for (const Column& col : kColumns) {
                if (!DisplayItem(col.bit)->isChecked()) continue;
                if (col.bit == 32)
                    Centred(p, c * cw, centre_y(22),
                            QString::fromStdString(ExpectedValueText(figures_.expected_net)), rgb);
                if (col.bit == 128) {
                    const double pct = figures_.EvPerDecisionPercent();
                    Centred(p, c * cw, centre_y(22),
                            figures_.expected_wager > 0
                                ? QString::fromStdString(ExpectedValueText(pct))
                                : QString("0"),
                            rgb);
                }
                ++c;
            }
        }
    }
    picBetPossibilities->Present();

    // The two boxes.
    auto box = [&](FigurePicture* pic, const char* title, double value, bool figured) {
        // The boxes reuse the table's rh and cw, so their title and value line up with its first
        // two rows.
        FigureCanvas& p = pic->Begin(BuildBackColor, pic->font());
        const QFontMetricsF m(p.font());
        const int w = p.size().width();
        p.fillRect(QRect(QPoint(0, 0), QPoint(w, rh - 2)), kBlue);
        p.setPen(grid);
        p.drawLine(0, rh - 1, w, rh - 1);
        p.setPen(Qt::white);
        const QString t = title;
        p.DrawText(QPointF(std::floor((cw - 3 - platform::LaidOutAdvanceF(p.Measure(), t)) / 2),
                           std::floor((rh - m.height()) / 2) + m.ascent()),
                   t);
        const QString v = figured ? QString::fromStdString(ExpectedValueText(value)) : "0";
        // Both boxes take their colour from the expected net, not from the value printed.
        p.setPen(ColorFromRgbValue(signed_colour(figures_.expected_net)));
        p.DrawText(QPointF(std::floor((cw - 3 - platform::LaidOutAdvanceF(p.Measure(), v)) / 2),
                           std::floor(1.5 * rh - m.height() / 2) + m.ascent()),
                   v);
        pic->Present();
    };
    // Each box shows 0 when its own base is zero: the working total for the first, the expected
    // wager for the second.
    box(picEVRoll, "% EV / Roll", figures_.EvPerRollPercent(), figures_.total_working > 0);
    box(picEVDec, "% EV / Dec", figures_.EvPerDecisionPercent(), figures_.expected_wager > 0);
}

void frmBetPossibilities::paintEvent(QPaintEvent* event) {
    StatsWindowFrame::paintEvent(event);
    // The border is drawn after the base class has painted, so it lies on top.
    QPainter p(this);
    platform::DrawFormBorder3D(p, *this);
}

void frmBetPossibilities::Form_MouseDown() {
    // A click figures and paints again, unless RunGuard returns true.
    if (!RunGuard(true)) ShowBetPossibilities();
}

void frmBetPossibilities::mousePressEvent(QMouseEvent* event) {
    // Only the window's own background: the pictures take no clicks.
    QWidget* under = childAt(event->position().toPoint());
    if (under == nullptr || under == client) Form_MouseDown();
    StatsWindowFrame::mousePressEvent(event);
}

void frmBetPossibilities::mouseMoveEvent(QMouseEvent* event) {
    // Moving the mouse over the window starts the auto-roll wait again from now.
    if (AutoRoll) AutoRollWaitStart = timeGetTime();
    StatsWindowFrame::mouseMoveEvent(event);
}

void frmBetPossibilities::mnuBGColor_Click() {
    frmColorPal::Open(7, this, this);
}

// An unknown member returns false and leaves the colour untouched.
bool frmBetPossibilities::ReadColor(const std::string& member, std::int32_t& colour) const {
    if (member != "picBetPossibilitiesBuild.BackColor") return false;
    colour = BuildBackColor;
    return true;
}

bool frmBetPossibilities::WriteColor(const std::string& member, std::int32_t colour) {
    if (member != "picBetPossibilitiesBuild.BackColor") return false;
    // Keeps the low 24 bits, so 0x02FF8040 is stored as 0xFF8040. Nothing is repainted here; the
    // Refresh operation in Run does that.
    BuildBackColor = colour & 0xFFFFFF;
    return true;
}

bool frmBetPossibilities::Run(const std::string& operation) {
    if (operation != "Refresh") return false;
    update();
    ShowBetPossibilities();
    return true;
}

}  // namespace marlowen

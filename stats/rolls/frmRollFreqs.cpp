/*
 * Shows how often each gap from 1 to 200 has occurred for the event chosen in the combo box, as a
 * grid of 8 columns by 25 rows under a block of summary labels. LayOut sizes everything from the
 * cell size, PositionFreqLabels places it for the scroll position, and ShowRollFreqs then fills
 * the labels and draws the grid into the image grid_, which GridView copies to the screen.
 * Choosing another event runs ShowProbablePercent and ShowRollFreqs without a new layout. The
 * cells and look of the last drawing are kept, so a later call can redraw just the cells that
 * differ.
 */
#include "stats/rolls/frmRollFreqs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <utility>

#include "game/state.h"
#include "game/window_helpers_qt.h"
#include "odds/state.h"
#include "platform/help_topics.h"
#include "platform/printer.h"
#include "platform/qt/laid_out_text_qt.h"
#include "platform/qt/printer_qt.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/screen_pixels_qt.h"
#include "stats/rolls/roll_freqs.h"
#include "stats/rolls/roll_freqs_print.h"
#include "stats/rolls/state.h"
#include "stats/summary/stats_frame_qt.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

namespace {

struct Texts {
    const char *caption, *print, *help, *display, *session, *selection, *since, *actual, *average;
};
// Indexed by UiLanguage, 0 to 5, and each row relies on the field order of Texts. The caption of
// lblProbable has no entry here, as SetLanguageCaptions takes it from LanguageText.
constexpr Texts kTexts[6] = {
    {"Roll Frequencies", "&Print", "&Help",
     "Roll frequencies for:", "Total session rolls:", "Total rolls this selection:",
     "# rolls since last rolled:", "Actual % rolled:", "Average # of rolls:"},
    {"Frecuencias de Rollos", "&Imprimir", "&Ayuda",
     "Frecuencias de rollo para:", "Total rollos de sesión:", "Total rollos esta selección:",
     "# rollos desde el último rollo:", "% real rodados:", "Número medio de rollos:"},
    {"Rollen Frequenzen", "&Drucken", "&Hilfe",
     "Frequenzen für:", "Gesamt sitzung rollt:", "Total rollt diese auswahl:",
     "# rolls seit zuletzt gerollt:", "Tatsächliche % gerollt:", "Durchschnitt # der rollen:"},
    {"Fréquences de Rouleaux", "&Imprimer", "&Aide",
     "Fréquences pour:", "Total des rouleaux de session:", "Total rouleaux cette sélection:",
     "# rolls depuis le dernier rouleau:", "% réel laminé:", "Nombre moyen de rouleaux:"},
    {"Zar Frekanslari", "&Baski", "&Yardim",
     "Frekanslar için:", "Toplam oturum rulolari:", "Toplam rulo bu seçim:",
     "# rolls son haddelenmis beri:", "Fiili% haddelenmis:", "Ortalama rulo sayisi:"},
    {"Rotolo Frequenze", "&Stampare", "&Aiuto",
     "Rotolo frequenze per:", "Rotoli di sessione totali:", "Totale rotoli questa selezione:",
     "# rotoli dall'ultimo rotolato:", "Effettivo % rotolato:", "# medio di rotoli:"},
};

// The grid's picture: shows the window's grid image.
class GridView final : public QWidget {
  public:
    // With WA_OpaquePaintEvent Qt does not clear the widget first, so paintEvent has to cover the
    // whole exposed area itself, including what lies beyond the grid.
    explicit GridView(frmRollFreqs* w, QWidget* parent) : QWidget(parent), w_(w) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        // Moved to a screen of another pixel ratio: the grid is drawn again at its pixels
        // once the paint is done (the window's figures are set with it).
        const double ratio = platform::ScreenPixelRatio(this);
        // redraw_asked_ keeps several paints that arrive before the timer fires from queuing more
        // than one redraw. The timer has this widget as its context, so the call is dropped if the
        // widget is destroyed first.
        if (!w_->Grid().isNull() && platform::PictureRatio(w_->Grid()) != ratio && !redraw_asked_) {
            redraw_asked_ = true;
            QTimer::singleShot(0, this, [this] {
                redraw_asked_ = false;
                w_->ShowRollFreqs();
            });
        }
        QPainter p(this);
        const QRect area = event->rect();
        const QImage& grid = w_->Grid();
        // The image's size is in screen pixels: at a ratio of 2, an image 964 pixels wide covers
        // 482 units of the widget. The division by this ratio further down makes that conversion.
        const double drawn = platform::PictureRatio(grid);
        if (drawn == 1)
            p.drawImage(area.topLeft(), grid, area);
        else
            platform::DrawScreenPixelImage(p, grid);
        // The grid is opaque: the background only where the widget reaches beyond it.
        const QRegion uncovered =
            QRegion(area) - QRect(QPoint(0, 0), (QSizeF(grid.size()) / drawn).toSize());
        for (const QRect& r : uncovered) p.fillRect(r, VbColor(TableColor[47]));
    }

  private:
    frmRollFreqs* w_;
    bool redraw_asked_ = false;
};

// The background behind the labels and the grid. It is their sibling, not their parent, which is
// why the constructor lowers it beneath them.
class RollFreqsCanvas final : public QWidget {
  public:
    explicit RollFreqsCanvas(QWidget* parent) : QWidget(parent) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), VbColor(TableColor[46]));
        // The raised border of the window.
        p.setPen(QColor(255, 255, 255));
        p.drawLine(0, height() - 2, 0, 0);
        p.drawLine(0, 0, width() - 1, 0);
        // The grey edges come last and take the corners they share with the white ones: top right
        // and bottom left.
        p.setPen(QColor(128, 128, 128));
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
        p.drawLine(width() - 1, height() - 1, 0, height() - 1);
    }
};

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

StatsWindowKind RollFreqsKind() {
    StatsWindowKind k;
    k.form = "frmRollFreqs";
    k.help_topic = help::kRollFrequencies;
    k.state = &RollFreqsWindows;
    k.player_list = false;
    return k;
}

// Binds the bold flag, so that LargestFittingPoints can be handed a function of the point size
// alone.
QFont BoldArial(double points) {
    return ArialFont(points, true);
}

}  // namespace

// FirstLoad, LoadSteps and LayOut use the widgets without null checks, so all of them are built
// before Form_Load and RegisterForm are called.
frmRollFreqs::frmRollFreqs(QWidget* owner) : StatsWindowFrame(RollFreqsKind(), owner) {
    canvas = new RollFreqsCanvas(client);
    canvas->setObjectName("canvas");
    canvas->lower();
    cmbFreqNum = new QComboBox(client);
    cmbFreqNum->setObjectName("cmbFreqNum");
    cmbFreqNum->setMaxVisibleItems(20);
    auto label = [this](const char* name, Qt::Alignment align) {
        auto* l = new QLabel(client);
        l->setObjectName(name);
        l->setAlignment(align | Qt::AlignVCenter);
        return l;
    };
    lblDisplayFreqs = label("lblDisplayFreqs", Qt::AlignLeft);
    Label2 = label("Label2", Qt::AlignRight);
    Label3 = label("Label3", Qt::AlignRight);
    Label4 = label("Label4", Qt::AlignRight);
    lblActual = label("lblActual", Qt::AlignRight);
    lblProbable = label("lblProbable", Qt::AlignRight);
    lblAvg = label("lblAvg", Qt::AlignRight);
    lblTotalRollsAll = label("lblTotalRollsAll", Qt::AlignLeft);
    lblTotalRolls = label("lblTotalRolls", Qt::AlignLeft);
    lblLastRolled = label("lblLastRolled", Qt::AlignLeft);
    lblActualPercent = label("lblActualPercent", Qt::AlignLeft);
    lblIdealPercent = label("lblIdealPercent", Qt::AlignLeft);
    lblAverage = label("lblAverage", Qt::AlignLeft);
    cmdProbable = new QPushButton(client);
    cmdProbable->setObjectName("cmdProbable");
    connect(cmdProbable, &QPushButton::clicked, this, [this] { cmdProbable_Click(); });
    picRollFreqs = new GridView(this, client);
    picRollFreqs->setObjectName("picRollFreqs");
    // Qt stacks later children above earlier ones, so the scroll bars, which exist before these
    // widgets, are lifted back over the grid.
    hsb->raise();
    vsb->raise();
    // Any change of the current index comes through here, also one made by code, unless the combo
    // box's signals are blocked as they are while FirstLoad fills it.
    connect(cmbFreqNum, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        ShowProbablePercent();
        ShowRollFreqs();
    });
    resize(620, 480);
    // True when no usable layout size is stored. The first LayOut then measures the window even if
    // asked to keep the size, and clears the flag.
    measure_at_show_ = RollFreqsWindows.layout_width < 1 || RollFreqsWindows.layout_height < 1;
    Form_Load();
    RegisterForm();
}

frmRollFreqs::~frmRollFreqs() = default;

std::vector<frmRollFreqs*> frmRollFreqs::OpenWindows() {
    std::vector<frmRollFreqs*> out;
    // The list holds frames of the base type; a frame that is not a frmRollFreqs is skipped by the
    // cast.
    for (StatsWindowFrame* f : OpenStatsWindows("frmRollFreqs"))
        if (auto* w = dynamic_cast<frmRollFreqs*>(f)) out.push_back(w);
    return out;
}

// The event number is the item's data, not its position in the list. With nothing selected (index
// -1) it is 2, so callers can use the result to index EventGaps without a check of their own.
std::int32_t frmRollFreqs::Event() const {
    const int i = cmbFreqNum->currentIndex();
    return i >= 0 ? cmbFreqNum->itemData(i).toInt() : 2;
}

void frmRollFreqs::SetLanguageCaptions() {
    // An unknown language leaves the captions as they are and keeps the index inside kTexts.
    if (UiLanguage < 0 || UiLanguage > 5) return;
    const Texts& t = kTexts[UiLanguage];
    setWindowTitle(QString::fromUtf8(t.caption));
    mnuPrint->setText(QString::fromUtf8(t.print));
    mnuHelp->setText(QString::fromUtf8(t.help));
    lblDisplayFreqs->setText(QString::fromUtf8(t.display));
    Label2->setText(QString::fromUtf8(t.session));
    Label3->setText(QString::fromUtf8(t.selection));
    Label4->setText(QString::fromUtf8(t.since));
    lblActual->setText(QString::fromUtf8(t.actual));
    lblProbable->setText(Q(LanguageText(UiLanguage, 164)));
    lblAvg->setText(QString::fromUtf8(t.average));
}

// Colours the captions and the figures differently. The grid is not touched here: ShowRollFreqs
// reads its colours at each call, and a changed one makes the look differ, which forces a whole
// redraw.
void frmRollFreqs::SetColours() {
    StatsWindowFrame::SetColours();
    auto colour = [](QLabel* l, std::int32_t rgb) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, VbColor(rgb));
        l->setPalette(p);
    };
    for (QLabel* l : {lblDisplayFreqs, Label2, Label3, Label4, lblActual, lblProbable, lblAvg})
        colour(l, FormBack1TextColor);
    for (QLabel* l : {lblTotalRollsAll, lblTotalRolls, lblLastRolled, lblActualPercent,
                      lblIdealPercent, lblAverage})
        colour(l, FormBack1LinkColor);
}

void frmRollFreqs::FirstLoad() {
    {
        // Clearing and filling would otherwise fire currentIndexChanged and draw the figures for a
        // passing selection. The block ends before the stored index is set.
        const QSignalBlocker quiet(cmbFreqNum);
        cmbFreqNum->clear();
        for (const RollFreqsEntry& e : RollFreqsList()) cmbFreqNum->addItem(e.text, e.event);
    }
    // RollFreqsEvent is a position in the list, not an event number. StoreState can leave -1 in it
    // when nothing was selected; such a value falls back to the first entry.
    if (RollFreqsEvent < 0 || RollFreqsEvent > 87) RollFreqsEvent = 0;
    // Filling the list has already selected entry 0, so a stored 0 fires no signal here, while
    // another index runs the combo box's handler at once.
    cmbFreqNum->setCurrentIndex(RollFreqsEvent);
    DisplaySkewProbable = RollFreqsShowSkew;
}

void frmRollFreqs::LoadSteps() {
    // While the button is hidden, the label lblProbable beneath it serves as the caption.
    cmdProbable->setVisible(ProbabilityActive);
    // Turned back by the press, which brings the button and the figure up to date.
    DisplaySkewProbable = !DisplaySkewProbable;
    cmdProbable_Click();
}

// Leaves the selection and the skew choice in the shared state, where FirstLoad picks them up for
// the next window.
void frmRollFreqs::StoreState() {
    RollFreqsEvent = cmbFreqNum->currentIndex();
    RollFreqsShowSkew = DisplaySkewProbable;
}

// Flips between the two probable figures. The skewed one shows only while ProbabilityActive is
// also true; otherwise the flag still flips, but the text and figure stay the plain ones. The grid
// needs no redraw, since its counts do not depend on the flag.
void frmRollFreqs::cmdProbable_Click() {
    DisplaySkewProbable = !DisplaySkewProbable;
    cmdProbable->setText(
        Q(LanguageText(UiLanguage, DisplaySkewProbable && ProbabilityActive ? 165 : 164)));
    const QFontMetrics fm(font());
    cmdProbable->resize(fm.horizontalAdvance(cmdProbable->text() + "XX"), cmdProbable->height());
    // The new text changes the button's width, so it is moved to keep its right edge on that of
    // lblProbable: with the label ending at 600, a button 90 wide goes to 510.
    cmdProbable->move(lblProbable->x() + lblProbable->width() - cmdProbable->width(),
                      cmdProbable->y());
    ShowProbablePercent();
}

// Sets the one figure ShowRollFreqs leaves alone, so a change of event has to call both.
void frmRollFreqs::ShowProbablePercent() {
    lblIdealPercent->setText(
        Q(RollFreqsProbableText(Event(), DisplaySkewProbable && ProbabilityActive)));
}

// Works in a fixed order: area, cell size, font, widget sizes, positions. Each step uses the
// result of the one before, and the closing PositionFreqLabels also draws the grid.
void frmRollFreqs::LayOut(bool keep_size) {
    TakeLayoutArea(keep_size && !measure_at_show_);
    measure_at_show_ = false;
    canvas->setGeometry(client->rect());
    const RollFreqsCells cells = LayOutRollFreqs(LayoutWidth, LayoutHeight);
    CellWidth = cells.cell_width;
    CellHeight = cells.cell_height;
    // LayOutRollFreqs may return another layout size than it was given, so the scroll limits are
    // set after this and not before.
    LayoutWidth = cells.layout_width;
    LayoutHeight = cells.layout_height;
    LimitScrollToLayout();
    // The largest font from 17 points down by halves whose blank and widest number fit.
    font_size_ = LargestFittingPoints(BoldArial, CellHeight, CellWidth, "999 9999999999");
    const QFont f = ArialFont(font_size_, true);
    setFont(f);
    canvas->setFont(f);
    const QFontMetrics fm(f);
    const int h = fm.height() + 2;
    for (QWidget* w : std::initializer_list<QWidget*>{
             cmbFreqNum, lblDisplayFreqs, Label2, Label3, Label4, lblActual, lblProbable, lblAvg,
             cmdProbable, lblTotalRollsAll, lblTotalRolls, lblLastRolled, lblActualPercent,
             lblIdealPercent, lblAverage})
        w->setFont(f);
    // The combo box keeps the height its style asks for, since its frame needs more than a line of
    // text; the other widgets get the line height plus 2.
    auto fit = [&](QWidget* w, int width) {
        w->resize(width, w == cmbFreqNum ? w->sizeHint().height() : h);
    };
    const int vsb_w = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Measured from a fixed English text, so the width does not change with the language. The
    // combo box below takes the same width, scroll bar extent included.
    fit(lblDisplayFreqs, fm.horizontalAdvance("Display frequencies for:XXX") + vsb_w);
    fit(cmbFreqNum, lblDisplayFreqs->width());
    // The caption of Label4 sets the width for all three captions of its column, which keeps their
    // right edges in line.
    fit(Label2, fm.horizontalAdvance(Label4->text() + "XX"));
    fit(Label3, Label2->width());
    fit(Label4, Label2->width());
    for (QLabel* l : {lblTotalRollsAll, lblTotalRolls, lblLastRolled, lblActualPercent,
                      lblIdealPercent, lblAverage})
        fit(l, fm.horizontalAdvance("9,999,999,999"));
    for (QLabel* l : {lblActual, lblProbable, lblAvg})
        fit(l, fm.horizontalAdvance("Average # of rolls to achieve:X"));
    fit(cmdProbable, fm.horizontalAdvance(cmdProbable->text() + "XX"));
    // With cells of 60 by 18 the grid is 482 by 453. This has to precede PositionFreqLabels,
    // because ShowRollFreqs takes the size of its image from this widget.
    picRollFreqs->resize(8 * CellWidth + 2, 25 * CellHeight + 3);
    PositionFreqLabels();
}

void frmRollFreqs::ScrollChanged(bool) {
    // While the layout is suspended nothing moves; LayOut places the labels itself at its end.
    if (!LayoutSuspended) PositionFreqLabels();
}

void frmRollFreqs::PositionFreqLabels() {
    // The scroll values are subtracted from the margin once here, and the labels and grid are
    // placed relative to this point, so they move together.
    const int x0 = kRollFreqsMargin - hsb->value(), y0 = kRollFreqsMargin - vsb->value();
    lblDisplayFreqs->move(x0, y0);
    // Centres the combo box on the top edge of the third caption row.
    cmbFreqNum->move(x0, y0 + 2 * CellHeight - cmbFreqNum->height() / 2);
    // Fixes the right edges of the two caption columns at 4 and 7 cells plus 4, whatever their
    // widths. With cells of 60 they end at 244 and 424 from x0, and the figures start 10 further
    // on.
    const int l2 = x0 + 4 * CellWidth - Label2->width() + 4;
    const int la = x0 + 7 * CellWidth - lblActual->width() + 4;
    QLabel* const captions[2][3] = {{Label2, Label3, Label4}, {lblActual, lblProbable, lblAvg}};
    QLabel* const values[2][3] = {{lblTotalRollsAll, lblTotalRolls, lblLastRolled},
                                  {lblActualPercent, lblIdealPercent, lblAverage}};
    for (int row = 0; row < 3; ++row) {
        captions[0][row]->move(l2, y0 + row * CellHeight);
        captions[1][row]->move(la, y0 + row * CellHeight);
        values[0][row]->move(l2 + Label2->width() + 10, y0 + row * CellHeight);
        values[1][row]->move(la + lblActual->width() + 10, y0 + row * CellHeight);
    }
    // The button lies over the label lblProbable in the second row, hence the raise that follows.
    cmdProbable->move(lblProbable->x() + lblProbable->width() - cmdProbable->width(),
                      y0 + CellHeight);
    cmdProbable->raise();
    picRollFreqs->move(x0, y0 + 2 * CellHeight + lblAvg->height() + kRollFreqsMargin);
    const QSize inner = client->size();
    // A bar also stays while its value is above 0, even if the window has grown large enough;
    // otherwise the user could not scroll back to the start.
    const bool h_on = inner.width() < LayoutWidth || hsb->value() > 0;
    const bool v_on = inner.height() < LayoutHeight || vsb->value() > 0;
    hsb->setVisible(h_on);
    vsb->setVisible(v_on);
    const int sb = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Each bar gives up the corner when the other one shows: in a client 480 high with bars of 16,
    // the vertical bar is 464 high.
    vsb->setGeometry(inner.width() - sb, 0, sb, h_on ? inner.height() - sb : inner.height());
    hsb->setGeometry(0, inner.height() - sb, v_on ? inner.width() - sb : inner.width(), sb);
    ShowRollFreqs();
}

// Gaps run down the columns: gap 30 gives column 29 / 25 = 1 and row 29 % 25 = 4, and gap 200 the
// last cell, column 7 and row 24. n must be 1 to 200.
QRect frmRollFreqs::GapCell(std::int32_t n) const {
    const int c = (n - 1) / 25, r = (n - 1) % 25;
    return QRect(c * CellWidth, r * CellHeight, CellWidth - 2, CellHeight);
}

// Refreshes the labels, then brings the grid up to date in one of two ways: patching the changed
// cells of the present image, or drawing a whole new one and comparing it with the old.
void frmRollFreqs::ShowRollFreqs() {
    const std::int32_t e = Event();
    const RollFreqsFigures f = FigureRollFreqs(e);
    lblTotalRollsAll->setText(Q(f.session_rolls));
    lblTotalRolls->setText(Q(f.event_rolls));
    lblLastRolled->setText(Q(f.since));
    lblActualPercent->setText(Q(f.actual_pct));
    lblAverage->setText(Q(f.average));

    const QSize size = picRollFreqs->size();
    // The labels are already set by now, so an empty grid widget skips just the drawing.
    if (size.isEmpty()) return;
    const QColor back = VbColor(TableColor[47]), text = VbColor(FormBack2TextColor),
                 link = VbColor(FormBack2LinkColor);
    const QFont font = ArialFont(font_size_, true);
    const QFontMetrics fm(font);
    const int h = fm.height();
    std::int32_t largest = 0;
    // Bars are scaled to the largest count of this event, so a new largest count changes the
    // lengths of other bars as well.
    for (std::int32_t n = 1; n <= 200; ++n) largest = std::max(largest, EventGaps[e][n]);
    // Behind each count a bar as long as its share of the largest, in a pale accent.
    QColor bar = link;
    // The bar is translucent, so it has to be painted over a fresh background; painted over its
    // old self it would grow darker.
    bar.setAlpha(70);
    // Where a count starts after its gap: the width of the widest gap of its size, the
    // same for every cell (measured once a paint, not once a cell).
    const int indent[3] = {fm.horizontalAdvance("000"), fm.horizontalAdvance("0000"),
                           fm.horizontalAdvance("00000")};
    // What a cell shows: its gap, its count and its bar's length (-1: no bar).
    auto cell_of = [&](int c, int r) {
        GridCell cell;
        cell.gap = GapOfCell(c, r);
        cell.count = EventGaps[e][cell.gap];
        const int x = 3 + c * CellWidth + indent[cell.gap < 100 ? 0 : cell.gap < 200 ? 1 : 2];
        const int right = (c + 1) * CellWidth - 2;
        // With 40 units of room and a largest count of 20, a count of 5 gives a bar of 10. The
        // minimum of 1 keeps a small count visible: 1 of 200 would round to 0.
        if (cell.count > 0 && largest > 0)
            cell.bar = std::max(1, static_cast<int>(std::lround(static_cast<double>(right - x) *
                                                                cell.count / largest)));
        return cell;
    };
    auto draw_cell = [&](QPainter& p, int c, int r, const GridCell& cell) {
        const std::int32_t n = cell.gap, k = cell.count;
        // Centres the line in the cell: a font 14 high in a cell of 18 starts 2 down. The ascent
        // is added when drawing because text is placed by its baseline.
        const int y = r * CellHeight + (CellHeight - h) / 2;
        const int x = 3 + c * CellWidth + indent[n < 100 ? 0 : n < 200 ? 1 : 2];
        // The bar goes first so that the gap and the count stay readable on top of it.
        if (cell.bar > 0) p.fillRect(x, r * CellHeight + 1, cell.bar, CellHeight - 2, bar);
        p.setPen(text);
        const QString gap = " " + QString::number(n) + " ";
        platform::DrawLaidOutText(p, QPoint(3 + c * CellWidth, y + fm.ascent()), gap);
        // The plus sign is set 3 units back, into the space that ends the gap's text.
        if (n == 200)
            platform::DrawLaidOutText(
                p,
                QPoint(3 + c * CellWidth + platform::LaidOutAdvance(p, gap) - 3, y + fm.ascent()),
                "+");
        // A count of 0 is left blank, and the cell shows its gap alone.
        if (k > 0) {
            p.setPen(link);
            platform::DrawLaidOutText(p, QPoint(x, y + fm.ascent()),
                                      " " + QString::number(k) + " ");
        }
    };
    // What every cell is drawn with: when it is as before and every cell's texts keep
    // inside their cell, only the cells whose figures changed are drawn again, each over
    // its own background, to the pixels a whole grid would have there.
    const GridLook look{size,       back.rgb(), text.rgb(), link.rgb(), font_size_, CellWidth,
                        CellHeight, h,          indent[0],  indent[1],  indent[2],  fm.ascent()};
    std::vector<GridCell> cells;
    cells.reserve(200);
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 25; ++r) cells.push_back(cell_of(c, r));
    // The grid at the screen's pixels, drawn in the window's units.
    const double ratio = platform::ScreenPixelRatio(picRollFreqs);
    // After a drawing whose texts overran their cells, cells_ is empty, so the size test fails and
    // the whole grid is drawn.
    if (look == grid_look_ && cells_.size() == cells.size() && !grid_.isNull() &&
        platform::PictureRatio(grid_) == ratio) {
        QPainter p(&grid_);
        p.setFont(font);
        QRegion changed;
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < 25; ++r) {
                const auto i = static_cast<std::size_t>(c * 25 + r);
                if (cells[i] == cells_[i]) continue;
                // Exactly the space between the dividing lines: with cells of 60 the first
                // column's area covers 1 to 58, and the lines at 59 and 60 stay untouched.
                const QRect area(c * CellWidth + 1, r * CellHeight, CellWidth - 2, CellHeight);
                p.fillRect(area, back);
                draw_cell(p, c, r, cells[i]);
                changed += area;
            }
        p.end();
        cells_ = std::move(cells);
        // With no cell changed, nothing is repainted.
        if (!changed.isEmpty()) picRollFreqs->update(changed);
        return;
    }
    // The image on view moves to shown_ for the comparison at the end, and grid_ takes over the
    // older image, whose memory is used again when its size and ratio still match.
    std::swap(grid_, shown_);
    if (grid_.size() != platform::ScreenPixelSize(size, ratio) ||
        platform::PictureRatio(grid_) != ratio)
        grid_ = platform::ScreenPixelImage(size, ratio);
    grid_.fill(back);
    QPainter p(&grid_);
    p.setFont(font);
    // Stays true only if the font fits the cell height and no text of the whole grid reaches past
    // its cell. That is the condition for patching single cells next time.
    bool inside = h <= CellHeight;
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 25; ++r) {
            const GridCell& cell = cells[static_cast<std::size_t>(c * 25 + r)];
            draw_cell(p, c, r, cell);
            // The texts end where their advance ends (each begins and ends with a space).
            const QString gap = " " + QString::number(cell.gap) + " ";
            const int x = 3 + c * CellWidth + indent[cell.gap < 100 ? 0 : cell.gap < 200 ? 1 : 2];
            const int right = (c + 1) * CellWidth - 2;
            const int gap_end = 3 + c * CellWidth + platform::LaidOutAdvance(p, gap) +
                                (cell.gap == 200 ? platform::LaidOutAdvance(p, "+") - 3 : 0);
            const int count_end =
                cell.count > 0
                    ? x + platform::LaidOutAdvance(p, " " + QString::number(cell.count) + " ")
                    : x;
            if (gap_end > right || count_end > right || x >= right) inside = false;
        }
        // Two lines side by side part neighbouring columns; the last column has none after it.
        if (c < 7) {
            p.setPen(text);
            p.drawLine((c + 1) * CellWidth, 0, (c + 1) * CellWidth, size.height() - 1);
            p.drawLine((c + 1) * CellWidth - 1, 0, (c + 1) * CellWidth - 1, size.height() - 1);
        }
    }
    p.end();
    // If a text overran, the look and the cells are dropped. Clearing one cell later could cut off
    // text reaching in from its neighbour or leave remains of its own outside the area.
    grid_look_ = inside ? look : GridLook{};
    cells_ = inside ? std::move(cells) : std::vector<GridCell>{};
    // Only the rows of cells that changed since the grid shown before are repainted.
    const QRegion changed = platform::LogicalRegion(platform::ChangedRows(grid_, shown_), ratio);
    if (!changed.isEmpty()) picRollFreqs->update(changed);
}

// Takes the texts from the widgets themselves, so the page carries the language, event and figures
// now on screen. The two arrays run in parallel; the null first value stands for the combo box's
// text.
void frmRollFreqs::PrintBody(platform::Printer& printer) {
    RollFreqsPage page;
    page.event = Event();
    QLabel* const captions[7] = {lblDisplayFreqs, Label2,      Label3, Label4,
                                 lblActual,       lblProbable, lblAvg};
    QLabel* const values[7] = {nullptr,          lblTotalRollsAll, lblTotalRolls, lblLastRolled,
                               lblActualPercent, lblIdealPercent,  lblAverage};
    for (std::size_t k = 0; k < 7; ++k) {
        page.caption[k] = captions[k]->text().toStdString();
        page.value[k] =
            values[k] ? values[k]->text().toStdString() : cmbFreqNum->currentText().toStdString();
    }
    // The button covers the label at index 5, so its text is the caption the user sees. Qt reports
    // it as not visible when the window is hidden too, and the label's caption is then kept.
    if (cmdProbable->isVisible()) page.caption[5] = cmdProbable->text().toStdString();
    page.positive_rgb = PrintColorPositive != 0 ? platform::PaletteColor(PrintColorPositive) : 0;
    PrintRollFreqsBody(printer, page);
}

}  // namespace marlowen

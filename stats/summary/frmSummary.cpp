/*
 * Shows and prints the general, bankroll, comp and resolved-bet figures of a set of players for a
 * period. ShowSummary fills `figures` with texts and colours; DrawBlocks draws them into four
 * pictures and PrintSummary prints the same texts in colours of its own. LayOut and ScrollChanged
 * both go through ArrangeControls, which places the controls and ends with Repaint, so the figures
 * are refilled before they are drawn. Row names are kept apart from the figures:
 * SetLanguageCaptions fills them, and LoadSteps and Repaint replace a few.
 */
#include "stats/summary/frmSummary.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <cmath>

#include "game/state.h"
#include "game/window_calls.h"
#include "odds/state.h"
#include "platform/help_topics.h"
#include "platform/printer.h"
#include "platform/qt/qt_platform.h"
#include "stats/logs/stats_printout.h"
#include "stats/summary/state.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "ui/dialog_drawing_qt.h"
#include "ui/language.h"
#include "ui/players_caption_qt.h"

namespace marlowen {

namespace {

StatsWindowKind SummaryKind() {
    StatsWindowKind k;
    k.form = "frmSummary";
    k.help_topic = help::kSummary;
    k.state = &SummaryWindows;
    k.seats = &SummarySeats;
    k.period = &SummaryPeriod;
    k.owned_when_shown = true;
    return k;
}

// clang-format off
// The caption, New, Print and Help in each language.
constexpr const char* kMenus[6][4] = {
    {"Summary",         "&New",     "&Print",    "&Help"},
    {"Resumen",         "&Nuevo",   "&Imprimir", "&Ayuda"},
    {"Zusammenfassung", "&Neu",     "&Drucken",  "&Hilfe"},
    {"Résumé",          "&Nouveau", "&Imprimer", "&Aide"},
    {"Özet",            "&Yeni",    "&Baski",    "&Yardim"},
    {"Sommario",        "&Nuovo",   "&Stampare", "&Aiuto"},
};
// English for languages 0 to 4, Italian for 5: lblTableTitle, lblPlayerTitle, then
// lblSummary 0..11, lblCompName 0..6 and the five grid headings.
constexpr const char* kLabels[2][26] = {
    {"Table", "Player(s)",
     "Total rolls", "Rolls / hour", "Sim hours", "Total hands", "Beginning bankroll",
     "High bankroll", "Low bankroll", "Average bankroll", "Current bankroll", "Resolved",
     "Total #", "Total $",
     "Total comp action $", "Total # comp bets", "Avg comp action $", "Avg action x time $",
     "Theoretical vig $", "Comp rate %", "Total comp value $",
     "Wagers", "Wins", "Losses", "Net", "Net %"},
    {"Tavolo", "Giocatore",
     "Rotoli totali", "Rotoli / ora", "Ore simulate", "Mani totali", "Fondi iniziali",
     "Fondi elevati", "Fondi bassi", "Fondi medi", "Fondi correnti", "Risoluto",
     "Totale #", "Totale $",
     "Azione totale gratuita $", "Totale # scommesse gratuite", "Media azione gratuita $",
     "Azione media x tempo $", "Vigore teorico $", "Tariffa gratuita %",
     "Valore totale gratuito $",
     "Scommesse", "Vittorie", "Perdite", "Netto", "Netto %"},
};
// clang-format on

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kCyan = 0xFFFF00;  // RGB value of (0, 255, 255)
constexpr std::int32_t kBlueRgb = 0xFF0000;

}  // namespace

// Form_Load comes after the controls are made, because the overrides that colour, lay out and fill
// them do not check for null. The titles given here last until SetLanguageCaptions replaces them.
frmSummary::frmSummary(QWidget* owner) : StatsWindowFrame(SummaryKind(), owner) {
    lblExplain = new QLabel(client);
    lblExplain->setObjectName("lblExplain");
    lblExplain->setWordWrap(true);
    lblExplain->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lblExplain->hide();
    lblTableTitle = new QLabel("Table", client);
    lblTableTitle->setObjectName("lblTableTitle");
    lblPlayerTitle = new QLabel("Player(s)", client);
    lblPlayerTitle->setObjectName("lblPlayerTitle");
    lblPercent = new QLabel("100%", client);
    lblPercent->setObjectName("lblPercent");
    for (QLabel* l : {lblTableTitle, lblPlayerTitle, lblPercent}) l->setAlignment(Qt::AlignCenter);
    auto picture = [&](const char* name) {
        auto* p = new FigurePicture(client);
        p->setObjectName(name);
        return p;
    };
    picGenStats = picture("picGenStats");
    picBankroll = picture("picBankroll");
    picComps = picture("picComps");
    picResolveBuild = picture("picResolveBuild");
    hsb->raise();
    vsb->raise();
    resize(560, 520);
    Form_Load();
    RegisterForm();
}

// A language outside 0 to 5 falls back to English, which keeps the index into kMenus in range. The
// menus exist in six languages, the labels in two.
void frmSummary::SetLanguageCaptions() {
    const int language = UiLanguage >= 0 && UiLanguage <= 5 ? UiLanguage : 0;
    setWindowTitle(QString::fromUtf8(kMenus[language][0]));
    mnuNew->setText(QString::fromUtf8(kMenus[language][1]));
    mnuPrint->setText(QString::fromUtf8(kMenus[language][2]));
    mnuHelp->setText(QString::fromUtf8(kMenus[language][3]));
    const auto& texts = kLabels[language == 5 ? 1 : 0];
    lblTableTitle->setText(QString::fromUtf8(texts[0]));
    lblPlayerTitle->setText(QString::fromUtf8(texts[1]));
    // A row of kLabels holds 2 titles, 12 summary names, 7 comp names and 5 headings, 26 in all,
    // hence the starts at 2, 14 and 21. Adding or moving a text shifts these numbers.
    for (int i = 0; i < 12; ++i) lblSummary[static_cast<std::size_t>(i)] = texts[2 + i];
    for (int i = 0; i < 7; ++i) lblCompName[static_cast<std::size_t>(i)] = texts[14 + i];
    for (int i = 0; i < 5; ++i) headings[static_cast<std::size_t>(i)] = texts[21 + i];
}

void frmSummary::SetColours() {
    StatsWindowFrame::SetColours();
    const QColor back = ColorFromRgbValue(TableColor[46]);
    const QColor text = ColorFromRgbValue(FormBack1TextColor);
    for (QLabel* l : {lblTableTitle, lblPlayerTitle, lblPercent, lblExplain}) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, back);
        p.setColor(QPalette::WindowText, text);
        l->setPalette(p);
        l->setAutoFillBackground(true);
    }
}

// All three names are written on each call, so the star of an earlier basis is wiped. Basis 0
// marks item 4, basis 1 item 0 and basis 2 item 3; any other value leaves no star.
void frmSummary::LoadSteps() {
    // The star marks the comp row the comps are figured from, in English.
    lblCompName[4] = CompBasis == 0 ? "* Theoretical vig $" : "Theoretical vig $";
    lblCompName[0] = CompBasis == 1 ? "* Total comp action $" : "Total comp action $";
    lblCompName[3] = CompBasis == 2 ? "* Avg action x time $" : "Avg action x time $";
}

// Text 99 is for two players or more; none selected takes 98, like a single one.
void frmSummary::PlayersSelected(int selected) {
    lblPlayerTitle->setText(
        QString::fromStdString(LanguageText(UiLanguage, selected > 1 ? 99 : 98)));
}

void frmSummary::PeriodClicked() {
    lblExplain->setVisible(IsHandPeriod(SelectedPeriod()));
    StatsWindowFrame::PeriodClicked();
}

// Nothing is placed while the layout is suspended. Otherwise a scroll runs the whole of
// ArrangeControls, which ends in Repaint, so the texts are figured anew as well as moved.
void frmSummary::ScrollChanged(bool vertical) {
    if (LayoutSuspended) return;
    ArrangeControls();
    if (vertical) update();
}

// The order matters: ShowSummary fills `figures`, the name of the last bankroll row is taken from
// it, and DrawBlocks then reads both. The name that SetLanguageCaptions gave that row is thus
// replaced at each repaint.
void frmSummary::Repaint() {
    ShowSummary(PeriodIndex, SummaryPlayer, SelectedSeats(), figures);
    lblSummary[8] = figures.last_bankroll_name;
    if (!IsSessionPeriod(PeriodIndex)) lblExplain->setText(QString::fromStdString(figures.explain));
    lblPercent->setText(QString::fromStdString(figures.percent.text));
    DrawBlocks();
}

void frmSummary::DrawBlocks() {
    const int cw = CellWidth, ch = CellHeight;
    const std::int32_t lines = FormBack2TextColor;
    const QFont font = FrameFont(font_points_);
    // Takes corner pixels that both belong to the band. A QRectF ends at its second point, hence
    // the + 1: from 0 to 79 gives a width of 80.
    auto band = [](FigureCanvas& p, double x1, double y1, double x2, double y2) {
        p.fillRect(QRectF(QPointF(x1, y1), QPointF(x2 + 1, y2 + 1)), QColor(0, 0, 255));
    };
    auto vline = [&](FigureCanvas& p, double x, int h) {
        p.setPen(ColorFromRgbValue(lines));
        p.drawLine(QPointF(x, 0), QPointF(x, h));
    };
    auto hline = [&](FigureCanvas& p, double y, int w) {
        p.setPen(ColorFromRgbValue(lines));
        p.drawLine(QPointF(0, y), QPointF(w, y));
    };
    auto cell = [&](FigureCanvas& p, const FigureCell& c, double left, double width, int row) {
        DrawCellText(p, c.text, c.color, left, width, row, ch);
    };
    auto name = [&](const std::string& text, std::int32_t colour) {
        return FigureCell{text, colour};
    };
    {
        FigureCanvas& p = picGenStats->Begin(TableColor[47], font);
        const QSize s = p.size();
        // Three columns, 1, 1.5 and 1 cells wide: the table's figures, the names on blue and the
        // players' figures. LayOut gives the picture the same 3.5 cells, so the two must change
        // together.
        band(p, cw, 0, 2.5 * cw - 1, s.height());
        vline(p, cw - 1, s.height());
        vline(p, 2.5 * cw - 1, s.height());
        for (int k = 1; k <= 3; ++k) hline(p, k * ch - 1, s.width());
        for (int k = 0; k < 4; ++k) {
            cell(p, figures.gen_table[k], 0, cw, k);
            cell(p, name(lblSummary[static_cast<std::size_t>(k)], kWhite), cw, 1.5 * cw, k);
            cell(p, figures.gen_player[k], 2.5 * cw, cw, k);
        }
    }
    {
        FigureCanvas& p = picBankroll->Begin(TableColor[47], font);
        const QSize s = p.size();
        band(p, 0, 0, 1.5 * cw - 1, s.height());
        vline(p, 1.5 * cw - 1, s.height());
        for (int k = 1; k <= 4; ++k) hline(p, k * ch - 1, s.width());
        for (int k = 0; k < 5; ++k) {
            // Names 4 to 8 belong to this block; 0 to 3 went to the general one and 9 to 11 label
            // the grid.
            cell(p, name(lblSummary[static_cast<std::size_t>(4 + k)], kWhite), 0, 1.5 * cw, k);
            cell(p, figures.bankroll[k], 1.5 * cw, cw, k);
        }
    }
    {
        FigureCanvas& p = picComps->Begin(TableColor[47], font);
        const QSize s = p.size();
        band(p, 0, 0, 1.5 * cw - 1, s.height());
        vline(p, 1.5 * cw - 1, s.height());
        for (int k = 1; k <= 6; ++k) hline(p, k * ch - 1, s.width());
        for (int k = 0; k < 7; ++k) {
            cell(p, name(lblCompName[static_cast<std::size_t>(k)], kWhite), 0, 1.5 * cw, k);
            cell(p, figures.comp[k], 1.5 * cw, cw, k);
        }
    }
    {
        FigureCanvas& p = picResolveBuild->Begin(TableColor[47], font);
        const QSize s = p.size();
        band(p, 0, 0, s.width(), ch - 1);
        band(p, 0, 0, cw - 1, s.height());
        for (int k = 1; k <= 6; ++k) vline(p, k * cw - 1, s.height());
        for (int k = 1; k <= 2; ++k) hline(p, k * ch - 1, s.width());
        cell(p, name(lblSummary[9], kCyan), 0, cw, 0);
        for (int c = 0; c < 5; ++c)
            cell(p, name(headings[static_cast<std::size_t>(c)], kWhite), (c + 1) * cw, cw, 0);
        // Items 1 and 2 of these arrays are the grid's two rows and go with names 10 and 11; item
        // 0 is not read here.
        for (int k = 1; k <= 2; ++k) {
            cell(p, name(lblSummary[static_cast<std::size_t>(9 + k)], kWhite), 0, cw, k);
            const FigureCell* row[5] = {&figures.wagers[k], &figures.wins[k], &figures.losses[k],
                                        &figures.net[k], &figures.net_percent[k]};
            for (int c = 0; c < 5; ++c) cell(p, *row[c], (c + 1) * cw, cw, k);
        }
    }
    for (FigurePicture* pic : {picGenStats, picBankroll, picComps, picResolveBuild}) pic->Present();
}

// TakeLayoutArea settles LayoutWidth and LayoutHeight, from which follow the cells, then the font,
// then the sizes. ArrangeControls has to come after the sizes, since it places the controls by
// them, and as it repaints too, no Repaint follows here.
void frmSummary::LayOut(bool keep_size) {
    // 2. A plain resize fills the window; Ctrl, a load or a restore keep the area.
    TakeLayoutArea(keep_size);
    margin_ = 20;
    CellWidth = EvenPixels((LayoutWidth - 2.0 * margin_) / 6);
    // Of the twenty rows the four pictures take 4 + 5 + 7 + 3 = 19, which leaves one for the
    // headings. An area 520 high gives (520 - 140) / 20 = 19 pixels a row, before EvenPixels.
    CellHeight = EvenPixels((LayoutHeight - 7.0 * margin_) / 20);
    // A cell stops shrinking at 60 by 8 pixels. The area is then set to 400 wide or 300 high, and
    // the scroll bars reach what the window cannot show.
    if (CellWidth < 60) {
        CellWidth = 60;
        LayoutWidth = 6 * 60 + 2 * margin_;
    }
    if (CellHeight < 8) {
        CellHeight = 8;
        LayoutHeight = 8 * 20 + 7 * margin_;
    }
    // 7. The largest font from 17 points down whose line and widest caption fit a cell.
    // The players label, 1.5 cells wide, shows its caption whole too.
    const double points = std::min(
        LargestFittingPoints(FrameFont, CellHeight, CellWidth, " Expected value $"),
        LargestFittingPoints(
            FrameFont, CellHeight, 1.5 * CellWidth,
            WidestPlayersCaption(QFontMetricsF(FrameFont(FontSize))).toUtf8().constData()));
    font_points_ = points;
    const QFont font = FrameFont(points);
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblPlayer, lstPlayer, cmbHand, lblExplain, lblTableTitle, lblPlayerTitle, lblPercent,
             picGenStats, picBankroll, picComps, picResolveBuild})
        w->setFont(font);
    // 9. Sizes.
    const int t = static_cast<int>(std::ceil(QFontMetricsF(font).height()));
    const int wide = static_cast<int>(1.5 * CellWidth);
    cmbHand->adjustSize();
    lblPlayer->resize(wide, std::max(1, cmbHand->sizeHint().height() - 4));
    cmbHand->resize(wide, cmbHand->sizeHint().height());
    lstPlayer->resize(wide, t * lstPlayer->count() + 4);
    // The height is left alone here: ArrangeControls sets it from the room between the player list
    // and the grid.
    lblExplain->resize(wide, lblExplain->height());
    lblTableTitle->resize(CellWidth, t);
    lblPlayerTitle->resize(CellWidth, t);
    lblPercent->resize(CellWidth / 2, t);
    // Columns and rows as DrawBlocks draws them. A block with one more row needs the new count
    // here, in DrawBlocks and in the twenty rows that CellHeight is figured from.
    picGenStats->resize(static_cast<int>(3.5 * CellWidth), 4 * CellHeight + 3);
    picBankroll->resize(static_cast<int>(2.5 * CellWidth), 5 * CellHeight + 3);
    picComps->resize(picBankroll->width(), 7 * CellHeight + 3);
    picResolveBuild->resize(6 * CellWidth + 2, 3 * CellHeight + 3);
    // 10. The scroll range is the whole area.
    hsb->setMaximum(LayoutWidth);
    vsb->setMaximum(LayoutHeight);
    LimitScrollToLayout();
    ArrangeControls();
    update();
}

// Hangs the controls on `x0` and `y0`, which already hold the scroll offset. The order matters,
// because positions are read back from controls placed before: the list from the label, the first
// picture from the list, and the later pictures from the one above.
void frmSummary::ArrangeControls() {
    const QSize visible = client->size();
    const int x0 = margin_ - hsb->value(), y0 = margin_ - vsb->value();
    const int t = static_cast<int>(std::ceil(QFontMetricsF(lblPlayer->font()).height()));
    lblPlayer->move(x0, y0);
    cmbHand->move(x0 + 3 * CellWidth, y0);
    // QRect::bottom() is the last row inside the rectangle, so + 1 gives the first free one: a
    // label at y 20 and 24 high has its bottom at 43, and the gap starts at 44.
    lstPlayer->move(x0, lblPlayer->geometry().bottom() + 1 + EvenPixels(1.5 * margin_));
    lblExplain->move(x0, lstPlayer->geometry().bottom() + 1 + margin_);
    picGenStats->move(x0 + 2 * CellWidth, lstPlayer->y());
    lblTableTitle->move(x0 + 2 * CellWidth, picGenStats->y() - t - 6);
    lblPlayerTitle->move(x0 + static_cast<int>(4.5 * CellWidth), picGenStats->y() - t - 6);
    lblPercent->move(picGenStats->x() + picGenStats->width() + 2,
                     picGenStats->y() + (CellHeight - t) / 2);
    // Starting at 3 cells puts the names of this block and of the comps straight under the names
    // column of the general one.
    picBankroll->move(x0 + 3 * CellWidth, picGenStats->geometry().bottom() + 1 + margin_);
    picComps->move(x0 + 3 * CellWidth, picBankroll->geometry().bottom() + 1 + margin_);
    picResolveBuild->move(x0, picComps->geometry().bottom() + 1 + margin_);
    // Fills the space from the player list down to the grid, whose place must be known by now. A
    // long list may leave none, and the height then stops at 0.
    lblExplain->resize(lblExplain->width(),
                       std::max(0, picResolveBuild->y() - margin_ - lblExplain->y()));
    // 4, 5. A moved scroll bar stays until it is back at 0; sizes never below 0.
    hsb->setVisible(hsb->value() > 0 || visible.width() < LayoutWidth);
    vsb->setVisible(vsb->value() > 0 || visible.height() < LayoutHeight);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    vsb->setGeometry(std::max(0, visible.width() - bar), 0, bar,
                     std::max(0, visible.height() - (hsb->isVisible() ? bar : 0)));
    hsb->setGeometry(0, std::max(0, visible.height() - bar),
                     std::max(0, visible.width() - (vsb->isVisible() ? bar : 0)), bar);
    Repaint();
}

void frmSummary::paintEvent(QPaintEvent* event) {
    StatsWindowFrame::paintEvent(event);
    QPainter p(this);
    platform::DrawFormBorder3D(p, *this);
}

void frmSummary::PaintClient(QPainter& p) const {
    PaintPlayerGroove(p);
}

void frmSummary::PrintBody(platform::Printer& printer) {
    PrintSummary(printer, PrintColours{PrintColorPositive, PrintColorNegative});
}

// Prints down the page block by block. A block notes its top, prints a column line by line, then
// sets CurrentY back to that top for the next column, so columns side by side need the same number
// of lines to match. `figures` is used as the last Repaint left it.
void frmSummary::PrintSummary(platform::Printer& pr, const PrintColours& colours) {
    // Positions from the left of the printable area, on its width.
    const double w = std::floor(pr.PageWidth());
    const double l = 500;
    // A page 11000 wide gives 10000 / 6, cut to 1666, so the six columns end 4 units short of the
    // right margin.
    const double c = std::floor((w - 1000) / 6);
    auto nearest = [](double x) { return std::nearbyint(x); };
    // With `end_line` false the line stays open, so that another text can be printed beside this
    // one.
    auto centred = [&](const std::string& text, double x, bool end_line = true) {
        pr.CurrentX = x - pr.TextWidth(text) / 2;
        pr.Print(text, end_line);
    };
    // The colour follows the number at the start of the printed text, with black for zero. The
    // colour held in a FigureCell is for the window and is not used on paper.
    auto sign_colour = [&](const std::string& text) {
        const double v = CaptionLeadingNumber(text);
        pr.SetTextColor(v < 0 ? colours.NegativeRgb() : v > 0 ? colours.PositiveRgb() : 0);
    };
    const std::int32_t heading = colours.Colour() ? kWhite : 0;
    auto band = [&](double x1, double x2, double top) {
        if (!colours.Colour()) return;
        pr.Print("", true);
        pr.FillBox(x1, pr.CurrentY, x2, top, kBlueRgb);
    };
    const double names_x = nearest(3.75 * c + l), figures_x = l + 5 * c;
    pr.Print("", true);
    pr.Print("", true);
    // The players heading, and the names under it.
    const double p_x = nearest(0.75 * c + 500);
    const double t1 = nearest(pr.CurrentY);
    pr.SetTextColor(0);
    band(500, 500 + 1.5 * c, t1);
    pr.SetTextColor(heading);
    centred(lblPlayer->text().toStdString(), p_x);
    pr.SetTextColor(0);
    pr.OutlineBox(500, t1, 500 + 1.5 * c, pr.CurrentY, 0);
    if (SummaryPlayer != 0) {
        pr.Print("", true);
        const double t2 = nearest(pr.CurrentY);
        // Seats 1 to 8 are bits 1 to 8 of the set; bit 0 is not looked at.
        for (int seat = 1; seat <= 8; ++seat)
            if ((SummaryPlayer >> seat) & 1) centred(PlayerName[seat], p_x);
        pr.OutlineBox(l, t2, l + 1.5 * c, pr.CurrentY, 0);
    }
    // The period heading on the same line.
    pr.CurrentY = t1;
    band(l + 3 * c, l + 4.5 * c, t1);
    pr.SetTextColor(heading);
    centred(cmbHand->currentText().toStdString(), names_x);
    pr.SetTextColor(0);
    pr.OutlineBox(l + 3 * c, t1, l + 4.5 * c, pr.CurrentY, 0);
    // General statistics.
    const double t3 = nearest(pr.CurrentY);
    centred(lblTableTitle->text().toStdString(), nearest(2.5 * c + l));
    pr.CurrentY = t3;
    centred(lblPlayerTitle->text().toStdString(), figures_x);
    const double t4 = nearest(pr.CurrentY);
    pr.SetTextColor(colours.PositiveRgb());
    for (const FigureCell& f : figures.gen_table) centred(f.text, nearest(2.5 * c + l));
    pr.CurrentY = t4;
    pr.SetTextColor(0);
    for (int k = 0; k < 4; ++k) centred(lblSummary[static_cast<std::size_t>(k)], names_x);
    pr.CurrentY = t4;
    pr.SetTextColor(colours.PositiveRgb());
    // This text leaves its line open because the percentage follows on the same line, to the right
    // of the box, which ends at 5.5 cells.
    centred(figures.gen_player[0].text, figures_x, false);
    centred(figures.percent.text, 5.75 * c + l);
    for (int k = 1; k < 4; ++k) centred(figures.gen_player[k].text, figures_x);
    pr.SetTextColor(0);
    const double below = pr.CurrentY;
    // The inner box drawn over the outer one yields both dividing lines, left and right of the
    // names.
    pr.OutlineBox(l + 2 * c, t4, l + 5.5 * c, below, 0);
    pr.OutlineBox(l + 3 * c, t4, l + 4.5 * c, below, 0);
    pr.CurrentY = below;
    // A panel of names and figures.
    auto panel = [&](const std::vector<std::string>& names, const FigureCell* values) {
        pr.Print("", true);
        const double top = nearest(pr.CurrentY);
        pr.SetTextColor(0);
        for (const std::string& n : names) centred(n, names_x);
        pr.CurrentY = top;
        // `values` is a bare pointer and has to reach at least names.size() items: five for the
        // bankroll, seven for the comps.
        for (std::size_t k = 0; k < names.size(); ++k) {
            sign_colour(values[k].text);
            centred(values[k].text, figures_x);
        }
        pr.SetTextColor(0);
        const double bottom = pr.CurrentY;
        pr.OutlineBox(l + 3 * c, top, l + 5.5 * c, bottom, 0);
        pr.OutlineBox(l + 3 * c, top, l + 4.5 * c, bottom, 0);
        pr.CurrentY = bottom;
    };
    panel({lblSummary[4], lblSummary[5], lblSummary[6], lblSummary[7], lblSummary[8]},
          figures.bankroll);
    panel({"Total comp action $", "Total # comp bets", "Avg comp action $", "Avg action x time $",
           lblCompName[4], "Comp rate %", "Total comp value $"},
          figures.comp);
    // The grid of results.
    auto column = [&](int k) { return nearest((k + 0.5) * c + l); };
    pr.Print("", true);
    const double t7 = nearest(pr.CurrentY);
    band(l, l + 6 * c, t7);
    pr.CurrentY = t7;
    pr.SetTextColor(heading);
    centred(lblSummary[9], column(0));
    pr.CurrentY = t7;
    for (int k = 0; k < 4; ++k)
        centred(headings[static_cast<std::size_t>(k)], column(k + 1), false);
    centred(headings[4], column(5));
    pr.CurrentY = t7;
    pr.Print("", true);
    pr.SetTextColor(0);
    centred(lblSummary[10], column(0));
    centred(lblSummary[11], column(0));
    const FigureCell* cols[5] = {figures.wagers, figures.wins, figures.losses, figures.net,
                                 figures.net_percent};
    for (int k = 0; k < 5; ++k) {
        // Back to the top and then over the heading line, so that the two rows stand level with
        // the names printed in the first column.
        pr.CurrentY = t7;
        pr.Print("", true);
        for (int row = 1; row <= 2; ++row) {
            const std::string& text = cols[k][row].text;
            // A loss is a number above 0 here, so it takes the negative colour; sign_colour would
            // print it like a gain.
            if (k == 2)
                pr.SetTextColor(CaptionLeadingNumber(text) > 0 ? colours.NegativeRgb() : 0);
            else
                sign_colour(text);
            centred(text, column(k + 1));
        }
    }
    pr.SetTextColor(0);
    const double bottom = pr.CurrentY;
    // Five rules part the six columns. The empty line printed after them gives the height for the
    // rule under the headings.
    for (int i = 1; i <= 5; ++i) pr.LineInColor(l + i * c, t7, l + i * c, bottom, 0);
    pr.OutlineBox(l, t7, l + 6 * c, bottom, 0);
    pr.CurrentY = t7;
    pr.Print("", true);
    pr.LineInColor(l, pr.CurrentY, l + 6 * c, pr.CurrentY, 0);
}

}  // namespace marlowen

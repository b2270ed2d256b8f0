/*
 * Shows and prints the hands figures of a set of players for a period. Repaint has ShowHands turn
 * the period, seat set and units into texts in `figures`; DrawPictures draws them into three
 * pictures and PrintHands prints them, so neither counts anything itself. LayOut derives cell size
 * and font from the window, then runs PlacePanels and Repaint in that order, because the drawing
 * needs the picture heights and the first caption that PlacePanels sets. The units live in the Tag
 * of cmdUnits; FirstLoad takes them from HandsUnits and StoreState puts them back.
 */
#include "stats/summary/frmHands.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "game/state.h"
#include "platform/help_topics.h"
#include "platform/printer.h"
#include "platform/qt/laid_out_text_qt.h"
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

StatsWindowKind HandsKind() {
    StatsWindowKind k;
    k.form = "frmHands";
    k.help_topic = help::kHands;
    k.state = &HandsWindows;
    k.seats = &HandsSeats;
    k.period = &HandsPeriod;
    return k;
}

// clang-format off
// The caption, New, Print, Help and the names of figures 1 to 3 in each language.
constexpr const char* kTexts[6][7] = {
    {"Hands",      "&New",     "&Print",    "&Help",   "Total rolls",        "Most rolls in a hand",          "Avg rolls per hand"},
    {"Manos",      "&Nuevo",   "&Imprimir", "&Ayuda",  "Rollos totales",     "La mayoría rollos en una mano", "Rollos promedio por mano"},
    {"Hände",      "&Neu",     "&Drucken",  "&Hilfe",  "Gesamtrollen",       "Meisten rollen in einer hand",  "Durchschnittliche rollen pro hand"},
    {"Mains",      "&Nouveau", "&Imprimer", "&Aide",   "Total des rouleaux", "Most rolls in a hand",          "Rouleaux moyens par main"},
    {"Hazir Para", "&Yeni",    "&Baski",    "&Yardim", "Toplam rulo",        "Bir eldeki çogu rulo",          "El basina ortalama rulo"},
    {"Mani",       "&Nuovo",   "&Stampare", "&Aiuto",  "Rotoli totali",      "Most rolls in a hand",          "Avg rolls per hand"},
};
// clang-format on
constexpr const char* kLaterNames[6] = {"Most c/o rolls in a hand", "Avg c/o rolls per hand",
                                        "Most passes in a hand",    "Avg passes per hand",
                                        "Most misses in a hand",    "Avg misses per hand"};
// The index is the row number of the come-out table: 2 to 12 are the dice totals themselves, 1 is
// the heading line, 13 to 15 the sums. Entry 0 keeps index and total equal and is not drawn.
constexpr const char* kRowNames[16] = {"",  "#", "2",  "3",  "4",  "5",     "6",        "7",
                                       "8", "9", "10", "11", "12", "Total", "Naturals", "Points"};
constexpr const char* kColumnNames[3] = {"Come-out rolls", "Passes", "Misses"};

// Rows whose passes and misses get a tinted cell: 4, 5, 6, 8, 9 and 10, which set a point on the
// come-out, and the Points row 15. Totals 2, 3, 7, 11 and 12 settle at once and stay plain.
bool IsPointRow(int i) {
    return i == 4 || i == 5 || i == 6 || i == 8 || i == 9 || i == 10 || i == 15;
}

}  // namespace

// The children are made first and Form_Load runs near the end, because the overrides that fill,
// colour and place them use these pointers without a null check. The frame's own constructor has
// finished by then, so virtual calls reach this class.
frmHands::frmHands(QWidget* owner) : StatsWindowFrame(HandsKind(), owner) {
    picGenStatsLbls = new FigurePicture(client);
    picGenStatsLbls->setObjectName("picGenStatsLbls");
    picGenStats = new FigurePicture(client);
    picGenStats->setObjectName("picGenStats");
    picHandStats = new FigurePicture(client);
    picHandStats->setObjectName("picHandStats");
    cmdUnits = new QPushButton(picHandStats);
    cmdUnits->setObjectName("cmdUnits");
    cmdUnits->setProperty("Tag", "0");
    cmdUnits->setFlat(true);
    cmdUnits->setAutoFillBackground(true);
    connect(cmdUnits, &QPushButton::clicked, this, [this] { cmdUnits_Click(); });
    lblExplain = new QLabel(client);
    lblExplain->setObjectName("lblExplain");
    lblExplain->setWordWrap(true);
    lblExplain->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lblExplain->hide();
    for (int i = 0; i < 16; ++i) lblComeoutRoll[static_cast<std::size_t>(i)] = kRowNames[i];
    hsb->raise();
    vsb->raise();
    resize(7788 / 15, 9156 / 15 - 40);
    Form_Load();
    RegisterForm();
}

// Finds the caption LayOut must fit the font to. The empty start has width 0 and a tie keeps the
// earlier text. Both forms of caption 0 count, whatever the period, since PlacePanels swaps them
// without choosing a new font.
QString frmHands::WidestGeneralCaption(const QFontMetricsF& m) const {
    QString widest;
    auto take = [&](const QString& t) {
        if (m.horizontalAdvance(t) > m.horizontalAdvance(widest)) widest = t;
    };
    // Caption 0 names the hands or, for a single hand, its rolls.
    for (int text : {166, 167}) take(QString::fromStdString(LanguageText(UiLanguage, text)));
    for (std::size_t i = 1; i < lblHands.size(); ++i) take(QString::fromStdString(lblHands[i]));
    return widest;
}

// Fills the menus and captions 1 to 9; caption 0 depends on the period and comes from PlacePanels.
// A language outside 0 to 5 would index past kTexts, so the captions then stay as they were.
void frmHands::SetLanguageCaptions() {
    if (UiLanguage < 0 || UiLanguage > 5) return;
    const auto& t = kTexts[UiLanguage];
    setWindowTitle(QString::fromUtf8(t[0]));
    mnuNew->setText(QString::fromUtf8(t[1]));
    mnuPrint->setText(QString::fromUtf8(t[2]));
    mnuHelp->setText(QString::fromUtf8(t[3]));
    for (int i = 1; i <= 3; ++i) lblHands[static_cast<std::size_t>(i)] = t[3 + i];
    for (int i = 4; i <= 9; ++i) lblHands[static_cast<std::size_t>(i)] = kLaterNames[i - 4];
}

void frmHands::SetColours() {
    StatsWindowFrame::SetColours();
    QPalette p = lblExplain->palette();
    p.setColor(QPalette::Window, ColorFromRgbValue(TableColor[46]));
    p.setColor(QPalette::WindowText, ColorFromRgbValue(FormBack1TextColor));
    lblExplain->setPalette(p);
    lblExplain->setAutoFillBackground(true);
}

void frmHands::FirstLoad() {
    cmdUnits->setProperty("Tag", QString::number(HandsUnits));
}

void frmHands::StoreState() {
    HandsUnits = cmdUnits->property("Tag").toString().toInt();
}

bool frmHands::Percentages() const {
    return CaptionLeadingNumber(cmdUnits->property("Tag").toString().toStdString()) != 0;
}

// The Tag changes first, because the button's caption and the figures both depend on it. Repaint
// has ShowHands write all texts anew for the new units.
void frmHands::cmdUnits_Click() {
    cmdUnits->setProperty("Tag", Percentages() ? "0" : "1");
    SetCmdUnitsCaption();
    Repaint();
}

void frmHands::SetCmdUnitsCaption() {
    cmdUnits->setText(Percentages() ? "%" : "#");
    QPalette p = cmdUnits->palette();
    p.setColor(QPalette::Button, QColor(0, 0, 255));
    p.setColor(QPalette::ButtonText, Qt::white);
    cmdUnits->setPalette(p);
    cmdUnits->setFont(FrameBoldFont(font_points_));
}

// PeriodIndex is set before Repaint, which passes it to ShowHands. PlacePanels also has to precede
// the drawing: it picks caption 0 and gives the general figures one row or ten.
void frmHands::PeriodClicked() {
    if (LayoutSuspended) return;
    PeriodIndex = SelectedPeriod();
    PlacePanels();
    Repaint();
    update();
}

// Scrolling moves the panels but changes no figure, so the pictures keep their contents and
// Repaint is not called.
void frmHands::ScrollChanged(bool) {
    if (!isVisible()) return;
    PlacePanels();
    update();
}

void frmHands::Repaint() {
    ShowHands(PeriodIndex, HandsPlayer, Percentages(), figures);
    if (!IsSessionPeriod(PeriodIndex)) lblExplain->setText(QString::fromStdString(figures.explain));
    DrawPictures();
}

void frmHands::DrawPictures() {
    const int cw = CellWidth, ch = CellHeight;
    const QFont font = FrameBoldFont(font_points_);
    const std::int32_t lines = FormBack2TextColor;
    // RGB values carry red in the lowest byte, so 0xFF0000 is blue. A back with luminance below
    // 170 gets its own text colour instead, since blue would be hard to read there.
    const std::int32_t figure_colour = FormBack2Luminance >= 170 ? 0xFF0000 : FormBack2TextColor;
    {
        FigureCanvas& p = picGenStatsLbls->Begin(TableColor[46], font);
        const QFontMetrics m(font);
        p.setPen(ColorFromRgbValue(FormBack1TextColor));
        for (int i = 0; i < 10; ++i) {
            const QString t = QString::fromStdString(lblHands[static_cast<std::size_t>(i)]);
            const int x = p.size().width() - platform::LaidOutAdvance(p.Measure(), t) - 10;
            // Centres the line in its row: with a row of 20 and a font height of 17 the offset is
            // 3 / 2 = 1. The ascent is added below because the text is placed by its baseline.
            const int y = i * ch + static_cast<int>(std::lround(double(ch - m.height()))) / 2;
            p.DrawText(QPoint(x, y + m.ascent()), t);
        }
    }
    {
        FigureCanvas& p = picGenStats->Begin(TableColor[47], font);
        p.setPen(ColorFromRgbValue(lines));
        for (int i = 1; i <= 9; ++i) p.drawLine(0, i * ch - 1, p.size().width(), i * ch - 1);
        // All ten texts are drawn in any period. Outside a session the picture is one row high, so
        // those after the first fall outside it.
        for (int i = 0; i < 10; ++i)
            DrawCellText(p, figures.general[static_cast<std::size_t>(i)], figure_colour, 0, cw, i,
                         ch);
    }
    {
        FigureCanvas& p = picHandStats->Begin(TableColor[47], font);
        const int w = p.size().width(), h = p.size().height();
        const QColor blue(0, 0, 255);
        // The blue bands go down before the grid lines, which would be covered otherwise: heading
        // row, Total row and the column of row names. Total has index 13 but starts at 12 * ch,
        // because rows on the picture count from 0.
        p.fillRect(QRect(QPoint(0, 0), QPoint(w, ch - 1)), blue);
        p.fillRect(QRect(QPoint(0, 12 * ch), QPoint(w, 13 * ch - 1)), blue);
        p.fillRect(QRect(QPoint(0, 0), QPoint(cw - 1, h)), blue);
        p.setPen(ColorFromRgbValue(lines));
        for (int i = 1; i <= 3; ++i) p.drawLine(i * cw - 1, 0, i * cw - 1, h);
        for (int i = 1; i <= 14; ++i) p.drawLine(0, i * ch - 1, w, i * ch - 1);
        for (int i = 1; i <= 15; ++i) {
            const int r = i - 1;
            const auto idx = static_cast<std::size_t>(i);
            DrawCellText(p, lblComeoutRoll[idx], 0xFFFFFF, 0, cw, r, ch);
            const std::int32_t colour = i == 1 || i == 13 ? 0xFFFFFF : figure_colour;
            const std::string come = i == 1 ? kColumnNames[0] : figures.comeouts[idx];
            const std::string pass = i == 1                 ? kColumnNames[1]
                                     : HandsRowHasPasses(i) ? figures.passes[idx]
                                                            : std::string("--");
            const std::string miss = i == 1                 ? kColumnNames[2]
                                     : HandsRowHasMisses(i) ? figures.misses[idx]
                                                            : std::string("--");
            DrawCellText(p, come, colour, cw, cw, r, ch);
            // The tint goes on before the text, or it would cover it, and spares the grid lines:
            // with cells of 100 by 20, row 4 fills x 200 to 298 and y 60 to 78, and the lines lie
            // at 299 and 79.
            if (IsPointRow(i))
                p.fillRect(QRect(QPoint(2 * cw, r * ch), QPoint(3 * cw - 2, i * ch - 2)),
                           QColor(120, 190, 255));
            DrawCellText(p, pass, colour, 2 * cw, cw, r, ch);
            if (IsPointRow(i))
                p.fillRect(QRect(QPoint(3 * cw, r * ch), QPoint(w, i * ch - 2)),
                           QColor(255, 150, 150));
            DrawCellText(p, miss, colour, 3 * cw, cw, r, ch);
        }
    }
    for (FigurePicture* pic : {picGenStatsLbls, picGenStats, picHandStats}) pic->Present();
}

void frmHands::LayOut(bool keep_size) {
    margin_ = 20;
    TakeLayoutArea(keep_size);
    CellWidth = EvenPixels((LayoutWidth - 2.0 * margin_) / 4);
    // Twenty-seven rows: ten of general figures, fifteen of the table and two for the headings at
    // the top. The four margins lie above, between and below these three blocks.
    CellHeight = EvenPixels((LayoutHeight - 4.0 * margin_) / 27);
    // A cell stops shrinking at 60 by 8 pixels. The layout area is then set to 280 wide or 296
    // high, and the scroll bars reach what the window cannot show.
    if (CellWidth < 60) {
        CellWidth = 60;
        LayoutWidth = 2 * margin_ + 240;
    }
    if (CellHeight < 8) {
        CellHeight = 8;
        LayoutHeight = 27 * 8 + 4 * margin_;
    }
    const QFontMetricsF measure(FrameBoldFont(FontSize));
    const double points = std::min(
        LargestFittingPoints(FrameBoldFont, CellHeight - 1, CellWidth * 1.5,
                             ("XX" + WidestPlayersCaption(measure) + "XX").toUtf8().constData()),
        // The general statistics' captions stand right-aligned 10 pixels from the right
        // of their panel: the widest of them, in this language, whole.
        LargestFittingPoints(FrameBoldFont, CellHeight - 1, CellWidth * 1.5 - 10,
                             WidestGeneralCaption(measure).toUtf8().constData()));
    // Kept for DrawPictures and SetCmdUnitsCaption, which also run later without a new layout.
    font_points_ = points;
    const QFont font = FrameBoldFont(points);
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblPlayer, lstPlayer, cmbHand, picGenStatsLbls, picGenStats, picHandStats, lblExplain})
        w->setFont(font);
    SetCmdUnitsCaption();
    const int wide = static_cast<int>(CellWidth * 1.4);
    const int t = static_cast<int>(std::ceil(QFontMetricsF(font).height()));
    cmbHand->resize(wide, cmbHand->sizeHint().height());
    lblPlayer->resize(wide, std::max(1, cmbHand->height() - 4));
    lstPlayer->resize(wide, t * lstPlayer->count() + 4);
    // The two general pictures get their widths here; their heights depend on the period and are
    // set in PlacePanels.
    picGenStatsLbls->resize(static_cast<int>(CellWidth * 1.5), picGenStatsLbls->height());
    picGenStats->resize(CellWidth + 3, picGenStats->height());
    picHandStats->resize(4 * CellWidth + 3, 15 * CellHeight + 3);
    cmdUnits->setGeometry(0, 0, CellWidth - 1, CellHeight - 1);
    lblExplain->resize(std::max(0, LayoutWidth / 2 - margin_), 8 * t);
    hsb->setMaximum(LayoutWidth);
    vsb->setMaximum(LayoutHeight);
    LimitScrollToLayout();
    PlacePanels();
    Repaint();
    update();
}

void frmHands::PlacePanels() {
    const int h = hsb->value(), v = vsb->value();
    const QSize inner = client->size();
    if (!IsSessionPeriod(SelectedPeriod())) {
        lblHands[0] = LanguageText(UiLanguage, 167);
        lblExplain->setVisible(true);
        picGenStatsLbls->resize(picGenStatsLbls->width(), CellHeight);
        picGenStats->resize(picGenStats->width(), CellHeight + 3);
    } else {
        lblHands[0] = LanguageText(UiLanguage, 166);
        lblExplain->setVisible(false);
        picGenStatsLbls->resize(picGenStatsLbls->width(), 10 * CellHeight + 3);
        picGenStats->resize(picGenStats->width(), 10 * CellHeight + 3);
    }
    lblPlayer->move(margin_ - h, margin_ - v);
    lstPlayer->move(lblPlayer->x(), lblPlayer->y() + lblPlayer->height() + margin_);
    cmbHand->move(lblPlayer->x() + 4 * CellWidth + 3 - cmbHand->width(), lblPlayer->y());
    picGenStats->move(lblPlayer->x() + 3 * CellWidth, lstPlayer->y());
    picGenStatsLbls->move(picGenStats->x() - picGenStatsLbls->width(), picGenStats->y() + 2);
    lblExplain->move(picGenStats->x() + picGenStats->width() - lblExplain->width(),
                     picGenStats->y() + picGenStats->height() + 10);
    // `a` sets the table on the bottom margin, `b` below the general figures, and the lower place
    // wins. `b` reckons with ten rows even when one is shown, so the table does not jump with the
    // period. With an area 570 high, rows of 18 and the figures at y 64, unscrolled, `a` is 570 -
    // 273 - 20 = 277 and `b` is 64 + 183 + 20 = 267, so the table goes to 277.
    const int a = LayoutHeight - picHandStats->height() - margin_ - v;
    const int b = picGenStats->y() + 10 * CellHeight + 3 + margin_;
    picHandStats->move(lblPlayer->x(), std::max(a, b));
    // A bar moved off 0 stays visible even when everything fits, or the user could not scroll
    // back.
    hsb->setVisible(inner.width() < LayoutWidth || h > 0);
    vsb->setVisible(inner.height() < LayoutHeight || v > 0);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    vsb->setGeometry(std::max(0, inner.width() - bar), 0, bar,
                     std::max(0, inner.height() - (hsb->isVisible() ? bar : 0)));
    hsb->setGeometry(0, std::max(0, inner.height() - bar),
                     std::max(0, inner.width() - (vsb->isVisible() ? bar : 0)), bar);
}

// The painter is made after the frame has done its own painting, as Qt allows one active painter
// on a widget at a time.
void frmHands::paintEvent(QPaintEvent* event) {
    StatsWindowFrame::paintEvent(event);
    QPainter p(this);
    platform::DrawFormBorder3D(p, *this);
}

void frmHands::PaintClient(QPainter& p) const {
    PaintPlayerGroove(p);
}

void frmHands::PrintBody(platform::Printer& printer) {
    PrintHands(printer, PrintColours{PrintColorPositive, PrintColorNegative});
}

// Works by moving pr.CurrentY: a column is printed line by line, then CurrentY goes back to the
// noted top for the column beside it. Rows match because both columns print the same number of
// lines. `figures` is used as the last Repaint left it, so the page agrees with the window.
void frmHands::PrintHands(platform::Printer& pr, const PrintColours& colours) {
    const double w = pr.PageWidth();
    const double l = 500;
    auto nearest = [](double x) { return std::nearbyint(x); };
    // A quarter of the width between margins of 500, cut to a whole unit: a page of 11000 gives
    // 10000 / 4 = 2500.
    const double c = std::floor(nearest(w - 1000) / 4);
    auto centred = [&](const std::string& text, double x) {
        pr.CurrentX = x - pr.TextWidth(text) / 2;
        pr.Print(text, true);
    };
    const std::int32_t heading = colours.Colour() ? 0xFFFFFF : 0;
    // The empty line moves CurrentY down and so yields the band's height. A band is filled before
    // its text is printed, so the text lies over it.
    auto band = [&](double x1, double x2, double top, std::int32_t rgb) {
        pr.Print("", true);
        pr.FillBox(x1, pr.CurrentY, x2, top, rgb);
    };
    auto non_zero = [&](const std::string& text) {
        pr.SetTextColor(CaptionLeadingNumber(text) != 0 ? colours.PositiveRgb() : 0);
    };
    pr.Print("", true);
    pr.Print("", true);
    // The players heading and the names.
    const double p_x = nearest(0.5 * c + 500);
    const double t1 = nearest(pr.CurrentY);
    if (colours.Colour()) band(500, 500 + c, t1, 0xFF0000);
    pr.SetTextColor(heading);
    centred(lblPlayer->text().toStdString(), p_x);
    pr.OutlineBox(500, t1, 500 + c, pr.CurrentY, 0);
    if (HandsPlayer != 0) {
        pr.Print("", true);
        pr.SetTextColor(0);
        const double t2 = nearest(pr.CurrentY);
        // Bit n stands for seat n: a set of 10 is 2 + 8, seats 1 and 3.
        for (int seat = 1; seat <= 8; ++seat)
            if ((HandsPlayer >> seat) & 1) centred(PlayerName[seat], p_x);
        pr.OutlineBox(l, t2, l + c, pr.CurrentY, 0);
    }
    pr.Print("", true);
    double t3 = nearest(pr.CurrentY);
    // The period heading.
    pr.CurrentY = t1;
    if (colours.Colour()) band(l + 3 * c, l + 4 * c, t1, 0xFF0000);
    pr.SetTextColor(heading);
    centred(cmbHand->currentText().toStdString(), nearest(3.5 * c + l));
    pr.OutlineBox(l + 3 * c, t1, l + 4 * c, pr.CurrentY, 0);
    pr.Print("", true);
    pr.SetTextColor(0);
    // The figures of the hands.
    const double t4 = nearest(pr.CurrentY);
    static constexpr const char* kNames[10] = {"Total hands",
                                               "Total rolls",
                                               "Most rolls in a hand",
                                               "Avg rolls/hand",
                                               "Most c/o rolls in a hand",
                                               "Avg c/o rolls/hand",
                                               "Most passes in a hand",
                                               "Avg passes/hand",
                                               "Most misses in a hand",
                                               "Avg misses/hand"};
    if (IsSessionPeriod(SelectedPeriod())) {
        for (const char* n : kNames) centred(n, nearest(2.5 * c + l));
        pr.CurrentY = t4;
        pr.SetTextColor(colours.PositiveRgb());
        for (const std::string& g : figures.general) centred(g, nearest(3.5 * c + l));
    } else {
        centred("Total rolls", nearest(2.5 * c + l));
        pr.CurrentY = t4;
        pr.SetTextColor(colours.PositiveRgb());
        centred(figures.general[1], nearest(3.5 * c + l));
    }
    pr.SetTextColor(0);
    const double bottom = pr.CurrentY;
    pr.LineInColor(l + 3 * c, t4, l + 3 * c, bottom, 0);
    pr.OutlineBox(l + 2 * c, t4, l + 4 * c, bottom, 0);
    pr.CurrentY = bottom;
    pr.Print("", true);
    // The table starts below the longer of two blocks, the players on the left or the figures on
    // the right.
    if (pr.CurrentY > t3) t3 = nearest(pr.CurrentY);
    pr.CurrentY = t3;
    // The come-out table.
    if (colours.Colour()) band(500, 500 + 4 * c, t3, 0xFF0000);
    pr.SetTextColor(heading);
    centred(Percentages() ? "%" : "#", nearest(0.5 * c + 500));
    pr.SetTextColor(0);
    for (int i = 2; i <= 15; ++i)
        centred(lblComeoutRoll[static_cast<std::size_t>(i)], nearest(0.5 * c + 500));
    // Prints a column from `t3`: its heading, then rows 2 to 15 with the text that `text_of`
    // gives. `band_rgb` is the tint behind point rows, a negative value meaning none.
    auto column = [&](int k, const char* head, auto text_of, std::int32_t band_rgb) {
        pr.CurrentY = t3;
        pr.SetTextColor(heading);
        centred(head, nearest((k + 0.5) * c + 500));
        for (int i = 2; i <= 15; ++i) {
            if (band_rgb >= 0 && colours.Colour() && IsPointRow(i)) {
                const double y = nearest(pr.CurrentY);
                band(l + k * c, l + (k + 1) * c, y, band_rgb);
            }
            const std::string text = text_of(i);
            non_zero(text);
            centred(text, nearest((k + 0.5) * c + 500));
        }
    };
    column(
        1, kColumnNames[0], [&](int i) { return figures.comeouts[static_cast<std::size_t>(i)]; },
        -1);
    column(
        2, kColumnNames[1],
        [&](int i) {
            return HandsRowHasPasses(i) ? figures.passes[static_cast<std::size_t>(i)]
                                        : std::string("--");
        },
        0xFFFFB4);
    column(
        3, kColumnNames[2],
        [&](int i) {
            return HandsRowHasMisses(i) ? figures.misses[static_cast<std::size_t>(i)]
                                        : std::string("--");
        },
        0xC8C8FF);
    pr.SetTextColor(0);
    const double end = pr.CurrentY;
    // The box ends at the page margin and not at l + 4 * c, so the few units lost by rounding `c`
    // down go to the last column.
    pr.OutlineBox(l, t3, w - 500, end, 0);
    for (int i = 1; i <= 3; ++i) pr.LineInColor(l + i * c, t3, l + i * c, end, 0);
    pr.CurrentY = t3;
    // Steps down in empty lines to find the heights of three rules: under the heading, under total
    // 12 after twelve lines, and under the Total row. Sixteen steps for fifteen rows end one line
    // below the table.
    for (int r = 0; r <= 15; ++r) {
        pr.Print("", true);
        if (r == 0 || r == 11 || r == 12) pr.LineInColor(l, pr.CurrentY, w - 500, pr.CurrentY, 0);
    }
}

}  // namespace marlowen

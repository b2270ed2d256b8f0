/*
 * Shows how one player's bets of each kind have been running, as a won or lost streak, in a
 * scrolling two-column picture, and prints the same figures in three columns. The selector puts
 * the chosen seat in the shared BetTrendsPlayer, and both the scroll bar and the selector ask the
 * picture to update, which calls back into ShowBetTrends. That method remembers the look and the
 * streaks it painted, and Repaint compares them with the current state to limit the work to
 * changed rows. Row height, scroll range and painting all rest on RowHeight, so they must keep
 * using the same font.
 */
#include "stats/bets/frmBetTrends.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cmath>

#include "base/numbers.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "platform/help_topics.h"
#include "platform/printer.h"
#include "platform/qt/bar_scrolling_qt.h"
#include "platform/qt/laid_out_text_qt.h"
#include "platform/qt/qt_platform.h"
#include "stats/bets/state.h"
#include "stats/logs/stats_printout.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "ui/dialog_drawing_qt.h"
#include "ui/language.h"

namespace marlowen {

namespace {

// The generic player list and scroll bars are turned off because this window builds its own: a
// one-seat selector and a bar that sits on the picture.
StatsWindowKind BetTrendsKind() {
    StatsWindowKind k;
    k.form = "frmBetTrends";
    k.help_topic = help::kBetTrends;
    k.state = &BetTrendsWindows;
    k.seats = &BetTrendsSeat;
    k.single_seat = true;
    k.player_list = false;
    k.scroll_bars = false;
    return k;
}

// clang-format off
constexpr const char* kBetTrendsCaptions[6][3] = {
    {"Bet Trends",             "&Print",    "&Help"},
    {"Tendencias de Apuestas", "&Imprimir", "&Ayuda"},
    {"Wetten Trends",          "&Drucken",  "&Hilfe"},
    {"Tendances du Pari",      "&Imprimer", "&Aide"},
    {"Bahis Egilimleri",       "&Baski",    "&Yardim"},
    {"Tendenze di Scommessa",  "&Stampare", "&Aiuto"},
};
// clang-format on

constexpr int kLeft = 240 / 15;  // the selector and the picture, from the window's edge

// Converts points to pixels at a fixed 96 per inch, so 12 points give 16 pixels and 10 give 13,
// whatever the screen's resolution. The floor of 1 is there because Qt refuses a pixel size of
// zero or less.
QFont FontOf(int points, bool bold) {
    QFont f("Arial");
    f.setBold(bold);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    return f;
}

}  // namespace

BetTrendsPicture::BetTrendsPicture(QWidget* parent) : QWidget(parent) {
    // The picture fills itself: the window's background under it is never painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The background is filled over the whole damaged rectangle first, as an opaque widget must cover
// every pixel it is asked to paint. With no callback set the picture is just this plain fill.
void BetTrendsPicture::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), QColor(0, 0, 255));
    if (paint) paint(p, event->rect());
}

// The controls are built before Form_Load because the virtual hooks of this class dereference
// them. The range of 1 to 93 and the page step of 20 are only starting values; LayOut works out
// both again from the height.
frmBetTrends::frmBetTrends(QWidget* owner) : StatsWindowFrame(BetTrendsKind(), owner) {
    cmbPlayer = new QComboBox(client);
    cmbPlayer->setObjectName("cmbPlayer");
    connect(cmbPlayer, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { cmbPlayer_Click(); });
    picBetTrends = new BetTrendsPicture(client);
    picBetTrends->setObjectName("picBetTrends");
    picBetTrends->paint = [this](QPainter& p, const QRect& area) { ShowBetTrends(p, area); };
    vsbBetTrends = new QScrollBar(Qt::Vertical, picBetTrends);
    vsbBetTrends->setObjectName("vsbBetTrends");
    vsbBetTrends->setRange(1, 93);
    vsbBetTrends->setPageStep(20);
    vsbBetTrends->setValue(1);
    connect(vsbBetTrends, &QScrollBar::valueChanged, this, [this](int) { picBetTrends->update(); });
    platform::ScrollWithBars(picBetTrends, vsbBetTrends, nullptr);
    resize(420, 520);
    Form_Load();
    RegisterForm();
}

// A language outside 0 to 5 leaves the captions as they were, which also keeps the index inside
// the six rows of the table.
void frmBetTrends::SetLanguageCaptions() {
    if (UiLanguage < 0 || UiLanguage > 5) return;
    setWindowTitle(QString::fromUtf8(kBetTrendsCaptions[UiLanguage][0]));
    mnuPrint->setText(QString::fromUtf8(kBetTrendsCaptions[UiLanguage][1]));
    mnuHelp->setText(QString::fromUtf8(kBetTrendsCaptions[UiLanguage][2]));
}

void frmBetTrends::FirstLoad() {
    // A stored position outside the bar's range goes back to the first bet. Left to the bar, a
    // value of 200 in a range of 1 to 93 would be clamped to 93 and open the list at its end.
    if (BetTrendsWindows.vscroll < vsbBetTrends->minimum() ||
        BetTrendsWindows.vscroll > vsbBetTrends->maximum())
        BetTrendsWindows.vscroll = 1;
    const QSignalBlocker quiet(vsbBetTrends);
    vsbBetTrends->setValue(BetTrendsWindows.vscroll);
}

void frmBetTrends::StoreState() {
    BetTrendsWindows.vscroll = vsbBetTrends->value();
}

// Order matters here: the fonts set the selector's width and height, these place the picture, and
// the seat is chosen only once the selector is filled.
void frmBetTrends::LoadSteps() {
    // The layout at load: the program's font size.
    const QFont font = FontOf(FontSize, true);
    setFont(font);
    cmbPlayer->setFont(font);
    picBetTrends->setFont(FontOf(FontSize, false));
    const int width = static_cast<int>(
        std::ceil(QFontMetricsF(font).horizontalAdvance("XXNo players selectedXX")));
    cmbPlayer->setGeometry(kLeft, kLeft, width, cmbPlayer->sizeHint().height());
    // The gap under the selector equals the margin above it. LayOut counts on this when it takes
    // off three margins.
    picBetTrends->move(kLeft, 2 * cmbPlayer->y() + cmbPlayer->height());
    // The picture is twice the selector's width: the left half holds the names, the right half the
    // streaks and the scroll bar.
    picBetTrends->resize(2 * width, std::max(picBetTrends->height(), RowHeight() + 2));
    // The picture keeps its width whatever the window's: the window is never narrower
    // than the picture, its bevel and the margin on its left.
    client->setMinimumWidth(picBetTrends->x() + picBetTrends->width() + kLeft);
    // The player selector.
    int noted = -1;
    {
        const QSignalBlocker quiet(cmbPlayer);
        cmbPlayer->clear();
        if (PlayerCount > 0) {
            for (int seat = 1; seat <= 8; ++seat) {
                if (PlayerName[seat].empty()) continue;
                // The list index and the seat differ as soon as a seat is empty, so the seat
                // travels as item data. With players in seats 2 and 5 and BetTrendsPlayer at 5,
                // noted becomes 1.
                if (seat == BetTrendsPlayer) noted = cmbPlayer->count();
                cmbPlayer->addItem(QString::fromStdString(PlayerName[seat]), seat);
            }
        }
    }
    // The background, after the selector is filled.
    SetColours();
    if (cmbPlayer->count() == 0) {
        BetTrendsPlayer = 0;
        picBetTrends->update();
    } else {
        {
            const QSignalBlocker quiet(cmbPlayer);
            // If the remembered player is no longer listed, the first one is taken, and the call
            // below then overwrites BetTrendsPlayer.
            cmbPlayer->setCurrentIndex(noted >= 0 ? noted : 0);
        }
        // Called directly because QComboBox emits activated only for a user's choice, not for
        // setCurrentIndex.
        cmbPlayer_Click();
    }
    UpdatePrintMenu();
}

void frmBetTrends::UpdatePrintMenu() {
    // With nobody seated there is no player to print.
    mnuPrint->setEnabled(cmbPlayer->count() > 0);
}

void frmBetTrends::cmbPlayer_Click() {
    if (cmbPlayer->currentIndex() >= 0) BetTrendsPlayer = cmbPlayer->currentData().toInt();
    picBetTrends->update();
}

int frmBetTrends::RowHeight() const {
    return static_cast<int>(std::nearbyint(QFontMetricsF(picBetTrends->font()).height() + 2));
}

// A zero streak gives a single blank. Positive numbers carry a leading blank where negative ones
// have the minus sign: 1234 becomes " 1,234" and -5 becomes "-5".
std::string frmBetTrends::StreakText(std::int32_t streak) {
    if (streak == 0) return " ";
    return FormatPattern(static_cast<double>(streak), " #,#;-#,#");
}

// Gathers what the painted picture depends on besides the streaks themselves. Anything new that
// ShowBetTrends draws from must be added here, or Repaint will not notice that it changed. A seat
// outside 0 to 8 is read as 0, which keeps the BetTrend index in range.
frmBetTrends::Look frmBetTrends::CurrentLook() const {
    Look look;
    look.seat = BetTrendsPlayer >= 0 && BetTrendsPlayer <= 8 ? BetTrendsPlayer : 0;
    look.top = vsbBetTrends->value();
    look.width = picBetTrends->width();
    look.height = picBetTrends->height();
    look.row_height = RowHeight();
    look.value_right = vsbBetTrends->x();
    look.font_size = FontSize;
    look.luminance = FormBack2Luminance;
    look.negative = NegativeAmountColor;
    look.lines = FormBack2TextColor;
    look.back = TableColor[47];
    look.language = UiLanguage;
    return look;
}

void frmBetTrends::Repaint() {
    UpdatePrintMenu();
    // Only the rows whose streak changed since they were painted are painted again; the
    // scroll bar on the picture stays as it is.
    const Look look = CurrentLook();
    if (!painted_look_ || !(*painted_look_ == look)) {
        platform::UpdateAroundChildren(*picBetTrends);
        return;
    }
    const int h = look.row_height;
    int row = 0;
    for (int k = look.top; k <= kBetKinds && row * h <= look.height; ++k, ++row) {
        const auto r = static_cast<std::size_t>(row);
        // Rows count from the top of the picture, not from the first bet. This is sound because
        // the scroll position is part of the look, so a scroll never reaches this comparison with
        // old entries. A row with no entry yet is painted.
        if (r < painted_streaks_.size() && painted_streaks_[r] == BetTrend[look.seat][k][1])
            continue;
        picBetTrends->update(QRect(0, row * h, look.value_right, h));
    }
}

void frmBetTrends::ShowBetTrends(QPainter& p, const QRect& area) {
    const Look look = CurrentLook();
    const int h = look.row_height;
    const int n = cmbPlayer->width();
    const int bar_left = look.value_right;
    // The middle of the streak column, leaving out the scroll bar: with n at 200 and a bar 16
    // wide, the column runs from 200 to 384 and its centre is 292.
    const int centre = static_cast<int>(std::nearbyint(n + (n - vsbBetTrends->width()) / 2.0));
    const int seat = look.seat;
    // A paint of the whole picture shows one look; a part painted in a new look leaves
    // the rest in the old one, to be painted whole at the next refresh.
    if (!painted_look_ || !(*painted_look_ == look)) {
        if (area.contains(QRect(0, 0, bar_left, look.height))) {
            painted_look_ = look;
            painted_streaks_.clear();
        } else {
            // Forgetting the look makes the next Repaint update the whole picture, since old and
            // new looks now stand side by side.
            painted_look_.reset();
        }
    }
    const bool light = FormBack2Luminance >= 170;
    const QFont regular = FontOf(FontSize, false), bold = FontOf(FontSize, true);
    const QColor value_back = ColorFromRgbValue(TableColor[47]);
    p.setPen(Qt::black);
    p.drawLine(n, picBetTrends->height(), n, 0);
    int k = vsbBetTrends->value(), r = 1, y = 0;
    // Fills both cells of a row but steps around column n, where the dividing line has already
    // been drawn. QRect built from two points includes both: with h at 20, row 2 covers 20 to 39.
    auto fill_row = [&](int row) {
        p.fillRect(QRect(QPoint(n + 1, (row - 1) * h), QPoint(bar_left, row * h - 1)), value_back);
        p.fillRect(QRect(QPoint(0, (row - 1) * h), QPoint(n - 1, row * h - 1)), QColor(0, 0, 255));
    };
    while (k <= kBetKinds && y <= picBetTrends->height()) {
        // Rows outside the damaged area are skipped, but k, r and y must still advance as for a
        // painted row, or the later rows would be drawn in the wrong place.
        if (!area.intersects(QRect(0, (r - 1) * h, bar_left + 1, h))) {
            y = r * h - 1;
            ++k;
            ++r;
            continue;
        }
        const auto row = static_cast<std::size_t>(r - 1);
        if (painted_streaks_.size() <= row) painted_streaks_.resize(row + 1, 0);
        painted_streaks_[row] = BetTrend[seat][k][1];
        fill_row(r);
        p.setFont(regular);
        const QFontMetrics m(regular);
        p.setPen(Qt::white);
        platform::DrawLaidOutText(p, QPoint(0, (r - 1) * h + m.ascent() + 1),
                                  QString::fromStdString(" " + BetName[k]));
        const std::int32_t streak = BetTrend[seat][k][1];
        // On a light background the sign picks the colour; on a darker one every streak takes the
        // text colour and only the minus sign marks a loss.
        const std::int32_t colour =
            light ? (streak < 0 ? NegativeAmountColor : 0xFF0000) : FormBack2TextColor;
        const QString text = QString::fromStdString(StreakText(streak));
        const int x = centre - platform::LaidOutAdvance(p, text) / 2;
        p.setFont(bold);
        p.setPen(ColorFromRgbValue(colour));
        platform::DrawLaidOutText(p, QPoint(x, (r - 1) * h + m.ascent() + 1), text);
        y = r * h - 1;
        p.setPen(Qt::black);
        p.drawLine(0, y, n + 1, y);
        p.setPen(ColorFromRgbValue(FormBack2TextColor));
        p.drawLine(n + 1, y, bar_left, y);
        ++k;
        ++r;
    }
    // Clears the strip below the last row drawn, which would otherwise keep the picture's own fill
    // in the streak column.
    fill_row(r);
}

void frmBetTrends::LayOut(bool) {
    const int h = RowHeight();
    // Three equal margins come off: above the selector, below it and under the picture. A client
    // height of 500 with a selector of 24 at 16 leaves 428. The minimum below keeps at least one
    // whole row, so rows is never zero.
    int height = client->height() - cmbPlayer->height() - 3 * cmbPlayer->y();
    if (height < h + 2) height = h + 2;
    picBetTrends->resize(picBetTrends->width(), height);
    vsbBetTrends->setGeometry(picBetTrends->width() - vsbBetTrends->sizeHint().width(), 0,
                              vsbBetTrends->sizeHint().width(), height);
    const int rows = height / h;
    vsbBetTrends->setPageStep(rows >= 2 ? rows - 1 : 1);
    vsbBetTrends->setMaximum(rows <= 107 ? 108 - rows : 107);
    update();
}

void frmBetTrends::paintEvent(QPaintEvent* event) {
    StatsWindowFrame::paintEvent(event);
    QPainter p(this);
    platform::DrawFormBorder3D(p, *this);
    // The picture is a child of the client area, so its corner is mapped to the window's
    // coordinates before the bevel is drawn around it.
    const QRect r(picBetTrends->mapTo(this, QPoint(0, 0)), picBetTrends->size());
    DrawBevelFrame(p, false, 2, r);
}

void frmBetTrends::PrintBody(platform::Printer& printer) {
    PrintBetTrends(printer, PrintColours{PrintColorPositive, PrintColorNegative});
}

void frmBetTrends::PrintBetTrends(platform::Printer& pr, const PrintColours& colours) {
    const int seat = cmbPlayer->currentIndex() >= 0 ? cmbPlayer->currentData().toInt() : 0;
    // Three equal columns within margins of 100: a page width of 11000 gives a step of 3600, with
    // the dividing lines at 3700 and 7300.
    const double step = std::floor(std::nearbyint(pr.PageWidth() - 200) / 3);
    const double name_width = pr.TextWidth("Don't Come 10 Odds   ");
    pr.Print("", true);
    pr.Print("", true);
    pr.CurrentX = 100;
    pr.Print("Player:  " + PlayerName[seat], true);
    pr.CurrentX = 100;
    pr.Print("Recent Won / Lost trend for bets actually made (losses shown as negative numbers).",
             true);
    pr.Print("", true);
    const double top = std::nearbyint(pr.CurrentY);
    double x0 = 0, bottom = top;
    pr.CurrentY = top;
    for (int k = 1; k <= kBetKinds; ++k) {
        // The first column takes 42 kinds and the second 45. The bottom of the frame is therefore
        // measured as the second, longer one ends, before CurrentY returns to the top.
        if (k == 43 || k == 88) {
            if (k == 88) bottom = std::nearbyint(pr.CurrentY);
            pr.CurrentY = top;
            x0 += step;
        }
        // Names are right-aligned against the width of the sample text, whose trailing blanks keep
        // them clear of the streaks.
        pr.CurrentX = x0 + name_width - pr.TextWidth(BetName[k]);
        pr.Print(BetName[k], false);
        const std::int32_t streak = BetTrend[seat][k][1];
        if (streak < 0) pr.SetTextColor(colours.NegativeRgb());
        if (streak > 0) pr.SetTextColor(colours.PositiveRgb());
        if (streak != 0) {
            pr.CurrentX += 200;
            pr.Print((streak > 0 ? " " : "") + std::to_string(streak), true);
        } else {
            // A zero streak prints nothing, but the line must still be ended so that the next name
            // moves down.
            pr.Print("", true);
        }
        // Back to black before the next name, which would otherwise take this streak's colour.
        pr.SetTextColor(0);
    }
    pr.LineInColor(100 + step, top, 100 + step, bottom, 0);
    pr.LineInColor(100 + 2 * step, top, 100 + 2 * step, bottom, 0);
    pr.OutlineBox(100, top, pr.PageWidth() - 100, bottom, 0);
}

}  // namespace marlowen

// The Sessions Log window's printouts: the histogram page, drawn again from the buckets
// at a fixed scale beside the figures as the window shows them, and the raw data, every
// included session's chosen figure in boxed blocks across as many pages as it takes.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

#include "base/errors.h"
#include "base/helpers.h"
#include "base/numbers.h"
#include "game/seats.h"
#include "game/state.h"
#include "platform/help_topics.h"
#include "platform/printer.h"
#include "platform/qt/printer_qt.h"
#include "stats/logs/frmSessions.h"
#include "stats/logs/sessions_log.h"
#include "stats/logs/sessions_stats.h"
#include "stats/logs/state.h"
#include "stats/logs/stats_printout.h"
#include "table/draw/state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

namespace {

// Rounds in the current floating-point mode, by default a half to the even number: 2.5 gives 2 and
// 3.5 gives 4.
std::int64_t Round(double v) {
    return static_cast<std::int64_t>(std::nearbyint(v));
}

std::string S(const QLabel* l) {
    return l->text().toStdString();
}

// Both printouts come here before a printer is chosen, so an empty selection starts no document.
void NoSessions() {
    MsgText = "There are no sessions selected for printing.";
    MsgTitle = "Sessions Log";
    MsgHelpId = help::kSessionsLog;
    MsgStyleFlags = MsgStyle::ButtonOk;
    ShowMessage(1, nullptr);
}

// The colour of a figure by the sign of the number its text begins with.
std::int32_t SignRgb(const std::string& text) {
    // A zero PrintColorPositive means printing without colour, the same test from which both
    // printouts take their colour flag.
    if (PrintColorPositive == 0) return 0;
    const double v = LeadingNumber(text);
    return v > 0   ? platform::PaletteColor(PrintColorPositive)
           : v < 0 ? platform::PaletteColor(PrintColorNegative)
                   : 0;
}

// Column 3 of the histogram carries a colour in the raw value of a Money, not an amount, so it is
// read with Raw; 0 means that the bucket has no marker.
std::int32_t MarkerRgb(int bucket) {
    return static_cast<std::int32_t>(SessionsHistogram[3][static_cast<std::size_t>(bucket)].Raw());
}

// Prints `text` centred on x = c.
void CentredOn(platform::Printer& p, const std::string& text, double c, bool end_line) {
    // Only CurrentX is set, so with end_line false the next cell of a table row can be printed at
    // the same height.
    p.CurrentX = c - p.TextWidth(text) / 2;
    p.Print(text, end_line);
}

// Prints `text` centred on the whole paper: round(paper - width) halved.
void CentredOnPaper(platform::Printer& p, const std::string& text, bool end_line) {
    // Round gives a whole number, so the halving drops a remainder: 4001 units of free width start
    // the text at 2000.
    p.CurrentX = static_cast<double>(Round(p.PaperWidth() - p.TextWidth(text)) / 2);
    p.Print(text, end_line);
}

// The sessions log's name for the file line; "untitled" without a log.
std::string LogName() {
    const std::string path = SessionsSeat > 0 ? SessionsLogPath[SessionsSeat] : std::string();
    return path.empty() ? "untitled" : FileNameFromPath(path);
}

// One empty box of the four is enough. The printouts copy the boxes' text or follow the run behind
// them, so they have the window worked out again first.
bool BoxesEmpty(const frmSessions& w) {
    for (int end = 0; end < 2; ++end)
        if (w.txtValueCount[end]->text().isEmpty() || w.txtSDCount[end]->text().isEmpty())
            return true;
    return false;
}

// Only records the error; a caller that has begun a document must abort it as well.
void Failed(const char* site) {
    RecordError("The printer failed", 482, site);
}

// The histogram page's title, its date and the log's name.
void PrintHistogramTitle(platform::Printer& p) {
    p.SetTextColor(0);
    p.SetFont("Arial", 15);
    p.Print("", true);
    CentredOnPaper(p, "Marlowen Sessions Log", true);
    p.SetFont("Arial", 9);
    CentredOnPaper(p, PrintDateTime(), true);
    CentredOnPaper(p, "Sessions log file:  " + LogName(), true);
    p.Print("", true);
}

// The mean's caption and value over the graph, with its marker under them; returns the
// graph's top.
double PrintMeanMarker(platform::Printer& p, const frmSessions& w, double L, bool colour) {
    // A bucket is 18 units wide on the page, so bucket k starts at L + 18 * k and the 525 buckets
    // end at L + 9450, the frame's right edge.
    const double m = SessionsMeanBucket;
    const std::int32_t mean_rgb = colour ? MarkerRgb(SessionsMeanBucket) : 0;
    p.SetTextColor(mean_rgb);
    for (const std::string& t : {LanguageText(161), S(w.lblCurrent[1])}) {
        p.CurrentX = L + 18 * m - p.TextWidth(t) / 2;
        p.Print(t, true);
    }
    // The empty line makes the room into which the marker below is drawn, upwards from T.
    p.Print("", true);
    const double T = static_cast<double>(Round(p.CurrentY));
    const std::int32_t grey = platform::PaletteColor(8);
    // Line i lies i units above T and is i units long, so the stack forms a triangle with its
    // point on the graph's top edge, at the left side of the mean's bucket.
    for (int i = 0; i <= 160; ++i)
        p.LineInColor(L + 18 * m + i / 2.0, T - i, L + 18 * m - i / 2.0, T - i,
                      colour ? mean_rgb : grey);
    return T;
}

// The graph from T: the shade outside the two sliders with their markers under it, the
// marked buckets, the bars of SessionsBarWidth buckets and the frame; then the count
// scale and the vertical title.
void PrintHistogramGraph(platform::Printer& p, const frmSessions& w, double L, double T,
                         bool colour) {
    const double s0 = SessionsSliderX[0], s1 = SessionsSliderX[1];
    const std::int32_t grey = platform::PaletteColor(8);
    const std::int32_t shade = colour ? 0x8888FF : 0xD2D2D2;  // RGB(255,136,136) / (210,...)
    p.SetTextColor(shade);
    // Sliders in order shade what lies outside them: with s0 = 100 and s1 = 400 the right shade
    // starts at L + 7218, behind bucket 400. Crossed sliders select the two outer parts, as
    // SessionsInBand does, so the middle is shaded instead.
    if (s0 <= s1) {
        p.FillBox(L - 1, T, L + 18 * s0 - 1, T + 4460, shade);
        p.FillBox(L + 18 * (s1 + 1), T, L + 9450, T + 4460, shade);
    } else {
        p.FillBox(L + 18 * s0, T, L + 18 * s1, T + 4460, shade);
    }
    // Both slider markers have their point on the graph's bottom edge and widen downwards. The
    // first stands at its bucket's left side, the second 17 units further on at its bucket's right
    // side, so that the pair encloses both end buckets.
    for (int j = 0; j <= 160; ++j)
        p.LineInColor(L + 18 * s0 + j / 2.0, T + 4460 + j, L + 18 * s0 - j / 2.0, T + 4460 + j, 0);
    for (int j = 0; j <= 160; ++j)
        p.LineInColor(L + 18 * s1 + 17 + j / 2.0, T + 4460 + j, L + 18 * s1 + 17 - j / 2.0,
                      T + 4460 + j, 0);
    // The marker lines come before the bars, which therefore cover them where a bucket has
    // sessions.
    if (LeadingNumber(S(w.lblCurrent[9])) > 0)
        for (int k = 0; k < kSessionsBuckets; ++k)
            if (MarkerRgb(k) > 0)
                p.LineInColor(L + 18 * k, T, L + 18 * k, T + 4460, colour ? MarkerRgb(k) : grey);
    // The scale's top is read back from the window's label, so the page uses the same height as
    // the screen; the reader skips thousands commas, and "1,234" gives 1234.
    const double H = SessionsBoxValue(S(w.lblHighGames));
    // A width of 0 would keep the loop below at its first bucket for ever.
    const int width = std::max(1, SessionsBarWidth);
    for (int P = 0; P < kSessionsBuckets; P += width) {
        double n = 0;
        // The second test stops the last bar's sum at bucket 524 when the width does not divide
        // 525: with a width of 4 the bar from 524 has one bucket.
        for (int k = P; k < P + width && k < kSessionsBuckets; ++k)
            n += SessionsHistogram[0][static_cast<std::size_t>(k)].ToDouble();
        if (n <= 0 || H <= 0) continue;
        // The height goes in 223 steps of 20 units, 4460 in all. A bar with n = H gets h = 0 and
        // the full height; n = 1 of H = 1000 gives 222, so a small bar still shows one step.
        const double h = std::floor(223 - 223 * n / H);
        p.FillBox(L + 18 * P, T + 20 * h, L + 18 * (P + width - 1) + 17, T + 4460, grey);
        p.OutlineBox(L + 18 * P, T + 20 * h, L + 18 * (P + width - 1) + 17, T + 4460, 0);
    }
    // Drawn after the shade and the bars, which would otherwise paint over the frame.
    p.OutlineBox(L - 1, T - 1, L + 9450, T + 4460, 0);
    p.SetTextColor(0);
    const std::string top = FormatPattern(H, "#,#;-#,#;0");
    // The count ends 100 units left of the graph, and half its height is taken off so that it is
    // centred on the frame's top line; the 0 is placed in the same way at the bottom.
    p.CurrentX = L - p.TextWidth(top) - 100;
    p.CurrentY = T - p.TextHeight(top) / 2;
    p.Print(top, true);
    p.CurrentX = L - p.TextWidth("0") - 100;
    p.CurrentY = T + 4460 - p.TextHeight("0") / 2;
    p.Print("0", true);
    p.SetFont("Arial", 9);
    // The title's nine letters are printed one below the other, starting five lines above the
    // graph's middle, T + 2230, each centred within the width of a "B".
    p.CurrentY = T + 2230 - 5 * p.TextHeight("B");
    for (char c : std::string("#Sessions")) {
        const std::string t(1, c);
        p.CurrentX = 100 + p.TextWidth("B") / 2 - p.TextWidth(t) / 2;
        p.Print(t, true);
    }
}

// The two slider rows under the graph: the band's values and the standard deviations'
// counts at both sliders, boxed.
void PrintSliderRows(platform::Printer& p, const frmSessions& w, double L, double T) {
    // Leaves 300 units below the graph, of which the slider markers take 160.
    const double R = T + 4760;
    const std::string name = w.lblBandName->text().toStdString();
    p.CurrentY = R;
    p.CurrentX = 100;
    p.SetTextColor(platform::PaletteColor(PrintColorPositive));
    p.Print(S(w.lblCurrent[15]), false);
    const std::string v0 = w.txtValueCount[0]->text().toStdString();
    const std::string v1 = w.txtValueCount[1]->text().toStdString();
    p.CurrentX = L + 1500;
    p.SetTextColor(SignRgb(v0));
    p.Print(" " + v0, false);
    p.SetTextColor(0);
    // L + 4716 is the middle between the two boxes, which reach from L + 1500 to L + 3000 and from
    // L + 6432 to L + 7932.
    p.CurrentX = L + 4716 - static_cast<double>(Round(p.TextWidth(name)) / 2);
    p.Print(name, false);
    p.CurrentX = L + 6432;
    p.SetTextColor(SignRgb(v1));
    p.Print(" " + v1, true);
    const std::string d0 = w.txtSDCount[0]->text().toStdString();
    const std::string d1 = w.txtSDCount[1]->text().toStdString();
    p.CurrentX = 100;
    p.SetTextColor(platform::PaletteColor(PrintColorPositive));
    p.Print(S(w.lblCurrent[16]), false);
    const double row2 = p.CurrentY;
    // Drawn from right to left on purpose: no CurrentX is set before the Print that follows, so
    // the count starts where the line ends, at the box's left edge. The second box's line works
    // the same way.
    p.LineInColor(L + 3000, row2, L + 1500, row2, 0);
    p.SetTextColor(SignRgb(d0));
    p.Print(" " + d0, false);
    p.SetTextColor(0);
    const std::string sd = w.lblSDName->text().toStdString();
    p.CurrentX = L + 4716 - static_cast<double>(Round(p.TextWidth(sd)) / 2);
    p.Print(sd, false);
    p.LineInColor(L + 7932, row2, L + 6432, row2, 0);
    p.SetTextColor(SignRgb(d1));
    p.Print(" " + d1, true);
    // The boxes can be drawn only now, when the height of both rows is known; CurrentY is then put
    // back for the outcome table, which goes on from it.
    const double rows_end = p.CurrentY;
    p.OutlineBox(L + 3000, R, L + 1500, rows_end, 0);
    p.OutlineBox(L + 7932, R, L + 6432, rows_end, 0);
    p.CurrentY = rows_end;
}

// The outcome table half an inch down, and beside it the marks of the included outcomes,
// headed with the window's own captions; returns the table's top.
double PrintOutcomeTable(platform::Printer& p, const frmSessions& w, double L, bool colour) {
    p.SetTextColor(0);
    p.CurrentY += 500;
    const double B = static_cast<double>(Round(p.CurrentY));
    p.CurrentY = B;
    if (colour) {
        // The empty line moves CurrentY to the heading's bottom, which gives the height to fill.
        // The fill must come before the text, so CurrentY returns to B and the captions are
        // printed in white over the blue.
        p.Print("", true);
        p.FillBox(L, p.CurrentY, L + 3600, B, 0xFF0000);
        p.SetTextColor(0xFFFFFF);
    }
    p.CurrentY = B;
    CentredOn(p, S(w.lblRaw[3]), L + 600, false);
    CentredOn(p, S(w.lblRaw[2]), L + 1800, false);
    CentredOn(p, S(w.lblRaw[5]), L + 3000, true);
    p.SetTextColor(0);
    for (int i = 0; i < 4; ++i) {
        const double y = p.CurrentY;
        p.LineInColor(L, y, L + 3600, y, 0);
        // Put back after the rule, so that the row's three cells start at its top whatever
        // position the drawing leaves.
        p.CurrentY = y;
        CentredOn(p, S(w.Label1[i]), L + 600, false);
        CentredOn(p, S(w.lblSessions[i]), L + 1800, false);
        CentredOn(p, S(w.lblSessionsPct[i]), L + 3000, true);
    }
    const double table_end = p.CurrentY;
    p.OutlineBox(L, B, L + 3600, table_end, 0);
    p.LineInColor(L + 1200, B, L + 1200, table_end, 0);
    p.LineInColor(L + 2400, B, L + 2400, table_end, 0);
    p.CurrentY = B;
    CentredOn(p, S(w.lblRaw[4]), L + 4000, true);
    for (int l = 0; l < 3; ++l) {
        if (w.chkInclude[l]->isChecked()) {
            // The height is restored after a mark and then moved on by one line for marked and
            // unmarked outcomes alike, which keeps each X beside its own row of the table.
            const double y = p.CurrentY;
            CentredOn(p, "X", L + 4000, true);
            p.CurrentY = y;
        }
        p.CurrentY += p.TextHeight("X");
    }
    return B;
}

// The fifteen statistics at the right of the outcome table, each value in its sign's colour.
void PrintStatistics(platform::Printer& p, const frmSessions& w, double L, double B) {
    p.CurrentY = B;
    for (int r = 0; r < 15; ++r) {
        p.SetTextColor(0);
        const double y = p.CurrentY;
        if (r > 0) p.LineInColor(L + 4932, y, L + 9432, y, 0);
        p.CurrentY = y;
        CentredOn(p, S(w.lblStatName[static_cast<std::size_t>(r)]), L + 5682, false);
        const std::string value = S(w.lblCurrent[static_cast<std::size_t>(r)]);
        // The colour follows the text as the window shows it, so a figure that is shown as 0 is
        // black.
        p.SetTextColor(SignRgb(value));
        CentredOn(p, value, L + 7932, true);
    }
    const double stats_end = p.CurrentY;
    p.SetTextColor(0);
    p.OutlineBox(L + 4932, B, L + 9432, stats_end, 0);
    p.LineInColor(L + 6432, B, L + 6432, stats_end, 0);
}

}  // namespace

// Prints whichever of the two displays the window shows.
void frmSessions::mnuPrint_Click() {
    if (optDisplay[0]->isChecked())
        PrintHistogram();
    else
        PrintRawData();
}

void frmSessions::PrintHistogram() {
    MsgHelpId = help::kSessionsLog;
    if (SessionsIncludedCount < Money::Units(1)) return NoSessions();
    // Refilled without a reset, so range boxes that already hold a value are not emptied first.
    if (BoxesEmpty(*this)) UpdateSessionsLog(false);
    if (!ConfirmPrint()) return;
    const platform::ChosenPrinter printer =
        platform::ChoosePrinter(AppPath, "Marlowen Sessions Log");
    platform::Printer& p = *printer;
    if (!p.BeginDocument()) return Failed("Print Histogram");
    const bool colour = PrintColorPositive != 0;
    // Must come before L is measured, since the title leaves the 9-point font in which the count
    // scale is printed. From here the parts hand on their positions: L to all of them, T to the
    // graph and slider rows, B to the statistics.
    PrintHistogramTitle(p);
    // The graph's left edge leaves room for the widest count.
    const double L = static_cast<double>(Round(p.TextWidth("B -99,999,999  ") + 100));
    const double T = PrintMeanMarker(p, *this, L, colour);
    PrintHistogramGraph(p, *this, L, T, colour);
    PrintSliderRows(p, *this, L, T);
    const double B = PrintOutcomeTable(p, *this, L, colour);
    PrintStatistics(p, *this, L, B);
    // Drawing errors are looked for once, here; after one the document is not ended but aborted,
    // and no written file is shown.
    if (p.Failed() || !p.EndDocument()) {
        p.AbortDocument();
        Failed("Print Histogram");
        return;
    }
    ShowPrintoutFile(p.WrittenFile());
}

// Works in two steps: the page layout is measured first, so that the question can name the number
// of pages, and then the log is read again from the disk and printed session by session.
void frmSessions::PrintRawData() {
    if (SessionsIncludedCount < Money::Units(1)) return NoSessions();
    if (BoxesEmpty(*this)) UpdateSessionsLog(false);
    const platform::ChosenPrinter printer =
        platform::ChoosePrinter(AppPath, "Marlowen Sessions Log");
    platform::Printer& p = *printer;
    p.SetFont("Arial", 15);
    const double line15 = p.TextHeight(" ");
    p.SetFont("Arial", 9);
    const double line9 = p.TextHeight(" ");
    p.SetFont("Arial", 6);
    const std::int64_t numW = Round(p.TextWidth("9999999999999"));
    const std::int64_t blockW = numW + Round(p.TextWidth("$ Bets Decided (Handle) "));
    const double paper = p.PaperWidth();
    // Blocks stand 200 units apart. With a paper width of 11000 and blocks of 1600 there are 11000
    // / 1800 = 6 columns, and the left edge L below becomes (11000 - 9600 - 1000) / 2 = 200.
    const std::int64_t cols = static_cast<std::int64_t>(paper) / (blockW + 200);
    // The page head printed below takes two lines of 15 points and three of 9.
    const std::int64_t hdr = Round(3 * line9 + static_cast<double>(Round(2 * line15)));
    const std::int64_t line6 = Round(p.TextHeight(" "));
    const std::int64_t rows =
        line6 > 0 ? Round(p.PageHeight() - static_cast<double>(hdr)) / line6 : 0;
    // Paper too small for one block or one row is refused here, which also keeps the division by
    // per_page from being one by zero.
    if (cols < 1 || rows < 1) return Failed("Print RawData");
    const std::int64_t per_page = cols * rows;
    const std::int64_t included = SessionsIncludedCount.Raw() / Money::Units(1).Raw();
    // Rounded up: 250 sessions at 120 a page give 3 pages, 240 give 2.
    const std::int64_t pages = included / per_page + (included % per_page != 0 ? 1 : 0);
    MsgText = "Number of sessions:  " + std::to_string(included) + "\r\r" +
              "Number of pages:  " + std::to_string(pages) + "\r\r" + LanguageText(142);
    MsgTitle = "Print Sessions Log Raw Data";
    MsgHelpId = help::kSessionsLog;
    MsgStyleFlags = MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::DefaultYes |
                    MsgStyle::IconQuestion | MsgStyle::CenteredText | MsgStyle::PrinterCombo;
    ShowMessage(1, nullptr);
    // Only an answer of No stops the printout; any other result goes on.
    if (MsgResult == MsgResultCode::No) return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    SessionsLogReader log(SessionsSeat > 0 ? SessionsLogPath[SessionsSeat] : std::string());
    const int field = cmbStat->currentIndex();
    // The chosen entry's index is the field's number in the record, and -1 means no choice.
    // BeginDocument stands last so that no document is begun for a log or a field that cannot be
    // used.
    bool ok = log.ok() && field >= 0 && field < kSessionFields && p.BeginDocument();
    if (ok) {
        p.SetFont("Arial", 6);
        const double L = static_cast<double>(Round(
            (paper - static_cast<double>(cols * blockW) - static_cast<double>((cols - 1) * 200)) /
            2));
        const std::string name = lblBandName->text().toStdString();
        const bool colour = PrintColorPositive != 0;
        double topY = static_cast<double>(Round(p.CurrentY));
        double x = L;
        // The sign tells whether the page's head is still to be printed: 0 or less means it is,
        // above 0 is the number of the page being filled. A new page turns 1 into -1, and the head
        // then prints 1 - (-1) = 2 and stores 2.
        std::int64_t page = 0;
        std::vector<SessionRecord> block;
        auto close_block = [&] {
            p.OutlineBox(x + static_cast<double>(blockW), topY, x, p.CurrentY, 0);
            p.LineInColor(x + static_cast<double>(numW), topY, x + static_cast<double>(numW),
                          p.CurrentY, 0);
        };
        // The number printed is the session's place in the log, so sessions left out by outcome
        // leave gaps in the numbering.
        for (std::int32_t s = 1; ok && s <= log.count(); ++s) {
            if (!log.Read(s, 1, block)) {
                ok = false;
                break;
            }
            const SessionRecord& r = block.front();
            // The same split as in RunSessionsStatistics: 0 above the even range, 1 within it with
            // both limits, 2 below it. The two must stay alike, or the pages would not hold the
            // sessions that were counted.
            const int outcome = r[8] < SessionsBreakLow ? 2 : r[8] > SessionsBreakHigh ? 0 : 1;
            if (!chkInclude[static_cast<std::size_t>(outcome)]->isChecked()) continue;
            p.CurrentX = x;
            // Tested before the row is printed, while two lines must still fit, so a row never
            // runs over the bottom of the page.
            if (p.PageHeight() < 2 * p.TextHeight(" ") + p.CurrentY) {
                // Must come before x changes, because the frame is drawn at the current x and
                // topY.
                close_block();
                x += static_cast<double>(blockW + 200);
                if (paper < x + static_cast<double>(blockW)) {
                    x = L;
                    page = -page;
                    p.NewPage();
                } else {
                    p.CurrentX = x;
                    p.CurrentY = topY;
                }
            }
            if (page < 1) {
                p.SetTextColor(0);
                p.SetFont("Arial", 15);
                p.Print("", true);
                // The line is left open so that the page number can be printed at its right end.
                CentredOnPaper(p, "Marlowen Sessions Log", false);
                const std::string number = std::to_string(1 - page);
                p.CurrentX = paper - p.TextWidth(number) - 100;
                p.Print(number, true);
                p.SetFont("Arial", 9);
                CentredOnPaper(p, PrintDateTime(), true);
                CentredOnPaper(p, "Sessions log file:  " + LogName(), true);
                p.Print("", true);
                p.SetFont("Arial", 6);
                p.CurrentX = x;
                topY = p.CurrentY;
                page = 1 - page;
            }
            // An exact comparison is enough: at a block's start the two were set from each other,
            // and a printed row moves CurrentY down.
            if (p.CurrentY == topY) {
                if (colour) {
                    p.Print("", true);
                    p.FillBox(x, p.CurrentY, x + static_cast<double>(blockW), topY, 0xFF0000);
                    p.SetTextColor(0xFFFFFF);
                } else {
                    p.SetTextColor(0);
                }
                p.CurrentY = topY;
                CentredOn(p, "Session #", x + static_cast<double>(numW) / 2, false);
                CentredOn(p, name,
                          x + static_cast<double>(numW) + static_cast<double>(blockW - numW) / 2,
                          true);
                p.SetTextColor(0);
            }
            const double y = p.CurrentY;
            p.LineInColor(x + static_cast<double>(blockW), y, x, y, 0);
            p.CurrentY = y;
            CentredOn(p, std::to_string(s), x + static_cast<double>(numW) / 2, false);
            const Money v = r[static_cast<std::size_t>(field)];
            // A whole amount gets a pattern without a point, since "0.####" would leave one behind
            // it; 12 prints as "12" and 12.5 as "12.5".
            const std::string text =
                FormatPattern(v, v.HasFraction() ? "0.####;-0.####;0" : "0;-0;0");
            p.SetTextColor(SignRgb(text));
            CentredOn(p, text,
                      x + static_cast<double>(numW) + static_cast<double>(blockW - numW) / 2, true);
            p.SetTextColor(0);
            ok = !p.Failed();
        }
        // The last block is still open when the sessions run out, as the loop closes a block only
        // to start another.
        if (ok) close_block();
        ok = ok && p.EndDocument();
    }
    if (!ok) {
        p.AbortDocument();
        Failed("Print RawData");
    }
    // Reached on success and failure alike, because the loop reports errors through ok and does
    // not return; an early return above would leave the wait cursor on.
    QApplication::restoreOverrideCursor();
    if (ok) ShowPrintoutFile(p.WrittenFile());
}

}  // namespace marlowen

/*
 * Prints three paper reports, on house advantage, payoffs and percentage dice, by moving a print
 * position over the page in twips. The two commands at the end hand a report body to RunReport,
 * which asks first, runs the body and then shows the printout or reports the fault. The bodies
 * open the document, print the shared header, draw their tables and return either nothing or a
 * ReportFault. They leave aborting a failed job to RunReport. Page, file names, display mode and
 * print colours come from shared program state, so the reports show what is set when the command
 * runs.
 */
#include "config/odds_reports.h"

#include <cmath>
#include <ctime>

#include "base/errors.h"
#include "base/helpers.h"
#include "base/numbers.h"
#include "bets/state.h"
#include "config/configure_text.h"
#include "config/odds_pages.h"
#include "config/payoff_rows.h"
#include "config/state.h"
#include "game/state.h"
#include "odds/state.h"
#include "platform/help_topics.h"
#include "stats/summary/state.h"
#include "table/draw/state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

namespace {

// Colours are packed with red in the low byte and blue in the high one, the same packing that
// PaletteColor returns.
constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kBlue = 0xFF0000;       // RGB(0, 0, 255)
constexpr std::int32_t kLightCyan = 0xFFFF64;  // RGB(100, 255, 255)
constexpr std::int32_t kPrintErrorHelp = help::kPrinting;
constexpr std::int32_t kPrinterErrorNumber = 482;

// Whole twips the way the layout rounds them: to the nearest, halves to even.
double Round(double x) {
    // Halves go to even only in the default floating-point rounding mode: 2.5 gives 2 and 3.5
    // gives 4.
    return std::nearbyint(x);
}
// (x rounded) integer-divided by 2.
double HalfDown(double x) {
    // Rounding comes before the halving and the halving drops the remainder: 7.6 becomes 8 and
    // then 4, while 7 gives 3.
    return static_cast<double>(static_cast<long long>(Round(x)) / 2);
}

// The colour for positive figures doubles as the switch for coloured bands: 0, black, makes the
// headings plain outlined boxes. PrintColorNegative and PrintColorFor are not consulted here and
// still colour their figures.
bool ColourPrinting() {
    return PrintColorPositive != 0;
}
std::int32_t ColourOfSign(double v) {
    if (v > 0) return PaletteColor(PrintColorPositive);
    if (v < 0) return PaletteColor(PrintColorNegative);
    return kBlack;
}

// Sets only the horizontal position. Calls with end_line false therefore build up one line from
// several columns, and the last call of a row must pass true to move down.
void At(platform::Printer& p, double x, const std::string& text, bool end_line) {
    p.CurrentX = x;
    p.Print(text, end_line);
}
void Centred(platform::Printer& p, const std::string& text) {
    p.CurrentX = HalfDown(p.PageWidth() - p.TextWidth(text));
    p.Print(text, true);
}

// Print calls return nothing that is checked, so the reports ask for a failure here, between rows
// or before closing.
std::optional<ReportFault> PrinterFault(const platform::Printer& p) {
    if (p.Failed()) return ReportFault{"Printer error", kPrinterErrorNumber};
    return std::nullopt;
}

// The three header lines that every report opens with: an empty line, the title, the
// date; the file line follows by report.
void Header(platform::Printer& p, const std::string& title, const std::string& date) {
    // The empty line is set in 15 point too, so the font size also fixes the space above the
    // title. The 9 point font stays selected for the file line that the caller prints next.
    p.SetFont("Arial", 15);
    p.Print("", true);
    Centred(p, title);
    p.SetFont("Arial", 9);
    Centred(p, date);
}

std::string GameFileLine() {
    return "Game file:  " +
           (GameFilePath.empty() ? std::string("untitled") : FileNameFromPath(GameFilePath));
}

// A failure during drawing is returned before the document is closed, so that RunReport can still
// abort the job.
std::optional<ReportFault> EndDocument(platform::Printer& p) {
    if (auto f = PrinterFault(p)) return f;
    if (!p.EndDocument()) return ReportFault{"Printer error", kPrinterErrorNumber};
    return std::nullopt;
}

}  // namespace

// Maps the sixteen palette numbers to packed colours; a number outside 0 to 15 gives black. Number
// 9 is {0, 0, 255}, so 65536 * 255 = 0xFF0000, the same value as kBlue.
std::int32_t PaletteColor(std::int32_t number) {
    static constexpr std::int32_t kRgb[16][3] = {
        {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},  {128, 0, 0}, {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},    {0, 255, 0}, {0, 255, 255},
        {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};
    if (number < 0 || number > 15) return kBlack;
    const auto& c = kRgb[number];
    return c[0] + 256 * c[1] + 65536 * c[2];
}

// Local time, with the month's short name taken from the C locale. RunReport uses it when the
// hooks supply no date of their own.
std::string ReportDateNow() {
    const std::time_t now = std::time(nullptr);
    char buf[64];
    std::strftime(buf, sizeof buf, "%d-%b-%y, %H:%M:%S", std::localtime(&now));
    return buf;
}

// --- the Advantage report

std::optional<ReportFault> PrintAdvantageReport(platform::Printer& p, const std::string& date) {
    constexpr double m = 100;
    if (!p.BeginDocument()) return ReportFault{"Printer error", kPrinterErrorNumber};
    const double width = p.PageWidth();
    // Ten figure columns start at 1700 + k * w, which leaves nine steps between them; the 600 is
    // kept back for the last column. With a width of 11500, w is 1000, the last column starts at
    // 10700 and the frame ends at 11400.
    const double w = Round((width - 2 * m - 1700 - 600) / 9);
    const double h = RollsPerHour.ToDouble();
    Header(p, "Marlowen Advantage", date);
    Centred(p, GameFileLine());
    p.Print("", true);
    std::string dice = "Figured using true probabilities";
    if (ProbabilityActive)
        dice = "Probability file:  " + (ProbabilityFilePath.empty()
                                            ? std::string("untitled")
                                            : FileNameFromPath(ProbabilityFilePath));
    At(p, m, dice, false);
    const std::string rate = "Sim roll rate/hour:  " + FormatPattern(RollsPerHour, "0.0###");
    At(p, width - p.TextWidth(rate) - m, rate, true);
    p.Print("", true);

    const char* headings[10] = {"EV/Roll",   "StDev/Roll", "EV/Dec",   "StDev/Dec", "EV/Hour",
                                "Rolls/Dec", "Dec/Roll",   "Dec/Hour", "Dec/Min",   "Time/Dec"};
    // Headings start 50 or 100 twips left of the figures below them, because they are set in a
    // larger font than the rows.
    const auto heading_x = [w](int k) { return k * w + (k == 0 || k == 2 ? 1650 : 1600); };
    const auto value_x = [w](int k) { return k * w + 1700; };
    // The heading band; the bet lines below it start at the returned y.
    const auto band = [&] {
        // The empty line is printed only to learn how tall the band is in 8 point. The fill and
        // outline are drawn from that height, then the position returns to y0 so that the headings
        // land on top of the fill. The 6 point font is chosen last, ready for the rows.
        const double y0 = Round(p.CurrentY);
        p.SetFont("Arial", 8);
        p.Print("", true);
        if (ColourPrinting()) {
            p.FillBox(m, y0, width - m, p.CurrentY, kBlue);
            p.SetTextColor(kWhite);
        }
        // Box takes no colour of its own, so the text colour goes to black for the outline and
        // back to white for the headings.
        p.SetTextColor(kBlack);
        p.Box(m, p.CurrentY, width - m, y0);
        if (ColourPrinting()) p.SetTextColor(kWhite);
        p.CurrentY = y0;
        At(p, 2 * m, "Bet", false);
        for (int k = 0; k < 10; ++k) At(p, heading_x(k), headings[k], k == 9);
        p.SetTextColor(kBlack);
        const double y1 = Round(p.CurrentY);
        p.SetFont("Arial", 6);
        return y1;
    };
    double y1 = band();
    for (std::int32_t kind = 1; kind <= 107; ++kind) {
        // Lines past the printable bottom go on a new page, under the heading band.
        if (p.CurrentY + p.TextHeight("X") > p.PageHeight() && kind > 1) {
            // The frame must be closed before the page changes, since y1 belongs to the page being
            // left; band() then gives the new page its own top.
            p.Box(m, y1, width - m, p.CurrentY);
            p.NewPage();
            y1 = band();
        }
        At(p, 2 * m, AdvantageRowLabel(kind, false), false);
        const AdvantageFigures f = FigureRow(kind);
        const AdvantageCells pct = AdvantageRowCells(f, false, h);
        // The three expected-value columns share the sign of the per-roll figure, so one colour
        // serves them all.
        p.SetTextColor(ColourOfSign(f.e_roll));
        for (int k : {0, 2, 4}) At(p, value_x(k), pct.text[static_cast<std::size_t>(k)], false);
        p.SetTextColor(f.s_roll > 0 ? PaletteColor(PrintColorPositive) : kBlack);
        for (int k : {1, 3}) At(p, value_x(k), pct.text[static_cast<std::size_t>(k)], false);
        p.SetTextColor(f.rolls > 0 ? PaletteColor(PrintColorPositive) : kBlack);
        // The same figures are formatted a second time in the other mode, whose texts 0 to 3 are
        // the rates for columns 5 to 8.
        const AdvantageCells rates = AdvantageRowCells(f, true, h);
        for (int k = 5; k <= 8; ++k)
            At(p, value_x(k), rates.text[static_cast<std::size_t>(k - 5)], false);
        // Time per decision needs a positive roll rate. With a rate of zero or less the report
        // stops in its first row, and RunReport discards what was drawn.
        if (h <= 0) return ReportFault{"Division by zero", 11};
        const auto time = DecisionTimePieces(f.rolls, h, true);
        // Only the first piece is positioned; the other two run on from where it ended, and the
        // last one ends the row.
        At(p, value_x(9), time[0], false);
        p.Print(time[1], false);
        p.Print(time[2], true);
        p.SetTextColor(kBlack);
        if (auto fault = PrinterFault(p)) return fault;
    }
    p.Box(m, y1, width - m, p.CurrentY);
    const double y2 = Round(p.CurrentY);
    const std::string caption = "These columns given in percent";
    // Centred under the five percentage columns, which span 1700 to 1700 + 5 * w. With w = 1000
    // the box runs from 1700 to 6700 and the caption's middle is at 4200.
    At(p, 1700 + 2.5 * w - HalfDown(p.TextWidth(caption)), caption, true);
    p.Box(1700, y2, 1700 + 5 * w, p.CurrentY);
    return EndDocument(p);
}

// --- the Payoffs report

namespace {

// A money value in the bet columns: a blank before a value not below 0, one after,
// the digits without grouping and the decimals only when there is a fraction.
std::string PlainAmount(Money v) {
    // The pattern sees only the magnitude, and the sign or blank is put in front afterwards. A
    // point left bare by a whole number is dropped, so 5 becomes " 5 " and -2.5 becomes "-2.5 ".
    std::string s = FormatPattern(v < Money() ? -v : v, "0.####");
    if (!s.empty() && s.back() == '.') s.pop_back();
    return (v < Money() ? "-" : " ") + s + " ";
}

double MoneySign(Money v) {
    return v > Money() ? 1 : v < Money() ? -1 : 0;
}

// Totals with the dice pairs that make them, in the order of FieldPayoff entries 1 to 21. Entry 0
// is a filler that keeps the two indexes equal, so a change of order must be made in both.
const char* const kFieldLabels[22] = {"",
                                      "2    (1.1)",
                                      "3    (1.2) (2.1)",
                                      "4    (1.3) (3.1)",
                                      "4    (2.2)",
                                      "5    (1.4) (4.1)",
                                      "5    (2.3) (3.2)",
                                      "6    (1.5) (5.1)",
                                      "6    (2.4) (4.2)",
                                      "6    (3.3)",
                                      "7    (1.6) (6.1)",
                                      "7    (2.5) (5.2)",
                                      "7    (3.4) (4.3)",
                                      "8    (2.6) (6.2)",
                                      "8    (3.5) (5.3)",
                                      "8    (4.4)",
                                      "9    (3.6) (6.3)",
                                      "9    (4.5) (5.4)",
                                      "10   (4.6) (6.4)",
                                      "10   (5.5)",
                                      "11   (5.6) (6.5)",
                                      "12   (6.6)"};

// The table row a line of the Payoffs page's list stands for; nullptr for a block's title.
const PayoffRow* PayoffOfRow(const PayoffRowRecord& row) {
    // In the multi-line bets entry 0 is the block's title and has no payoff. FirePayoff is indexed
    // from 0, hence n - 1, while the other tables use the entry number directly. Kinds in the
    // default case take their row by bet kind, whatever the entry.
    const std::int32_t n = row.Entry;
    switch (row.BetKind) {
        case 92:
            return n == 0 ? nullptr : &SevenPoint7Payoff[n];
        case 81:
            return n == 0 ? nullptr : &MidwayPayoff[n];
        case 95:
            return n == 0 ? nullptr : &HotRollerPayoff[n];
        case 96:
            return n == 0 ? nullptr : &SharpShooterPayoff[n];
        case 97:
            return n == 0 ? nullptr : &RideTheLinePayoff[n];
        case 94:
            return n == 0 ? nullptr : &FirePayoff[n - 1];
        default:
            return &Payoff[row.BetKind];
    }
}

}  // namespace

std::optional<ReportFault> PrintPayoffsReport(platform::Printer& p, const std::string& date) {
    if (!p.BeginDocument()) return ReportFault{"Printer error", kPrinterErrorNumber};
    const double width = p.PageWidth();
    Header(p, "Marlowen Payoffs", date);
    Centred(p, GameFileLine());
    p.Print("", true);
    // The shared top of the three columns. The heading returns to it before drawing, and the frame
    // runs from it down to wherever that column's rows ended.
    const double y0 = Round(p.CurrentY);
    const PayoffRowTable rows = MakePayoffRows();

    const auto heading = [&](double left, const char* a, const char* b) {
        p.CurrentY = y0;
        p.SetFont("Arial", 8);
        p.Print("", true);
        if (ColourPrinting()) {
            p.FillBox(left, y0, left + 3000, p.CurrentY, kBlue);
            p.SetTextColor(kWhite);
        } else {
            p.Box(left, y0, left + 3000, p.CurrentY);
        }
        p.CurrentY = y0;
        At(p, left + 100, a, false);
        At(p, left + 1900, b, true);
        p.SetTextColor(kBlack);
        p.SetFont("Arial", 6);
    };
    // Amount, word and stake of one payoff; `field` writes them with grouping.
    const auto payoff = [&](double left, const PayoffRow& row, bool field) {
        const Money x = row[1], y = row[3];
        // A zero in the middle element selects the "for" form, where the stake is counted in the
        // amount returned. A row with 7 and 1 prints as "7 to 1" when that element is nonzero and
        // as "8 for 1" when it is zero.
        const bool to_form = row[2] != Money();
        const Money a = to_form ? x : x + y;
        p.SetTextColor(ColourOfSign(MoneySign(a)));
        At(p, left + 1500, field ? FormatNumberWithCommas(a) : PlainAmount(a), false);
        if (to_form) {
            p.SetTextColor(kBlack);
            At(p, left + 2040, "to", false);
        } else {
            p.SetTextColor(PaletteColor(PrintColorFor));
            At(p, left + 2040, "for", false);
        }
        p.SetTextColor(ColourOfSign(MoneySign(y)));
        At(p, left + 2500, field ? FormatNumberWithCommas(y) : PlainAmount(y), true);
        p.SetTextColor(kBlack);
    };
    const auto frame = [&](double left) { p.Box(left, y0, left + 3000, p.CurrentY); };
    const auto bet_column = [&](double left, int first, int last) {
        heading(left, "Bet", "Payoff");
        for (int i = first; i <= last; ++i) {
            const PayoffRowRecord& row = rows[static_cast<std::size_t>(i)];
            const PayoffRow* source = PayoffOfRow(row);
            // A title ends its own line; a bet's label leaves the line open for payoff(), which
            // ends it after the stake.
            At(p, left + 100, row.Label, source == nullptr);
            if (source) payoff(left, *source, false);
        }
        frame(left);
    };
    // The split of the list between the two bet columns is fixed by row number, so it has to
    // follow the order and length of what MakePayoffRows builds.
    bet_column(100, 1, 83);
    bet_column(Round(width / 2 - 1500), 84, 143);
    const double left3 = Round(width - 3000 - 100);
    heading(left3, "Field", "Payoff");
    for (int c = 1; c <= 21; ++c) {
        At(p, left3 + 100, kFieldLabels[c], false);
        payoff(left3, FieldPayoff[c], true);
    }
    frame(left3);
    return EndDocument(p);
}

// --- the Percentage-dice report

std::optional<ReportFault> PrintProbabilityReport(platform::Printer& p, const std::string& date,
                                                  const std::string& rolls_out_of_text,
                                                  const std::string& kind_caption) {
    if (!p.BeginDocument()) return ReportFault{"Printer error", kPrinterErrorNumber};
    // Centres a block 11200 twips wide. The last column's value box ends at l + 11160, just inside
    // it.
    const double l = static_cast<double>(static_cast<long long>(Round(p.PageWidth() - 11200)) / 2);
    Header(p, "Marlowen Probability", date);
    Centred(p, "Probability file:  " + (ProbabilityFilePath.empty()
                                            ? std::string("untitled")
                                            : FileNameFromPath(ProbabilityFilePath)));
    p.Print("", true);
    std::string mode;
    switch (ProbabilityDisplay) {
        case 0:
            mode = "Shown as percentages";
            break;
        case 1:
            mode = "Shown as +/- from true percentages";
            break;
        case 2:
            mode = "Shown as number of rolls out of " + rolls_out_of_text;
            break;
        case 3:
            mode = "Shown as +/- from true number of rolls out of " + rolls_out_of_text;
            break;
        default:
            break;
    }
    At(p, l, mode, true);
    p.Print("", true);
    p.SetFont("Arial", 10);
    const double top = Round(p.CurrentY);
    // Left edge of a value box for columns 1 to 7: column 1 is at l + 600 and column 2 at l +
    // 2200.
    const auto x_of = [l](int c) { return l + 1600.0 * c - 1000; };
    // Rows 12 and 13, the single dice, sit 660 lower than the row spacing alone would put them.
    // Row 11 ends at top + 4580 and row 12 starts at top + 5280, which leaves room for the caption
    // at top + 4850.
    const auto y_of = [top](int r) { return top + 420.0 * (r - 1) + (r >= 12 ? 660 : 0); };
    const auto centred_at = [&](double x, double y, const std::string& text) {
        p.CurrentX = x - p.TextWidth(text) / 2;
        p.CurrentY = y;
        p.Print(text, true);
    };
    const auto value = [&](int c, int r) {
        const CellText cell = ProbabilityCellText(c, r);
        // The cell's colour numbers 9 and 12 are replaced by the chosen print colours; other
        // numbers print black.
        p.SetTextColor(cell.fore == 9    ? PaletteColor(PrintColorPositive)
                       : cell.fore == 12 ? PaletteColor(PrintColorNegative)
                                         : kBlack);
        p.CurrentY = y_of(r) + 70;
        // Tries the whole text first and drops one character from the end until the width is under
        // 880. Starting at size + 1 and testing before the decrement lets the unsigned counter
        // cover the full length down to the empty string without wrapping.
        for (std::size_t n = cell.text.size() + 1; n-- > 0;) {
            const std::string part = cell.text.substr(0, n);
            if (p.TextWidth(part) < 880) {
                p.CurrentX = x_of(c) + 140;
                p.Print(part, true);
                break;
            }
        }
        p.SetTextColor(kBlack);
    };
    const auto head = [&](int r, double right, double centre, const std::string& text) {
        const double y = y_of(r);
        if (ColourPrinting()) {
            p.FillBox(l, y, right, y + 380, kBlue);
            p.SetTextColor(kBlack);
            p.Box(l, y, right, y + 380);
            p.SetTextColor(kWhite);
        } else {
            p.Box(l, y, right, y + 380);
        }
        p.SetFont("Arial", 12);
        centred_at(centre, y + 41, text);
        p.SetTextColor(kBlack);
        p.SetFont("Arial", 10);
    };
    // The label box takes the 600 twips left of x and the value box the 960 to its right. The
    // boxes rely on the text colour being black on entry, which head() and value() both restore.
    const auto labelled = [&](int c, int r, const std::string& label) {
        const double x = x_of(c), y = y_of(r);
        if (ColourPrinting()) p.FillBox(x - 600, y, x, y + 380, kLightCyan);
        p.Box(x - 600, y, x, y + 380);
        centred_at(x - 300, y + (r >= 12 ? 70 : 60), label);
        p.Box(x, y, x + 960, y + 380);
        value(c, r);
    };
    for (int r = 1; r <= 11; ++r) {
        head(r, l + 600, l + 290, std::to_string(r + 1));
        p.Box(l + 600, y_of(r), l + 1560, y_of(r) + 380);
        value(1, r);
    }
    // Columns narrow towards the right, from 11 rows in column 2 to one in column 7, 36 cells in
    // all: one for each ordered roll of two dice.
    for (int c = 2; c <= 7; ++c) {
        for (int r = c - 1; r <= 13 - c; ++r) {
            const int t = r + 1;
            // Up to a total of 7 the first die starts at 1 in column 2. Above 7 it starts higher,
            // so that the second die never passes 6: column 2 with total 10 gives 10 + 2 - 8 = 4,
            // labelled "4.6", and column 4 gives "6.4".
            const int d1 = t <= 7 ? c - 1 : t + c - 8;
            labelled(c, r, std::to_string(d1) + "." + std::to_string(t - d1));
        }
    }
    p.SetFont("Arial", 9);
    p.CurrentX = l;
    p.CurrentY = top + 4850;
    p.Print(kind_caption, true);
    p.SetFont("Arial", 10);
    for (int r = 12; r <= 13; ++r) {
        head(r, l + 1560, l + 780, LanguageText(97) + (r == 12 ? " 1" : " 2"));
        for (int c = 2; c <= 7; ++c) labelled(c, r, std::to_string(c - 1));
    }
    return EndDocument(p);
}

// --- the commands

namespace {

void RunReport(
    const ReportHooks& hooks, platform::Printer& printer, const char* where,
    const std::function<std::optional<ReportFault>(platform::Printer&, const std::string&)>& body) {
    // Set before the question so that it carries the configuration help topic; the failure path
    // below replaces it with the printing topic.
    MsgHelpId = help::kConfigure;
    // Declining leaves before the hourglass is shown or the printer is touched.
    if (!ConfirmPrint()) return;
    if (hooks.hourglass) hooks.hourglass(true);
    const std::optional<ReportFault> fault =
        body(printer, hooks.date ? hooks.date() : ReportDateNow());
    if (fault) {
        // A report that stops leaves no half-printed job behind.
        printer.AbortDocument();
        RecordError(fault->description, fault->number, where);
        MsgText = ConfigureText(36);
        MsgTitle = LanguageText(UiLanguage, 37);
        MsgHelpId = kPrintErrorHelp;
        MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
        // The hourglass goes off before the message is shown, so the user does not face it while
        // answering.
        if (hooks.hourglass) hooks.hourglass(false);
        ShowMessage(1);
        return;
    }
    if (hooks.hourglass) hooks.hourglass(false);
    ShowPrintoutFile(printer.WrittenFile());
}

}  // namespace

void PrintAdvantageOrPayoffs(const ReportHooks& hooks, platform::Printer& printer) {
    RunReport(hooks, printer, "frmConfigure mnuPrintAdvPay",
              [](platform::Printer& p, const std::string& date) {
                  // Page 9 prints the Advantage table; with another page number the same command
                  // prints the Payoffs.
                  return ConfigurePage == 9 ? PrintAdvantageReport(p, date)
                                            : PrintPayoffsReport(p, date);
              });
}

void PrintProbabilities(const ReportHooks& hooks, platform::Printer& printer) {
    RunReport(hooks, printer, "frmConfigure mnuPrint",
              [&hooks](platform::Printer& p, const std::string& d) {
                  return PrintProbabilityReport(p, d, hooks.rolls_out_of_text, hooks.kind_caption);
              });
}

}  // namespace marlowen

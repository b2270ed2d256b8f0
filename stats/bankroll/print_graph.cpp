#include "stats/bankroll/print_graph.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "base/errors.h"
#include "base/helpers.h"
#include "base/numbers.h"
#include "game/state.h"
#include "platform/printer.h"
#include "stats/bankroll/average.h"
#include "stats/bankroll/checkstacks.h"
#include "stats/bankroll/figure_text.h"
#include "stats/bankroll/state.h"
#include "stats/summary/state.h"

namespace marlowen {

namespace {

constexpr double kFrameWidth = 9468;
constexpr double kFrameHeight = 3000;
// The printer's pens of the graph, in twips: the fill and the bankroll line.
constexpr double kFillPen = 8;
constexpr double kLinePen = 12;

// The step of a money value on the printed frame (0 at the top, 300 at the bottom).
double Step(const BankrollGraph& g, Money v) {
    const double s = (g.GraphOrigin - v).ToDouble() / g.GraphScale.ToDouble();
    return std::nearbyint(std::clamp(s, -1e9, 1e9));
}

double ClampedStep(const BankrollGraph& g, Money v) {
    return std::clamp(Step(g, v), 0.0, 299.0);
}

void PrintAt(platform::Printer& p, double x, double y, const std::string& text, bool end_line) {
    p.CurrentX = x;
    p.CurrentY = y;
    p.Print(text, end_line);
}

void Centred(platform::Printer& p, const std::string& text) {
    p.CurrentX = std::floor(std::nearbyint(p.PageWidth() - p.TextWidth(text)) / 2);
    p.Print(text, true);
}

bool Failed(platform::Printer& p) {
    if (!p.Failed()) return false;
    p.AbortDocument();
    GraphsOnPage = 0;
    RecordError("The printer failed", kErrInvalidCall, "Print Bankroll Graph");
    return true;
}

// One graph's printer, its seat and rolls, and the measures its steps share: the frame
// from L to right and from Y0 down, the roll axis's captions at axis_y.
struct GraphSheet {
    BankrollGraph& g;
    platform::Printer& p;
    const GraphPrintColours& colours;
    std::int32_t seat = 0, n = 0, first_roll = 0;
    double L = 0, right = 0, Y0 = 0, axis_y = 0;
    double hb = 0;  // the height of a line at 9 points
};

// The page's title and date, over its first graph only.
void PrintPageTitle(platform::Printer& p, const std::tm& now) {
    p.SetFont("Arial", 15);
    p.CurrentX = 0;
    p.Print("", true);
    Centred(p, "Marlowen Bankroll");
    p.SetFont("Arial", 9);
    Centred(p, ReportDateLine(now, ", "));
    p.Print("", true);
}

// The player at the left, the game file at the right.
void PrintPlayerLine(GraphSheet& s) {
    platform::Printer& p = s.p;
    p.SetFont("Arial", 9);
    p.CurrentX = 0;
    p.Print("", true);
    const double line = p.CurrentY;
    PrintAt(p, s.L, line, "Player:  " + PlayerName[s.seat] + "      ", false);
    const std::string game =
        "Game file:  " +
        (GameFilePath.empty() ? std::string("untitled") : FileNameFromPath(GameFilePath));
    PrintAt(p, s.right - p.TextWidth(game), line, game, true);
}

// The session's high, current and low bankroll at the left, the rolls and simulated hours
// at the right.
void PrintBankrollLine(GraphSheet& s) {
    platform::Printer& p = s.p;
    const double line = p.CurrentY;
    const std::int32_t session = Scope(kCurrentSession, s.seat);
    p.CurrentX = s.L;
    p.CurrentY = line;
    const Money amounts[3] = {HighBankroll[session], Bankroll[s.seat], LowBankroll[session]};
    const char* names[3] = {"High:  ", "  Current:  ", "  Low:  "};
    for (int i = 0; i < 3; ++i) {
        p.SetTextColor(0);
        p.Print(names[i], false);
        p.SetTextColor(amounts[i] < Money() ? s.colours.negative : s.colours.positive);
        p.Print(FormatPattern(amounts[i], "#,#.##;-#,#.##;0"), false);
    }
    p.SetTextColor(0);
    const double per_hour = RollsPerHour.ToDouble();
    const std::string rate =
        WholeAmount(s.n) + " rolls @ " + PlainCheckStackValue(RollsPerHour) +
        " rolls/hr = " + FormatPattern(per_hour > 0 ? s.n / per_hour : 0.0, "#,#.0###;-#;0") +
        " sim hrs";
    PrintAt(p, s.right - p.TextWidth(rate), line, rate, true);
}

// The frame half a line below, and the money scale down its left with its grid lines.
void PrintFrameAndScale(GraphSheet& s) {
    platform::Printer& p = s.p;
    s.hb = p.TextHeight("B");
    s.Y0 = std::nearbyint(p.CurrentY + s.hb / 2);
    p.SetLineWidth(0);
    p.OutlineBox(s.L, s.Y0, s.right, s.Y0 + kFrameHeight, 0);
    p.SetFont("Arial", 7);
    const double hb7 = p.TextHeight("B");
    for (int k = 0; k <= 6; ++k) {
        const double y = s.Y0 + 500 * k;
        if (k == 0 || k == 6 || s.g.ShowGridLines) p.LineInColor(s.L, y, s.right, y, 0);
        const std::string label = WholeAmount(s.g.GraphOrigin - s.g.GraphScale * (50 * k));
        PrintAt(p, s.L - 100 - p.TextWidth(label), y - hb7 / 2, label, false);
    }
    p.SetFont("Arial", 9);
}

// The vertical title, one letter a line, and the roll axis with its first and last roll;
// returns where the text below the graph goes.
double PrintAxisTitles(GraphSheet& s) {
    platform::Printer& p = s.p;
    const double wb = p.TextWidth("B");
    double y = s.Y0 + 1500 - 4 * s.hb;
    for (const char letter : std::string("BANKROLL")) {
        const std::string text(1, letter);
        PrintAt(p, 100 + wb / 2 - p.TextWidth(text) / 2, y, text, true);
        y = p.CurrentY;
    }
    s.axis_y = s.Y0 + 3100;
    PrintAt(p, s.L + 4725 - p.TextWidth("ROLLS") / 2, s.axis_y, "ROLLS", false);
    p.SetFont("Arial", 7);
    PrintAt(p, s.L, s.axis_y, WholeAmount(s.first_roll), false);
    const std::string last_label = WholeAmount(s.first_roll + 524);
    PrintAt(p, s.right - p.TextWidth(last_label), s.axis_y, last_label, true);
    p.SetFont("Arial", 9);
    return p.CurrentY + 400;
}

// The plot: the fill between the bankroll and what it is compared with (the moving
// average or the amount invested), then the bankroll's line over it.
void PlotBankroll(GraphSheet& s, bool as_displayed) {
    platform::Printer& p = s.p;
    const BankrollGraph& g = s.g;
    const std::int32_t seat = s.seat;
    const std::int32_t j0 = PrintedFirstPosition(g, as_displayed);
    auto compared = [&](std::int32_t j) {
        return g.ShowAverage ? BankrollAverageRing[seat][j] : Invested[seat];
    };
    // Only the seat's own rolls: a player seated mid-session has none before his first.
    auto walk = [&](auto each) {
        std::int32_t j = j0;
        for (int i = 1; i <= 525; ++i) {
            if (HoldsSeatRoll(seat, j)) each(i, j);
            if (j == BankrollRingPos) break;
            j = j >= 1050 ? 1 : j + 1;
        }
    };
    p.SetLineWidth(kFillPen);
    walk([&](int i, std::int32_t j) {
        const double b = ClampedStep(g, BankrollRing[seat][j]);
        const double a = ClampedStep(g, compared(j));
        if (g.GraphStyle == kStriped && i % 2 == 1) return;
        const std::int32_t colour = b < a ? s.colours.positive : s.colours.negative;
        const double x = s.L + 18.0 * i;
        if (g.GraphStyle == kPlain)
            p.LineInColor(x, s.Y0 + 10.0 * a, x + 1, s.Y0 + 10.0 * a, colour);
        else
            p.LineInColor(x, s.Y0 + 10.0 * a, x, s.Y0 + 10.0 * b, colour);
    });
    p.SetLineWidth(kLinePen);
    double px = 0, py = 0;
    bool started = false;
    walk([&](int i, std::int32_t j) {
        const double x = s.L + 18.0 * i;
        const double yb = s.Y0 + 10.0 * ClampedStep(g, BankrollRing[seat][j]);
        if (!started)
            p.LineInColor(x, yb, x + 1, yb, s.colours.positive);
        else
            p.LineInColor(px, py, x, yb, s.colours.positive);
        started = true;
        px = x;
        py = yb;
    });
    p.SetLineWidth(0);
}

// The two reference lines, dotted, with their bankroll and roll, and the line of their
// differences under the graph; returns where the text below the graph goes.
double PrintReferenceLines(GraphSheet& s) {
    platform::Printer& p = s.p;
    const BankrollGraph& g = s.g;
    p.SetDottedLines(true);
    p.SetFont("Arial", 7);
    const double hb7b = p.TextHeight("B");
    Money values[2];
    bool made[2];
    const std::int32_t positions[2] = {g.RefRolls1, g.RefRolls2};
    const bool on_average[2] = {g.RefOnAverage1, g.RefOnAverage2};
    for (int k = 0; k < 2; ++k) {
        const std::int32_t colour = k == 0 ? s.colours.positive : s.colours.negative;
        const std::int32_t pos = positions[k];
        made[k] = s.first_roll + pos <= s.n;
        if (made[k]) {
            values[k] = GetRefY(g, pos + 1, on_average[k]);
            const double yv = s.Y0 + 10.0 * Step(g, values[k]);
            p.LineInColor(s.L + 18, yv, s.L + 9450, yv, colour);
            p.SetTextColor(colour);
            PrintAt(p, 100, s.Y0 + (k == 0 ? 250 : 2750) - hb7b / 2, WholeAmount(values[k]), false);
        }
        const double x = s.L + 18.0 * (pos + 1);
        p.LineInColor(x, s.Y0, x, s.Y0 + kFrameHeight, colour);
        p.SetTextColor(colour);
        const std::string roll = WholeAmount(s.first_roll + pos);
        PrintAt(p, s.L + (k == 0 ? 2362 : 7087) - p.TextWidth(roll) / 2, s.axis_y, roll, false);
    }
    p.SetTextColor(s.colours.positive);
    std::string line = "Reference line differences:  Rolls:  " +
                       std::to_string(std::abs(g.RefRolls1 - g.RefRolls2)) + "    ";
    if (made[0] && made[1]) {
        const Money d = values[0] - values[1];
        line += "Bankroll:  " + WholeAmount(d < Money() ? -d : d);
    }
    PrintAt(p, 100, s.axis_y + hb7b, line, true);
    PrintAt(p, 100, p.CurrentY, std::to_string(g.AverageRolls) + " roll moving average", true);
    const double after = p.CurrentY + 400;
    p.SetFont("Arial", 9);
    p.SetDottedLines(false);
    return after;
}

}  // namespace

bool PrintGraph(BankrollGraph& g, bool as_displayed, platform::Printer& p,
                const GraphPrintColours& colours, const std::tm& now) {
    if (g.GraphScale <= Money()) g.GraphScale = Money::Units(1);
    GraphSheet sheet{g, p, colours};
    sheet.seat = std::clamp(g.ShownSeat, 0, kSeats - 1);
    sheet.n = SessionRolls();
    // The first roll printed, then the document, begun by the page's first graph.
    sheet.first_roll = PrintedFirstRoll(g, as_displayed);
    if (GraphsOnPage == 0 && !p.BeginDocument()) {
        p.AbortDocument();
        RecordError("The printer could not start the document", kErrInvalidCall,
                    "Print Bankroll Graph");
        return false;
    }
    // The frame's left edge leaves room for the widest scale label.
    p.SetTextColor(0);
    p.SetFont("Arial", 9);
    sheet.L = std::nearbyint(p.TextWidth("B -10,000,000  ") + 100);
    sheet.right = sheet.L + kFrameWidth;
    if (GraphsOnPage == 0) PrintPageTitle(p, now);
    PrintPlayerLine(sheet);
    PrintBankrollLine(sheet);
    PrintFrameAndScale(sheet);
    double after = PrintAxisTitles(sheet);
    if (BankrollRingPos > 0) PlotBankroll(sheet, as_displayed);
    if (g.ShowRefLines) after = PrintReferenceLines(sheet);
    // The position after the graph; the page ends once it holds its graphs.
    p.SetTextColor(0);
    p.CurrentX = 0;
    p.CurrentY = after;
    if (Failed(p)) return false;
    ++GraphsOnPage;
    if (GraphsOnPage >= std::max(1, GraphsPerPage) && !EndGraphDocument(p)) return false;
    LastAutoPrintRoll = sheet.n;
    return true;
}

bool EndGraphDocument(platform::Printer& p) {
    if (GraphsOnPage == 0) return true;
    GraphsOnPage = 0;
    if (p.EndDocument()) return true;
    p.AbortDocument();
    RecordError("The printer could not finish the document", kErrInvalidCall, "End Auto Print");
    return false;
}

bool PrintCheckStacks(std::int32_t seat, std::int32_t first, std::int32_t last, bool show_zero,
                      platform::Printer& p, const GraphPrintColours& colours, const std::tm& now,
                      const std::string& where) {
    if (seat < 0 || seat >= kSeats) return false;
    for (std::int64_t k = first; k <= last; ++k)
        if (k < 0 || k >= kCheckStacks) {
            RecordError("Subscript out of range", kErrSubscript, where);
            return false;
        }
    // The document.
    if (!p.BeginDocument()) {
        p.AbortDocument();
        RecordError("The printer could not start the document", kErrInvalidCall, where);
        return false;
    }
    p.SetFont("Arial", 15);
    // The title, the date, the game file and the player.
    p.CurrentX = 0;
    p.Print("", true);
    Centred(p, "Marlowen CheckStacks");
    p.SetFont("Arial", 9);
    Centred(p, ReportDateLine(now, ", "));
    Centred(p, "Game file:  " + (GameFilePath.empty() ? std::string("untitled")
                                                      : FileNameFromPath(GameFilePath)));
    p.Print("", true);
    PrintAt(p, 100, p.CurrentY, "Player:  " + PlayerName[seat], true);
    p.Print("", true);
    // The columns: the stack number, its value and its name.
    const double top = std::nearbyint(p.CurrentY);
    p.SetFont("Arial", 6);
    const double B = std::nearbyint(p.TextWidth("9999"));
    const double D = std::nearbyint(p.TextWidth("  -99999999999999.9999  "));
    const double page = p.PageWidth();
    p.SetTextColor(0);
    // One line a stack.
    for (std::int32_t k = first; k <= last; ++k) {
        const double y = p.CurrentY;
        if (k != first) p.LineInColor(100, y, page - 100, y, 0);
        const std::string number = std::to_string(k);
        // The rail's four stacks stand out in the positive colour.
        p.SetTextColor(IsRailCheckStack(seat, k) ? colours.positive : 0);
        PrintAt(p, 100 + B / 2 - p.TextWidth(number) / 2, y, number, false);
        p.SetTextColor(0);
        const Money v = Bets[seat][CheckStackSlot(k)];
        if (!v.IsZero() || show_zero) {
            p.SetTextColor(v < Money() ? colours.negative : v.IsZero() ? 0 : colours.positive);
            const std::string text = (v < Money() ? "" : " ") + PlainCheckStackValue(v) + " ";
            PrintAt(p, B + 150, y, text, false);
            p.SetTextColor(0);
        }
        PrintAt(p, B + D + 150, y, CheckStackName[seat][k], true);
    }
    // The frame and the column lines.
    const double bottom = p.CurrentY;
    p.OutlineBox(100, top, page - 100, bottom, 0);
    p.LineInColor(100 + B, top, 100 + B, bottom, 0);
    p.LineInColor(100 + B + D, top, 100 + B + D, bottom, 0);
    // The page ends.
    if (p.Failed() || !p.EndDocument()) {
        p.AbortDocument();
        RecordError("The printer failed", kErrInvalidCall, where);
        return false;
    }
    return true;
}

}  // namespace marlowen

/*
 * Turns one seat's ring of bankrolls into a graph: it keeps the vertical range, maps money and
 * rolls to pixels, and paints through a GraphCanvas. BankrollGraph holds the state the steps
 * share, above all GraphScale, GraphOrigin and PixelsPerMoney, which must agree before a row is
 * worked out. ShowBankrollGraph takes in the latest roll and answers how much must be redone,
 * while TakeUpRolls replays several rolls at once. Drawing then goes through DrawBRGraph for the
 * whole picture or DrawNewSegment for one roll. LoadGraphLabels sets FirstShownRoll, which
 * DrawBRGraph reads for its reference labels, so it has to run first.
 */
#include "stats/bankroll/graph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/constants.h"
#include "base/numbers.h"
#include "game/state.h"
#include "stats/bankroll/average.h"
#include "stats/bankroll/figure_text.h"
#include "stats/bankroll/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"

namespace marlowen {

namespace {

// Red sits in the lowest byte: Rgb(255, 0, 0) is 255 and Rgb(0, 0, 255) is 16711680.
constexpr std::int32_t Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

// 10^i units as raw ten-thousandths, i = -4 .. 5.
constexpr std::int64_t PowerRaw(int i) {
    // Starts at 10^-4, one raw unit, so i = 0 gives 10000 and i = 5 gives 1000000000.
    std::int64_t raw = 1;
    for (int k = 0; k < i + 4; ++k) raw *= 10;
    return raw;
}

// The midpoint is taken in floating point; a result that Money cannot hold becomes zero.
Money Half(Money a, Money b) {
    return Money::FromDouble((a.ToDouble() + b.ToDouble()) * 0.5).value_or(Money());
}

// Raises the origin by whole labels until `v` lies below it, then lowers it until `v`
// lies above the bottom edge.
void ShiftToContain(BankrollGraph& g, Money high, Money low) {
    // One label is 50 scale units. A scale of zero or less would divide by zero below, so it
    // leaves the origin alone.
    const std::int64_t step = g.GraphScale.Raw() * 50;
    if (step <= 0) return;
    // A value exactly on the top edge also moves the view. With scale 1 and origin 150, a high of
    // 150 gives n = 0 / 50 + 1 = 1 and an origin of 200.
    if (high >= g.GraphOrigin) {
        const std::int64_t n = (high - g.GraphOrigin).Raw() / step + 1;
        g.GraphOrigin += Money::FromRaw(n * step);
    }
    // The bottom is figured after the origin may have risen, so when the range is too tall for the
    // view the low end wins and the high may fall outside.
    const Money bottom = g.GraphOrigin - g.GraphScale * kGraphSteps;
    if (low <= bottom) {
        const std::int64_t n = (bottom - low).Raw() / step + 1;
        g.GraphOrigin -= Money::FromRaw(n * step);
    }
}

// Must follow every change of GraphScale, since GraphRow multiplies by the stored ratio. A scale
// of zero or less is replaced by one unit before the division.
void SetPixelsPerMoney(BankrollGraph& g) {
    if (g.GraphScale <= Money()) g.GraphScale = Money::Units(1);
    g.PixelsPerMoney = g.PixelsPerStep / g.GraphScale.ToDouble();
}

// The ring is used as two pages of 525 rolls, the first at positions 1 to 525 and the second from
// 526 on.
std::int32_t PageFirst(std::int32_t pos) {
    return pos <= 525 ? 1 : 526;
}

std::int32_t NextPosition(std::int32_t p) {
    return p >= kRingRolls ? 1 : p + 1;
}

std::int32_t PreviousPosition(std::int32_t p) {
    return p <= 1 ? kRingRolls : p - 1;
}

// Rounds by the current floating-point mode, by default halves to the even number: 2.5 gives 2 and
// 3.5 gives 4.
std::int32_t Round(double v) {
    return static_cast<std::int32_t>(std::nearbyint(v));
}

// The seat's bankroll right after the roll of moment `at`, as the ring keeps it (a paint
// held back comes when the next roll's bets are already down); Bankroll before any roll.
Money BankrollAt(std::int32_t seat, GraphMoment at) {
    if (at.pos <= 0) return Bankroll[seat];
    return BankrollRing[seat][at.pos];
}

// ResetBankrollGraph's range as it was made after the roll of moment `at`, whose bankroll
// was `bankroll`.
void AdjustRangeAt(BankrollGraph& g, bool centre, Money bankroll, GraphMoment at) {
    // Snap-back begins each adjustment from the base scale and climbs only as far as the present
    // range needs, whereas the expanding type keeps the rungs it has already climbed.
    if (g.AdjustType == kSnapBack) g.GraphScale = g.BaseScale;
    if (g.GraphScale <= Money()) g.GraphScale = Money::Units(1);
    if (centre) {
        SetDisplayPtr(g, at);
        CentreGraphOn(g, Half(g.GraphHigh, g.GraphLow));
    }
    // Expanding and snap-back allow the range five labels, 250 scale units, of the view. A range
    // of 600 at scale 1 passes 250, then 500 at scale 2, and stops at scale 4, where 1000 is
    // enough. Other types, such as manual, keep the scale and the origin reached so far.
    switch (g.AdjustType) {
        case kAutoShift:
            ShiftToContain(g, bankroll, bankroll);
            break;
        case kExpanding:
        case kSnapBack:
            // A scale off the ladder cannot climb it; the loop ends there.
            while (g.GraphHigh - g.GraphLow > g.GraphScale * 250)
                if (!ScaleOneRungUp(g.GraphScale)) break;
            // Centring rounds to a whole label, so a range that nearly fills the view can still
            // touch an edge; the shift after it corrects that.
            CentreGraphOn(g, Half(g.GraphHigh, g.GraphLow));
            ShiftToContain(g, g.GraphHigh, g.GraphLow);
            break;
        default:
            break;
    }
    SetPixelsPerMoney(g);
}

// The widest range (high less low) of the Scroll plot's 525 rolls after each roll from
// `first` to the latest: a window sliding over the ring, its highest and lowest kept in
// two queues of roll numbers (each roll goes in and out of each once).
Money WidestScrollRange(std::int32_t seat, std::int32_t first) {
    const GraphMoment latest = LatestMoment();
    // The seat's own rolls are the last RollsSeen of the session's.
    const std::int32_t own_first = latest.rolls - RollsSeen[Scope(kCurrentSession, seat)] + 1;
    // The window of the first roll wanted reaches 524 rolls back, but not before the session or
    // the seat's own first roll. TakeUpRolls passes a first no older than the latest less 525, so
    // at most 1050 rolls are read from the ring.
    const std::int32_t start = std::max({1, own_first, first - 524});
    std::vector<Money> value;
    for (std::int32_t r = start; r <= latest.rolls; ++r)
        value.push_back(BankrollAt(seat, MomentOfRoll(r)));
    // Indices into `value`, their values falling (highs) or rising (lows) from the front.
    std::vector<std::size_t> highs, lows;
    // Entries leave the front by moving these marks, not by erasing, and leave the back when a
    // newer value makes them useless. An equal older value goes too, because the newer one stays
    // in the window longer.
    std::size_t high_front = 0, low_front = 0;
    Money widest;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const Money v = value[i];
        while (highs.size() > high_front && value[highs.back()] <= v) highs.pop_back();
        highs.push_back(i);
        while (lows.size() > low_front && value[lows.back()] >= v) lows.pop_back();
        lows.push_back(i);
        const std::int32_t r = start + static_cast<std::int32_t>(i);
        // Rolls before `first` only fill the queues; their own ranges are not asked for.
        if (r < first) continue;
        // The window is 525 values including this one, so at i = 600 the oldest index still
        // allowed is 76.
        const std::size_t oldest = i >= 524 ? i - 524 : 0;
        while (highs[high_front] < oldest) ++high_front;
        while (lows[low_front] < oldest) ++low_front;
        widest = std::max(widest, value[highs[high_front]] - value[lows[low_front]]);
    }
    return widest;
}

// The reference line's dotted rows (or columns) by thickness: 1, 2, 3 and 5 lines.
template <class Draw>
void ThickDotted(std::int32_t c, std::int32_t thickness, Draw draw) {
    draw(c);
    if (thickness > 1) draw(c + 1);
    if (thickness > 2) draw(c - 1);
    // Thickness 4 also ends here and gives five lines.
    if (thickness > 3) {
        draw(c - 2);
        draw(c + 2);
    }
}

// The Plain, Solid and Striped fill of one point against the comparison line, and the
// bankroll segment.
void DrawPoint(BankrollGraph& g, GraphCanvas& canvas, std::int32_t x0, std::int32_t y0,
               std::int32_t a0, std::int32_t x1, std::int32_t y1, std::int32_t a1) {
    const std::int32_t above = g.Colours[4], below = g.Colours[5];
    // Stripes keep at least one free column between them: after one at column 7 the next can come
    // at 9. LastStripeX lives in the graph, so the spacing carries on from a full drawing into the
    // segments added later.
    if (g.GraphStyle == kStriped) {
        if (x1 > g.LastStripeX + 1) {
            g.LastStripeX = x1;
            canvas.Column(x1, y1, a1, y1 < a1 ? above : below);
        }
    } else {
        // Column x0 belongs to the point before, so the fill starts one further on. When several
        // rolls share a column, x1 equals x0 and the loop, with its division, does not run.
        for (std::int32_t x = x0 + 1; x <= x1; ++x) {
            const double t = static_cast<double>(x - x0) / (x1 - x0);
            const std::int32_t yb = Round(y0 + (y1 - y0) * t);
            const std::int32_t ya = Round(a0 + (a1 - a0) * t);
            // Rows grow downwards, so a comparison row smaller than the bankroll row means the
            // bankroll is below the comparison line.
            const std::int32_t colour = ya < yb ? below : above;
            if (g.GraphStyle == kSolid)
                canvas.Column(x, yb, ya, colour);
            else
                canvas.Pixel(x, ya, colour);
        }
    }
    // Drawn after the fill so that the bankroll line stays on top of it.
    canvas.Segment(x0, y0, x1, y1, g.PlotThickness, g.Colours[1]);
}

// One reference line into the back buffer; gives the value label's text.
std::string DrawRefLine(BankrollGraph& g, GraphCanvas& canvas, std::int32_t ref_rolls,
                        bool on_average, Money& value, std::int32_t colour, GraphMoment at) {
    const std::int32_t x = Round(ref_rolls * g.PixelsPerRoll + 0.5);
    // The value is stored through `value` even when the roll has not been reached, but the text
    // and the horizontal line wait for RollsDrawn. Until then the text stays empty and only the
    // vertical line appears.
    const std::int32_t p = RefRingPosition(g, ref_rolls, at);
    const Money invested = Invested[std::clamp(g.ShownSeat, 0, kSeats - 1)];
    if (on_average)
        value = g.ShowAverage ? BankrollAverageRing[g.ShownSeat][p] : invested;
    else
        value = BankrollRing[g.ShownSeat][p];
    std::string text;
    if (RollsDrawn(g, at) >= ref_rolls + 1) {
        const std::int32_t y = GraphRow(g, value);
        ThickDotted(y, g.PlotThickness,
                    [&](std::int32_t r) { canvas.Dotted(0, r, g.Width - 1, r, colour); });
        const double v = value.ToDouble();
        text = std::fabs(v) <= 1000 ? FormatRounded(v, 2) : WholeAmount(value);
    }
    ThickDotted(x, g.PlotThickness,
                [&](std::int32_t c) { canvas.Dotted(c, 0, c, g.Height - 1, colour); });
    return text;
}

}  // namespace

// --- the ladder

bool ScaleOneRungUp(Money& scale) {
    // The ladder runs 1, 2, 4, 10 in each decade, so 2 becomes 4 and 4 becomes 10. The comparison
    // is exact on raw units; a scale between rungs, or the top one of 100000, is left unchanged
    // and gives false.
    const std::int64_t raw = scale.Raw();
    for (int i = 4; i >= -2; --i) {
        const std::int64_t p = PowerRaw(i);
        if (raw == 4 * p) {
            scale = Money::FromRaw(10 * p);
            return true;
        }
        if (raw == 2 * p) {
            scale = Money::FromRaw(4 * p);
            return true;
        }
        if (raw == p) {
            scale = Money::FromRaw(2 * p);
            return true;
        }
    }
    return false;
}

// Mirrors the climb: 10 becomes 4, 4 becomes 2. The descent ends at 0.02; from there, from 0.01 or
// from a value off the ladder, the scale stays as it is and the answer is false.
bool ScaleOneRungDown(Money& scale) {
    const std::int64_t raw = scale.Raw();
    for (int i = -2; i <= 5; ++i) {
        const std::int64_t p = PowerRaw(i);
        if (raw == 4 * p) {
            scale = Money::FromRaw(2 * p);
            return true;
        }
        if (raw == 2 * p) {
            if (i == -2) return false;
            scale = Money::FromRaw(p);
            return true;
        }
        if (raw == p) {
            if (i == -2) return false;
            scale = Money::FromRaw(4 * p / 10);
            return true;
        }
    }
    return false;
}

// Nearness is measured by ratio, through logarithms, not by difference. Thus 7 goes to 10 (a
// factor of 1.43) and not to 4 (1.75), though both lie 3 away. A scale of zero or less has no
// logarithm and becomes 1.
Money SnapScaleToLadder(Money scale) {
    if (scale <= Money()) return Money::Units(1);
    const double v = std::log(scale.ToDouble());
    Money best = Money::FromRaw(PowerRaw(-2));
    double distance = 1e300;
    for (int i = -2; i <= 5; ++i) {
        for (std::int64_t f : {1, 2, 4}) {
            // The top decade has one rung, 100000, where ScaleOneRungUp ends.
            if (i == 5 && f != 1) continue;
            const Money rung = Money::FromRaw(f * PowerRaw(i));
            const double d = std::fabs(std::log(rung.ToDouble()) - v);
            if (d < distance) {
                distance = d;
                best = rung;
            }
        }
    }
    return best;
}

std::int32_t SessionRolls() {
    return RollStats[Scope(kCurrentSession, 0)][0];
}

GraphMoment LatestMoment() {
    return {SessionRolls(), BankrollRingPos};
}

// Counts back from the latest position and wraps below 1. If roll 1060 is at position 10, roll
// 1049 comes to -1, which in a ring of 1050 is 1049. A roll older than the ring maps to a position
// since used again, so callers must keep within it.
GraphMoment MomentOfRoll(std::int32_t rolls) {
    const GraphMoment latest = LatestMoment();
    std::int32_t pos = latest.pos - (latest.rolls - rolls);
    while (pos < 1) pos += kRingRolls;
    return {rolls, pos};
}

// The origin is the top edge, so larger amounts give smaller rows and amounts above the view give
// negative ones. The clamp comes before the cast because converting a double outside the integer's
// range is undefined.
std::int32_t GraphRow(const BankrollGraph& g, Money v) {
    const double y = (g.GraphOrigin - v).ToDouble() * g.PixelsPerMoney + 0.5;
    return static_cast<std::int32_t>(std::clamp(std::nearbyint(y), -1e9, 1e9));
}

void CentreGraphOn(BankrollGraph& g, Money m) {
    const double step = 50 * g.GraphScale.ToDouble();
    if (step <= 0) return;
    const double mv = m.ToDouble();
    const double sign = mv > 0 ? 1 : mv < 0 ? -1 : 0;
    // Rounds the amount to the nearest label, halves away from zero, and puts the top three labels
    // higher. At scale 1, 130 rounds to label 3, so k = 6 and the origin is 300; -130 gives k = 0
    // and an origin of 0.
    const double k = std::floor(std::fabs(mv) / step + 0.5) * sign + 3;
    g.GraphOrigin = g.GraphScale * static_cast<std::int64_t>(50 * k);
}

// Works from the live bankroll, whereas TakeUpRolls passes the one kept for the roll it is
// replaying.
void AdjustGraphRange(BankrollGraph& g, bool centre) {
    AdjustRangeAt(g, centre, Bankroll[std::clamp(g.ShownSeat, 0, kSeats - 1)], LatestMoment());
}

// At the end of the ladder the scale stays but the view is still centred anew. The shift follows
// because the middle of the range may leave the present bankroll out of view.
void StepScaleUp(BankrollGraph& g) {
    ScaleOneRungUp(g.GraphScale);
    CentreGraphOn(g, Half(g.GraphHigh, g.GraphLow));
    const Money bankroll = Bankroll[std::clamp(g.ShownSeat, 0, kSeats - 1)];
    ShiftToContain(g, bankroll, bankroll);
    // A scale chosen by hand becomes the one that snap-back returns to.
    g.BaseScale = g.GraphScale;
    SetPixelsPerMoney(g);
}

void StepScaleDown(BankrollGraph& g) {
    ScaleOneRungDown(g.GraphScale);
    CentreGraphOn(g, Half(g.GraphHigh, g.GraphLow));
    const Money bankroll = Bankroll[std::clamp(g.ShownSeat, 0, kSeats - 1)];
    ShiftToContain(g, bankroll, bankroll);
    g.BaseScale = g.GraphScale;
    SetPixelsPerMoney(g);
}

// Moves by one label and leaves the scale alone, so PixelsPerMoney stays valid. Up raises the
// amounts shown, which moves the curve down.
void ShiftGraph(BankrollGraph& g, bool up) {
    const Money step = g.GraphScale * 50;
    g.GraphOrigin += up ? step : -step;
}

void FigureNewGraphHiLow(BankrollGraph& g) {
    const std::int32_t seat = std::clamp(g.ShownSeat, 0, kSeats - 1);
    // Seeded with the present bankroll, so that high and low are defined even when no shown
    // position holds a roll of this seat.
    g.GraphHigh = g.GraphLow = Bankroll[seat];
    const ShownRange shown = ShownPositions(g.PlotType);
    std::int32_t p = shown.first;
    for (std::int32_t k = 0; k < shown.count; ++k, p = NextPosition(p)) {
        if (!HoldsSeatRoll(seat, p)) continue;
        const Money v = BankrollRing[seat][p];
        g.GraphHigh = std::max(g.GraphHigh, v);
        g.GraphLow = std::min(g.GraphLow, v);
    }
}

void SetDisplayPtr(BankrollGraph& g) {
    SetDisplayPtr(g, LatestMoment());
}

void SetDisplayPtr(BankrollGraph& g, GraphMoment at) {
    // Zero-based place on the page: position 1 gives 0, 525 gives 524, and 526 gives 0 again. It
    // counts by page whatever the plot type.
    g.DisplayPtr = at.pos - 1;
    if (at.rolls >= 526 && at.pos > 525) g.DisplayPtr = at.pos - 526;
}

ShownRange ShownPositions(std::int32_t plot_type) {
    return ShownPositions(plot_type, LatestMoment());
}

ShownRange ShownPositions(std::int32_t plot_type, GraphMoment at) {
    const std::int32_t pos = at.pos;
    // A count of zero makes the callers' loops do nothing before the first roll.
    if (pos <= 0) return {1, 0};
    if (plot_type != kScrollPlot) {
        const std::int32_t first = PageFirst(pos);
        return {first, pos - first + 1};
    }
    // The scroll plot shows the last 525 rolls. At position 600 that is 76 to 600; at position 10
    // after 1060 rolls it starts at 536 and runs over the end of the ring, so callers must advance
    // with NextPosition.
    if (pos >= 525) return {pos - 524, 525};
    if (at.rolls > 525) return {pos + 526, 525};
    return {1, pos};
}

// The invested amount does not depend on `p`, so without the average the comparison line is flat.
Money ComparisonValue(const BankrollGraph& g, std::int32_t p) {
    const std::int32_t seat = std::clamp(g.ShownSeat, 0, kSeats - 1);
    return g.ShowAverage ? BankrollAverageRing[seat][p] : Invested[seat];
}

GraphLabels LoadGraphLabels(BankrollGraph& g) {
    GraphLabels labels;
    for (int k = 0; k < 7; ++k)
        labels.scale[static_cast<std::size_t>(k)] =
            WholeAmount(g.GraphOrigin - g.GraphScale * (50 * k));
    // FirstShownRoll is stored here for the reference labels and the printout. On pages, 525 rolls
    // still give 1 while 526 give 526; a session without rolls shows the first page. The scroll
    // plot at 600 rolls starts at 76.
    const std::int32_t r = SessionRolls();
    if (g.PlotType == kScrollPlot) {
        g.FirstShownRoll = r < 525 ? 1 : r - 524;
    } else {
        std::int32_t a = r / 525;
        if (r % 525 != 0 || a == 0) ++a;
        g.FirstShownRoll = 525 * a - 524;
    }
    labels.rolls_left = WholeAmount(g.FirstShownRoll);
    labels.rolls_right = WholeAmount(g.FirstShownRoll + 524);
    return labels;
}

BankrollPanel ShowBankrollData(std::int32_t plyr, const PanelColours& ground) {
    plyr = std::clamp(plyr, 0, kSeats - 1);
    BankrollPanel panel;
    const std::int32_t rolls = SessionRolls();
    const double per_hour = RollsPerHour.ToDouble();
    // A rate of zero or less counts as no hours instead of dividing by it.
    const double h = per_hour > 0 ? rolls / per_hour : 0;
    panel.rolls = FormatPattern(Money::Units(rolls), "#,#;0;0");
    panel.rate = RollsPerHour.HasFraction() ? FormatPattern(RollsPerHour, "#,#.0###;-#,#;0")
                                            : FormatPattern(RollsPerHour, "#,#;-#,#;0");
    // Whole hours show no decimals; otherwise the decimals shrink from four to one as the figure
    // grows.
    if (h == std::floor(h)) {
        panel.hours = FormatPattern(h, "#,#;-#,#;0");
    } else {
        const char* pattern = h > 999  ? "#,#.0;-#,#;0"
                              : h > 99 ? "#,#.0#;-#,#;0"
                              : h > 9  ? "#,#.0##;-#,#;0"
                                       : "#,0.0###;-#,#;0";
        panel.hours = FormatPattern(h, pattern);
        // The hours are not whole here, so a text of "0" means a fraction too small for the
        // pattern, not no time at all.
        if (panel.hours == "0") panel.hours = "< 0.0001";
    }
    panel.small_hours_font = h > 9999999999.0;
    const std::int32_t session = Scope(kCurrentSession, plyr);
    const Money high = HighBankroll[session], low = LowBankroll[session];
    const Money current = Bankroll[plyr];
    // One fraction among these amounts gives all three money lines two decimals, so that they
    // match.
    const bool whole = !CheckValue[1].HasFraction() && !high.HasFraction() && !low.HasFraction() &&
                       !current.HasFraction();
    const char* money = whole ? "#,#;-#,#;0" : "#,#.00;-#,#.00;0.00";
    panel.high = FormatPattern(high, money);
    panel.current = FormatPattern(current, money);
    panel.low = FormatPattern(low, money);
    // Only a light ground gets colours by sign: blue above zero, the ground's own negative colour
    // below, black at zero. On a dark one everything takes the ground's text colour.
    const bool light = ground.luminance >= 170;
    auto by_sign = [&](Money v) {
        if (!light) return ground.text;
        return v > Money() ? Rgb(0, 0, 255) : v < Money() ? ground.negative : 0;
    };
    const std::int32_t counts = light ? Rgb(0, 0, 255) : ground.text;
    panel.colours = {counts, counts, counts, by_sign(high), by_sign(current), by_sign(low)};
    return panel;
}

// Gives the least work that shows the latest roll properly. The tests run from the widest cause to
// the narrowest: no rolls, the scroll plot, a new page, a bankroll out of view, a reference line
// reached, and last a single segment.
GraphUpdate ShowBankrollGraph(BankrollGraph& g) {
    const std::int32_t seat = std::clamp(g.ShownSeat, 0, kSeats - 1);
    const Money bankroll = Bankroll[seat];
    if (SessionRolls() == 0) {
        g.GraphHigh = g.GraphLow = bankroll;
        return GraphUpdate::kResetCentred;
    }
    g.GraphHigh = std::max(g.GraphHigh, bankroll);
    g.GraphLow = std::min(g.GraphLow, bankroll);
    // Stored before any return below, because the drawing reads the comparison line from this
    // ring. A sum without an average is kept as zero.
    if (g.ShowAverage && BankrollRingPos > 0)
        BankrollAverageRing[seat][BankrollRingPos] =
            AverageAmount(SumLastRolls(seat, BankrollRingPos, g.AverageRolls)).value_or(Money());
    if (g.PlotType == kScrollPlot) {
        FigureNewGraphHiLow(g);
        return GraphUpdate::kReset;
    }
    // The first roll of a page starts its range afresh from this bankroll alone.
    if (BankrollRingPos == 1 || BankrollRingPos == 526) {
        g.GraphHigh = g.GraphLow = bankroll;
        return GraphUpdate::kResetCentred;
    }
    // Must come before the reference test, which compares DisplayPtr with the lines' rolls. On the
    // roll where they meet, RollsDrawn first reaches the line, so its value label and horizontal
    // line become due and a segment would not draw them.
    SetDisplayPtr(g);
    const std::int32_t y = GraphRow(g, bankroll);
    if (g.AdjustType != kManual && (y < 0 || y >= g.Height)) return GraphUpdate::kReset;
    if (g.ShowRefLines && (g.DisplayPtr == g.RefRolls1 || g.DisplayPtr == g.RefRolls2))
        return GraphUpdate::kRedraw;
    return GraphUpdate::kSegment;
}

// Where this is false, each page start wipes out what earlier rolls did to the range, so
// TakeUpRolls can skip them.
bool RangeCarriesOverPages(const BankrollGraph& g) {
    return g.AdjustType == kExpanding || (g.PlotType == kScrollPlot && g.AdjustType == kAutoShift);
}

// Gives the last roll that calls for a full drawing, or 0 when segments alone will do. If roll 40
// left the view and 41 to 45 fitted, the answer is 40 and the last five can be added as segments.
std::int32_t TakeUpRolls(BankrollGraph& g, std::int32_t from) {
    const std::int32_t seat = std::clamp(g.ShownSeat, 0, kSeats - 1);
    const GraphMoment latest = LatestMoment();
    if (from >= latest.rolls || latest.pos <= 0) return 0;
    if (g.PlotType == kScrollPlot) {
        // Each roll sets the high and low afresh from the rolls shown and resets without
        // centring: what the last one leaves stands but for what the rolls before it did
        // to the range. Auto-shift moved the view to each roll's bankroll in turn; the
        // expanding scale climbed for the widest range any of them showed.
        const std::int32_t first = std::max(from + 1, latest.rolls - 525);
        if (g.AdjustType == kAutoShift) {
            // Stops short of the latest roll, which AdjustRangeAt handles below.
            for (std::int32_t r = first; r < latest.rolls; ++r) {
                const Money v = BankrollAt(seat, MomentOfRoll(r));
                ShiftToContain(g, v, v);
            }
        } else if (g.AdjustType == kExpanding) {
            if (g.GraphScale <= Money()) g.GraphScale = Money::Units(1);
            const Money widest = WidestScrollRange(seat, first);
            while (widest > g.GraphScale * 250)
                if (!ScaleOneRungUp(g.GraphScale)) break;
        }
        // The high and low must be fresh before the adjustment, which climbs and centres by them.
        FigureNewGraphHiLow(g);
        AdjustRangeAt(g, false, BankrollAt(seat, latest), latest);
        return latest.rolls;
    }
    // The Page plot: roll by roll, as ShowBankrollGraph; once the ring no longer holds the
    // rolls since `from`, or when they do not reach past the page's first roll (which
    // centres the range afresh on its bankroll), from the first roll of the latest one's
    // page.
    std::int32_t first = from + 1;
    // With the latest roll 1060 at position 10, the page began nine rolls earlier, at 1051.
    const std::int32_t page_first = latest.rolls - (latest.pos - PageFirst(latest.pos));
    if (latest.rolls - first >= kRingRolls || (page_first > first && !RangeCarriesOverPages(g)))
        first = page_first;
    std::int32_t redraw = 0;
    for (std::int32_t r = first; r <= latest.rolls; ++r) {
        const GraphMoment at = MomentOfRoll(r);
        const Money bankroll = BankrollAt(seat, at);
        g.GraphHigh = std::max(g.GraphHigh, bankroll);
        g.GraphLow = std::min(g.GraphLow, bankroll);
        // High and low are reset before the adjustment because it centres on their midpoint.
        if (at.pos == 1 || at.pos == 526) {
            g.GraphHigh = g.GraphLow = bankroll;
            AdjustRangeAt(g, true, bankroll, at);
            redraw = r;
            continue;
        }
        // Has to agree with ShowBankrollGraph's tests; a difference would make replayed rolls
        // leave another range than rolls taken one at a time.
        SetDisplayPtr(g, at);
        const std::int32_t y = GraphRow(g, bankroll);
        if (g.AdjustType != kManual && (y < 0 || y >= g.Height)) {
            AdjustRangeAt(g, false, bankroll, at);
            redraw = r;
        } else if (g.ShowRefLines && (g.DisplayPtr == g.RefRolls1 || g.DisplayPtr == g.RefRolls2)) {
            redraw = r;
        }
    }
    return redraw;
}

std::int32_t RefRingPosition(const BankrollGraph& g, std::int32_t ref_rolls) {
    return RefRingPosition(g, ref_rolls, LatestMoment());
}

std::int32_t RefRingPosition(const BankrollGraph& g, std::int32_t ref_rolls, GraphMoment at) {
    if (g.PlotType == kScrollPlot) {
        if (at.rolls < 526) return ref_rolls + 1;
        // Counts from the first roll shown and wraps: at position 10, ref_rolls 100 gives -414,
        // which in a ring of 1050 is 636, a hundred places after the first shown at 536.
        std::int32_t p = at.pos + ref_rolls - 524;
        if (p <= 0) p += kRingRolls;
        return p;
    }
    return at.pos <= 525 ? ref_rolls + 1 : ref_rolls + 526;
}

std::int32_t RollsDrawn(const BankrollGraph& g) {
    return RollsDrawn(g, LatestMoment());
}

std::int32_t RollsDrawn(const BankrollGraph& g, GraphMoment at) {
    if (g.PlotType == kScrollPlot) return at.rolls > 525 ? 525 : at.pos;
    return at.pos > 525 ? at.pos - 525 : at.pos;
}

Money GetRefY(const BankrollGraph& g, std::int32_t ref_x, bool get_avg) {
    const std::int32_t seat = std::clamp(g.ShownSeat, 0, kSeats - 1);
    // Here ref_x counts from 1, unlike the zero-based ref_rolls elsewhere; the clamp keeps the
    // index inside the page.
    std::int32_t p = std::clamp(ref_x, 1, 525);
    if (BankrollRingPos >= 526) p += 525;
    if (!get_avg) return BankrollRing[seat][p];
    return g.ShowAverage ? BankrollAverageRing[seat][p] : Invested[seat];
}

// A mid-grey ground gets light grey lines, since the usual mid grey would vanish on it.
std::int32_t GridColour(std::int32_t back) {
    return back == 0x808080 ? Rgb(192, 192, 192) : Rgb(128, 128, 128);
}

RefLabels DrawBRGraph(BankrollGraph& g, GraphCanvas& canvas) {
    return DrawBRGraph(g, canvas, LatestMoment());
}

RefLabels DrawBRGraph(BankrollGraph& g, GraphCanvas& canvas, GraphMoment at) {
    const std::int32_t seat = std::clamp(g.ShownSeat, 0, kSeats - 1);
    // The clamped seat is written back because DrawRefLine indexes the rings with ShownSeat
    // directly.
    g.ShownSeat = seat;
    canvas.Clear(g.Colours[0]);
    // A full drawing starts the stripes anew; a mark left from the last one would suppress those
    // on the left.
    g.LastStripeX = -1;
    if (g.ShowGridLines) {
        const std::int32_t grid = GridColour(g.Colours[0]);
        for (int i = 1; i <= 5; ++i) {
            // Five lines cut the height into six bands, matching the seven scale labels: a height
            // of 300 gives rows 49, 99, 149, 199 and 249.
            const std::int32_t y = i * g.Height / 6 - 1;
            canvas.Segment(0, y, g.Width - 1, y, 1, grid);
        }
    }
    // The line starts at the seat's first roll shown: a player seated mid-session has no
    // bankroll at the page's earlier rolls.
    std::int32_t x0 = -1, y0 = GraphRow(g, BankrollAt(seat, at)), a0 = 0;
    bool started = false;
    const ShownRange shown = ShownPositions(g.PlotType, at);
    std::int32_t p = shown.first;
    for (std::int32_t k = 0; k < shown.count; ++k, p = NextPosition(p)) {
        if (!HoldsSeatRoll(seat, p)) continue;
        // `k` also counts the positions skipped above, so a seat that joined late starts at its
        // true column and not at the left edge.
        const auto x1 = static_cast<std::int32_t>(std::floor(k * g.PixelsPerRoll));
        const std::int32_t y1 = GraphRow(g, BankrollRing[seat][p]);
        const std::int32_t a1 = GraphRow(g, ComparisonValue(g, p));
        // The first point has no predecessor, so it gets a level stub one column wide.
        if (!started) {
            started = true;
            x0 = x1 - 1;
            y0 = y1;
            a0 = a1;
        }
        DrawPoint(g, canvas, x0, y0, a0, x1, y1, a1);
        x0 = x1;
        y0 = y1;
        a0 = a1;
    }
    canvas.Pixel(x0, y0, g.Colours[1]);
    RefLabels labels;
    // Drawn after the curve, so the dotted lines lie over it. Each call also stores its RefValue,
    // which the difference below needs.
    if (g.ShowRefLines) {
        labels.value1 =
            DrawRefLine(g, canvas, g.RefRolls1, g.RefOnAverage1, g.RefValue1, g.Colours[2], at);
        labels.value2 =
            DrawRefLine(g, canvas, g.RefRolls2, g.RefOnAverage2, g.RefValue2, g.Colours[3], at);
        labels.roll1 = WholeAmount(g.FirstShownRoll + g.RefRolls1);
        labels.roll2 = WholeAmount(g.FirstShownRoll + g.RefRolls2);
        labels.rolls_difference = std::to_string(std::abs(g.RefRolls1 - g.RefRolls2));
        const std::int32_t n = RollsDrawn(g, at);
        // Both lines must have been reached, otherwise the difference stays blank; it is shown
        // without its sign.
        if (n >= g.RefRolls1 + 1 && n >= g.RefRolls2 + 1) {
            const Money d = g.RefValue1 - g.RefValue2;
            labels.bankroll_difference = WholeAmount(d < Money() ? -d : d);
        }
    }
    return labels;
}

void DrawNewSegment(BankrollGraph& g, GraphCanvas& canvas) {
    const std::int32_t seat = std::clamp(g.ShownSeat, 0, kSeats - 1);
    DrawNewSegment(g, canvas, LatestMoment(), Bankroll[seat]);
}

// Adds one roll to the picture already there, so scale and origin must not have changed since that
// was drawn. The first roll of a page needs a full drawing instead: its predecessor lies on the
// other page and x0 would fall left of the edge.
void DrawNewSegment(BankrollGraph& g, GraphCanvas& canvas, GraphMoment at, Money bankroll) {
    const std::int32_t seat = std::clamp(g.ShownSeat, 0, kSeats - 1);
    SetDisplayPtr(g, at);
    const std::int32_t pos = at.pos;
    const std::int32_t prev = PreviousPosition(pos);
    const auto x1 = static_cast<std::int32_t>(std::floor(g.DisplayPtr * g.PixelsPerRoll));
    const std::int32_t y1 = GraphRow(g, bankroll);
    const std::int32_t a1 = GraphRow(g, ComparisonValue(g, pos));
    // The seat's first roll (seated mid-session) starts the line here.
    const bool held = HoldsSeatRoll(seat, prev);
    const auto x0 =
        held ? static_cast<std::int32_t>(std::floor((g.DisplayPtr - 1) * g.PixelsPerRoll)) : x1 - 1;
    const std::int32_t y0 = held ? GraphRow(g, BankrollRing[seat][prev]) : y1;
    const std::int32_t a0 = held ? GraphRow(g, ComparisonValue(g, prev)) : a1;
    DrawPoint(g, canvas, x0, y0, a0, x1, y1, a1);
    // Marks the end of the line with a segment of no length, at the plot's thickness.
    canvas.Segment(x1, y1, x1, y1, g.PlotThickness, g.Colours[1]);
}

// Each scheme lists, in the order the drawing indexes them, the ground, the bankroll line, the two
// reference lines, and the fill above and below the comparison line.
const std::array<std::array<std::int32_t, kGraphColours>, 10> kGraphColourSchemes = {{
    {Rgb(0, 0, 0), Rgb(0, 255, 0), Rgb(255, 0, 0), Rgb(255, 255, 0), Rgb(0, 128, 128),
     Rgb(128, 0, 128)},
    {Rgb(0, 255, 255), Rgb(0, 0, 0), Rgb(0, 0, 0), Rgb(255, 0, 255), Rgb(0, 0, 255),
     Rgb(255, 0, 0)},
    {Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(0, 128, 128), Rgb(128, 0, 128), Rgb(0, 0, 255),
     Rgb(255, 0, 0)},
    {Rgb(255, 0, 0), Rgb(255, 255, 255), Rgb(0, 255, 255), Rgb(255, 255, 0), Rgb(0, 0, 255),
     Rgb(0, 0, 0)},
    {Rgb(0, 255, 128), Rgb(0, 0, 128), Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 255),
     Rgb(255, 0, 0)},
    {Rgb(255, 255, 80), Rgb(0, 0, 0), Rgb(0, 128, 0), Rgb(255, 0, 0), Rgb(0, 0, 255),
     Rgb(255, 0, 0)},
    {Rgb(0, 0, 255), Rgb(255, 255, 255), Rgb(255, 0, 0), Rgb(255, 255, 0), Rgb(0, 255, 255),
     Rgb(0, 0, 0)},
    {Rgb(128, 128, 128), Rgb(255, 255, 255), Rgb(0, 0, 255), Rgb(128, 0, 0), Rgb(0, 128, 128),
     Rgb(0, 0, 0)},
    {Rgb(200, 180, 119), Rgb(255, 255, 255), Rgb(255, 0, 0), Rgb(0, 128, 128), Rgb(128, 128, 0),
     Rgb(0, 0, 0)},
    {Rgb(138, 91, 56), Rgb(255, 255, 255), Rgb(255, 0, 0), Rgb(255, 255, 0), Rgb(185, 159, 83),
     Rgb(0, 0, 0)},
}};

// The test for non-finite input comes first because a NaN would pass through the clamp and its
// conversion to an integer is undefined. Input of 600 gives 525 and -3 gives 0, which the caption
// shows as all rolls.
std::int32_t AverageRollsFromInput(double typed) {
    if (!std::isfinite(typed)) return 0;
    return static_cast<std::int32_t>(std::nearbyint(std::clamp(typed, 0.0, 525.0)));
}

std::string MovingAverageCaption(std::int32_t rolls) {
    return rolls > 0 ? std::to_string(rolls) + " roll avg" : "All rolls avg";
}

std::int32_t PrintedFirstRoll(const BankrollGraph& g, bool as_displayed) {
    if (as_displayed) return g.FirstShownRoll;
    const std::int32_t n = SessionRolls();
    // Rounds up to the page holding the latest roll: 525 rolls give page 1 and 526 give page 2,
    // starting at roll 526.
    const std::int32_t k = n == 0 ? 1 : (n + 524) / 525;
    return 525 * k - 524;
}

std::int32_t PrintedFirstPosition(const BankrollGraph& g, bool as_displayed) {
    const std::int32_t pos = BankrollRingPos;
    // The ring position that goes with PrintedFirstRoll's roll number. The scroll case follows
    // ShownPositions, including the wrapped start: position 10 after 1060 rolls gives 536.
    if (as_displayed && g.PlotType == kScrollPlot) {
        if (pos > 524) return pos - 524;
        if (SessionRolls() >= 526) return pos + 526;
        return 1;
    }
    return pos <= 525 ? 1 : 526;
}

}  // namespace marlowen

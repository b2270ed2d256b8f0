/*
 * Prints the names, payoff captions and progress marks of the six centre groups, and the amount
 * written on a bet. Positions are fixed table units; SlotMap and MarkPoint turn them into pixels,
 * so one set of figures serves both the turned table and the upright window columns.
 * DrawTableBetLabels prints the names first, then the captions in one colour, and for group 6 ends
 * with empty Repeater circles. The mark routines read the shared game counters and bit masks at
 * the moment of drawing. They put the surface's fill transparency back, but leave its colours
 * changed.
 */
#include <cmath>
#include <memory>

#include "base/helpers.h"
#include "bets/settle.h"
#include "bets/state.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "platform/qt/surface_qt.h"
#include "table/draw/colors.h"
#include "table/draw/draw_common_qt.h"
#include "table/draw/figures.h"
#include "table/draw/labels.h"
#include "table/draw/state.h"
#include "table/draw/text.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"

namespace marlowen {

using platform::Colour;
using platform::Surface;

namespace {

using draw_common::C;

// Where a centre slot puts a table point: slot 0 through the view, 1..6 the window's
// columns, 137 units apart and unturned.
struct SlotMap {
    // The offsets stay 0 for slot 0, because Map then goes through the current view and never
    // reads them.
    std::int32_t slot;
    double ox = 0, oy = 0;
    explicit SlotMap(std::int32_t s) : slot(s) {
        if (slot != 0) {
            // Slot 1 shifts by 137 - 682 = -545 units, so a box whose left edge is at x 560 starts
            // 15 units into the window; slot 2 shifts by -408 and starts at 152. The rounding to
            // whole pixels matches SlotView, which keeps the labels aligned with the boxes drawn
            // there.
            ox = RoundEven(TableScaleX * (137.0 * slot - 682));
            oy = RoundEven(TableScaleY * -120.0);
        }
    }
    PixelPoint Map(double x, double y) const {
        if (slot == 0) return CurrentView().Map(x, y);
        return {x * TableScaleX + ox, y * TableScaleX + oy};
    }
    // Text is turned in tenths of a degree, so a table angle of 180 becomes 1800.
    std::int32_t Escapement() const { return slot == 0 ? TableAngle * 10 : 0; }
};

// One fixed text with its position and height in table units. The text is only a borrowed pointer,
// so whatever it points to must stay alive until the label has been printed.
struct Label {
    const char* text;
    double x, y, h;
    std::int32_t weight;
    bool table_font;  // TableFontName, else Arial
    int colour;
};

// Position and height are both scaled here, so a label keeps its proportion to the box around it:
// a height of 26 at a scale of 1.5 prints at 39 pixels.
void PrintLabel(Surface& s, const SlotMap& m, const Label& l) {
    s.SetForeColor(C(l.colour));
    const PixelPoint p = m.Map(l.x, l.y);
    PrintRotatedText(s, l.text, static_cast<float>(p.x), static_cast<float>(p.y),
                     l.table_font ? TableFontName : "Arial", RoundEven(TableScaleX * l.h), l.weight,
                     m.Escapement(), 0, 0, 0);
}

// clang-format off
constexpr Label kGroup1[] = {
    {"Seven", 587, 142, 26, 400, true, 25}, {"Any Craps", 566, 189, 24, 100, true, 26},
    {"Horn", 594, 422, 24, 400, true, 30},
};
// Only the rows that stay the same under every CornerBetOption are listed here; DrawTableBetLabels
// picks the two rows above them.
constexpr Label kGroup3Tail[] = {
    {"Left Field", 578, 229, 20, 400, true, 23}, {"2  3  4", 594, 249, 20, 400, true, 23},
    {"Center Field", 565, 291, 20, 400, true, 23}, {"4  9 10", 590, 311, 20, 400, true, 23},
    {"Right Field", 571, 355, 20, 400, true, 23}, {"10 11 12", 582, 375, 20, 400, true, 23},
    {"World", 593, 416, 22, 400, true, 29},
};
constexpr Label kGroup4[] = {
    {"2", 569, 137, 15, 300, true, 35}, {"3", 594, 137, 15, 300, true, 35},
    {"4", 619, 137, 15, 300, true, 35}, {"5", 644, 137, 15, 300, true, 35},
    {"6", 669, 137, 15, 300, true, 35}, {"All Small", 580, 161, 20, 400, true, 35},
    {"8", 569, 208, 15, 300, true, 36}, {"9", 594, 208, 15, 300, true, 36},
    {"10", 614, 208, 15, 300, true, 36}, {"11", 640, 208, 15, 300, true, 36},
    {"12", 665, 208, 15, 300, true, 36}, {"All Tall", 589, 232, 20, 400, true, 36},
    {"Make All", 581, 281, 20, 400, true, 37}, {"4 Rolls No 7", 565, 327, 20, 400, true, 38},
    {"7 Point 7", 581, 373, 20, 400, true, 39}, {"Point 7", 591, 419, 20, 400, true, 40},
};
// The small two-digit pairs stand in the order of the bits of HotRollerWays: 13, 22, then 14, 23,
// then 15, 24, 33 and so on. The dots of kHotRollerWays sit on these pairs, so moving a pair means
// moving its dot as well.
constexpr Label kGroup5[] = {
    {"4", 566, 135, 15, 300, true, 43}, {"5", 588, 135, 15, 300, true, 43},
    {"6", 609, 135, 15, 300, true, 43}, {"8", 630, 135, 15, 300, true, 43},
    {"9", 651, 135, 15, 300, true, 43}, {"10", 667, 135, 15, 300, true, 43},
    {"Fire", 601, 161, 24, 400, true, 43},
    {"4", 567, 202, 15, 300, true, 43}, {"5", 588, 202, 15, 300, true, 43},
    {"6", 609, 202, 15, 300, true, 43}, {"8", 630, 202, 15, 300, true, 43},
    {"9", 651, 202, 15, 300, true, 43}, {"10", 667, 202, 15, 300, true, 43},
    {"13", 566, 219, 12, 300, false, 43}, {"22", 566, 229, 12, 300, false, 43},
    {"14", 587, 219, 12, 300, false, 43}, {"23", 587, 229, 12, 300, false, 43},
    {"15", 608, 219, 12, 300, false, 43}, {"24", 608, 229, 12, 300, false, 43},
    {"33", 608, 239, 12, 300, false, 43},
    {"26", 629, 219, 12, 300, false, 43}, {"35", 629, 229, 12, 300, false, 43},
    {"44", 629, 239, 12, 300, false, 43},
    {"36", 650, 219, 12, 300, false, 43}, {"45", 650, 229, 12, 300, false, 43},
    {"46", 671, 219, 12, 300, false, 43}, {"55", 671, 229, 12, 300, false, 43},
    {"Hot Roller", 570, 259, 22, 400, true, 43}, {"Sharp Shooter", 566, 319, 17, 400, true, 41},
    {"Ride The Line", 571, 400, 16, 400, true, 42},
};
constexpr Label kGroup6[] = {
    {"2", 572, 147, 24, 300, true, 44}, {"12", 653, 147, 24, 300, true, 44},
    {"3", 572, 203, 24, 300, true, 44}, {"11", 653, 203, 24, 300, true, 44},
    {"4", 572, 259, 24, 300, true, 44}, {"10", 653, 259, 24, 300, true, 44},
    {"5", 572, 315, 24, 300, true, 44}, {"9", 663, 315, 24, 300, true, 44},
    {"6", 572, 371, 24, 300, true, 44}, {"8", 663, 371, 24, 300, true, 44},
    {"Repeater", 572, 420, 24, 400, true, 44},
};
// clang-format on

// The measuring picture: captions are measured at 96 dots per inch, whatever the screen.
Surface& Measurer() {
    // Made on the first call and kept until the program ends. Its 8 by 8 size does not matter,
    // since it is only asked for text widths and never drawn on.
    static std::unique_ptr<platform::QtSurface> s = std::make_unique<platform::QtSurface>(8, 8);
    return *s;
}

// The font is set on the measuring picture before the width is read. The result does not depend on
// the table's scale, which lets callers treat it as table units.
std::int32_t MeasureArial(const std::string& text, double points) {
    Surface& m = Measurer();
    PictureFont font(m, "Arial", points, false);
    return m.TextWidth(text);
}

// One payoff caption centred on `centre` at design y `y`.
void PrintCaption(Surface& s, const SlotMap& m, const std::string& caption, double points,
                  bool width_test, double centre, double y, double height) {
    // A caption that failed the width test comes back empty and nothing is printed, so the cell
    // stays blank instead of running into its neighbour.
    const MeasuredCaption mc = MeasurePayoffCaption(caption, points, width_test);
    if (mc.text.empty()) return;
    // Centring happens in table units, before the view turns the point, so the text stays centred
    // along its own direction at any angle. The halving is whole: a width of 41 around centre 593
    // starts at 573.
    const double x = centre - (mc.width / 2);
    const PixelPoint p = m.Map(x, y);
    PrintRotatedText(s, mc.text, static_cast<float>(p.x), static_cast<float>(p.y), "Arial",
                     RoundEven(TableScaleX * height), 400, m.Escapement(), 0, 0, 0);
}

// The row comes from seat 4's chip spot whichever seats are playing, because a caption is printed
// once per bet and not once per seat. dy then nudges it to the wanted line.
void KindCaption(Surface& s, const SlotMap& m, std::int32_t k, double points, bool test,
                 double centre, double dy) {
    PrintCaption(s, m, PayoffRowText(Payoff[k]), points, test, centre, ChipPosY[4][k] + dy, 14);
}

}  // namespace

// The measured width is returned even when the text is dropped. The limit is inclusive, so 57 is
// kept and 58 is not; a half cell of the centre box is about 64 units wide, which leaves a few
// units on either side.
MeasuredCaption MeasurePayoffCaption(const std::string& caption, double points, bool width_test) {
    const std::int32_t w = MeasureArial(caption, points);
    if (width_test && w > 57) return {"", w};
    return {caption, w};
}

void DrawTableBetLabels(Surface& target, std::int32_t group, std::int32_t slot) {
    // An unknown group leaves the surface untouched, its text colour included.
    if (group < 1 || group > 6) return;
    const SlotMap m(slot);
    // The lambda is generic because the label tables are arrays of different lengths.
    auto labels = [&](const auto& rows) {
        for (const Label& l : rows) PrintLabel(target, m, l);
    };
    switch (group) {
        case 1:
            labels(kGroup1);
            break;
        case 2:
            // With the hop bets shown as dice the seventeen names are left out, while the "Hop"
            // title below is printed either way.
            if (!HopBetsAsDice) {
                for (std::int32_t k = 64; k <= 80; ++k) {
                    // The name is measured at 8 points to centre it 6 units right of seat 1's chip
                    // spot. The halving drops a fraction: a width of 31 moves the start 15 units
                    // left.
                    const std::int32_t w = MeasureArial(BetName[k], 8);
                    // The label keeps only a pointer, so this string has to live until PrintLabel
                    // returns.
                    const std::string text = BetName[k];
                    Label l{text.c_str(),
                            double(ChipPosX[1][k] + 6 - w / 2),
                            double(ChipPosY[4][k] - 19),
                            16,
                            400,
                            false,
                            44};
                    PrintLabel(target, m, l);
                }
            }
            PrintLabel(target, m, {"Hop", 573, 428, 20, 400, true, 44});
            break;
        case 3:
            // Option 2 puts Big 6 and Big 8 in the top row in place of Midway; option 3 puts them
            // in the second row in place of Over 7 and Under 7. With any other value both rows
            // keep their usual bets and the Big bets are absent.
            if (CornerBetOption == 2) {
                PrintLabel(target, m, {"Big 6", 567, 140, 20, 400, true, 31});
                PrintLabel(target, m, {"Big 8", 630, 140, 20, 400, true, 32});
            } else {
                PrintLabel(target, m, {"Midway", 586, 135, 20, 400, true, 24});
                PrintLabel(target, m, {"6 7 8", 600, 155, 20, 400, true, 24});
            }
            if (CornerBetOption == 3) {
                PrintLabel(target, m, {"Big 6", 567, 185, 20, 400, true, 31});
                PrintLabel(target, m, {"Big 8", 630, 185, 20, 400, true, 32});
            } else {
                PrintLabel(target, m, {"Over 7", 570, 189, 14, 400, true, 33});
                PrintLabel(target, m, {"Under 7", 629, 189, 14, 400, true, 34});
            }
            labels(kGroup3Tail);
            break;
        case 4:
            labels(kGroup4);
            break;
        case 5:
            labels(kGroup5);
            break;
        case 6:
            labels(kGroup6);
            break;
    }
    // The payoff captions.
    target.SetForeColor(C(45));
    // The names each set their own colour, so the caption colour is set only after they are done.
    // It then holds for the whole switch, because the caption helpers do not change it.
    switch (group) {
        case 1:
            // Captions centred near 593 and 656 belong to the left and right halves of the box,
            // which is divided at 624, and must pass the width test.
            for (std::int32_t k : {53, 56, 58, 60}) KindCaption(target, m, k, 7, true, 593, -3);
            for (std::int32_t k : {54, 55, 57, 61}) KindCaption(target, m, k, 7, true, 656, -3);
            // These two bets span the whole 127 units of the box, so the half-cell limit is not
            // applied.
            for (std::int32_t k : {59, 62}) KindCaption(target, m, k, 7, false, 624, -3);
            break;
        case 2:
            // Hop cells are smaller, hence the 6 point measure and the lower height of 12. The
            // centre follows the chip spot of each bet and not a fixed column.
            for (std::int32_t k = 64; k <= 80; ++k)
                PrintCaption(target, m, PayoffRowText(Payoff[k]), 6, true, ChipPosX[1][k] + 7,
                             ChipPosY[4][k] - 2, 12);
            break;
        case 3:
            // This follows the same choice as the names above: bets 50 and 51 appear with option 2
            // or 3, and bets 82 and 83 give way only to option 3. With option 2 all four captions
            // are drawn, in two rows.
            if (CornerBetOption == 2 || CornerBetOption == 3) {
                KindCaption(target, m, 50, 7, true, 592, -3);
                KindCaption(target, m, 51, 7, true, 656, -3);
            }
            if (CornerBetOption != 3) {
                KindCaption(target, m, 82, 7, true, 592, -3);
                KindCaption(target, m, 83, 7, true, 656, -3);
            }
            for (std::int32_t k : {84, 85, 86}) KindCaption(target, m, k, 7, true, 624, -1);
            break;
        case 4:
            // Bet 92 is missing from this list because it has two payoffs, which are printed side
            // by side just below.
            for (std::int32_t k : {88, 89, 90, 91, 93})
                KindCaption(target, m, k, 6, false, 624, -3);
            PrintCaption(target, m, PayoffRowText(SevenPoint7Payoff[1]), 6, true, 593,
                         ChipPosY[4][92] - 3, 14);
            PrintCaption(target, m, PayoffRowText(SevenPoint7Payoff[2]), 6, true, 656,
                         ChipPosY[4][92] - 3, 14);
            break;
        case 6:
            for (std::int32_t k = 98; k <= 102; ++k) KindCaption(target, m, k, 7, true, 592, -3);
            for (std::int32_t k = 103; k <= 107; ++k) KindCaption(target, m, k, 7, true, 656, -3);
            // The marks do not go through the view, so on the table they need the picture origin
            // passed in. In a window column the slot's offsets are already whole numbers and the
            // cast loses nothing. The final 0 asks for empty circles whatever has been rolled.
            DrawRepeaterMarks(
                target, slot == 0 ? RoundEven(PictureOriginX()) : static_cast<std::int32_t>(m.ox),
                slot == 0 ? RoundEven(PictureOriginY()) : static_cast<std::int32_t>(m.oy),
                slot != 0, 0);
            break;
        default:
            break;
    }
}

namespace {

// The centre of one dot or ring, in table units.
struct Mark {
    double x, y;
};
// clang-format off
struct Cluster {
    // The circles of one total. Only the first n entries of c are meaningful and the rest are
    // zero, so loops must stop at n. There are as many circles as the total up to 6, and 14 minus
    // the total from 8 on: 9 has 5 and 12 has 2.
    int total, n;
    Mark c[6];
};
constexpr Cluster kRepeater[10] = {
    {2, 2, {{602, 159}, {610, 159}}},
    {12, 2, {{637, 159}, {645, 159}}},
    {3, 3, {{606, 211}, {602, 219}, {610, 219}}},
    {11, 3, {{641, 211}, {637, 219}, {645, 219}}},
    {4, 4, {{602, 267}, {610, 267}, {602, 275}, {610, 275}}},
    {10, 4, {{637, 267}, {645, 267}, {637, 275}, {645, 275}}},
    {5, 5, {{602, 323}, {610, 323}, {598, 331}, {606, 331}, {614, 331}}},
    {9, 5, {{637, 323}, {645, 323}, {633, 331}, {641, 331}, {649, 331}}},
    {6, 6, {{598, 379}, {606, 379}, {614, 379}, {598, 387}, {606, 387}, {614, 387}}},
    {8, 6, {{633, 379}, {641, 379}, {649, 379}, {633, 387}, {641, 387}, {649, 387}}},
};
// The index is the bit number in HotRollerWays, and the order must also agree with the bit groups
// of kWays in DrawShooterBetMarks.
constexpr Mark kHotRollerWays[14] = {
    {572.5, 225}, {572.5, 235}, {593, 225}, {593, 235}, {613.5, 225}, {613.5, 235}, {613.5, 245},
    {635, 225}, {635, 235}, {635, 245}, {655.5, 225}, {655.5, 235}, {677, 225}, {677, 235},
};
// clang-format on

// A table point of the mark routines: the view without its origin, or scale alone.
PixelPoint MarkPoint(std::int32_t ox, std::int32_t oy, std::int32_t upright, double x, double y) {
    // Upright marks ignore the table's angle. Otherwise x and y are mixed by the turning factors,
    // with opposite signs on the two sine terms, and the offset is added afterwards, so it must
    // already be in turned pixels.
    if (upright != 0) return {ox + x * TableScaleX, oy + y * TableScaleY};
    return {ox + (x * ScaleXCos + y * ScaleYSin), oy + (y * ScaleYCos - x * ScaleXSin)};
}

// Whether this gives an outline or a filled disc depends on the fill state the caller has set on
// the surface.
void RingAt(Surface& s, PixelPoint p, double radius, Colour colour) {
    s.Circle(RoundEven(p.x), RoundEven(p.y), radius, colour);
}

}  // namespace

void DrawRepeaterMarks(Surface& target, std::int32_t offset_x, std::int32_t offset_y,
                       std::int32_t upright, std::int32_t show_counts) {
    const bool kept = target.FillTransparent();
    target.SetFillColor(C(44));
    for (const Cluster& cl : kRepeater) {
        for (int i = 1; i <= cl.n; ++i) {
            // Circle i is filled once its total has been rolled at least i times: a count of 3 for
            // the total 4 fills three of its four circles. A higher count than there are circles
            // just fills them all.
            target.SetFillTransparent(!(show_counts != 0 && RepeaterCount[cl.total] >= i));
            RingAt(target, MarkPoint(offset_x, offset_y, upright, cl.c[i - 1].x, cl.c[i - 1].y),
                   4 * TableScaleX, C(44));
        }
    }
    target.SetFillTransparent(kept);
}

void DrawSmallTallMarks(Surface& target, std::int32_t offset_x, std::int32_t offset_y,
                        std::int32_t upright) {
    const bool kept = target.FillTransparent();
    target.SetFillTransparent(true);
    target.SetDrawWidth(2);
    // The bit number is the dice total itself. The formula steps 25 units per total, from 573 for
    // 2 to 673 for 6, to follow the printed numbers.
    for (int t = 2; t <= 6; ++t)
        if (SmallTallMask & (1 << t))
            RingAt(target, MarkPoint(offset_x, offset_y, upright, 25 * t + 523, 144),
                   10 * TableScaleX, C(35));
    // The second row starts over at 573.5 for 8 and ends at 673.5 for 12. Bit 7 is looked at by
    // neither loop.
    for (int t = 8; t <= 12; ++t)
        if (SmallTallMask & (1 << t))
            RingAt(target, MarkPoint(offset_x, offset_y, upright, 25 * t + 373.5, 215),
                   10 * TableScaleX, C(36));
    // A count of 0 draws nothing, and the second test caps the row at four dots should the count
    // run higher.
    for (int k = 1; k <= FourRollsCount && k <= 4; ++k)
        RingAt(target, MarkPoint(offset_x, offset_y, upright, 34 * k + 556, 324), 2 * TableScaleX,
               C(37));
    // The line width goes to 1 and not to its earlier value, so a caller that uses another width
    // has to set it again.
    target.SetDrawWidth(1);
    target.SetFillTransparent(kept);
}

void DrawShooterBetMarks(Surface& target, std::int32_t offset_x, std::int32_t offset_y,
                         std::int32_t upright) {
    const bool kept = target.FillTransparent();
    target.SetFillTransparent(false);
    target.SetFillColor(C(43));
    // One filled dot for each way already rolled; bits 0 to 13 match the rows of kHotRollerWays.
    for (int b = 0; b < 14; ++b)
        if (HotRollerWays & (1 << b))
            RingAt(target,
                   MarkPoint(offset_x, offset_y, upright, kHotRollerWays[b].x, kHotRollerWays[b].y),
                   4 * TableScaleX, C(43));
    target.SetFillTransparent(kept);
    target.SetDrawWidth(2);
    // Each mask holds the ways of one number, in the order 4, 5, 6, 8, 9, 10. The 4 has two ways
    // (bits 0 and 1, 0x3) and the 6 has three (bits 4 to 6, 0x70).
    static constexpr std::int32_t kWays[6] = {0x3, 0xC, 0x70, 0x380, 0xC00, 0x3000};
    const bool ring_kept = target.FillTransparent();
    // The rings go round printed numbers, so they must stay hollow or they would cover them.
    target.SetFillTransparent(true);
    for (int i = 0; i < 6; ++i) {
        // A number is ringed only when all its ways are in. With HotRollerWays at 0x13 the 4 is
        // complete and gets its ring, while the 6 has one way of three and gets only a dot.
        if ((HotRollerWays & kWays[i]) == kWays[i])
            RingAt(target, MarkPoint(offset_x, offset_y, upright, 21 * i + 571, 209),
                   10 * TableScaleX, C(43));
        // FireMask counts positions and not dice totals: bit 0 is the 4 and bit 5 is the 10. The
        // columns are the same as for the row below, 571 to 676 in steps of 21.
        if (FireMask & (1 << i))
            RingAt(target, MarkPoint(offset_x, offset_y, upright, 21 * i + 571, 142),
                   10 * TableScaleX, C(43));
    }
    target.SetFillTransparent(ring_kept);
    target.SetDrawWidth(1);
    const std::int32_t esc = upright != 0 ? 0 : 10 * TableAngle;
    auto count = [&](int colour, const std::string& text, double x, double y) {
        target.SetForeColor(C(colour));
        const PixelPoint p = MarkPoint(offset_x, offset_y, upright, x, y);
        PrintRotatedText(target, text, static_cast<float>(p.x), static_cast<float>(p.y), "Arial",
                         RoundEven(16 * TableScaleX), 400, esc, 0, 0, 0);
    };
    // A second digit makes the text wider, so its start moves 5 units left, from 583 to 578, to
    // keep it roughly centred. The passes line does the same with 4 units.
    count(41, "points won: " + std::to_string(ShooterPoints), ShooterPoints > 9 ? 578 : 583, 337);
    count(42, "passes: " + std::to_string(RideTheLineWins), RideTheLineWins > 9 ? 589 : 593, 417);
}

void DrawBetAmountLabel(Surface& target, std::int32_t seat, std::int32_t bet, std::int32_t slot) {
    PixelPoint centre;
    if (slot == 0) {
        centre = CurrentView().Map(ChipPosX[seat][bet], ChipPosY[seat][bet]);
    } else {
        const SlotMap m(slot);
        centre = m.Map(ChipPosX[seat][bet], ChipPosY[seat][bet]);
    }
    // The amount decides the font size, and the font has to be set before the text is measured,
    // since the box is built from W and H.
    const Money A = Bets[seat][bet];
    PictureFont font(target, "Arial", BetAmountFontSize(CheckRadius, A), false);
    const std::string text = FormatNumberWithCommas(A);
    const std::int32_t W = target.TextWidth(text), H = target.TextHeight(text);
    // The text's top left corner is placed so that the text is centred on the chip spot. The label
    // stays upright even on a turned table, as only the centre point goes through the view.
    const std::int32_t x1 = RoundEven(centre.x - W / 2.0), y1 = RoundEven(centre.y - H / 2.0);
    const std::int32_t state = BetWorkingState[seat][bet];
    const Colour contrast = static_cast<Colour>(ContrastTextColor(SeatColor[seat]));
    Colour frame;
    // State 2 gives a green frame and -1 a red one at any time. Other states show colour only
    // while no point is set and the state differs from the bet's entry in WorkOnComeOut: with that
    // entry 0 and state 1 the frame is green, and once PointNumber is set it turns to the plain
    // contrast colour.
    if (state == 2)
        frame = platform::RGB(0, 255, 0);
    else if (state == -1)
        frame = platform::RGB(255, 0, 0);
    else if (state == WorkOnComeOut[0][bet] || PointNumber != 0)
        frame = contrast;
    else
        frame = state == 1 ? platform::RGB(0, 255, 0) : platform::RGB(255, 0, 0);
    FillBox(target, x1 - 2, y1 + 1, x1 + W + 2, y1 + H - 1, static_cast<Colour>(SeatColor[seat]));
    // Drawn over the same rectangle after the fill, since the fill would otherwise cover the inner
    // part of the frame.
    OutlineBox(target, x1 - 2, y1 + 1, x1 + W + 2, y1 + H - 1, frame, 2);
    // Bets 37 to 42 get an extra square over the box's top left corner. Its size follows the chip
    // with a floor of 3: a CheckRadius of 18 gives 5, while 9 gives 2 and is raised to 3.
    if (bet >= 37 && bet <= 42) {
        const std::int32_t h = std::max(3, CheckRadius / 3 - 1);
        FillBox(target, x1 - 5, y1 - 2, x1 - 3 + h, y1 + h, contrast);
    }
    // The text goes on last, so neither the box nor the corner square can cover it.
    target.SetForeColor(contrast);
    target.SetTextPosition(x1, y1);
    target.Print(text);
}

}  // namespace marlowen

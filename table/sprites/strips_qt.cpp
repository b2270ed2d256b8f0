// The sprite strips: checks in seven sets with their labels, the blank rail check, the
// ON / OFF / BUY / LAY lammers, the blinking ring cells, and the blits that lay them
// on the table. Also the stored pictures drawn once: the tool bitmap (scratch corner
// and recorder cells) and the dice stock.
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>

#include "base/errors.h"
#include "dice/state.h"
#include "dice/windows.h"
#include "game/state.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/state.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/sprites/pictures.h"
#include "table/sprites/sprite_tools.h"

namespace marlowen {

using platform::Colour;
using platform::RasterOp;
using platform::RGB;
using platform::Surface;

// These are plain pointers into the Pictures object that Owned returns. They stay null until
// EnsureSpritePictures runs and must not be deleted by whoever uses them.
platform::Surface* picTools = nullptr;
platform::Surface* picDiceStock = nullptr;
platform::Surface* picDiceBuild = nullptr;
platform::Surface* picDiceRotate = nullptr;
platform::Surface* picDiceMask = nullptr;
platform::Surface* picDieBuild = nullptr;
platform::Surface* picDieMask = nullptr;
platform::Surface* picSpotlight = nullptr;

namespace {

// Owns the surfaces behind the global pointers. The tool picture and the dice stock exist twice:
// tool_bitmap and dice_stock_bitmap are drawn once and then only read, while tools and dice_stock
// are the working copies, refreshed from them by a blit.
struct Pictures {
    std::unique_ptr<Surface> checks, lammers, tools, tool_bitmap, dice_stock, dice_stock_bitmap;
    std::unique_ptr<Surface> dice_build, dice_rotate, dice_mask, die_build, die_mask, spotlight;
};

// The static is built on the first call and lives until the program ends, so the global pointers
// taken from it stay valid for the whole run.
Pictures& Owned() {
    static Pictures pictures;
    return pictures;
}

std::unique_ptr<Surface> Make(std::int32_t w, std::int32_t h, Colour back, bool smooth) {
    auto s = platform::MakeSurface(w, h);
    s->SetBackColor(back);
    s->SetSmoothing(smooth);
    return s;
}

// --- the tool bitmap: black, with the three recorder cells (a grey panel, two dice on
// the left, a disc on the right, and arrows between them)
constexpr std::int32_t kToolWidth = 528;
// The recorder cells end at row 428 + 26 = 454 and column 403 + 51 = 454, inside the bitmap.
// Sprite painting uses the same picture from its top-left corner and must stay clear of the block
// that begins at (403, 378), because DrawRecorderIndicator copies the cells from there.
constexpr std::int32_t kToolHeight = 458;

// A recorder cell's measures are drawn `scale` times over (1 in the tool bitmap; the
// screen's ratio for the sign on a scaled screen), whole pixels from (x, y).
struct CellPen {
    // Each measure is scaled and rounded from the cell's own corner, not from the previous part,
    // so rounding errors do not add up across the cell. At scale 2 the offset 40 lands at x + 80.
    double scale;
    std::int32_t x, y;
    std::int32_t X(double v) const { return x + RoundEven(v * scale); }
    std::int32_t Y(double v) const { return y + RoundEven(v * scale); }
    std::int32_t L(double v) const { return RoundEven(v * scale); }
};

// With x1 = 29 and x2 = 19 the direction is -1: the shaft covers 19 to 29, the tip lies at 17 and
// the base of the head at 22. Swapping the two ends turns the arrow round.
void Arrow(Surface& s, const CellPen& c, int x1, int x2, int y, Colour colour) {
    // A shaft from x1 to x2 with its head at x2.
    const int dir = x2 > x1 ? 1 : -1;
    FillBox(s, c.X(std::min(x1, x2)), c.Y(y) - c.L(1), c.X(std::max(x1, x2)), c.Y(y), colour);
    FillPolygon(s,
                {{c.X(x2 + dir * 2), c.Y(y)},
                 {c.X(x2 - dir * 3), c.Y(y - 4)},
                 {c.X(x2 - dir * 3), c.Y(y + 4)}},
                colour);
}

void SmallPanelDie(Surface& s, const CellPen& c, int x, int y, int face) {
    // DrawSmallDie writes the side it really used back into its size argument, so it needs a
    // variable; the result is not used here.
    std::int32_t size = c.L(9);
    DrawSmallDie(s, face, c.X(x), c.Y(y), size, RGB(255, 255, 255), RGB(0, 0, 0));
}

void RecorderCell(Surface& s, const CellPen& c, int kind) {
    const int w = c.L(kRecorderCellWidth), h = c.L(kRecorderCellHeight);
    const int x = c.x, y = c.y;
    // The light top and left edges and the dark bottom and right edges make the panel look raised.
    // The dark edges come last and therefore own the two corners they share with the light ones.
    FillBox(s, x, y, x + w - 1, y + h - 1, RGB(192, 192, 192));
    FillBox(s, x, y, x + w - 1, y + c.L(1) - 1, RGB(255, 255, 255));
    FillBox(s, x, y, x + c.L(1) - 1, y + h - 1, RGB(255, 255, 255));
    FillBox(s, x, y + h - c.L(1), x + w - 1, y + h - 1, RGB(96, 96, 96));
    FillBox(s, x + w - c.L(1), y, x + w - 1, y + h - 1, RGB(96, 96, 96));
    SmallPanelDie(s, c, 3, 3, 5);
    SmallPanelDie(s, c, 8, 14, 2);
    // The disc: a dark platter with a light label and a spindle hole.
    const double cx = x + 40 * c.scale, cy = y + 12.5 * c.scale;
    // Smoothing is on for the round disc only and goes off again before the arrows, which keep
    // hard edges. The surface is left unsmoothed whatever its setting was on entry.
    s.SetSmoothing(true);
    s.SetFillColor(RGB(40, 40, 48));
    s.Circle(cx, cy, 9.5 * c.scale, RGB(20, 20, 20));
    s.SetFillColor(RGB(200, 170, 60));
    s.Circle(cx, cy, 3.5 * c.scale, RGB(200, 170, 60));
    s.SetFillColor(RGB(0, 0, 0));
    s.Circle(cx, cy, 1 * c.scale, RGB(0, 0, 0));
    s.SetSmoothing(false);
    const Colour black = RGB(0, 0, 0), red = RGB(220, 0, 0);
    if (kind == 0) {  // pop-up source while recording: to the dice above, to the disc below
        Arrow(s, c, 29, 19, 8, black);
        Arrow(s, c, 19, 29, 17, red);
    } else if (kind == 1) {  // rolls come from a file
        Arrow(s, c, 29, 19, 13, black);
    } else {  // recording
        Arrow(s, c, 19, 29, 13, red);
    }
}

// The cells' tops in the tool bitmap, by kind.
constexpr std::int32_t kRecorderCellTop[3] = {378, 403, 428};

void DrawToolBitmap(Surface& s) {
    s.SetBackColor(RGB(0, 0, 0));
    for (int kind = 0; kind < 3; ++kind)
        RecorderCell(s, CellPen{1, kRecorderCellX, kRecorderCellTop[kind]}, kind);
}

// --- the dice stock: a bowl of red dice seen from above, on black
constexpr std::int32_t kDiceStockSide = 72;

void DrawDiceStock(Surface& s) {
    s.SetBackColor(RGB(0, 0, 0));
    s.SetSmoothing(true);
    s.SetFillColor(RGB(92, 52, 24));
    s.Circle(35.5, 35.5, 34, RGB(60, 32, 12));
    s.SetFillColor(RGB(40, 96, 48));
    s.Circle(35.5, 35.5, 27, RGB(70, 40, 18));
    s.SetSmoothing(false);
    // Each triple is left, top and face. Later dice lie over earlier ones where they overlap, as
    // the last one at (30, 52) does with the third at (20, 38).
    const int places[5][3] = {{14, 16, 5}, {36, 12, 3}, {20, 38, 6}, {42, 34, 2}, {30, 52, 4}};
    for (const auto& p : places)
        BuildDieImage(s, 3, p[2], p[0], p[1], 18, 18, RGB(210, 20, 30), RGB(255, 255, 255));
}

// --- a check face of one set: painted in the scratch square (1, 1)-(2r, 2r) of picTools
struct Label {
    // The size serves twice in DrawCheckLabel: as the first font size tried, in points, and as the
    // greatest text height allowed, in pixels.
    std::int32_t max_width, size;
    Colour colour;
};

// Picks the label's limits and colour from the look and the radius. For r = 20 the three measures
// are 26, 24 and 32, so style 1 allows a text 26 wide and 26 high, while style 7 allows 34 by 24.
// Style and face index the table unchecked: style must be 1..7 and face 1..6, which CheckFaces
// ensures.
Label StyleLabel(std::int32_t style, std::int32_t face, std::int32_t r) {
    const Colour black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    const std::int32_t r13 = RoundEven(1.3 * r), r12 = RoundEven(1.2 * r), r16 = RoundEven(1.6 * r);
    static constexpr bool kWhiteLabel[8][7] = {
        {},
        {false, false, true, false, true, false, false},  // style 1 by face 1..6
        {false, true, true, true, true, true, false},     // style 2: white, black on 6
        {false, true, false, false, true, false, false},  // style 3
        {false, false, true, false, true, false, false},  // style 4
        {false, false, false, false, false, false, false},
        {false, false, true, true, true, false, true},    // style 6
        {false, false, true, false, true, false, false},  // style 7
    };
    const Colour c = kWhiteLabel[style][face] ? white : black;
    switch (style) {
        case 1:
        case 6:
            return {r13, r13, c};
        case 2:
            return {r16, r12, c};
        case 3:
            return {r16, r13, c};
        case 7:
            return {2 * r - 6, r12, c};
        default:
            return {r16, r12, c};
    }
}

// Paints the full square and lays a right-angled spike in from each side. For r = 20 the left
// spike runs through (1, 14), (10, 14) and (1, 40), and the others repeat it by quarter turns. The
// painters need not respect the round outline, since FrameInto cuts the corners away.
void PaintStyle1(Surface& t, std::int32_t face, std::int32_t r) {
    static constexpr Colour kFace[7] = {0,
                                        RGB(255, 255, 255),
                                        RGB(255, 0, 0),
                                        RGB(0, 255, 0),
                                        RGB(0, 0, 0),
                                        RGB(255, 255, 0),
                                        RGB(255, 0, 255)};
    static constexpr Colour kInlay[7] = {0,
                                         RGB(0, 0, 255),
                                         RGB(0, 0, 0),
                                         RGB(0, 115, 230),
                                         RGB(0, 255, 255),
                                         RGB(255, 0, 0),
                                         RGB(0, 0, 0)};
    const std::int32_t k = RoundEven(0.5 * r), a = RoundEven(0.7 * r), b = RoundEven(1.3 * r + 1);
    FillBox(t, 1, 1, 2 * r, 2 * r, kFace[face]);
    FillPolygon(t, {{1, a}, {r - k, a}, {1, 2 * r}}, kInlay[face]);
    FillPolygon(t, {{2 * r, b}, {r + k + 1, b}, {2 * r, 1}}, kInlay[face]);
    FillPolygon(t, {{b, 1}, {b, r - k}, {1, 1}}, kInlay[face]);
    FillPolygon(t, {{a, 2 * r}, {a, r + k + 1}, {2 * r, 2 * r}}, kInlay[face]);
}

void PaintStyle2(Surface& t, std::int32_t face, std::int32_t r) {
    static constexpr Colour kFace[7] = {0,
                                        RGB(0, 96, 255),
                                        RGB(255, 0, 0),
                                        RGB(0, 230, 0),
                                        RGB(96, 96, 96),
                                        RGB(255, 0, 255),
                                        RGB(255, 255, 0)};
    static constexpr Colour kQuarter[7] = {0,
                                           RGB(0, 0, 200),
                                           RGB(162, 0, 0),
                                           RGB(0, 162, 0),
                                           RGB(0, 0, 0),
                                           RGB(142, 0, 142),
                                           RGB(192, 192, 0)};
    FillBox(t, 1, 1, 2 * r, 2 * r, kFace[face]);
    // The top right and bottom left quarters take the darker shade over the face colour, leaving
    // the other two quarters as they were.
    FillBox(t, r + 1, 1, 2 * r, r, kQuarter[face]);
    FillBox(t, 1, r + 1, r, 2 * r, kQuarter[face]);
}

// Five of the faces are shaded by DrawShadedFace, whose n, start and cap come from this table; the
// empty entry for face 4 is never read, because that face takes the loop of its own below.
void PaintStyle3(Surface& t, std::int32_t face, std::int32_t r) {
    struct Shade {
        ShadePattern pattern;
        std::int32_t n, start, cap;
    };
    static constexpr Shade kShades[7] = {{},
                                         {ShadePattern::kBlue, 180, 150, 130},
                                         {ShadePattern::kRed, 255, 180, 160},
                                         {ShadePattern::kGreen, 295, 100, 200},
                                         {},
                                         {ShadePattern::kYellow, 295, 100, 200},
                                         {ShadePattern::kMagenta, 295, 100, 200}};
    if (face != 4) {
        const Shade& s = kShades[face];
        DrawShadedFace(r, s.n, s.start, s.cap, s.pattern);
        return;
    }
    // The grey face brightens to 100 and stays there.
    const std::int32_t step = 75 / RoundEven(1.2 * r);
    std::int32_t g = 0;
    for (std::int32_t rad = RoundEven(1.5 * r); rad >= RoundEven(0.3 * r); --rad) {
        g += step;
        if (g >= 100) g = 100;
        t.SetFillColor(RGB(g, g, g));
        t.Circle(0.7 * r, 0.7 * r, rad, RGB(g, g, g));
    }
}

void PaintStyle4(Surface& t, std::int32_t face, std::int32_t r) {
    static constexpr Colour kFace[7] = {0,
                                        RGB(255, 255, 255),
                                        RGB(255, 0, 0),
                                        RGB(0, 255, 0),
                                        RGB(0, 0, 0),
                                        RGB(255, 0, 255),
                                        RGB(255, 255, 0)};
    FillBox(t, 1, 1, 2 * r, 2 * r, kFace[face]);
}

// The five colours of a row are, in order, the face, its lighter quarters, the dark wedges, the
// dark diagonal line and the light wedges. For r = 20 the first dark wedge joins (1, 10) and (10,
// 1) to (18, 18), stopping short of the centre. The white diagonal comes last so that it crosses
// over everything else.
void PaintStyle5(Surface& t, std::int32_t face, std::int32_t r) {
    static constexpr Colour kC[7][5] = {
        {},
        {RGB(28, 154, 228), RGB(68, 171, 232), RGB(23, 128, 191), RGB(19, 108, 161),
         RGB(143, 205, 241)},
        {RGB(228, 28, 28), RGB(232, 68, 68), RGB(191, 23, 23), RGB(161, 19, 19),
         RGB(241, 143, 143)},
        {RGB(34, 228, 28), RGB(73, 232, 68), RGB(28, 191, 23), RGB(24, 161, 19),
         RGB(146, 241, 143)},
        {RGB(128, 128, 128), RGB(150, 150, 150), RGB(107, 107, 107), RGB(90, 90, 90),
         RGB(192, 192, 192)},
        {RGB(228, 227, 28), RGB(255, 255, 0), RGB(191, 190, 23), RGB(161, 160, 19),
         RGB(241, 240, 143)},
        {RGB(228, 28, 183), RGB(232, 68, 195), RGB(191, 23, 153), RGB(161, 19, 129),
         RGB(241, 143, 219)},
    };
    const Colour* c = kC[face];
    const std::int32_t h = RoundEven(0.5 * r), H = RoundEven(2 * r - 0.5 * r);
    FillBox(t, 1, 1, 2 * r, 2 * r, c[0]);
    FillBox(t, r + 1, 1, 2 * r, r, c[1]);
    FillBox(t, 1, r + 1, r, 2 * r, c[1]);
    FillPolygon(t, {{1, h}, {h, 1}, {r - 2, r - 2}}, c[2]);
    FillPolygon(t, {{2 * r, H}, {H, 2 * r}, {r + 3, r + 3}}, c[2]);
    t.Line(2 * r, 2 * r, 1, 1, c[3]);
    FillPolygon(t, {{H, 1}, {2 * r, h}, {r + 3, r - 2}}, c[4]);
    FillPolygon(t, {{h, 2 * r}, {1, H}, {r - 2, r + 3}}, c[4]);
    t.Line(1, 2 * r, 2 * r, 1, RGB(255, 255, 255));
}

void PaintStyle6(Surface& t, std::int32_t face, std::int32_t r) {
    static constexpr Colour kFace[7] = {0,
                                        RGB(0, 0, 255),
                                        RGB(255, 0, 0),
                                        RGB(0, 255, 0),
                                        RGB(0, 0, 0),
                                        RGB(255, 255, 0),
                                        RGB(255, 0, 255)};
    static constexpr Colour kInlay[7] = {0,
                                         RGB(255, 255, 255),
                                         RGB(0, 0, 0),
                                         RGB(0, 0, 0),
                                         RGB(96, 96, 96),
                                         RGB(0, 255, 255),
                                         RGB(0, 0, 0)};
    const std::int32_t m = RoundEven(0.2 * r);
    FillBox(t, 1, 1, 2 * r, 2 * r, kFace[face]);
    // The pen and brush are taken only after FillBox has returned, because FillBox uses the same
    // shared handle slots. For r = 20 the oval is given the bounds 6 to 36 inside a square of 1 to
    // 40, which leaves a border of the face colour.
    SolidTools tools(t, kInlay[face], kInlay[face]);
    t.Ellipse(m + 2, m + 2, 2 * r - m, 2 * r - m);
}

void PaintStyle7(Surface& t, std::int32_t face, std::int32_t r) {
    static constexpr Colour kFace[7] = {0,
                                        RGB(0, 0, 255),
                                        RGB(20, 20, 20),
                                        RGB(255, 255, 255),
                                        RGB(0, 255, 255),
                                        RGB(235, 0, 235),
                                        RGB(0, 0, 0)};
    static constexpr Colour kBand[7] = {0,
                                        RGB(255, 255, 255),
                                        RGB(255, 0, 0),
                                        RGB(0, 230, 0),
                                        RGB(0, 0, 0),
                                        RGB(255, 255, 0),
                                        RGB(255, 128, 0)};
    FillBox(t, 1, 1, 2 * r, 2 * r, kFace[face]);
    // For r = 20 the band covers rows 12 to 29, which is centred in the rows 1 to 40 of the
    // square.
    FillBox(t, 1, RoundEven(r - 0.4 * r), 2 * r, RoundEven(1.4 * r + 1), kBand[face]);
}

// Paints the background of the chosen set into the scratch square and then prints the label over
// it. The style indexes the painter table directly and entry 0 is null, so the range check in
// CheckFaces has to come first.
void PaintCheckFace(std::int32_t style, std::int32_t face, std::int32_t r) {
    using Painter = void (*)(Surface&, std::int32_t, std::int32_t);
    static constexpr Painter kStyles[8] = {nullptr,     PaintStyle1, PaintStyle2, PaintStyle3,
                                           PaintStyle4, PaintStyle5, PaintStyle6, PaintStyle7};
    kStyles[style](*picTools, face, r);
    const Label label = StyleLabel(style, face, r);
    DrawCheckLabel(face, label.max_width, label.size, label.colour, r, r);
}

// Copies the scratch square into cell `cell` of a strip, keeping it inside the white disc.
void FrameInto(Surface& strip, std::int32_t r, std::int32_t cell) {
    // The cell must already hold a white disc on black: the AND then keeps the picture inside the
    // disc and leaves black outside, which the later SRCINVERT needs to spare the surroundings. A
    // cell can be framed once per strip build, as a second picture would be mixed with the first.
    // For r = 20, cell 3 covers x = 121 to 160.
    strip.BitBlt(StripCellX(r, cell), 1, 2 * r, 2 * r, picTools, 1, 1, RasterOp::kSrcAnd);
}

void BlankCheck(std::int32_t r) {
    Surface& t = *picTools;
    const std::int32_t n = RoundEven(r + 1 - 0.4 * r);
    const std::int32_t s = 150 / std::max(n, 1);
    std::int32_t g = 105 - s;
    for (std::int32_t rad = r + 1; rad >= RoundEven(0.4 * r); --rad) {
        g += s;
        t.SetFillColor(RGB(g, g, g));
        t.Circle(r, r, rad, RGB(g, g, g));
    }
    FrameInto(*picChecks, r, 7);
}

void CheckStrip(std::int32_t r) {
    Surface& c = *picChecks;
    // Only the black disc of the mask is painted, so the white around it has to be the strip's own
    // background.
    FillDisc(c, r + 1, r + 1, r, RGB(0, 0, 0));
    FillBox(c, 2 * r + 1, 1, 16 * r, 2 * r, RGB(0, 0, 0));
    // Here i = 2n + 1 for cell n, which puts the centre at r(2n + 1) + 1; with r = 20, cell 1
    // starts at 41 and has its centre at 61. These discs are one pixel smaller in radius than the
    // mask, so a laid check gets a thin black rim from the mask.
    for (std::int32_t i = 3; i <= 15; i += 2)
        FillDisc(c, r * i + 1, r + 1, r - 1, RGB(255, 255, 255));
}

void CheckFaces(std::int32_t r) {
    // A style outside 1..7 would index past the painters. Returning here leaves cells 1 to 6 as
    // the plain white discs that CheckStrip made.
    if (CheckStyle < 1 || CheckStyle > 7) return;
    for (std::int32_t face = 1; face <= 6; ++face) {
        // The faces share one scratch square, so each has to be framed into its cell before the
        // next is painted.
        PaintCheckFace(CheckStyle, face, r);
        FrameInto(*picChecks, r, face);
    }
}

void LammerStrip(std::int32_t l) {
    Surface& t = *picTools;
    Surface& strip = *picLammers;
    // One font size for all four words: the largest from 2L down at which "BUY" is
    // narrower than 1.75 L.
    std::int32_t size = 1;
    // For l = 12 the sizes run down from 24 and the width limit is 21 pixels. If no size fits, the
    // preset size 1 stays.
    for (std::int32_t s = 2 * l; s >= 1; --s) {
        UseFont(t, "arial", s);
        if (t.TextWidth("BUY") < static_cast<float>(1.75 * l)) {
            size = s;
            break;
        }
    }
    UseFont(t, "arial", size);
    // Lays out the mask and four white discs as CheckStrip does, with five cells in place of
    // eight, so the black box ends at 10l.
    FillDisc(strip, l + 1, l + 1, l, RGB(0, 0, 0));
    FillBox(strip, 2 * l + 1, 1, 10 * l, 2 * l, RGB(0, 0, 0));
    for (std::int32_t i = 3; i <= 9; i += 2)
        FillDisc(strip, l * i + 1, l + 1, l - 1, RGB(255, 255, 255));
    struct Lammer {
        const char* text;
        ShadePattern pattern;
        std::int32_t n, start, cap;
        // An entry with false prints in the text colour left by the entry before it: OFF takes the
        // black of ON, and LAY the white of BUY. Reordering the table would change those colours.
        bool sets_colour;
        Colour colour;
    };
    static constexpr Lammer kLammers[4] = {
        {"ON", ShadePattern::kGreen, 295, 100, 200, true, RGB(0, 0, 0)},
        {"OFF", ShadePattern::kRed, 255, 180, 160, false, 0},
        {"BUY", ShadePattern::kBlue, 180, 150, 130, true, RGB(255, 255, 255)},
        {"LAY", ShadePattern::kBlue, 180, 150, 130, false, 0},
    };
    for (std::int32_t k = 1; k <= 4; ++k) {
        const Lammer& lm = kLammers[k - 1];
        DrawShadedFace(l, lm.n, lm.start, lm.cap, lm.pattern);
        if (lm.sets_colour) t.SetForeColor(lm.colour);
        const std::int32_t w = t.TextWidth(lm.text) / 2, h = t.TextHeight(lm.text) / 2;
        t.SetTextPosition(l - w + 1, l - h + 1);
        t.Print(lm.text);
        FrameInto(strip, l, k);
    }
    // The rings are built from the mask in cell 0 and overpaint the scratch square, so they come
    // after the mask and once the words have been framed.
    BuildRingCells(strip, l);
}

// Runs one step of the strip build; a failure is recorded and the build goes on.
void Step(const std::function<void()>& step) {
    // bad_alloc derives from std::exception, so its handler must stand first to be reached and
    // record the out-of-memory code. An exception that does not derive from std::exception passes
    // through and ends the build.
    try {
        step();
    } catch (const std::bad_alloc& e) {
        RecordError(e.what(), kErrOutOfMemory, "DrawChecksNDice");
    } catch (const std::exception& e) {
        RecordError(e.what(), kErrInvalidCall, "DrawChecksNDice");
    }
}

void CopyMasked(Surface& target, std::int32_t x, std::int32_t y, std::int32_t side,
                const Surface* strip, std::int32_t cell) {
    // A missing strip or a radius of 0 draws nothing and reports nothing.
    if (strip == nullptr || side <= 0) return;
    // The mask's black disc clears the target to 0 and its white surround leaves the target alone.
    // The inverting copy then puts the sprite's colours on the zeros, while its black surround
    // changes nothing. In the other order the mask would wipe out the sprite. As side is 2r, side
    // * cell + 1 is the same column StripCellX gives.
    target.BitBlt(x, y, side, side, strip, 1, 1, RasterOp::kSrcAnd);
    target.BitBlt(x, y, side, side, strip, side * cell + 1, 1, RasterOp::kSrcInvert);
}

}  // namespace

// --- tools shared with the dice and felt files

SolidTools::SolidTools(Surface& s, Colour pen, Colour brush) : surface_(s) {
    // The handles live in shared variables, not in the object, so two SolidTools must never be
    // alive at once, even on different surfaces. An inner one would overwrite all four slots, and
    // the outer destructor would then restore and delete the wrong handles. Calls to FillBox or
    // FillPolygon therefore belong outside such a scope.
    PathPen = platform::CreatePen(1, pen);
    PathBrush = platform::CreateSolidBrush(brush);
    OldPen = s.SelectObject(PathPen);
    OldBrush = s.SelectObject(PathBrush);
}

SolidTools::~SolidTools() {
    // The old objects go back in before the deletes, following the GDI rule that a pen or brush is
    // not deleted while it is selected.
    surface_.SelectObject(OldPen);
    surface_.SelectObject(OldBrush);
    platform::DeleteObject(PathPen);
    platform::DeleteObject(PathBrush);
}

void FillBox(Surface& s, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
             Colour colour) {
    // The corners may come in either order, which Arrow and the scaled cells need not think about.
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    SolidTools tools(s, colour, colour);
    // Rectangle leaves out its right and bottom edges, as in GDI, hence the + 1: a box from 1 to
    // 40 is passed as 1 to 41 and paints 40 pixels each way.
    s.Rectangle(x1, y1, x2 + 1, y2 + 1);
}

void FillPolygon(Surface& s, std::initializer_list<platform::Point> points, Colour colour) {
    SolidTools tools(s, colour, colour);
    s.BeginPath();
    bool first = true;
    // The last point is not joined to the first here; StrokeAndFillPath closes the open figure
    // itself. The stroke in the same colour also covers the outline pixels that a fill alone could
    // miss.
    for (const platform::Point& p : points) {
        if (first)
            s.MoveToEx(p.x, p.y);
        else
            s.LineTo(p.x, p.y);
        first = false;
    }
    s.EndPath();
    s.StrokeAndFillPath();
}

void UseFont(Surface& s, const std::string& face, double points, std::int32_t weight) {
    // Points at 96 dots per inch; a size that rounds to nothing is one pixel.
    const std::int32_t pixels = std::max(1, RoundEven(points * 96.0 / 72.0));
    // A negative height asks for the character height rather than the height of the whole line
    // cell, so 12 points give 16 pixels. The handle is dropped right after selection, which keeps
    // the shrinking loops from piling up fonts; later text calls rely on the surface keeping the
    // font it was given.
    const platform::Handle font =
        platform::CreateFontA(-pixels, 0, 0, 0, weight, false, false, false, face);
    s.SelectObject(font);
    platform::DeleteObject(font);
}

// --- the pictures

void EnsureSpritePictures() {
    Pictures& p = Owned();
    // The tool picture doubles as the sign that everything has been made. Later calls only refill
    // the two strip pointers if they have become null, and leave strips supplied by a window in
    // place.
    if (p.tools) {
        if (picChecks == nullptr) picChecks = p.checks.get();
        if (picLammers == nullptr) picLammers = p.lammers.get();
        return;
    }
    p.checks = Make(1, 1, RGB(255, 255, 255), false);
    p.lammers = Make(1, 1, RGB(255, 255, 255), false);
    // The working tool picture is smoothed for the circles of the shaded faces, unlike its stored
    // copy. BuildRingCells switches this off for a while and sets it back.
    p.tools = Make(kToolWidth, kToolHeight, RGB(0, 0, 0), true);
    p.tool_bitmap = Make(kToolWidth, kToolHeight, RGB(0, 0, 0), false);
    p.dice_stock = Make(kDiceStockSide, kDiceStockSide, RGB(0, 0, 0), false);
    p.dice_stock_bitmap = Make(kDiceStockSide, kDiceStockSide, RGB(0, 0, 0), false);
    // Sized for the largest face at the widest table, so the canvas need not grow when the table
    // does.
    const std::int32_t face = FaceCanvasSide(LargestDieFace());
    p.dice_build = Make(face, face, RGB(0, 0, 0), false);
    p.dice_rotate = Make(88, 88, RGB(0, 0, 0), false);
    p.dice_mask = Make(88, 88, RGB(255, 255, 255), false);
    p.die_build = Make(1, 1, RGB(255, 255, 255), true);
    p.die_mask = Make(1, 1, RGB(255, 255, 255), false);
    p.spotlight = Make(1, 1, RGB(0, 0, 0), false);
    if (picChecks == nullptr) picChecks = p.checks.get();
    if (picLammers == nullptr) picLammers = p.lammers.get();
    picTools = p.tools.get();
    picDiceStock = p.dice_stock.get();
    picDiceBuild = p.dice_build.get();
    picDiceRotate = p.dice_rotate.get();
    picDiceMask = p.dice_mask.get();
    picDieBuild = p.die_build.get();
    picDieMask = p.die_mask.get();
    picSpotlight = p.spotlight.get();
    // The stored pictures, drawn once by our own code.
    DrawToolBitmap(*p.tool_bitmap);
    // This must follow the pointer assignments above, because BuildDieImage has its work pictures
    // in picDieBuild and picDieMask.
    DrawDiceStock(*p.dice_stock_bitmap);
    picTools->BitBlt(0, 0, kToolWidth, kToolHeight, p.tool_bitmap.get(), 0, 0, RasterOp::kSrcCopy);
    picDiceStock->BitBlt(0, 0, kDiceStockSide, kDiceStockSide, p.dice_stock_bitmap.get(), 0, 0,
                         RasterOp::kSrcCopy);
}

void FillDisc(Surface& picture, double x, double y, double radius, Colour colour) {
    // The box reaches a pixel beyond the radius on each side, so rounding cannot cut the disc; the
    // distance test decides. With the centre at 21 and radius 20, the middle row sets pixels 1 to
    // 40, exactly one cell of 2r. Pixels are set whole, without smoothing, since a blended edge
    // would give false colours under the AND and invert copies.
    const std::int32_t i0 = RoundEven(x - radius - 1), i1 = RoundEven(x + radius + 1);
    const std::int32_t j0 = RoundEven(y - radius - 1), j1 = RoundEven(y + radius + 1);
    const double r2 = radius * radius;
    for (std::int32_t j = j0; j <= j1; ++j) {
        const double dy = j - y + 0.5;
        for (std::int32_t i = i0; i <= i1; ++i) {
            const double dx = i - x + 0.5;
            if (dx * dx + dy * dy <= r2) picture.SetPixelV(i, j, colour);
        }
    }
}

void DrawCheckLabel(std::int32_t face, std::int32_t max_width, std::int32_t size, Colour colour,
                    std::int32_t cx, std::int32_t cy) {
    Surface& t = *picTools;
    const std::string text = CheckLabelText(face);
    // Only the starting font is raised to the smallest size; the height limit stays at the size
    // passed in. A size of 26 points is 35 pixels, so the height loop will usually take it down
    // further.
    const std::int32_t start = std::max(size, kSmallestLabelSize);
    // Shrinks from `start` until the text fits its width and its height; never below the
    // smallest legible size. Returns the size reached.
    auto shrink = [&](const std::string& font) {
        std::int32_t s = start;
        UseFont(t, font, s);
        while (t.TextWidth(text) > max_width && s > kSmallestLabelSize) UseFont(t, font, --s);
        while (t.TextHeight(text) > size && s > kSmallestLabelSize) UseFont(t, font, --s);
        return s;
    };
    std::int32_t s = shrink(TableFontName);
    // The second try starts again from the full size, not from where the table font stopped. The
    // font selected last is the one measured and printed below.
    if (s < 6) s = shrink("Arial");
    // A label that fits at no legible size is left off: the check reads by its colours.
    if (t.TextWidth(text) > max_width || t.TextHeight(text) > size) return;
    const std::int32_t w = t.TextWidth(text), h = t.TextHeight(text);
    t.SetForeColor(colour);
    // The text is centred by its halves, and the + 1 matches the scratch square, which begins at
    // pixel 1.
    t.SetTextPosition(cx - w / 2 + 1, cy - h / 2 + 1);
    t.Print(text);
}

void DrawShadedFace(std::int32_t radius, std::int32_t n, std::int32_t start, std::int32_t cap,
                    ShadePattern pattern) {
    Surface& t = *picTools;
    // For radius 20, n = 180 and start = 150 the step is 180 / 24 = 7. The main channel begins at
    // 150 and reaches 255 on the 16th of 25 circles; from there the other channel climbs by 7 to
    // 70, which moves the colour towards white at the centre. The cap of 130 is not reached in
    // that case.
    const std::int32_t s = n / std::max(1, RoundEven(1.2 * radius));
    std::int32_t m = start - s, o = 0;
    // The first circle is big enough to cover the whole sprite disc, whose farthest point lies
    // about 1.42 radii from the off-centre middle, so nothing of the previous picture shows
    // through inside the disc.
    for (std::int32_t rad = RoundEven(1.5 * radius); rad >= RoundEven(0.3 * radius); --rad) {
        m += s;
        if (m >= 255) {
            m = 255;
            o += s;
            if (o >= cap) o = cap;
        }
        Colour c = 0;
        switch (pattern) {
            case ShadePattern::kBlue:
                c = RGB(o, o, m);
                break;
            case ShadePattern::kRed:
                c = RGB(m, o, o);
                break;
            case ShadePattern::kGreen:
                c = RGB(o, m, o);
                break;
            case ShadePattern::kYellow:
                c = RGB(m, m, o);
                break;
            case ShadePattern::kMagenta:
                c = RGB(m, o, m);
                break;
        }
        t.SetFillColor(c);
        t.Circle(0.7 * radius, 0.7 * radius, rad, c);
    }
}

void BuildRingCells(Surface& p, std::int32_t r) {
    // Builds the ring as a white oval with the strip's own mask cut out of it, so the mask in cell
    // 0 of row 1 has to be there already. Cells 1 to 4 of this row must still be white when the
    // call starts.
    const std::int32_t r2 = r + 2, top = 2 * r + 1;
    FillBox(p, 1, top, 2 * r + 4, 4 * r + 4, RGB(0, 0, 0));
    {
        SolidTools white(p, RGB(255, 255, 255), RGB(255, 255, 255));
        p.Ellipse(1, top, 2 * r + 5, 4 * r + 5);
    }
    // The mask goes in two pixels from the oval's corner and its black disc blanks the middle,
    // leaving a white ring about two pixels wide on black. The invert that follows turns this into
    // the ring mask, black on white.
    p.BitBlt(3, 2 * r + 3, 2 * r, 2 * r, &p, 1, 1, RasterOp::kSrcAnd);
    p.BitBlt(1, top, 2 * r + 4, 2 * r + 4, nullptr, 0, 0, RasterOp::kDstInvert);
    // Inverting white by the ring mask gives a white ring on black in each phase cell, ready to be
    // coloured by an AND.
    for (std::int32_t k = 1; k <= 4; ++k)
        p.BitBlt(RingCellX(r, k), top, 2 * r2, 2 * r2, &p, 1, top, RasterOp::kSrcInvert);
    // Each row is the one before it moved along by one place, so showing the phases in turn makes
    // the colours travel round the ring.
    static constexpr Colour kPhase[4][4] = {
        {RGB(255, 1, 1), RGB(255, 255, 0), RGB(1, 1, 255), RGB(0, 255, 0)},
        {RGB(0, 255, 0), RGB(255, 1, 1), RGB(255, 255, 0), RGB(1, 1, 255)},
        {RGB(1, 1, 255), RGB(0, 255, 0), RGB(255, 1, 1), RGB(255, 255, 0)},
        {RGB(255, 255, 0), RGB(1, 1, 255), RGB(0, 255, 0), RGB(255, 1, 1)},
    };
    Surface& t = *picTools;
    const std::int32_t lo = RoundEven(r2 - r2 / 2.0), hi = RoundEven(r2 + r2 / 2.0), e = 2 * r2;
    const bool smooth = true;
    t.SetSmoothing(false);  // the phases meet edge to edge in exact colours
    for (std::int32_t k = 1; k <= 4; ++k) {
        const Colour* c = kPhase[k - 1];
        // Each four-point path crosses itself at the centre and fills two facing wedges. The six
        // paths and the background left between them make sixteen wedges, in which the four
        // colours follow one another four times round. The next phase therefore shifts every
        // colour by one wedge, clockwise.
        FillBox(t, 1, 1, e, e, c[0]);
        FillPolygon(t, {{1, lo}, {e, hi}, {e, e}, {1, 1}}, c[1]);
        FillPolygon(t, {{1, 1}, {e, e}, {hi, e}, {lo, 1}}, c[2]);
        FillPolygon(t, {{lo, 1}, {hi, e}, {r2, e}, {r2, 1}}, c[3]);
        FillPolygon(t, {{hi, 1}, {lo, e}, {1, e}, {e, 1}}, c[1]);
        FillPolygon(t, {{e, 1}, {1, e}, {1, hi}, {e, lo}}, c[2]);
        FillPolygon(t, {{e, lo}, {1, hi}, {1, r2}, {e, r2}}, c[3]);
        p.BitBlt(RingCellX(r, k), top, e, e, &t, 1, 1, RasterOp::kSrcAnd);
    }
    // Smoothing goes back to the constant true rather than to a saved value, which matches how
    // EnsureSpritePictures creates picTools.
    t.SetSmoothing(smooth);
}

void DrawChecksNDice() {
    EnsureSpritePictures();
    // A radius of 0 is built as 1, so the strips always have a usable size. The laying functions
    // use the raw radius and then draw nothing.
    const std::int32_t r = std::max(CheckRadius, 1);
    const std::int32_t l = std::max(LammerRadius, 1);
    Pictures& p = Owned();
    // Every stage runs in its own Step, so a failure in one does not stop those after it. The
    // later stages still count on the earlier ones: the strips need their size before they are
    // painted.
    Step([&] {
        const StripSize cs = SpriteStripSize(r, kCheckStripCells);
        const StripSize ls = SpriteStripSize(l, kLammerStripCells);
        picChecks->Resize(cs.width, cs.height);
        picLammers->Resize(ls.width, ls.height);
        // Wipes the scratch corner and brings back the recorder cells from the stored bitmap
        // before the painting starts.
        picTools->BitBlt(0, 0, kToolWidth, kToolHeight, p.tool_bitmap.get(), 0, 0,
                         RasterOp::kSrcCopy);
    });
    Step([&] {
        if (DiceAction == 3 && DiceWindowOpen) LayoutDiceWindow(Die1, Die2);
    });
    // CheckStrip has to precede the next three stages: the faces and the blank check are framed by
    // its white discs, and the rings are cut with its mask.
    Step([&] { CheckStrip(r); });
    Step([&] { CheckFaces(r); });
    Step([&] { BlankCheck(r); });
    Step([&] { BuildRingCells(*picChecks, r); });
    Step([&] { LammerStrip(l); });
    Step([&] {
        picDiceStock->BitBlt(0, 0, kDiceStockSide, kDiceStockSide, p.dice_stock_bitmap.get(), 0, 0,
                             RasterOp::kSrcCopy);
        DiceStockSize = 3 * CheckRadius;
        if (DiceWindowOpen) LayoutDiceWindow(Die1, Die2);
    });
}

// --- laying sprites

void DrawCheck(Surface& target, std::int32_t x, std::int32_t y, std::int32_t face) {
    const std::int32_t r = CheckRadius;
    // The face is not checked here: 1 to 7 are sprites, while 0 would lay the mask itself.
    CopyMasked(target, x - r, y - r, 2 * r, picChecks, face);
}

void DrawCheckAt(Surface& target, std::int32_t x, std::int32_t y, std::int32_t face) {
    const std::int32_t r = CheckRadius;
    // The table point is turned and scaled first and the radius taken off afterwards in pixels, so
    // the check stays upright and at its full size at any table angle. The sum is rounded once, as
    // a whole.
    const std::int32_t px = RoundEven(y * ScaleYSin + x * ScaleXCos - r + PictureOriginX());
    const std::int32_t py = RoundEven(y * ScaleYCos - x * ScaleXSin - r + PictureOriginY());
    CopyMasked(target, px, py, 2 * r, picChecks, face);
}

void DrawLammer(Surface& target, std::int32_t seat, std::int32_t bet, std::int32_t slot) {
    // Keeps seat and bet inside the position and state arrays; anything else is skipped without an
    // error.
    if (seat < 0 || seat >= kSeats || bet < 1 || bet >= kKindSlots) return;
    const std::int32_t l = LammerRadius;
    // Bets 1 to 6 and 37 to 42 have their lammer 7 table units further left; the shift of 2 in y
    // applies to all bets.
    const bool lay_or_buy = (bet >= 1 && bet <= 6) || (bet >= 37 && bet <= 42);
    const double ox = ChipPosX[seat][bet] - (lay_or_buy ? 7 : 0);
    const double oy = ChipPosY[seat][bet] + 2;
    std::int32_t x, y;
    if (slot >= 1 && slot <= 6) {
        // Columns are 137 table units apart: slot 1 moves by -545, slot 3 by -271 and slot 6 by
        // 140. This branch only scales, without the turn and picture origin that the table branch
        // applies.
        const std::int32_t dx = RoundEven(TableScaleX * (-545 + 137 * (slot - 1)));
        const std::int32_t dy = RoundEven(TableScaleY * -120);
        x = RoundEven(ox * TableScaleX - l + dx);
        y = RoundEven(oy * TableScaleX - l + dy);
    } else {
        x = RoundEven(ox * ScaleXCos + oy * ScaleYSin - l + PictureOriginX());
        y = RoundEven(oy * ScaleYCos - ox * ScaleXSin - l + PictureOriginY());
    }
    // Any state of 1 or more shows ON, and the rest show OFF.
    const std::int32_t cell = BetWorkingState[seat][bet] >= 1 ? 1 : 2;
    CopyMasked(target, x, y, 2 * l, picLammers, cell);
}

bool DrawRecorderIndicator(Surface& indicator, double scale) {
    EnsureSpritePictures();
    const std::int32_t y = RecorderCellY(PopUpRollActive, RecorderState);
    // A hidden indicator leaves the surface as it was; hiding it is up to the caller.
    if (y == 0) return false;
    if (scale == 1) {
        indicator.BitBlt(0, 0, kRecorderCellWidth, kRecorderCellHeight, picTools, kRecorderCellX, y,
                         RasterOp::kSrcCopy);
        return true;
    }
    // At a scaled screen's pixels: the cell drawn afresh at its size there.
    const int kind = y == kRecorderCellTop[0] ? 0 : y == kRecorderCellTop[1] ? 1 : 2;
    indicator.SetBackColor(RGB(0, 0, 0));
    // The cell is drawn from the surface's corner, so at scale 2 it takes 102 x 52 pixels.
    // Redrawing rather than stretching keeps its edges sharp.
    RecorderCell(indicator, CellPen{scale, 0, 0}, kind);
    return true;
}

}  // namespace marlowen

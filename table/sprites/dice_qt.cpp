// The dice: full-size dice in five looks (any rectangle, any surface), the dice window's
// pair, the small dice of the centre bets and the bar boxes turned with the table, and
// the small pip dice of the roll lists.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bets/state.h"
#include "game/state.h"
#include "table/draw/state.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/sprites/colours.h"
#include "table/sprites/pictures.h"
#include "table/sprites/sprite_tools.h"
#include "table/sprites/state.h"

namespace marlowen {

using platform::Colour;
using platform::RasterOp;
using platform::RGB;
using platform::Surface;

namespace {

constexpr Colour kBlack = RGB(0, 0, 0);
constexpr Colour kWhite = RGB(255, 255, 255);

// --- BuildDieImage's pip pattern: seven positions, and the faces as lists of them
enum Pip { TL, TR, ML, MR, BL, BR, C };
// A face outside 1..6 gives the empty list, so the die is drawn blank and the array is not read
// out of bounds.
const std::vector<Pip>& FacePips(std::int32_t face) {
    static const std::vector<Pip> kFaces[7] = {
        {},
        {C},
        {TL, BR},
        {TL, C, BR},
        {TL, TR, BL, BR},
        {TL, TR, C, BL, BR},
        {TL, ML, BL, TR, MR, BR},
    };
    return kFaces[face >= 1 && face <= 6 ? face : 0];
}

// Pip centres for one die, in work picture pixels. The centre pip has its own cx and cy, because
// some looks move it a pixel away from the middle of the side columns.
struct PipPlaces {
    double left, right, top, bottom, middle;
    double cx, cy;
    double X(Pip p) const { return p == C ? cx : (p == TL || p == ML || p == BL) ? left : right; }
    double Y(Pip p) const {
        switch (p) {
            case TL:
            case TR:
                return top;
            case ML:
            case MR:
                return middle;
            case BL:
            case BR:
                return bottom;
            case C:
                break;
        }
        return cy;
    }
};

// The work pictures' ellipse: its semi-axes follow the die's ratio, so pips stretch.
struct Die {
    Surface& b;  // picDieBuild
    Surface& m;  // picDieMask
    double w, h, ratio;

    // r is the semi-axis along the longer side and the other one shrinks with the ratio: on a 100
    // x 50 die the ratio is 0.5, so r = 10 draws 10 across and 5 down. Callers therefore work out
    // radii from the longer side.
    void Ellipse(Surface& s, double x, double y, double r, Colour c) const {
        double rx = r, ry = r;
        if (ratio < 1)
            ry = r * ratio;
        else if (ratio > 1)
            rx = r / ratio;
        s.Oval(x, y, rx, ry, c);
    }
    void Arc(double x, double y, double r, Colour c, double a1, double a2) const {
        double rx = r, ry = r;
        if (ratio < 1)
            ry = r * ratio;
        else if (ratio > 1)
            rx = r / ratio;
        b.OvalArc(x, y, rx, ry, a1, a2, c);
    }
    void Box(double x1, double y1, double x2, double y2, Colour c) const {
        FillBox(b, RoundEven(x1), RoundEven(y1), RoundEven(x2), RoundEven(y2), c);
    }
    void Pips(std::int32_t face, const PipPlaces& at, double radius, Colour colour) const {
        b.SetFillColor(colour);
        for (Pip p : FacePips(face)) Ellipse(b, at.X(p), at.Y(p), radius, colour);
    }
};

// Draws four edge strips, then marks, shadows and pips in that order, so a pip covers the part of
// its shadow that lies under it. The body is not painted here: it comes from the back colour
// BuildDieImage gives b beforehand.
void Framed(const Die& d, std::int32_t face, Colour body, Colour pip) {
    const double w = d.w, h = d.h;
    const Colour frame = static_cast<Colour>(ShadeColor(static_cast<std::int32_t>(body), -60));
    d.Box(1, 1, w, 0.04 * h + 1, frame);
    d.Box(0.96 * w, 1, w, h, frame);
    d.Box(1, 0.96 * h, w, h, frame);
    d.Box(1, 1, 0.04 * w + 1, h, frame);
    const std::int32_t L = std::max(1, RoundEven(w / 20)), K = std::max(1, RoundEven(h / 20));
    double dd;
    std::int32_t dx, dy;
    // Three pips of radius dd and four margins fill the longer side. For 120 x 120, K = 6 and dd =
    // (120 - 24) / 6 = 16, so the pip columns stand at 6 + 16 + 1 = 23 and 120 - 22 = 98. The
    // shorter side uses dd stretched by the ratio, to match what Ellipse draws.
    if (w > h) {
        dd = (w - 4 * L) / 6;
        dx = RoundEven(dd);
        dy = RoundEven(dd * d.ratio);
    } else {
        dd = (h - 4 * K) / 6;
        dx = RoundEven(dd / d.ratio);
        dy = RoundEven(dd);
    }
    // Raised after dx and dy are taken, so a tiny die gets a visible pip while its places still
    // follow the computed radius. At a height of 8, dd is 4 / 6 and becomes 1.
    if (dd < 1) dd = 1;
    // Marks and shadows are a little smaller than a pip, and a shadow is moved right and down by
    // half a pip radius: dd = 16 gives r = 15 and s = 8.
    const std::int32_t r = RoundEven(0.95 * dd), s = RoundEven(0.5 * dd);
    PipPlaces at{L + dx + 1.0,
                 w - (L + dx),
                 K + dy + 0.0,
                 h - (K + dy + 1),
                 h / 2 - 1,
                 w / 2,
                 face == 3 || face == 5 ? h / 2 - 1 : h / 2};
    // Faint marks where the opposite face has pips this one lacks.
    const double left = at.left, right = at.right, top = at.top, bottom = at.bottom;
    std::vector<std::pair<double, double>> marks;
    switch (face) {
        case 1:
            marks = {{left + 1, top + 2},  {left + 1, h / 2},  {left + 1, bottom},
                     {right - 1, top + 2}, {right - 1, h / 2}, {right - 1, bottom}};
            break;
        case 2:
            marks = {{left + 1, bottom}, {w / 2 + 1, h / 2 + 1}, {right - 1, top + 2}};
            break;
        case 3:
            marks = {{left + 1, bottom}, {right - 1, top + 2}};
            break;
        case 4:
            marks = {{w / 2 + 1, h / 2}};
            break;
        case 6:
            marks = {{w / 2 + 1, h / 2 - 1}};
            break;
        // Face 5 needs no marks, as the two pips of the opposite 2 sit where the 5 has pips of its
        // own. A face outside 1..6 gets none either.
        default:
            break;
    }
    const Colour mark = static_cast<Colour>(ShadeColor(static_cast<std::int32_t>(body), -20));
    d.b.SetFillColor(mark);
    for (const auto& [x, y] : marks) d.Ellipse(d.b, x, y, r, mark);
    const Colour shadow = frame;
    d.b.SetFillColor(shadow);
    for (Pip p : FacePips(face)) {
        double x = at.X(p) + s, y = at.Y(p) + s;
        if (p == C) y = (face == 5 ? h / 2 - 1 : h / 2) + s;
        d.Ellipse(d.b, x, y, r, shadow);
    }
    d.Pips(face, at, dd, pip);
}

// Like Framed without frame, marks or shadows. A square or tall die takes its radius from three
// equal pips with a pixel between them: a height of 120 has K = 6, so dd = (108 / 3 - 1) / 2 =
// 17.5.
void Flat(const Die& d, std::int32_t face, Colour pip) {
    const double w = d.w, h = d.h;
    const std::int32_t L = std::max(1, RoundEven(w / 20)), K = std::max(1, RoundEven(h / 20));
    double dd;
    std::int32_t dx, dy;
    if (w > h) {
        dd = (w - 4 * L) / 6;
        dx = RoundEven(dd);
        dy = RoundEven(dd * d.ratio);
    } else {
        dd = ((h - 2 * K) / 3 - 1) / 2;
        dx = RoundEven(dd / d.ratio);
        dy = RoundEven(dd);
    }
    if (dd < 0.5) dd = 0.5;
    const PipPlaces at{L + dx + 0.0, w - (L + dx), K + dy + 0.0, h - (K + dy), h / 2, w / 2, h / 2};
    d.Pips(face, at, dd, pip);
}

// The cut-corner outline of the bevelled look, each polyline ending on its own pixel.
void CornerOutline(Surface& m, double w, double h, std::int32_t cx, std::int32_t cy, Colour c) {
    m.Line(0, cy, 1, cy, c);
    m.Line(1, cy, cx, 1, c);
    m.Line(cx, 1, cx, 0, c);
    // This pixel carries the outline to the picture's edge. A gap here would let the fill in
    // FloodCorners run out of the cut corner along the edge and over the die.
    m.SetPixelV(cx, 0, c);
    m.Line(w - cx + 1, 0, w - cx + 1, 1, c);
    m.Line(w - cx + 1, 1, w, cy, c);
    m.SetPixelV(static_cast<std::int32_t>(w), cy, c);
    m.Line(w + 1 - cx, h, w, h + 1 - cy, c);
    m.SetPixelV(static_cast<std::int32_t>(w), static_cast<std::int32_t>(h + 1 - cy), c);
    m.Line(0, h - cy + 1, 1, h - cy + 1, c);
    m.Line(1, h - cy + 1, cx, h, c);
    m.SetPixelV(cx, static_cast<std::int32_t>(h), c);
}

// Fills the four cut corners from their outermost pixels: a seed one pixel in from the
// corner lies inside the die's outline once the cut is two pixels or less, and its fill
// would take the whole die.
void FloodCorners(Surface& m, double w, double h, Colour fill) {
    m.SetFillColor(fill);
    const std::int32_t W = static_cast<std::int32_t>(w), H = static_cast<std::int32_t>(h);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{W, 0}, std::pair{W, H}, std::pair{0, H}}) {
        // The fill spreads over the colour found at the corner itself, so it works on the white
        // and on the black mask alike. A corner outside the picture reads as kInvalidColour and is
        // skipped.
        const Colour at = m.GetPixel(x, y);
        if (at != platform::kInvalidColour) m.ExtFloodFill(x, y, at, platform::FloodType::kSurface);
    }
}

// Draws light strips at the top and left and dark ones at the right and bottom, then the pips, and
// last blackens the cut corners of b. It leaves m white in the corners and black on the die, which
// is the state Composite needs.
void Bevelled(const Die& d, std::int32_t face, Colour body, Colour pip) {
    const double w = d.w, h = d.h;
    const std::int32_t cx = RoundEven(0.1 * w), cy = RoundEven(0.1 * h);
    const Hsl hb = RgbToHsl(static_cast<std::int32_t>(body));
    const Colour light = HslToRgb(hb.hue, hb.lightness + 0.1, hb.saturation);
    d.Box(1, 1, cx, h - cy, light);
    d.Box(1, 1, w - cx, cy, light);
    const Colour dark = HslToRgb(hb.hue, hb.lightness - 0.08, hb.saturation);
    d.Box(w + 1 - cx, cy + 1, w, h, dark);
    d.Box(cx + 1, h - cy + 1, w, h, dark);
    const std::int32_t W = static_cast<std::int32_t>(w), H = static_cast<std::int32_t>(h);
    const std::int32_t L = std::max(1, (W - 2 * cx) / 25), K = std::max(1, (H - 2 * cy) / 25);
    std::int32_t dd, dx, dy;
    if (w > h) {
        // Whole-number division, so dd may be a little smaller than the space allows. At 120 x 120
        // the same sum in the other branch has cy = 12 and K = 96 / 25 = 3, so dd = (120 - 12 -
        // 12) / 7 = 13 and the outer pips stand 28 pixels in.
        dd = (W - cx - 4 * L) / 7;
        dx = dd;
        dy = RoundEven(dd * d.ratio);
    } else {
        dd = (H - cy - 4 * K) / 7;
        dx = RoundEven(dd / d.ratio);
        dy = dd;
    }
    if (dd < 1) dd = 1;
    const Hsl hp = RgbToHsl(static_cast<std::int32_t>(pip));
    const Colour hollow = HslToRgb(hp.hue, hp.lightness - 0.2, hp.saturation);
    const PipPlaces at{cx + L + dx + 0.0,
                       w - (cx + L + dx),
                       cy + K + dy + 0.0,
                       h - (cy + K + dy),
                       h / 2,
                       w / 2,
                       h / 2};
    d.Pips(face, at, dd, pip);
    // Each pip darkened in its upper-left half, as if pressed into the body.
    const double end = face == 5 ? 3.9 : 4.0;
    // The arcs grow by a pixel each round and stop two pixels short of the pip's radius, so a rim
    // of the plain pip colour stays: dd = 13 draws n = 0 to 11. With dd = 1 the limit is -1 and no
    // arc is drawn.
    for (std::int32_t n = 0; n <= RoundEven(dd - 2.0); ++n) {
        for (Pip p : FacePips(face)) {
            double x = at.X(p), y = at.Y(p);
            if (face == 3 && p == C) {
                x = W / 2;
                y = H / 2;
            }
            d.Arc(x, y, n, hollow, 0.8, end);
        }
    }
    // First mask: white with black corners, so the AND below turns the corners of b black and
    // keeps the die. The corners have to be black because Composite lays b on with XOR, where
    // black changes nothing.
    d.m.SetBackColor(kWhite);
    CornerOutline(d.m, w, h, cx, cy, kBlack);
    FloodCorners(d.m, w, h, kBlack);
    d.b.BitBlt(1, 1, W, H, &d.m, 1, 1, RasterOp::kSrcAnd);
    // The same mask the other way round, for Composite. It can be made only after the first has
    // been used, as both share m.
    d.m.SetBackColor(kBlack);
    CornerOutline(d.m, w, h, cx, cy, kWhite);
    FloodCorners(d.m, w, h, kWhite);
}

// Shades the ball with ever smaller ellipses around a highlight a fifth in from the top left, each
// a step lighter, then adds the pips and cuts the round outline with two masks. Unlike the other
// looks it is drawn from pixel 0, so its caller passes 0 to Composite.
void Ball(const Die& d, std::int32_t face, Colour body, Colour pip) {
    const double w = d.w, h = d.h;
    const std::int32_t W = static_cast<std::int32_t>(w), H = static_cast<std::int32_t>(h);
    d.b.SetBackColor(kBlack);
    const Hsl hb = RgbToHsl(static_cast<std::int32_t>(body));
    double range = 1 - hb.lightness + 0.2;
    // A fully saturated body gets a narrower span. Pure red has lightness 0.5, so range 0.7 is cut
    // to 0.6: the shading starts near 0.5 - 0.2 = 0.3 at the far edge and climbs to about 0.9 at
    // the highlight.
    if (hb.saturation == 1 && range > 0.6) range = 0.6;
    const std::int32_t N = W < H ? H : W;
    const double step = range / N;
    double lightness = hb.lightness - range / 3;
    Colour c = body;
    // The largest ellipse has to be drawn first, since each smaller one paints over its middle.
    // Radius N covers the whole ball: on a square die the farthest point lies about 0.92 N from
    // the highlight. That first ellipse has the plain body colour; the stepped lightness starts
    // with the second.
    for (std::int32_t n = N; n >= 1; --n) {
        d.b.SetFillColor(c);
        d.Ellipse(d.b, 0.2 * w, 0.2 * h, n, c);
        lightness += step;
        c = HslToRgb(hb.hue, lightness, hb.saturation);
    }
    const std::int32_t L = std::max(1, W / 20), K = std::max(1, H / 20);
    std::int32_t dd, dx, dy;
    if (w > h) {
        dd = (W - 4 * L) / 8;
        dx = dd;
        dy = RoundEven(dd * d.ratio);
    } else {
        dd = (H - 4 * K) / 8;
        dx = RoundEven(dd / d.ratio);
        dy = dd;
    }
    if (dd < 1) dd = 1;
    // At 120 x 120, L = 6 and dd = dx = (120 - 24) / 8 = 12, so the middle pips stand at x = 24
    // but the corner pips at 42, where a straight column would leave the ball.
    if (face == 6) {
        // The outer pips follow the ball's curve.
        const double top = 3 * K + dy - 1, bottom = H - (3 * K + dy + 1);
        const double mid = H / 2 - 1;
        const std::pair<double, double> six[6] = {
            {5 * L + dx, top},       {2 * L + dx, mid},       {5 * L + dx, bottom},
            {W - (5 * L + dx), top}, {W - (2 * L + dx), mid}, {W - (5 * L + dx), bottom}};
        d.b.SetFillColor(pip);
        for (const auto& [x, y] : six) d.Ellipse(d.b, x, y, dd, pip);
    } else {
        const PipPlaces at{4.0 * L + dx,
                           W - (4.0 * L + dx + 1),
                           4.0 * K + dy - 1,
                           H - (4.0 * K + dy + 1),
                           H / 2.0,
                           static_cast<double>(W / 2),
                           static_cast<double>(face == 3 || face == 5 ? H / 2 - 1 : H / 2)};
        d.Pips(face, at, dd, pip);
    }
    // The longer semi-axis, as Ellipse expects; it shortens the other one itself. One pixel is
    // left free at the rim.
    const double R = W < H ? h / 2 - 1 : w / 2 - 1;
    // White ball on black: the AND blackens b outside the ball. The mask is then redrawn as a
    // black ball on white, so that Composite keeps the target's pixels around it.
    d.m.SetBackColor(kBlack);
    d.m.SetFillColor(kWhite);
    d.Ellipse(d.m, w / 2, h / 2, R, kWhite);
    d.b.BitBlt(0, 0, W, H, &d.m, 0, 0, RasterOp::kSrcAnd);
    d.m.SetBackColor(kWhite);
    d.m.SetFillColor(kBlack);
    d.Ellipse(d.m, w / 2, h / 2, R, kBlack);
}

void Numeral(const Die& d, std::int32_t face, Colour pip) {
    const double points = 0.66 * std::min(d.w, d.h);
    // The font has to be set before the text is measured below, or the numeral would be centred by
    // the size of another font. The lower limit of one point holds for very small dice.
    UseFont(d.b, TableFontName, std::max(points, 1.0));
    const std::string text = std::to_string(face);
    d.b.SetForeColor(pip);
    d.b.SetTextPosition((d.w - d.b.TextWidth(text)) / 2, (d.h - d.b.TextHeight(text)) / 2);
    d.b.Print(text);
}

// Lays the die of a masked look on the target: its pixels show in the cut corners or
// around the ball.
void Composite(Surface& target, const Die& d, std::int32_t x, std::int32_t y, std::int32_t o) {
    const std::int32_t W = static_cast<std::int32_t>(d.w), H = static_cast<std::int32_t>(d.h);
    d.m.BitBlt(o, o, W, H, &target, x, y, RasterOp::kSrcAnd);
    d.m.BitBlt(o, o, W, H, &d.b, o, o, RasterOp::kSrcInvert);
    target.BitBlt(x, y, W, H, &d.m, o, o, RasterOp::kSrcCopy);
}

// --- the dice of the centre bets
struct Cell {
    std::int32_t col, row;
};
const std::vector<Cell>& CentreFaceCells(std::int32_t face) {
    static const std::vector<Cell> kFaces[7] = {
        {},
        {{1, 1}},
        {{0, 0}, {2, 2}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}},
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, {1, 1}},
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, {0, 1}, {2, 1}},
    };
    return kFaces[face >= 1 && face <= 6 ? face : 0];
}

// One picture of a face and the places it is laid. A step that is not fresh draws on top of what
// picDiceBuild still holds, so it must follow a step of the same set whose pips are part of its
// own face.
struct FaceStep {
    DieSet set;
    std::int32_t face;
    bool fresh;                                 // a new body with all the face's pips
    std::vector<Cell> added;                    // otherwise the pips added to the face left before
    std::vector<std::pair<double, double>> at;  // top-left corners in table units
};

// The order within a group is part of the data: in the second group the 1 grows into 3 and 5 and
// the 2 into 4 and 6. Moving a step, or leaving one out, spoils the faces built on it. An unknown
// group gives an empty list, which DrawDieFaces takes as nothing to draw.
const std::vector<FaceStep>& GroupSteps(std::int32_t group) {
    using enum DieSet;
    static const std::vector<FaceStep> kG1 = {
        {kHardway, 2, true, {}, {{571, 238}, {596, 238}}},
        {kHardway, 3, false, {{1, 1}}, {{635, 238}, {659, 238}}},
        {kHardway, 5, false, {{0, 2}, {2, 0}}, {{571, 284}, {596, 284}}},
        {kHardway, 4, true, {}, {{635, 284}, {659, 284}}},
        {kProposition, 1, true, {}, {{571, 330}, {635, 330}, {659, 330}}},
        {kProposition, 5, false, {{0, 0}, {2, 2}, {0, 2}, {2, 0}}, {{571, 376}}},
        {kProposition, 2, true, {}, {{596, 330}}},
        {kProposition,
         6,
         false,
         {{0, 1}, {2, 1}, {0, 2}, {2, 0}},
         {{596, 376}, {635, 376}, {659, 376}}},
        {kOutlined, 1, true, {}, {{567, 418}, {659, 418}, {671, 418}}},
        {kOutlined, 2, true, {}, {{579, 418}}},
        {kOutlined, 5, false, {{1, 1}, {0, 2}, {2, 0}}, {{567, 440}}},
        {kOutlined, 6, true, {}, {{579, 440}, {659, 440}, {671, 440}}},
    };
    static const std::vector<FaceStep> kG2 = {
        {kHop, 1, true, {}, {{571, 137}, {571, 209}, {635, 137}, {635, 245}}},
        {kHop,
         3,
         false,
         {{0, 0}, {2, 2}},
         {{596, 137}, {596, 245}, {571, 281}, {635, 173}, {659, 173}, {635, 317}, {635, 425}}},
        {kHop,
         5,
         false,
         {{0, 2}, {2, 0}},
         {{659, 137}, {659, 281}, {596, 317}, {571, 353}, {596, 353}, {659, 425}}},
        {kHop,
         2,
         true,
         {},
         {{571, 173}, {596, 173}, {571, 245}, {635, 209}, {635, 281}, {635, 389}}},
        {kHop,
         4,
         false,
         {{0, 2}, {2, 0}},
         {{596, 209}, {571, 317}, {571, 389}, {659, 209}, {659, 317}, {635, 353}, {659, 353}}},
        {kHop, 6, false, {{0, 1}, {2, 1}}, {{659, 245}, {596, 281}, {596, 389}, {659, 389}}},
    };
    static const std::vector<FaceStep> kG3 = {
        {kOutlined, 1, true, {}, {{565, 418}, {575, 418}, {565, 440}, {590, 440}}},
        {kOutlined, 2, true, {}, {{575, 440}, {614, 440}}},
        {kOutlined, 3, false, {{1, 1}}, {{638, 440}}},
        {kOutlined, 4, true, {}, {{648, 440}}},
        {kOutlined, 5, false, {{1, 1}}, {{624, 440}, {662, 440}}},
        {kOutlined, 6, true, {}, {{600, 440}, {672, 440}, {662, 418}, {672, 418}}},
    };
    static const std::vector<FaceStep> kNone;
    switch (group) {
        case 1:
            return kG1;
        case 2:
            return kG2;
        case 3:
            return kG3;
        default:
            return kNone;
    }
}

// The shape follows the unit: a single pixel at 1, a square at 2 and 3, and an ellipse from 4 on,
// the size at which the caller also turns smoothing on.
void CentrePip(Surface& s, const DieGrid& g, Cell c, Colour pip) {
    const std::int32_t x = g.CellStart(c.col), y = g.CellStart(c.row), u = g.unit;
    if (u == 1) {
        s.SetPixelV(x, y, pip);
        return;
    }
    SolidTools tools(s, pip, pip);
    if (u <= 3)
        s.Rectangle(x, y, x + u, y + u);
    else
        s.Ellipse(x, y, x + u, y + u);
}

// Leaves the upright face in picDiceBuild, from where DrawDieFaces copies or turns it. The
// outlined set has a white body with black edge and pips; the other two sets take body and pips
// from TableColor and have an edge in the body colour.
void DrawCentreFace(const FaceStep& step) {
    Surface& s = *picDiceBuild;
    const DieGrid g = CentreDieGrid(step.set, PictureTableWidth());
    const bool outlined = step.set == DieSet::kOutlined;
    Colour body = kWhite, pip = kBlack;
    if (step.set == DieSet::kHardway) {
        body = static_cast<Colour>(TableColor[9]);
        pip = static_cast<Colour>(TableColor[10]);
    } else if (!outlined) {
        body = static_cast<Colour>(TableColor[11]);
        pip = static_cast<Colour>(TableColor[12]);
    }
    if (step.fresh) {
        {
            // The inner braces end these tools before CentrePip sets up its own on the same
            // surface.
            SolidTools tools(s, outlined ? kBlack : body, body);
            s.Rectangle(0, 0, g.size, g.size);
        }
        s.SetSmoothing(g.unit >= 4);  // round pips smoothed on the exact square body
        for (Cell c : CentreFaceCells(step.face)) CentrePip(s, g, c, pip);
    } else {
        s.SetSmoothing(g.unit >= 4);
        for (Cell c : step.added) CentrePip(s, g, c, pip);
    }
    // picDiceBuild is shared with the bar dice, whose square body is drawn before DrawBarFace sets
    // smoothing itself.
    s.SetSmoothing(false);
}

// Lays the turned face (picDiceMask with AND, picDiceRotate with XOR) with its top-left
// pixel on the table point (x, y).
void LayTurned(Surface& target, double x, double y, std::int32_t dx, std::int32_t dy,
               const TurnCanvas& c) {
    // The same turn as View::Map, less the place (dx, dy) the face's top-left pixel has inside the
    // turned canvas. Without that subtraction the canvas corner, not the face, would land on the
    // table point.
    const std::int32_t px = RoundEven(x * ScaleXCos + y * ScaleYSin + PictureOriginX() - dx);
    const std::int32_t py = RoundEven(y * ScaleYCos - x * ScaleXSin + PictureOriginY() - dy);
    // The AND must come first: it blackens the face's shape on the target, and the XOR then fills
    // that black with the face. Around the face the mask is white and the picture black, so both
    // steps leave the table as it was.
    target.BitBlt(px, py, c.copy, c.copy, picDiceMask, 0, 0, RasterOp::kSrcAnd);
    target.BitBlt(px, py, c.copy, c.copy, picDiceRotate, 0, 0, RasterOp::kSrcInvert);
}

// --- bar dice: the boxes of the pips for BarNumber 2 (one) or 12 (six, upright)
struct PipBox {
    std::int32_t left, top, right, bottom;
};
// Places pips of side u on an unscaled face with margin 2 and gap 1, or margin 3 and gap 2 above u
// = 8. For u = 4 the rows start at 2, 7 and 12 and the last ends at 16. Crosswise swaps columns
// and rows, which gives two rows of three.
std::vector<PipBox> BarPips(std::int32_t u, bool twelve, bool crosswise) {
    std::vector<PipBox> boxes;
    if (!twelve) {
        if (u == 1) return {{4, 4, 5, 5}};
        const std::int32_t a = u <= 8 ? u + 3 : u + 5;
        return {{a, a, a + u, a + u}};
    }
    std::int32_t cols[2], rows[3];
    if (u <= 8) {
        cols[0] = 2;
        cols[1] = 2 * u + 4;
        rows[0] = 2;
        rows[1] = u + 3;
        rows[2] = 2 * u + 4;
    } else {
        cols[0] = 3;
        cols[1] = 2 * u + 7;
        rows[0] = 3;
        rows[1] = u + 5;
        rows[2] = 2 * u + 7;
    }
    const std::int32_t side = u == 1 ? 1 : u;
    for (std::int32_t c : cols)
        for (std::int32_t r : rows) {
            const std::int32_t x = crosswise ? r : c, y = crosswise ? c : r;
            boxes.push_back({x, y, x + side, y + side});
        }
    if (crosswise) {
        // Top row left to right, then the bottom row.
        std::stable_sort(boxes.begin(), boxes.end(),
                         [](const PipBox& a, const PipBox& b) { return a.top < b.top; });
    }
    return boxes;
}

// Draws the unturned bar die into picDiceBuild. The pips are laid out for the unscaled unit and
// then each edge goes through f.At, so the enlarged face keeps the proportions of the small one.
void DrawBarFace(const BarDieFace& f, bool twelve, bool crosswise) {
    Surface& d = *picDiceBuild;
    const std::int32_t s = f.size, u = f.At(f.unit);
    if (f.scale == 1) {
        SolidTools body(d, kBlack, kWhite);
        d.Rectangle(0, 0, s, s);
    } else {
        // The rim grows with the face, as the table's other lines do.
        const std::int32_t rim = std::max(f.At(1), 1);
        {
            SolidTools rim_tools(d, kBlack, kBlack);
            d.Rectangle(0, 0, s, s);
        }
        SolidTools body(d, kWhite, kWhite);
        d.Rectangle(rim, rim, s - rim, s - rim);
    }
    d.SetSmoothing(u >= 4);
    for (const PipBox& p : BarPips(f.unit, twelve, crosswise)) {
        // Rounding in f.At could put both edges of a pip on the same pixel; the right and bottom
        // edges are therefore held at least one pixel beyond the left and top.
        const PipBox b{f.At(p.left), f.At(p.top), std::max(f.At(p.right), f.At(p.left) + 1),
                       std::max(f.At(p.bottom), f.At(p.top) + 1)};
        if (u == 1) {
            d.SetPixelV(b.left, b.top, kBlack);
            continue;
        }
        SolidTools pip(d, kBlack, kBlack);
        if (u <= 3)
            d.Rectangle(b.left, b.top, b.right, b.bottom);
        else
            d.Ellipse(b.left, b.top, b.right, b.bottom);
    }
    d.SetSmoothing(false);
}

}  // namespace

namespace {

// A die of a look that covers its whole rectangle (framed, flat, numeral) is the same
// picture for the same face, size and colours. The Dice Rolls pad's cells and the table's
// dice are drawn again at every stop of a run, at a scaled screen's four times the pixels:
// each die drawn is kept and copied when it is asked for again. Bounded by pixels, the one
// used longest ago going first, so a storm of sizes keeps at most kKeptDicePixels.
struct KeptDie {
    std::int32_t style = 0, face = 0, width = 0, height = 0;
    Colour body = 0, pips = 0;
    std::string font;  // the numeral's face
    std::unique_ptr<Surface> picture;
    std::uint64_t used = 0;
};

constexpr std::int64_t kKeptDicePixels = std::int64_t{1} << 20;  // 4 MiB of pictures
// A die larger than this is not kept: the dice window's pair, drawn once a resize.
constexpr std::int64_t kLargestKeptDie = kKeptDicePixels / 32;

// pixels is the sum of width * height over dice and has to change together with the list. uses
// only counts up and hands out the stamps. drawn counts the dice built, not those copied from
// here.
struct KeptDice {
    std::vector<KeptDie> dice;
    std::int64_t pixels = 0;
    std::uint64_t uses = 0;
    std::uint64_t drawn = 0;
};

KeptDice& Kept() {
    static KeptDice kept;
    return kept;
}

// Styles 3 and 4 take the target's own pixels into the result, so a copy of it would carry one
// background to another place.
bool CoversItsRectangle(std::int32_t style) {
    return style == 1 || style == 2 || style == 5;
}

// A hit gets a new stamp, which moves it to the back of the queue for removal. The pointer leads
// into the vector and holds only until the next KeepDie, which may move or erase elements. The
// font counts for the numerals alone, so a font change leaves the pip dice in use.
KeptDie* FindKeptDie(std::int32_t style, std::int32_t face, std::int32_t width, std::int32_t height,
                     Colour body, Colour pips) {
    KeptDice& k = Kept();
    for (KeptDie& d : k.dice)
        if (d.style == style && d.face == face && d.width == width && d.height == height &&
            d.body == body && d.pips == pips && (style != 5 || d.font == TableFontName)) {
            d.used = ++k.uses;
            return &d;
        }
    return nullptr;
}

void KeepDie(std::int32_t style, std::int32_t face, std::int32_t width, std::int32_t height,
             Colour body, Colour pips, const Surface& drawn) {
    const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
    // The limit is 2^20 / 32 = 32768 pixels: a 181 x 181 die (32761) is kept, one of 182 x 182
    // (33124) is not. It also makes sure the loop below can free enough room, as no single die
    // exceeds the total.
    if (pixels > kLargestKeptDie) return;
    KeptDice& k = Kept();
    while (!k.dice.empty() && k.pixels + pixels > kKeptDicePixels) {
        const auto oldest =
            std::min_element(k.dice.begin(), k.dice.end(),
                             [](const KeptDie& a, const KeptDie& b) { return a.used < b.used; });
        // Taken off before the erase, which ends the iterator's validity.
        k.pixels -= static_cast<std::int64_t>(oldest->width) * oldest->height;
        k.dice.erase(oldest);
    }
    KeptDie d;
    d.style = style;
    d.face = face;
    d.width = width;
    d.height = height;
    d.body = body;
    d.pips = pips;
    if (style == 5) d.font = TableFontName;
    d.picture = platform::MakeSurface(width, height);
    // A surface that did not get the requested size is dropped before it is counted or listed, so
    // pixels stays equal to what the list holds.
    if (d.picture->Width() != width || d.picture->Height() != height) return;
    // The looks that are kept are drawn from pixel (1, 1) of the work picture; the stored copy
    // starts at 0, which is why a hit is copied from (0, 0).
    d.picture->BitBlt(0, 0, width, height, &drawn, 1, 1, RasterOp::kSrcCopy);
    d.used = ++k.uses;
    k.pixels += pixels;
    k.dice.push_back(std::move(d));
}

}  // namespace

std::uint64_t DieImagesDrawn() {
    return Kept().drawn;
}

std::int64_t KeptDieImagePixels() {
    return Kept().pixels;
}

// Draws the die in the work pictures and moves it to the target at (x, y); a look that covers its
// rectangle is first sought among the kept dice and stored after drawing. An unknown style leaves
// the target unchanged.
void BuildDieImage(Surface& target, std::int32_t style, std::int32_t face, std::int32_t x,
                   std::int32_t y, std::int32_t width, std::int32_t height, Colour body,
                   Colour pips) {
    // Also keeps the ratio below from dividing by a width of zero.
    if (width <= 0 || height <= 0) return;
    EnsureSpritePictures();
    // The unused top byte is dropped so that equal colours compare equal in FindKeptDie.
    body &= 0xFFFFFF;
    pips &= 0xFFFFFF;
    const bool keepable = CoversItsRectangle(style);
    if (keepable) {
        if (const KeptDie* d = FindKeptDie(style, face, width, height, body, pips)) {
            target.BitBlt(x, y, width, height, d->picture.get(), 0, 0, RasterOp::kSrcCopy);
            return;
        }
    }
    ++Kept().drawn;
    Surface& b = *picDieBuild;
    Surface& m = *picDieMask;
    // One pixel more each way, because most looks draw from 1 up to and including width and
    // height.
    b.Resize(width + 1, height + 1);
    m.Resize(width + 1, height + 1);
    if (b.Width() == 0 || m.Width() == 0) return;  // beyond what a picture may hold
    b.SetBackColor(body);
    const Die d{b, m, static_cast<double>(width), static_cast<double>(height),
                static_cast<double>(height) / width};
    switch (style) {
        case 1:
            Framed(d, face, body, pips);
            target.BitBlt(x, y, width, height, &b, 1, 1, RasterOp::kSrcCopy);
            break;
        case 2:
            Flat(d, face, pips);
            target.BitBlt(x, y, width, height, &b, 1, 1, RasterOp::kSrcCopy);
            break;
        case 3:
            Bevelled(d, face, body, pips);
            Composite(target, d, x, y, 1);
            break;
        case 4:
            Ball(d, face, body, pips);
            Composite(target, d, x, y, 0);
            break;
        case 5:
            Numeral(d, face, pips);
            target.BitBlt(x, y, width, height, &b, 1, 1, RasterOp::kSrcCopy);
            break;
        default:
            break;
    }
    if (keepable) KeepDie(style, face, width, height, body, pips, b);
}

// Resizes and paints both pictures before the dice are built. The order matters for the bevelled
// die and the ball: Composite reads the target, so TableColor[0] has to be there already to show
// in the corners. The dice have separate colours, 5 and 6 for the first, 7 and 8 for the second.
DiceWindowPlaces LayoutDiceWindowPictures(Surface& die1, Surface& die2, std::int32_t client_width,
                                          std::int32_t client_height, std::int32_t face1,
                                          std::int32_t face2) {
    const DiceWindowPlaces p = DiceWindowLayoutFor(client_width, client_height);
    for (Surface* s : {&die1, &die2}) {
        s->Resize(p.width, p.height);
        s->SetBackColor(static_cast<Colour>(TableColor[0]));
    }
    BuildDieImage(die1, DiceStyle, face1, 0, 0, p.width, p.height,
                  static_cast<Colour>(TableColor[5]), static_cast<Colour>(TableColor[6]));
    BuildDieImage(die2, DiceStyle, face2, 0, 0, p.width, p.height,
                  static_cast<Colour>(TableColor[7]), static_cast<Colour>(TableColor[8]));
    return p;
}

// Turns the face in picDiceBuild by the table angle into picDiceRotate and blackens the covered
// pixels in picDiceMask, ready for LayTurned. dx and dy return where the face's top-left pixel
// lands in the canvas. TableCos and TableSin must be up to date beforehand.
void RotateDieImage(std::int32_t& dx, std::int32_t& dy, std::int32_t size) {
    EnsureSpritePictures();
    const TurnCanvas c = TurnCanvasFor(size);
    // Both pictures are resized together here, so checking one is enough. The back colours set
    // below wipe the face turned before.
    if (picDiceRotate->Width() != c.side) {
        picDiceRotate->Resize(c.side, c.side);
        picDiceMask->Resize(c.side, c.side);
    }
    picDiceRotate->SetBackColor(kBlack);
    picDiceMask->SetBackColor(kWhite);
    const double cs = TableCos, sn = TableSin;
    const std::int32_t h = size / 2;
    // Chosen so that the face's middle (h, h) falls on the pivot: it maps to h * cs + h * sn + dx
    // across, which is c.pivot before rounding, and likewise down. At angle 0 both come to c.pivot
    // - h.
    dx = RoundEven(c.pivot - (h * sn + h * cs));
    dy = RoundEven(c.pivot - (h * cs - h * sn));
    const std::int32_t side = c.side;
    // Each canvas pixel collects the weighted colours of the source pixels near it,
    // rounded at every addition and held at 255, as the pixels are written one by one.
    std::vector<std::int32_t> acc(static_cast<std::size_t>(side) * side * 3, 0);
    // Kept apart from the colour sums because a black pip adds 0 and would otherwise look like an
    // untouched pixel, leaving a hole in the mask.
    std::vector<bool> hit(static_cast<std::size_t>(side) * side, false);
    auto add = [&](std::int32_t x, std::int32_t y, double wx, double wy, const int rgb[3]) {
        if (x < 0 || y < 0 || x >= side || y >= side) return;
        const std::size_t at = static_cast<std::size_t>(y) * side + x;
        for (int k = 0; k < 3; ++k) {
            std::int32_t& v = acc[at * 3 + k];
            // A white source pixel split 0.75 to 0.25 gives 191 and 64; where shares from several
            // pixels meet, rounding can carry the sum past 255, which would spill out of the
            // channel.
            v = std::min(255, RoundEven(rgb[k] * wx * wy + v));
        }
        hit[at] = true;
    };
    for (std::int32_t i = 0; i < size; ++i) {
        for (std::int32_t j = 0; j < size; ++j) {
            const double u = (i * cs + dx) + j * sn;
            const double v = (-i * sn + dy) + j * cs;
            // floor rather than a plain cast, so that fx and fy stay within 0..1 for negative
            // places too.
            const double fx0 = std::floor(u), fy0 = std::floor(v);
            const auto x = static_cast<std::int32_t>(fx0), y = static_cast<std::int32_t>(fy0);
            const double fx = u - fx0, fy = v - fy0;
            const Colour src = picDiceBuild->GetPixel(i, j);
            const int rgb[3] = {static_cast<int>(src & 0xFF), static_cast<int>((src >> 8) & 0xFF),
                                static_cast<int>((src >> 16) & 0xFF)};
            // Splits the source pixel over the four canvas pixels it touches, by overlap. The 0.01
            // limit absorbs rounding in the sine and cosine: with u = 4.9999999 and fy = 0, this
            // test fails and the whole weight goes to column 5, without marking column 4 as
            // covered.
            if (1 - fx > 0.01 && 1 - fy > 0.01) add(x, y, 1 - fx, 1 - fy, rgb);
            if (fx > 0.01) add(x + 1, y, fx, 1 - fy, rgb);
            if (fy > 0.01) add(x, y + 1, 1 - fx, fy, rgb);
            if (fx > 0.01 && fy > 0.01) add(x + 1, y + 1, fx, fy, rgb);
        }
    }
    for (std::int32_t y = 0; y < side; ++y)
        for (std::int32_t x = 0; x < side; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * side + x;
            // Untouched pixels keep black in the picture and white in the mask, the two colours
            // that change nothing in LayTurned.
            if (!hit[at]) continue;
            picDiceRotate->SetPixelV(x, y, RGB(acc[at * 3], acc[at * 3 + 1], acc[at * 3 + 2]));
            picDiceMask->SetPixelV(x, y, kBlack);
        }
}

void DrawDieFaces(Surface& target, std::int32_t group, std::int32_t slot) {
    if (group == 2 && !HopBetsAsDice) return;
    const std::vector<FaceStep>& steps = GroupSteps(group);
    if (steps.empty()) return;
    EnsureSpritePictures();
    const bool table = slot < 1 || slot > 6;
    // Slots lie 137 table units apart. A die at x = 571 comes to 571 - 545 = 26 units in slot 1
    // and to 300 in slot 3, before scaling.
    const std::int32_t ox = table ? 0 : RoundEven(TableScaleX * (-545 + 137 * (slot - 1)));
    const std::int32_t oy = table ? 0 : RoundEven(TableScaleY * -120);
    for (const FaceStep& step : steps) {
        DrawCentreFace(step);
        const std::int32_t s = CentreDieGrid(step.set, PictureTableWidth()).size;
        if (table) {
            std::int32_t dx = 0, dy = 0;
            RotateDieImage(dx, dy, s);
            const TurnCanvas c = TurnCanvasFor(s);
            for (const auto& [x, y] : step.at) LayTurned(target, x, y, dx, dy, c);
        } else {
            for (const auto& [x, y] : step.at)
                target.BitBlt(RoundEven(x * TableScaleX + ox), RoundEven(y * TableScaleX + oy), s,
                              s, picDiceBuild, 0, 0, RasterOp::kSrcCopy);
        }
    }
}

// Lays the bar dice and then the centre dice of the current layout. They share picDiceBuild and
// the two turned pictures, so each face has to be on the target before the next is drawn.
void DrawBarDice(Surface& target) {
    EnsureSpritePictures();
    const BarDieFace f = BarDieFaceFor(TableWidth, PictureTableWidth());
    const std::int32_t s = f.size;
    const bool twelve = BarNumber == 12, corners = CornerBetOption != 0;
    using Points = std::vector<std::pair<double, double>>;
    // The points come in pairs, one for each die of the two. Upright pairs stand 16 units apart
    // side by side, the crosswise ones below 16 units apart one above the other. CornerBetOption
    // moves some of the pairs.
    const Points upright = corners ? Points{{185, 193}, {201, 193}, {1035, 193}, {1051, 193},
                                            {440, 374}, {456, 374}, {960, 374},  {976, 374}}
                                   : Points{{185, 193}, {201, 193}, {1035, 193}, {1051, 193},
                                            {406, 374}, {422, 374}, {985, 374},  {1001, 374}};
    const Points crosswise = corners ? Points{{152, 276}, {152, 292}, {1084, 123}, {1084, 139}}
                                     : Points{{152, 316}, {152, 332}, {1084, 146}, {1084, 162}};
    const TurnCanvas c = TurnCanvasFor(s);
    std::int32_t dx = 0, dy = 0;
    DrawBarFace(f, twelve, false);
    RotateDieImage(dx, dy, s);
    for (const auto& [x, y] : upright) LayTurned(target, x, y, dx, dy, c);
    // The single pip looks the same both ways, so the turned picture still in place serves the
    // crosswise boxes as well. The six pips need a second drawing and turn.
    if (twelve) {
        DrawBarFace(f, twelve, true);
        RotateDieImage(dx, dy, s);
    }
    for (const auto& [x, y] : crosswise) LayTurned(target, x, y, dx, dy, c);
    DrawDieFaces(target, LayoutVariant, 0);
}

// Draws straight on the target, without turning or work pictures. size is also a result: it
// returns the size the grid really uses, which callers need for placing what comes next to the
// die.
void DrawSmallDie(Surface& target, std::int32_t face, std::int32_t x, std::int32_t y,
                  std::int32_t& size, Colour body, Colour pips) {
    const SmallDieGrid g = SmallDieGridFor(size);
    size = g.size;
    if (g.size == 0) return;
    {
        SolidTools tools(target, pips, body);
        target.Rectangle(x - 1, y - 1, x + g.size + 1, y + g.size + 1);
    }
    // No room for pips; the outlined body just drawn stands alone. A face outside 1..6 ends the
    // same way below.
    if (g.edge == 0) return;
    static const std::vector<Cell> kFaces[7] = {
        {},
        {{1, 1}},
        {{0, 0}, {2, 2}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {0, 2}, {2, 0}, {2, 2}},
        {{0, 0}, {0, 2}, {1, 1}, {2, 0}, {2, 2}},
        {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}},
    };
    if (face < 1 || face > 6) return;
    SolidTools tools(target, pips, pips);
    for (Cell c : kFaces[face]) {
        // A cell and its gap repeat across the die: with edge 1 and cell 3 the columns start at x
        // + 1, x + 5 and x + 9, and a last gap brings the width to 13.
        const std::int32_t left = x + g.edge + c.col * (g.cell + g.edge);
        const std::int32_t top = y + g.edge + c.row * (g.cell + g.edge);
        if (g.cell >= 4)
            target.Ellipse(left, top, left + g.cell, top + g.cell);
        else if (g.cell >= 2)
            target.Rectangle(left, top, left + g.cell, top + g.cell);
        else
            target.SetPixelV(left, top, pips);
    }
}

}  // namespace marlowen

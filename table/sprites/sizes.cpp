/*
 * Works out pixel sizes for the check, lammer and dice pictures from a radius, a table width or a
 * wanted side, and draws nothing itself. Table widths are divided as whole numbers, so a die grows
 * in steps as the table widens, and a floor of 1 keeps its pip unit from vanishing on a narrow
 * table. LargestDieFace takes the maximum over the bar and centre dice at the widest table, and
 * BarDieFaceFor caps its enlarged face with it.
 */
#include "table/sprites/sizes.h"

#include <algorithm>
#include <cmath>

#include "base/money.h"
#include "base/numbers.h"
#include "game/state.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"

namespace marlowen {

namespace {

// Digits of a non-negative amount as the general number format writes it: no grouping,
// no trailing zeros after the point, no point for a whole amount.
std::string GeneralNumber(Money v) {
    const bool negative = v < Money();
    const std::int64_t raw = negative ? -v.Raw() : v.Raw();
    std::string out = std::to_string(raw / Money::kScale);
    std::int64_t frac = raw % Money::kScale;
    if (frac != 0) {
        // Adding the scale before dropping the first digit keeps leading zeros: at a scale of
        // 10000, 2.05 leaves 500, then 10500, then 0500, trimmed to 05.
        std::string digits = std::to_string(frac + Money::kScale).substr(1);
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        out += "." + digits;
    }
    return negative ? "-" + out : out;
}

}  // namespace

StripSize SpriteStripSize(std::int32_t r, std::int32_t cells) {
    r = std::max(r, 1);
    const std::int32_t row1 = 2 * r * cells;
    const std::int32_t row2 = 2 * (r + 2) * 5;
    // Row 2 starts at 2r + 1 and is 2r + 4 high, so it ends at 4r + 4. The five ring cells outgrow
    // eight check cells up to r = 3, where 50 beats 48.
    return {std::max(row1, row2) + 1, 4 * r + 5};
}

std::string CheckLabelText(std::int32_t face) {
    if (face < 1 || face > 5) return "$";
    const Money v = CheckValue[face];
    if (UseCentsSymbol && v < Money::Units(1)) return GeneralNumber(v * 100) + "\u00A2";
    return v.HasFraction() && v > Money() ? FormatPattern(v, "#,#.00") : GeneralNumber(v);
}

DieGrid CentreDieGrid(DieSet set, std::int32_t table_width) {
    DieGrid g;
    const bool outlined = set == DieSet::kOutlined;
    const std::int32_t divisor = set == DieSet::kHop ? 260 : outlined ? 500 : 240;
    g.unit = std::max(table_width / divisor, 1);
    const bool wide = g.unit >= 9;
    g.margin = (outlined ? 2 : 1) + (wide ? 1 : 0);
    g.gap = wide ? 2 : 1;
    // At table width 1200 a hardway die has unit 5 and side 2 + 15 + 2 = 19.
    g.size = 2 * g.margin + 3 * g.unit + 2 * g.gap;
    return g;
}

std::int32_t BarDieUnit(std::int32_t table_width) {
    return std::max(table_width / 400, 1);
}

std::int32_t BarDieSize(std::int32_t table_width) {
    const std::int32_t u = BarDieUnit(table_width);
    return 3 * u + (u <= 8 ? 6 : 10);
}

BarDieFace BarDieFaceFor(std::int32_t window_width, std::int32_t picture_width) {
    BarDieFace f;
    if (window_width <= 0 || picture_width == window_width) {
        f.unit = BarDieUnit(picture_width);
        f.size = BarDieSize(picture_width);
        return f;
    }
    f.unit = BarDieUnit(window_width);
    // A 1200 window on a 2400 picture gives unit 3, scale 2 and a side of 15 x 2 = 30.
    f.scale = static_cast<double>(picture_width) / window_width;
    // The turning canvases are made for the largest face a picture holds.
    f.size = std::min(f.At(BarDieSize(window_width)), LargestDieFace());
    return f;
}

TurnCanvas TurnCanvasFor(std::int32_t face_size) {
    // A face turned about its centre reaches half its diagonal from the pivot, plus the
    // pixel its weights spread into.
    const std::int32_t reach = static_cast<std::int32_t>(std::ceil(face_size * M_SQRT1_2)) + 2;
    TurnCanvas c;
    // Side 57 gives 41 + 2 = 43 and keeps the default canvas; side 58 gives 44 and a canvas of 90.
    if (reach <= 43) return c;
    c.pivot = reach;
    c.copy = 2 * reach;
    c.side = c.copy + 2;
    return c;
}

std::int32_t FaceCanvasSide(std::int32_t face_size) {
    return std::max(60, face_size);
}

std::int32_t LargestDieFace() {
    std::int32_t s = BarDieSize(kMaxTableWidth);
    for (DieSet set : {DieSet::kHardway, DieSet::kProposition, DieSet::kHop, DieSet::kOutlined})
        s = std::max(s, CentreDieGrid(set, kMaxTableWidth).size);
    return s;
}

SmallDieGrid SmallDieGridFor(std::int32_t wanted) {
    SmallDieGrid g;
    g.edge = wanted >= 40 ? 2 : wanted >= 7 ? 1 : 0;
    // Wanted 40 gives edge 2, cell 10 and side 38; below 3 the cell is 0 and nothing is drawn.
    g.cell = std::max((wanted - 4 * g.edge) / 3, 0);
    g.size = g.cell > 0 ? 4 * g.edge + 3 * g.cell : 0;
    return g;
}

DiceWindowPlaces DiceWindowLayoutFor(std::int32_t w, std::int32_t h) {
    DiceWindowPlaces p;
    if (w >= h) {
        // A 230 x 120 client gives two 100 x 100 pictures at x = 10 and 120.
        p.width = std::max(RoundEven(w - 30.0) / 2, 1);
        p.height = std::max(RoundEven(h - 20.0), 1);
        p.left2 = p.width + 20;
    } else {
        p.width = std::max(RoundEven(w - 20.0), 1);
        p.height = std::max(RoundEven(h - 30.0) / 2, 1);
        p.top2 = p.height + 20;
    }
    return p;
}

std::int32_t SpotlightSquareFor(double scale) {
    std::int32_t n = RoundEven(scale * 380);
    while (n % 4 != 0) --n;
    return n;
}

}  // namespace marlowen

namespace marlowen {
std::int32_t RecorderCellY(bool popup_roll, std::int32_t recorder_state) {
    if (popup_roll) return recorder_state == 1 ? 378 : 403;
    if (recorder_state == 1) return 428;
    if (recorder_state == 2) return 403;
    return 0;
}
}  // namespace marlowen

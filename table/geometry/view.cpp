/*
 * Keeps the table's view, made of width, angle and origin, and converts between table units,
 * window pixels and picture pixels. The commands (pan, zoom, rotate, centre, restore) change the
 * view's state in window pixels; the scale, the trig and the four products are derived from it in
 * separate steps, so a command can leave some of them waiting for the next build.
 * SetTableAngleTrig must run before SetTableScaleAndProducts, which multiplies its results.
 * TablePaletteClick leads a button press to its command, and ClampViewState brings the state and
 * the saved views into range.
 */
#include "table/geometry/view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/bankroll_limits.h"
#include "game/state.h"
#include "table/geometry/state.h"

namespace marlowen {

// Rounds ties to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. NaN gives 0, and values
// beyond 32 bits stop at the limits.
std::int32_t RoundEven(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    const double r = std::nearbyint(value);  // the default mode rounds ties to even
    // Checked before the cast, because casting a double that does not fit is undefined.
    if (r <= lo) return std::numeric_limits<std::int32_t>::min();
    if (r >= hi) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

PixelPoint View::Unmap(double px, double py) const {
    const double dx = px - ox, dy = py - oy;
    if (!rotated) return {dx / scale, dy / scale};
    // The products are scale * (cos, sin); invert the rotation and the scale together.
    const double s2 = sxc * sxc + sxs * sxs;
    // As cos and sin square to a sum of 1, s2 is the scale squared. It must not be zero, so the
    // view needs a sized table.
    return {(dx * sxc - dy * sxs) / s2, (dx * sxs + dy * sxc) / s2};
}

// The view in picture pixels. The products already contain TableDrawScale, while the origin is
// kept in window pixels and is multiplied here.
View CurrentView() {
    View v;
    v.sxc = ScaleXCos;
    v.sxs = ScaleXSin;
    v.syc = ScaleYCos;
    v.sys = ScaleYSin;
    v.scale = TableScaleX;
    v.ox = TableOriginX * TableDrawScale;
    v.oy = TableOriginY * TableDrawScale;
    return v;
}

View WindowView() {
    // Dividing takes out the factor that SetTableScale put in: a width of 1248 at a draw scale of
    // 1.5 has TableScaleX 1.5 and a window scale of 1. The turn comes from the products of the
    // last build, not from TableAngle.
    const double k = TableDrawScale;
    View v;
    v.sxc = ScaleXCos / k;
    v.sxs = ScaleXSin / k;
    v.syc = ScaleYCos / k;
    v.sys = ScaleYSin / k;
    v.scale = TableScaleX / k;
    v.ox = TableOriginX;
    v.oy = TableOriginY;
    return v;
}

double ToWindowPixels(double picture_pixels) {
    return picture_pixels / TableDrawScale;
}

double ToPicturePixels(double window_pixels) {
    return window_pixels * TableDrawScale;
}

double PictureOriginX() {
    return TableOriginX * TableDrawScale;
}

double PictureOriginY() {
    return TableOriginY * TableDrawScale;
}

std::int32_t PictureTableWidth() {
    if (TableDrawScale == 1) return TableWidth;
    // The cap also holds after scaling: a width of 3000 at a draw scale of 2 gives 5000, not 6000.
    return std::min(RoundEven(TableWidth * TableDrawScale), kMaxTableWidth);
}

// Builds a view from its arguments alone, so a caller can map points without touching the shared
// state.
View MakeView(double width, std::int32_t angle, double origin_x, double origin_y) {
    View v;
    v.scale = width / kTableUnits;
    const double c = std::cos(angle * kDegToRad), s = std::sin(angle * kDegToRad);
    v.sxc = v.scale * c;
    v.sxs = v.scale * s;
    v.syc = v.scale * c;
    v.sys = v.scale * s;
    v.ox = origin_x;
    v.oy = origin_y;
    return v;
}

// Has to follow a change of TableAngle, or the cosine and sine still describe the old angle.
void SetTableAngleTrig() {
    TableCos = std::cos(TableAngle * kDegToRad);
    TableSin = std::sin(TableAngle * kDegToRad);
}

void SetTableScale() {
    TableScaleX = TableWidth * TableDrawScale / kTableUnits;
    TableScaleY = TableScaleX;
}

void SetTableScaleAndProducts() {
    SetTableScale();
    ScaleXCos = TableScaleX * TableCos;
    ScaleXSin = TableScaleX * TableSin;
    ScaleYCos = TableScaleY * TableCos;
    ScaleYSin = TableScaleY * TableSin;
}

void SetTableRadii() {
    // At most 50 window pixels, however far the table is zoomed.
    CheckRadius = std::min(RoundEven(TableScaleX * 11), RoundEven(50 * TableDrawScale));
    // Taken from the check's rounded radius, so the two keep their proportion: 11 gives 9.
    LammerRadius = RoundEven(CheckRadius * 0.78);
}

double TableXOfPixel(double px, double py) {
    // The x half of the inverse mapping, in window pixels. It uses TableCos and TableSin instead
    // of the products, so it needs the trig and the scale but no finished build.
    return ((px - TableOriginX) * TableCos - (py - TableOriginY) * TableSin) / WindowView().scale;
}

void ClampView(std::int32_t& width, std::int32_t& angle, std::int32_t& origin_x,
               std::int32_t& origin_y) {
    // Zero or less becomes 0, the mark of a table not yet sized; any other width is brought into
    // 500..5000.
    width = width <= 0 ? 0 : std::clamp(width, kMinTableWidth, kMaxTableWidth);
    // The remainder keeps the sign of a negative angle, so a turn is added and reduced again: -30
    // becomes 330.
    angle = ((angle % 360) + 360) % 360;
    origin_x = std::clamp(origin_x, -kMaxOrigin, kMaxOrigin);
    origin_y = std::clamp(origin_y, -kMaxOrigin, kMaxOrigin);
}

void ClampViewState() {
    ClampView(TableWidth, TableAngle, TableOriginX, TableOriginY);
    for (auto& view : SavedView) {
        // Emptied before ClampView could raise a short width to 500 and so turn an empty slot into
        // a view that can be restored.
        if (view[kViewWidth] < kMinTableWidth) {
            view[kViewWidth] = 0;
            continue;
        }
        ClampView(view[kViewWidth], view[kViewAngle], view[kViewOriginX], view[kViewOriginY]);
    }
    // The angle and width may have changed above, so what follows from them is computed again; the
    // four products are left to SetTableScaleAndProducts.
    SetTableAngleTrig();
    SetTableScale();
}

namespace {

// The strip that the status boxes take from the drawing area: width for a column at
// the left or right, height for a row at the top or bottom.
double StripWidth() {
    return (StatusBoxAlign == 96 || StatusBoxAlign == 97) ? StatusBoxWidth : 0;
}
double StripHeight() {
    return (StatusBoxAlign == 94 || StatusBoxAlign == 95) ? StatusBoxHeight : 0;
}

// The widest table whose outline, turned by the current angle about its middle, fits the
// area the status boxes leave: a turned table's box is the rectangle's turned box, so
// its width and height each take a share of the other side. Straight, this is the plain
// width and the height over the table's aspect.
void FitWidth(double margin) {
    const double cw = TableClientWidth, ch = TableClientHeight;
    const double c = std::abs(TableCos), s = std::abs(TableSin);
    // A table of width w spans w * (c + 0.4487 * s) across. In an area of 1000 x 700 without a
    // strip, straight and with a margin of 50, w1 is 950 and w2 is 1560, so the width becomes 950.
    const std::int32_t w1 = RoundEven((cw - StripWidth() - margin) / (c + kTableAspect * s));
    const std::int32_t w2 = RoundEven((ch - StripHeight()) / (s + kTableAspect * c));
    // The smaller width wins, but not below 500, so in a small window the table may still stand
    // out over the edge.
    TableWidth = std::clamp(std::min(w1, w2), kMinTableWidth, kMaxTableWidth);
    // CentreOrigin reads the scale right after this, so it has to match the new width.
    SetTableScale();
}

void CentreOrigin() {
    const double cw = TableClientWidth, ch = TableClientHeight;
    const double sw = StripWidth(), sh = StripHeight();
    const double w = TableWidth;
    // Placed as for a straight table first; the status box strip and the turn are worked in below.
    TableOriginX = RoundEven(cw / 2 - w / 2);
    TableOriginY = RoundEven(ch / 2 - w * kTableAspect / 2);
    switch (StatusBoxAlign) {
        case 94:
            TableOriginY = RoundEven(sh / 2 + ch / 2 - w * kTableAspect / 2);
            break;
        case 95:
            TableOriginY = RoundEven((ch - sh) / 2 - w * kTableAspect / 2);
            break;
        case 96:
            TableOriginX = RoundEven((cw + sw) / 2 - w / 2);
            break;
        case 97:
            TableOriginX = RoundEven((cw - sw) / 2 - w / 2);
            break;
        default:
            break;
    }
    // Bring the middle of the outline's span (624, 257) to the centre at any angle.
    const double scale = WindowView().scale;
    // Zero at angle 0. At 180 degrees it is 1248 * scale, because the table point (0, 0) then
    // stands at the right end.
    TableOriginX = RoundEven((624 - (TableSin * 257 + TableCos * 624)) * scale + TableOriginX);
    TableOriginY = RoundEven((257 - (TableCos * 257 - TableSin * 624)) * scale + TableOriginY);
    // Half the height of the design is 280 units, and 257 + 23 = 280, so this brings y 257 to the
    // middle.
    TableOriginY = RoundEven(scale * 23 + TableOriginY);
}

struct Circle {
    double cx, cy, r;
};
// Centre and radius in table units. These circles form the ends of the outline, and a circle has
// the same extent at any angle, which makes the extremes of a turned table easy to find.
constexpr Circle kCornerCircles[] = {
    {169, 169, 169}, {192, 344, 192}, {1055, 344, 192}, {1078, 169, 169}};
constexpr double kBulgeX[] = {448, 799};

// The outline's extreme window pixels relative to the origin, by the products of the last
// build.
struct Extremes {
    double min_x, max_x, min_y, max_y;
};
Extremes OutlineExtremes(std::int32_t m) {
    const View v = WindowView();
    // Starts inside out, so that the first circle replaces all four values.
    Extremes e{1e300, -1e300, 1e300, -1e300};
    auto take = [&e](double x0, double x1, double y0, double y1) {
        e.min_x = std::min(e.min_x, x0);
        e.max_x = std::max(e.max_x, x1);
        e.min_y = std::min(e.min_y, y0);
        e.max_y = std::max(e.max_y, y1);
    };
    for (const Circle& c : kCornerCircles) {
        const double x = c.cx * v.sxc + c.cy * v.sys;
        const double y = c.cy * v.sxc - c.cx * v.sys;
        const double r = c.r * v.scale;
        take(RoundEven(x - r), RoundEven(x + r), RoundEven(y - r), RoundEven(y + r));
    }
    // Mode 2 also counts two points 23 units above the design's top edge, so the pan leaves room
    // for them.
    if (m == 2) {
        for (double bx : kBulgeX) {
            const double x = RoundEven(bx * v.sxc - 23 * v.sys);
            const double y = RoundEven(-23 * v.syc - bx * v.sxs);
            take(x, x, y, y);
        }
    }
    return e;
}

void Zoom(std::int32_t new_width) {
    const double cw = TableClientWidth, ch = TableClientHeight;
    const double old_width = TableWidth;
    // The window's centre as a fraction of the table width, measured from the origin. Keeping it
    // fixed zooms about the centre: in a window 1000 wide, a table of 800 at origin 100 has fx
    // 0.5, and at 1000 wide its origin becomes 0. The old width must not be zero.
    const double fx = (cw / 2 - TableOriginX) / old_width;
    const double fy = (ch / 2 - TableOriginY) / old_width;
    // Clamped before the origin is moved, so that the shift matches the width really used.
    const std::int32_t w = std::clamp(new_width, kMinTableWidth, kMaxTableWidth);
    TableWidth = w;
    TableOriginX = RoundEven(TableOriginX - (w - old_width) * fx);
    TableOriginY = RoundEven(TableOriginY - (w - old_width) * fy);
}

std::int32_t ZoomWidth(std::int32_t m, bool in) {
    const double cw = TableClientWidth, ch = TableClientHeight;
    // Mode 1 fills the height, 2 fills the width and 3 goes to the limit. Modes 1 and 2 reckon
    // with a straight table, whatever its angle.
    switch (m) {
        case 1:
            return RoundEven((ch - StripHeight()) / kTableAspect);
        case 2:
            return RoundEven(cw - StripWidth());
        case 3:
            return in ? kMaxTableWidth : kMinTableWidth;
        default:
            break;
    }
    // From 1000 on the step is a proportion, below it a fixed 100: 900 grows to 1000, and 1000
    // grows to 1100 or shrinks to 910.
    if (TableWidth >= 1000) return RoundEven(TableWidth * (in ? 1.1 : 0.91));
    return TableWidth + (in ? 100 : -100);
}

}  // namespace

void PanLeft(std::int32_t m) {
    if (m == 0) {
        // Moving the origin right brings more of the table's left side into the window.
        TableOriginX += 50;
        return;
    }
    // The extremes are relative to the origin, so the negated minimum puts the outline's left edge
    // at pixel 0.
    TableOriginX = RoundEven(-OutlineExtremes(m).min_x);
}

void PanRight(std::int32_t m) {
    if (m == 0) {
        TableOriginX -= 50;
        return;
    }
    // The last visible pixel is the width minus 1, hence the -1.
    TableOriginX = RoundEven(TableClientWidth - OutlineExtremes(m).max_x - 1);
}

void PanUp(std::int32_t m) {
    if (m == 0) {
        TableOriginY += 50;
        return;
    }
    TableOriginY = RoundEven(-OutlineExtremes(m).min_y);
}

void PanDown(std::int32_t m) {
    if (m == 0) {
        TableOriginY -= 50;
        return;
    }
    TableOriginY = RoundEven(TableClientHeight - OutlineExtremes(m).max_y - 1);
}

void ZoomIn(std::int32_t m) {
    Zoom(ZoomWidth(m, true));
}
void ZoomOut(std::int32_t m) {
    Zoom(ZoomWidth(m, false));
}

void RotateTable(std::int32_t degrees) {
    TableAngle += degrees;
    // One correction is enough for steps of less than a full turn, such as the palette's 30 to 180
    // degrees.
    if (TableAngle >= 360) TableAngle -= 360;
    if (TableAngle < 0) TableAngle += 360;
    SetTableAngleTrig();

    const double cw = TableClientWidth, ch = TableClientHeight;
    const double sw = StripWidth(), sh = StripHeight();
    // The pivot is the middle of the area that the status boxes leave free, so the table turns in
    // place on the screen.
    double e = RoundEven(cw / 2), f = RoundEven(ch / 2);
    switch (StatusBoxAlign) {
        case 94:
            f = RoundEven((sh + ch) / 2);
            break;
        case 95:
            f = RoundEven((ch - sh) / 2);
            break;
        case 96:
            e = RoundEven((cw + sw) / 2);
            break;
        case 97:
            e = RoundEven((cw - sw) / 2);
            break;
        default:
            break;
    }
    const double g = degrees * kDegToRad;
    // Copied first, since TableOriginX is overwritten before the second formula needs its old
    // value.
    const double ox = TableOriginX, oy = TableOriginY;
    // Turns the origin about the pivot (e, f). For 90 degrees, an origin 100 pixels left of the
    // pivot moves to 100 pixels below it.
    TableOriginX = RoundEven((oy - f) * std::sin(g) + (ox - e) * std::cos(g) + e);
    TableOriginY = RoundEven((oy - f) * std::cos(g) - (ox - e) * std::sin(g) + f);
}

void CenterTable(std::int32_t m) {
    // Straightened first, so that the fit is made for the angle the table will have.
    if (m & 2) {
        TableAngle = 0;
        TableCos = 1;
        TableSin = 0;
    }
    // Without bit 1 the width stays as it is and the table is just moved.
    if (m & 1) FitWidth(0);
    CentreOrigin();
}

void AutoSizeTable() {
    // The margin of 50 pixels is taken from the width in total, not per side, and the angle is
    // kept.
    FitWidth(50);
    CentreOrigin();
}

// Returns true when a command was carried out, and false when the bankroll limit or a zoom limit
// stopped it.
bool TablePaletteClick(PaletteButton button, std::int32_t m) {
    if (BankrollLimitSeat != 0) {
        StopAtBankrollLimit(BankrollLimitSeat);
        return false;
    }
    // A view chosen by hand must not be undone by the next automatic fit.
    TableAutoSize = false;
    // The turn buttons: 30 degrees, 90 with Shift, 45 with Ctrl, 180 with both.
    static constexpr std::int32_t kTurn[4] = {30, 90, 45, 180};
    switch (button) {
        case PaletteButton::kZoomIn:
            if (m == 0 && TableWidth == kMaxTableWidth) return false;
            ZoomIn(m);
            break;
        case PaletteButton::kZoomOut:
            if (m == 0 && TableWidth == kMinTableWidth) return false;
            ZoomOut(m);
            break;
        case PaletteButton::kPanUp:
            PanUp(m);
            break;
        case PaletteButton::kPanDown:
            PanDown(m);
            break;
        case PaletteButton::kPanLeft:
            PanLeft(m);
            break;
        case PaletteButton::kPanRight:
            PanRight(m);
            break;
        case PaletteButton::kCentre:
            CenterTable(m);
            break;
        case PaletteButton::kTurnCounterClockwise:
            // The two lowest bits of m pick the turn, so m = 2 gives 45 degrees.
            RotateTable(kTurn[m & 3]);
            break;
        case PaletteButton::kTurnClockwise:
            RotateTable(-kTurn[m & 3]);
            break;
    }
    GameChanged = true;
    return true;
}

bool DropDraggedTable(double start_x, double start_y, double drop_x, double drop_y) {
    const std::int32_t x = RoundEven(drop_x + TableOriginX - start_x);
    const std::int32_t y = RoundEven(drop_y + TableOriginY - start_y);
    // A drag that ends where it began changes nothing and leaves auto-sizing on.
    if (x == TableOriginX && y == TableOriginY) return false;
    TableAutoSize = false;
    TableOriginX = std::clamp(x, -kMaxOrigin, kMaxOrigin);
    TableOriginY = std::clamp(y, -kMaxOrigin, kMaxOrigin);
    return true;
}

void SaveTableView(std::int32_t v) {
    if (v < 0 || v >= kSavedViews) return;
    SavedView[v][kViewWidth] = TableWidth;
    SavedView[v][kViewAngle] = TableAngle;
    SavedView[v][kViewOriginX] = TableOriginX;
    SavedView[v][kViewOriginY] = TableOriginY;
}

bool RestoreTableView(std::int32_t v) {
    // A width below 500 marks an empty slot, and the current view is then left alone.
    if (v < 0 || v >= kSavedViews || SavedView[v][kViewWidth] < kMinTableWidth) return false;
    TableAutoSize = false;
    TableWidth = SavedView[v][kViewWidth];
    TableAngle = SavedView[v][kViewAngle];
    TableOriginX = SavedView[v][kViewOriginX];
    TableOriginY = SavedView[v][kViewOriginY];
    // A view saved before the file was clamped cannot be trusted either.
    ClampView(TableWidth, TableAngle, TableOriginX, TableOriginY);
    // The trig has to match the restored angle; the scale still belongs to the old width until it
    // is set again.
    SetTableAngleTrig();
    return true;
}

std::int32_t CaptionEscapement(std::int32_t offset) {
    // An angle in tenths of a degree: a table at 330 with an offset of 45 gives 375, then 15, and
    // returns 150.
    std::int32_t angle = TableAngle + offset;
    if (angle > 360) angle -= 360;
    return 10 * angle;
}

std::int32_t WindowCheckRadius() {
    return RoundEven(ToWindowPixels(CheckRadius));
}

BetEntryBoxMetrics BetEntryBoxSize() {
    const std::int32_t r = WindowCheckRadius();
    // At a radius of 6 the other branch gives 4 as well, so the two meet without a jump, and tiny
    // checks can't push the values below 4.
    if (r < 6) return {5 * r, 4, 4};
    return {5 * r, r - 2, r - 2};
}

std::int32_t TableEndCurveY(std::int32_t x) {
    std::int32_t centre;
    if (x <= 623) {
        centre = CornerBetOption != 0 ? 343 : 325;
    } else {
        centre = CornerBetOption != 0 ? 889 : 907;
    }
    // Beyond 300 units the circle has no point; keep to its end rather than take the
    // root of a negative number.
    const double d = std::min(std::abs(static_cast<double>(x) - centre), 300.0);
    // A circle of radius 300 about y 607, upper half. With the centre at 343, x 343 gives 307, and
    // x 163 lies 180 away, which gives 607 - 240 = 367.
    return 607 - RoundEven(std::sqrt(90000.0 - d * d));
}

}  // namespace marlowen

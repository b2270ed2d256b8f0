#pragma once
// The view transform from table units to pixels, the sizes derived from its scale, the
// view commands of the table palette and the fit to the window.
#include <cmath>
#include <cstdint>

namespace marlowen {

// Round to the nearest whole number, a half to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Values beyond the 32-bit range saturate, so a wild coordinate cannot overflow.
std::int32_t RoundEven(double value);

// A point in pixels, before rounding.
struct PixelPoint {
    double x = 0;
    double y = 0;
};

// One view as the painters use it: the four products, the scale and the origin.
// The table view is CurrentView(); the hit-test painter also builds private views.
struct View {
    double sxc = 1, sxs = 0, syc = 1, sys = 0;  // ScaleXCos, ScaleXSin, ScaleYCos, ScaleYSin
    double scale = 1;                           // TableScaleX = TableScaleY
    double ox = 0, oy = 0;                      // TableOriginX, TableOriginY
    bool rotated = true;                        // false: scale and offset only (centre-bets window)

    PixelPoint Map(double x, double y) const {
        if (!rotated) return {x * scale + ox, y * scale + oy};
        return {x * sxc + y * sys + ox, y * syc - x * sxs + oy};
    }
    // Back from a pixel to table units.
    PixelPoint Unmap(double px, double py) const;
};

// The view of the table window now, from the view variables, in the table pictures'
// pixels (TableDrawScale of them to a window pixel).
View CurrentView();
// The same view in the table window's own pixels, where the pointer, the window's boxes
// and the view commands work: equal to CurrentView() on an unscaled screen.
View WindowView();
// A length or place between the two: picture pixels to window pixels and back.
double ToWindowPixels(double picture_pixels);
double ToPicturePixels(double window_pixels);
// The origin of the table in the pictures' pixels (CurrentView().ox and .oy).
double PictureOriginX();
double PictureOriginY();
// The table's width in the pictures' pixels, for the sizes that follow it (the dice
// faces, the spotlight); never beyond the widest table's.
std::int32_t PictureTableWidth();
// A view of its own for a width, angle and origin (the products computed afresh).
View MakeView(double width, std::int32_t angle, double origin_x, double origin_y);

// TableCos and TableSin from TableAngle.
void SetTableAngleTrig();
// TableScaleX and TableScaleY from TableWidth.
void SetTableScale();
// The scales and then the four products, as every table build starts.
void SetTableScaleAndProducts();
// CheckRadius and LammerRadius for the current scale.
void SetTableRadii();

// The table x of a window pixel (the centre-bets arrangement click).
double TableXOfPixel(double px, double py);

// Keeps a view read from outside (a game file) within what the table can draw: the
// width within 500..5000 (a stored 0 means not sized yet and stays 0), the angle
// within 0..359, the origin within +-kMaxOrigin pixels.
inline constexpr std::int32_t kMaxOrigin = 100000;
void ClampView(std::int32_t& width, std::int32_t& angle, std::int32_t& origin_x,
               std::int32_t& origin_y);
// The same for the current view and the ten saved views (a saved width below 500
// stays an empty view, stored as 0); then the trig and scale are derived again.
void ClampViewState();

// --- view commands; m: bit 0 Shift, bit 1 Ctrl
void PanLeft(std::int32_t m);
void PanRight(std::int32_t m);
void PanUp(std::int32_t m);
void PanDown(std::int32_t m);
void ZoomIn(std::int32_t m);
void ZoomOut(std::int32_t m);
void RotateTable(std::int32_t degrees);
void CenterTable(std::int32_t m);
void AutoSizeTable();

// The nine buttons of the table palette, row by row.
enum class PaletteButton {
    kZoomIn,
    kPanUp,
    kZoomOut,
    kPanLeft,
    kCentre,
    kPanRight,
    kTurnCounterClockwise,
    kPanDown,
    kTurnClockwise,
};
// A click of the palette with modifier state m: switches Auto-size off and runs the
// button's command. Returns true when the view changed and the caller rebuilds the table
// (GameChanged is then set); false for a zoom already at its limit, and when a broken
// bankroll limit is announced instead.
bool TablePaletteClick(PaletteButton button, std::int32_t m);

// Dropping the table after dragging it by its rim from pixel `start` to `drop`: the
// origin follows the pointer; Auto-size goes off when the origin moved. True when moved.
bool DropDraggedTable(double start_x, double start_y, double drop_x, double drop_y);

// Saving and restoring views 0..9. Restore returns false, changing nothing, for an empty
// view; otherwise it switches Auto-size off and the caller rebuilds the table.
void SaveTableView(std::int32_t v);
bool RestoreTableView(std::int32_t v);

// The escapement (tenths of a degree) of a caption turned with the table by its own
// offset in degrees: 10 x (TableAngle + offset, less 360 when above 360).
std::int32_t CaptionEscapement(std::int32_t offset);

// CheckRadius in window pixels.
std::int32_t WindowCheckRadius();

// The key-in bet box's size for the current CheckRadius, in window pixels.
struct BetEntryBoxMetrics {
    std::int32_t width;      // pixels
    std::int32_t font_size;  // points
    std::int32_t height;     // pixels
};
BetEntryBoxMetrics BetEntryBoxSize();

// TableEndCurveY: the y (table units) of the end arc of radius 300 at table x.
std::int32_t TableEndCurveY(std::int32_t x);

}  // namespace marlowen

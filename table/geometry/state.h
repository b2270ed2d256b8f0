#pragma once
// The table's geometry as the whole program shares it: the view (size, angle, place of
// the 1248 x 560 design on the table window), the sizes that follow from its scale, the
// saved views, every seat's chip spots, and the placement state of the status boxes and
// the centre groups that the table window applies. Declared here once; defined in
// state.cpp.
#include <cstdint>

#include "base/constants.h"
#include "table/geometry/chip_positions.h"

namespace marlowen {

// --- design space
inline constexpr double kTableUnits = 1248.0;              // table units across the design
inline constexpr double kTableAspect = 0.4487;             // design height over width
inline constexpr double kDegToRad = 0.017453292519943278;  // the one factor every turn uses
inline constexpr std::int32_t kMinTableWidth = 500;
inline constexpr std::int32_t kMaxTableWidth = 5000;
inline constexpr int kSavedViews = 10;

// --- the view: its state (kept in the game file) ...
extern std::int32_t TableWidth;    // pixels spanned by the 1248 units; 0 until first sized
extern std::int32_t TableAngle;    // whole degrees 0..359, counter-clockwise on screen
extern std::int32_t TableOriginX;  // pixel of the table point (0, 0)
extern std::int32_t TableOriginY;
// ... and what is derived from it: the trig whenever the angle changes, the scales and
// the four products at the start of every table build.
extern double TableCos;
extern double TableSin;
extern double TableScaleX;  // pixels per table unit, TableWidth / 1248
extern double TableScaleY;  // always equal to TableScaleX
extern double ScaleXCos;
extern double ScaleXSin;
extern double ScaleYCos;
extern double ScaleYSin;
// The table pictures' pixels per pixel of the table window: the window's device pixel
// ratio (1.5 or 2 on a scaled screen), so that everything is drawn at the screen's own
// pixels. The scales, the four products, the radii and every place the drawing keeps
// (pucks, dice squares) are in these picture pixels; the view's width and origin above,
// what the game file keeps, stay in window pixels. Set by the table window before a
// build; never saved.
extern double TableDrawScale;

// --- sizes that follow the scale, set by every table build (picture pixels)
extern std::int32_t CheckRadius;
extern std::int32_t LammerRadius;
extern std::int32_t DiceStockSize;  // 3 x CheckRadius, set by the sprite renderer

// --- saved views 0..9: width, angle, origin x, origin y; a width below 500 is empty
enum SavedViewField : int { kViewWidth = 0, kViewAngle = 1, kViewOriginX = 2, kViewOriginY = 3 };
extern std::int32_t SavedView[kSavedViews][4];

// The "Auto-size/center" setting of the table window: while on, the table is refitted
// after every resize and change of the status boxes. The menu check mirrors it.
extern bool TableAutoSize;

// --- what the view commands read of the table window (pixels)
extern std::int32_t TableClientWidth;  // the drawing area the table pictures fill
extern std::int32_t TableClientHeight;

// --- chip spots (ChipPosX, ChipPosY) are declared in chip_positions.h: (seat 0..8,
// code 0..299) in table units; never-written spots are (0, 0)

// --- status boxes: where they go, their one size, and where ArrangeStatusBoxes put them
extern std::int32_t
    StatusBoxAlign;                 // 94 top, 95 bottom, 96 left, 97 right, 98 near players, 0 free
extern std::int32_t StatusBoxSize;  // 0..4, the size menu's entry
extern std::int32_t StatusBoxWidth;  // pixels, all eight boxes alike
extern std::int32_t StatusBoxHeight;
extern double StatusBoxLeft[kSeats];  // 1..8: the place last computed for each box
extern double StatusBoxTop[kSeats];

// --- the four graphics handle slots a drawing routine uses while it draws
extern std::uint32_t PathPen;
extern std::uint32_t PathBrush;
extern std::uint32_t OldPen;
extern std::uint32_t OldBrush;

// The centre-bet arrangement: (1, g) the position 1..6 of centre group g in the
// centre-bets window, (0, p) the group at position p; default position = group. Defined
// and reset with the table window's variables.
extern std::int32_t CenterBetOrder[2][7];

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetGeometryState();

}  // namespace marlowen

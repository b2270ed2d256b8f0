/*
 * Holds the geometry variables that the rest of the table code reads and writes directly, with a
 * reset function that gives many of them fixed starting values.
 */
#include "table/geometry/state.h"

#include "base/zero_fill.h"

namespace marlowen {

std::int32_t TableWidth = 0;
std::int32_t TableAngle;
std::int32_t TableOriginX;
std::int32_t TableOriginY;
double TableCos;
double TableSin = 0.0;
double TableScaleX = 0.0;
double TableScaleY = 0.0;
double ScaleXCos = 0.0;
double ScaleXSin = 0.0;
double ScaleYCos = 0.0;
double ScaleYSin = 0.0;
// Starts at 1 rather than 0 because WindowView and ToWindowPixels divide by it.
double TableDrawScale = 1.0;

std::int32_t CheckRadius = 0;
std::int32_t LammerRadius = 0;
std::int32_t DiceStockSize = 0;

// A zero width marks a view as empty, so RestoreTableView refuses these until SaveTableView has
// filled them.
std::int32_t SavedView[kSavedViews][4] = {};
bool TableAutoSize;

std::int32_t TableClientWidth = 0;
std::int32_t TableClientHeight = 0;

std::int32_t ChipPosX[kSeats][kBetSlots] = {};
std::int32_t ChipPosY[kSeats][kBetSlots] = {};

std::int32_t StatusBoxAlign;
std::int32_t StatusBoxSize;
std::int32_t StatusBoxWidth;
std::int32_t StatusBoxHeight;
double StatusBoxLeft[kSeats] = {};
double StatusBoxTop[kSeats] = {};

std::uint32_t PathPen = 0;
std::uint32_t PathBrush = 0;
std::uint32_t OldPen = 0;
std::uint32_t OldBrush = 0;

// Everything above back to its value at start-up.
void ResetGeometryState() {
    TableWidth = 0;
    TableCos = 1.0;
    TableSin = 0.0;
    TableScaleX = 0.0;
    TableScaleY = 0.0;
    // With the products at zero, WindowView maps any table point onto the origin until
    // SetTableScaleAndProducts has run.
    ScaleXCos = 0.0;
    ScaleXSin = 0.0;
    ScaleYCos = 0.0;
    ScaleYSin = 0.0;
    CheckRadius = 0;
    LammerRadius = 0;
    DiceStockSize = 0;
    ZeroFill(SavedView);
    TableClientWidth = 0;
    TableClientHeight = 0;
    ZeroFill(ChipPosX);
    ZeroFill(ChipPosY);
    // The box size must not be zero, since ArrangeStatusBoxes derives its spacing from it.
    StatusBoxWidth = 245;
    StatusBoxHeight = 116;
    ZeroFill(StatusBoxLeft);
    ZeroFill(StatusBoxTop);
    PathPen = 0;
    PathBrush = 0;
    OldPen = 0;
    OldBrush = 0;
}

}  // namespace marlowen

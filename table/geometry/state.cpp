#include "table/geometry/state.h"

namespace marlowen {

std::int32_t TableWidth = 0;
std::int32_t TableAngle = 0;
std::int32_t TableOriginX = 0;
std::int32_t TableOriginY = 0;
double TableCos = 1.0;
double TableSin = 0.0;
double TableScaleX = 0.0;
double TableScaleY = 0.0;
double ScaleXCos = 0.0;
double ScaleXSin = 0.0;
double ScaleYCos = 0.0;
double ScaleYSin = 0.0;

std::int32_t CheckRadius = 0;
std::int32_t LammerRadius = 0;
std::int32_t DiceStockSize = 0;

std::int32_t SavedView[kSavedViews][4] = {};
bool TableAutoSize = true;

std::int32_t TableClientWidth = 0;
std::int32_t TableClientHeight = 0;

std::int32_t ChipPosX[kSeats][kBetSlots] = {};
std::int32_t ChipPosY[kSeats][kBetSlots] = {};

std::int32_t StatusBoxAlign = 95;
std::int32_t StatusBoxSize = 2;
std::int32_t StatusBoxWidth = 245;
std::int32_t StatusBoxHeight = 116;
double StatusBoxLeft[kSeats] = {};
double StatusBoxTop[kSeats] = {};

std::uint32_t PathPen = 0;
std::uint32_t PathBrush = 0;
std::uint32_t OldPen = 0;
std::uint32_t OldBrush = 0;

}  // namespace marlowen

// The view of the table and the places of its status boxes.
#include "table/geometry/state.h"

namespace marlowen {

std::int32_t TableAngle = 0;
std::int32_t TableOriginX = 0;
std::int32_t TableOriginY = 0;
std::int32_t StatusBoxAlign = 95;
std::int32_t StatusBoxSize = 2;

}  // namespace marlowen

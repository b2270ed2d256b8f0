#pragma once
// The view of the table and the places of its status boxes.
#include <cstdint>

namespace marlowen {

// --- the view of the table and the status boxes
extern std::int32_t TableAngle;  // whole degrees
extern std::int32_t TableOriginX;  // pixel of the table point (0, 0)
extern std::int32_t TableOriginY;
extern std::int32_t StatusBoxAlign;  // 94 top, 95 bottom, 96 left, 97 right, 98 near players
extern std::int32_t StatusBoxSize;  // 0..4, the middle one 2

}  // namespace marlowen

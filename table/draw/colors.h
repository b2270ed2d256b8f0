#pragma once
// The default colours the table drawing gives the palette; the dice combinations' and
// the players' defaults and the text colour that reads on a background come with them
// from the colour helpers below the drawing.
#include <cstdint>

#include "table/geometry/colours.h"  // ContrastTextColor
#include "table/sprites/colours.h"   // PlayerColor, ColorForIndex

namespace marlowen {

// Fills TableColor(0..48) with the table's default palette.
void SetDefaultTableColors();

}  // namespace marlowen

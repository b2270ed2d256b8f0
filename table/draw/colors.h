#pragma once
// The default colours the table drawing gives the palette, the dice combinations and
// the players, and the text colour that reads on a given background.
#include <cstdint>

namespace marlowen {

// Fills TableColor(0..48) with the table's default palette.
void SetDefaultTableColors();
// The default colour of dice combination k (0..35) by its total.
std::int32_t ColorForIndex(std::int32_t k);
// White on a dark colour, black on a light one.
std::int32_t ContrastTextColor(std::int32_t color);
// The default colour of the player at seat 1..8; 0 for any other seat.
std::int32_t PlayerColor(std::int32_t seat);

}  // namespace marlowen

#pragma once
// State of the configuration pages.
#include <cstdint>

namespace marlowen {

// --- the payoffs page
extern std::int32_t PayoffEditRow;  // visible line of the payoff editor, 1 = the top line
extern std::int32_t PayoffEditColumn;
// --- the colours page
extern std::int32_t ColorElement;  // the element 0..48 whose colour the page edits  // its
                                   // cell: 1..3 the bet list's, 4..6 the Field list's

// Puts the configuration pages' variables back to their start-up values.
void ResetConfigPagesState();
}  // namespace marlowen

#pragma once
// State of the configuration pages.
#include <cstdint>

namespace marlowen {

// --- the payoffs page
extern std::int32_t PayoffEditRow;  // the row the payoffs page edits

// Puts the configuration pages' variables back to their start-up values.
void ResetConfigPagesState();
}  // namespace marlowen

#pragma once
// State of the configuration pages.
#include <cstdint>

namespace marlowen {

// --- the payoffs page
extern std::int32_t PayoffEditRow;  // the row the payoffs page edits

}  // namespace marlowen

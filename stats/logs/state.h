#pragma once
// State of the sessions log and events log windows.
#include <cstdint>

namespace marlowen {

// --- the sessions log window
extern std::int32_t SessionsInclude;  // bits: 1 won, 2 lost, 4 even sessions

}  // namespace marlowen

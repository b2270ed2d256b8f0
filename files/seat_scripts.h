#pragma once
// What the game file asks of the script store for a seat's script file.
#include <cstdint>
#include <string>

namespace marlowen {

// Loads the script file at `path` as the seat's script and records its path; true on
// success (seat 0: a script that runs once).
bool OpenAutoBets(std::int32_t seat, const std::string& path);

}  // namespace marlowen

#pragma once
// State of the game files and the hot-keys.
#include <cstdint>
#include <string>

namespace marlowen {

// --- the hot-keys file and its buttons
extern std::string HotKeysFilePath;  // AppPath + "Hot-keys.hky" by default
extern std::int32_t HotButtonAlign;  // 1 one row

extern std::int32_t HotKeyCount;  // hot-keys in the table HotKeys

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetFilesState();

}  // namespace marlowen

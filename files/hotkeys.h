#pragma once
// The hot-keys file.
#include <string>
namespace marlowen {
extern std::string HotKeysFilePath;
// Reads the hot-keys file and rebuilds the hot buttons.
void LoadHotKeys();
}  // namespace marlowen

// Stand-ins until the game files and hot-keys exist.
#include "files/hotkeys.h"
#include "files/startup_game.h"

namespace marlowen {

__attribute__((weak)) std::string CommandLine;
__attribute__((weak)) void OpenStartupGame() {}
__attribute__((weak)) std::string HotKeysFilePath;
__attribute__((weak)) void LoadHotKeys() {}

}  // namespace marlowen

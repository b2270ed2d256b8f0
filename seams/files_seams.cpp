// Stand-ins until the hot-keys and the game files exist.
#include "files/hotkeys.h"
#include "files/startup_game.h"

namespace marlowen {

__attribute__((weak)) void LoadHotKeys() {}
__attribute__((weak)) void OpenStartupGame() {}

}  // namespace marlowen

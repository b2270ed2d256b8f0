// State of the game files and the hot-keys.
#include "files/state.h"

#include "base/zero_fill.h"
#include "files/startup_game.h"

namespace marlowen {

std::string CommandLine;

std::string HotKeysFilePath;
std::int32_t HotButtonAlign = 1;

std::int32_t HotKeyCount = 0;

// Everything above back to its value at start-up.
void ResetFilesState() {
    ZeroFill(HotKeysFilePath);
    HotButtonAlign = 1;
    HotKeyCount = 0;
}

}  // namespace marlowen

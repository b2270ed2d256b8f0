// Stand-ins until the hot-keys, the dice roll files window, the probability files and
// the roll strip window exist.
#include "files/hotkeys.h"
#include "files/startup_game.h"
#include "odds/probability_file.h"
#include "rollfiles/roll_files.h"
#include "stats/rolls/roll_windows.h"

namespace marlowen {

__attribute__((weak)) void LoadHotKeys() {}
__attribute__((weak)) void ReloadHotKeysWindow() {}
__attribute__((weak)) void SetHotKeyButtonColor(std::int32_t, std::int32_t) {}

__attribute__((weak)) void CloseDiceRollFile() {}
__attribute__((weak)) bool OpenDiceRollFile(const std::string&) {
    return true;
}
__attribute__((weak)) void DiceRollFilesCloseCommand() {}
__attribute__((weak)) void DiceRollFilesRecolour() {}

// Without the percentage-dice subsystem there is no table to read the file into; the
// dialog accepts the path and leaves the reading to it.
__attribute__((weak)) std::int32_t OpenProbabilityFile(const std::string&) {
    return -1;
}

__attribute__((weak)) void PaintRollsWindow() {}
__attribute__((weak)) void OpenStartupGame() {}

}  // namespace marlowen

// Stand-ins until the dice roll engine and the dice roll files exist.
#include "ui/neighbours.h"

namespace marlowen {

__attribute__((weak)) std::int32_t RecorderState = 0;
__attribute__((weak)) std::string RollHistoryPath;
__attribute__((weak)) bool RYONWindowOpen = false;
__attribute__((weak)) void OpenRollFileGap(std::int32_t&) {}
__attribute__((weak)) void PasteRollsFromFile(const std::string&, std::int32_t, std::int32_t) {}
__attribute__((weak)) void DrawRYONButtons() {}

__attribute__((weak)) std::string DiceRollFilePath;
__attribute__((weak)) std::int32_t RollFileNextRoll = 0;
__attribute__((weak)) std::string PopUpRollFilePath;
__attribute__((weak)) bool DiceRollFilesWindowOpen = false;
__attribute__((weak)) void CloseDiceRollFile() {}
__attribute__((weak)) bool OpenDiceRollFile(const std::string&) { return true; }
__attribute__((weak)) void DiceRollFilesCloseCommand() {}
__attribute__((weak)) void DiceRollFilesRecolour() {}

__attribute__((weak)) bool RollsWindowOpen = false;
__attribute__((weak)) void PaintRollsWindow() {}

}  // namespace marlowen

// Stand-ins until the statistics, bankroll, dice roll files and dice windows exist:
// headless there is nothing to paint.
#include "dice/windows.h"
#include "rollfiles/windows.h"
#include "stats/bankroll/windows.h"
#include "stats/rolls/windows.h"
#include "stats/summary/refresh.h"

namespace marlowen {

// This one and ShowRecorderIcon below have weak definitions in other seam files too. The linker
// accepts several weak copies and keeps one; as the bodies are all empty, it makes no difference
// which.
__attribute__((weak)) void RefreshStatisticsWindows() {}
// Like BankrollWindowCount below, this starts in the state of no window open. A definition that
// replaces either must keep the same type, since the linker matches variables by name alone.
__attribute__((weak)) bool RollsWindowOpen = false;
__attribute__((weak)) void PaintRollsStrip() {}
__attribute__((weak)) std::int32_t BankrollWindowCount = 0;
__attribute__((weak)) void AutoPrintBankrollGraphs() {}
__attribute__((weak)) void SetBankrollHyperDriveCaptions(const std::string&) {}
__attribute__((weak)) void ReloadDiceRollFilesWindow() {}
__attribute__((weak)) void ScrollDiceRollFilesWindow() {}
__attribute__((weak)) void HidePopupRollButton() {}
__attribute__((weak)) void ShowRollFilePosition(std::int32_t, std::int32_t, std::int32_t) {}
__attribute__((weak)) void DrawRYONButtons() {}
__attribute__((weak)) void SetRYONHyperDriveCaption(const std::string&) {}
__attribute__((weak)) void SetRYONLockoutCaption(const std::string&) {}
__attribute__((weak)) void DiceAnimation() {}
__attribute__((weak)) void LayoutDiceWindow(std::int32_t, std::int32_t) {}
__attribute__((weak)) void ShowRecorderIcon() {}

}  // namespace marlowen

// Stand-ins until the roll engine exists.
#include "dice/roll.h"

namespace marlowen {

__attribute__((weak)) void ToggleAutoRoll() {}
__attribute__((weak)) void ResetBetWorkingStatus() {}

__attribute__((weak)) void OpenRollFileGap(std::int32_t&) {}
__attribute__((weak)) void PasteRollsFromFile(const std::string&, std::int32_t, std::int32_t) {}
__attribute__((weak)) void DrawRYONButtons() {}
__attribute__((weak)) void frmRYON::DrawButtons() {}

}  // namespace marlowen

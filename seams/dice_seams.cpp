// Stand-ins until the roll engine exists.
#include "dice/roll.h"

namespace marlowen {

__attribute__((weak)) void ToggleAutoRoll() {}
__attribute__((weak)) void ResetBetWorkingStatus() {}

__attribute__((weak)) void frmRYON::DrawButtons() {}

}  // namespace marlowen

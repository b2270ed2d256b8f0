#pragma once
// The roll statistics windows that the roll engine reaches.

#include "stats/rolls/state.h"  // RollsWindowOpen

namespace marlowen {

void PaintRollsStrip();  // frmRolls.Form_Paint

}  // namespace marlowen

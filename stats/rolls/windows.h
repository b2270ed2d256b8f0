#pragma once
// The roll statistics windows that the roll engine reaches.

namespace marlowen {

extern bool RollsWindowOpen;  // the strip of recent rolls is shown
void PaintRollsStrip();       // frmRolls.Form_Paint

}  // namespace marlowen

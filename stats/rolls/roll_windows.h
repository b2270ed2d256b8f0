#pragma once
// The roll statistics windows, as other subsystems reach them.

namespace marlowen {

// Redraws the roll strip window in its current colours (frmRolls.Form_Paint).
void PaintRollsWindow();

}  // namespace marlowen

#pragma once
// The table window's view commands: a click of the palette, "&Auto-size/center" and the
// ten saved views. The view arithmetic is in table/geometry/view.h; these decide what is
// redrawn and whether the game counts as changed.
#include <cstdint>

#include "table/geometry/view.h"

namespace marlowen {

// A palette button with the modifiers held now (1 Shift, 2 Ctrl): the view command,
// the table rebuilt and the game marked changed; a zoom already at its limit (no
// modifier) and a broken bankroll limit change nothing. True when the view changed.
bool TablePaletteCommand(PaletteButton button, std::int32_t modifiers);

// "&Auto-size/center": toggles the mark; when it comes on the table is refitted and
// redrawn.
void mnuAutoSize_Click();
// Save view v (0..9): the view kept, nothing redrawn, the game not marked changed.
void mnuSaveView_Click(std::int32_t v);
// Restore view v (0..9): an empty view is ignored; otherwise Auto-size goes off and the
// table is redrawn, the game not marked changed.
void mnuRestoreView_Click(std::int32_t v);

// Whether the palette window is loaded (MoveWindowOpen).
bool TablePaletteOpen();

}  // namespace marlowen

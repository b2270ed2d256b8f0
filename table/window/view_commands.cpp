/*
 * Carries out the view commands by passing the work to the geometry routines and redrawing the
 * table where the view changed.
 */
#include "table/window/view_commands.h"

#include "table/draw/draw.h"
#include "table/geometry/state.h"
#include "table/window/table_play.h"
#include "table/window/table_state.h"

namespace marlowen {

bool TablePaletteCommand(PaletteButton button, std::int32_t modifiers) {
    // Only Shift and Ctrl pass the mask: Ctrl with Alt, 2 + 4 = 6, arrives as 2.
    if (!TablePaletteClick(button, modifiers & 3)) return false;
    DrawTable();
    return true;
}

void mnuAutoSize_Click() {
    SetTableAutoSize(!TableAutoSize);
    if (!TableAutoSize) return;
    AutoSizeTable();
    DrawTable();
}

void mnuSaveView_Click(std::int32_t v) {
    SaveTableView(v);
}

void mnuRestoreView_Click(std::int32_t v) {
    if (RestoreTableView(v)) DrawTable();
}

bool TablePaletteOpen() {
    return MoveWindowOpen;
}

}  // namespace marlowen

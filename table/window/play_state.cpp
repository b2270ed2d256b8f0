// The table window's play state and the stand-ins of its neighbours that are not built
// yet.
#include "table/window/play_state.h"

#include "game/state.h"
#include "game/window_calls.h"
#include "table/draw/draw.h"
#include "table/geometry/state.h"
#include "table/window/table_play.h"
#include "table/window/table_state.h"

namespace marlowen {

std::int32_t MouseHotspot = 0;
std::int32_t TableDragStartX = 0;
std::int32_t TableDragStartY = 0;
std::int32_t DragGrabX = 0;
std::int32_t DragGrabY = 0;
bool DragInProgress = false;
std::int32_t TipHotspot = 0;
bool KeyInBetAmounts = false;
bool AutoPlayWindowOpen = false;
std::int32_t TableWindowLeft = 0;
std::int32_t TableWindowTop = 0;
std::int32_t TableWindowWidth = 0;
std::int32_t TableWindowHeight = 0;
std::int32_t TableWindowState = 0;

// Also resets the chip, click mode, dragged amount and entry box that are declared elsewhere. The
// stored window place and size and AutoPlayWindowOpen keep their values; of the stored placement
// only TableWindowState returns to 0.
void ResetTablePlayState() {
    MouseHotspot = 0;
    TableDragStartX = TableDragStartY = 0;
    DragGrabX = DragGrabY = 0;
    DragInProgress = false;
    TipHotspot = 0;
    KeyInBetAmounts = false;
    TableClickMode = 0;
    ChipSelection = 1;
    DraggedBetAmount = Money();
    TableEntryBox = BetEntryBox{};
    // Set after the fresh box is assigned, which would otherwise overwrite it. At 43 the tag is
    // below 200, so StatusBoxMouseDown does not look it up among the rail stacks.
    TableEntryBox.Tag = "43";
    TableWindowState = 0;
}

BetWindow* TableBetWindow() {
    return Windows().TableBetWindow();
}
BetWindow* PropBetWindow() {
    // Gives nullptr while the window is closed, so callers must test the result.
    return PropWindowOpen ? Windows().PropBetWindow() : nullptr;
}

void SetTableAutoSize(bool on) {
    TableAutoSize = on;
}

void MoveDroppedControl(DropSource source, std::int32_t index, double left, double top) {
    // The source crosses as its plain enum number, so reordering DropSource changes what the
    // receiver gets.
    Windows().MoveDroppedWidget(static_cast<std::int32_t>(source), index, left, top);
}

}  // namespace marlowen

// The table window's play state and the stand-ins of its neighbours that are not built
// yet.
#include "table/window/play_state.h"

#include "game/state.h"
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
    TableEntryBox.Tag = "43";
    TableWindowState = 0;
}

namespace {
BetWindow* table_window = nullptr;
BetWindow* prop_window = nullptr;
}  // namespace

BetWindow* TableBetWindow() {
    return table_window;
}
BetWindow* PropBetWindow() {
    return PropWindowOpen ? prop_window : nullptr;
}
void SetTableBetWindow(BetWindow* window) {
    table_window = window;
}
void SetPropBetWindow(BetWindow* window) {
    prop_window = window;
}

TableNeighbours& Neighbours() {
    static TableNeighbours neighbours;
    return neighbours;
}

void SetTableAutoSize(bool on) {
    TableAutoSize = on;
}

void MoveDroppedControl(DropSource source, std::int32_t index, double left, double top) {
    if (Neighbours().move_control) Neighbours().move_control(source, index, left, top);
}

}  // namespace marlowen

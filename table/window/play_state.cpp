// The table window's play state and the stand-ins of its neighbours that are not built
// yet (the info tip, the centre-bets window).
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

void RotateCenterBets(std::int32_t direction) {
    LayoutVariant = (LayoutVariant - 1 + (direction >= 0 ? 1 : 5)) % 6 + 1;
    DrawTable();
}

// The centre-bets window is not built yet: it has no arrangement to swap.
void SwapCenterBetPlaces(double) {}

PixelPoint CenterWindowTablePoint(std::int32_t code, double x, double y) {
    std::int32_t group = 0;
    if (code >= 53 && code <= 63)
        group = 1;
    else if (code >= 64 && code <= 80)
        group = 2;
    else if ((code >= 50 && code <= 51) || (code >= 81 && code <= 87))
        group = 3;
    else if (code >= 88 && code <= 93)
        group = 4;
    else if (code >= 94 && code <= 97)
        group = 5;
    else if (code >= 98 && code <= 107)
        group = 6;
    const double scale = TableScaleX > 0 ? TableScaleX : 1;
    const std::int32_t place = group > 0 ? CenterBetOrder[1][group] : 0;
    return {x / scale - 137.0 * place + 682, y / scale + 120};
}

void MoveDroppedControl(DropSource source, std::int32_t index, double left, double top) {
    if (Neighbours().move_control) Neighbours().move_control(source, index, left, top);
}

}  // namespace marlowen

/*
 * Holds the table window's shared variables and puts many of them back in one call, which hands
 * the hot buttons, the play state and the centre-bets window to their own reset routines.
 */
#include "table/window/table_state.h"

#include "table/geometry/state.h"
#include "table/window/centre_bets.h"
#include "table/window/hot_buttons.h"
#include "table/window/menu_open.h"
#include "table/window/play_state.h"

namespace marlowen {

// Static storage makes this 0 at load; the value 1 comes from ResetTableWindowState.
std::int32_t ChipSelection;
std::int32_t TableClickMode = 0;
Money DraggedBetAmount;
bool DisplayBetAmounts = false;
BetEntryBox TableEntryBox;

std::int32_t InfoTipLevel;
bool MoveWindowOpen = false;
std::int32_t MoveWindowLeft;
std::int32_t MoveWindowTop;
std::int32_t CenterBetOrder[2][7];  // InitCenterBetRotation, a default

std::int32_t LastHotButton = 0;

void ResetTableWindowState() {
    ChipSelection = 1;
    TableClickMode = 0;
    DraggedBetAmount = Money();
    DisplayBetAmounts = false;
    // Assigning a fresh box resets its fields together, the tag and the visible flag included.
    TableEntryBox = BetEntryBox{};
    MoveWindowOpen = false;
    AutoPlayWindowOpen = false;
    TableWindowLeft = TableWindowTop = TableWindowWidth = TableWindowHeight = 0;
    LastHotButton = 0;
    ResetHotButtons();
    ResetTablePlayState();
    ResetCentreBetsWindowState();
    PlayersItemsEnabled = PlayersEnabling{};
}

}  // namespace marlowen

/*
 * Runs the steps that come before a top menu shows, ending at a guard that asked, so that the
 * click mode, the flags and the key-in box are then left as they were.
 */
#include "table/window/menu_open.h"

#include "autobet/runtime/state.h"
#include "autoplay/handling.h"
#include "bets/operations.h"
#include "dice/state.h"
#include "game/state.h"
#include "table/draw/bet_drawing.h"
#include "table/window/table_state.h"

namespace marlowen {

PlayersEnabling PlayersItemsEnabled;

bool TopMenuOpening(TopMenu menu) {
    // 1. Run guards: Game asks about all three, Players not about Auto-Roll.
    if (menu == TopMenu::kGameMenu || menu == TopMenu::kPlayersMenu) {
        if (RunGuard(menu == TopMenu::kGameMenu)) return false;
    }
    if (menu != TopMenu::kPlayersMenu && TableClickMode > 0) {
        TableClickMode = 0;
        RedrawTable();
    }
    if (menu == TopMenu::kPlayersMenu) {
        // With nobody seated Add alone is enabled, with 8 the other three, with 1 to 7 all four.
        PlayersItemsEnabled.add = PlayerCount != 8;
        PlayersItemsEnabled.remove = PlayersItemsEnabled.move = PlayersItemsEnabled.rename =
            PlayerCount != 0;
    }
    if (menu != TopMenu::kActionMenu && TableEntryBox.Visible) KeyInBet(TableEntryBox);
    return true;
}

}  // namespace marlowen

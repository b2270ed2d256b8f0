#pragma once
// What happens when a top menu of the table window opens, before its items show: a
// running Hyper-Drive, Auto-Roll or script is asked to stop (and nothing else happens),
// a pending click action is dropped (not for the Players menu), the Players items are
// enabled by the number of seated players, and an amount typed in the key-in box is
// applied (not for the Action menu).
#include <cstdint>

namespace marlowen {

enum class TopMenu { kGameMenu, kPlayersMenu, kActionMenu, kStatisticsMenu, kHelpMenu };

// The opening handler (mnuGame_Click ... mnuHelp_Click, also the Players menu as a
// status box's context menu). False when a run guard asked and the handler ended there.
bool TopMenuOpening(TopMenu menu);

// The enabled flags of Add, Remove, Move and Rename as the Players handler left them;
// all enabled at start.
struct PlayersEnabling {
    bool add = true;
    bool remove = true;
    bool move = true;
    bool rename = true;
};
extern PlayersEnabling PlayersItemsEnabled;

}  // namespace marlowen

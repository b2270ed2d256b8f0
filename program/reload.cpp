#include "ui/reload.h"

#include "base/helpers.h"
#include "bets/odds.h"
#include "files/hotkeys.h"
#include "game/window_calls.h"
#include "stats/summary/state.h"
#include "table/sprites/sprites.h"

namespace marlowen {

void ReloadOpenForms() {
    SetHighlightColors();
    ScaleBetLimits();
    // Without the hot-keys file the hot buttons stay as they are.
    if (FileExists(HotKeysFilePath)) {
        LoadHotKeys();
        ShowHotButtons();
    }
    Windows().ReloadWindows();
    RefreshStatisticsWindows();
}

void UnloadAllWindows() {
    Windows().UnloadAllWindows();
}

}  // namespace marlowen

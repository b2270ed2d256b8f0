/*
 * Broadcasts a change in a fixed order, engine state first, then the windows through one shared
 * set of hooks installed by SetReloadHooks.
 */
#include "ui/reload.h"

#include "base/helpers.h"
#include "bets/odds.h"
#include "files/hotkeys.h"
#include "stats/summary/state.h"
#include "table/sprites/sprites.h"

namespace marlowen {
namespace {
ReloadHooks& Hooks() {
    static ReloadHooks hooks;
    return hooks;
}
void Run(const std::function<void()>& hook) {
    // Calling an empty std::function throws, so an unset hook is skipped and its step does
    // nothing.
    if (hook) hook();
}
}  // namespace

void SetReloadHooks(ReloadHooks hooks) {
    Hooks() = std::move(hooks);
}

void ReloadOpenForms() {
    SetHighlightColors();
    ScaleBetLimits();
    // Without the hot-keys file the hot buttons stay as they are.
    if (FileExists(HotKeysFilePath)) {
        LoadHotKeys();
        Run(Hooks().show_hot_buttons);
    }
    Run(Hooks().reload_windows);
    RefreshStatisticsWindows();
}

void UnloadAllWindows() {
    Run(Hooks().unload_all_windows);
}

}  // namespace marlowen

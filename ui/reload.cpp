#include "ui/reload.h"

#include "bets/limits.h"
#include "files/hotkeys.h"
#include "game/helpers.h"

namespace marlowen {
namespace {
ReloadHooks& Hooks() {
    static ReloadHooks hooks;
    return hooks;
}
void Run(const std::function<void()>& hook) {
    if (hook) hook();
}
}  // namespace

void SetReloadHooks(ReloadHooks hooks) { Hooks() = std::move(hooks); }

void ReloadOpenForms() {
    Run(Hooks().set_highlight_colors);
    ScaleBetLimits();
    // Without the hot-keys file the hot buttons stay as they are.
    if (FileExists(HotKeysFilePath)) {
        LoadHotKeys();
        Run(Hooks().show_hot_buttons);
    }
    Run(Hooks().reload_windows);
    Run(Hooks().refresh_statistics_windows);
}

}  // namespace marlowen

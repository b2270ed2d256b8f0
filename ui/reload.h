#pragma once
// The one broadcast after a change of language, colours, game, players or online state:
// derived colours, payoff units, hot buttons, then every open window's set-up again, in
// the order the windows were loaded, then the statistics windows' repaint.
#include <functional>

#include "ui/open_windows.h"

namespace marlowen {

// What the window layer does for ReloadOpenForms; empty members are skipped.
struct ReloadHooks {
    std::function<void()> show_hot_buttons;
    std::function<void()> reload_windows;  // runs each open window's set-up member
    std::function<void()> unload_all_windows;
};
void SetReloadHooks(ReloadHooks hooks);

// ReloadOpenForms (ui/open_windows.h) runs the hooks in its steps.

// Unloads every open window in load order (the way out after a failed start-up).
void UnloadAllWindows();

}  // namespace marlowen

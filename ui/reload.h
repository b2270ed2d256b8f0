#pragma once
// The one broadcast after a change of language, colours, game, players or online state:
// derived colours, payoff units, hot buttons, then every open window's set-up again, in
// the order the windows were loaded, then the statistics windows' repaint. The windows'
// parts are the window calls ReloadWindows and UnloadAllWindows (game/window_calls.h).
#include "ui/open_windows.h"

namespace marlowen {

// ReloadOpenForms (ui/open_windows.h) runs the steps.

// Unloads every open window in load order (the way out after a failed start-up).
void UnloadAllWindows();

}  // namespace marlowen

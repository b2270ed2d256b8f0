#pragma once
// The one broadcast after a change of language, colours, game, players or online state:
// derived colours, payoff units, hot buttons, then every open window's set-up again, in
// the order the windows were loaded, then the statistics windows' repaint.
#include <functional>

namespace marlowen {

// What the window layer does for ReloadOpenForms; empty members are skipped.
struct ReloadHooks {
    std::function<void()> set_highlight_colors;
    std::function<void()> show_hot_buttons;
    std::function<void()> reload_windows;  // runs each open window's set-up member
    std::function<void()> refresh_statistics_windows;
};
void SetReloadHooks(ReloadHooks hooks);

void ReloadOpenForms();

}  // namespace marlowen

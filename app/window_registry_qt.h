#pragma once
// The registry of the program's windows by form name: how each window is made, and the
// one procedure that shows a window by name. It is filled in one place
// (window_registry_qt.cpp) the first time it is asked; a window not registered does not
// exist yet, and the menu item that opens it is disabled. Made windows register
// themselves in the registry of loaded forms (FormEntry), where the calls find the loaded
// ones again.
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

namespace marlowen {

struct WindowCalls;

// Makes a new window of `name` (not shown) with `owner` as its parent (the table window
// for an owned window, else none), or nullptr.
using ToolWindowFactory = std::function<QWidget*(QWidget* owner)>;
// A window of which several may be open at once (`several`) gets a new one from
// ShowNewToolWindow; a window that the program opens once is shown again.
void RegisterToolWindow(const QString& name, ToolWindowFactory factory, bool several = false);
void UnregisterToolWindow(const QString& name);

// Shows the window of `name`: the loaded one (a new one for a kind of which several may be
// open, with `another`), else a new one. Owned, the table window is its parent and it stays
// above it; free, it has none. A minimised window comes back, and the window is raised and
// activated (a window that shows without activating, as the rolls strip, is only raised).
// The window carries the one mark of its ownership (ShownOwned), which its deactivation
// copies for the game file; the centre-bets window is always owned. Dialogs and pads shown their
// own way (the Path, Configure and online windows, the dice pads, the move palette) are shown
// modally or pinned. Returns the window shown, or nullptr for those and for a name the registry
// does not know.
QWidget* ShowWindowByName(const std::string& name, bool owned, bool another = false);

// Fills the calls that reach windows by name: the Game menu's dialogs and windows, the
// Statistics menu's openers, the status boxes' palette.
void InstallWindowRegistry(WindowCalls& calls);
// Fills the calls that reach the statistics windows: the refresh after a change of the
// figures, the Bet Results repaint after a bet change, the seats a moved player leaves
// and takes, the hand windows after the dice pass.
void InstallStatisticsWindows(WindowCalls& calls);

}  // namespace marlowen

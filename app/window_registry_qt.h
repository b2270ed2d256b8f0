#pragma once
// The registry of the program's windows by form name: how each window of another
// subsystem is made, or shown its own way, for the table window's menus. Start-up fills
// it once (InstallProgramWindows); a window not registered does not exist yet, and the
// menu item that opens it is disabled. Made windows register themselves in the window
// registry of loaded forms (FormEntry), where the calls find the loaded ones again.
#include <QString>
#include <QWidget>
#include <functional>

namespace marlowen {

struct WindowCalls;

// Makes a new window of `name` (not shown) with `owner` as its parent, or nullptr.
using ToolWindowFactory = std::function<QWidget*(QWidget* owner)>;
void RegisterToolWindow(const QString& name, ToolWindowFactory factory);
// Shows the window of `name` (its loaded one, restored, or a new one), owned by the table
// window with Tag "-1" when `owned`; a modal window is shown modally.
using ToolWindowShow = std::function<void(bool owned)>;
void RegisterToolWindowShow(const QString& name, ToolWindowShow show);
void UnregisterToolWindow(const QString& name);

// Registers the program's windows and fills the calls that reach windows by name: the
// Game menu's dialogs and windows, the Statistics menu's openers, the status boxes'
// palette.
void InstallWindowRegistry(WindowCalls& calls);
// Registers the statistics windows and fills the calls that reach them: the refresh
// after a change of the figures, the Bet Results repaint after a bet change, the seats a
// moved player leaves and takes, the hand windows after the dice pass.
void InstallStatisticsWindows(WindowCalls& calls);

}  // namespace marlowen

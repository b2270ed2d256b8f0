#pragma once
// The windows of other subsystems that the table window's menus open, by name. A
// window's subsystem registers how to make one, or the procedure that shows it its own
// way; until it does, the menu item that opens it is disabled. Made windows register
// themselves in the window registry (FormEntry), where the openers find the loaded ones
// again.
#include <QString>
#include <QWidget>
#include <functional>

namespace marlowen {

class frmCrapTable;

// Makes a new window of `name` (not shown) with `owner` as its parent, or nullptr.
using ToolWindowFactory = std::function<QWidget*(QWidget* owner)>;
void RegisterToolWindow(const QString& name, ToolWindowFactory factory);
// Shows the window of `name` (its loaded one, restored, or a new one), owned by the table
// window with Tag "-1" when `owned`; a modal window is shown modally.
using ToolWindowShow = std::function<void(bool owned)>;
void RegisterToolWindowShow(const QString& name, ToolWindowShow show);
void UnregisterToolWindow(const QString& name);
bool ToolWindowExists(const QString& name);

// Fills the Game menu's, the Statistics menu's and the status boxes' window calls with
// the registry and the table window.
void InstallToolWindows(frmCrapTable& table);

}  // namespace marlowen

#pragma once
// The table window's status boxes and online status box as widgets: presses, the
// Players menu as their context menu, dragging and dropping, focus and keys; and the
// marching frame the check-ring tick draws on the current player's box.
namespace marlowen {

class frmCrapTable;

void InstallStatusBoxes(frmCrapTable& table);
// One check-ring tick's frame round the current player's status box.
void MarchStatusFrame();

}  // namespace marlowen

#pragma once
// The table window's status boxes and online status box as widgets: presses, the
// Players menu as their context menu, dragging and dropping, focus and keys; and the
// marching frame the check-ring tick draws on the current player's box.
namespace marlowen {

class frmCrapTable;
struct WindowCalls;

void InstallStatusBoxes(frmCrapTable& table);
// The status boxes' window calls: their pictures for a new size, the colour palette.
void InstallStatusBoxCalls(WindowCalls& calls);
// One check-ring tick's frame round the current player's status box.
void MarchStatusFrame();

}  // namespace marlowen

#pragma once
// The hot buttons as widgets on the table picture: they follow the engine's elements
// (picHotButton), paint their colour, caption and bevel, show which script they run in
// their tip, and hand presses, moves, drags, drops, releases and keys to the engine.
namespace marlowen {

class frmCrapTable;
struct WindowCalls;

void InstallHotButtons(frmCrapTable& table);
// The table window's answers about its hot buttons: ShowHotButtons, HotButtonBackColor,
// HotButtonRecord, SetHotButtonColors.
void InstallHotButtonCalls(WindowCalls& calls);

}  // namespace marlowen

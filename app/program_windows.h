#pragma once
// The program's windows behind the engine's window calls (game/window_calls.h).
namespace marlowen {

// Fills every window call that a window of the program answers today, with the Qt
// message box, sound and message loop, and puts them in force. Start-up calls it once,
// after the QApplication and the (hidden) table window exist.
void InstallProgramWindows();
// Connects the table window's neighbours (the windows its commands open) to the windows
// built so far; start-up calls it once the table window exists.
void ConnectTableNeighbours();

}  // namespace marlowen

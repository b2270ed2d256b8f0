#pragma once
// The program's windows behind the engine's window calls (game/window_calls.h).
namespace marlowen {

// Fills every window call that a window of the program answers today, with the Qt
// message box, sound and message loop, and puts them in force. Start-up calls it once,
// after the QApplication exists; the windows may be made before or after it.
void InstallProgramWindows();

}  // namespace marlowen

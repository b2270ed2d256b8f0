#pragma once
// Fills the window calls of the game files and the hot-keys editor.
namespace marlowen {
struct WindowCalls;
void InstallFilesWindows(WindowCalls& calls);
}  // namespace marlowen

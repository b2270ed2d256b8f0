#pragma once
// The calls that reach the Dice Roll Files window, filled once at start-up.

namespace marlowen {

struct WindowCalls;

void InstallDiceRollFilesWindow(WindowCalls& calls);

}  // namespace marlowen

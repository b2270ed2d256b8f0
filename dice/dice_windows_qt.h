#pragma once
// The dice engine's window calls that the dice windows answer.

namespace marlowen {

struct WindowCalls;

// Fills the dice engine's window calls: the dice on the table, the Dice window and the
// Dice Rolls window.
void InstallDiceWindows(WindowCalls& calls);

}  // namespace marlowen

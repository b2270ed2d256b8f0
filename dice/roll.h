#pragma once
// The roll engine's entry points that other subsystems call.
#include <cstdint>
#include <string>
#include "dice/roll_files.h"

namespace marlowen {

// One roll, or a whole Auto-Roll / Hyper-Drive series, from the guards to the end.
void RollDice();
// Starts or stops an Auto-Roll / Hyper-Drive series.
void ToggleAutoRoll();
// Puts every seat's bets back to the working state of the current phase of the hand,
// leaving bets called ON or OFF alone.
void ResetBetWorkingStatus();

// Draws the Dice Rolls window's buttons in their colours (frmRYON.DrawButtons).
void DrawRYONButtons();
// Closes the dice roll file (file 2); the recorder state is the caller's.
void CloseDiceRollFile();

namespace frmRYON {
// Repaints the Dice Rolls window's pad and roll counter.
void DrawButtons();
}  // namespace frmRYON

}  // namespace marlowen

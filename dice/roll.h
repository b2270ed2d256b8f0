#pragma once
// The roll engine's entry points that other subsystems call.
#include "dice/roll_files.h"  // the dice roll file operations: OpenRollFileGap, PasteRollsFromFile, ...
#include "dice/windows.h"  // DrawRYONButtons and the other dice windows

namespace marlowen {

// One roll, or a whole Auto-Roll / Hyper-Drive series, from the guards to the end.
void RollDice();
// Starts or stops an Auto-Roll / Hyper-Drive series.
void ToggleAutoRoll();
// Puts every seat's bets back to the working state of the current phase of the hand,
// leaving bets called ON or OFF alone.
void ResetBetWorkingStatus();
// The question at the end of playback or recording.
void AskRewindRollFile();

}  // namespace marlowen

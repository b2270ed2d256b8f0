#pragma once
// The roll engine's entry points that other subsystems call.
#include <cstdint>
#include <string>

namespace marlowen {

// One roll, or a whole Auto-Roll / Hyper-Drive series, from the guards to the end.
void RollDice();
// Starts or stops an Auto-Roll / Hyper-Drive series.
void ToggleAutoRoll();
// Puts every seat's bets back to the working state of the current phase of the hand,
// leaving bets called ON or OFF alone.
void ResetBetWorkingStatus();

// Makes room for `count` rolls at RollFileNextRoll in the open dice roll file.
void OpenRollFileGap(std::int32_t& count);
// Copies the first `count` bytes of the file `name` over the dice roll file from roll
// `position` on, and selects them.
void PasteRollsFromFile(const std::string& name, std::int32_t position, std::int32_t count);
// Draws the Dice Rolls window's buttons in their colours (frmRYON.DrawButtons).
void DrawRYONButtons();
// Closes the dice roll file (file 2); the recorder state is the caller's.
void CloseDiceRollFile();

namespace frmRYON {
// Repaints the Dice Rolls window's pad and roll counter.
void DrawButtons();
}  // namespace frmRYON

}  // namespace marlowen

#pragma once
// The Dice Roll Files window as the engine reaches it.
#include <cstdint>

namespace marlowen {

void ReloadDiceRollFilesWindow();  // frmDiceRollFiles.Form_Load: reopens file 2, refreshes
void ScrollDiceRollFilesWindow();  // vsbDiceRolls_change: scroll bar and grid from RollFileTopRoll
void HidePopupRollButton();        // hides cmdPopupFile
void ShowRollFilePosition(std::int32_t last_roll, std::int32_t next_roll, std::int32_t selected);
// The window's Close command: closes the dice roll file and empties DiceRollFilePath.
void DiceRollFilesCloseCommand();  // frmDiceRollFiles.mnuClose_Click
// Recolours the combination buttons and repaints the grid of rolls
// (SetRollButtonColors, then picDiceRolls_Paint).
void DiceRollFilesRecolour();

}  // namespace marlowen

#pragma once
// The Dice Roll Files window's members that the table reset calls.
namespace marlowen::frmDiceRollFiles {

// Rebuilds the open window from the current dice roll file state.
void Form_Load();
// Writes back pending changes, closes the dice roll file and shows the no-file state.
void mnuClose_Click();

}  // namespace marlowen::frmDiceRollFiles

#pragma once
// What the dice roll files window offers the rest of the program.
#include <string>

namespace marlowen {

// Lets go of the file held as the dice roll file (file number 2), and opens `path` in
// its place with one-byte records; false when it cannot be opened.
void CloseDiceRollFile();
bool OpenDiceRollFile(const std::string& path);
// The window's Close command: closes the dice roll file and empties DiceRollFilePath.
void DiceRollFilesCloseCommand();  // frmDiceRollFiles.mnuClose_Click
// Recolours the combination buttons and repaints the grid of rolls
// (SetRollButtonColors, then picDiceRolls_Paint).
void DiceRollFilesRecolour();

}  // namespace marlowen

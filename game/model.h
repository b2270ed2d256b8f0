#pragma once
// The one reset of the whole game model.

namespace marlowen {

// Puts every variable of the game model (seats, bets, rules, dice, statistics, logs,
// scripts, online settings, the table's geometry, the file dialog's request) back to its
// value at start-up: each subsystem's Reset…State puts back what play, files and windows
// change, then SetDefaultValues gives every setting its default (SetDefaultGame's values,
// the one place they are written). Nothing is drawn, logged or sent; no window is reached.
// Start-up, tests, benchmarks and the fuzzers start from here.
//
// What outlives it, because the program learnt it of its surroundings when it started
// (or is the program's own life, not the game's) and no game changes it:
//   AppPath, HelpFilePath, CommandLine   the program's folder, help file and command line
//   CopyNumber                           which copy of those run from the folder it is
//   TwipsPerPixelX, TwipsPerPixelY       the screen's measure, asked once
//   BetName                              the bet names, filled once from the kind table
//   the generator libraries loaded       (UnloadRngLibraries lets them go)
//   StartupDone, Closing                 where the program is in its own life
//   ChatLinesAdded                       the chat lines given in the program's life
//   the window pictures (pic…)           surfaces of the windows, redrawn from the model
void ResetGameModel();

}  // namespace marlowen

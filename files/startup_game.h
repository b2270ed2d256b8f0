#pragma once
// The game opened at start-up.
#include <string>
namespace marlowen {
extern std::string CommandLine;  // the program's argument, as typed
// Opens the game file named on the command line, else "default.crp", else keeps the
// defaults (and then places the table window and shows the roll strip itself).
void OpenStartupGame();
}  // namespace marlowen

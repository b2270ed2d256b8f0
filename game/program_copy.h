#pragma once
// Copies of the program run from one folder. The first to start keeps its files where
// the program always has, in AppPath; a later copy keeps the files that belong to one
// copy alone (its working roll history, the game and probability table its exit saves,
// the files of its online session, its roll clipboard) in a folder of its own, "Copy N/"
// in the program folder, so that no copy writes over another's. The files copies share
// (the events log, the sessions logs, the hot-keys file) are written so that none loses
// what another wrote.
#include <cstdint>
#include <string>

namespace marlowen {

// This copy's number: 1 for the first, 2, 3, ... for copies started while others ran
// from the same folder. It outlives the model's reset (ResetGameModel).
extern std::int32_t CopyNumber;

// The folder of this copy's own files, ending in "/": AppPath for copy 1, else
// AppPath + "Copy N/".
std::string CopyFolder();

// The default game: the game file the exit saves and the start-up opens,
// CopyFolder() + "default.crp".
std::string DefaultGamePath();

// DefaultGamePath() as it stood once this copy took its number (empty before), for a thread
// other than the program's own: the bound on the end tells where the game was not saved.
std::string DefaultGamePathOfThisCopy();

// Whether the game file at `path` is a default game: its name, whatever its folder, is
// "default.crp" exactly as the program writes it. File names are case-sensitive, so
// "Default.crp" is a game of the user's like any other.
bool IsDefaultGameFile(const std::string& path);

// Takes the lowest number that no running copy from AppPath holds, and holds it until
// the program ends, however it ends: a killed or crashed copy leaves its number free.
void TakeProgramCopy();

}  // namespace marlowen

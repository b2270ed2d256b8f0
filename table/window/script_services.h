#pragma once
// What a hot-key's run needs of the hot-keys table, the script store and the script
// editor.
#include <cstdint>
#include <string>

namespace marlowen {

// Record i's key (one character) and script file (1..HotKeyCount).
std::string HotKeyKey(std::int32_t record);
std::string HotKeyText(std::int32_t record);
// Reads a script file into the seat's script lines (seat 0: a script that runs once).
bool OpenAutoBets(std::int32_t seat, const std::string& path);
// The script editor shows its player again after a hot-key's script was read.
void ReloadAutoBetEditorPlayer();

}  // namespace marlowen

namespace marlowen {

// The save prompts before the program ends; MsgResult 2 (Cancel) keeps it running.
void QuerySaveProbabilities();
void QuerySaveSession();
// Writes the whole game to a game file, and the hot-keys to theirs; a failure is
// left in LastError and told. With `why` nothing is told: a failure gives false and the
// reason in the user's words.
void SaveGame(const std::string& path);
// `then` ends the box of a failure: what the command did not do for it.
void SaveGame(const std::string& path, const std::string& then);
bool SaveGame(const std::string& path, std::string* why);
void SaveHotkeys();
bool SaveHotkeys(std::string* why);
// Reads a game file into the program; false when it was refused (the reader says why).
bool OpenGame(const std::string& path);
// Writes the seat's script to its AutoBetFilePath; false, with LastError, on a failure.
bool SaveAutoBetScript(std::int32_t seat);

}  // namespace marlowen

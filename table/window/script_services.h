#pragma once
// What a hot-key's run needs of the hot-keys table, the script store, the compiler and
// the script editor. Stand-ins (seams/) answer until those subsystems exist.
#include <cstdint>
#include <string>

namespace marlowen {

// Record i's key (one character) and script file (1..HotKeyCount).
std::string HotKeyKey(std::int32_t record);
std::string HotKeyText(std::int32_t record);
// Reads a script file into the seat's script lines (seat 0: a script that runs once).
bool OpenAutoBets(std::int32_t seat, const std::string& path);
// Compiles the seat's script; `first_line` is 0 when it compiled cleanly.
void CompileAutobets(std::int32_t seat, std::int32_t& first_line, std::int32_t& first_column,
                     std::int32_t& last_line, std::int32_t& last_column);
// The compiled script becomes the program the next run runs (a hot-key's copy).
void UseCompiledScriptAsProgram();
// The script editor keeps what it shows before a hot-key's script is read, and shows
// its player again afterwards.
void SaveAutoBetEditorState();
void ReloadAutoBetEditorPlayer();

}  // namespace marlowen

namespace marlowen {

// The save prompts before the program ends; MsgResult 2 (Cancel) keeps it running.
void QuerySaveProbabilities();
void QuerySaveSession();
// Writes the whole game to a game file, and the hot-keys to theirs; a failure is
// left in LastError.
void SaveGame(const std::string& path);
void SaveHotkeys();

}  // namespace marlowen

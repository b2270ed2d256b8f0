#pragma once
// Where the file names that scripts give may lead. Scripts come from shared files, game
// files and hot-keys, so a name in one is outside input: a relative name stays inside
// the scripts' output folder beside the program's files; anything else (an absolute
// path, or a name that climbs out with "..") is used only after the user allowed that
// full path, asked once per path while the program runs.
#include <optional>
#include <string>

namespace marlowen {

enum class ScriptFileUse {
    Output,  // opened, cleared or appended to by the output actions
    Read,    // a sound, probability or dice roll file the script asks for
};

// AppPath + "Auto-Bet Output/": the folder where scripts' relative names lead.
std::string ScriptOutputFolder();

// The full path that `name` stands for, or nothing when the name is unusable or the user
// refused it. For reading, a relative name not found in the output folder is looked up
// among the program's own files (AppPath) too. For output the output folder is made
// when it is missing. Asking shows a Yes/No box (No the default) and keeps MsgResult as
// the script left it.
std::optional<std::string> ScriptFilePath(const std::string& name, ScriptFileUse use);

// Forgets every answer given (part of ResetAutoBetRuntimeState's neighbours; tests).
void ResetScriptFileAnswers();

}  // namespace marlowen

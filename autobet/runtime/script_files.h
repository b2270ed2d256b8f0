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
// the script left it. For output, links are followed by this rule: a name that leads
// outside the folder through a link, or a file with more than one name, is asked about.
std::optional<std::string> ScriptFilePath(const std::string& name, ScriptFileUse use);

// Writes `bytes` at the end of the output file `path` (a path ScriptFilePath gave),
// made when missing, emptied first when `clear`. The file is opened without following a
// link at the end of its name, so one put there since the name was checked is refused.
// False with errno set on failure.
bool AppendToOutputFile(const std::string& path, const std::string& bytes, bool clear);

// Forgets every answer given (part of ResetAutoBetRuntimeState's neighbours; tests).
void ResetScriptFileAnswers();

}  // namespace marlowen

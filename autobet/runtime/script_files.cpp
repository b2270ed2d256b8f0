#include "autobet/runtime/script_files.h"

#include <filesystem>
#include <map>

#include "autobet/runtime/state.h"
#include "base/constants.h"
#include "base/helpers.h"
#include "game/state.h"
#include "platform/files.h"
#include "ui/message.h"

namespace marlowen {

namespace fs = std::filesystem;

namespace {

// The user's answer for each full path asked about: true allowed.
std::map<std::string, bool>& Answers() {
    static std::map<std::string, bool> answers;
    return answers;
}

fs::path ProgramFolder() {
    std::error_code error;
    fs::path p = fs::absolute(AppPath.empty() ? fs::path(".") : fs::path(AppPath), error);
    return p.lexically_normal();
}

// Whether `path` lies inside `folder`, symbolic links followed as far as they exist.
bool Inside(const fs::path& path, const fs::path& folder) {
    std::error_code error;
    const fs::path real = fs::weakly_canonical(path, error);
    if (error) return false;
    const fs::path base = fs::weakly_canonical(folder, error);
    if (error) return false;
    const fs::path rel = real.lexically_relative(base);
    return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

std::string PlayerOfScript() {
    if (RunningScriptSeat >= 1 && RunningScriptSeat < kSeats) return PlayerName[RunningScriptSeat];
    return PlayerName[CurrentPlayer >= 0 && CurrentPlayer < kSeats ? CurrentPlayer : 0];
}

bool UserAllows(const std::string& full, ScriptFileUse use) {
    auto& answers = Answers();
    if (const auto it = answers.find(full); it != answers.end()) return it->second;
    const std::int32_t script_answer = MsgResult;
    MsgText = std::string("A script wants to ") +
              (use == ScriptFileUse::Output ? "write to" : "read") +
              " a file outside its output folder:\r" + full +
              "\r\rAllow auto-bet scripts to use this file?";
    MsgTitle = "Auto-Bet (" + PlayerOfScript() + ")";
    MsgHelpId = 550;
    MsgStyleFlags =
        MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion | MsgStyle::DefaultNo;
    ShowMessage(1);
    const bool yes = MsgResult == MsgResultCode::Yes;
    MsgResult = script_answer;  // the script's "answer" is its own question's
    answers[full] = yes;
    return yes;
}

}  // namespace

std::string ScriptOutputFolder() {
    return (ProgramFolder() / "Auto-Bet Output").string() + "/";
}

std::optional<std::string> ScriptFilePath(const std::string& name, ScriptFileUse use) {
    const std::string text = platform::NormalisePath(TrimBlanks(name));
    if (text.empty() || text.find('\0') != std::string::npos) return std::nullopt;
    const fs::path given(text);
    const fs::path output = ProgramFolder() / "Auto-Bet Output";
    if (given.is_relative()) {
        const fs::path in_output = (output / given).lexically_normal();
        if (Inside(in_output, output)) {
            if (use == ScriptFileUse::Output) {
                std::error_code error;
                fs::create_directory(output, error);
                return in_output.string();
            }
            std::error_code error;
            if (fs::exists(in_output, error)) return in_output.string();
            const fs::path in_program = (ProgramFolder() / given).lexically_normal();
            if (Inside(in_program, ProgramFolder()) && fs::exists(in_program, error))
                return in_program.string();
            return in_output.string();
        }
    }
    const fs::path full =
        given.is_relative() ? (output / given).lexically_normal() : given.lexically_normal();
    if (Inside(full, output)) return full.string();  // an absolute name of the folder itself
    if (!UserAllows(full.string(), use)) return std::nullopt;
    return full.string();
}

void ResetScriptFileAnswers() {
    Answers().clear();
}

}  // namespace marlowen

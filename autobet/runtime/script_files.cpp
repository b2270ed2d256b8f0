#include "autobet/runtime/script_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>

#include "autobet/runtime/state.h"
#include "base/constants.h"
#include "base/helpers.h"
#include "game/state.h"
#include "platform/files.h"
#include "platform/help_topics.h"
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
    MsgHelpId = help::kScriptFiles;
    MsgStyleFlags =
        MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion | MsgStyle::DefaultNo;
    ShowMessage(1);
    const bool yes = MsgResult == MsgResultCode::Yes;
    MsgResult = script_answer;  // the script's "answer" is its own question's
    answers[full] = yes;
    return yes;
}

// The file an output name leads to. A link at the end of the name is followed here, by
// this rule, and never by the open (which refuses one): the file written is the one it
// leads to, asked about when that lies outside the folder. A file with more than one
// name (a hard link) may be a name of a file outside, and is asked about too. The
// question names the file itself, every link followed.
std::optional<std::string> OutputFilePath(const fs::path& path, const fs::path& output) {
    std::error_code error;
    fs::path target = path;
    for (int hops = 0; fs::is_symlink(fs::symlink_status(target, error)); ++hops) {
        if (hops == 40) return std::nullopt;  // a loop of links names no file
        const fs::path next = fs::read_symlink(target, error);
        if (error) return std::nullopt;
        target = (next.is_absolute() ? next : target.parent_path() / next).lexically_normal();
    }
    struct stat st {};
    const bool linked = ::lstat(target.c_str(), &st) == 0 && st.st_nlink > 1;
    if (!linked && Inside(target, output)) return target.string();
    const fs::path real = fs::weakly_canonical(target, error);
    if (error) return std::nullopt;
    if (!UserAllows(real.string(), ScriptFileUse::Output)) return std::nullopt;
    return real.string();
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
                return OutputFilePath(in_output, output);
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
    if (use == ScriptFileUse::Output) return OutputFilePath(full, output);
    if (Inside(full, output)) return full.string();  // an absolute name of the folder itself
    if (!UserAllows(full.string(), use)) return std::nullopt;
    return full.string();
}

bool AppendToOutputFile(const std::string& path, const std::string& bytes, bool clear) {
    // Emptied by making the file anew, so that another name of the same file keeps it.
    if (clear && ::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok && errno == 0) errno = EINVAL;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    const int saved = errno;
    if (::close(fd) != 0 && ok) return false;
    errno = saved;
    return ok;
}

void ResetScriptFileAnswers() {
    Answers().clear();
}

}  // namespace marlowen

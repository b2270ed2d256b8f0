#include "installer/entries.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "installer/file_digest.h"
#include "installer/install_files.h"
#include "installer/setup_state.h"
#include "platform/file_locks.h"
#include "platform/files.h"
#include "platform/own_files.h"
#include "platform/safe_save.h"

extern char** environ;

namespace marlowen::setup {
namespace fs = std::filesystem;

namespace {

bool ValidText(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return ValidUtf8(s);
}

// The escapes of a string value: a backslash doubled, a leading blank as "\s".
std::string StringValue(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    if (!out.empty() && out.front() == ' ') out.replace(0, 1, "\\s");
    return out;
}

std::string WithoutSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : "/";
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The desktop folder named in ~/.config/user-dirs.dirs: XDG_DESKTOP_DIR="$HOME/...".
std::string DesktopFolder(const std::string& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string dirs =
        (config && *config == '/' ? std::string(config) : home + "/.config") + "/user-dirs.dirs";
    std::istringstream in(ReadText(dirs));
    for (std::string line; std::getline(in, line);) {
        const std::string key = "XDG_DESKTOP_DIR=\"";
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        if (!value.empty() && value.front() == '/' && value.find("..") == std::string::npos)
            return value;
    }
    return home + "/Desktop";
}

// Marks a desktop file trusted where the desktop asks for it; nothing happens
// without gio.
void MarkTrusted(const std::string& path) {
    pid_t pid = 0;
    std::string a0 = "gio", a1 = "set", a3 = "metadata::trusted", a4 = "true";
    std::string a2 = path;
    char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid, "gio", &actions, nullptr, argv, environ) == 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

}  // namespace

std::optional<std::string> ExecArgument(std::string_view argument) {
    if (!ValidText(argument)) return std::nullopt;
    // Quoting: inside double quotes, '"', '`', '$' and '\' take a backslash.
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    // A '%' would start a field code.
    std::string fields;
    for (char c : quoted) {
        fields += c;
        if (c == '%') fields += '%';
    }
    // Last the string value's own escape, which a reader undoes first.
    return StringValue(fields);
}

std::optional<std::string> ExecLine(const std::vector<std::string>& command) {
    std::vector<std::string> words = command;
    // A "%" in the program's name stands as "%%" in the key, and a desktop looks for the
    // program by the name as it stands before it undoes that (GLib does): no program
    // "...%%..." is found and the entry is not shown or cannot be started. The shell then
    // starts the program, its name an argument, never part of a command.
    if (!words.empty() && words.front().find('%') != std::string::npos)
        words.insert(words.begin(), {"/bin/sh", "-c", "exec \"$0\" \"$@\""});
    std::string line;
    for (const std::string& word : words) {
        const auto argument = ExecArgument(word);
        if (!argument) return std::nullopt;
        line += (line.empty() ? "" : " ") + *argument;
    }
    return line;
}

std::optional<std::string> DesktopEntryText(const std::string& folder) {
    const std::string dir = platform::WithTrailingSlash(WithoutSlash(folder));
    const auto program = ExecLine({dir + kProgramName});
    const auto setup = ExecLine({dir + kSetupName, "--uninstall", dir});
    if (!program || !setup) return std::nullopt;
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.0\n"
           "Name=Marlowen Vantor\n"
           "Comment=Marlowen Vantor version 3.0\n"
           "Exec=" +
           *program +
           "\n"
           "Path=" +
           StringValue(WithoutSlash(dir)) +
           "\n"
           "Icon=marlowen\n"
           "Terminal=false\n"
           "Categories=Game;Simulation;\n"
           "Actions=Uninstall;\n"
           "\n"
           "[Desktop Action Uninstall]\n"
           "Name=Uninstall Marlowen\n"
           "Exec=" +
           *setup + "\n";
}

EntryPlaces UserEntryPlaces() {
    const std::string home = Home();
    const char* data = std::getenv("XDG_DATA_HOME");
    const std::string share = data && *data == '/' ? data : home + "/.local/share";
    return {DesktopFolder(home), share + "/applications", share + "/icons"};
}

std::string EntryPath(const EntryPlaces& places, int location) {
    return (location == 1 ? places.desktop : places.applications) + "/" + kEntryName;
}

std::vector<std::string> IconPaths(const EntryPlaces& places) {
    return {places.icons + "/hicolor/256x256/apps/marlowen.png"};
}

std::error_code MakeEntry(const EntryPlaces& places, int location, const std::string& folder,
                          std::string_view icon_png) {
    if (location != 1 && location != 2) return std::make_error_code(std::errc::invalid_argument);
    const auto text = DesktopEntryText(folder);
    if (!text) return std::make_error_code(std::errc::invalid_argument);
    std::error_code error;
    std::vector<std::string> made;  // the folders made for the icon and the entry
    const auto make_folders = [&](const fs::path& dir) {
        for (std::string& m : MissingFolders(dir.string())) made.push_back(std::move(m));
        fs::create_directories(dir, error);
    };
    for (const std::string& icon : IconPaths(places)) {
        make_folders(fs::path(icon).parent_path());
        if (error) return error;
        if ((error = platform::SaveFile(icon, icon_png, platform::Backslash::kCharacter)))
            return error;
    }
    const std::string path = EntryPath(places, location);
    make_folders(fs::path(path).parent_path());
    if (error) return error;
    // Noted before the entry is written, so that no entry stands without its folders'
    // note; a failed note only leaves them behind at the uninstall.
    NoteMadeFolders(platform::WithTrailingSlash(folder), made);
    platform::SafeSave save;
    if ((error = save.Begin(path, platform::Backslash::kCharacter))) return error;
    // The desktop starts only an entry that is executable (and trusted, below).
    if ((error = save.SetPermissions(location == 1 ? 0755 : 0644))) return error;
    if ((error = save.Write(text->data(), text->size()))) return error;
    if ((error = save.Commit())) return error;
    if (location == 1) MarkTrusted(path);
    return {};
}

namespace {

// Removes `path` when it is a plain file (no link), empty where `empty` asks it to be, and
// no running copy of the program holds its lock.
bool RemoveOwnFile(const std::string& path, bool empty) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const bool plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (!empty || st.st_size == 0);
    // A copy that runs holds its folder's lock: its lock stays while it runs.
    const bool free = plain && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    const bool removed = free && ::unlink(path.c_str()) == 0;
    ::close(fd);
    return removed;
}

// The files the program made for its own use go with it: the copies' locks, the
// temporaries of saves that no program writes any longer and no unfinished save needs,
// each copy's folder that this leaves empty, and the events log's index (made again from
// the log).
void RemoveOwnFiles(const std::string& folder, UninstallReport& report) {
    auto remove = [&](const std::string& relative, bool empty) {
        if (RemoveOwnFile(folder + relative, empty)) report.removed.push_back(relative);
    };
    remove(platform::kCopyLockName, true);
    remove(platform::kEventsLogIndexName, false);
    platform::RemoveStaleTemporaries(folder);
    std::vector<std::string> copies;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (platform::CopyNumberOfFolder(name) > 0 && !it->is_symlink(ec) && it->is_directory(ec))
            copies.push_back(name);
    }
    for (const std::string& copy : copies) {
        remove(copy + "/" + platform::kCopyLockName, true);
        platform::RemoveStaleTemporaries(folder + copy);
        ::rmdir((folder + copy).c_str());
    }
}

// A temporary or a commit record of a save that did not finish, which an earlier step
// could not take away: the program completes or undoes that save at its next start.
bool UnfinishedSave(const std::string& relative) {
    return platform::IsSaveLeftoverName(fs::path(relative).filename().string());
}

}  // namespace

UninstallReport Uninstall(const std::string& folder_in, const EntryPlaces& places,
                          std::string_view icon_png, const UninstallProgress& progress) {
    UninstallReport report;
    const std::string folder = platform::WithTrailingSlash(folder_in);
    // The download itself is no installation, however alike their records are.
    if (IsDistribution(folder)) {
        report.error = "Marlowen is installed from " + folder +
                       ", not installed in it: nothing was removed. Uninstall the folder "
                       "Marlowen was installed in.";
        return report;
    }
    std::vector<ManifestEntry> written;
    std::string error;
    if (!ReadManifestFile(folder + kManifestName, written, error)) {
        report.error = "No installation of Marlowen was found in " + folder + " (" + error + ").";
        return report;
    }
    std::vector<std::string> made = MadeFolders(ReadText(folder + kManifestName));
    std::map<std::string, std::set<std::string>> contents;
    for (const ManifestEntry& e : written) contents[e.path].insert(e.sha256);
    // Only a plain file with the contents written goes; a link or a changed file stays.
    std::vector<std::pair<std::string, std::uint64_t>> plain;  // with its size
    std::uint64_t total = 0;
    for (const auto& [path, hashes] : contents) {
        struct stat st {};
        if (::lstat((folder + path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        plain.emplace_back(path, static_cast<std::uint64_t>(st.st_size));
        total += static_cast<std::uint64_t>(st.st_size);
    }
    std::set<fs::path> folders;
    std::uint64_t checked = 0;
    for (const auto& [path, size] : plain) {
        const std::string full = folder + path;
        if (progress) progress(path, checked, total);
        std::error_code ec;
        const std::string now = Sha256OfFile(full, ec, [&](std::uint64_t bytes) {
            // A file that grew meanwhile counts no further than its size.
            if (progress) progress(path, checked + std::min(bytes, size), total);
        });
        checked += size;
        const bool same = !ec && contents[path].count(now);
        if (same && ::unlink(full.c_str()) == 0) {
            report.removed.push_back(path);
            for (fs::path p = fs::path(path).parent_path(); !p.empty(); p = p.parent_path())
                folders.insert(p);
        }
    }
    // The entries that start this folder's program, and the icon when it is ours.
    if (const auto text = DesktopEntryText(folder)) {
        for (int location : {1, 2}) {
            const std::string path = EntryPath(places, location);
            if (ReadText(path) == *text && ::unlink(path.c_str()) == 0)
                report.removed.push_back(path);
        }
    }
    const std::string icon_hash = Sha256Hex(icon_png);
    for (const std::string& icon : IconPaths(places)) {
        std::error_code ec;
        if (Sha256OfFile(icon, ec) == icon_hash && !ec && ::unlink(icon.c_str()) == 0)
            report.removed.push_back(icon);
    }
    // Sub-folders the install made, deepest first, when nothing is left in them.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
        ::rmdir((folder + it->string()).c_str());
    ::unlink((folder + kManifestName).c_str());
    RemoveOwnFiles(folder, report);
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_symlink(ec) && it->is_directory(ec)) continue;
        const std::string relative = it->path().lexically_relative(folder).string();
        (UnfinishedSave(relative) ? report.unfinished : report.kept).push_back(relative);
    }
    std::sort(report.kept.begin(), report.kept.end());
    std::sort(report.unfinished.begin(), report.unfinished.end());
    report.folder_removed = ::rmdir(WithoutSlash(folder).c_str()) == 0;
    // The folders the install made around it (above the folder, for the entries and the
    // icon), deepest first, where they are empty now.
    std::sort(made.begin(), made.end(), [](const std::string& a, const std::string& b) {
        return std::count(a.begin(), a.end(), '/') > std::count(b.begin(), b.end(), '/');
    });
    for (const std::string& m : made) ::rmdir(m.c_str());
    return report;
}

std::string UninstallText(const std::string& folder, const UninstallReport& report) {
    if (!report.error.empty()) return report.error;
    std::string text = "Marlowen has been removed from " + folder + ".";
    if (report.folder_removed) return text + kCR + "The folder has been removed too.";
    if (!report.kept.empty()) {
        text += std::string() + kCR + kCR +
                "These files were kept (your games, logs, scripts, roll files, \"Auto-Bet "
                "Output\" and the files you changed):";
        for (const std::string& kept : report.kept) text += kCR + kept;
    }
    if (!report.unfinished.empty()) {
        text += std::string() + kCR + kCR +
                "These files were kept too: a save that did not finish left them, and "
                "Marlowen completes or undoes it when it next starts in this folder:";
        for (const std::string& kept : report.unfinished) text += kCR + kept;
    }
    return text;
}

}  // namespace marlowen::setup

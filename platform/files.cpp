/*
 * Answers questions about paths with stat, access and std::filesystem, and copies, moves and
 * removes whole files. Functions that open or examine a caller's path turn its backslashes into
 * slashes first, so a backslash is always read as a separator. The listing functions give bare
 * names, which DriveList joins to their base folder, and DriveOfFolder then searches that list for
 * the longest prefix. A move tries a rename first and falls back to the copy, which goes through
 * SafeSave. Nothing is cached: each call asks the system again, so an answer can be out of date
 * once it returns.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "platform/safe_save.h"

namespace fs = std::filesystem;

namespace marlowen::platform {

std::string NormalisePath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string WithTrailingSlash(std::string folder) {
    // The empty test must come first, as back() on an empty string is undefined.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::optional<FileAttributes> GetFileAttributes(const std::string& path, std::error_code& error) {
    error.clear();
    if (path.empty()) {
        error = std::make_error_code(std::errc::invalid_argument);
        return std::nullopt;
    }
    std::string p = NormalisePath(path);
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) {
        error = std::error_code(errno, std::generic_category());
        // A missing last name in an existing folder is "not found"; a missing folder
        // on the way is a different failure, as it is for the user.
        if (errno == ENOENT) {
            // ENOENT alone does not tell which part is missing. For "a/b/c" with no folder "a/b"
            // the error becomes not_a_directory; a bare "c" has an empty parent and keeps ENOENT.
            fs::path parent = fs::path(p).parent_path();
            std::error_code ec;
            if (!parent.empty() && !fs::is_directory(parent, ec))
                error = std::make_error_code(std::errc::not_a_directory);
        }
        return std::nullopt;
    }
    FileAttributes a;
    a.is_directory = S_ISDIR(st.st_mode);
    // access() asks for the real user of the process, so this is about this user's rights, not the
    // mode bits alone. It also reports files on a read-only mount.
    a.read_only = ::access(p.c_str(), W_OK) != 0;
    std::string name = fs::path(p).filename().string();
    a.hidden = !name.empty() && name[0] == '.';
    a.size = a.is_directory ? 0 : static_cast<std::uintmax_t>(st.st_size);
    return a;
}

bool MatchesPattern(const std::string& name, const std::string& pattern) {
    // Iterative wildcard match with backtracking on the last "*".
    std::size_t n = 0, p = 0, star = std::string::npos, mark = 0;
    auto eq = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    };
    while (n < name.size()) {
        // A "*" in the pattern is always a wildcard, even facing a "*" in the name.
        if (p < pattern.size() && pattern[p] == '*') {
            // Lets the star match nothing at first, remembering where it stands and where in the
            // name its match began.
            star = p++;
            mark = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || eq(pattern[p], name[n]))) {
            ++n;
            ++p;
        } else if (star != std::string::npos) {
            // On a mismatch the last star takes one more character and matching resumes just after
            // it. With "a*b" against "abcb", the star first takes nothing and "b" fits, but "c" is
            // left over; it then takes "b", then "bc", and the final "b" matches. Going back to
            // the last star is enough, since an earlier one could gain nothing by taking more.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<std::string> ListFolder(const std::string& folder, const std::string& pattern,
                                    bool include_folders) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(NormalisePath(folder.empty() ? "." : folder), ec);
    if (ec) return names;
    for (const auto& entry : it) {
        std::error_code ec2;
        // Follows symbolic links, so a link to a folder counts as a folder, while a dangling link
        // is listed as a file.
        bool dir = entry.is_directory(ec2);
        if (dir && !include_folders) continue;
        std::string name = entry.path().filename().string();
        if (MatchesPattern(name, pattern.empty() ? "*" : pattern)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace marlowen::platform

namespace marlowen::platform {
namespace {

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The cast matters: tolower is undefined for negative values other than EOF, which bytes
        // of UTF-8 names can be where char is signed.
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    // An unset or empty HOME, or one that names no folder, gives the root, which DriveList then
    // leaves out as a duplicate.
    if (home && *home && IsFolder(home)) return WithTrailingSlash(home);
    return "/";
}

std::string UserName(unsigned uid) {
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(static_cast<uid_t>(uid), &entry, buffer, sizeof buffer, &found) == 0 &&
        found && found->pw_name && *found->pw_name)
        return found->pw_name;
    return std::to_string(uid);
}

std::vector<std::string> DriveList() {
    std::vector<std::string> drives{"/"};
    std::string home = HomeFolder();
    if (home != "/") drives.push_back(home);
    // Removable media the desktop mounts for the user.
    const char* user = std::getenv("USER");
    std::vector<std::string> media{"/mnt/"};
    if (user && *user) {
        media.push_back(std::string("/media/") + user + "/");
        media.push_back(std::string("/run/media/") + user + "/");
    }
    for (const std::string& base : media)
        for (const std::string& name : ListSubfolders(base)) drives.push_back(base + name + "/");
    return drives;
}

std::string DriveOfFolder(const std::string& folder) {
    // The slash at the end makes the prefix test stop at whole names: "/home/u2/" does not begin
    // with the drive "/home/u/".
    std::string f = WithTrailingSlash(NormalisePath(folder));
    std::string best = "/";
    for (const std::string& d : DriveList())
        if (f.compare(0, d.size(), d) == 0 && d.size() > best.size()) best = d;
    return best;
}

std::vector<std::string> ListSubfolders(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(NormalisePath(folder), ec);
    if (ec) return names;
    for (const auto& entry : it) {
        std::error_code ec2;
        if (!entry.is_directory(ec2)) continue;
        std::string name = entry.path().filename().string();
        if (!name.empty() && name[0] != '.') names.push_back(name);
    }
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

bool SameFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    struct stat sa {
    }, sb{};
    if (::stat(NormalisePath(a).c_str(), &sa) != 0 || ::stat(NormalisePath(b).c_str(), &sb) != 0)
        return false;
    // Inode numbers are unique only within one device, so both are compared. Hard links to one
    // file, or a symbolic link and its target, count as the same.
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

FileVersion VersionOf(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(NormalisePath(path).c_str(), &st) != 0) return {};
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtim.tv_sec),
            static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
}

std::error_code CopyFileReplacing(const std::string& from, const std::string& to) {
    const std::string src = NormalisePath(from);
    std::error_code ec;
    if (!fs::is_regular_file(src, ec))
        return ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory);
    SafeSave save;
    ec = save.Begin(to);
    if (!ec) ec = save.WriteFileContents(src);
    // Commit is reached only when Begin and the write both succeeded; otherwise the first error is
    // returned.
    return ec ? ec : save.Commit();
}

std::error_code MoveFileReplacing(const std::string& from, const std::string& to) {
    std::string src = NormalisePath(from), dest = NormalisePath(to);
    std::error_code ec;
    // Looks at the link itself, so a dangling symbolic link can still be moved by the rename.
    if (!fs::exists(fs::symlink_status(src, ec)))
        return std::make_error_code(std::errc::no_such_file_or_directory);
    fs::rename(src, dest, ec);
    // Success leaves here too, as does every other failure; only a move between file systems goes
    // on to the copy.
    if (ec != std::errc::cross_device_link) return ec;
    ec = CopyFileReplacing(src, dest);
    // If the removal fails its error is returned although the copy is in place, so both files then
    // exist.
    if (!ec) fs::remove(src, ec);
    return ec;
}

std::error_code RemoveFile(const std::string& path) {
    std::error_code ec;
    std::string p = NormalisePath(path);
    // fs::remove would delete an empty folder, so folders are refused first, and so are links to
    // folders.
    if (IsFolder(p)) return std::make_error_code(std::errc::is_a_directory);
    // fs::remove reports a missing file as false with no error; here that becomes an error for the
    // caller.
    if (!fs::remove(p, ec) && !ec) ec = std::make_error_code(std::errc::no_such_file_or_directory);
    return ec;
}

}  // namespace marlowen::platform

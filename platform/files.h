#pragma once
// File-system questions the program asks: attributes of a path, listing a folder by a
// wildcard pattern. Paths typed with "\" are read with "/".
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace marlowen::platform {

struct FileAttributes {
    bool is_directory = false;
    bool read_only = false;
    bool hidden = false;  // a name starting with "."
    std::uintmax_t size = 0;
};

// The attributes of an existing file or folder; otherwise the error in `error`
// (std::errc::no_such_file_or_directory when only the last name is missing).
std::optional<FileAttributes> GetFileAttributes(const std::string& path, std::error_code& error);

// The names (not paths) of the files in `folder` matching `pattern` ("*.rol", "Voice??.stk",
// "*"), case-insensitively as a user typing a pattern expects, sorted by name.
// Folders are left out unless `include_folders`. A missing folder gives an empty list.
std::vector<std::string> ListFolder(const std::string& folder, const std::string& pattern,
                                    bool include_folders = false);

// Whether `name` matches the wildcard `pattern` (* and ?), ignoring case.
bool MatchesPattern(const std::string& name, const std::string& pattern);

// Turns "\" into "/" so a path typed the Windows way still works.
std::string NormalisePath(std::string path);

// The folder with one "/" at its end; "" gives "/".
std::string WithTrailingSlash(std::string folder);

// --- drives, folders and whole-file operations on Linux
// A "drive" is a place the drive list offers: the file-system root, the home folder and
// the removable media mounted for the user. Each ends in "/"; the root comes first.
std::vector<std::string> DriveList();
std::string HomeFolder();  // ends in "/"
// The login name of user `uid`, or its number where the system knows no name for it.
std::string UserName(unsigned uid);
// The drive of DriveList() that holds `folder` (the longest that is a prefix of it).
std::string DriveOfFolder(const std::string& folder);
// The visible subfolders of `folder` (names, no dot-folders), sorted ignoring case.
std::vector<std::string> ListSubfolders(const std::string& folder);
// Whether both paths name the same existing file (same device and inode).
bool SameFile(const std::string& a, const std::string& b);

// What tells one state of a file at a name from another: the file (device and inode),
// its size and its modification time to the nanosecond. Every field is 0 for a name
// where no file is.
struct FileVersion {
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0, seconds = 0, nanoseconds = 0;
    bool operator==(const FileVersion&) const = default;
};
FileVersion VersionOf(const std::string& path);

// Copies `from` over `to` through a temporary name beside `to` that is renamed over it
// only once the copy is complete, so a failure leaves `to` as it was.
std::error_code CopyFileReplacing(const std::string& from, const std::string& to);
// Moves `from` to `to`, replacing `to` in one step. Across file systems the file is
// copied as above first and the original removed only after the copy is in place.
std::error_code MoveFileReplacing(const std::string& from, const std::string& to);
std::error_code RemoveFile(const std::string& path);

}  // namespace marlowen::platform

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

}  // namespace marlowen::platform

#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace marlowen::platform {

std::string NormalisePath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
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
            fs::path parent = fs::path(p).parent_path();
            std::error_code ec;
            if (!parent.empty() && !fs::is_directory(parent, ec))
                error = std::make_error_code(std::errc::not_a_directory);
        }
        return std::nullopt;
    }
    FileAttributes a;
    a.is_directory = S_ISDIR(st.st_mode);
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
        if (p < pattern.size() && (pattern[p] == '?' || eq(pattern[p], name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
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
        bool dir = entry.is_directory(ec2);
        if (dir && !include_folders) continue;
        std::string name = entry.path().filename().string();
        if (MatchesPattern(name, pattern.empty() ? "*" : pattern)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace marlowen::platform

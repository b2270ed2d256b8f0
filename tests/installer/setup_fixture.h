/*
 * Gives each test a folder that vanishes with its TempFolder object, and fills it with files or
 * with a whole distribution. Paths are plain strings: TempFolder ends its own with a slash, and
 * the helpers build on that by simply appending relative names.
 */
#pragma once
// A temporary folder for one test, and small file helpers.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "installer/file_digest.h"
#include "installer/install_files.h"

namespace marlowen::setup::testing {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "setup-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        path_ += "/";
    }
    // Owner rights are restored first, since a folder without them could not be emptied. The
    // error_code overloads keep exceptions out of the destructor.
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

  private:
    std::string path_;
};

inline void Write(const std::string& path, const std::string& text, unsigned mode = 0644) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    ::chmod(path.c_str(), mode);
}

// A missing file reads as "", just like an empty one; use Exists to tell them apart.
inline std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// lstat does not follow links, so a dangling link counts as existing.
inline bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// A distribution: the files (relative path, contents) and their manifest.
inline std::vector<ManifestEntry> MakeDistribution(
    const std::string& folder, const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<ManifestEntry> entries;
    for (const auto& [path, text] : files) {
        Write(folder + path, text, path == kProgramName || path == kSetupName ? 0755 : 0644);
        entries.push_back({path, Sha256Hex(text)});
    }
    Write(folder + kManifestName, std::string(kDistributionMark) + "\n" + ManifestText(entries));
    return entries;
}

}  // namespace marlowen::setup::testing

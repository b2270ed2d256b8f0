#pragma once
// What an install copies, and what an uninstall may take away again. A distribution
// folder holds a manifest: one line "<SHA-256>  <relative path>" for every file it
// ships. The install copies those files (never anything else that lies beside the
// installer), each to a temporary name renamed over the old file, and leaves a manifest
// of what it wrote in the destination; the uninstall removes only the files of that
// manifest whose contents are still the ones written.
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace marlowen::setup {

inline constexpr char kManifestName[] = "manifest.sha256";
inline constexpr char kProgramName[] = "marlowen";
inline constexpr char kSetupName[] = "marlowen_setup";
// The first line of a distribution's manifest (make dist writes it; a reader skips it as
// a comment). The record an install leaves in its folder has no such line, so an
// uninstall knows the folder it is installed from and leaves it alone.
inline constexpr char kDistributionMark[] =
    "# Marlowen distribution: install from this folder with marlowen_setup";

struct ManifestEntry {
    std::string path;    // relative, "/" between folders
    std::string sha256;  // 64 lower-case hex digits
    bool operator==(const ManifestEntry&) const = default;
};

// Whether `s` is well-formed UTF-8 (one to four bytes a character).
bool ValidUtf8(std::string_view s);

// A path a manifest may name: relative, no "." or ".." part, no empty part, no control
// character, valid UTF-8.
bool SafeRelativePath(std::string_view path);
// Reads a manifest; a line that is not "<64 hex digits>  <safe path>", or a line
// repeated, refuses the whole manifest, with `error` naming the line. One path may
// stand on two lines with two contents (an install's record while it copies).
bool ParseManifest(std::string_view text, std::vector<ManifestEntry>& entries, std::string& error);
std::string ManifestText(const std::vector<ManifestEntry>& entries);
// Whether `folder` (ending in "/") holds a distribution: its manifest begins with the mark.
bool IsDistribution(const std::string& folder);
bool ReadManifestFile(const std::string& path, std::vector<ManifestEntry>& entries,
                      std::string& error);

// The folders an install made, kept in its record as comment lines "#made <absolute
// path>" (a reader of the files skips them), so that an uninstall removes them again
// when they are empty. `MissingFolders` lists, outermost first, the folders that making
// `folder` with its parents would create.
std::vector<std::string> MissingFolders(const std::string& folder);
std::vector<std::string> MadeFolders(std::string_view manifest_text);
// Adds `made` to the record in `install_folder` (ending in "/"), each once.
std::error_code NoteMadeFolders(const std::string& install_folder,
                                const std::vector<std::string>& made);

// The shipped names an install never copies ("autorun.inf", the manifest itself),
// compared ignoring case.
bool SkippedName(std::string_view path);

// True when `candidate` is `folder` or lies inside it (both resolved as far as they
// exist, so a link or a "/../" does not hide it).
bool InsideFolder(const std::string& folder, const std::string& candidate);

// Checks every file an install would copy from `source` (ending in "/") against the
// manifest before anything is copied: false, with the first file that is not the one
// shipped (changed, cut short, missing or unreadable) and why, when the distribution is
// damaged.
bool WholeDistribution(const std::vector<ManifestEntry>& shipped, const std::string& source,
                       std::string& damaged, std::string& why);
// "The distribution is damaged: <file> <why>." with what to do.
std::string DamagedText(const std::string& damaged, const std::string& why);

struct CopyPlan {
    std::vector<ManifestEntry> files;  // to copy, in manifest order
    std::vector<std::string> skipped;
    // Destination files that would be overwritten although no earlier install wrote
    // them as they are now (the user's, or shipped files the user changed).
    std::vector<std::string> foreign;
};

// `destination` ends in "/"; its manifest, when there is one, says what earlier
// installs wrote.
CopyPlan PlanCopy(const std::vector<ManifestEntry>& shipped, const std::string& destination);

// Copies the plan's files from `source` to `destination` (both ending in "/"), keeping
// sub-folders and permission bits, each file whole or not at all; a source file whose
// contents differ from the manifest is refused. `progress` runs after each file.
// On failure `failed` names the file.
std::error_code CopyFiles(const CopyPlan& plan, const std::string& source,
                          const std::string& destination,
                          const std::function<void(int done, int total)>& progress,
                          std::string& failed);

}  // namespace marlowen::setup

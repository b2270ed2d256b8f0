#pragma once
// What the safe save and the commit record share: who made a file (a process and its
// start), the names of temporaries and records, and the changes a commit makes, each
// through the fault point that tests set. Only platform/safe_save.cpp and
// platform/commit_record.cpp include it.
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/safe_save.h"

namespace marlowen::platform::saving {

inline constexpr std::string_view kDigits = "0123456789";
inline constexpr std::string_view kTail =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// What follows the target's name in every temporary, and ends every commit record.
inline constexpr std::string_view kMark = ".~marlowen-";
inline constexpr std::string_view kRecordEnd = ".~marlowen-commit";

std::error_code Errno();
std::error_code Denied();
std::filesystem::path FolderOf(const std::filesystem::path& path);
// The temporaries this process is writing now (and the old files a commit keeps): never
// stale, whatever their name says.
std::set<std::string>& Live();
bool AllOf(std::string_view text, std::string_view allowed);
bool EndsWith(std::string_view text, std::string_view end);

// Who made a file: a process number and that process's start.
struct Maker {
    long pid = 0;
    unsigned long long start = 0;
    bool operator==(const Maker&) const = default;
};
// This process (asked again after a fork).
Maker Me();
// Whether the process that made a file still runs.
bool Running(const Maker& maker);

struct TemporaryName {
    std::string target;  // the name of the file it is a temporary of
    Maker maker;
};
// ".<target>.~marlowen-<pid>-<start>-XXXXXX", exactly; nothing else is a temporary.
std::optional<TemporaryName> ParseTemporary(std::string_view name);
// ".<target>.~marlowen-commit".
bool IsRecordName(std::string_view name);
std::string RandomTail();
// The start of a temporary name of `target` made by this process.
std::string TemporaryPrefix(const std::filesystem::path& target);
// Makes a new, empty temporary of `target`, open for writing, with the permissions a
// new file gets (`mode` less the umask); -1 with errno set.
int MakeTemporary(const std::filesystem::path& target, std::string& name, mode_t mode = 0666);

// Whether a file in `folder` that `fstat` shows owned by `owner` is one of this user's: it
// carries the owner that the folder gives to a file this user makes there. That is this
// user on most file systems; a share that shows every file under one owner (sshfs without
// an id map, vfat, CIFS with a fixed uid, NFS that squashes ids) gives its one owner,
// learnt once for the folder by making a temporary there. Where no file can be made,
// this user.
bool ThisUsersIn(const std::filesystem::path& folder, unsigned owner);

// The renames in a folder reach the disk with the folder.
void SyncFolder(const std::filesystem::path& path);

// The changes a commit makes go through the fault point (SetCommitFaultPoint).
CommitFault& Fault();
int& FaultSteps();
template <typename Change>
std::error_code Step(const char* what, const std::string& path, Change change) {
    if (Fault()) {
        if (std::error_code error = Fault()(++FaultSteps(), what, path)) return error;
    }
    return change() == 0 ? std::error_code() : Errno();
}

std::error_code RenameStep(const std::string& from, const std::string& to);
std::error_code RemoveStep(const std::string& path);
// Whether something stands at `path` (not following a link), and what (`st`).
bool Exists(const std::string& path, struct stat* st = nullptr);

// The names in `folder` that a commit record there still needs (commit_record.cpp).
std::set<std::string> NamedByRecords(const std::filesystem::path& folder);

}  // namespace marlowen::platform::saving

// The commit record: how several staged files are renamed into place as one
// (CommitTogether), and how a commit that a kill or a crash cut short is completed or
// undone later (FinishInterruptedCommit), trusting only what the commit itself made.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <string_view>

#include "platform/files.h"
#include "platform/safe_save.h"
#include "platform/safe_save_shared.h"

namespace fs = std::filesystem;

namespace marlowen::platform {

using namespace saving;

namespace {

// --- the commit record

// One file of a commit: its target, the staged temporary that replaces it (with the
// temporary's inode and size, to know it again under the target's name, which is in the
// same folder) and
// the name under which the old file is kept meanwhile ("" for the last file, and when
// there was no old file).
struct CommitEntry {
    std::string target, staged, kept;
    bool had_old = false;
    unsigned long long inode = 0, size = 0;
};

struct CommitRecord {
    Maker maker;
    std::vector<CommitEntry> entries;
};

constexpr std::string_view kRecordHeader = "Marlowen commit record 1\n";
constexpr std::size_t kMaxRecordBytes = 65536;
constexpr std::size_t kMaxRecordEntries = 16;

std::string RecordPathOf(const fs::path& last_target) {
    return (FolderOf(last_target) /
            ("." + last_target.filename().string() + std::string(kRecordEnd)))
        .string();
}

// A path as the record holds it: a file in the record's own folder by its name alone
// (so that a folder moved whole still settles), any other in full.
std::string Stored(const std::string& path, const fs::path& folder) {
    const fs::path p(path);
    return FolderOf(p).lexically_normal() == folder.lexically_normal() ? p.filename().string()
                                                                       : path;
}

std::string RecordText(const CommitRecord& record, const fs::path& folder) {
    std::string text(kRecordHeader);
    text += "maker " + std::to_string(record.maker.pid) + " " + std::to_string(record.maker.start) +
            "\n";
    auto put = [&](const std::string& path) {
        const std::string stored = path.empty() ? "" : Stored(path, folder);
        text += std::to_string(stored.size()) + " " + stored + "\n";
    };
    for (const CommitEntry& e : record.entries) {
        text += "file " + std::to_string(e.had_old ? 1 : 0) + " " + std::to_string(e.inode) + " " +
                std::to_string(e.size) + "\n";
        put(e.target);
        put(e.staged);
        put(e.kept);
    }
    text += "end\n";
    return text;
}

// Reads a record as RecordText writes it, every field checked; nothing when it is not one.
std::optional<CommitRecord> ParseRecord(std::string_view text, const fs::path& folder) {
    std::size_t at = 0;
    auto literal = [&](std::string_view word) {
        if (text.substr(at, word.size()) != word) return false;
        at += word.size();
        return true;
    };
    auto number = [&](unsigned long long& value, char after) {
        const std::size_t end = text.find(after, at);
        if (end == std::string_view::npos || end == at || end - at > 20) return false;
        const std::string_view digits = text.substr(at, end - at);
        if (!AllOf(digits, kDigits)) return false;
        errno = 0;
        value = std::strtoull(std::string(digits).c_str(), nullptr, 10);
        at = end + 1;
        return errno == 0;
    };
    auto path = [&](std::string& value) {
        unsigned long long size = 0;
        if (!number(size, ' ') || size > 4096 || at + size >= text.size() ||
            text[at + size] != '\n')
            return false;
        const std::string_view stored = text.substr(at, size);
        at += size + 1;
        if (stored.find('\0') != std::string_view::npos) return false;
        if (stored.empty()) {
            value.clear();
            return true;
        }
        const fs::path p(stored);
        const std::string name = p.filename().string();
        if (name.empty() || name == "." || name == "..") return false;
        value = (stored.find('/') == std::string_view::npos ? folder / p : p)
                    .lexically_normal()
                    .string();
        return true;
    };
    CommitRecord record;
    unsigned long long pid = 0;
    if (!literal(kRecordHeader) || !literal("maker ") || !number(pid, ' ') ||
        !number(record.maker.start, '\n') || pid == 0 ||
        pid > static_cast<unsigned long long>(std::numeric_limits<pid_t>::max()))
        return std::nullopt;
    record.maker.pid = static_cast<long>(pid);
    while (literal("file ")) {
        CommitEntry e;
        unsigned long long had_old = 0;
        if (!number(had_old, ' ') || had_old > 1 || !number(e.inode, ' ') ||
            !number(e.size, '\n') || !path(e.target) || e.target.empty() || !path(e.staged) ||
            e.staged.empty() || !path(e.kept))
            return std::nullopt;
        e.had_old = had_old == 1;
        record.entries.push_back(std::move(e));
        if (record.entries.size() > kMaxRecordEntries) return std::nullopt;
    }
    if (!literal("end\n") || at != text.size() || record.entries.empty()) return std::nullopt;
    return record;
}

// A record is a regular file: whatever else stands at its name (a named pipe, a folder,
// a link, a device) is no record, and is never waited on: opened so that the open
// cannot block, it is let go once it shows what it is.
std::optional<CommitRecord> ReadRecord(const std::string& record_path) {
    const int fd = ::open(record_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string text(kMaxRecordBytes + 1, '\0');
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t got = ::read(fd, text.data() + size, text.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        size += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (size > kMaxRecordBytes) return std::nullopt;
    text.resize(size);
    return ParseRecord(text, FolderOf(fs::path(record_path)));
}

// Whether a file has the inode and size that the record gives its staged temporary.
bool HasStagedNumbers(const CommitEntry& e, const struct stat& st) {
    return static_cast<unsigned long long>(st.st_ino) == e.inode &&
           static_cast<unsigned long long>(st.st_size) == e.size;
}

// Whether a file is the temporary the commit staged: a regular file of one name, as the
// commit made it, with the record's numbers (a second name of another file, which an
// archive or another user may have put there, is none).
bool IsStaged(const CommitEntry& e, const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_nlink == 1 && HasStagedNumbers(e, st);
}

enum class EntryState { kStaged, kDone, kLost };

// Where one file of a commit stands: its staged temporary still waiting, renamed over
// its target, or gone.
EntryState StateOf(const CommitEntry& e) {
    struct stat st {};
    if (Exists(e.target, &st) && IsStaged(e, st)) return EntryState::kDone;
    if (Exists(e.staged, &st) && IsStaged(e, st)) return EntryState::kStaged;
    return EntryState::kLost;
}

std::set<std::string> FoldersOf(const CommitRecord& record) {
    std::set<std::string> folders;
    for (const CommitEntry& e : record.entries)
        folders.insert(FolderOf(fs::path(e.target)).string());
    return folders;
}

void SyncFolders(const CommitRecord& record) {
    for (const std::string& folder : FoldersOf(record)) SyncFolder(folder);
}

// Whether what stands under a record's names can be what its commit made: a file with a
// staged file's numbers is that file, and a kept name, where it stands, holds the old
// file: a regular file (never a link), a second name of the old file while that stands
// at the target, else its one name. Otherwise the record is not acted on, and nothing it
// names is touched.
bool NamesFit(const CommitRecord& record) {
    for (const CommitEntry& e : record.entries) {
        struct stat target {
        }, staged{}, kept{};
        const bool has_target = Exists(e.target, &target);
        if (has_target && HasStagedNumbers(e, target) && !IsStaged(e, target)) return false;
        if (Exists(e.staged, &staged) && HasStagedNumbers(e, staged) && !IsStaged(e, staged))
            return false;
        if (e.kept.empty() || !Exists(e.kept, &kept)) continue;
        const bool old_stands =
            has_target && kept.st_dev == target.st_dev && kept.st_ino == target.st_ino;
        if (!S_ISREG(kept.st_mode) || (!old_stands && kept.st_nlink != 1)) return false;
    }
    return true;
}

// A record that this copy settles, locked (flock) from before it is read until it is
// removed: two copies never settle one record at once, and the record removed is the one
// settled, never one that another copy placed meanwhile for a commit of its own.
class HeldRecord {
  public:
    explicit HeldRecord(const std::string& path) : path_(path) {
        fd_ = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) {
            gone_ = errno == ENOENT;
            return;
        }
        if (::fstat(fd_, &held_) != 0 || !S_ISREG(held_.st_mode)) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        int locked;
        do {
            locked = ::flock(fd_, LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        // Where the file system has no such lock, the name is still checked.
        busy_ = locked != 0 && errno == EWOULDBLOCK;
        if (busy_ || Named()) return;
        gone_ = !Exists(path_);
        moved_ = !gone_;
    }
    ~HeldRecord() {
        if (fd_ >= 0) ::close(fd_);
    }
    HeldRecord(const HeldRecord&) = delete;
    HeldRecord& operator=(const HeldRecord&) = delete;

    // Another copy settles it now.
    bool busy() const { return busy_; }
    // Settled and removed meanwhile (by another copy), with nothing in its place.
    bool gone() const { return gone_; }
    // Settled meanwhile, and another record stands in its place.
    bool moved() const { return moved_; }
    // Removes the record, when its name still stands for the file held (a file under the
    // name that could not be held, not a record of this program's, goes as it is).
    std::error_code Remove() const {
        if (fd_ < 0) return RemoveStep(path_);
        return Named() ? RemoveStep(path_) : std::error_code();
    }

  private:
    bool Named() const {
        struct stat now {};
        return fd_ >= 0 && ::lstat(path_.c_str(), &now) == 0 && now.st_dev == held_.st_dev &&
               now.st_ino == held_.st_ino;
    }

    std::string path_;
    int fd_ = -1;
    struct stat held_ {};
    bool busy_ = false, gone_ = false, moved_ = false;
};

// The old files are no longer needed and the record goes: the commit is over. A record
// being settled goes through its hold.
std::error_code EndCommit(const CommitRecord& record, const std::string& record_path,
                          const HeldRecord* hold = nullptr) {
    SyncFolders(record);
    for (const CommitEntry& e : record.entries)
        if (!e.kept.empty() && Exists(e.kept)) RemoveStep(e.kept);
    std::error_code error = hold ? hold->Remove() : RemoveStep(record_path);
    if (error == std::errc::no_such_file_or_directory) error.clear();
    SyncFolder(FolderOf(fs::path(record_path)));
    return error;
}

// Renames every staged file still waiting over its target, in order.
std::error_code RollForward(const CommitRecord& record) {
    for (const CommitEntry& e : record.entries) {
        if (StateOf(e) != EntryState::kStaged) continue;
        if (std::error_code error = RenameStep(e.staged, e.target)) return error;
    }
    return {};
}

// Puts every old file back where a staged file replaced it (a file that had none is
// removed) and removes the staged files still waiting. Whatever cannot be put back is
// the error; the record then stays for a later try. Names holding what the commit
// cannot have made (NamesFit) fail it before anything is changed.
std::error_code RollBack(const CommitRecord& record, const std::string& record_path,
                         const HeldRecord* hold = nullptr) {
    if (!NamesFit(record)) return std::make_error_code(std::errc::bad_message);
    std::error_code first;
    auto note = [&](std::error_code error) {
        if (error && !first) first = error;
    };
    const auto cannot = std::make_error_code(std::errc::no_such_file_or_directory);
    for (auto it = record.entries.rbegin(); it != record.entries.rend(); ++it) {
        const CommitEntry& e = *it;
        struct stat target {
        }, kept{};
        const bool has_target = Exists(e.target, &target);
        const bool has_kept = !e.kept.empty() && Exists(e.kept, &kept);
        if (has_target && IsStaged(e, target)) {
            if (has_kept)
                note(RenameStep(e.kept, e.target));
            else if (!e.had_old)
                note(RemoveStep(e.target));
            else
                note(cannot);  // the old file is gone
            continue;
        }
        struct stat staged {};
        if (Exists(e.staged, &staged) && IsStaged(e, staged)) note(RemoveStep(e.staged));
        if (!has_kept) {
            if (!has_target && e.had_old && !e.kept.empty()) note(cannot);
        } else if (!has_target) {
            note(RenameStep(e.kept, e.target));  // the old file was moved aside to keep it
        } else if (kept.st_dev == target.st_dev && kept.st_ino == target.st_ino) {
            note(RemoveStep(e.kept));  // a second name of the old file, which stands
        } else {
            note(cannot);  // something else stands in the old file's place
        }
    }
    if (first) return first;
    return EndCommit(record, record_path, hold);
}

std::string Resolved(const std::string& path) {
    fs::path p(NormalisePath(path));
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(p, ec))) {
        const fs::path resolved = fs::weakly_canonical(p, ec);
        if (!ec) p = resolved;
    }
    return p.lexically_normal().string();
}

// Whether a record only names what a commit of `last_target` may change: targets among
// `allowed`, the last of them `last_target`, and beside each target only this
// program's temporaries of it.
bool RecordFits(const CommitRecord& record, const std::string& last_target,
                const std::set<std::string>& allowed) {
    if (record.entries.back().target != last_target) return false;
    auto temporary_of = [](const std::string& path, const std::string& target) {
        const fs::path p(path), t(target);
        const auto parsed = ParseTemporary(p.filename().string());
        return parsed && parsed->target == t.filename().string() &&
               FolderOf(p).lexically_normal() == FolderOf(t).lexically_normal();
    };
    for (const CommitEntry& e : record.entries) {
        if (allowed.count(e.target) == 0 || !temporary_of(e.staged, e.target)) return false;
        if (!e.kept.empty() && !temporary_of(e.kept, e.target)) return false;
    }
    return true;
}

// Completes or undoes a record left by a process that no longer commits it, under its
// hold (another copy settling it now: device_or_resource_busy). `replaced`: the caller's
// own commit places its record next, so one whose undoing fails goes too.
InterruptedCommit Settle(const std::string& record_path, const std::string& last_target,
                         const std::set<std::string>& allowed, bool replaced = false) {
    const auto busy = std::make_error_code(std::errc::device_or_resource_busy);
    const HeldRecord hold(record_path);
    if (hold.gone()) return {};
    if (hold.busy() || hold.moved()) return {CommitEnding::kBroken, busy};
    const std::optional<CommitRecord> record = ReadRecord(record_path);
    // Placed anew, since the caller looked, by a copy that commits it now.
    if (record && !(record->maker == Me()) && Running(record->maker))
        return {CommitEnding::kBroken, busy};
    if (!record || !RecordFits(*record, last_target, allowed) || !NamesFit(*record)) {
        // Not a record this program wrote for these files: nothing it names is touched.
        hold.Remove();
        return {CommitEnding::kBroken, std::make_error_code(std::errc::bad_message)};
    }
    bool whole = true;
    for (const CommitEntry& e : record->entries) whole = whole && StateOf(e) != EntryState::kLost;
    if (whole && !RollForward(*record)) {
        EndCommit(*record, record_path, &hold);
        return {CommitEnding::kFinished, {}};
    }
    if (std::error_code error = RollBack(*record, record_path, &hold)) {
        if (replaced) hold.Remove();
        return {CommitEnding::kBroken, error};
    }
    return {CommitEnding::kUndone, {}};
}

// How long a commit waits for another running copy's commit of the same file.
constexpr int kWaitSteps = 300;
constexpr useconds_t kWaitStepMicroseconds = 10000;
// How often a commit tries to place its record where others' commits came and went.
constexpr int kPlaceTries = 10;

// Whether the record at `record_path` is one that a running copy commits now (this
// process commits nothing while it asks).
bool HeldByRunningCopy(const std::string& record_path) {
    const std::optional<CommitRecord> record = ReadRecord(record_path);
    return record && !(record->maker == Me()) && Running(record->maker);
}

std::set<std::string> ResolvedSet(const std::vector<std::string>& paths) {
    std::set<std::string> set;
    for (const std::string& path : paths) set.insert(Resolved(path));
    return set;
}

// Writes the record whole beside its place and renames it there only if no record
// stands there (file_exists when one does).
std::error_code PlaceRecord(const std::string& record_path, const std::string& text) {
    std::string temp;
    const int fd = MakeTemporary(fs::path(record_path), temp);
    if (fd < 0) return Errno();
    std::error_code error;
    for (std::size_t done = 0; done < text.size() && !error;) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = Errno();
        done += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    if (!error && ::fsync(fd) != 0) error = Errno();
    if (::close(fd) != 0 && !error) error = Errno();
    if (!error) {
        error = Step("record", record_path, [&] {
            if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, record_path.c_str(),
                            RENAME_NOREPLACE) == 0)
                return 0;
            if (errno != EINVAL && errno != ENOSYS) return -1;
            // A file system without the no-replace rename.
            if (Exists(record_path)) {
                errno = EEXIST;
                return -1;
            }
            return ::rename(temp.c_str(), record_path.c_str());
        });
    }
    if (error) ::unlink(temp.c_str());
    Live().erase(temp);
    if (!error) SyncFolder(FolderOf(fs::path(record_path)));
    return error;
}

// Keeps the old file at `e.target` under `e.kept` while the commit lasts: a second name
// for it, or (where the file system has none) the file itself moved there.
std::error_code KeepOldFile(const CommitEntry& e) {
    Live().insert(e.kept);
    return Step("keep", e.kept, [&] {
        if (::link(e.target.c_str(), e.kept.c_str()) == 0) return 0;
        return ::rename(e.target.c_str(), e.kept.c_str());
    });
}

}  // namespace

namespace saving {

// The names in `folder` that a commit record there still needs.
std::set<std::string> NamedByRecords(const fs::path& folder) {
    std::set<std::string> named;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!IsRecordName(entry.path().filename().string())) continue;
        if (const auto record = ReadRecord(entry.path().string()))
            for (const CommitEntry& e : record->entries) {
                named.insert(fs::path(e.staged).lexically_normal().string());
                if (!e.kept.empty()) named.insert(fs::path(e.kept).lexically_normal().string());
            }
    }
    return named;
}

}  // namespace saving

void SetCommitFaultPoint(CommitFault fault) {
    Fault() = std::move(fault);
    FaultSteps() = 0;
}

InterruptedCommit FinishInterruptedCommit(const std::string& last_target,
                                          const std::vector<std::string>& allowed) {
    const std::string target = Resolved(last_target);
    const std::string record_path = RecordPathOf(fs::path(target));
    // Only a file can be a record: what else stands at its name was left by no save.
    struct stat st {};
    if (!Exists(record_path, &st) || !S_ISREG(st.st_mode)) return {};
    std::set<std::string> may = ResolvedSet(allowed);
    may.insert(target);
    const auto busy = std::make_error_code(std::errc::device_or_resource_busy);
    // Another copy committing the files, or settling the record, is waited for.
    for (int wait = 0;; ++wait) {
        if (!HeldByRunningCopy(record_path)) {
            if (!Exists(record_path)) return {};  // the other copy's commit ended meanwhile
            const InterruptedCommit ended = Settle(record_path, target, may);
            if (ended.error != busy) return ended;
        }
        if (wait == kWaitSteps) return {CommitEnding::kBroken, busy};
        ::usleep(kWaitStepMicroseconds);
    }
}

bool HasInterruptedCommit(const std::string& last_target) {
    return ReadRecord(CommitRecordPath(last_target)).has_value();
}

std::string CommitRecordPath(const std::string& last_target) {
    return RecordPathOf(fs::path(Resolved(last_target)));
}

std::vector<std::string> InterruptedCommitsIn(const std::string& folder_path) {
    const fs::path folder(folder_path.empty() ? "." : NormalisePath(folder_path));
    std::vector<std::string> left;
    std::error_code error;
    const Maker me = Me();
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!IsRecordName(entry.path().filename().string())) continue;
        const auto record = ReadRecord(entry.path().string());
        if (!record || record->maker == me || Running(record->maker)) continue;
        left.push_back(record->entries.back().target);
    }
    std::sort(left.begin(), left.end());
    return left;
}

std::error_code CommitTogether(const std::vector<SafeSave*>& saves,
                               const std::vector<std::string>& may_name) {
    std::error_code error;
    if (saves.empty()) return std::make_error_code(std::errc::invalid_argument);
    for (SafeSave* save : saves)
        if (!error) error = save->Flush();
    auto abandon_all = [&] {
        for (SafeSave* save : saves) save->Abandon();
    };
    if (error) {
        abandon_all();
        return error;
    }
    // What the record holds: each staged file as it stands on the disk, and a free name
    // to keep each old file under but the last (which is renamed only when all others
    // are in place, and so never needs putting back).
    CommitRecord record;
    record.maker = Me();
    std::set<std::string> targets = ResolvedSet(may_name);
    for (SafeSave* save : saves) {
        CommitEntry e;
        e.target = fs::path(save->target_).lexically_normal().string();
        e.staged = fs::path(save->temp_).lexically_normal().string();
        targets.insert(e.target);
        struct stat st {};
        if (::lstat(e.staged.c_str(), &st) != 0) {
            error = Errno();
            break;
        }
        e.inode = static_cast<unsigned long long>(st.st_ino);
        e.size = static_cast<unsigned long long>(st.st_size);
        e.had_old = Exists(e.target);
        if (e.had_old && save != saves.back()) {
            e.kept = TemporaryPrefix(fs::path(e.target)) + RandomTail();
            for (int attempt = 0; Exists(e.kept); ++attempt) {
                if (attempt == 100) {
                    error = std::make_error_code(std::errc::file_exists);
                    break;
                }
                e.kept = TemporaryPrefix(fs::path(e.target)) + RandomTail();
            }
            if (error) break;
        }
        record.entries.push_back(std::move(e));
    }
    if (error) {
        abandon_all();
        return error;
    }
    const std::string last = record.entries.back().target;
    const std::string record_path = RecordPathOf(fs::path(last));
    const std::string text = RecordText(record, FolderOf(fs::path(record_path)));
    // The record is placed only where none stands: a running copy's commit of the same
    // file is waited for, one left by a process that is gone is settled first (what it
    // could not settle is replaced by this commit anyway). What can be neither settled
    // nor removed (a folder, a file this user may not remove) stays, and the commit
    // fails; so does one that other copies' commits keep taking the place of.
    const auto busy = std::make_error_code(std::errc::device_or_resource_busy);
    for (int wait = 0, tries = 0;;) {
        error = PlaceRecord(record_path, text);
        if (error != std::errc::file_exists) break;
        while (wait < kWaitSteps && HeldByRunningCopy(record_path)) {
            ::usleep(kWaitStepMicroseconds);
            ++wait;
        }
        if (HeldByRunningCopy(record_path) || ++tries > kPlaceTries) {
            error = busy;
            break;
        }
        if (!Exists(record_path)) continue;
        // Another copy settling it is waited for as a committing one is.
        if (Settle(record_path, last, targets, true).error == busy) {
            if (wait == kWaitSteps) {
                error = busy;
                break;
            }
            ::usleep(kWaitStepMicroseconds);
            ++wait;
            --tries;  // a wait, not a try
            continue;
        }
        if (Exists(record_path) && !HeldByRunningCopy(record_path)) break;  // error: file_exists
    }
    if (error) {
        abandon_all();
        return error;
    }
    for (const CommitEntry& e : record.entries)
        if (!error && !e.kept.empty()) error = KeepOldFile(e);
    if (!error) {
        SyncFolders(record);
        error = RollForward(record);
    }
    if (!error) {
        EndCommit(record, record_path);
    } else {
        // What was renamed goes back; should that fail too, the record stays and the
        // next opening of the file settles it.
        RollBack(record, record_path);
    }
    for (const CommitEntry& e : record.entries) Live().erase(e.kept);
    for (SafeSave* save : saves) {
        // Renamed into place, put back or removed: the staged files are the commit's now.
        Live().erase(save->temp_);
        save->temp_.clear();
        save->error_ = error;
    }
    return error;
}

}  // namespace marlowen::platform

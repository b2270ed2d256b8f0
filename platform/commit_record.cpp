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
constexpr std::string_view kFolderLockName = ".marlowen-commit.lock";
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

// The record in an open file, read from its start; nothing when it is not one.
std::optional<CommitRecord> ReadRecordFrom(int fd, const fs::path& folder) {
    std::string text(kMaxRecordBytes + 1, '\0');
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t got =
            ::pread(fd, text.data() + size, text.size() - size, static_cast<off_t>(size));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        size += static_cast<std::size_t>(got);
    }
    if (size > kMaxRecordBytes) return std::nullopt;
    text.resize(size);
    return ParseRecord(text, folder);
}

// What stands at a record's name, as this user finds it. A record is a regular file
// that this user owns: whatever else stands at its name (a named pipe, a folder, a
// link, a device) is no record, and is never waited on (opened so that the open cannot
// block, it is let go once it shows what it is); another user's file, or one this user
// cannot read, is never taken for "no record", and is never acted on.
struct FoundRecord {
    enum class Kind : std::uint8_t {
        kNothing,     // nothing stands there
        kNotAFile,    // a folder, a named pipe, a link, a device
        kTheirs,      // a file of another user's
        kUnreadable,  // this user's file, which this user cannot read
        kNoRecord,    // this user's file, which reads as no record
        kRecord,      // this user's record
    };
    Kind kind = Kind::kNothing;
    unsigned owner = 0;
    std::optional<CommitRecord> record;
};

FoundRecord::Kind KindOfFile(const std::string& record_path, const struct stat& st) {
    if (!S_ISREG(st.st_mode)) return FoundRecord::Kind::kNotAFile;
    return ThisUsersIn(FolderOf(fs::path(record_path)), st.st_uid) ? FoundRecord::Kind::kUnreadable
                                                                   : FoundRecord::Kind::kTheirs;
}

// What stands at `record_path`; a record read through `fd` when it is open.
FoundRecord LookAt(const std::string& record_path, int fd) {
    FoundRecord found;
    struct stat st {};
    if (fd < 0 ? ::lstat(record_path.c_str(), &st) != 0 : ::fstat(fd, &st) != 0) return found;
    found.owner = st.st_uid;
    found.kind = KindOfFile(record_path, st);
    if (found.kind != FoundRecord::Kind::kUnreadable || fd < 0) return found;
    found.record = ReadRecordFrom(fd, FolderOf(fs::path(record_path)));
    found.kind = found.record ? FoundRecord::Kind::kRecord : FoundRecord::Kind::kNoRecord;
    return found;
}

FoundRecord Look(const std::string& record_path) {
    const int fd = ::open(record_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    FoundRecord found = LookAt(record_path, fd);
    if (fd >= 0) ::close(fd);
    return found;
}

std::optional<CommitRecord> ReadRecord(const std::string& record_path) {
    return Look(record_path).record;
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
    // What the file held is, read through the descriptor held (never by the name again,
    // where another file may stand by now).
    FoundRecord Read() const { return LookAt(path_, fd_); }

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

const std::error_code kBusy = std::make_error_code(std::errc::device_or_resource_busy);

// Whether a record is one that a running copy commits now (this process commits nothing
// while it asks).
bool CommittedByRunningCopy(const FoundRecord& found) {
    return found.record && !(found.record->maker == Me()) && Running(found.record->maker);
}

// Completes or undoes a record left by a process that no longer commits it, under its
// hold (another copy settling it now: busy), read through the descriptor held. A record
// that is none of this program's for these files is removed, nothing it names touched,
// by the Open of its own game; on the way (`kOnTheWay`) it stays, and so does any
// record whose files cannot be put back together, for that game's own Open to tell.
// `replaced`: the caller's own commit places its record next, so one whose undoing
// fails goes too.
InterruptedCommit Settle(const std::string& record_path, const std::string& last_target,
                         const std::set<std::string>& allowed, Settling settling,
                         bool replaced = false) {
    const HeldRecord hold(record_path);
    if (hold.gone()) return {};
    if (hold.busy() || hold.moved()) return {CommitEnding::kBroken, kBusy, ::geteuid()};
    const FoundRecord found = hold.Read();
    switch (found.kind) {
        case FoundRecord::Kind::kNothing:
        case FoundRecord::Kind::kNotAFile:
            return {};
        case FoundRecord::Kind::kTheirs:
            return {CommitEnding::kOthers, {}, found.owner};
        case FoundRecord::Kind::kUnreadable:
            return {CommitEnding::kBroken, Denied(), found.owner};
        case FoundRecord::Kind::kNoRecord:
        case FoundRecord::Kind::kRecord:
            break;
    }
    const unsigned owner = found.owner;  // this user's, as the folder shows its files
    // Placed anew, since the caller looked, by a copy that commits it now.
    if (CommittedByRunningCopy(found)) return {CommitEnding::kBroken, kBusy, owner};
    const std::optional<CommitRecord>& record = found.record;
    if (!record || !RecordFits(*record, last_target, allowed) || !NamesFit(*record)) {
        // Not a record this program wrote for these files: nothing it names is touched.
        if (settling == Settling::kOwnGame) hold.Remove();
        return {CommitEnding::kBroken, std::make_error_code(std::errc::bad_message), owner};
    }
    bool whole = true;
    for (const CommitEntry& e : record->entries) whole = whole && StateOf(e) != EntryState::kLost;
    if (whole && !RollForward(*record)) {
        if (std::error_code error = EndCommit(*record, record_path, &hold))
            return {CommitEnding::kBroken, error, owner};
        return {CommitEnding::kFinished, {}, owner};
    }
    if (std::error_code error = RollBack(*record, record_path, &hold)) {
        if (replaced) hold.Remove();
        return {CommitEnding::kBroken, error, owner};
    }
    return {CommitEnding::kUndone, {}, owner};
}

// How long a commit, or an Open's settling, waits for another running copy's work on
// its record: one bound for the whole call.
constexpr int kWaitSteps = 300;
constexpr useconds_t kWaitStepMicroseconds = 10000;
// How often a commit tries to place its record where others' commits came and went.
constexpr int kPlaceTries = 10;

// The one rule for a record that another copy is busy with (a running copy commits it,
// or another copy settles it now): `attempt` is made again after each wait step, and
// after the last one its busy is the answer.
template <typename Attempt>
std::error_code WaitingForOtherCopies(Attempt attempt) {
    for (int wait = 0;; ++wait) {
        const std::error_code error = attempt();
        if (error != kBusy || wait == kWaitSteps) return error;
        ::usleep(kWaitStepMicroseconds);
    }
}

std::set<std::string> ResolvedSet(const std::vector<std::string>& paths) {
    std::set<std::string> set;
    for (const std::string& path : paths) set.insert(Resolved(path));
    return set;
}

// Writes the record whole into a temporary beside its place (readable by its owner
// alone, so that no other user can hold its lock), synced; `temp` names it.
std::error_code WriteRecordTemporary(const std::string& record_path, const std::string& text,
                                     std::string& temp) {
    const int fd = MakeTemporary(fs::path(record_path), temp, 0600);
    if (fd < 0) {
        temp.clear();
        return Errno();
    }
    std::error_code error;
    for (std::size_t done = 0; done < text.size() && !error;) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = Errno();
        done += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    if (!error && ::fsync(fd) != 0) error = Errno();
    if (::close(fd) != 0 && !error) error = Errno();
    return error;
}

// Where the file system has neither second names nor the rename that never replaces,
// the folder's lock file: every copy of the program locks it (fcntl, exclusive) to place a
// record there, so that a check that the name is free and the rename are one step to all
// of them. It is outside input like any file in the folder: only a regular file there is
// locked, opened so that nothing at its name can hold the program, and never waited on.
class FolderLock {
  public:
    explicit FolderLock(const fs::path& folder) : path_((folder / kFolderLockName).string()) {}
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    const std::string& path() const { return path_; }
    // 0 once held; -1 with errno EBUSY where another copy holds it, ENOLCK where no lock
    // can be had (nothing can be made or opened for writing there, something else stands
    // at the name, the file system has no such locks).
    int Take() {
        constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        fd_ = ::open(path_.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
        if (fd_ >= 0) {
            // Every user's copies lock it: writable by all, whatever this user's umask.
            if (::fchmod(fd_, 0666) != 0) {
                // A file system that keeps its own permissions.
            }
        } else if (errno == EEXIST) {
            fd_ = ::open(path_.c_str(), kFlags);
        }
        struct stat held {};
        if (fd_ < 0 || ::fstat(fd_, &held) != 0 || !S_ISREG(held.st_mode)) return NoLock();
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        int locked;
        do {
            locked = ::fcntl(fd_, F_SETLK, &lock);
        } while (locked != 0 && errno == EINTR);
        if (locked != 0) return errno == EACCES || errno == EAGAIN ? Busy() : NoLock();
        // A file put in its place meanwhile is the one the other copies lock now.
        struct stat named {};
        if (::lstat(path_.c_str(), &named) != 0 || named.st_dev != held.st_dev ||
            named.st_ino != held.st_ino)
            return Busy();
        return 0;
    }

  private:
    static int Busy() {
        errno = EBUSY;
        return -1;
    }
    static int NoLock() {
        errno = ENOLCK;
        return -1;
    }

    std::string path_;
    int fd_ = -1;
};

// Places the written record at its name only where nothing stands (file_exists when
// something does): a second name for it, which the system refuses where the name
// stands, and then the temporary's own name goes. Where the file system has no second
// names, the rename that never replaces; where it has neither, a check and a rename
// under the folder's lock (FolderLock: busy while another copy holds it), and where no
// lock can be had there either, no_lock_available: no commit can be made safely there.
std::error_code PlaceRecord(const std::string& temp, const std::string& record_path) {
    const auto unsupported = [](const std::error_code& error) {
        return error == std::errc::invalid_argument || error == std::errc::function_not_supported ||
               error == std::errc::operation_not_supported;
    };
    bool linked = false;
    std::error_code error = Step("record", record_path, [&] {
        if (::link(temp.c_str(), record_path.c_str()) == 0) {
            linked = true;
            return 0;
        }
        if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return -1;
        return ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, record_path.c_str(), RENAME_NOREPLACE);
    });
    if (!error && linked) ::unlink(temp.c_str());
    if (unsupported(error)) {
        FolderLock lock(FolderOf(fs::path(record_path)));
        error = Step("lock", lock.path(), [&] { return lock.Take(); });
        if (!error) {
            error = Step("record under lock", record_path, [&] {
                if (Exists(record_path)) {
                    errno = EEXIST;
                    return -1;
                }
                return ::rename(temp.c_str(), record_path.c_str());
            });
        }
    }
    if (!error) SyncFolder(FolderOf(fs::path(record_path)));
    return error;
}

// What a commit does with what stands at its record's name: a running copy's commit is
// waited for (busy), a record left by a process that is gone is settled first (what it
// could not settle is replaced by this commit anyway), what is no file and this user's
// goes, and the commit then tries again (resource_unavailable_try_again). What can be
// neither settled nor removed (a folder, another user's file, a file this user cannot
// read or may not remove) stays, and the commit fails (file_exists).
std::error_code MakeRoomForRecord(const std::string& record_path, const std::string& last,
                                  const std::set<std::string>& targets) {
    const auto again = std::make_error_code(std::errc::resource_unavailable_try_again);
    const auto in_the_way = std::make_error_code(std::errc::file_exists);
    const FoundRecord found = Look(record_path);
    switch (found.kind) {
        case FoundRecord::Kind::kNothing:
            return again;  // gone meanwhile
        case FoundRecord::Kind::kNotAFile:
            if (!ThisUsersIn(FolderOf(fs::path(record_path)), found.owner)) return in_the_way;
            return RemoveStep(record_path) ? in_the_way : again;
        case FoundRecord::Kind::kTheirs:
        case FoundRecord::Kind::kUnreadable:
            return in_the_way;
        case FoundRecord::Kind::kNoRecord:
        case FoundRecord::Kind::kRecord:
            break;
    }
    if (CommittedByRunningCopy(found)) return kBusy;
    if (Settle(record_path, last, targets, Settling::kOwnGame, true).error == kBusy) return kBusy;
    const FoundRecord now = Look(record_path);
    return now.kind == FoundRecord::Kind::kNothing || CommittedByRunningCopy(now) ? again
                                                                                  : in_the_way;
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

// The record's temporary, written once for all tries to place it, goes with the commit.
struct RecordTemporary {
    std::string path;
    ~RecordTemporary() {
        if (path.empty()) return;
        ::unlink(path.c_str());
        Live().erase(path);
    }
};

// Places the commit's record, written once, making room for it as MakeRoomForRecord
// says, within one bound for the waits.
std::error_code PutRecordInPlace(const std::string& record_path, const std::string& text,
                                 const std::string& last, const std::set<std::string>& targets) {
    RecordTemporary temp;
    if (std::error_code error = WriteRecordTemporary(record_path, text, temp.path)) return error;
    const auto again = std::make_error_code(std::errc::resource_unavailable_try_again);
    return WaitingForOtherCopies([&] {
        for (int tries = 0;; ++tries) {
            std::error_code error = PlaceRecord(temp.path, record_path);
            if (error != std::errc::file_exists) return error;
            error = MakeRoomForRecord(record_path, last, targets);
            if (error != again) return error;
            if (tries == kPlaceTries) return kBusy;  // other copies keep taking the place
        }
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
                                          const std::vector<std::string>& allowed,
                                          Settling settling) {
    const std::string target = Resolved(last_target);
    const std::string record_path = RecordPathOf(fs::path(target));
    std::set<std::string> may = ResolvedSet(allowed);
    may.insert(target);
    InterruptedCommit ended;
    auto attempt = [&] {
        const FoundRecord found = Look(record_path);
        switch (found.kind) {
            case FoundRecord::Kind::kNothing:
            case FoundRecord::Kind::kNotAFile:  // left by no save
                ended = {};
                return std::error_code();
            case FoundRecord::Kind::kTheirs:
                ended = {CommitEnding::kOthers, {}, found.owner};
                return std::error_code();
            case FoundRecord::Kind::kUnreadable:
                ended = {CommitEnding::kBroken, Denied(), found.owner};
                return std::error_code();
            case FoundRecord::Kind::kNoRecord:
            case FoundRecord::Kind::kRecord:
                break;
        }
        if (CommittedByRunningCopy(found))
            ended = {CommitEnding::kBroken, kBusy, found.owner};
        else
            ended = Settle(record_path, target, may, settling);
        return ended.error;
    };
    if (settling == Settling::kOnTheWay)
        attempt();  // never waited for: the game's own Open does that
    else
        WaitingForOtherCopies(attempt);
    return ended;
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

std::optional<std::string> CommitRecordAsWritten(std::string_view text, const std::string& folder) {
    const std::optional<CommitRecord> record = ParseRecord(text, fs::path(folder));
    if (!record) return std::nullopt;
    return RecordText(*record, fs::path(folder));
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
    error = PutRecordInPlace(record_path, RecordText(record, FolderOf(fs::path(record_path))), last,
                             targets);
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
        // Every file is in place, the last one too (which has no old file kept to put
        // back): a record that cannot go fails the save all the same, and stays for
        // the next Open of the game to end.
        error = EndCommit(record, record_path);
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

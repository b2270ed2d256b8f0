#include "platform/safe_save.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string_view>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace marlowen::platform {
namespace {

std::error_code Errno() {
    return {errno, std::generic_category()};
}

std::error_code Denied() {
    return std::make_error_code(std::errc::permission_denied);
}

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// The temporaries this process is writing now (and the old files a commit keeps): never
// stale, whatever their name says.
std::set<std::string>& Live() {
    static std::set<std::string> live;
    return live;
}

bool AllOf(std::string_view text, std::string_view allowed) {
    return !text.empty() && text.find_first_not_of(allowed) == std::string_view::npos;
}

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kTail = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// What follows the target's name in every temporary, and ends every commit record.
constexpr std::string_view kMark = ".~marlowen-";
constexpr std::string_view kRecordEnd = ".~marlowen-commit";

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// --- who made a file: a process number and that process's start

// The start of process `pid` in clock ticks since the machine started (field 22 of
// /proc/<pid>/stat, after the command's name in brackets), 0 when it cannot be read.
unsigned long long StartOf(long pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char buffer[1024];
    const ssize_t got = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (got <= 0) return 0;
    const std::string_view text(buffer, static_cast<std::size_t>(got));
    const std::size_t bracket = text.rfind(')');
    if (bracket == std::string_view::npos) return 0;
    std::size_t at = bracket + 1;
    for (int field = 3; field <= 22; ++field) {
        at = text.find_first_not_of(' ', at);
        if (at == std::string_view::npos) return 0;
        const std::size_t next = std::min(text.find(' ', at), text.size());
        if (field == 22) {
            const std::string_view value = text.substr(at, next - at);
            return AllOf(value, kDigits) ? std::strtoull(std::string(value).c_str(), nullptr, 10)
                                         : 0;
        }
        at = next;
    }
    return 0;
}

struct Maker {
    long pid = 0;
    unsigned long long start = 0;
    bool operator==(const Maker&) const = default;
};

// This process (asked again after a fork).
Maker Me() {
    static Maker me;
    if (me.pid != ::getpid()) me = {::getpid(), StartOf(::getpid())};
    return me;
}

// Whether the process that made a file still runs: its number is in use by a process
// that started when it did. Where the start cannot be read, whether the number is in use.
bool Running(const Maker& maker) {
    if (maker.pid <= 0 || maker.pid > std::numeric_limits<pid_t>::max()) return false;
    const unsigned long long start = StartOf(maker.pid);
    if (start != 0 && maker.start != 0) return start == maker.start;
    return ::kill(static_cast<pid_t>(maker.pid), 0) == 0 || errno == EPERM;
}

// --- names

struct TemporaryName {
    std::string target;  // the name of the file it is a temporary of
    Maker maker;
};

// ".<target>.~marlowen-<pid>-<start>-XXXXXX", exactly; nothing else is a temporary.
std::optional<TemporaryName> ParseTemporary(std::string_view name) {
    if (name.size() < 2 || name[0] != '.') return std::nullopt;
    const std::size_t mark = name.rfind(kMark);
    if (mark == std::string_view::npos || mark < 2) return std::nullopt;
    const std::string_view rest = name.substr(mark + kMark.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::size_t dash2 = rest.find('-', dash + 1);
    if (dash2 == std::string_view::npos) return std::nullopt;
    const std::string_view pid = rest.substr(0, dash);
    const std::string_view start = rest.substr(dash + 1, dash2 - dash - 1);
    const std::string_view tail = rest.substr(dash2 + 1);
    if (!AllOf(pid, kDigits) || pid.size() > 10 || pid[0] == '0' || !AllOf(start, kDigits) ||
        start.size() > 20 || tail.size() != 6 || !AllOf(tail, kTail))
        return std::nullopt;
    TemporaryName parsed;
    parsed.target = std::string(name.substr(1, mark - 1));
    parsed.maker.pid = std::strtol(std::string(pid).c_str(), nullptr, 10);
    parsed.maker.start = std::strtoull(std::string(start).c_str(), nullptr, 10);
    return parsed;
}

bool IsRecordName(std::string_view name) {
    return name.size() > kRecordEnd.size() + 1 && name[0] == '.' && EndsWith(name, kRecordEnd);
}

std::string RandomTail() {
    static std::mt19937 random{std::random_device{}()};
    std::string tail(6, 'x');
    for (char& c : tail) c = kTail[random() % kTail.size()];
    return tail;
}

// A free temporary name of `target` made by this process (not yet made).
std::string TemporaryPrefix(const fs::path& target) {
    const Maker me = Me();
    return (FolderOf(target) / ("." + target.filename().string() + std::string(kMark) +
                                std::to_string(me.pid) + "-" + std::to_string(me.start) + "-"))
        .string();
}

// Makes a new, empty temporary of `target`, open for writing; -1 with errno set.
int MakeTemporary(const fs::path& target, std::string& name) {
    const std::string prefix = TemporaryPrefix(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix + RandomTail();
        // Made with the permissions a new file gets (the umask applies).
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            Live().insert(name);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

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

// Why a folder or file may not be written, or nothing when it may: on a read-only file
// system, that (whatever its marks say); a file or folder the user marked read-only (no
// write bit at all), or one this user may not write, a denied permission.
std::error_code WriteRefusal(const std::string& path, const struct stat& st, int access_mode) {
    struct statvfs volume {};
    if (::statvfs(path.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0)
        return std::make_error_code(std::errc::read_only_file_system);
    if ((st.st_mode & 0222) == 0) return Denied();
    if (::access(path.c_str(), access_mode) != 0) return errno == EROFS ? Errno() : Denied();
    return {};
}

// The renames in a folder reach the disk with the folder.
void SyncFolder(const fs::path& path) {
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

// --- the changes a commit makes, each through the fault point

CommitFault& Fault() {
    static CommitFault fault;
    return fault;
}
int& FaultSteps() {
    static int steps = 0;
    return steps;
}

template <typename Change>
std::error_code Step(const char* what, const std::string& path, Change change) {
    if (Fault()) {
        if (std::error_code error = Fault()(++FaultSteps(), what, path)) return error;
    }
    return change() == 0 ? std::error_code() : Errno();
}

std::error_code RenameStep(const std::string& from, const std::string& to) {
    return Step("rename", to, [&] { return ::rename(from.c_str(), to.c_str()); });
}
std::error_code RemoveStep(const std::string& path) {
    return Step("remove", path, [&] { return ::unlink(path.c_str()); });
}

bool Exists(const std::string& path, struct stat* st = nullptr) {
    struct stat local {};
    return ::lstat(path.c_str(), st ? st : &local) == 0;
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

void IgnoreFileSizeSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

bool IsSaveTemporaryOf(const std::string& name, const std::string& target_name) {
    const auto parsed = ParseTemporary(name);
    return parsed && parsed->target == target_name;
}

void SetCommitFaultPoint(CommitFault fault) {
    Fault() = std::move(fault);
    FaultSteps() = 0;
}

void RemoveStaleTemporaries(const std::string& folder_path) {
    const fs::path folder(folder_path.empty() ? "." : NormalisePath(folder_path));
    std::error_code error;
    std::set<std::string> named;
    bool named_read = false;
    const Maker me = Me();
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const auto parsed = ParseTemporary(entry.path().filename().string());
        if (!parsed) continue;
        const std::string path = entry.path().lexically_normal().string();
        if (Live().count(path) != 0 || Live().count(entry.path().string()) != 0) continue;
        struct stat st {};
        if (::lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // Ours when this process made it and no longer writes it.
        if (!(parsed->maker == me) && Running(parsed->maker)) continue;
        if (!named_read) {
            named = NamedByRecords(folder);
            named_read = true;
        }
        if (named.count(path) == 0) ::unlink(entry.path().c_str());
    }
}

SafeSave::~SafeSave() {
    Abandon();
}

void SafeSave::Abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        Live().erase(temp_);
        temp_.clear();
    }
}

std::error_code SafeSave::Begin(const std::string& path, Backslash backslash) {
    Abandon();
    IgnoreFileSizeSignal();
    fs::path target(backslash == Backslash::kSeparator ? NormalisePath(path) : path);
    if (target.empty() || !target.has_filename())
        return error_ = std::make_error_code(std::errc::invalid_argument);
    // A link is followed, so that the file it names is replaced and the link stays.
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (ec) return error_ = ec;
        target = resolved;
    }
    target_ = target.string();
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return error_ = Errno();
    if (exists && S_ISDIR(st.st_mode))
        return error_ = std::make_error_code(std::errc::is_a_directory);
    if (exists && !S_ISREG(st.st_mode))
        return error_ = std::make_error_code(std::errc::invalid_argument);
    if (exists) {
        if (std::error_code refusal = WriteRefusal(target_, st, W_OK)) return error_ = refusal;
    }
    const fs::path folder = FolderOf(target);
    struct stat fst {};
    if (::stat(folder.c_str(), &fst) != 0) return error_ = Errno();
    if (!S_ISDIR(fst.st_mode)) return error_ = std::make_error_code(std::errc::not_a_directory);
    if (std::error_code refusal = WriteRefusal(folder.string(), fst, W_OK | X_OK))
        return error_ = refusal;

    RemoveStaleTemporaries(folder.string());
    fd_ = MakeTemporary(target, temp_);
    if (fd_ < 0) {
        temp_.clear();
        return error_ = Errno();
    }
    if (exists) {
        // The owner where the system lets us keep it (a user's own file is theirs anyway).
        if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
            ::fchown(fd_, st.st_uid, st.st_gid) != 0) {
            // Not ours to give: the new file stays the saver's, with the old permissions.
        }
        if (::fchmod(fd_, st.st_mode & 07777) != 0) {
            error_ = Errno();
            Abandon();
            return error_;
        }
    }
    return error_ = {};
}

std::error_code SafeSave::Write(const void* data, std::size_t size) {
    if (error_) return error_;
    if (fd_ < 0) return error_ = std::make_error_code(std::errc::bad_file_descriptor);
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd_, bytes + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error_ = Errno();
            Abandon();
            return error_;
        }
        done += static_cast<std::size_t>(n);
    }
    return {};
}

std::error_code SafeSave::WriteFileContents(const std::string& from) {
    if (error_) return error_;
    // Only a file's contents: what else stands at the name (a named pipe) is not waited on.
    const int in = ::open(NormalisePath(from).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        error_ = Errno();
        Abandon();
        return error_;
    }
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        error_ = std::make_error_code(std::errc::invalid_argument);
        ::close(in);
        Abandon();
        return error_;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error_ = Errno();
            Abandon();
            break;
        }
        if (got == 0 || Write(buffer, static_cast<std::size_t>(got))) break;
    }
    ::close(in);
    return error_;
}

std::error_code SafeSave::SetPermissions(unsigned mode) {
    if (error_) return error_;
    if (fd_ < 0) return error_ = std::make_error_code(std::errc::bad_file_descriptor);
    if (::fchmod(fd_, static_cast<mode_t>(mode & 07777)) != 0) {
        error_ = Errno();
        Abandon();
    }
    return error_;
}

std::error_code SafeSave::Flush() {
    if (error_) return error_;
    if (temp_.empty()) return error_ = std::make_error_code(std::errc::bad_file_descriptor);
    if (fd_ < 0) return {};  // flushed already
    // On the disk before the rename, so that the name never stands for a file the disk
    // does not hold whole.
    if (::fsync(fd_) != 0) error_ = Errno();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && !error_) error_ = Errno();
    if (error_) Abandon();
    return error_;
}

std::error_code SafeSave::Rename() {
    if (std::error_code error = Flush()) return error;
    if (std::error_code error = RenameStep(temp_, target_)) {
        error_ = error;
        Abandon();
        return error_;
    }
    Live().erase(temp_);
    temp_.clear();
    return {};
}

std::error_code SafeSave::Commit() {
    if (std::error_code error = Rename()) return error;
    SyncFolder(FolderOf(fs::path(target_)));
    return {};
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

std::error_code SaveFile(const std::string& path, const void* data, std::size_t size,
                         Backslash backslash) {
    SafeSave save;
    if (std::error_code error = save.Begin(path, backslash)) return error;
    if (std::error_code error = save.Write(data, size)) return error;
    return save.Commit();
}

std::string KeepFileAside(const std::string& path, std::error_code& error) {
    error.clear();
    const std::string from = NormalisePath(path);
    struct stat fst {};
    const fs::path folder = FolderOf(fs::path(from));
    if (::stat(folder.c_str(), &fst) != 0) {
        error = Errno();
        return "";
    }
    if (std::error_code refusal = WriteRefusal(folder.string(), fst, W_OK | X_OK)) {
        error = refusal;
        return "";
    }
    return MoveFileAside(from, ".refused", error);
}

std::string MoveFileAside(const std::string& path, const std::string& ending,
                          std::error_code& error) {
    error.clear();
    const std::string from = NormalisePath(path);
    for (int n = 1; n < 1000; ++n) {
        const std::string to = from + ending + (n == 1 ? "" : "-" + std::to_string(n));
        struct stat st {};
        if (::lstat(to.c_str(), &st) == 0) continue;
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
            return to;
        if (errno == EEXIST) continue;
        // A file system without the no-replace rename: the name was free a moment ago.
        if ((errno == EINVAL || errno == ENOSYS) && ::rename(from.c_str(), to.c_str()) == 0)
            return to;
        error = Errno();
        return "";
    }
    error = std::make_error_code(std::errc::file_exists);
    return "";
}

}  // namespace marlowen::platform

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
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <tuple>

#include "platform/files.h"
#include "platform/safe_save_shared.h"

namespace fs = std::filesystem;

namespace marlowen::platform {

using namespace saving;

namespace {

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

}  // namespace

namespace saving {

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

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// --- who made a file: a process number and that process's start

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
int MakeTemporary(const fs::path& target, std::string& name, mode_t mode) {
    const std::string prefix = TemporaryPrefix(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix + RandomTail();
        // Made with the permissions a new file gets (the umask applies).
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            Live().insert(name);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

bool ThisUsersIn(const fs::path& folder, unsigned owner) {
    const unsigned me = ::geteuid();
    struct stat fst {};
    if (::stat(folder.c_str(), &fst) != 0) return owner == me;
    // Learnt for this user (a child process may have become another) and this folder.
    using Key = std::tuple<unsigned, dev_t, ino_t>;
    static std::map<Key, unsigned> given;
    const Key key{me, fst.st_dev, fst.st_ino};
    auto found = given.find(key);
    if (found == given.end()) {
        std::string name;
        const int fd = MakeTemporary(folder / "owner", name, 0600);
        if (fd < 0) return owner == me;
        struct stat st {};
        const bool known = ::fstat(fd, &st) == 0;
        ::close(fd);
        ::unlink(name.c_str());
        Live().erase(name);
        if (!known) return owner == me;
        found = given.emplace(key, static_cast<unsigned>(st.st_uid)).first;
    }
    return owner == found->second;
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

std::error_code RenameStep(const std::string& from, const std::string& to) {
    return Step("rename", to, [&] { return ::rename(from.c_str(), to.c_str()); });
}
std::error_code RemoveStep(const std::string& path) {
    return Step("remove", path, [&] { return ::unlink(path.c_str()); });
}

bool Exists(const std::string& path, struct stat* st) {
    struct stat local {};
    return ::lstat(path.c_str(), st ? st : &local) == 0;
}

}  // namespace saving

namespace {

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

// Whether a change of owner or permissions failed because the file system refuses it
// there (a share that shows every file under one owner and mode), not for a fault.
bool RefusedByTheFileSystem(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

// Gives the new file at `fd` the owner and permissions of the file it replaces (`old`),
// where the file system lets it; where it refuses, the new file keeps what the folder
// gave it.
std::error_code KeepOwnerAndMode(int fd, const struct stat& old) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) return Errno();
    // The owner where the system lets us give it (root may give a file away, a user a
    // group of their own); otherwise the new file stays the saver's. A change of owner
    // may take the set-id bits, which the permissions then give back.
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) == 0 && ::fstat(fd, &made) != 0)
        return Errno();
    if ((made.st_mode & 07777) == (old.st_mode & 07777)) return {};
    if (::fchmod(fd, old.st_mode & 07777) != 0 && !RefusedByTheFileSystem(errno)) return Errno();
    return {};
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

bool IsThisUsersFile(const std::string& path, unsigned owner) {
    return ThisUsersIn(FolderOf(fs::path(NormalisePath(path))), owner);
}

bool IsSaveLeftoverName(const std::string& name) {
    return name.size() > 1 && name[0] == '.' && name.find(kMark) != std::string::npos;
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
        // Only this user's own: another user's temporaries are theirs to settle.
        if (::lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            !ThisUsersIn(folder, st.st_uid))
            continue;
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
        if (std::error_code error = KeepOwnerAndMode(fd_, st)) {
            error_ = error;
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

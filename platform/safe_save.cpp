#include "platform/safe_save.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>
#include <set>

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

// The temporaries this process is writing now: never stale, whatever their name says.
std::set<std::string>& Live() {
    static std::set<std::string> live;
    return live;
}

bool AllOf(std::string_view text, std::string_view allowed) {
    return !text.empty() && text.find_first_not_of(allowed) == std::string_view::npos;
}

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kTail = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool StartsWith(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && text.compare(0, start.size(), start) == 0;
}

// "<pid>-XXXXXX": the process number of the saver, or 0 when `rest` is not that form.
long PidOf(std::string_view rest) {
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash > 10 || rest.size() != dash + 7)
        return 0;
    if (!AllOf(rest.substr(0, dash), kDigits) || !AllOf(rest.substr(dash + 1), kTail)) return 0;
    return std::strtol(std::string(rest.substr(0, dash)).c_str(), nullptr, 10);
}

enum class Kind { kNone, kWithPid, kWithoutPid };

// What `name` is as a temporary of `target`: ours (with the saver's process number), one
// of the savers before this helper that named no process, or no temporary at all.
Kind TemporaryKind(std::string_view name, std::string_view target, long& pid) {
    pid = 0;
    const std::string hidden = "." + std::string(target) + ".";
    const std::string plain = std::string(target) + ".~";
    if (StartsWith(name, hidden + "~")) {
        pid = PidOf(name.substr(hidden.size() + 1));
        return pid > 0 ? Kind::kWithPid : Kind::kNone;
    }
    if (StartsWith(name, plain)) {
        const std::string_view rest = name.substr(plain.size());
        pid = PidOf(rest);
        if (pid > 0) return Kind::kWithPid;
        return rest.size() == 6 && AllOf(rest, kTail) ? Kind::kWithoutPid : Kind::kNone;
    }
    if (StartsWith(name, hidden)) {
        const std::string_view rest = name.substr(hidden.size());
        if (rest == "marlowen~") return Kind::kWithoutPid;
        return rest.size() == 6 && AllOf(rest, kTail) ? Kind::kWithoutPid : Kind::kNone;
    }
    return Kind::kNone;
}

// A temporary is stale when the process that made it is gone, or is this one and is
// not writing it. Those of the older savers name no process: they are stale once no
// save could still be writing them.
void RemoveStaleTemporaries(const fs::path& target) {
    const std::string name = target.filename().string();
    std::error_code error;
    const std::time_t now = std::time(nullptr);
    for (const auto& entry : fs::directory_iterator(FolderOf(target), error)) {
        const std::string file = entry.path().filename().string();
        long pid = 0;
        const Kind kind = TemporaryKind(file, name, pid);
        if (kind == Kind::kNone || Live().count(entry.path().string()) != 0) continue;
        struct stat st {};
        if (::lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        bool stale;
        if (kind == Kind::kWithPid)
            stale =
                pid == ::getpid() || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
        else
            stale = now - st.st_mtime > 60;
        if (stale) ::unlink(entry.path().c_str());
    }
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

std::string RandomTail() {
    static std::mt19937 random{std::random_device{}()};
    std::string tail(6, 'x');
    for (char& c : tail) c = kTail[random() % kTail.size()];
    return tail;
}

}  // namespace

void IgnoreFileSizeSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

bool IsSaveTemporaryOf(const std::string& name, const std::string& target_name) {
    long pid = 0;
    return TemporaryKind(name, target_name, pid) != Kind::kNone;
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

    RemoveStaleTemporaries(target);
    const std::string prefix = (folder / ("." + target.filename().string() + ".~")).string() +
                               std::to_string(::getpid()) + "-";
    // Made with the permissions a new file gets (the umask applies); a replaced file's
    // own are given below.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        std::string name = prefix + RandomTail();
        fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temp_ = name;
            Live().insert(temp_);
        } else if (errno != EEXIST) {
            return error_ = Errno();
        }
    }
    if (fd_ < 0) return error_ = std::make_error_code(std::errc::file_exists);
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
    const int in = ::open(NormalisePath(from).c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        error_ = Errno();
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
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        error_ = Errno();
        Abandon();
        return error_;
    }
    Live().erase(temp_);
    temp_.clear();
    return {};
}

namespace {

// The renames in a folder reach the disk with the folder.
void SyncFolder(const fs::path& path) {
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

}  // namespace

std::error_code SafeSave::Commit() {
    if (std::error_code error = Rename()) return error;
    SyncFolder(FolderOf(fs::path(target_)));
    return {};
}

std::error_code CommitTogether(const std::vector<SafeSave*>& saves) {
    std::error_code error;
    for (SafeSave* save : saves)
        if (!error) error = save->Flush();
    if (error) {
        for (SafeSave* save : saves) save->Abandon();
        return error;
    }
    std::set<std::string> folders;
    for (SafeSave* save : saves) {
        if (error) {
            save->Abandon();
            continue;
        }
        error = save->Rename();
        if (!error) folders.insert(FolderOf(fs::path(save->target())).string());
    }
    for (const std::string& folder : folders) SyncFolder(folder);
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

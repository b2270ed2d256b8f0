#include "platform/file_locks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"
#include "platform/own_files.h"

namespace marlowen::platform {

namespace {

// Far beyond the copies anyone runs; past it a copy takes no number of its own.
constexpr int kMostCopies = 999;
// How often a file replaced at its name while this waited for its lock is opened again:
// far beyond the rewrites of other copies one writer waits through (a copy deleting
// sessions one by one rewrites the log each time).
constexpr int kMostReopenings = 10000;
// How often a lock that another process holds is tried for, with a short pause between
// tries: some four seconds in all, past which the file counts as held by another for
// good (a copy stopped or hung while it held it). A write of another copy holds a log
// for far less. The tries are counted, over every file opened at the name, not timed.
constexpr int kLockTries = 2000;
constexpr useconds_t kLockPauseMicroseconds = 2000;

// Never waits on what stands at the name (a named pipe opened to read waits for a
// writer): the descriptor is given back blocking, as asked.
int Open(const std::string& path, int flags, unsigned mode = 0666) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0 && (flags & O_NONBLOCK) == 0)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int Lock(int fd, int how) {
    int r;
    do {
        r = ::flock(fd, how);
    } while (r != 0 && errno == EINTR);
    return r;
}

// Takes the lock, trying again while another process holds it; `tries` counts the tries
// that found it held. -1 with EWOULDBLOCK once they reach kLockTries, or with the errno of
// a file system that refuses locks.
int LockWithin(int fd, int how, int& tries) {
    for (;;) {
        if (Lock(fd, how | LOCK_NB) == 0) return 0;
        if (errno != EWOULDBLOCK) return -1;
        if (++tries >= kLockTries) return -1;
        ::usleep(kLockPauseMicroseconds);
    }
}

}  // namespace

HeldLock& HeldLock::operator=(HeldLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void HeldLock::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::string CopyFolderName(int number) {
    return number <= 1 ? std::string() : "Copy " + std::to_string(number) + "/";
}

int CopyNumberOfFolder(const std::string& name) {
    for (int number = 2; number <= kMostCopies; ++number)
        if (CopyFolderName(number) == name + "/") return number;
    return 0;
}

int TakeCopyNumber(const std::string& folder, HeldLock& held) {
    held.Release();
    const std::string base = WithTrailingSlash(NormalisePath(folder));
    for (int number = 1; number <= kMostCopies; ++number) {
        const std::string own = base + CopyFolderName(number);
        if (number > 1) ::mkdir(own.c_str(), 0777);  // there already, or made now
        int fd = Open(own + kCopyLockName, O_RDWR | O_CREAT);
        if (fd < 0) fd = Open(own + kCopyLockName, O_RDONLY);
        if (fd < 0) {
            // No lock here. Where none can be made at all (a folder that cannot be
            // written, a copy's folder that cannot be made) no copy keeps its files
            // either: the first copy runs as it always did, a later one stops at a number
            // no copy can hold. Where a lock file stands that this copy may not open, or
            // a copy's folder stands without one, another copy may keep its files there:
            // the number is passed over.
            struct stat st {};
            const bool stands = number == 1 ? ::lstat((own + kCopyLockName).c_str(), &st) == 0
                                            : ::stat(own.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
            if (stands) continue;
            return number;
        }
        if (Lock(fd, LOCK_EX | LOCK_NB) == 0) {
            held = HeldLock(fd);
            return number;
        }
        const int why = errno;
        ::close(fd);
        if (why != EWOULDBLOCK) return number;  // no locks on this file system
    }
    return 1;
}

int OpenLocked(const std::string& path, int flags, bool exclusive, unsigned mode) {
    const std::string p = NormalisePath(path);
    int tries = 0;
    for (int opened = 0; opened < kMostReopenings; ++opened) {
        const int fd = Open(p, flags, mode);
        if (fd < 0) return -1;
        struct stat mine {};
        struct stat named {};
        if (::fstat(fd, &mine) == 0 && (S_ISDIR(mine.st_mode) || S_ISFIFO(mine.st_mode))) {
            // A folder or a named pipe at the name: no file to read or append to.
            ::close(fd);
            errno = S_ISDIR(mine.st_mode) ? EISDIR : EINVAL;
            return -1;
        }
        if (LockWithin(fd, exclusive ? LOCK_EX : LOCK_SH, tries) != 0) {
            if (errno != EWOULDBLOCK) return fd;  // no locks on this file system
            ::close(fd);
            errno = EWOULDBLOCK;  // held by another all that time
            return -1;
        }
        if (::fstat(fd, &mine) != 0) return fd;
        const bool same = ::stat(p.c_str(), &named) == 0 && named.st_dev == mine.st_dev &&
                          named.st_ino == mine.st_ino;
        if (same) return fd;
        ::close(fd);  // replaced or deleted meanwhile: the name is opened again
    }
    errno = EBUSY;  // replaced again and again while this waited: others hold it
    return -1;
}

}  // namespace marlowen::platform

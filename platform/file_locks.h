#pragma once
// Locks that several copies of the program run from one folder share: which copy holds
// which of the folder's own files, and the one writer at a time of a log they both
// append to. Every lock is the system's (flock): it goes with the last descriptor that
// holds it, so a copy that is killed or crashes never keeps one, and none is passed on
// to a program this one starts.
#include <string>

namespace marlowen::platform {

// A lock held on a file until this is destroyed or the process ends.
class HeldLock {
  public:
    HeldLock() = default;
    explicit HeldLock(int fd) : fd_(fd) {}
    ~HeldLock() { Release(); }
    HeldLock(HeldLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    HeldLock& operator=(HeldLock&& other) noexcept;
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool held() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    void Release();

  private:
    int fd_ = -1;
};

// The folder, relative to the program's folder, of the files copy `number` keeps for
// itself: "" for copy 1, "Copy 2/", "Copy 3/", ... for the others.
std::string CopyFolderName(int number);
// The number of the copy whose folder is named `name` (a folder's own name, no "/"):
// N for "Copy N" with N from 2, else 0.
int CopyNumberOfFolder(const std::string& name);

// Which copy of the program run from `folder` (ending in "/") this one is: 1 when no
// running copy holds the folder's "copy.lock", else the lowest N from 2 whose
// "Copy N/copy.lock" no running copy holds (the folder made when missing). `held` then
// holds that lock. Where no lock file can be made at all (a folder that cannot be
// written) the number is 1 and nothing is held: such a folder can keep no file of a
// copy's own anyway. A number whose lock stands but cannot be opened (a file this user
// may not open, a copy's folder where none can be made) is passed over: two copies
// never share a folder's files.
int TakeCopyNumber(const std::string& folder, HeldLock& held);

// Opens `path` with `flags` (those of open(2); O_CLOEXEC is added; a file made gets
// `mode`, less the umask) and waits for its lock, exclusive or shared, a few seconds at
// most: -1 with EWOULDBLOCK when another process held it all that time (another copy
// stopped or hung in the middle of its write, or any process of this user). The wait is
// a bounded count of short tries; it never reads the program's clock.
// A file that was replaced at that name or deleted while this
// waited (a rewrite renamed over it, a clear) is let go and the name opened again, so
// the descriptor always holds the file that others find at the name (-1 with EBUSY
// when it was replaced ten thousand times over). Closing the descriptor lets the lock go.
// -1, with errno set, when the file cannot be opened or is a folder or a named pipe
// (which is never waited on); a file system that refuses locks gives the
// descriptor unlocked, as before there were locks.
int OpenLocked(const std::string& path, int flags, bool exclusive, unsigned mode = 0666);

}  // namespace marlowen::platform

#include "stats/logs/sessions_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/errors.h"
#include "base/helpers.h"
#include "game/program_copy.h"
#include "game/state.h"
#include "platform/file_locks.h"
#include "platform/files.h"
#include "platform/safe_save.h"

namespace marlowen {

Money SessionsCount;
SessionsLogHeader SessionsLogHeaderBuffer;
SessionRecord CurrencyRecordBuffer;
void (*SessionsLogStepDone)(int step) = nullptr;

namespace {

constexpr std::size_t kRecord = kSessionsRecordBytes;
constexpr std::int64_t kRecordOffset = static_cast<std::int64_t>(kSessionsRecordBytes);
constexpr std::size_t kTitleBytes = 92;

std::error_code Errno() {
    return {errno, std::generic_category()};
}

void Step(int step) {
    if (SessionsLogStepDone) SessionsLogStepDone(step);
}

void PutInt64(char* at, std::int64_t v) {
    const auto u = static_cast<std::uint64_t>(v);
    for (int b = 0; b < 8; ++b) at[b] = static_cast<char>((u >> (8 * b)) & 0xFF);
}

std::int64_t GetInt64(const char* at) {
    std::uint64_t u = 0;
    for (int b = 7; b >= 0; --b) u = (u << 8) | static_cast<unsigned char>(at[b]);
    return static_cast<std::int64_t>(u);
}

std::int32_t GetInt32(const char* at) {
    std::uint32_t u = 0;
    for (int b = 3; b >= 0; --b) u = (u << 8) | static_cast<unsigned char>(at[b]);
    return static_cast<std::int32_t>(u);
}

// Reads up to `size` bytes at `offset`; what lies past the file's end reads as zeros.
bool ReadZeroFilled(int fd, std::int64_t offset, char* out, std::size_t size) {
    std::memset(out, 0, size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, out + done, size - done,
                                  static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, std::int64_t offset, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size - done,
                                   static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

SessionsLogHeader HeaderFromBytes(const char* record) {
    SessionsLogHeader h;
    h.title.assign(record, kTitleBytes);
    h.count = GetInt32(record + kTitleBytes);
    std::memcpy(h.filler.data(), record + 96, h.filler.size());
    return h;
}

// The count held to the records the file holds; a negative count is none.
std::int32_t CapCount(std::int32_t count, std::int64_t size, bool& capped) {
    const std::int64_t held = size >= static_cast<std::int64_t>(kRecord)
                                  ? size / static_cast<std::int64_t>(kRecord) - 1
                                  : 0;
    capped = count < 0 || count > held;
    if (count < 0) return 0;
    return count > held ? static_cast<std::int32_t>(held) : count;
}

class OwnedFd {
  public:
    explicit OwnedFd(int fd) : fd_(fd) {}
    ~OwnedFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    OwnedFd(const OwnedFd&) = delete;
    OwnedFd& operator=(const OwnedFd&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// The log held against the writers of other copies of the program while it is read and
// replaced whole: an append waits, then goes to the new file. A missing log holds
// nothing, there being nothing in it to lose; a log that cannot be opened is not
// replaced (the error says why). A log that another process holds past the
// wait (a copy stopped in the middle of its append), or that others replaced again and
// again meanwhile, is not to be replaced: the error says so, and the caller leaves the
// log as it is.
std::error_code HoldLog(const std::string& path, platform::HeldLock& held) {
    const int fd = platform::OpenLocked(path, O_RDONLY, true);
    const int why = errno;
    held = platform::HeldLock(fd);
    // Only a log that is not there holds nothing: one that cannot be opened (no
    // permission, no descriptor left, a read error) is not replaced without its lock.
    if (fd >= 0 || why == ENOENT) return {};
    return {why, std::generic_category()};
}

// Opens the log at `p` to append to, held by this writer alone, and says whether this
// call made the file (`made`): a log that was there is opened as it is, a missing one is
// made anew, and when another copy makes it first, that file is opened. The race is
// bounded: after a few files made and gone at the name this gives up (EEXIST).
int OpenLogToAppend(const std::string& p, bool& made) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        made = false;
        int fd = platform::OpenLocked(p, O_RDWR, true);
        if (fd >= 0 || errno != ENOENT) return fd;
        fd = platform::OpenLocked(p, O_RDWR | O_CREAT | O_EXCL, true, 0644);
        if (fd >= 0) {
            made = true;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

// Takes away the log that this writer made and could not write: while it holds the log,
// when the file at the name is still the one it made (its descriptor's) and still empty.
// Another copy's file made meanwhile at that name has another inode, and one that it
// wrote to, not being empty, stays.
void RemoveMadeLog(const std::string& p, int fd) {
    struct stat mine {};
    struct stat named {};
    if (::fstat(fd, &mine) == 0 && mine.st_size == 0 && ::stat(p.c_str(), &named) == 0 &&
        named.st_dev == mine.st_dev && named.st_ino == mine.st_ino)
        ::unlink(p.c_str());
}

// Replaces the file whole with `bytes`, the steps reported to the crash tests.
std::error_code Rewrite(const std::string& path, const std::string& bytes) {
    platform::SafeSave save;
    std::error_code e = save.Begin(path);
    Step(1);
    if (!e) e = save.Write(bytes.data(), bytes.size());
    Step(2);
    if (!e) e = save.Commit();
    Step(3);
    return e;
}

}  // namespace

bool PassesSessionsLogTest(std::string_view record1) {
    return record1.substr(0, 200).find("Data Format 5.0") != std::string_view::npos;
}

bool IsSessionsLogFile(const std::string& path) {
    OwnedFd fd(::open(platform::NormalisePath(path).c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return false;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size < static_cast<off_t>(kRecord))
        return false;
    char record[kRecord];
    return ReadZeroFilled(fd.get(), 0, record, kRecord) &&
           PassesSessionsLogTest(std::string_view(record, kRecord));
}

bool SessionsLogMayBeWritten(const std::string& path) {
    const std::string p = platform::NormalisePath(path);
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISREG(st.st_mode)) return false;
    return st.st_size == 0 || IsSessionsLogFile(p);
}

std::string DefaultSessionsLogPath(const std::string& name) {
    const std::string lower = AppPath + LowerCase(name) + ".slg";
    const std::string typed = AppPath + name + ".slg";
    if (typed != lower && !FileExists(lower) && FileExists(typed)) return typed;
    return lower;
}

std::string OnlineSessionsLogPath(std::int32_t seat) {
    return CopyFolder() + "Online player " + std::to_string(seat) + ".slg";
}

std::string SessionsHeaderBytes(std::int32_t count, const std::array<std::uint8_t, 160>& filler) {
    std::string bytes(kRecord, '\0');
    std::string title(kSessionsLogTitle);
    title.resize(kTitleBytes, ' ');
    std::memcpy(bytes.data(), title.data(), kTitleBytes);
    const auto u = static_cast<std::uint32_t>(count);
    for (std::size_t b = 0; b < 4; ++b)
        bytes[kTitleBytes + b] = static_cast<char>((u >> (8 * b)) & 0xFF);
    std::memcpy(bytes.data() + 96, filler.data(), filler.size());
    return bytes;
}

std::string SessionRecordBytes(const SessionRecord& record) {
    std::string bytes(kRecord, '\0');
    for (std::size_t i = 0; i < record.size(); ++i) PutInt64(bytes.data() + 8 * i, record[i].Raw());
    return bytes;
}

SessionRecord SessionRecordFromBytes(std::string_view bytes) {
    SessionRecord r{};
    for (std::size_t i = 0; i < r.size() && 8 * i + 8 <= bytes.size(); ++i)
        r[i] = Money::FromRaw(GetInt64(bytes.data() + 8 * i));
    return r;
}

std::error_code ReadSessionsCount(const std::string& path, std::int32_t& count, bool& capped) {
    count = 0;
    capped = false;
    OwnedFd fd(::open(platform::NormalisePath(path).c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return errno == ENOENT ? std::error_code() : Errno();
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return Errno();
    char record[kRecord];
    if (!ReadZeroFilled(fd.get(), 0, record, kRecord)) return Errno();
    SessionsLogHeaderBuffer = HeaderFromBytes(record);
    count = CapCount(SessionsLogHeaderBuffer.count, st.st_size, capped);
    return {};
}

std::error_code ReadSessionsLog(const std::string& path, SessionsLogContents& out) {
    out = {};
    OwnedFd fd(::open(platform::NormalisePath(path).c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return Errno();
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return Errno();
    char record[kRecord];
    if (!ReadZeroFilled(fd.get(), 0, record, kRecord)) return Errno();
    out.header = HeaderFromBytes(record);
    const std::int32_t count = CapCount(out.header.count, st.st_size, out.capped);
    out.sessions.reserve(static_cast<std::size_t>(count));
    for (std::int32_t k = 1; k <= count; ++k) {
        if (!ReadZeroFilled(fd.get(), static_cast<std::int64_t>(k) * kRecordOffset, record,
                            kRecord))
            return Errno();
        out.sessions.push_back(SessionRecordFromBytes(std::string_view(record, kRecord)));
    }
    return {};
}

SessionsLogReader::SessionsLogReader(const std::string& path) {
    fd_ = ::open(platform::NormalisePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return;
    struct stat st {};
    char record[kRecord];
    if (::fstat(fd_, &st) != 0 || !ReadZeroFilled(fd_, 0, record, kRecord)) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    SessionsLogHeaderBuffer = HeaderFromBytes(record);
    bool capped = false;
    count_ = CapCount(SessionsLogHeaderBuffer.count, st.st_size, capped);
}

SessionsLogReader::~SessionsLogReader() {
    if (fd_ >= 0) ::close(fd_);
}

bool SessionsLogReader::Read(std::int32_t first, std::int32_t n, std::vector<SessionRecord>& out) {
    out.clear();
    if (fd_ < 0 || n <= 0 || first < 1 || first + n - 1 > count_) return false;
    buffer_.resize(static_cast<std::size_t>(n) * kRecord);
    if (!ReadZeroFilled(fd_, static_cast<std::int64_t>(first) * kRecordOffset, buffer_.data(),
                        buffer_.size()))
        return false;
    out.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i)
        out.push_back(SessionRecordFromBytes(
            std::string_view(buffer_.data() + static_cast<std::size_t>(i) * kRecord, kRecord)));
    return true;
}

std::int32_t CreateNewSessionsLog(const std::string& path) {
    const std::string p = platform::NormalisePath(path);
    std::error_code e;
    if (!SessionsLogMayBeWritten(p)) {
        e = std::make_error_code(std::errc::permission_denied);
    } else {
        std::string bytes;
        platform::HeldLock held;
        e = HoldLog(p, held);
        // The old records stay in the file past the count of 0.
        if (!e && FileExists(p)) {
            OwnedFd fd(::open(p.c_str(), O_RDONLY | O_CLOEXEC));
            struct stat st {};
            if (fd.get() >= 0 && ::fstat(fd.get(), &st) == 0 && st.st_size > 0) {
                bytes.resize(static_cast<std::size_t>(st.st_size));
                if (!ReadZeroFilled(fd.get(), 0, bytes.data(), bytes.size())) e = Errno();
            }
        }
        if (bytes.size() < kRecord) bytes.resize(kRecord, '\0');
        std::array<std::uint8_t, 160> filler{};
        bytes.replace(0, kRecord, SessionsHeaderBytes(0, filler));
        if (!e) e = Rewrite(p, bytes);
    }
    if (e) {
        const FileError fe = DescribeFileError(e);
        RecordError(fe.description, fe.number, "CreateNewSessionsLog");
        return 0;
    }
    SessionsLogHeaderBuffer = HeaderFromBytes(SessionsHeaderBytes(0).data());
    return -1;
}

std::error_code RenewSessionsLog(const std::string& path) {
    if (!SessionsLogMayBeWritten(path)) return std::make_error_code(std::errc::permission_denied);
    platform::HeldLock held;
    if (std::error_code e = HoldLog(path, held)) return e;
    return Rewrite(platform::NormalisePath(path), SessionsHeaderBytes(0));
}

std::error_code DeleteNamedFile(const std::string& path) {
    return platform::RemoveFile(platform::NormalisePath(path));
}

std::error_code DeleteSessions(const std::string& path, std::int32_t first, std::int32_t last) {
    if (!SessionsLogMayBeWritten(path)) return std::make_error_code(std::errc::permission_denied);
    platform::HeldLock held;
    if (std::error_code e = HoldLog(path, held)) return e;
    SessionsLogContents log;
    if (std::error_code e = ReadSessionsLog(path, log)) return e;
    const auto count = static_cast<std::int32_t>(log.sessions.size());
    if (first < 1) first = 1;
    if (last > count) last = count;
    if (first > last) return std::make_error_code(std::errc::invalid_argument);
    log.sessions.erase(log.sessions.begin() + (first - 1), log.sessions.begin() + last);
    std::string bytes =
        SessionsHeaderBytes(static_cast<std::int32_t>(log.sessions.size()), log.header.filler);
    // Record 1 goes back as it was read, but for the count.
    bytes.replace(0, kTitleBytes, log.header.title);
    bytes.reserve(kRecord * (log.sessions.size() + 1));
    for (const SessionRecord& r : log.sessions) bytes += SessionRecordBytes(r);
    return Rewrite(platform::NormalisePath(path), bytes);
}

std::string MoveSessionsLogAside(const std::string& path, std::error_code& error) {
    return platform::MoveFileAside(path, ".old", error);
}

std::error_code AppendSessionRecords(const std::string& path,
                                     const std::vector<SessionRecord>& records,
                                     std::int32_t& new_count, bool& capped) {
    capped = false;
    const std::string p = platform::NormalisePath(path);
    if (!SessionsLogMayBeWritten(p)) return std::make_error_code(std::errc::permission_denied);
    platform::IgnoreFileSizeSignal();
    // Held by this writer alone until the records and the count are in: another copy of
    // the program appending to the same log waits, and its records follow these.
    bool made = false;
    OwnedFd fd(OpenLogToAppend(p, made));
    if (fd.get() < 0) return Errno();
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return Errno();
    const std::int64_t old_size = st.st_size;
    char record1[kRecord];
    if (!ReadZeroFilled(fd.get(), 0, record1, kRecord)) return Errno();
    SessionsLogHeaderBuffer = HeaderFromBytes(record1);
    const std::int32_t count = CapCount(SessionsLogHeaderBuffer.count, old_size, capped);
    if (records.empty()) {
        new_count = count;
        return {};
    }
    // A missing or empty file gets its record 1 with the records, before the count.
    const bool fresh = old_size < static_cast<std::int64_t>(kRecord);
    std::string bytes;
    bytes.reserve(kRecord * (records.size() + 1));
    for (const SessionRecord& r : records) bytes += SessionRecordBytes(r);
    auto undo = [&](std::error_code e) {
        // The log goes back to what it was: its record 1 and its length, or no file at
        // all when this made it.
        if (!fresh) WriteAll(fd.get(), 0, record1, kRecord);
        if (::ftruncate(fd.get(), static_cast<off_t>(old_size)) == 0) ::fdatasync(fd.get());
        if (made && old_size == 0) RemoveMadeLog(p, fd.get());
        return e;
    };
    if (fresh && !WriteAll(fd.get(), 0, SessionsHeaderBytes(0).data(), kRecord))
        return undo(Errno());
    if (!WriteAll(fd.get(), static_cast<std::int64_t>(count + 1) * kRecordOffset, bytes.data(),
                  bytes.size()))
        return undo(Errno());
    Step(1);
    if (::fdatasync(fd.get()) != 0) return undo(Errno());
    Step(2);
    new_count = count + static_cast<std::int32_t>(records.size());
    const std::string header = SessionsHeaderBytes(new_count, SessionsLogHeaderBuffer.filler);
    if (!WriteAll(fd.get(), 0, header.data(), kRecord)) return undo(Errno());
    Step(3);
    if (::fdatasync(fd.get()) != 0) return undo(Errno());
    Step(4);
    SessionsLogHeaderBuffer = HeaderFromBytes(header.data());
    return {};
}

}  // namespace marlowen

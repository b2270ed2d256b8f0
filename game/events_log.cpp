#include "game/events_log.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "base/errors.h"
#include "base/text_codec.h"
#include "base/zero_fill.h"
#include "game/state.h"
#include "platform/clock.h"
#include "platform/file_locks.h"
#include "platform/files.h"
#include "platform/own_files.h"

namespace fs = std::filesystem;

namespace marlowen {

std::string EventsLogPath;
std::string EventsLogLine;
std::string LogSectionHeader;
bool EventsLogOn;
bool LogRolls;
bool LogBetChanges;
bool LogCheckStackChanges;
bool LogShooterChanges;
bool LogBetsWon;
bool LogBetsLost;
bool LogPassesMisses;
bool LogBankrollChanges;
bool KeepLatestRollOnTop;
bool EventsLogWindowOpen = false;
std::int32_t EventsLogIndexBuffer = 0;
std::int32_t LatestRollLine = 1;
bool LatestRollLineUnknown = false;
std::int64_t EventsLogRoll = 0;
void (*EventsLogStepDone)(int step) = nullptr;

namespace {

constexpr const char* kWhere = "AppendEventsLog";

// Closes a stdio file when it goes out of scope.
struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Why the last write failed, as LastError has it.
FileError g_failure;

void RecordFailure(const FileError& e) {
    g_failure = e;
    RecordError(e.description, e.number, kWhere);
}

void RecordErrno(int error) {
    // A missing folder on the way is what the user knows as a path not found.
    const std::error_code code(error, std::generic_category());
    RecordFailure(code == std::errc::no_such_file_or_directory
                      ? FileError{"Path not found", kErrPathNotFound}
                      : DescribeFileError(code));
}

std::optional<std::int64_t> FileLength(std::FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) return std::nullopt;
    off_t length = ftello(f);
    if (length < 0) return std::nullopt;
    return static_cast<std::int64_t>(length);
}

// Adds the line to `out` as one line of the log: Windows-1252, and a line break inside
// it would split it in two for every reader and put the index out of step, so it
// becomes a blank.
void AddLogBytes(std::string& out, const std::string& line) {
    const std::size_t from = out.size();
    const bool plain = std::all_of(line.begin(), line.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    out += plain ? line : Utf8ToCp1252(line);
    for (std::size_t i = from; i < out.size(); ++i)
        if (out[i] == '\r' || out[i] == '\n') out[i] = ' ';
    out += "\r\n";
}

bool ReadAt(std::FILE* f, std::int64_t offset, void* buffer, std::size_t size) {
    return fseeko(f, static_cast<off_t>(offset), SEEK_SET) == 0 &&
           std::fread(buffer, 1, size, f) == size;
}

void EventsLogStep(int step) {
    if (EventsLogStepDone) EventsLogStepDone(step);
}

std::int32_t ReadRecord(std::FILE* f, std::int64_t k, bool& ok) {
    unsigned char b[4];
    ok = ok && ReadAt(f, 4 * (k - 1), b, 4);
    if (!ok) return 0;
    const std::uint32_t v = std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) |
                            (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[3]} << 24);
    return static_cast<std::int32_t>(v);
}

// Whether the log, from `start` (0-based) to its end of `length` bytes, is exactly one
// line: no line feed but the one that may end it, after a carriage return or alone (a
// log another program wrote with bare line feeds). A last line without its end (a
// write cut short) is a line too: the rebuild indexes it, and the next append ends it
// before it writes.
bool IsOneLastLine(std::FILE* log, std::int64_t start, std::int64_t length) {
    if (length - start < 1) return false;
    char chunk[8192];
    for (std::int64_t at = start; at < length - 1;) {
        std::size_t n =
            static_cast<std::size_t>(std::min<std::int64_t>(sizeof chunk, length - 1 - at));
        if (!ReadAt(log, at, chunk, n)) return false;
        if (std::memchr(chunk, '\n', n)) return false;
        at += static_cast<std::int64_t>(n);
    }
    return true;
}

// Neither file holds anything yet: the first line makes a valid pair.
bool IndexIsFresh(const std::string& log_path, const std::string& index_path) {
    std::error_code ec;
    auto empty_or_missing = [&](const std::string& p) {
        if (!fs::exists(p, ec)) return !ec;
        return fs::is_regular_file(p, ec) && fs::file_size(p, ec) == 0 && !ec;
    };
    return empty_or_missing(log_path) && empty_or_missing(index_path);
}

// Gives the index a time one second before the log's, which no append and no copy of
// the log's time can match by chance.
std::string IndexPath() {
    return AppPath + platform::kEventsLogIndexName;
}

void MarkIndexStale(const std::string& log_path, const std::string& index_path) {
    std::error_code ec;
    auto log_time = fs::last_write_time(log_path, ec);
    if (!ec) fs::last_write_time(index_path, log_time - std::chrono::seconds(1), ec);
}

// Gives the index the log's time, after the index was written or rebuilt.
bool StampIndex(const std::string& log_path, const std::string& index_path) {
    std::error_code ec;
    auto log_time = fs::last_write_time(log_path, ec);
    if (ec || !fs::is_regular_file(index_path, ec)) return false;
    fs::last_write_time(index_path, log_time, ec);
    return !ec;
}

// Whether the index belongs to the log at `log_path` as the files are now.
bool IndexMatchesLog(const std::string& log_path) {
    std::error_code ec;
    const std::string index_path = platform::NormalisePath(IndexPath());
    if (!fs::is_regular_file(log_path, ec) || !fs::is_regular_file(index_path, ec)) return false;
    auto log_time = fs::last_write_time(log_path, ec);
    if (ec) return false;
    auto index_time = fs::last_write_time(index_path, ec);
    if (ec || index_time != log_time) return false;

    File index(std::fopen(index_path.c_str(), "rb"));
    File log(std::fopen(log_path.c_str(), "rb"));
    if (!index || !log) return false;
    auto index_length = FileLength(index.get());
    auto log_length = FileLength(log.get());
    if (!index_length || !log_length || *index_length % 4 != 0) return false;
    const std::int64_t records = *index_length / 4;
    if (records == 0) return *log_length == 0;

    bool ok = true;
    const std::int64_t first = ReadRecord(index.get(), 1, ok);
    const std::int64_t last = ReadRecord(index.get(), records, ok);
    const std::int64_t before_last = records > 1 ? ReadRecord(index.get(), records - 1, ok) : 0;
    if (!ok || first != 1 || last < 1 || (records > 1 && before_last >= last)) return false;
    const std::int64_t start = last - 1;  // 0-based offset of the last line
    if (start > 0) {
        char end = 0;
        if (!ReadAt(log.get(), start - 1, &end, 1) || end != '\n') return false;
    }
    return IsOneLastLine(log.get(), start, *log_length);
}

void AddRecord(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
    out += static_cast<char>((v >> 16) & 0xFF);
    out += static_cast<char>((v >> 24) & 0xFF);
}

// How long and how much the writer holds back: what a killed process can lose.
constexpr std::uint32_t kHoldMs = 250;
constexpr std::size_t kHoldBytes = 64 * 1024;

// An open file descriptor, closed when it goes out of scope.
class Fd {
  public:
    Fd(const std::string& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    explicit operator bool() const { return fd_ >= 0; }
    int get() const { return fd_; }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    void Reset(int fd) {
        Close();
        fd_ = fd;
    }

  private:
    int fd_;
};

std::optional<std::int64_t> FdLength(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    return static_cast<std::int64_t>(st.st_size);
}

// Writes all of `size` bytes at `offset` (or at the end for an appending descriptor,
// offset -1) in as few calls as the system allows: one, unless it writes short. The
// bytes written, which fall short of `size` only when the write failed (errno says why).
std::size_t WriteAll(int fd, const char* data, std::size_t size, std::int64_t offset) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n =
            offset < 0 ? ::write(fd, data + done, size - done)
                       : ::pwrite(fd, data + done, size - done,
                                  static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

bool PutRecord(int fd, std::int64_t k, std::uint32_t v) {
    std::string record;
    AddRecord(record, v);
    return WriteAll(fd, record.data(), 4, 4 * (k - 1)) == 4;
}

// A roll line was appended as record `k`: the latest roll line, when the records were
// the log's line numbers; otherwise the rebuild of the index finds it.
void NoteRollLine(bool numbered, std::int64_t k) {
    LatestRollLineUnknown = !numbered;
    if (numbered) LatestRollLine = static_cast<std::int32_t>(k);
}

// What WriteLines did with the lines it was given.
struct Written {
    std::int64_t first_k = 0;     // the record of the first line
    bool numbered = false;        // the records are the lines' numbers: the index was the log's
    std::size_t kept = 0;         // the lines, from the first, that are in the log now
    std::int64_t lines_at = -1;   // where the first line went (0-based); -1 not opened
    std::int64_t begins_at = -1;  // the log's length before these lines
    std::int64_t ends_at = -1;    // its length after them, as this writer left it
    dev_t device = 0;             // the log file written
    ino_t inode = 0;
};

// The log and the index as one call of WriteLines has them open: the log for appending,
// held by this writer alone until its lines and records are in, and what the two were
// before the lines.
struct OpenPair {
    Fd log{-1};
    Fd held{-1};  // the log's lock, which lasts till the index is stamped
    Fd index{-1};
    struct stat log_stat {};
    std::int64_t log_length = 0;
    std::int64_t index_length = 0;
    bool index_was_valid = false;  // the index belongs to the log before the lines
    std::string log_path, index_path;

    // Opens both; false, with the failure recorded, when either cannot be.
    bool Open(const std::string& log_at, const std::string& index_at) {
        log_path = log_at;
        index_path = index_at;
        // Step 1. The log: another copy of the program that appends to it waits, so
        // neither writes over the other's lines or records, nor cuts them off. A log that
        // another process holds past the wait fails the write, as any log that cannot be
        // opened.
        log.Reset(platform::OpenLocked(log_path, O_RDWR | O_APPEND | O_CREAT, true));
        if (!log) return Failed();
        // The lock lasts till the index is stamped, after the log is closed.
        held.Reset(::fcntl(log.get(), F_DUPFD_CLOEXEC, 0));
        if (::fstat(log.get(), &log_stat) != 0) return Failed();
        log_length = static_cast<std::int64_t>(log_stat.st_size);
        // An index that did not belong to the log before these lines does not belong to it
        // after; it must stay recognisably stale until the viewer rebuilds it.
        index_was_valid = IndexIsFresh(log_path, index_path) || IndexMatchesLog(log_path);
        // Step 2. The index, created empty when missing. A log that is new or empty has no
        // line for an index to hold: whatever index is there (a log's that was moved away,
        // deleted or switched from) starts afresh with these lines. A device is no such log.
        index.Reset(::open(index_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
        if (!index) return Failed();
        if (!index_was_valid && log_stat.st_size == 0 && S_ISREG(log_stat.st_mode) &&
            ::ftruncate(index.get(), 0) == 0)
            index_was_valid = true;
        const auto length = FdLength(index.get());
        if (!length) return Failed();
        index_length = *length;
        return true;
    }

  private:
    static bool Failed() {
        RecordErrno(errno);
        return false;
    }
};

// The line end the log's last line lacks, when it has none: the lines appended after it
// would run into it. Its record, if the index has it, stays right.
std::string MissingLineEnd(int log, std::int64_t length) {
    char last = '\n';
    if (length > 0 && ::pread(log, &last, 1, static_cast<off_t>(length - 1)) == 1 && last != '\n')
        return last == '\r' ? "\n" : "\r\n";
    return {};
}

// What the records of one WriteLines call did to the index, and what it held before.
struct RecordsWritten {
    std::int64_t k = 0;                // the record of the first line
    std::uint32_t first_position = 0;  // where the first line begins, 1-based
    std::int64_t old_length = 0;
    char old_first[4] = {0, 0, 0, 0};
    bool had_first = false;
    std::int64_t at = 0;  // the byte of the index the new records begin at
    bool done = false;    // record 1 marked and every new record written
    int error = 0;        // why not
};

// Step 4. Record 1 goes to 0, stale whatever the times say, then the new records (after
// record 1 when the index was empty) are written from record `k` on, for lines that
// begin at the 1-based `first_position` plus `starts`.
RecordsWritten WriteRecords(const OpenPair& files, std::int64_t k, std::uint32_t first_position,
                            const std::vector<std::uint32_t>& starts) {
    RecordsWritten r;
    r.k = k;
    r.first_position = first_position;
    r.old_length = files.index_length;
    r.had_first = r.old_length >= 4 && ::pread(files.index.get(), r.old_first, 4, 0) == 4;
    const bool marked = PutRecord(files.index.get(), 1, 0);
    EventsLogStep(1);
    std::string records;
    records.reserve(4 * starts.size());
    for (std::size_t i = k == 1 ? 1 : 0; i < starts.size(); ++i)
        AddRecord(records, first_position + starts[i]);
    r.at = 4 * (k == 1 ? 1 : k - 1);
    r.done = marked &&
             WriteAll(files.index.get(), records.data(), records.size(), r.at) == records.size();
    r.error = r.done ? 0 : errno;
    EventsLogStep(2);
    return r;
}

// Step 5. The lines with their CR LF, after the line end the log lacked, in one write.
// The bytes of `bytes` written; `error` says why not all, unless it already says why.
std::size_t WriteLogLines(int log, const std::string& ending, const std::string& bytes,
                          int& error) {
    std::size_t written = 0;
    if (ending.empty()) {
        written = WriteAll(log, bytes.data(), bytes.size(), -1);
    } else {
        const std::string all = ending + bytes;
        written = WriteAll(log, all.data(), all.size(), -1);
        written = written >= ending.size() ? written - ending.size() : 0;
        if (written == 0 && !error) error = errno;
    }
    if (written != bytes.size() && !error) error = errno;
    EventsLogStep(3);
    return written;
}

// Closes the log, then the index, and stamps the index with the log's time when it
// belongs to the log, else leaves it stale.
void CloseAndStamp(OpenPair& files, bool whole) {
    files.log.Close();
    files.index.Close();
    if (whole)
        StampIndex(files.log_path, files.index_path);
    else
        MarkIndexStale(files.log_path, files.index_path);
}

// The write failed part way, `written` bytes of the lines in: the whole lines that
// reached the log stay, with their records; a line cut short goes, so the next line
// starts on a line of its own. The index holds the records of the lines kept when it can,
// goes back to what it was when no line was kept, and is left stale otherwise. False
// unless every line is in the log.
bool KeepWholeLines(OpenPair& files, const RecordsWritten& records, const std::string& bytes,
                    const std::vector<std::uint32_t>& starts, std::size_t written, int error,
                    Written& out) {
    while (out.kept < starts.size() &&
           (out.kept + 1 < starts.size() ? starts[out.kept + 1] : bytes.size()) <= written)
        ++out.kept;
    const std::size_t kept_bytes = out.kept < starts.size() ? starts[out.kept] : bytes.size();
    if (out.kept < starts.size() &&
        ::ftruncate(
            files.log.get(),
            static_cast<off_t>(written > 0 ? out.lines_at + static_cast<std::int64_t>(kept_bytes)
                                           : files.log_length)) != 0) {
        // A log that cannot be cut (a device) keeps what it holds.
    }
    if (const auto length = FdLength(files.log.get())) out.ends_at = *length;
    files.log.Close();
    if (out.kept == starts.size()) {
        // Every line is in the log; only the index missed some: it is rebuilt from the log.
        CloseAndStamp(files, false);
        return true;
    }
    RecordErrno(error ? error : ENOSPC);
    if (records.done && files.index_was_valid && out.kept > 0) {
        // The index of the lines kept, whole again.
        const std::int64_t length =
            records.at + 4 * static_cast<std::int64_t>(out.kept) - (records.k == 1 ? 4 : 0);
        const bool whole =
            ::ftruncate(files.index.get(), static_cast<off_t>(length)) == 0 &&
            PutRecord(files.index.get(), 1, records.k == 1 ? records.first_position : 1u);
        CloseAndStamp(files, whole);
        return false;
    }
    if (out.kept == 0) {
        // Nothing of these lines is in the log: the index goes back to what it was, and
        // belongs to the log as before when it did.
        if (records.had_first) WriteAll(files.index.get(), records.old_first, 4, 0);
        const bool back =
            ::ftruncate(files.index.get(), static_cast<off_t>(records.old_length)) == 0;
        files.index.Close();
        if (back && files.index_was_valid) StampIndex(files.log_path, files.index_path);
        return false;
    }
    // Lines are in the log that the index does not hold: record 1 stays 0.
    CloseAndStamp(files, false);
    return false;
}

// Writes `bytes` (whole lines, each ending CR LF; `starts` their offsets in it) at the
// end of the log at `log_path`, and their records to the index, in the order that keeps
// the pair safe from a kill at any point: record 1 goes to 0 (stale whatever the times
// say), then the records, then the lines in one write, then record 1 back, then the
// stamp. A log whose last line has no line end (a write cut short by a kill, or another
// program's last line) gets its line end first. A write that fails part way (a full disk)
// keeps the whole lines it wrote, with their records, and cuts off the rest; false then,
// and when nothing could be written.
bool WriteLines(const std::string& log_path, const std::string& bytes,
                const std::vector<std::uint32_t>& starts, Written& out) {
    out = Written{};
    OpenPair files;
    if (!files.Open(log_path, platform::NormalisePath(IndexPath()))) return false;
    out.numbered = files.index_was_valid;
    out.device = files.log_stat.st_dev;
    out.inode = files.log_stat.st_ino;
    const std::string ending = MissingLineEnd(files.log.get(), files.log_length);
    out.lines_at = files.log_length + static_cast<std::int64_t>(ending.size());
    out.begins_at = files.log_length;
    // Step 3. The record after the last one; a damaged length rounds half to even.
    const auto k = static_cast<std::int64_t>(
        std::nearbyint(static_cast<double>(files.index_length) / 4.0 + 1.0));
    out.first_k = k;
    // Step 4. Where the lines begin, 1-based; positions are 32-bit, and a log that ends
    // past them could not be indexed whole.
    if (out.lines_at + static_cast<std::int64_t>(bytes.size()) > kEventsLogMostBytes) {
        out.ends_at = files.log_length;  // as it was: nothing is written
        RecordFailure({"Log full", kErrOverflow});
        return false;
    }
    const std::int64_t last_start = out.lines_at + 1 + starts.back();
    EventsLogIndexBuffer = static_cast<std::int32_t>(last_start);
    const auto first_position = static_cast<std::uint32_t>(out.lines_at + 1);
    const RecordsWritten records = WriteRecords(files, k, first_position, starts);
    int error = records.error;
    // They go to the log even when the index could not take their records: the index is
    // rebuilt from the log, never the other way round.
    const std::size_t written = WriteLogLines(files.log.get(), ending, bytes, error);
    if (written == bytes.size() && records.done) {
        // Both are written: the index is what it was before, plus these lines.
        const bool ok =
            !files.index_was_valid || PutRecord(files.index.get(), 1, k == 1 ? first_position : 1u);
        EventsLogStep(4);
        if (ok) {
            out.kept = starts.size();
            out.ends_at = out.lines_at + static_cast<std::int64_t>(bytes.size());
            // Step 7. Close the log, then the index, and stamp the index with the log's
            // time.
            CloseAndStamp(files, files.index_was_valid);
            EventsLogStep(5);
            return true;
        }
        error = errno;
    } else {
        EventsLogStep(4);
    }
    return KeepWholeLines(files, records, bytes, starts, written, error, out);
}

// Every line appended is marked with its roll: the roll's number times 8, plus 1 for
// the first line of a roll, or plus 2 for a line between rolls (numbered by the roll
// before it).
constexpr std::int64_t kFirstOfRoll = 1;
constexpr std::int64_t kBetweenRolls = 2;
constexpr std::int64_t kDropping = 4;  // only in the mark to come: the line is left out
constexpr std::int64_t kMarkFlags = 7;
// The roll whose lines are being appended, from BeginEventsLogRoll to EndEventsLogRoll.
// Its first line gives it a number of its own (`serial`), which tells it from another roll
// of the same number (a new session's).
struct RollNow {
    std::uint64_t serial = 0;
    // The mark of the next line once the roll has one: its number times 8. Before the
    // roll's first line kFirstOfRoll, between rolls kBetweenRolls (the number joins them
    // at the line, so a roll without lines costs nothing more), and kDropping added once
    // the roll lost a line (the rest of its lines go too).
    std::int64_t mark = kBetweenRolls;
};
std::uint64_t g_roll_serials = 0;
RollNow g_roll;

std::int64_t RollOf(std::int64_t mark) {
    return mark >> 3;
}
bool IsFirstOfRoll(std::int64_t mark) {
    return (mark & kFirstOfRoll) != 0;
}
bool IsBetweenRolls(std::int64_t mark) {
    return (mark & kBetweenRolls) != 0;
}
// The first roll a log holds whole when a line so marked is its first.
std::int64_t WholeFrom(std::int64_t mark) {
    return IsFirstOfRoll(mark) ? RollOf(mark) : RollOf(mark) + 1;
}

// Lines on their way to a log: their bytes, where each begins in them, their marks, and
// what the rolls' bookkeeping needs of them. A gap line, when there is one, comes first
// and is no roll's.
struct Lines {
    std::string bytes;
    std::vector<std::uint32_t> starts;
    std::vector<std::int64_t> marks;
    std::size_t first_event = 0;     // 1 after a gap line
    std::uint64_t first_serial = 0;  // the roll in progress before the first event
    std::int64_t last_first = -1;    // the last line that begins a roll, -1 none
    std::uint64_t last_first_serial = 0;
    std::int64_t lowest_first_roll = std::numeric_limits<std::int64_t>::max();

    void AddGap(const std::string& text, std::int64_t mark) {
        starts.push_back(static_cast<std::uint32_t>(bytes.size()));
        marks.push_back((mark & ~kFirstOfRoll) | kBetweenRolls);
        AddLogBytes(bytes, text);
        first_event = 1;
    }
    // The line added next begins the roll in progress.
    void NoteFirst(std::int64_t mark) {
        last_first = static_cast<std::int64_t>(starts.size());
        last_first_serial = g_roll.serial;
        lowest_first_roll = std::min(lowest_first_roll, RollOf(mark));
    }
    void Add(const std::string& line, std::int64_t mark) {
        starts.push_back(static_cast<std::uint32_t>(bytes.size()));
        marks.push_back(mark);
        AddLogBytes(bytes, line);
    }
};

// The lines appended but not yet written. A batch opens with a line written at once
// (which proves the files writable, so the caller hears of a missing folder or a full
// disk on the spot) and holds the lines after it for at most kHoldSeconds or kHoldBytes;
// every reader, mover, remover or renamer of the log writes them first.
struct Batch {
    bool open = false;
    std::string path;             // the log they belong to, normalised
    std::string given_path;       // EventsLogPath as it was then
    Lines lines;                  // the held lines
    std::int64_t roll_line = -1;  // the last line of the batch that is a roll line
    std::uint32_t since = 0;      // timeGetTime() at the first held line
    std::int64_t next_k = 0;      // the record the next held line is expected to get
    bool numbered = false;        // whether that is its line number (the index was the log's)
    // The log file as the batch's first line left it. Held lines belong to that file:
    // when it has gone, been replaced or cut short meanwhile, they went with it.
    dev_t device = 0;
    ino_t inode = 0;
    off_t length = 0;
};
Batch g_batch;

// Whether the held lines have waited their time, on the program's clock (which wraps).
bool HeldTooLong(std::uint32_t now) {
    return now - g_batch.since >= kHoldMs;
}

// Whether the held lines and `line` might take the log past its most bytes: the line is
// then written at once, after them, and a caller that can tell its loss hears of it.
bool HeldLinesReachLimit(const std::string& line) {
    const std::int64_t held = static_cast<std::int64_t>(g_batch.lines.bytes.size());
    return g_batch.length + held + static_cast<std::int64_t>(line.size()) + 2 > kEventsLogMostBytes;
}

// The first loss not yet taken.
bool g_lost = false;
EventsLogLoss g_loss;

// Lines lost to a failed write that the log does not yet say are missing: the log they
// belong to, the roll of the first (or, `after`, the roll the first came after, between
// rolls) and of the last of them, and why. The next line that reaches that log comes
// after a line that says so.
struct Gap {
    bool open = false;
    std::string path;
    std::int64_t first_roll = 0;
    bool after = false;
    std::int64_t last_roll = 0;
    std::string why;
};
Gap g_gap;

// Where the roll in progress begins in the log it is written to, once its first line is
// there: what a loss later in the roll cuts the log back to.
struct RollStart {
    std::uint64_t serial = 0;
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t offset = 0;   // of its first line, 0-based
    std::int64_t record = 0;   // the record of its first line
    std::int64_t ends_at = 0;  // where this program's last lines of it end
};
RollStart g_roll_start;

// The log in use as this program wrote it: the first roll whose events it holds whole
// (0: from the session's first, as far as this program knows: a log it found there).
struct LogInUse {
    std::string path;
    std::int64_t whole_from = 0;
};
LogInUse g_log;

// Takes the lines from a roll's first line on out of the log and their records out of
// the index: a roll that could not be written whole. The index that belonged to the log
// belongs to it after; one that did not stays stale.
// Only what this program wrote is cut: when another copy appended to the log since the
// roll began (the log no longer ends where this program's lines of the roll end), the
// log keeps what it holds and false says so.
bool CutLogBack(const std::string& log_path, const RollStart& at) {
    const std::string index_path = platform::NormalisePath(IndexPath());
    Fd log(platform::OpenLocked(log_path, O_RDWR, true));
    const bool index_was_valid = IndexMatchesLog(log_path);
    struct stat st {};
    if (!log || ::fstat(log.get(), &st) != 0 || st.st_dev != at.device || st.st_ino != at.inode ||
        st.st_size != at.ends_at || st.st_size < at.offset ||
        ::ftruncate(log.get(), static_cast<off_t>(at.offset)) != 0)
        return false;
    bool whole = false;
    if (index_was_valid) {
        Fd index(index_path, O_RDWR);
        whole = index && ::ftruncate(index.get(), static_cast<off_t>(4 * (at.record - 1))) == 0;
    }
    if (whole)
        StampIndex(log_path, index_path);
    else
        MarkIndexStale(log_path, index_path);
    return true;
}

// The lines of `lines` that WriteLines kept are in the log: the log in use and where the
// roll in progress begins, as they now are.
void NoteKept(const std::string& path, const Written& w, const Lines& lines) {
    const std::size_t first = lines.first_event;
    if (w.kept <= first) return;
    if (w.lines_at == 0 || (path != g_log.path && !g_log.path.empty()))
        g_log.whole_from = WholeFrom(lines.marks[first]);  // a new log, or another one
    else if (path != g_log.path)
        g_log.whole_from = 0;  // the log found in use: whole as far as known
    // A new session numbers its rolls from 1 again, and the log has them from there.
    if (w.kept == lines.marks.size() && lines.lowest_first_roll < g_log.whole_from)
        g_log.whole_from = lines.lowest_first_roll;
    g_log.path = path;
    const auto begun = static_cast<std::size_t>(lines.last_first);
    if (lines.last_first >= 0 && begun < w.kept)
        g_roll_start = {lines.last_first_serial,
                        path,
                        w.device,
                        w.inode,
                        w.lines_at + lines.starts[begun],
                        w.first_k + lines.last_first,
                        w.ends_at};
    else if (g_roll_start.path == path && g_roll_start.ends_at == w.begins_at)
        g_roll_start.ends_at = w.ends_at;  // more lines of the roll, right after its last
    else
        g_roll_start.ends_at = -1;  // another's lines came between: never cut back to it
}

// The last roll the log at `path` holds whole when the events after `whole` are lost:
// none when it holds nothing, or nothing of this program's but from a later roll on.
std::int64_t WholeInUse(const std::string& path, std::int64_t whole) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || st.st_size == 0) return 0;
    if (path == g_log.path) return whole >= g_log.whole_from ? whole : 0;
    return g_log.path.empty() ? whole : 0;
}

// WriteLines could not write all of `lines`: the roll the first lost line belongs to is
// lost whole (what of it reached the log is cut back, what comes after it in the roll is
// not written), and the gap and the loss say which rolls' events are missing.
void NoteLost(const std::string& path, Written& w, const Lines& lines) {
    const std::size_t first = lines.first_event;
    std::size_t lost = std::max(w.kept, first);
    std::int64_t cut = 0;
    if (!IsBetweenRolls(lines.marks[lost])) {
        std::size_t begun = lost;
        while (begun > first && !IsFirstOfRoll(lines.marks[begun])) --begun;
        if (IsFirstOfRoll(lines.marks[begun])) {
            // Its first lines are in the log, from these lines.
            if (begun < w.kept &&
                CutLogBack(path, {0, path, w.device, w.inode, w.lines_at + lines.starts[begun],
                                  w.first_k + static_cast<std::int64_t>(begun), w.ends_at})) {
                cut = static_cast<std::int64_t>(w.kept - begun);
                w.kept = lost = begun;
            }
        } else if (first == 0 && g_roll_start.serial == lines.first_serial &&
                   g_roll_start.path == path && g_roll_start.record > 0 &&
                   g_roll_start.ends_at == w.begins_at) {
            // Begun before these lines, which follow its last ones: its lines in the log
            // go, and the kept ones of these.
            RollStart at = g_roll_start;
            at.ends_at = w.ends_at;
            if (CutLogBack(path, at)) {
                cut = w.first_k + static_cast<std::int64_t>(w.kept) - g_roll_start.record;
                w.kept = lost = 0;
            }
        }
        if (cut > 0) {
            g_roll_start = RollStart{};
            const std::int64_t records = w.first_k + static_cast<std::int64_t>(w.kept) - 1;
            if (LatestRollLine > records)
                LatestRollLine = static_cast<std::int32_t>(std::max<std::int64_t>(records, 1));
        }
    }
    NoteKept(path, w, lines);
    const std::int64_t mark = lines.marks[lost];
    const std::string why = g_failure.description;
    if (!g_gap.open || g_gap.path != path)
        g_gap =
            Gap{true, path, RollOf(mark), IsBetweenRolls(mark), RollOf(lines.marks.back()), why};
    else
        g_gap.last_roll = RollOf(lines.marks.back());
    // The lines are the last appended: when the roll in progress has a line, it is among them.
    if ((g_roll.mark & kMarkFlags) == 0) g_roll.mark |= kDropping;
    if (g_lost) return;
    g_lost = true;
    g_loss.why = why;
    g_loss.number = g_failure.number;
    const std::int64_t whole =
        std::max<std::int64_t>(g_gap.after ? g_gap.first_roll : g_gap.first_roll - 1, 0);
    g_loss.last_roll = WholeInUse(path, whole);
    g_loss.first_roll = path == g_log.path && g_log.whole_from > 1 ? g_log.whole_from : 0;
    g_loss.lines_lost = static_cast<std::int64_t>(lines.marks.size() - lost) + cut;
}

// The line that says what is missing, before a line marked `next`: the rolls from the
// gap's first to the one before the next line's roll (to that roll itself for a line
// between rolls), or to the last with a lost line when that is later.
std::string GapLine(const Gap& gap, std::int64_t next) {
    const std::int64_t roll = RollOf(next);
    const std::int64_t first = gap.first_roll;
    const std::int64_t last = std::max(IsBetweenRolls(next) ? roll : roll - 1, gap.last_roll);
    const std::string from = "#" + std::to_string(first);
    const std::string to = "#" + std::to_string(last);
    std::string what;
    if (roll < first)  // a new session numbers its rolls from 1 again
        what = gap.after ? "Events after roll " + from + " are"
                         : "Events from roll " + from + " on are";
    else if (gap.after && first == 0)  // lines of the table before its first roll
        what = last <= 0 ? "Events before roll #1 are" : "Events up to roll " + to + " are";
    else if (gap.after)
        what = last <= first ? "Events after roll " + from + " are"
                             : "Events after roll " + from + " up to roll " + to + " are";
    else if (last <= first)
        what = "Events of roll " + from + " are";
    else
        what = "Events of rolls " + from + " to " + to + " are";
    return what + " not in this log: " + gap.why;
}

void FlushAtExit() {
    FlushEventsLog();
}

// A child process forked meanwhile starts with no batch: the lines it inherited are its
// parent's to write.
bool g_forked = false;

void TakeOverBatch() {
    static const bool registered = ::pthread_atfork(nullptr, nullptr, [] { g_forked = true; }) == 0;
    (void)registered;
    if (!g_forked) return;
    g_forked = false;
    g_batch = Batch{};
}

bool WriteHeldLines() {
    TakeOverBatch();
    g_batch.open = false;
    if (g_batch.lines.bytes.empty()) return true;
    Lines lines;
    std::swap(lines, g_batch.lines);
    const std::string path = g_batch.path;
    const std::int64_t roll_line = g_batch.roll_line;
    g_batch.roll_line = -1;
    struct stat now {};
    if (::stat(path.c_str(), &now) != 0 || now.st_dev != g_batch.device ||
        now.st_ino != g_batch.inode || now.st_size < g_batch.length)
        return true;
    Written w;
    const bool ok = WriteLines(path, lines.bytes, lines.starts, w);
    if (roll_line >= 0 && static_cast<std::size_t>(roll_line) < w.kept)
        NoteRollLine(w.numbered, w.first_k + roll_line);
    if (ok)
        NoteKept(path, w, lines);
    else
        NoteLost(path, w, lines);
    return ok;
}

}  // namespace

std::string EventsLogIndexPath() {
    return IndexPath();
}

bool IsEventsLogRollLine(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    return first != std::string_view::npos && line.substr(first, 4) == "Roll";
}

void BeginEventsLogRoll(std::int64_t roll) {
    EventsLogRoll = roll;
    g_roll.mark = kFirstOfRoll;
}

void EndEventsLogRoll() {
    g_roll.mark = kBetweenRolls;
}

bool AppendEventsLog(const std::string& line) {
    TakeOverBatch();
    const std::uint32_t now = timeGetTime();
    if (g_batch.open &&
        (g_batch.given_path != EventsLogPath || HeldTooLong(now) || HeldLinesReachLimit(line)))
        WriteHeldLines();
    // A roll that lost a line is lost whole: the rest of its lines are left out, and the
    // gap line after it names it.
    std::int64_t mark = g_roll.mark;
    if ((mark & kMarkFlags) != 0) [[unlikely]] {
        if ((mark & kDropping) != 0) {
            if (g_lost) ++g_loss.lines_lost;
            return !g_lost;
        }
        if ((mark & kFirstOfRoll) != 0) {
            g_roll.serial = ++g_roll_serials;
            g_roll.mark = EventsLogRoll * 8;  // the lines after it are the roll's own
            mark = g_roll.mark + kFirstOfRoll;
            if (g_batch.open) g_batch.lines.NoteFirst(mark);
        } else {
            mark = EventsLogRoll * 8 + kBetweenRolls;
        }
    }
    const bool roll = KeepLatestRollOnTop && IsEventsLogRollLine(line);
    if (!g_batch.open) {
        const std::string log_path = platform::NormalisePath(EventsLogPath);
        Lines lines;
        // After a lost write the log does not go on past its gap without a word.
        const bool gap = g_gap.open && g_gap.path == log_path;
        if (gap) lines.AddGap(GapLine(g_gap, mark), mark);
        lines.first_serial = g_roll.serial;
        if (IsFirstOfRoll(mark)) lines.NoteFirst(mark);
        lines.Add(line, mark);
        Written w;
        const bool ok = WriteLines(log_path, lines.bytes, lines.starts, w);
        // Whatever reached the log of the two stays; the line itself may not have.
        if (gap && w.kept > 0) g_gap.open = false;
        if (!ok) {
            NoteLost(log_path, w, lines);
            return false;
        }
        NoteKept(log_path, w, lines);
        const std::int64_t k = w.first_k + (gap ? 1 : 0);
        if (roll) NoteRollLine(w.numbered, k);
        static const bool registered = std::atexit(FlushAtExit) == 0;
        (void)registered;
        g_batch.open = true;
        g_batch.lines.first_serial = g_roll.serial;  // a roll its held lines may go on with
        g_batch.path = log_path;
        g_batch.given_path = EventsLogPath;
        g_batch.since = now;
        g_batch.next_k = k + 1;
        g_batch.numbered = w.numbered;
        struct stat written {};
        if (::stat(log_path.c_str(), &written) == 0) {
            g_batch.device = written.st_dev;
            g_batch.inode = written.st_ino;
            g_batch.length = written.st_size;
        }
        // Lines lost before this one are told until the loss is taken.
        return !g_lost;
    }
    if (roll) {
        g_batch.roll_line = static_cast<std::int64_t>(g_batch.lines.starts.size());
        NoteRollLine(g_batch.numbered, g_batch.next_k);
    }
    g_batch.lines.Add(line, mark);
    ++g_batch.next_k;
    if (g_batch.lines.bytes.size() >= kHoldBytes) WriteHeldLines();
    return !g_lost;
}

bool FlushEventsLog() {
    return WriteHeldLines();
}

bool TakeEventsLogLoss(EventsLogLoss& loss) {
    if (!g_lost) return false;
    loss = g_loss;
    g_lost = false;
    g_loss = EventsLogLoss{};
    return true;
}

bool FlushEventsLogIfDue() {
    TakeOverBatch();
    if (!g_batch.open || !HeldTooLong(timeGetTime())) return true;
    return WriteHeldLines();
}

bool MatchEventsLogIndexTime() {
    FlushEventsLog();
    return StampIndex(platform::NormalisePath(EventsLogPath), platform::NormalisePath(IndexPath()));
}

bool EventsLogIndexIsValid() {
    FlushEventsLog();
    return IndexMatchesLog(platform::NormalisePath(EventsLogPath));
}

// The variables above back to their values at start-up.
void ResetEventsLogState() {
    FlushEventsLog();
    ZeroFill(EventsLogLine);
    ZeroFill(LogSectionHeader);
    EventsLogWindowOpen = false;
    EventsLogIndexBuffer = 0;
    LatestRollLine = 1;
    LatestRollLineUnknown = false;
    EventsLogRoll = 0;
    g_gap = Gap{};
    g_roll = RollNow{};
    g_roll_start = RollStart{};
    g_log = LogInUse{};
    g_lost = false;
    g_loss = EventsLogLoss{};
}

}  // namespace marlowen

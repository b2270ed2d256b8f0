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

bool IsRollLine(const std::string& line) {
    std::size_t first = line.find_first_not_of(' ');
    return first != std::string::npos && line.compare(first, 4, "Roll") == 0;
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
    return AppPath + "Events Log.ref";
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

// What WriteLines did with the lines it was given.
struct Written {
    std::int64_t first_k = 0;  // the record of the first line
    std::size_t kept = 0;      // the lines, from the first, that are in the log now
};

// Writes `bytes` (whole lines, each ending CR LF; `starts` their offsets in it) at the
// end of the log at `log_path`, and their records to the index, in the order that keeps
// the pair safe from a kill at any point: record 1 goes to 0 (stale whatever the times
// say), then the records, then the lines in one write, then record 1 back, then the
// stamp. A log whose last line has no line end (a write cut short by a kill, or another
// program's last line) gets its line end first. A write that fails part way (a full disk) keeps the
// whole lines it wrote, with their records, and cuts off the rest; false then, and when nothing
// could be written.
bool WriteLines(const std::string& log_path, const std::string& bytes,
                const std::vector<std::uint32_t>& starts, Written& out) {
    out = Written{};
    const std::string index_path = platform::NormalisePath(IndexPath());
    // Step 1. The log, for appending, held by this writer alone until its lines and
    // records are in: another copy of the program that appends to it waits, so neither
    // writes over the other's lines or records, nor cuts them off.
    Fd log(platform::OpenLocked(log_path, O_RDWR | O_APPEND | O_CREAT, true));
    if (!log) {
        RecordErrno(errno);
        return false;
    }
    // The lock lasts till the index is stamped, after the log is closed below.
    const Fd held(::fcntl(log.get(), F_DUPFD_CLOEXEC, 0));
    // An index that did not belong to the log before these lines does not belong to it
    // after; it must stay recognisably stale until the viewer rebuilds it.
    const bool index_was_valid = IndexIsFresh(log_path, index_path) || IndexMatchesLog(log_path);
    // Step 2. The index, created empty when missing.
    Fd index(index_path, O_RDWR | O_CREAT);
    if (!index) {
        RecordErrno(errno);
        return false;
    }
    auto index_length = FdLength(index.get());
    auto log_length = FdLength(log.get());
    if (!index_length || !log_length) {
        RecordErrno(errno);
        return false;
    }
    // A last line without its line end would run into the first of these lines: it is
    // ended first. Its record, if the index has it, stays right.
    std::string ending;
    if (*log_length > 0) {
        char last = '\n';
        if (::pread(log.get(), &last, 1, static_cast<off_t>(*log_length - 1)) == 1 && last != '\n')
            ending = last == '\r' ? "\n" : "\r\n";
    }
    const auto lines_at = *log_length + static_cast<std::int64_t>(ending.size());
    // Step 3. The record after the last one; a damaged length rounds half to even.
    const auto k =
        static_cast<std::int64_t>(std::nearbyint(static_cast<double>(*index_length) / 4.0 + 1.0));
    out.first_k = k;
    // Step 4. Where the lines begin, 1-based; positions are 32-bit.
    const std::int64_t last_start = lines_at + 1 + starts.back();
    if (last_start > std::numeric_limits<std::int32_t>::max()) {
        RecordFailure({"Overflow", kErrOverflow});
        return false;
    }
    EventsLogIndexBuffer = static_cast<std::int32_t>(last_start);
    const auto first_position = static_cast<std::uint32_t>(lines_at + 1);
    const std::int64_t old_index_length = *index_length;
    char old_first[4] = {0, 0, 0, 0};
    const bool had_first = old_index_length >= 4 && ::pread(index.get(), old_first, 4, 0) == 4;
    const bool marked = PutRecord(index.get(), 1, 0);
    EventsLogStep(1);
    // Step 4 (continued). The new records, after record 1 when the index was empty.
    std::string records;
    records.reserve(4 * starts.size());
    for (std::size_t i = k == 1 ? 1 : 0; i < starts.size(); ++i)
        AddRecord(records, first_position + starts[i]);
    const std::int64_t records_at = 4 * (k == 1 ? 1 : k - 1);
    const bool recorded = marked && WriteAll(index.get(), records.data(), records.size(),
                                             records_at) == records.size();
    int error = recorded ? 0 : errno;
    EventsLogStep(2);
    // Step 5. The lines with their CR LF, in one write. They go to the log even when the
    // index could not take their records: the index is rebuilt from the log, never the
    // other way round.
    std::size_t written = 0;
    if (ending.empty()) {
        written = WriteAll(log.get(), bytes.data(), bytes.size(), -1);
    } else {
        const std::string all = ending + bytes;
        written = WriteAll(log.get(), all.data(), all.size(), -1);
        written = written >= ending.size() ? written - ending.size() : 0;
        if (written == 0 && !error) error = errno;
    }
    const bool lines_written = written == bytes.size();
    if (!lines_written && !error) error = errno;
    EventsLogStep(3);
    if (lines_written && recorded) {
        // Both are written: the index is what it was before, plus these lines.
        bool ok = true;
        if (index_was_valid) ok = PutRecord(index.get(), 1, k == 1 ? first_position : 1u);
        EventsLogStep(4);
        if (ok) {
            out.kept = starts.size();
            // Step 7. Close the log, then the index, and stamp the index with the log's
            // time.
            log.Close();
            index.Close();
            if (index_was_valid)
                StampIndex(log_path, index_path);
            else
                MarkIndexStale(log_path, index_path);
            EventsLogStep(5);
            return true;
        }
        error = errno;
    } else {
        EventsLogStep(4);
    }
    // The write failed part way: the whole lines that reached the log stay, with their
    // records; a line cut short goes, so the next line starts on a line of its own.
    while (out.kept < starts.size() &&
           (out.kept + 1 < starts.size() ? starts[out.kept + 1] : bytes.size()) <= written)
        ++out.kept;
    const std::size_t kept_bytes = out.kept < starts.size() ? starts[out.kept] : bytes.size();
    if (out.kept < starts.size() &&
        ::ftruncate(log.get(), static_cast<off_t>(
                                   written > 0 ? lines_at + static_cast<std::int64_t>(kept_bytes)
                                               : *log_length)) != 0) {
        // A log that cannot be cut (a device) keeps what it holds.
    }
    log.Close();
    if (out.kept == starts.size()) {
        // Every line is in the log; only the index missed some: it is rebuilt from the log.
        index.Close();
        MarkIndexStale(log_path, index_path);
        return true;
    }
    RecordErrno(error ? error : ENOSPC);
    if (recorded && index_was_valid && out.kept > 0) {
        // The index of the lines kept, whole again.
        const std::int64_t length =
            records_at + 4 * static_cast<std::int64_t>(out.kept) - (k == 1 ? 4 : 0);
        const bool whole = ::ftruncate(index.get(), static_cast<off_t>(length)) == 0 &&
                           PutRecord(index.get(), 1, k == 1 ? first_position : 1u);
        index.Close();
        if (whole)
            StampIndex(log_path, index_path);
        else
            MarkIndexStale(log_path, index_path);
        return false;
    }
    if (out.kept == 0) {
        // Nothing of these lines is in the log: the index goes back to what it was, and
        // belongs to the log as before when it did.
        if (had_first) WriteAll(index.get(), old_first, 4, 0);
        const bool back = ::ftruncate(index.get(), static_cast<off_t>(old_index_length)) == 0;
        index.Close();
        if (back && index_was_valid) StampIndex(log_path, index_path);
        return false;
    }
    // Lines are in the log that the index does not hold: record 1 stays 0.
    index.Close();
    MarkIndexStale(log_path, index_path);
    return false;
}

// The lines appended but not yet written. A batch opens with a line written at once
// (which proves the files writable, so the caller hears of a missing folder or a full
// disk on the spot) and holds the lines after it for at most kHoldSeconds or kHoldBytes;
// every reader, mover, remover or renamer of the log writes them first.
struct Batch {
    bool open = false;
    std::string path;        // the log they belong to, normalised
    std::string given_path;  // EventsLogPath as it was then
    std::string bytes;
    std::vector<std::uint32_t> starts;
    std::vector<std::int64_t> rolls;  // EventsLogRoll as each line was appended
    std::int64_t roll_line = -1;      // the last line of the batch that is a roll line
    std::uint32_t since = 0;          // timeGetTime() at the first held line
    std::int64_t next_k = 0;          // the record the next held line is expected to get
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

// The first loss not yet taken.
bool g_lost = false;
EventsLogLoss g_loss;

// Lines lost to a failed write that the log does not yet say are missing: the log they
// belong to, the rolls of the first and of the last of them, and why. The next line that
// reaches that log comes after a line that says so.
struct Gap {
    bool open = false;
    std::string path;
    std::int64_t first_roll = 0;
    std::int64_t last_roll = 0;
    std::string why;
};
Gap g_gap;

// Lines of roll `roll` lost to the log at `path`: the gap opens, or reaches that roll.
void WidenGap(const std::string& path, std::int64_t first, std::int64_t last,
              const std::string& why) {
    if (!g_gap.open || g_gap.path != path) {
        g_gap = Gap{true, path, first, last, why};
        return;
    }
    g_gap.last_roll = last;
}

// After WriteLines on the log at `path`: when some of the lines, which belong to `rolls`,
// are not in it, the loss and the gap it leaves.
void NoteWritten(const std::string& path, const Written& w, const std::vector<std::int64_t>& rolls,
                 bool ok) {
    if (ok) return;
    const std::string why = g_failure.description;
    WidenGap(path, rolls[w.kept], rolls.back(), why);
    if (g_lost) return;
    g_lost = true;
    g_loss.why = why;
    g_loss.number = g_failure.number;
    g_loss.last_roll = std::max<std::int64_t>(g_gap.first_roll - 1, 0);
    g_loss.lines_lost = static_cast<std::int64_t>(rolls.size() - w.kept);
}

// The line that says what is missing, before a line of roll `roll`: the rolls from the
// first with a lost line to the one before `roll`, or to the last with a lost line when
// that is `roll` itself.
std::string GapLine(const Gap& gap, std::int64_t roll) {
    const std::int64_t first = gap.first_roll;
    const std::int64_t last = std::max(roll - 1, gap.last_roll);
    std::string what;
    if (roll < first)  // a new session numbers its rolls from 1 again
        what = "Events from roll #" + std::to_string(first) + " on are";
    else if (first == 0)  // lines of the table before its first roll
        what = last <= 0 ? "Events before roll #1 are"
                         : "Events up to roll #" + std::to_string(last) + " are";
    else if (last <= first)
        what = "Events of roll #" + std::to_string(first) + " are";
    else
        what =
            "Events of rolls #" + std::to_string(first) + " to #" + std::to_string(last) + " are";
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
    if (g_batch.bytes.empty()) return true;
    std::string bytes, path;
    std::vector<std::uint32_t> starts;
    std::vector<std::int64_t> rolls;
    bytes.swap(g_batch.bytes);
    starts.swap(g_batch.starts);
    rolls.swap(g_batch.rolls);
    path = g_batch.path;
    const std::int64_t roll_line = g_batch.roll_line;
    g_batch.roll_line = -1;
    struct stat now {};
    if (::stat(path.c_str(), &now) != 0 || now.st_dev != g_batch.device ||
        now.st_ino != g_batch.inode || now.st_size < g_batch.length)
        return true;
    Written w;
    const bool ok = WriteLines(path, bytes, starts, w);
    NoteWritten(path, w, rolls, ok);
    if (roll_line >= 0 && static_cast<std::size_t>(roll_line) < w.kept)
        LatestRollLine = static_cast<std::int32_t>(w.first_k + roll_line);
    return ok;
}

}  // namespace

std::string EventsLogIndexPath() {
    return IndexPath();
}

bool AppendEventsLog(const std::string& line) {
    TakeOverBatch();
    const std::uint32_t now = timeGetTime();
    if (g_batch.open && (g_batch.given_path != EventsLogPath || HeldTooLong(now))) WriteHeldLines();
    const bool roll = KeepLatestRollOnTop && IsRollLine(line);
    if (!g_batch.open) {
        const std::string log_path = platform::NormalisePath(EventsLogPath);
        std::string bytes;
        std::vector<std::uint32_t> starts{0};
        // After a lost write the log does not go on past its gap without a word.
        const bool gap = g_gap.open && g_gap.path == log_path;
        if (gap) {
            AddLogBytes(bytes, GapLine(g_gap, EventsLogRoll));
            starts.push_back(static_cast<std::uint32_t>(bytes.size()));
        }
        AddLogBytes(bytes, line);
        Written w;
        const bool ok = WriteLines(log_path, bytes, starts, w);
        if (!ok) {
            // Whatever reached the log of the two stays; the line itself did not.
            if (gap && w.kept > 0) g_gap.open = false;
            NoteWritten(log_path, w, std::vector<std::int64_t>(starts.size(), EventsLogRoll), ok);
            return false;
        }
        if (gap) g_gap.open = false;
        const std::int64_t k = w.first_k + (gap ? 1 : 0);
        if (roll) LatestRollLine = static_cast<std::int32_t>(k);
        static const bool registered = std::atexit(FlushAtExit) == 0;
        (void)registered;
        g_batch.open = true;
        g_batch.path = log_path;
        g_batch.given_path = EventsLogPath;
        g_batch.since = now;
        g_batch.next_k = k + 1;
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
        g_batch.roll_line = static_cast<std::int64_t>(g_batch.starts.size());
        LatestRollLine = static_cast<std::int32_t>(g_batch.next_k);
    }
    g_batch.starts.push_back(static_cast<std::uint32_t>(g_batch.bytes.size()));
    g_batch.rolls.push_back(EventsLogRoll);
    AddLogBytes(g_batch.bytes, line);
    ++g_batch.next_k;
    if (g_batch.bytes.size() >= kHoldBytes) WriteHeldLines();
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
    EventsLogRoll = 0;
    g_gap = Gap{};
    g_lost = false;
    g_loss = EventsLogLoss{};
}

}  // namespace marlowen

#include "game/events_log.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>

#include "base/errors.h"
#include "base/text_codec.h"
#include "base/zero_fill.h"
#include "game/state.h"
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

void RecordErrno(int error, const std::string& where) {
    // A missing folder on the way is what the user knows as a path not found.
    const std::error_code code(error, std::generic_category());
    const FileError e = code == std::errc::no_such_file_or_directory
                            ? FileError{"Path not found", kErrPathNotFound}
                            : DescribeFileError(code);
    RecordError(e.description, e.number, where);
}

// Opens the file for reading and writing in place, creating it empty when missing.
File OpenForUpdate(const std::string& path) {
    File f(std::fopen(path.c_str(), "r+b"));
    if (!f && errno == ENOENT) {
        File create(std::fopen(path.c_str(), "ab"));
        if (!create) return nullptr;
        create.reset();
        f.reset(std::fopen(path.c_str(), "r+b"));
    }
    return f;
}

std::optional<std::int64_t> FileLength(std::FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) return std::nullopt;
    off_t length = ftello(f);
    if (length < 0) return std::nullopt;
    return static_cast<std::int64_t>(length);
}

// The line as one line of the log: Windows-1252, and a line break inside it would split
// it in two for every reader and put the index out of step, so it becomes a blank.
std::string LogBytes(const std::string& line) {
    std::string bytes = Utf8ToCp1252(line);
    for (char& c : bytes)
        if (c == '\r' || c == '\n') c = ' ';
    bytes += "\r\n";
    return bytes;
}

bool IsRollLine(const std::string& line) {
    std::size_t first = line.find_first_not_of(' ');
    return first != std::string::npos && line.compare(first, 4, "Roll") == 0;
}

bool ReadAt(std::FILE* f, std::int64_t offset, void* buffer, std::size_t size) {
    return fseeko(f, static_cast<off_t>(offset), SEEK_SET) == 0 &&
           std::fread(buffer, 1, size, f) == size;
}

// Writes record k (1-based) and hands it to the system.
bool WriteRecord(std::FILE* f, std::int64_t k, std::uint32_t v) {
    const unsigned char record[4] = {
        static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
        static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    return fseeko(f, static_cast<off_t>(4 * (k - 1)), SEEK_SET) == 0 &&
           std::fwrite(record, 1, 4, f) == 4 && std::fflush(f) == 0;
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
// line: its only line feed is the one that ends it, after a carriage return.
bool IsOneLastLine(std::FILE* log, std::int64_t start, std::int64_t length) {
    if (length - start < 2) return false;
    char end[2];
    if (!ReadAt(log, length - 2, end, 2) || end[0] != '\r' || end[1] != '\n') return false;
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
void MarkIndexStale(const std::string& log_path, const std::string& index_path) {
    std::error_code ec;
    auto log_time = fs::last_write_time(log_path, ec);
    if (!ec) fs::last_write_time(index_path, log_time - std::chrono::seconds(1), ec);
}

}  // namespace

std::string EventsLogIndexPath() {
    return AppPath + "Events Log.ref";
}

bool AppendEventsLog(const std::string& line) {
    const std::string index_path = platform::NormalisePath(EventsLogIndexPath());
    const std::string log_path = platform::NormalisePath(EventsLogPath);
    // An index that did not belong to the log before this line does not belong to it
    // after; it must stay recognisably stale until the viewer rebuilds it.
    const bool index_was_valid = IndexIsFresh(log_path, index_path) || EventsLogIndexIsValid();

    // Step 1. The index, created empty when missing.
    File index = OpenForUpdate(index_path);
    if (!index) {
        RecordErrno(errno, kWhere);
        return false;
    }
    // Step 2. The log, for appending.
    File log(std::fopen(log_path.c_str(), "ab"));
    if (!log) {
        RecordErrno(errno, kWhere);
        return false;
    }
    auto index_length = FileLength(index.get());
    auto log_length = FileLength(log.get());
    if (!index_length || !log_length) {
        RecordErrno(errno, kWhere);
        return false;
    }
    // Step 3. The record after the last one; a damaged length rounds half to even.
    const auto k =
        static_cast<std::int64_t>(std::nearbyint(static_cast<double>(*index_length) / 4.0 + 1.0));
    // Step 4. Where the new line begins, 1-based; positions are 32-bit.
    if (*log_length + 1 > std::numeric_limits<std::int32_t>::max()) {
        RecordError("Overflow", kErrOverflow, kWhere);
        return false;
    }
    EventsLogIndexBuffer = static_cast<std::int32_t>(*log_length + 1);
    // Record 1 of a true index is always 1: while it reads 0 the index is judged stale
    // whatever the file times say, so a process killed at any point of the writes below
    // leaves an index the check refuses, unless it is whole. It goes back to 1 only after
    // the record and the line are both written, and only when the index was valid before.
    const std::int64_t old_index_length = *index_length;
    unsigned char old_first[4] = {0, 0, 0, 0};
    const bool had_first = old_index_length >= 4 && ReadAt(index.get(), 0, old_first, 4);
    bool ok = WriteRecord(index.get(), 1, 0);
    EventsLogStep(1);
    // Step 4 (continued). The new record.
    if (ok && k != 1)
        ok = WriteRecord(index.get(), k, static_cast<std::uint32_t>(EventsLogIndexBuffer));
    EventsLogStep(2);
    // Step 5. The line and its CR LF.
    const std::string bytes = LogBytes(line);
    ok = ok && std::fwrite(bytes.data(), 1, bytes.size(), log.get()) == bytes.size() &&
         std::fflush(log.get()) == 0;
    EventsLogStep(3);
    // Both are written: the index is what it was before, plus this line.
    if (ok && index_was_valid)
        ok = WriteRecord(index.get(), 1,
                         k == 1 ? static_cast<std::uint32_t>(EventsLogIndexBuffer) : 1u);
    EventsLogStep(4);
    if (!ok) {
        // Neither file may keep half an event: both go back to their old lengths, and
        // record 1 to what it held.
        RecordErrno(errno, kWhere);
        log.reset();
        std::error_code ignored;
        fs::resize_file(log_path, static_cast<std::uintmax_t>(*log_length), ignored);
        if (had_first && fseeko(index.get(), 0, SEEK_SET) == 0) {
            std::fwrite(old_first, 1, 4, index.get());
            std::fflush(index.get());
        }
        index.reset();
        fs::resize_file(index_path, static_cast<std::uintmax_t>(old_index_length), ignored);
        return false;
    }
    // Step 6. The viewer keeps the latest roll line on top of its page.
    if (KeepLatestRollOnTop && IsRollLine(line)) LatestRollLine = static_cast<std::int32_t>(k);
    // Step 7. Close the log, then the index, and stamp the index with the log's time.
    log.reset();
    index.reset();
    if (index_was_valid)
        MatchEventsLogIndexTime();
    else
        MarkIndexStale(log_path, index_path);
    EventsLogStep(5);
    return true;
}

bool MatchEventsLogIndexTime() {
    std::error_code ec;
    const fs::path log_path = platform::NormalisePath(EventsLogPath);
    const fs::path index_path = platform::NormalisePath(EventsLogIndexPath());
    auto log_time = fs::last_write_time(log_path, ec);
    if (ec || !fs::is_regular_file(index_path, ec)) return false;
    fs::last_write_time(index_path, log_time, ec);
    return !ec;
}

bool EventsLogIndexIsValid() {
    std::error_code ec;
    const std::string log_path = platform::NormalisePath(EventsLogPath);
    const std::string index_path = platform::NormalisePath(EventsLogIndexPath());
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
        char end[2];
        if (start < 2 || !ReadAt(log.get(), start - 2, end, 2) || end[0] != '\r' || end[1] != '\n')
            return false;
    }
    return IsOneLastLine(log.get(), start, *log_length);
}

// The variables above back to their values at start-up.
void ResetEventsLogState() {
    ZeroFill(EventsLogLine);
    ZeroFill(LogSectionHeader);
    EventsLogWindowOpen = false;
    EventsLogIndexBuffer = 0;
    LatestRollLine = 1;
}

}  // namespace marlowen

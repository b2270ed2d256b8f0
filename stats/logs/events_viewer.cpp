#include "stats/logs/events_viewer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#include "base/errors.h"
#include "base/text_codec.h"
#include "game/events_log.h"
#include "platform/file_locks.h"
#include "platform/files.h"
#include "platform/safe_save.h"

namespace marlowen {

namespace {

constexpr std::size_t kChunk = 1 << 22;

class ReadOnlyLog {
  public:
    explicit ReadOnlyLog(const std::string& path)
        : fd_(::open(platform::NormalisePath(path).c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~ReadOnlyLog() {
        if (fd_ >= 0) ::close(fd_);
    }
    ReadOnlyLog(const ReadOnlyLog&) = delete;
    ReadOnlyLog& operator=(const ReadOnlyLog&) = delete;
    int get() const { return fd_; }
    std::int64_t Size() const {
        struct stat st {};
        return fd_ >= 0 && ::fstat(fd_, &st) == 0 ? static_cast<std::int64_t>(st.st_size) : -1;
    }
    // Reads what there is of [offset, offset + size).
    std::size_t Read(std::int64_t offset, char* out, std::size_t size) const {
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = ::pread(fd_, out + done, size - done,
                                      static_cast<off_t>(offset) + static_cast<off_t>(done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        return done;
    }

  private:
    int fd_;
};

void Lower(char* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] >= 'A' && p[i] <= 'Z') p[i] = static_cast<char>(p[i] + ('a' - 'A'));
}

std::uint32_t Record(const char* p) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(p[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(p[3])) << 24;
}

// The last roll line (IsEventsLogRollLine) of the bytes fed to it a line at a time,
// across the pieces the log is read in: blanks, then "Roll".
class LastRollLine {
  public:
    void LineBegins() { matched_ = 0; }
    void Take(char c, std::int64_t line) {
        if (matched_ < 0 || (matched_ == 0 && c == ' ')) return;
        if (c != kWord[matched_]) {
            matched_ = -1;
        } else if (++matched_ == 4) {
            last_ = line;
            matched_ = -1;
        }
    }
    std::int64_t last() const { return last_; }  // 0 when no line is one

  private:
    static constexpr char kWord[] = "Roll";
    int matched_ = -1;  // of kWord on the line, -1 once it is not a roll line
    std::int64_t last_ = 0;
};

// The line starts of the log from `from` to its end: `at_line_start` tells whether
// `from` begins a line. `rolls`, when given, follows the roll lines.
bool ScanLineStarts(const ReadOnlyLog& log, std::int64_t from, std::int64_t end,
                    bool& at_line_start, std::vector<std::uint32_t>& starts,
                    const EventsLogProgress& progress, std::int64_t total, LastRollLine* rolls) {
    std::string chunk(kChunk, '\0');
    for (std::int64_t at = from; at < end;) {
        const std::size_t want = static_cast<std::size_t>(
            std::min<std::int64_t>(static_cast<std::int64_t>(kChunk), end - at));
        const std::size_t got = log.Read(at, chunk.data(), want);
        if (got == 0) return false;
        if (rolls) {
            for (std::size_t i = 0; i < got; ++i) {
                if (at_line_start) {
                    starts.push_back(
                        static_cast<std::uint32_t>(at + static_cast<std::int64_t>(i) + 1));
                    rolls->LineBegins();
                }
                rolls->Take(chunk[i], static_cast<std::int64_t>(starts.size()));
                at_line_start = chunk[i] == '\n';
            }
        } else {
            for (std::size_t i = 0; i < got; ++i) {
                if (at_line_start)
                    starts.push_back(
                        static_cast<std::uint32_t>(at + static_cast<std::int64_t>(i) + 1));
                at_line_start = chunk[i] == '\n';
            }
        }
        at += static_cast<std::int64_t>(got);
        if (progress && !progress(static_cast<double>(at) /
                                  static_cast<double>(std::max<std::int64_t>(total, 1))))
            return false;
    }
    return true;
}

std::vector<std::uint32_t> LoadIndex(std::int64_t lines) {
    std::vector<std::uint32_t> index;
    ReadOnlyLog f(EventsLogIndexPath());
    if (f.get() < 0) return index;
    std::string bytes(static_cast<std::size_t>(lines) * 4, '\0');
    const std::size_t got = f.Read(0, bytes.data(), bytes.size());
    index.reserve(got / 4);
    for (std::size_t i = 0; i + 4 <= got; i += 4) index.push_back(Record(bytes.data() + i));
    return index;
}

}  // namespace

std::int64_t BuildEventsLogIndex(const EventsLogProgress& progress) {
    FlushEventsLog();  // every line appended so far is in the file
    ReadOnlyLog log(EventsLogPath);
    if (log.get() < 0) {
        RecordError(DescribeFileError({errno, std::generic_category()}).description,
                    kErrPathNotFound, "BuildEventsLogIndex");
        return -1;
    }
    std::vector<std::uint32_t> starts;
    bool at_line_start = true;
    std::int64_t scanned = 0;
    std::int64_t size = log.Size();
    if (size > kEventsLogMostBytes) {
        RecordError("Overflow", kErrOverflow, "BuildEventsLogIndex");
        return -1;
    }
    // A roll line written while the index was not the log's has no line number yet.
    LastRollLine rolls;
    LastRollLine* const find_roll = LatestRollLineUnknown ? &rolls : nullptr;
    if (!ScanLineStarts(log, 0, size, at_line_start, starts, progress, size, find_roll)) return -1;
    scanned = size;
    // Lines appended while the progress let the program run: caught up with no further
    // turn of the program, and with the log held against the writers of other copies, so
    // none can come between this and the stamp. A log that another process holds past
    // the wait (a copy stopped in the middle of its write) gets no index: one stamped as
    // the log's now would miss the lines and records that copy writes when it goes on.
    // The old index stands, for a later rebuild.
    const platform::HeldLock reading(platform::OpenLocked(EventsLogPath, O_RDONLY, false));
    if (!reading.held()) {
        const FileError fe = DescribeFileError({errno, std::generic_category()});
        RecordError(fe.description, fe.number, "BuildEventsLogIndex");
        return -1;
    }
    for (size = log.Size(); size > scanned; size = log.Size()) {
        if (!ScanLineStarts(log, scanned, size, at_line_start, starts, {}, size, find_roll))
            return -1;
        scanned = size;
    }
    std::string bytes(starts.size() * 4, '\0');
    for (std::size_t k = 0; k < starts.size(); ++k)
        for (std::size_t b = 0; b < 4; ++b)
            bytes[4 * k + b] = static_cast<char>((starts[k] >> (8 * b)) & 0xFF);
    if (std::error_code e = platform::SaveFile(EventsLogIndexPath(), bytes)) {
        const FileError fe = DescribeFileError(e);
        RecordError(fe.description, fe.number, "BuildEventsLogIndex");
        return -1;
    }
    MatchEventsLogIndexTime();
    if (find_roll) {
        if (rolls.last() > 0) LatestRollLine = static_cast<std::int32_t>(rolls.last());
        LatestRollLineUnknown = false;
    }
    return static_cast<std::int64_t>(starts.size());
}

std::int64_t EventsLogIndexLines() {
    FlushEventsLog();  // every line appended so far is in the file
    ReadOnlyLog f(EventsLogIndexPath());
    const std::int64_t size = f.Size();
    return size < 0 ? 0 : size / 4;
}

std::vector<std::string> ReadEventsLogLines(std::int64_t first, std::int64_t n) {
    FlushEventsLog();  // every line appended so far is in the file
    std::vector<std::string> lines;
    const std::int64_t count = EventsLogIndexLines();
    if (first < 1 || n <= 0 || first > count) return lines;
    const std::int64_t last = std::min(count, first + n - 1);
    ReadOnlyLog index(EventsLogIndexPath());
    ReadOnlyLog log(EventsLogPath);
    if (index.get() < 0 || log.get() < 0) return lines;
    // One more record than the lines: where the line after the last begins.
    const std::int64_t records = std::min(count, last + 1) - first + 1;
    std::string raw(static_cast<std::size_t>(records) * 4, '\0');
    if (index.Read((first - 1) * 4, raw.data(), raw.size()) != raw.size()) return lines;
    const std::int64_t log_size = log.Size();
    const std::int64_t begin = Record(raw.data()) - 1;
    const std::int64_t end = last < count ? Record(raw.data() + raw.size() - 4) - 1 : log_size;
    if (begin < 0 || end < begin || end > log_size) return lines;
    std::string bytes(static_cast<std::size_t>(end - begin), '\0');
    bytes.resize(log.Read(begin, bytes.data(), bytes.size()));
    for (std::int64_t k = first; k <= last; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - first);
        const std::int64_t a = Record(raw.data() + 4 * i) - 1 - begin;
        const std::int64_t b = k < last || last < count
                                   ? Record(raw.data() + 4 * (i + 1)) - 1 - begin
                                   : static_cast<std::int64_t>(bytes.size());
        if (a < 0 || b < a || b > static_cast<std::int64_t>(bytes.size())) break;
        std::string_view line(bytes.data() + a, static_cast<std::size_t>(b - a));
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        lines.push_back(Cp1252ToUtf8(line));
    }
    return lines;
}

std::int64_t FindInEventsLog(const std::string& text, std::int64_t from, int direction,
                             std::int64_t lines, const EventsLogProgress& progress) {
    FlushEventsLog();  // every line appended so far is in the file
    if (lines <= 0 || text.empty()) return 0;
    std::string needle = Utf8ToCp1252(text);
    Lower(needle.data(), needle.size());
    const std::vector<std::uint32_t> index = LoadIndex(lines);
    ReadOnlyLog log(EventsLogPath);
    if (log.get() < 0 || index.empty()) return 0;
    lines = static_cast<std::int64_t>(index.size());
    const std::int64_t log_size = log.Size();
    from = std::clamp<std::int64_t>(from, 1, lines);
    auto start_of = [&](std::int64_t k) {  // 0-based byte where line k begins
        return k > lines ? log_size
                         : static_cast<std::int64_t>(index[static_cast<std::size_t>(k - 1)]) - 1;
    };
    auto line_at = [&](std::int64_t byte) {  // the line holding the byte
        const auto it =
            std::upper_bound(index.begin(), index.end(), static_cast<std::uint32_t>(byte + 1));
        return static_cast<std::int64_t>(it - index.begin());
    };
    std::string chunk;
    std::int64_t done = 0;
    // Searches lines a..b for the first (forward) or last hit, in pieces of whole lines.
    auto search = [&](std::int64_t a, std::int64_t b, bool forward) -> std::int64_t {
        const std::int64_t step = static_cast<std::int64_t>(kChunk);
        while (a <= b) {
            std::int64_t k, e;
            if (forward) {
                k = a;
                e = std::clamp<std::int64_t>(line_at(start_of(k) + step) - 1, k, b);
            } else {
                e = b;
                k = std::clamp<std::int64_t>(
                    line_at(std::max<std::int64_t>(start_of(e + 1) - step, 0)) + 1, a, e);
            }
            const std::int64_t p0 = start_of(k), p1 = std::min(start_of(e + 1), log_size);
            chunk.resize(static_cast<std::size_t>(std::max<std::int64_t>(p1 - p0, 0)));
            chunk.resize(log.Read(p0, chunk.data(), chunk.size()));
            Lower(chunk.data(), chunk.size());
            const std::size_t hit = forward ? chunk.find(needle) : chunk.rfind(needle);
            if (hit != std::string::npos) return line_at(p0 + static_cast<std::int64_t>(hit));
            done += p1 - p0;
            if (progress && !progress(static_cast<double>(done) /
                                      static_cast<double>(std::max<std::int64_t>(log_size, 1))))
                return -1;
            if (forward)
                a = e + 1;
            else
                b = k - 1;
        }
        return 0;
    };
    std::int64_t found = 0;
    if (direction >= 0) {
        found = search(from + 1, lines, true);
        if (found == 0) found = search(1, from, true);
    } else {
        found = search(1, from - 1, false);
        if (found == 0) found = search(from, lines, false);
    }
    return found;
}

namespace {

std::int64_t RoundHalfEven(double v) {
    return static_cast<std::int64_t>(std::nearbyint(v));
}

}  // namespace

std::int32_t EventsLogBarMaximum(std::int64_t lines) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(lines, 1, kEventsLogBarRun));
}

std::int32_t EventsLogBarValue(std::int64_t top, std::int64_t lines) {
    if (lines <= kEventsLogBarRun)
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(top, 1, std::max<std::int64_t>(lines, 1)));
    std::int64_t p =
        RoundHalfEven(static_cast<double>(top) / static_cast<double>(lines) * kEventsLogBarRun);
    if (p <= 0) p = 1;
    if (p == 1 && top > 1) p = 2;
    if (p >= kEventsLogBarRun && top < lines) p = kEventsLogBarRun - 1;
    return static_cast<std::int32_t>(std::min<std::int64_t>(p, kEventsLogBarRun));
}

std::int64_t EventsLogTopAfterStep(std::int32_t value, std::int32_t previous, std::int64_t top,
                                   std::int64_t lines) {
    const std::int64_t most = std::max<std::int64_t>(lines, 1);
    if (lines <= kEventsLogBarRun) return std::clamp<std::int64_t>(value, 1, most);
    return std::clamp<std::int64_t>(top + value - previous, 1, most);
}

std::int64_t EventsLogTopAtThumb(std::int32_t value, std::int64_t lines) {
    const std::int64_t most = std::max<std::int64_t>(lines, 1);
    if (lines <= kEventsLogBarRun) return std::clamp<std::int64_t>(value, 1, most);
    if (value <= 1) return 1;
    return std::clamp<std::int64_t>(
        RoundHalfEven(static_cast<double>(lines) * value / kEventsLogBarRun), 1, most);
}

EventsLineLook LookOfEventsLine(const std::string& line) {
    EventsLineLook look;
    if (line.find("session") != std::string::npos) {
        look.blue = true;
        return look;
    }
    const std::size_t lead = line.find_first_not_of(' ');
    if (lead == std::string::npos || line.compare(lead, 6, "Roll #") != 0) return look;
    look.blue = true;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) return look;
    std::size_t i = colon + 1;
    while (i < line.size() && line[i] == ' ') ++i;
    std::size_t p = i;
    while (p < line.size() && line[p] != ' ') ++p;
    look.box = true;
    look.begin = i;
    look.end = p;
    return look;
}

}  // namespace marlowen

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

// How many records a piece of the index holds: what the rebuild holds back before it
// writes them, and what the search reads at a time.
constexpr std::size_t kPieceRecords = 1 << 18;

// The records of a rebuilt index on their way to its file, written a piece at a time
// through the safe save, so that what the rebuild holds does not grow with the log. It
// notes where it puts the line `shown` (LatestRollLine).
class IndexOut {
  public:
    explicit IndexOut(std::int64_t shown) : shown_(shown) { pending_.reserve(4 * kPieceRecords); }
    std::error_code Begin() { return save_.Begin(EventsLogIndexPath()); }
    // The next line begins at `position` (1-based).
    void Add(std::int64_t position) {
        const auto v = static_cast<std::uint32_t>(position);
        if (++lines_ == shown_) shown_at_ = v;
        for (int b = 0; b < 4; ++b) pending_ += static_cast<char>((v >> (8 * b)) & 0xFF);
        if (pending_.size() >= 4 * kPieceRecords) WritePending();
    }
    // The file replaced by the records, whole.
    std::error_code Commit() {
        WritePending();
        return error_ ? error_ : save_.Commit();
    }
    std::int64_t lines() const { return lines_; }
    std::uint32_t shown_at() const { return shown_at_; }  // 0 when the log is shorter

  private:
    void WritePending() {
        if (!error_) error_ = save_.Write(pending_.data(), pending_.size());
        pending_.clear();
    }
    platform::SafeSave save_;
    std::string pending_;
    std::int64_t lines_ = 0;
    const std::int64_t shown_;
    std::uint32_t shown_at_ = 0;
    std::error_code error_;
};

// The line starts of the log from `from` to its end: `at_line_start` tells whether
// `from` begins a line. `rolls`, when given, follows the roll lines.
bool ScanLineStarts(const ReadOnlyLog& log, std::int64_t from, std::int64_t end,
                    bool& at_line_start, IndexOut& out, const EventsLogProgress& progress,
                    std::int64_t total, LastRollLine* rolls) {
    std::string chunk(kChunk, '\0');
    for (std::int64_t at = from; at < end;) {
        const std::size_t want = static_cast<std::size_t>(
            std::min<std::int64_t>(static_cast<std::int64_t>(kChunk), end - at));
        const std::size_t got = log.Read(at, chunk.data(), want);
        if (got == 0) return false;
        if (rolls) {
            for (std::size_t i = 0; i < got; ++i) {
                if (at_line_start) {
                    out.Add(at + static_cast<std::int64_t>(i) + 1);
                    rolls->LineBegins();
                }
                rolls->Take(chunk[i], out.lines());
                at_line_start = chunk[i] == '\n';
            }
        } else {
            for (std::size_t i = 0; i < got; ++i) {
                if (at_line_start) out.Add(at + static_cast<std::int64_t>(i) + 1);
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

// The records of the index, read a piece at a time: a search holds one piece, never the
// whole index. Record k is the 1-based position where line k begins.
class IndexRecords {
  public:
    explicit IndexRecords(std::int64_t lines) : file_(EventsLogIndexPath()) {
        count_ = std::min(lines, std::max<std::int64_t>(file_.Size(), 0) / 4);
    }
    std::int64_t count() const { return count_; }
    // Record k, 1 <= k <= count(); 0 when it cannot be read.
    std::uint32_t At(std::int64_t k) {
        if (k < first_ || k >= first_ + static_cast<std::int64_t>(piece_.size())) Load(k);
        const auto i = static_cast<std::size_t>(k - first_);
        return i < piece_.size() ? piece_[i] : 0;
    }
    // The line holding the 0-based byte: the number of records at most byte + 1.
    std::int64_t LineAt(std::int64_t byte) {
        const auto target = static_cast<std::uint32_t>(byte + 1);
        std::int64_t lo = 0, hi = count_;  // records 1..lo are at most target, hi + 1.. above
        // The piece in hand first: a search goes on near where it was.
        if (!piece_.empty() && piece_.front() <= target) {
            lo = first_;
            if (piece_.back() > target) hi = first_ + static_cast<std::int64_t>(piece_.size()) - 1;
        }
        while (hi - lo > static_cast<std::int64_t>(kPieceRecords) / 2) {
            const std::int64_t mid = lo + (hi - lo + 1) / 2;
            if (Peek(mid) <= target)
                lo = mid;
            else
                hi = mid - 1;
        }
        while (lo < hi) {
            const std::int64_t mid = lo + (hi - lo + 1) / 2;
            if (At(mid) <= target)
                lo = mid;
            else
                hi = mid - 1;
        }
        return lo;
    }

  private:
    // Record k without loading its piece.
    std::uint32_t Peek(std::int64_t k) {
        if (k >= first_ && k < first_ + static_cast<std::int64_t>(piece_.size()))
            return piece_[static_cast<std::size_t>(k - first_)];
        char b[4];
        return file_.Read(4 * (k - 1), b, 4) == 4 ? Record(b) : 0;
    }
    // The piece of records that holds k, from a little before it.
    void Load(std::int64_t k) {
        first_ = std::max<std::int64_t>(1, k - static_cast<std::int64_t>(kPieceRecords) / 4);
        const std::int64_t n =
            std::min<std::int64_t>(static_cast<std::int64_t>(kPieceRecords), count_ - first_ + 1);
        bytes_.resize(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)) * 4);
        bytes_.resize(file_.Read(4 * (first_ - 1), bytes_.data(), bytes_.size()) / 4 * 4);
        piece_.resize(bytes_.size() / 4);
        for (std::size_t i = 0; i < piece_.size(); ++i) piece_[i] = Record(bytes_.data() + 4 * i);
    }

    ReadOnlyLog file_;
    std::int64_t count_ = 0;
    std::int64_t first_ = 0;  // the record piece_[0] is
    std::string bytes_;
    std::vector<std::uint32_t> piece_;
};

// The position the index in place gives line k (0 when it has no such record): what
// the line shown was, before a rebuild.
std::uint32_t PositionBefore(std::int64_t k) {
    IndexRecords index(std::numeric_limits<std::int64_t>::max());
    return k >= 1 && k <= index.count() ? index.At(k) : 0;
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
    bool at_line_start = true;
    std::int64_t scanned = 0;
    std::int64_t size = log.Size();
    if (size > kEventsLogMostBytes) {
        RecordError("Overflow", kErrOverflow, "BuildEventsLogIndex");
        return -1;
    }
    auto failed = [](std::error_code e) {
        const FileError fe = DescribeFileError(e);
        RecordError(fe.description, fe.number, "BuildEventsLogIndex");
        return -1;
    };
    // Whether the line shown is still where the old index had it: else its number was of
    // another log (one replaced or edited under the program), and the log is shown afresh.
    const std::uint32_t shown_before = PositionBefore(LatestRollLine);
    IndexOut out(LatestRollLine);
    if (std::error_code e = out.Begin()) return failed(e);
    // A roll line written while the index was not the log's has no line number yet; nor
    // has the latest roll of a log that is not the one the line shown was of.
    LastRollLine rolls;
    LastRollLine* const find_roll = LatestRollLineUnknown || KeepLatestRollOnTop ? &rolls : nullptr;
    if (!ScanLineStarts(log, 0, size, at_line_start, out, progress, size, find_roll)) return -1;
    scanned = size;
    // Lines appended while the progress let the program run: caught up with no further
    // turn of the program, and with the log held against the writers of other copies, so
    // none can come between this and the stamp. A log that another process holds past
    // the wait (a copy stopped in the middle of its write) gets no index: one stamped as
    // the log's now would miss the lines and records that copy writes when it goes on.
    // The old index stands, for a later rebuild.
    const platform::HeldLock reading(platform::OpenLocked(EventsLogPath, O_RDONLY, false));
    if (!reading.held()) return failed({errno, std::generic_category()});
    for (size = log.Size(); size > scanned; size = log.Size()) {
        if (!ScanLineStarts(log, scanned, size, at_line_start, out, {}, size, find_roll)) return -1;
        scanned = size;
    }
    if (std::error_code e = out.Commit()) return failed(e);
    MatchEventsLogIndexTime();
    // With no old index to tell, the line shown is taken to be where it was.
    const bool same_place = shown_before == 0 || out.shown_at() == shown_before;
    if (LatestRollLineUnknown || !same_place) {
        if (!same_place) LatestRollLine = 1;  // shown afresh, as a log opened
        if (find_roll && rolls.last() > 0) LatestRollLine = static_cast<std::int32_t>(rolls.last());
        LatestRollLineUnknown = false;
    }
    return out.lines();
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
    IndexRecords index(lines);
    ReadOnlyLog log(EventsLogPath);
    if (log.get() < 0 || index.count() == 0) return 0;
    lines = index.count();
    const std::int64_t log_size = log.Size();
    from = std::clamp<std::int64_t>(from, 1, lines);
    auto start_of = [&](std::int64_t k) {  // 0-based byte where line k begins
        return k > lines ? log_size : static_cast<std::int64_t>(index.At(k)) - 1;
    };
    auto line_at = [&](std::int64_t byte) { return index.LineAt(byte); };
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

#include "dice/roll_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/errors.h"
#include "dice/roll_steps.h"
#include "dice/state.h"
#include "dice/windows.h"
#include "game/file_numbers.h"
#include "game/state.h"
#include "platform/file_locks.h"
#include "platform/files.h"
#include "platform/help_topics.h"
#include "platform/safe_save.h"
#include "rollfiles/edit.h"
#include "rollfiles/grid.h"
#include "rollfiles/windows.h"
#include "ui/message.h"

namespace marlowen {
namespace {

constexpr std::size_t kBlock = 30000;  // the transfer buffer of the block moves

// The dice roll file and the roll history are written a byte a roll straight to the
// file (no stdio buffer), so a write that fails (a full disk) fails at once, for the
// roll it belongs to, and no roll is counted that the file does not hold.
int g_roll_fd = -1;             // the dice roll file, while open
int g_history_fd = -1;          // the roll history, opened at the first roll
bool g_roll_read_only = false;  // the dice roll file is open for playback only
std::string g_history_path;
std::uint64_t g_history_changes = 0;  // FileNumberChanges(8) when the history was opened

// Playback reads the dice roll file through one block held here, so a series of rolls
// costs one read a block instead of a seek and a read a roll.
constexpr std::size_t kReadBlock = 4096;
struct ReadCache {
    std::int64_t start = 0;  // file offset of bytes[0]
    std::size_t length = 0;  // bytes held; 0 nothing
    unsigned char bytes[kReadBlock];
};
ReadCache g_read_cache;

std::string ErrnoText() {
    return std::strerror(errno);
}

// A message joined piece by piece.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text.append(part);
    return text;
}

// Closes a descriptor, recording a failure (data the system could not write at the
// end) under `where`.
void CloseChecked(int& fd, const char* what, const char* where) {
    if (fd < 0) return;
    const int closing = fd;
    fd = -1;
    if (::close(closing) != 0)
        RecordError(Join({"Cannot close ", what, ": ", ErrnoText()}), kErrDiskFull, where);
}

// One block move through the safe save: the original stays as it is until the new file
// is complete, then the new one is renamed over it.
class BlockMove {
  public:
    explicit BlockMove(const char* where) : where_(where) {}
    // The move writes `bytes` in all: a long one reports its progress and may be cancelled.
    void Track(std::uint64_t bytes) { whole_ = bytes; }
    bool Cancelled() const { return cancelled_; }
    bool Fail(const std::string& what, int number = kErrPermissionDenied) {
        RecordError(what, number, where_);
        return false;
    }
    // A target the user may not write (or marked read-only) is refused, not replaced.
    bool Create(const std::string& target) {
        target_ = target;
        const std::error_code error = save_.Begin(target);
        if (!error) return true;
        if (error == std::errc::permission_denied || error == std::errc::read_only_file_system)
            return Fail(Join({"The file ", target, " cannot be changed: ", error.message(),
                              ". It was left as it was."}));
        return Fail(Join({"Cannot create ", target, ": ", error.message()}), kErrPathNotFound);
    }
    // Copies `length` bytes of `in` from `offset`; zeros where `in` ends before them
    // when `pad` (a gap past the end of the file), else a short read is a failure.
    bool Copy(std::FILE* in, std::uint64_t offset, std::uint64_t length, bool pad) {
        if (length == 0) return true;
        if (std::fseek(in, static_cast<long>(offset), SEEK_SET) != 0)
            return Fail(Join({"Seek failed: ", ErrnoText()}));
        while (length > 0) {
            std::size_t want = length < kBlock ? static_cast<std::size_t>(length) : kBlock;
            std::size_t got = std::fread(buffer_, 1, want, in);
            if (got < want) {
                if (std::ferror(in)) return Fail(Join({"Read failed: ", ErrnoText()}));
                if (!pad) return Fail("Input past end of file", kErrInputPastEnd);
                std::memset(buffer_ + got, 0, want - got);
            }
            if (!Put(want)) return false;
            length -= want;
        }
        return true;
    }
    // Writes `length` bytes that `fill` gives, a block at a time.
    bool CopyFrom(const RollSource& fill, std::uint64_t length) {
        while (length > 0) {
            const std::size_t want = length < kBlock ? static_cast<std::size_t>(length) : kBlock;
            if (!fill(buffer_, want)) return Fail("The rolls to insert could not be read.");
            if (!Put(want)) return false;
            length -= want;
        }
        return true;
    }
    bool Commit() {
        if (const std::error_code error = save_.Commit())
            return Fail(Join({"Cannot replace ", target_, ": ", error.message()}), kErrDiskFull);
        return true;
    }

  private:
    bool Put(std::size_t want) {
        if (const std::error_code error = save_.Write(buffer_, want))
            return Fail(Join({"Write failed: ", error.message()}), kErrDiskFull);
        written_ += want;
        if (whole_ > 0 &&
            !RollFileWorkGoesOn(static_cast<std::int64_t>(whole_),
                                static_cast<double>(written_) / static_cast<double>(whole_))) {
            cancelled_ = true;
            return false;
        }
        return true;
    }

    const char* where_;
    std::uint64_t whole_ = 0, written_ = 0;
    bool cancelled_ = false;
    std::string target_;
    platform::SafeSave save_;
    unsigned char buffer_[kBlock];
};

std::uint64_t FileSize(const std::string& path) {
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

// Closes the recorder's file for a block move and opens it again afterwards, whatever
// the move did.
// The number of rolls shown stays what the move made it (a gap past the end is not
// in the file until it is written).
struct RollFileClosed {
    RollFileClosed() { CloseDiceRollFile(); }
    ~RollFileClosed() {
        const std::int32_t total = RollFileTotalRolls;
        OpenDiceRollFile(DiceRollFilePath);
        RollFileTotalRolls = total;
    }
};

struct InputFile {
    std::FILE* f;
    explicit InputFile(const std::string& path) : f(std::fopen(path.c_str(), "rb")) {}
    ~InputFile() { Close(); }
    void Close() {
        std::FILE* open = f;
        f = nullptr;
        if (open != nullptr) std::fclose(open);
    }
};

}  // namespace

bool OpenDiceRollFile(const std::string& path) {
    CloseDiceRollFile();
    if (path.empty()) {
        DiceRollFilePath.clear();
        return false;
    }
    // Playback needs only reading: a file the user may not write, or marked read-only
    // (the mark is the user's even where the system would let us write), is opened for
    // reading, and recording, Insert and Delete refuse it.
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    const bool read_only =
        exists && ((st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0);
    const int fd = read_only ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC)
                             : ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        // The file in use stays the one named before (none is open now).
        RecordError(Join({"Cannot open ", path, ": ", ErrnoText()}), kErrPathNotFound,
                    "Open dice roll file");
        return false;
    }
    g_roll_fd = fd;
    g_roll_read_only = read_only;
    DiceRollFilePath = path;
    g_read_cache.length = 0;
    RollFileTotalRolls = static_cast<std::int32_t>(FileSize(path));
    return true;
}

void CloseDiceRollFile() {
    g_read_cache.length = 0;
    g_roll_read_only = false;
    CloseChecked(g_roll_fd, "the dice roll file", "Close dice roll file");
}

namespace roll {

int ReadDiceRollRecord(std::int32_t n) {
    if (g_roll_fd < 0 || n < 1) return -1;
    const std::int64_t at = static_cast<std::int64_t>(n) - 1;
    ReadCache& c = g_read_cache;
    if (at < c.start || at >= c.start + static_cast<std::int64_t>(c.length)) {
        c.length = 0;
        c.start = at - at % static_cast<std::int64_t>(kReadBlock);
        ssize_t got;
        do {
            got = ::pread(g_roll_fd, c.bytes, kReadBlock, c.start);
        } while (got < 0 && errno == EINTR);
        if (got <= 0) return -1;
        c.length = static_cast<std::size_t>(got);
        if (at >= c.start + got) return -1;
    }
    return c.bytes[at - c.start];
}

bool WriteDiceRollRecord(std::int32_t n, std::uint8_t value) {
    if (g_roll_fd < 0 || n < 1) return false;
    const std::int64_t at = static_cast<std::int64_t>(n) - 1;
    ssize_t put;
    do {
        put = ::pwrite(g_roll_fd, &value, 1, at);
    } while (put < 0 && errno == EINTR);
    if (put != 1) return false;
    ReadCache& c = g_read_cache;
    if (at >= c.start && at < c.start + static_cast<std::int64_t>(c.length))
        c.bytes[at - c.start] = value;
    else if (at == c.start + static_cast<std::int64_t>(c.length))
        c.length = 0;  // the file grew where the block ends: read it again when needed
    return true;
}

bool ReadDiceRollRange(std::int64_t first, std::size_t count, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    if (g_roll_fd < 0 || first < 1) return false;
    bytes.resize(count);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::pread(g_roll_fd, bytes.data() + got, count - got,
                                  static_cast<off_t>(first - 1 + static_cast<std::int64_t>(got)));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return true;
}

bool WriteDiceRollRange(std::int64_t first, const std::vector<std::uint8_t>& bytes) {
    if (g_roll_fd < 0 || first < 1) return false;
    g_read_cache.length = 0;
    std::size_t put = 0;
    while (put < bytes.size()) {
        const ssize_t n = ::pwrite(g_roll_fd, bytes.data() + put, bytes.size() - put,
                                   static_cast<off_t>(first - 1 + static_cast<std::int64_t>(put)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        put += static_cast<std::size_t>(n);
    }
    return true;
}

bool AppendRollHistory(std::uint8_t value) {
    if (RollHistoryPath.empty()) return true;  // no history kept (a headless run)
    // Whoever replaces the working roll history (Open, New, a game saved, going online)
    // closes and reopens it as file 8, and the next roll opens it again here, so that no
    // roll goes to a file the folder no longer shows.
    const std::uint64_t changes = FileNumberChanges(kRollHistoryFile);
    if (g_history_fd < 0 || g_history_path != RollHistoryPath || g_history_changes != changes) {
        CloseChecked(g_history_fd, "the roll history", "sub Roll Dice");
        g_history_path = RollHistoryPath;
        g_history_changes = changes;
        g_history_fd =
            ::open(RollHistoryPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (g_history_fd < 0) return false;
    }
    ssize_t put;
    do {
        put = ::write(g_history_fd, &value, 1);
    } while (put < 0 && errno == EINTR);
    return put == 1;
}

void FlushRollFiles() {
    // Every roll went to its file when it was made; nothing waits in a buffer.
}

void CloseRollFiles() {
    CloseChecked(g_history_fd, "the roll history", "sub Roll Dice");
    CloseDiceRollFile();
}

}  // namespace roll

bool DiceRollFileReplaced() {
    struct stat held {
    }, named{};
    if (g_roll_fd < 0 || DiceRollFilePath.empty() || ::fstat(g_roll_fd, &held) != 0 ||
        ::stat(DiceRollFilePath.c_str(), &named) != 0)
        return false;
    return held.st_dev != named.st_dev || held.st_ino != named.st_ino;
}

bool IsWorkingRollHistory(const std::string& path) {
    if (path.empty() || RollHistoryPath.empty()) return false;
    if (platform::SameFile(path, RollHistoryPath) ||
        platform::NormalisePath(path) == platform::NormalisePath(RollHistoryPath))
        return true;
    // Another copy's: the history's name in the program folder or in a "Copy N" folder.
    namespace fs = std::filesystem;
    const fs::path chosen = fs::path(platform::NormalisePath(path)).lexically_normal();
    if (chosen.filename() != fs::path(platform::NormalisePath(RollHistoryPath)).filename())
        return false;
    fs::path app = fs::path(platform::NormalisePath(AppPath)).lexically_normal();
    if (!app.has_filename()) app = app.parent_path();
    fs::path folder = chosen.parent_path();
    if (platform::CopyNumberOfFolder(folder.filename().string()) > 0) folder = folder.parent_path();
    std::error_code ec;
    return fs::equivalent(folder, app, ec) || folder == app;
}

bool DiceRollFileReadOnly() {
    return g_roll_fd >= 0 && g_roll_read_only;
}

bool RefuseReadOnlyRollFile(const char* where) {
    if (!DiceRollFileReadOnly()) return false;
    // The user may have let the file be written since it was opened: opened again, it is.
    {
        const std::int32_t total = RollFileTotalRolls;
        OpenDiceRollFile(DiceRollFilePath);
        RollFileTotalRolls = total;
        if (!DiceRollFileReadOnly()) return false;
    }
    RecordError(Join({"The dice roll file ", DiceRollFilePath, " is read-only"}),
                kErrPermissionDenied, where);
    MsgText = "The following Dice Roll file is read-only:\r\r" + DiceRollFilePath +
              "\r\rIt can be played back, but rolls cannot be recorded, inserted or deleted.";
    MsgTitle = "Dice Roll File";
    MsgHelpId = help::kPrinting;
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconAlert;
    ShowMessage(1);
    return true;
}

bool SaveRollFileSelection(const std::string& name) {
    std::int32_t low = std::min(RollFileNextRoll, RollFileAnchor);
    std::int32_t high = std::max(RollFileNextRoll, RollFileAnchor);
    if (low <= 0) low = 1;
    if (RollFileTotalRolls < high) high = RollFileTotalRolls;
    RollFileClosed closed;
    InputFile in(DiceRollFilePath);
    BlockMove move("sub SaveRollFileSelection");
    if (in.f == nullptr)
        return move.Fail(Join({"Cannot open ", DiceRollFilePath, ": ", ErrnoText()}),
                         kErrFileNotFound);
    if (high >= low) move.Track(static_cast<std::uint64_t>(high - low + 1));
    if (!move.Create(name)) return false;
    if (high >= low && !move.Copy(in.f, static_cast<std::uint64_t>(low - 1),
                                  static_cast<std::uint64_t>(high - low + 1), false)) {
        return false;
    }
    return move.Commit();
}

bool OpenRollFileGap(std::int32_t& count) {
    if (RefuseReadOnlyRollFile("sub OpenRollFileGap")) return false;
    if (count <= 0) return true;
    RollFileClosed closed;
    const std::uint64_t size = FileSize(DiceRollFilePath);
    const std::uint64_t at =
        RollFileNextRoll > 0 ? static_cast<std::uint64_t>(RollFileNextRoll - 1) : 0;
    if (at < size) {
        // Head, then the count records that keep their old bytes until overwritten
        // (zeros past the old end), then the tail moved up by count.
        InputFile in(DiceRollFilePath);
        BlockMove move("sub OpenRollFileGap");
        if (in.f == nullptr)
            return move.Fail(Join({"Cannot open ", DiceRollFilePath, ": ", ErrnoText()}),
                             kErrFileNotFound);
        move.Track(size + static_cast<std::uint64_t>(count));
        if (!move.Create(DiceRollFilePath) || !move.Copy(in.f, 0, at, false) ||
            !move.Copy(in.f, at, static_cast<std::uint64_t>(count), true) ||
            !move.Copy(in.f, at, size - at, false)) {
            return false;
        }
        in.Close();
        if (!move.Commit()) return false;
    }
    RollFileTotalRolls += count;
    return true;
}

bool PasteRollsFromFile(const std::string& name, std::int32_t position, std::int32_t count) {
    if (RefuseReadOnlyRollFile("sub PasteRollsFromFile")) return false;
    RollFileClosed closed;
    BlockMove move("sub PasteRollsFromFile");
    if (count < 0 || position < 1)
        return move.Fail("Invalid procedure call or argument", kErrInvalidCall);
    const std::uint64_t size = FileSize(DiceRollFilePath);
    const std::uint64_t at = static_cast<std::uint64_t>(position - 1);
    const std::uint64_t end = at + static_cast<std::uint64_t>(count);
    InputFile source(name);
    InputFile in(DiceRollFilePath);
    if (source.f == nullptr)
        return move.Fail(Join({"Cannot open ", name, ": ", ErrnoText()}), kErrFileNotFound);
    if (in.f == nullptr)
        return move.Fail(Join({"Cannot open ", DiceRollFilePath, ": ", ErrnoText()}),
                         kErrFileNotFound);
    move.Track(std::max(size, end));
    if (!move.Create(DiceRollFilePath) || !move.Copy(in.f, 0, at, true) ||
        !move.Copy(source.f, 0, static_cast<std::uint64_t>(count), false) ||
        (end < size && !move.Copy(in.f, end, size - end, false))) {
        return false;
    }
    in.Close();
    if (!move.Commit()) return false;
    RollFileAnchor = count + RollFileNextRoll - 1;
    return true;
}

bool InsertRollsAtCursor(std::int32_t count, const RollSource& fill) {
    if (RefuseReadOnlyRollFile("sub InsertRollsAtCursor")) return false;
    BlockMove move("sub InsertRollsAtCursor");
    if (count < 0 || RollFileNextRoll < 1)
        return move.Fail("Invalid procedure call or argument", kErrInvalidCall);
    if (count == 0) return true;
    RollFileClosed closed;
    const std::uint64_t size = FileSize(DiceRollFilePath);
    const std::uint64_t at = static_cast<std::uint64_t>(RollFileNextRoll - 1);
    InputFile in(DiceRollFilePath);
    if (in.f == nullptr)
        return move.Fail(Join({"Cannot open ", DiceRollFilePath, ": ", ErrnoText()}),
                         kErrFileNotFound);
    const std::uint64_t head = std::min(at, size);
    move.Track(head + static_cast<std::uint64_t>(count) + (size - head));
    if (!move.Create(DiceRollFilePath) || !move.Copy(in.f, 0, head, false) ||
        !move.CopyFrom(fill, static_cast<std::uint64_t>(count)) ||
        !move.Copy(in.f, head, size - head, false)) {
        return false;
    }
    in.Close();
    if (!move.Commit()) return false;
    RollFileTotalRolls = static_cast<std::int32_t>(size + static_cast<std::uint64_t>(count));
    return true;
}

bool InsertRollsFromFile(const std::string& name, std::int32_t count) {
    InputFile source(name);
    if (source.f == nullptr) {
        RecordError(Join({"Cannot open ", name, ": ", ErrnoText()}), kErrFileNotFound,
                    "sub InsertRollsFromFile");
        return false;
    }
    const bool done = InsertRollsAtCursor(count, [&source](unsigned char* bytes, std::size_t n) {
        return std::fread(bytes, 1, n, source.f) == n;
    });
    if (done) RollFileAnchor = RollFileNextRoll + count - 1;
    return done;
}

std::int32_t CheckRollFile(const std::string& path) {
    InputFile in(path);
    if (in.f == nullptr) return 0;
    const std::uint64_t size = FileSize(path);
    std::vector<unsigned char> buffer(1 << 16);
    std::uint64_t seen = 0;
    std::size_t got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), in.f)) > 0) {
        for (std::size_t i = 0; i < got; ++i) {
            const int d1 = RollByteDie1(buffer[i]), d2 = RollByteDie2(buffer[i]);
            if (d1 < 1 || d1 > 6 || d2 < 1 || d2 > 6) return 0;
        }
        seen += got;
        if (!RollFileWorkGoesOn(static_cast<std::int64_t>(size),
                                static_cast<double>(seen) / static_cast<double>(size)))
            return 0;
    }
    return std::ferror(in.f) ? 0 : -1;
}

void ClosePopupRollFile() {
    PopUpRollFilePath.clear();
    PopUpRollActive = false;
    if (DiceRollFilesWindowOpen) HidePopupRollButton();
}

void UpdateRollFilePosition() {
    const std::int32_t selected =
        CountSelectedDiceRolls(RollFileNextRoll, RollFileAnchor, RollFileTotalRolls);
    ShowRollFilePosition(RollFileLastRoll, RollFileNextRoll, selected);
    if (RollFileTotalRolls + 1 < RollFileNextRoll) RollFileTotalRolls += 1;
    RollFileTopRoll =
        AutoScrollTopRoll(RollFileAutoScroll, RollFileNextRoll, RollFileRollsPerRow,
                          RollFileVisibleRows, RollFileScrollLargeChange, RollFileTopRoll, false);
    ScrollDiceRollFilesWindow();
}

}  // namespace marlowen

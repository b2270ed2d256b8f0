#include "dice/roll_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/errors.h"
#include "dice/roll.h"
#include "dice/roll_steps.h"
#include "dice/state.h"
#include "dice/windows.h"
#include "game/state.h"
#include "rollfiles/windows.h"
#include "ui/message.h"

namespace marlowen {
namespace {

constexpr std::size_t kBlock = 30000;  // the transfer buffer of the block moves

std::FILE* g_roll_file = nullptr;  // the dice roll file, while open
std::FILE* g_history = nullptr;    // the roll history, opened at the first roll
std::string g_history_path;

std::string ErrnoText() {
    return std::strerror(errno);
}

// A message joined piece by piece.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text.append(part);
    return text;
}

// One block move over temporary files: the original stays as it is until the new
// file is complete, then the new one is renamed over it.
class BlockMove {
  public:
    explicit BlockMove(const char* where) : where_(where) {}
    ~BlockMove() {
        if (out_ != nullptr) std::fclose(out_);
        if (!temp_.empty()) std::remove(temp_.c_str());
    }
    bool Fail(const std::string& what, int number = kErrPermissionDenied) {
        RecordError(what, number, where_);
        return false;
    }
    bool Create(const std::string& target) {
        target_ = target;
        temp_ = target;
        temp_.append(".tmp");
        out_ = std::fopen(temp_.c_str(), "wb");
        if (out_ == nullptr) {
            temp_.clear();
            return Fail(Join({"Cannot create ", target, ": ", ErrnoText()}), kErrPathNotFound);
        }
        return true;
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
            if (std::fwrite(buffer_, 1, want, out_) != want)
                return Fail(Join({"Write failed: ", ErrnoText()}), kErrDiskFull);
            length -= want;
        }
        return true;
    }
    bool Commit() {
        std::FILE* out = out_;
        out_ = nullptr;
        if (std::fflush(out) != 0 || std::fclose(out) != 0)
            return Fail(Join({"Write failed: ", ErrnoText()}), kErrDiskFull);
        if (std::rename(temp_.c_str(), target_.c_str()) != 0)
            return Fail(Join({"Cannot replace ", target_, ": ", ErrnoText()}));
        temp_.clear();
        return true;
    }

  private:
    const char* where_;
    std::string target_;
    std::string temp_;
    std::FILE* out_ = nullptr;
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
    DiceRollFilePath = path;
    if (path.empty()) return false;
    g_roll_file = std::fopen(path.c_str(), "r+b");
    if (g_roll_file == nullptr) g_roll_file = std::fopen(path.c_str(), "w+b");
    if (g_roll_file == nullptr) {
        RecordError(Join({"Cannot open ", path, ": ", ErrnoText()}), kErrPathNotFound,
                    "Open dice roll file");
        return false;
    }
    RollFileTotalRolls = static_cast<std::int32_t>(FileSize(path));
    return true;
}

void CloseDiceRollFile() {
    if (g_roll_file != nullptr) std::fclose(g_roll_file);
    g_roll_file = nullptr;
}

namespace roll {

int ReadDiceRollRecord(std::int32_t n) {
    if (g_roll_file == nullptr || n < 1) return -1;
    if (std::fseek(g_roll_file, n - 1, SEEK_SET) != 0) return -1;
    int c = std::fgetc(g_roll_file);
    return c == EOF ? -1 : c;
}

bool WriteDiceRollRecord(std::int32_t n, std::uint8_t value) {
    if (g_roll_file == nullptr || n < 1) return false;
    if (std::fseek(g_roll_file, n - 1, SEEK_SET) != 0) return false;
    return std::fputc(value, g_roll_file) != EOF;
}

bool AppendRollHistory(std::uint8_t value) {
    if (RollHistoryPath.empty()) return true;  // no history kept (a headless run)
    if (g_history == nullptr || g_history_path != RollHistoryPath) {
        if (g_history != nullptr) std::fclose(g_history);
        g_history_path = RollHistoryPath;
        g_history = std::fopen(RollHistoryPath.c_str(), "ab");
        if (g_history == nullptr) return false;
    }
    return std::fputc(value, g_history) != EOF;
}

void FlushRollFiles() {
    if (g_history != nullptr) std::fflush(g_history);
    if (g_roll_file != nullptr) std::fflush(g_roll_file);
}

void CloseRollFiles() {
    if (g_history != nullptr) std::fclose(g_history);
    g_history = nullptr;
    CloseDiceRollFile();
}

}  // namespace roll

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
    if (!move.Create(name)) return false;
    if (high >= low && !move.Copy(in.f, static_cast<std::uint64_t>(low - 1),
                                  static_cast<std::uint64_t>(high - low + 1), false)) {
        return false;
    }
    return move.Commit();
}

bool OpenRollFileGap(std::int32_t& count) {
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

std::int32_t CheckRollFile(const std::string& path) {
    InputFile in(path);
    if (in.f == nullptr) return 0;
    unsigned char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, in.f)) > 0) {
        for (std::size_t i = 0; i < got; ++i) {
            int d1 = RollByteDie1(buffer[i]), d2 = RollByteDie2(buffer[i]);
            if (d1 < 1 || d1 > 6 || d2 < 1 || d2 > 6) return 0;
        }
    }
    return std::ferror(in.f) ? 0 : -1;
}

void ClosePopupRollFile() {
    PopUpRollFilePath.clear();
    PopUpRollActive = false;
    if (DiceRollFilesWindowOpen) HidePopupRollButton();
}

void AskRewindRollFile() {
    if (AutoRoll) ToggleAutoRoll();
    if (PopUpRollActive) {
        MsgText = "Would you like to close the pop-up roll file?";
        MsgTitle = "Pop-up Roll File";
        MsgHelpId = 210;
        MsgStyleFlags = MsgStyle::ButtonYes + MsgStyle::ButtonNo + MsgStyle::IconQuestion;
        ShowMessage(1);
        if (MsgResult == MsgResultCode::Yes) ClosePopupRollFile();
    }
    if (RecorderState == kRecorderPlayback || RecorderState == kRecorderRecording) {
        MsgText = std::string(RecorderState == kRecorderPlayback ? "Playback stopped."
                                                                 : "Recording stopped.") +
                  "\rRewind for playback?";
        MsgTitle = "Dice Roll File";
        MsgHelpId = 210;
        MsgStyleFlags = MsgStyle::ButtonYes + MsgStyle::ButtonNo + MsgStyle::ButtonCancel +
                        MsgStyle::IconQuestion + MsgStyle::DefaultYes + MsgStyle::CenteredText;
        ShowMessage(1);
        if (MsgResult == MsgResultCode::Yes) {
            RecorderState = kRecorderPlayback;
            RollFileNextRoll = 1;
            RollFileAnchor = 1;
        } else if (MsgResult == MsgResultCode::No) {
            RecorderState = kRecorderOff;
        }
    }
    ShowRecorderIcon();
    if (DiceRollFilesWindowOpen) ReloadDiceRollFilesWindow();
}

void UpdateRollFilePosition() {
    std::int32_t selected = RollFileNextRoll > RollFileAnchor ? RollFileNextRoll - RollFileAnchor
                                                              : RollFileAnchor - RollFileNextRoll;
    auto inside = [](std::int32_t n) { return n > 0 && n <= RollFileTotalRolls; };
    if (inside(RollFileNextRoll) && inside(RollFileAnchor)) ++selected;
    ShowRollFilePosition(RollFileLastRoll, RollFileNextRoll, selected);
    if (RollFileTotalRolls + 1 < RollFileNextRoll) RollFileTotalRolls += 1;
    const std::int32_t n = RollFileNextRoll, p = RollFileRollsPerRow > 0 ? RollFileRollsPerRow : 1;
    const std::int32_t v = RollFileVisibleRows, large = RollFileScrollLargeChange;
    if (RollFileAutoScroll == 1 || (RollFileAutoScroll != 0 && v == 1)) {
        RollFileTopRoll = n;
    } else if (RollFileAutoScroll == 4) {
        RollFileTopRoll = n + 1 - v * p;
    } else if (RollFileAutoScroll == 2) {
        RollFileTopRoll = p * ((n - 1) / p) - large / 2 + 1;
    } else if (RollFileAutoScroll == 3) {
        RollFileTopRoll = n - large;
    }
    ScrollDiceRollFilesWindow();
}

}  // namespace marlowen

// SaveGame and OpenGame: the game file as a whole, its linked side files and the
// window layout, around the record map of game_file_map.cpp.
#include "files/game_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "base/text_codec.h"
#include "bets/state.h"
#include "dice/roll_file_commands.h"
#include "dice/roll_files.h"
#include "dice/state.h"
#include "files/game_file_map.h"
#include "files/seat_scripts.h"
#include "files/state.h"
#include "files/windows.h"
#include "game/events_log.h"
#include "game/file_numbers.h"
#include "game/program_copy.h"
#include "game/seats.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "game/table_choices.h"
#include "game/window_calls.h"
#include "odds/probability_file.h"
#include "odds/state.h"
#include "platform/files.h"
#include "platform/help_topics.h"
#include "platform/safe_save.h"
#include "stats/logs/sessions_log.h"
#include "stats/rolls/state.h"
#include "table/draw/draw.h"
#include "table/draw/stacks.h"
#include "table/geometry/chips.h"
#include "table/geometry/positions.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/sprites/recorder_icon.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/open_windows.h"

namespace marlowen {

namespace {

constexpr char kCR[] = "\r";
using K = RecordKind;

// "default.crp", "restore.crp" and "restore host.crp" are the program's own files.
bool IsAutomaticFile(const std::string& path) {
    const std::string name = LowerCase(FileNameFromPath(path));
    return IsDefaultGameFile(path) || name == "restore.crp" || name == "restore host.crp";
}

void SetCaptionFor(const std::string& path) {
    if (IsAutomaticFile(path)) {
        SetTableWindowCaption("Marlowen");
        GameFilePath = "";
    } else {
        SetTableWindowCaption("Marlowen (" + FileNameFromPath(path) + ")");
        GameFilePath = path;
    }
}

// A modal box of the reader: help topic 105, no owner.
void Tell(const std::string& text, const std::string& title, std::int32_t style, double mode = 1) {
    MsgText = text;
    MsgTitle = title;
    MsgHelpId = help::kNewSession;
    MsgStyleFlags = style;
    ShowMessage(mode, nullptr);
}

bool StampDiffers(const std::string& path, const std::string& stamp) {
    return FileStamp(path) != stamp;
}

std::int32_t CountSeated() {
    std::int32_t n = 0;
    for (int seat = 1; seat <= 8; ++seat) n += PlayerName[seat].empty() ? 0 : 1;
    return n;
}

// --- the side files of a seat block

struct WriteSeatFiles final : SeatSideFiles {
    void Script(RecordStream& s, std::int32_t seat) override {
        std::string path = AutoBetFilePath[seat];
        std::string stamp;
        if (path.empty() || !FileExists(path))
            path.clear();
        else
            stamp = FileStamp(path);
        s.Text(path);
        s.Stamp(stamp);
    }
    void SessionsLog(RecordStream& s, std::int32_t seat) override { s.Text(SessionsLogPath[seat]); }
};

// Whether a loaded script holds no statement: every line blank (line 1 is at index 1).
bool ScriptIsBlank(std::int32_t seat) {
    const auto& lines = SeatScript[seat];
    for (std::size_t k = 1; k < lines.size(); ++k)
        if (lines[k].find_first_not_of(" \t") != std::string::npos) return false;
    return true;
}

struct ReadSeatFiles final : SeatSideFiles {
    explicit ReadSeatFiles(bool open) : open_(open) {}
    void Script(RecordStream& s, std::int32_t seat) override {
        std::string path, stamp;
        s.Text(path);
        s.Stamp(stamp);
        if (!open_) {
            if (!path.empty()) AutoBetFilePath[seat] = path;
            return;
        }
        // The game file names the script's file; the script itself is only in that file.
        // A seat whose file gives no script comes back without an active script.
        const std::string& name = PlayerName[seat];
        if (path.empty()) {
            if (AutoBetActive[seat]) Lost(seat, name + ": no script file was saved with the game");
            return;
        }
        if (!FileExists(path)) {
            ClearAutoBetScript(seat);
            Lost(seat, name + ": " + path + " (not found)");
        } else if (!OpenAutoBets(seat, path)) {
            ClearAutoBetScript(seat);
            Lost(seat, name + ": " + path + " (could not be read)");
        } else if (AutoBetActive[seat] && ScriptIsBlank(seat)) {
            Lost(seat, name + ": " + path + " (empty)");
        } else if (StampDiffers(path, stamp)) {
            Tell(name + "'s auto-Bet file has been changed:" + kCR + kCR + path,
                 "Auto-bet file changed", MsgStyle::ButtonOk);
        }
    }
    // One box for every seat whose script did not come back.
    void TellLostScripts() {
        if (lost_.empty()) return;
        AutoBetActive[0] = std::any_of(AutoBetActive + 1, AutoBetActive + kSeats,
                                       [](bool active) { return active; });
        const bool one = lost_.size() == 1;
        std::string text =
            one ? "This auto-bet script could not be loaded with the game; its player's auto-bets "
                  "are not active:"
                : "These auto-bet scripts could not be loaded with the game; their players' "
                  "auto-bets are not active:";
        text += kCR;
        for (const std::string& line : lost_) text += kCR + line;
        Tell(text, one ? "Auto-bet script not loaded" : "Auto-bet scripts not loaded",
             MsgStyle::ButtonOk);
    }
    void SessionsLog(RecordStream& s, std::int32_t seat) override {
        std::string path;
        s.Text(path);
        SessionsLogPath[seat] = path;
        if (!open_) return;
        const std::string& name = PlayerName[seat];
        if (!IsPlayerNameFileSafe(name)) {
            // A name that lost a character to an earlier writer keeps the log it had; a
            // new one cannot be named after it.
            if (path.empty() || FileExists(path)) return;
            Tell("The following Sessions Log for " + name + " was not found: " + kCR + kCR + path +
                     kCR + kCR + "No new Sessions Log can be named after " + name +
                     ": the player's sessions are not logged.",
                 "Sessions log not found", MsgStyle::ButtonOk);
            SessionsLogPath[seat].clear();
            return;
        }
        const std::string fallback = DefaultSessionsLogPath(name);
        if (FileExists(path) || path == fallback) return;
        const bool exists = FileExists(fallback);
        Tell("The following Sessions Log for " + name + " was not found: " + kCR + kCR + path +
                 kCR + kCR +
                 (exists ? "The following existing Sessions Log will be opened instead:"
                         : "The following new Sessions Log will be created and opened instead:") +
                 kCR + kCR + fallback,
             "Sessions log not found", MsgStyle::ButtonOk);
        SessionsLogPath[seat] = fallback;
        if (!exists) CreateNewSessionsLog(fallback);
    }
    void Lost(std::int32_t seat, const std::string& line) {
        AutoBetActive[seat] = false;
        lost_.push_back(line);
    }
    bool open_;
    std::vector<std::string> lost_;
};

// --- the linked files, records 20-25

// The side files of one save, each staged beside its old file: they are renamed over
// the old ones only once the game file is whole too, so that a save that fails leaves
// the last good save, game and side files, as it was.
struct StagedSideFiles {
    platform::SafeSave roll_history;  // "<game> - roll history.rol"
    platform::SafeSave table;         // "default.prb", with "default.crp" and a changed table
    std::string table_path;           // set when the table is staged
};

// Records why the save failed, under the procedure whose file it is.
bool SaveFailed(std::error_code error, const char* where = "SaveGame") {
    const FileError e = DescribeFileError(error);
    RecordError(e.description, e.number, where);
    return false;
}

// A commit of the game at `path` that could not place its record: what stands at the
// record's name and why it is in the way; "" for any other failure.
std::string InTheWayOfTheSave(const std::error_code& error, const std::string& path) {
    const std::string record = platform::CommitRecordPath(path);
    if (error == std::errc::no_lock_available) return LanguageText(UiText::kNoSafeSaveHere);
    struct stat st {};
    // Busy with no record there: another copy holds the folder's lock, saving in it.
    if (error == std::errc::device_or_resource_busy && ::lstat(record.c_str(), &st) != 0)
        return "Another copy of the program is saving in this folder now.";
    if (error == std::errc::device_or_resource_busy)
        return "Another copy of the program is saving it now; its file " + record +
               " is in the way.";
    if (error != std::errc::file_exists || ::lstat(record.c_str(), &st) != 0) return "";
    if (S_ISDIR(st.st_mode))
        return "The folder " + record + " is in the way, and a save removes no folder.";
    if (!platform::IsThisUsersFile(record, st.st_uid))
        return "The file " + record + " of user " + platform::UserName(st.st_uid) +
               " is in the way, and a save never removes another user's file.";
    if (::access(record.c_str(), R_OK) != 0)
        return "The file " + record + " is in the way, and this user may not read it.";
    return "The file " + record + " is in the way, and this user may not remove it.";
}

// Writing record 20: the roll history is copied beside the game file. The working file
// is closed for the copy and open again after it, whatever became of the copy: the roll
// engine writes on.
bool WriteRollHistoryCopy(RecordStream& s, const std::string& path, StagedSideFiles* staged) {
    const std::string copy = path + " - roll history.rol";
    std::string text = copy, stamp;
    if (staged && !RollHistoryPath.empty()) {
        CloseFileNumber(kRollHistoryFile);
        platform::SafeSave& save = staged->roll_history;
        std::error_code error = save.Begin(copy);
        if (!error && FileExists(RollHistoryPath)) error = save.WriteFileContents(RollHistoryPath);
        if (!error) error = save.Flush();
        const std::error_code reopened = OpenFileNumber(kRollHistoryFile, RollHistoryPath, false);
        if (error || reopened) return SaveFailed(error ? error : reopened);
        // The copy keeps its time when it is renamed into place.
        stamp = FileStamp(save.temporary());
    } else {
        stamp = FileStamp(copy);
    }
    s.Record(K::kPath, [&] {
        s.Text(text);
        s.Stamp(stamp);
    });
    return true;
}

void WritePathWithStamp(RecordStream& s, const std::string& path, bool only_existing) {
    std::string text = path, stamp;
    if (!path.empty()) {
        if (FileExists(path))
            stamp = FileStamp(path);
        else if (only_existing)
            text.clear();
    }
    s.Record(K::kPath, [&] {
        s.Text(text);
        s.Stamp(stamp);
    });
}

// Writing record 21. A dice roll file that is the roll-history copy this save replaces
// (a game's own history played back) is named with the new copy's stamp: it is the file
// the folder shows once the save is in place, and opening the game finds it unchanged.
void WriteDiceRollFileRecord(RecordStream& s, const std::string& path,
                             const StagedSideFiles* staged) {
    const platform::SafeSave* copy = staged ? &staged->roll_history : nullptr;
    if (!copy || copy->temporary().empty() ||
        !platform::SameFile(DiceRollFilePath, path + " - roll history.rol"))
        return WritePathWithStamp(s, DiceRollFilePath, false);
    std::string text = DiceRollFilePath, stamp = FileStamp(copy->temporary());
    s.Record(K::kPath, [&] {
        s.Text(text);
        s.Stamp(stamp);
    });
}

// Writing record 23. A changed table goes with "default.crp" into the program folder's
// "default.prb" (staged with the game), and with no other game: the table's own file, if
// any, no longer holds it. An unchanged table names its file while that exists. False
// when "default.prb" could not be staged (LastError says why).
bool WriteProbabilityRecord(RecordStream& s, const std::string& path, StagedSideFiles* staged) {
    std::string text, stamp;
    bool ok = true;
    if (ProbabilitiesChanged) {
        if (IsDefaultGameFile(path)) {
            const std::string table_path = CopyFolder() + "default.prb";
            if (staged) {
                const std::vector<std::uint8_t> bytes = ProbabilityFileBytes();
                platform::SafeSave& save = staged->table;
                std::error_code error = save.Begin(table_path);
                if (!error) error = save.Write(bytes.data(), bytes.size());
                if (!error) error = save.Flush();
                ok = error ? SaveFailed(error, "SaveProbabilityFile") : true;
                if (ok) {
                    text = staged->table_path = table_path;
                    stamp = FileStamp(save.temporary());
                }
            } else {
                text = table_path;
                stamp = FileStamp(table_path);
            }
        }
    } else if (!ProbabilityFilePath.empty() && FileExists(ProbabilityFilePath)) {
        text = ProbabilityFilePath;
        stamp = FileStamp(text);
    }
    s.Record(K::kPath, [&] {
        s.Text(text);
        s.Stamp(stamp);
    });
    return ok;
}

// Without `staged` nothing is written beside the game (the records name the side files
// as they are).
void WriteLinkedFiles(RecordStream& s, const std::string& path, bool& ok, StagedSideFiles* staged) {
    ok = WriteRollHistoryCopy(s, path, staged);
    WriteDiceRollFileRecord(s, path, ok ? staged : nullptr);
    s.Record(K::kPath, [&] {
        std::string popup = PopUpRollFilePath;
        s.Text(popup);
    });
    // Once the save has failed nothing more is staged beside the game.
    ok = WriteProbabilityRecord(s, path, ok ? staged : nullptr) && ok;
    WritePathWithStamp(s, HotKeysFilePath, true);
    FlushEventsLog();  // the stamp is the log's with every line appended so far
    WritePathWithStamp(s, EventsLogPath, true);
}

// Reading records 20-25. True when the dice roll file changed or went missing.
bool ReadLinkedFiles(RecordStream& s, bool open) {
    auto path_record = [&](std::string& text, std::string& stamp) {
        s.Record(K::kPath, [&] {
            s.Text(text);
            s.Stamp(stamp);
        });
    };
    std::string text, stamp;
    const std::string joined = "was saved, ";
    // 20: the roll history.
    path_record(text, stamp);
    if (open) {
        CloseRollHistory();
        std::error_code copied;
        if (!text.empty() && FileExists(text)) {
            bool take = true;
            if (StampDiffers(text, stamp)) {
                Tell(std::string("The Roll History file that was in use when this game ") +
                         "was saved, has been changed." + kCR + kCR +
                         "Would you like to abandon it?",
                     "Altered roll history file",
                     MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion |
                         MsgStyle::DefaultYes);
                take = MsgResult == MsgResultCode::No;
            }
            if (take) copied = platform::CopyFileReplacing(text, RollHistoryPath);
        } else if (!text.empty()) {
            Tell(std::string("The Roll History file that was in use when this game ") +
                     "was saved, was not found.",
                 "Missing roll history file", MsgStyle::ButtonOk | MsgStyle::IconAlert);
        }
        // A copy that failed left no working history (the old one is gone, and the save
        // left nothing half written): it starts empty, opened again like any other, and
        // the roll engine, seeing file 8 opened, writes the next roll to it. The game's
        // copy stays where it is.
        std::error_code reopened;
        if (!RollHistoryPath.empty())
            reopened = OpenFileNumber(kRollHistoryFile, RollHistoryPath, false);
        if (copied || reopened) {
            const FileError e = DescribeFileError(copied ? copied : reopened);
            RecordError(e.description, e.number, "OpenGame");
        }
        if (copied) {
            Tell(std::string("The Roll History file that was in use when this game ") +
                     "was saved, could not be copied to the roll history in use:" + kCR + kCR +
                     text + kCR + kCR + LastErrorDescription() + kCR + kCR +
                     "The roll history starts empty.",
                 "Roll history file not copied", MsgStyle::ButtonOk | MsgStyle::IconAlert);
        }
    }
    // 21: the dice roll file.
    bool reset_roll_file = false;
    path_record(text, stamp);
    if (open) CloseDiceRollFile();
    DiceRollFilePath = text;
    if (open && !text.empty()) {
        const std::string lead = "The following Dice Roll file (that was in use when this game ";
        if (IsWorkingRollHistory(text)) {
            // The history this game's own was just copied into, and which every roll
            // appends to: no dice roll file (earlier versions let it be chosen).
            Tell(lead + "was saved) is the roll history that the program writes as you roll " +
                     "and was not opened:" + kCR + kCR + text,
                 "Dice roll file error", MsgStyle::ButtonOk | MsgStyle::IconStop);
            DiceRollFilePath = "";
            reset_roll_file = true;
        } else if (FileExists(text) && CheckRollFile(text) == 0) {
            // Recording, Insert and Delete would write into whatever the file is: a file
            // that is no dice roll file is not taken, as the file dialog refuses it.
            Tell(lead + "was saved) holds values that are not dice rolls and was not opened:" +
                     kCR + kCR + text,
                 "Dice roll file error", MsgStyle::ButtonOk | MsgStyle::IconStop);
            DiceRollFilePath = "";
            reset_roll_file = true;
        } else if (FileExists(text)) {
            OpenDiceRollFile(text);
            if (StampDiffers(text, stamp)) {
                Tell(lead + "was saved) has been changed:" + kCR + kCR + text,
                     "Altered dice roll file", MsgStyle::ButtonOk);
                reset_roll_file = true;
            }
        } else {
            Tell(lead + "was saved) was not found:" + kCR + kCR + text, "Missing dice roll file",
                 MsgStyle::ButtonOk);
            DiceRollFilePath = "";
            reset_roll_file = true;
        }
    }
    // 22: the pop-up roll file.
    path_record(text, stamp);
    // The roll engine deletes each pop-up file it reads: a source named by a game file is
    // taken only once the user says so, never just because the game was opened, and is
    // offered only while its file is there (one whose rolls were used up is gone).
    PopUpRollFilePath = text;
    PopUpRollActive = false;
    if (open && !text.empty() && FileExists(text)) {
        Tell("The pop-up roll file that was in use when this game was saved:" + std::string(kCR) +
                 kCR + text + kCR + kCR + "Would you like to take the rolls from it again?",
             "Pop-up roll file", MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion);
        if (MsgResult == MsgResultCode::Yes)
            PopUpRollActive = true;
        else
            PopUpRollFilePath.clear();
    }
    // 23: the probability file.
    path_record(text, stamp);
    if (!text.empty()) {
        if (!open) {
            ProbabilityFilePath = text;
        } else {
            const std::string lead =
                "The following Probability file (that was in use when this game ";
            if (OpenProbabilityFile(text) != 0) {
                if (StampDiffers(ProbabilityFilePath, stamp))
                    Tell(lead + "was saved) has been changed:" + kCR + kCR + text,
                         "Altered probability file", MsgStyle::ButtonOk);
            } else {
                Tell(lead + "was saved) was not found:" + kCR + kCR + text,
                     "Missing probability file", MsgStyle::ButtonOk);
            }
        }
    }
    // 24: the hot-keys file; 25: the events log.
    path_record(text, stamp);
    const std::string hot_keys_default = AppPath + "Hot-keys.hky";
    HotKeysFilePath = text.empty() ? hot_keys_default : text;
    if (open && !text.empty() && !FileExists(text)) {
        Tell(std::string("The following Hot-keys file (that was open when this game ") +
                 "was saved) was not found." + kCR + kCR + text + kCR + kCR +
                 "The following default file will be opened or created instead: " + kCR + kCR +
                 hot_keys_default,
             "Missing hot-keys file", MsgStyle::ButtonOk);
        HotKeysFilePath = hot_keys_default;
    }
    path_record(text, stamp);
    const std::string events_default = AppPath + "Events Log.txt";
    EventsLogPath = text.empty() ? events_default : text;
    if (open && !text.empty() && !FileExists(text)) {
        Tell(std::string("The following Events Log (that was open when this game ") +
                 "was saved) was not found." + kCR + kCR + text,
             "Missing events log", MsgStyle::ButtonOk);
        EventsLogPath = events_default;
    }
    (void)joined;
    return reset_roll_file;
}

// A chip-drop entry the reader would refuse is not written: the log keeps what it can
// read back (every entry the table lays passes, so nothing goes in play).
void KeepReadableChipDrops() {
    const std::int32_t count = std::min(std::max(ChipDropCount, 0), kMaxChipDrops);
    std::int32_t kept = 0;
    for (std::int32_t k = 1; k <= count; ++k) {
        if (!ChipDropEntryValid(ChipDropLog[k])) continue;
        if (++kept != k) std::copy(ChipDropLog[k], ChipDropLog[k] + 5, ChipDropLog[kept]);
    }
    ChipDropCount = kept;
}

// Builds the whole file; with `staged`, its side files are staged beside it. `ok` false
// when a side file could not be staged (LastError says why).
std::vector<std::uint8_t> Build(const std::string& path, StagedSideFiles* staged, bool& ok) {
    StoreTableWindowPlace();
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(GameFileRecords(8, 0)) * kRecordBytes);
    RecordStream s = RecordStream::Writer(bytes);
    PlayerCount = CountSeated();  // one block for every seated player, whatever the count said
    KeepReadableChipDrops();
    s.Record(K::kPath, [&] {
        std::string header = kGameFileHeader;
        s.Text(header);
    });
    MapWindowLayout(s);
    MapTableViews(s);
    MapRecentFolders(s);
    MapOnlineRecords(s);
    MapGameState(s);
    WriteLinkedFiles(s, path, ok, staged);
    MapSettingsAndRules(s);
    MapTableWide(s);
    WriteSeatFiles seat_files;
    for (std::int32_t seat = 1; seat <= 8; ++seat)
        if (!PlayerName[seat].empty()) MapSeatBlock(s, seat, seat_files);
    MapChipDropLog(s);
    return bytes;
}

// --- checking a file before anything is taken from it

std::int64_t CellAt(const std::vector<std::uint8_t>& b, std::int64_t record, RecordKind kind,
                    int cell) {
    const std::size_t width = kind == K::kCurrency ? 8 : kind == K::kInteger ? 2 : 4;
    const std::size_t at = static_cast<std::size_t>(record - 1) * kRecordBytes +
                           static_cast<std::size_t>(cell) * width;
    const std::int64_t v = ReadLE(b.data() + at, width);
    if (kind == K::kCurrency) return RoundRawToWhole(v);
    if (kind == K::kSingle) {
        float f;
        const auto u = static_cast<std::uint32_t>(v);
        std::memcpy(&f, &u, sizeof f);
        return std::isfinite(f) && std::fabs(f) < 1e15f
                   ? static_cast<std::int64_t>(std::nearbyint(f))
                   : INT64_MAX;
    }
    return v;
}

// The cells the reader takes as a Long out of a Currency or Single record, as the
// writer's own description lays them: those of the records before the seat blocks, and
// those of one seat block (the same in every block, numbered as the first).
struct LongCells {
    std::vector<RecordStream::LongCell> table, seat;
};

LongCells LongCellsOfTheFile() {
    LongCells cells;
    std::vector<std::uint8_t> scratch;
    RecordStream s = RecordStream::Prober(scratch, cells.table);
    s.Record(K::kPath, [&] {
        std::string header = kGameFileHeader;
        s.Text(header);
    });
    MapWindowLayout(s);
    MapTableViews(s);
    MapRecentFolders(s);
    MapOnlineRecords(s);
    MapGameState(s);
    bool ok = true;
    WriteLinkedFiles(s, "", ok, nullptr);
    MapSettingsAndRules(s);
    MapTableWide(s);
    std::vector<std::uint8_t> seat_scratch;
    RecordStream seat = RecordStream::Prober(seat_scratch, cells.seat);
    seat.SeekTo(static_cast<int>(kFirstSeatBlock));
    WriteSeatFiles seat_files;
    MapSeatBlock(seat, 1, seat_files);
    return cells;
}

// A whole number beyond the Long range where the reader takes a Long is a read error
// (an overflow), as any other: the file is refused, not mended.
std::optional<std::string> CheckLongCells(const std::vector<std::uint8_t>& b,
                                          std::int64_t players) {
    const LongCells cells = LongCellsOfTheFile();
    auto fits = [&](const RecordStream::LongCell& c, std::int64_t record) {
        const std::size_t width = c.kind == K::kCurrency ? 8 : 4;
        const std::size_t at = static_cast<std::size_t>(record - 1) * kRecordBytes +
                               static_cast<std::size_t>(c.cell) * width;
        return FitsLong(c.kind, ReadLE(b.data() + at, width));
    };
    auto fault = [](std::int64_t record, int cell) {
        return "Record " + std::to_string(record) + " cell " + std::to_string(cell) +
               " is beyond the range of its setting (overflow)";
    };
    for (const RecordStream::LongCell& c : cells.table)
        if (!fits(c, c.record)) return fault(c.record, c.cell);
    for (std::int64_t k = 0; k < players; ++k)
        for (const RecordStream::LongCell& c : cells.seat) {
            const std::int64_t record = c.record + kSeatBlockRecords * k;
            if (!fits(c, record)) return fault(record, c.cell);
        }
    return std::nullopt;
}

std::optional<std::string> CheckSeats(const std::vector<std::uint8_t>& b, std::int64_t players) {
    for (std::int64_t k = 0; k < players; ++k) {
        const std::int64_t block = kFirstSeatBlock + kSeatBlockRecords * k;
        const std::int64_t seat = CellAt(b, block, K::kCurrency, 0);
        if (seat < 1 || seat > 8)
            return "A seat block's seat number is out of range (" + std::to_string(seat) + ")";
        const auto* name_at = reinterpret_cast<const char*>(
            b.data() + static_cast<std::size_t>(block) * kRecordBytes);
        std::string name(name_at, kPathTextBytes);
        name.erase(name.find_last_not_of(' ') + 1);
        name.erase(0, name.find_first_not_of(' '));
        if (name.empty()) return "A seat block has no player's name";
        // A "?" stands where an earlier writer met a character it could not hold: that
        // name is read as it stands, though it names no sessions log of its own.
        std::string tested = Cp1252ToUtf8(name);
        std::replace(tested.begin(), tested.end(), '?', '_');
        if (!IsPlayerNameFileSafe(tested))
            return "A player's name cannot name a sessions log: " + Cp1252ToUtf8(name);
    }
    return std::nullopt;
}

}  // namespace

std::uint64_t MaxGameFileBytes() {
    return static_cast<std::uint64_t>(GameFileRecords(8, kMaxChipDrops)) * kRecordBytes;
}

std::string FileStamp(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(platform::NormalisePath(path).c_str(), &st) != 0 ||
        !S_ISREG(st.st_mode))
        return "";
    std::tm local{};
    const std::time_t t = st.st_mtime;
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d-%b-%y %H:%M:%S", &local);
    return text;
}

std::vector<std::string> FilesSavedWith(const std::string& path) {
    std::vector<std::string> files{path, path + " - roll history.rol"};
    if (IsDefaultGameFile(path)) files.push_back(CopyFolder() + "default.prb");
    return files;
}

namespace {

// What stands at the record's name of a save of the game at `path`, and whose it is.
std::string RecordStands(const std::string& path, unsigned owner) {
    std::string text = LanguageText(UiText::kRecordStands);
    text.replace(text.find("%1"), 2, DoubleAmpersands(platform::CommitRecordPath(path)));
    text.replace(text.find("%2"), 2, DoubleAmpersands(platform::UserName(owner)));
    return text;
}

}  // namespace

void FinishInterruptedSave(const std::string& path) {
    const platform::InterruptedCommit ended =
        platform::FinishInterruptedCommit(path, FilesSavedWith(path));
    if (ended.ending != platform::CommitEnding::kOthers &&
        ended.ending != platform::CommitEnding::kBroken)
        return;
    const std::string shown = DoubleAmpersands(path);
    const std::string stands = RecordStands(path, ended.owner);
    if (ended.ending == platform::CommitEnding::kOthers) {
        Tell(LanguageText(UiText::kOthersSaveCutShort) + kCR + kCR + shown + kCR + kCR + stands +
                 kCR + kCR + LanguageText(UiText::kOthersSaveLeftAlone),
             LanguageText(UiText::kSaveCutShortTitle), MsgStyle::ButtonOk | MsgStyle::IconAlert);
        return;
    }
    std::string why;
    if (ended.error == std::errc::device_or_resource_busy)
        why = LanguageText(UiText::kAnotherCopySaving);
    else if (ended.error == std::errc::bad_message)
        why = LanguageText(UiText::kRecordNotRead);
    else
        why = DescribeFileError(ended.error).description;
    Tell(LanguageText(UiText::kSaveCutShortBroken) + kCR + kCR + shown + kCR + kCR + stands + " " +
             why + kCR + kCR + LanguageText(UiText::kSaveCutShortAsTheyAre),
         LanguageText(UiText::kSaveCutShortTitle), MsgStyle::ButtonOk | MsgStyle::IconAlert);
}

void FinishInterruptedSavesIn(const std::string& folder, const std::string& but) {
    // This user's saves cut short there, settled where they can be, without a word and
    // without a wait: what cannot be is left for that game's own Open to tell.
    for (const std::string& game : platform::InterruptedCommitsIn(folder)) {
        const std::string name = FileNameFromPath(game);
        const bool is_game = name.size() > 4 && name.compare(name.size() - 4, 4, ".crp") == 0;
        if (is_game && !IsDefaultGameFile(game) && name != but)
            platform::FinishInterruptedCommit(game, FilesSavedWith(game),
                                              platform::Settling::kOnTheWay);
    }
}

std::vector<std::uint8_t> BuildGameFile(const std::string& path) {
    bool ok = true;
    return Build(path, nullptr, ok);
}

void SaveGame(const std::string& path) {
    SaveGame(path, std::string());
}

void SaveGame(const std::string& path, const std::string& then) {
    std::string why;
    if (SaveGame(path, &why)) return;
    // The old file stands; the user learns why the game was not saved, and what did not
    // happen for it.
    std::string text =
        "The game could not be saved to:" + std::string(kCR) + kCR + path + kCR + kCR + why;
    if (!then.empty()) text += std::string(kCR) + kCR + then;
    Tell(text, LanguageText(UiLanguage, 37), MsgStyle::ButtonOk | MsgStyle::IconStop);
}

bool SaveGame(const std::string& path, std::string* why) {
    // A refused file that could not be kept aside is replaced only when the user says so.
    if (!RefusedGameFile.empty() && (platform::SameFile(path, RefusedGameFile) ||
                                     platform::NormalisePath(path) == RefusedGameFile)) {
        Tell("The following game file could not be read when the program started:" +
                 std::string(kCR) + kCR + DoubleAmpersands(path) + kCR + kCR +
                 "Replace it with this game?",
             LanguageText(UiLanguage, 37),
             MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion |
                 MsgStyle::DefaultNo);
        if (MsgResult != MsgResultCode::Yes) return true;
        RefusedGameFile.clear();
    }
    // However the save ends: a dice roll file it replaced (the game's own roll history,
    // chosen to play back) is opened again, so that play-back and recording go on in the
    // file the folder shows, at the same roll numbers.
    struct ReopenReplacedRollFile {
        ~ReopenReplacedRollFile() { ReopenReplacedDiceRollFile(); }
    } const reopen;
    // The game file and its side files are replaced as one: each is staged whole, and
    // only then are they renamed into place, the game file last, under a commit record
    // that keeps the old side files until the game file is in place. A failure at any
    // step (a full disk, the file-size limit, a read-only folder, a rename the folder
    // refuses) leaves the last good save, with the side files it names, opening as it
    // was saved; a save cut short (a kill, a crash, a power cut) is completed or undone
    // by the next OpenGame of the file (FinishInterruptedSave), and those of other games
    // in the folder by this save (a first Save As there may have none to open yet).
    const std::filesystem::path saved(platform::NormalisePath(path));
    FinishInterruptedSavesIn(saved.has_parent_path() ? saved.parent_path().string() : ".",
                             saved.filename().string());
    bool ok = true;
    StagedSideFiles side;
    const std::vector<std::uint8_t> bytes = Build(path, &side, ok);
    if (ok) {
        platform::SafeSave game;
        std::error_code error = game.Begin(path);
        if (!error) error = game.Write(bytes.data(), bytes.size());
        std::vector<platform::SafeSave*> saves;
        for (platform::SafeSave* save : {&side.roll_history, &side.table})
            if (!save->temporary().empty()) saves.push_back(save);
        saves.push_back(&game);
        if (!error) error = platform::CommitTogether(saves, FilesSavedWith(path));
        if (error) {
            const std::string in_the_way = InTheWayOfTheSave(error, path);
            if (!in_the_way.empty()) RecordError(in_the_way, kErrPermissionDenied, "SaveGame");
            ok = in_the_way.empty() ? SaveFailed(error) : false;
        }
    }
    if (!ok) {
        if (why) {
            // LastError without its number and the procedure's name.
            *why = LastError.substr(0, std::min(LastError.find(", Error #"), LastError.find('\r')));
        }
        return false;
    }
    if (!side.table_path.empty()) ProbabilityFileSaved(side.table_path);
    SetCaptionFor(path);
    GameChanged = false;
    return true;
}

int CheckGameFileHeader(const std::vector<std::uint8_t>& bytes) {
    const std::string text(reinterpret_cast<const char*>(bytes.data()),
                           std::min(bytes.size(), kPathTextBytes));
    if (text.find("Marlowen") == std::string::npos) return 1;
    if (text.find(kGameFileHeader) == std::string::npos) return 2;
    return 0;
}

std::optional<std::string> CheckGameFile(const std::vector<std::uint8_t>& b) {
    if (CheckGameFileHeader(b) != 0) return "The header is not a game file's";
    if (b.size() % kRecordBytes != 0) return "The file is not made of whole records";
    const auto records = static_cast<std::int64_t>(b.size() / kRecordBytes);
    if (records < GameFileRecords(0, 0)) return "The file is too short";
    const std::int64_t players = CellAt(b, 18, K::kLong, 0);
    if (players < 0 || players > 8)
        return "The number of players is out of range (" + std::to_string(players) + ")";
    const std::int64_t chip_record = kFirstSeatBlock + kSeatBlockRecords * players;
    if (records < chip_record) return "The file ends inside the seat blocks";
    const std::int64_t chips = CellAt(b, chip_record, K::kLong, 0);
    if (!ChipDropCountValid(static_cast<std::int32_t>(chips)))
        return "The chip-drop count is out of range (" + std::to_string(chips) + ")";
    if (records != GameFileRecords(players, chips))
        return "The file holds " + std::to_string(records) + " records where its counts ask for " +
               std::to_string(GameFileRecords(players, chips));
    if (auto fault = CheckSeats(b, players)) return fault;
    return CheckLongCells(b, players);
}

void ApplyGameFile(const std::vector<std::uint8_t>& bytes, const std::string& path,
                   bool side_files) {
    RecordStream s = RecordStream::Reader(bytes);
    const std::string name = LowerCase(FileNameFromPath(path));
    const bool layout = name == "restore.crp" || IsDefaultGameFile(path);
    // The seats are emptied first: clearing a seat also clears its scopes of the roll and
    // hand statistics and its script permissions, which the table-wide records hold.
    for (std::int32_t seat = 1; seat <= 8; ++seat) {
        PlayerName[seat] = "";
        ClearSeat(seat);
        ShowStatusBox(seat, false);
    }
    // Step 3: folders, then the online records unless an online game is being restored.
    s.SeekTo(6);
    MapRecentFolders(s);
    if (name == "restore.crp" && RollsWindowOpen)
        s.Skip(6);
    else
        MapOnlineRecords(s);
    // Steps 4-10: the game state and the linked files.
    MapGameState(s);
    const bool reset_roll_file = ReadLinkedFiles(s, side_files);
    // Step 11: settings, table-wide sections, seats, chip drops.
    MapSettingsAndRules(s);
    MapTableWide(s);
    ReadSeatFiles seat_files(side_files);
    for (std::int32_t k = 0; k < PlayerCount; ++k) {
        s.Begin(K::kCurrency);  // the header's seat number, checked with the file
        const std::int32_t seat = s.LongAt(0);
        s.Skip(-1);
        MapSeatBlock(s, seat, seat_files);
        ShowStatusBox(seat, true);
    }
    if (side_files) seat_files.TellLostScripts();
    // A second block of a seat overwrote the first.
    PlayerCount = CountSeated();
    MapChipDropLog(s);
    KeepReadableChipDrops();  // an entry no table lays is dropped
    SetCaptionFor(path);
    if (reset_roll_file) {
        RollFileNextRoll = 1;
        RollFileLastRoll = 0;
        RollFileAnchor = 1;
        RecorderState = kRecorderOff;
    }
    ShowRecorderIcon();
    for (int seat = 1; seat <= 8; ++seat)
        for (int kind = 1; kind <= kBetKinds; ++kind)
            PrevBetWorkingState[seat][kind] = BetWorkingState[seat][kind];
    SetCornerBetPositions();
    BuildBetOrderTable();
    // Steps 14-15: the status boxes always; the rest of the layout for the program's
    // own files.
    if (layout) {
        UnloadWindowsButTable();
        s.SeekTo(2);
        MapWindowLayout(s);
        PlaceTableWindowFromGame();
        DrawTable();
        static constexpr struct {
            int record, cell;
            const char* form;
        } kReopened[] = {
            {2, 5, "frmDiceRollFiles"},
            {2, 10, "frmAutoPlay"},
            {2, 15, "frmAutoBet"},
            {2, 20, "frmRYON"},
            {2, 25, "frmDice"},
            {2, 30, "frmProp"},
            {2, 35, "frmBetPossibilities"},
            {3, 0, "frmSessions"},
            {3, 5, "frmEventsLog"},
            {3, 10, "frmSummary"},
            {3, 15, "frmBankroll"},
            {3, 20, "frmRollTotals"},
            {3, 26, "frmRollFreqs"},
            {3, 31, "frmBetResults"},
            {3, 36, "frmBetTrends"},
            {3, 41, "frmCheckStacks"},
            {3, 46, "frmHands"},
            {3, 51, "frmHotKeys"},
            {3, 61, "frmMove"},
            {4, 0, "frmRolls"},
        };
        for (const auto& w : kReopened) {
            const auto state =
                static_cast<std::int32_t>(CellAt(bytes, w.record, K::kSingle, w.cell));
            if (state != 0) ReopenWindow(w.form, state);
        }
        s.SeekTo(5);
        MapTableViews(s);
    } else {
        s.SeekTo(2);
        s.Record(K::kSingle, [&] { MapStatusBoxes(s); });
        if (TableAutoSize) AutoSizeTable();
        DrawTable();
    }
    for (int seat = 1; seat <= 8; ++seat)
        Windows().MoveStatusBox(seat, StatusBoxLeft[seat], StatusBoxTop[seat]);
    ScriptsCompiled = false;
    ReloadOpenForms();
    GameChanged = false;
}

bool OpenGame(const std::string& path) {
    return OpenGame(path, nullptr);
}

bool OpenGame(const std::string& path, std::string* refusal) {
    const std::string shown = DoubleAmpersands(path);
    unsigned owner = 0;  // the file's, when this user may not read it
    auto refuse = [&](const std::string& why, int number) {
        RecordError(why, number, "Open Game");
        if (refusal) {
            *refusal = why;
        } else if (number == kErrPermissionDenied) {
            // A whole file may be one this user has no right to read: not a corrupted one.
            std::string whose = LanguageText(UiText::kGameBelongsTo);
            whose.replace(whose.find("%1"), 2, DoubleAmpersands(platform::UserName(owner)));
            Tell(LanguageText(UiText::kGameNotReadable) + kCR + kCR + shown + kCR + kCR + whose,
                 LanguageText(UiLanguage, 55), MsgStyle::ButtonOk | MsgStyle::IconStop);
        } else if (number == kErrFileNotFound)
            Tell("Game file not found." + std::string(kCR) + kCR + shown + kCR + kCR +
                     "Check path and file name.",
                 LanguageText(UiLanguage, 37),
                 MsgStyle::ButtonOk | MsgStyle::IconStop | MsgStyle::CenteredText);
        else
            Tell("An error occurred while attempting to open:" + std::string(kCR) + kCR + shown +
                     kCR + kCR + "It may be corrupted or not a true Marlowen game file. " + kCR +
                     kCR + "Check path and file name.",
                 LanguageText(UiLanguage, 37), MsgStyle::ButtonOk | MsgStyle::IconStop);
        return false;
    };
    // A save of this game that was cut short is completed or undone first.
    FinishInterruptedSave(path);
    // Step 1: the file, whole, into memory (never more than the format can hold).
    std::error_code error;
    const auto attributes = platform::GetFileAttributes(path, error);
    if (!attributes || attributes->is_directory) return refuse("File not found", kErrFileNotFound);
    if (attributes->size > MaxGameFileBytes() || attributes->size < kRecordBytes)
        return refuse("The file's size is not a game file's", kErrTypeMismatch);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(attributes->size));
    const std::string file = platform::NormalisePath(path);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && (errno == EACCES || errno == EPERM)) {
        struct stat st {};
        owner = ::stat(file.c_str(), &st) == 0 ? st.st_uid : 0;
        return refuse("Permission denied", kErrPermissionDenied);
    }
    std::size_t got = 0;
    while (fd >= 0 && got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (fd >= 0) ::close(fd);
    if (got < bytes.size()) return refuse("Input past end of file", kErrInputPastEnd);
    // Step 2: the header's two refusals.
    const int header = CheckGameFileHeader(bytes);
    const std::string title = LanguageText(UiLanguage, 55);
    if (header == 1) {
        const std::string why = "This is not a Marlowen game file.";
        if (refusal)
            *refusal = why;
        else
            Tell(shown + kCR + kCR + why, title, MsgStyle::ButtonOk | MsgStyle::IconStop, 10);
        return false;
    }
    if (header == 2) {
        const std::string why = "This file appears to be from an incompatible version.";
        if (refusal)
            *refusal = why;
        else if (!(IsDefaultGameFile(path) && !StartupDone))
            Tell(shown + kCR + kCR + why, title, MsgStyle::ButtonOk | MsgStyle::IconStop, 10);
        return false;
    }
    // The whole file is checked before anything of the game changes.
    if (const std::optional<std::string> fault = CheckGameFile(bytes))
        return refuse(*fault, kErrTypeMismatch);
    ApplyGameFile(bytes, path, true);
    return true;
}

}  // namespace marlowen

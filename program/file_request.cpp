/*
 * Vets a file name typed in the file dialog and does the work that belongs to the dialog itself.
 * FileDialogOk completes the name, looks the purpose up in a table, then takes the path through
 * refusal, existence test, overwrite question and the purpose's action, stopping at the first step
 * that fails or declines. The steps speak to the user through the shared Msg variables and
 * ShowMessage, and the answer comes back in MsgResult. Deleting has its own path: the use of the
 * file is worked out first, then the user is asked, and only then is the file let go and removed.
 */
#include "ui/file_request.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "autobet/editor/state.h"
#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "dice/roll.h"
#include "dice/roll_files.h"
#include "dice/state.h"
#include "files/game_file.h"
#include "files/hotkeys.h"
#include "files/state.h"
#include "game/events_log.h"
#include "game/state.h"
#include "odds/probability_file.h"
#include "odds/state.h"
#include "platform/files.h"
#include "platform/safe_save.h"
#include "rollfiles/edit.h"
#include "rollfiles/windows.h"
#include "stats/logs/sessions_log.h"
#include "stats/logs/state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

std::string FileKind;
std::string FileDefaultName;
// FileDialogOk writes this before its checks, so it also holds the path of a request that was
// refused. Only a true result means that the path was accepted.
std::string FileChosenPath;

namespace {

constexpr char kCr = '\r';
constexpr char kQuote = '"';
constexpr const char* kOkWhere = "Form File Command OK";

// --- small text and path helpers

std::string NameOfPath(const std::string& path) {
    // The search below looks for a forward slash only, so the path has to be normalised first. A
    // path with no slash is already a bare name and comes back whole.
    std::string p = platform::NormalisePath(TrimBlanks(path));
    std::size_t slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

// Compares the two paths as text and never looks at the disk, so two different routes to one file
// count as different here. HeldOpenReason uses platform::SameFile instead.
bool SamePathIgnoringCase(const std::string& a, const std::string& b) {
    return LowerCase(platform::NormalisePath(a)) == LowerCase(platform::NormalisePath(b));
}

// A folder gives false, and so does a path whose attributes cannot be read, since the error code
// is dropped. Callers that need the reason use CheckFileName or CannotRead.
bool FileExistsAt(const std::string& path) {
    std::error_code ec;
    auto attributes = platform::GetFileAttributes(path, ec);
    return attributes && !attributes->is_directory;
}

// A catalogue text, or its English form while the catalogue has no row for it.
std::string Catalogue(std::int32_t number, const char* english) {
    std::string text = LanguageText(number);
    return text.empty() ? english : text;
}

// --- failures of a step, sorted the way the user is told about them

struct StepFailure {
    // Set for a missing file only. It picks message 3 rather than 4 in ReportFailure, and it is
    // the one failure that FileDialogOk overlooks for a purpose that saves.
    bool not_found = false;
    int number = 0;
    std::string description;
};

// The errors every file writer describes alike; any other is told with the system's words.
StepFailure FailureFrom(std::error_code ec) {
    const FileError e = DescribeFileError(ec);
    // A path-not-found error becomes number 75 with the system's own words, unless a part of the
    // path is not a folder. Its not_found stays false, so a save is stopped by it too: only the
    // file itself may be missing, not the way to it.
    if (e.number == kErrPathNotFound && ec != std::errc::not_a_directory)
        return {false, 75, "Path/File access error (" + ec.message() + ")"};
    return {e.number == kErrFileNotFound, e.number, e.description};
}

// Sets all four message variables before showing the box, so nothing is carried over from an
// earlier one. For a question, the caller reads MsgResult directly afterwards, before another box
// can replace it.
void Box(const std::string& text, const std::string& title, std::int32_t help, std::int32_t style) {
    MsgText = text;
    MsgTitle = title;
    MsgHelpId = help;
    MsgStyleFlags = style;
    ShowMessage(1);
}

constexpr std::int32_t kStopBox = MsgStyle::ButtonOk | MsgStyle::IconStop;  // 0x201
// No is the default button, so a hasty Enter neither overwrites nor deletes a file.
constexpr std::int32_t kQuestion =
    MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion | MsgStyle::DefaultNo;

// The error box of a failed step; LastError names the OK handling (or `where`).
void ReportFailure(const StepFailure& f, const char* where = kOkWhere) {
    RecordError(f.description, f.number, where);
    MsgText = FileDialogMessage(f.not_found ? 3 : 4);
    MsgTitle = "Error";
    MsgStyleFlags = kStopBox | MsgStyle::CenteredText;  // help topic left as it was
    ShowMessage(1);
}

// --- the purposes

enum class Action {
    // The dialog only checks the path and leaves it in FileChosenPath; no work is done on the file
    // by RunAction.
    None,
    ReadProbabilities,
    NewOpenRollFile,
    PasteRollFile,
    PasteTextFile,
    OpenSessionsLog,
    SaveSessionsLogAs,
    OpenEventsLog,
    SaveEventsLogAs,
};

// Where a purpose refuses the open dice roll file.
enum class OpenRollRefusal { None, First, WhenExists };

// One row of rules for each purpose, read by FileDialogOk. A new purpose needs a row here, and
// also an Action with its case in RunAction if the dialog is to do the work; a name without a row
// is accepted with no checks beyond an empty name.
struct Purpose {
    const char* name;
    bool save;  // a missing file is not an error
    // First refuses the open dice roll file before the existence test, whether or not it is on
    // disk. WhenExists refuses it after that test, and only if the file is there.
    OpenRollRefusal refusal;
    std::int32_t refusal_title;  // FileDialogMessage number naming the command, 0 English
    // The overwrite question: asked when a file of the name exists and `ask` is set.
    bool ask;
    // OverwriteTitle tries this row first, then title_message, then the English title. A row
    // number that the catalogue has no text for also ends at the English title, through Catalogue.
    std::int32_t title_catalogue;  // catalogue row of the title, 0 none
    std::int32_t title_message;    // FileDialogMessage row of the title, 0 none
    const char* title;             // English title
    std::int32_t help;
    bool centred;
    Action action;
};

// clang-format off
constexpr Purpose kPurposes[] = {
    {"Open session file",              false, OpenRollRefusal::None,       0, false, 0,   0, "",                               0,   false, Action::None},
    {"Save session file as",           true,  OpenRollRefusal::None,       0, true,  140, 0, "Save session file as",           105, false, Action::None},
    {"Save auto-bet file as",          true,  OpenRollRefusal::None,       0, true,  147, 0, "Save auto-bet file as",          600, false, Action::None},
    {"Copy auto-bets to file",         true,  OpenRollRefusal::None,       0, true,  146, 0, "Copy to auto-bet file",          600, false, Action::None},
    {"Open auto-bet file",             false, OpenRollRefusal::None,       0, false, 0,   0, "",                               0,   false, Action::None},
    {"Paste from auto-bet file",       false, OpenRollRefusal::None,       0, false, 0,   0, "",                               0,   false, Action::None},
    {"Select auto-bet file for hot-key", false, OpenRollRefusal::None,     0, false, 0,   0, "",                               0,   false, Action::None},
    {"Open hot-keys file",             true,  OpenRollRefusal::None,       0, false, 0,   0, "",                               0,   false, Action::None},
    {"Save hot-keys file as",          true,  OpenRollRefusal::None,       0, true,  0,   0, "Save hot-keys file as",          105, false, Action::None},
    {"Open probability file",          false, OpenRollRefusal::None,       0, false, 0,   0, "",                               0,   false, Action::ReadProbabilities},
    {"Save probability file as",       true,  OpenRollRefusal::None,       0, true,  148, 0, "Save probability file as",       600, false, Action::None},
    {"New/open dice roll file",        true,  OpenRollRefusal::None,       0, false, 0,   0, "",                               0,   false, Action::NewOpenRollFile},
    {"Open pop-up roll file",          true,  OpenRollRefusal::None,       0, false, 0,   0, "",                               0,   false, Action::None},
    {"Copy to dice roll file",         true,  OpenRollRefusal::First,      7, true,  0,   7, "Copy to dice roll file",         210, true,  Action::None},
    {"Copy dice rolls to text file",   true,  OpenRollRefusal::WhenExists, 0, true,  0,   0, "Copy Dice Rolls To Text File",   600, false, Action::None},
    {"Paste from dice roll file",      false, OpenRollRefusal::First,      8, false, 0,   0, "",                               0,   false, Action::PasteRollFile},
    {"Paste from ascii/text file",     false, OpenRollRefusal::None,       0, false, 0,   0, "",                               0,   false, Action::PasteTextFile},
    {"Save as dice roll file",         true,  OpenRollRefusal::None,       0, true,  0,   0, "Save as roll file",              600, false, Action::None},
    {"Open sessions log",              false, OpenRollRefusal::None,       0, false, 0,   0, "",                               0,   false, Action::OpenSessionsLog},
    {"Save sessions log as",           true,  OpenRollRefusal::None,       0, true,  0,   0, "Save sessions log as",           105, false, Action::SaveSessionsLogAs},
    {"Open events log",                false, OpenRollRefusal::None,       0, false, 0,   0, "",                               0,   false, Action::OpenEventsLog},
    {"Save events log as",             true,  OpenRollRefusal::None,       0, true,  0,   0, "Save events log as",             105, false, Action::SaveEventsLogAs},
    {"Output checkstack data to file", true,  OpenRollRefusal::None,       0, true,  0,   0, "Output checkstack data to file", 400, false, Action::None},
    {"Copy chat to text file",         true,  OpenRollRefusal::None,       0, true,  0,   0, "Copy chat to text file",         600, false, Action::None},
};
// clang-format on

const Purpose* FindPurpose(const std::string& name) {
    // The match is exact, letter case included, so the caller's purpose string must be spelled
    // just as in the table.
    for (const Purpose& p : kPurposes)
        if (name == p.name) return &p;
    return nullptr;  // "Copy to auto-bet file" and anything else: accepted as completed
}

std::string OverwriteTitle(const Purpose& p) {
    // Zero means no row in both number fields, so the order of these tests decides which source
    // wins when more than one is filled.
    if (p.title_catalogue) return Catalogue(p.title_catalogue, p.title);
    if (p.title_message) return FileDialogMessage(p.title_message);
    return p.title;
}

// The overwrite question; true to go on.
bool ConfirmOverwrite(const Purpose& p) {
    // Any answer other than Yes counts as a refusal, and FileDialogOk then returns false without
    // touching the file.
    Box(FileDialogMessage(5), OverwriteTitle(p), p.help,
        kQuestion | (p.centred ? MsgStyle::CenteredText : 0));
    return MsgResult == MsgResultCode::Yes;
}

void RefuseOpenRollFile(std::int32_t title_message) {
    // The title must be in MsgTitle before message 9 is asked for, because FileDialogMessage
    // builds that text around the current MsgTitle. Calling Box alone would put the title of an
    // earlier box into the sentence.
    MsgTitle = FileDialogMessage(title_message);
    Box(FileDialogMessage(9), MsgTitle, 210, kStopBox);
}

void RefuseOpenRollFileAsText() {
    const std::string q(1, kQuote);
    Box("Can't use the " + q + "Copy To Text File" + q +
            " command to copy rolls to a file that's open and in use." + kCr + kCr +
            "Please select another file name or use the " + q + "Copy" + q + " and " + q + "Paste" +
            q + " commands to modify the open file.",
        "Copy Dice Rolls To Text File", 210, kStopBox);
}

void RefuseNotRollFile() {
    Box(FileDialogMessage(6), Catalogue(55, "Unable to open file"), 210, kStopBox);
}

void RefuseWorkingRollHistory() {
    const std::string q(1, kQuote);
    Box(std::string("This file is the roll history that the program writes as you roll, so it "
                    "can't be opened as a dice roll file.") +
            kCr + kCr + "To play back these rolls, save them with " + q + "Save as roll file" + q +
            " in the rolls strip's menu and open that file.",
        Catalogue(55, "Unable to open file"), 210, kStopBox);
}

// --- the purposes' own work. Each returns nothing on success, or the failure of its
// step; `stays` is set when the purpose refused the file and has told the user.

struct Outcome {
    // An empty failure with stays false is success. With a failure set, FileDialogOk shows the
    // error box; with stays set it shows nothing more, as the user has already been told or has
    // cancelled.
    std::optional<StepFailure> failure;
    bool stays = false;
};

Outcome Stays() {
    return {std::nullopt, true};
}
Outcome Failed(std::error_code ec) {
    return {FailureFrom(ec), false};
}

// Why a file that would not open cannot be read: the system's reason where it gives one.
std::error_code CannotRead(const std::string& path) {
    // Permission denied is the answer when the attributes can be read although the file would not
    // open. If even the attributes fail, that error is the better reason and replaces it.
    std::error_code ec = std::make_error_code(std::errc::permission_denied);
    std::error_code probe;
    if (!platform::GetFileAttributes(path, probe)) ec = probe;
    return ec;
}

Outcome NewOpenRollFile(const std::string& path) {
    // Tested before anything else, so the running roll history is refused even though its contents
    // might pass as a roll file.
    if (IsWorkingRollHistory(path)) {
        RefuseWorkingRollHistory();
        return Stays();
    }
    if (!FileExistsAt(path)) return {};  // a new file: the requesting window creates it
    // The file is checked before the open dice roll file is let go, so a refusal leaves
    // the dice roll file open as it was.
    std::error_code ec;
    bool valid = IsRollFile(path, ec);
    // An error and an invalid file are told apart here: the first gets the error box, the second
    // the box about roll files. Testing valid alone would mix them up, since IsRollFile returns
    // false for both.
    if (ec) return Failed(ec);
    if (!valid) {
        if (!RollFileWorkCancelled()) RefuseNotRollFile();  // a check the user stopped
        return Stays();
    }
    // Copied, not referenced, and taken before the close, so that the old path is still at hand if
    // the new file fails to open.
    const std::string previous = DiceRollFilePath;
    CloseDiceRollFile();
    if (!OpenDiceRollFile(path)) {
        // Puts the previous file back in use when there was one. The failure is reported all the
        // same, so the dialog does not complete.
        if (!previous.empty()) OpenDiceRollFile(previous);
        return Failed(std::make_error_code(std::errc::io_error));
    }
    return {};
}

// Whether `count` more rolls fit the open dice roll file.
bool RoomForRolls(std::uint64_t count) {
    // The limit applies to the open file and the new rolls together: with room for 10 more, a
    // count of 10 fits and 11 does not.
    return count <= static_cast<std::uint64_t>(kMaxRollFileRolls - RollFileTotalRolls);
}

Outcome PasteRollFile(const std::string& path) {
    std::error_code ec;
    const bool valid = IsRollFile(path, ec);
    if (ec) return Failed(ec);
    if (!valid) {
        if (!RollFileWorkCancelled()) RefuseNotRollFile();
        return Stays();
    }
    // A roll file holds one byte for each roll, so its size in bytes is the number of rolls to
    // insert.
    const std::uint64_t size = std::filesystem::file_size(platform::NormalisePath(path), ec);
    if (ec) return Failed(ec);
    // This test comes before the size is narrowed to 32 bits below, so an oversized file is
    // refused by its true size and not by a wrapped one.
    if (!RoomForRolls(size)) return Failed(std::make_error_code(std::errc::file_too_large));
    // One move: a failure or Cancel leaves the dice roll file as it was.
    if (!InsertRollsFromFile(platform::NormalisePath(path), static_cast<std::int32_t>(size))) {
        // The insert gives false both for a cancel and for a failure. The cancel flag separates
        // them, so a user who stopped the work is not shown an error.
        if (RollFileWorkCancelled()) return Stays();
        return Failed(std::make_error_code(std::errc::io_error));
    }
    return {};
}

Outcome PasteTextFile(const std::string& path) {
    std::ifstream in(platform::NormalisePath(path), std::ios::binary);
    if (!in) return Failed(CannotRead(path));
    std::error_code ec;
    // The length only feeds the progress report; the reading itself ends when the stream has no
    // more to give.
    const auto length =
        static_cast<std::int64_t>(std::filesystem::file_size(platform::NormalisePath(path), ec));
    // The rolls go to a work file beside the program under a name no other file has; it
    // is never committed, so it goes on every path (and a killed run's is removed by the
    // next import).
    platform::SafeSave work;
    if (const std::error_code error = work.Begin(AppPath + "cnvrtasc.xx~")) return Failed(error);
    std::vector<char> block(1 << 16);
    std::string rolls;
    // The first die of a roll whose second has not been met yet. It lives outside the loop because
    // a block can end between the two dice: a 3 as the last digit of one block pairs with a 4 that
    // opens the next.
    int pending = 0;
    std::uint64_t count = 0;
    std::int64_t seen = 0;
    // The last block is usually short, which makes read fail although bytes have arrived. The
    // gcount test lets that block through; without it the end of the file would be lost.
    while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
        const auto got = static_cast<std::size_t>(in.gcount());
        rolls.clear();
        AppendRollsFromText(std::string_view(block.data(), got), pending, rolls);
        if (const std::error_code error = work.Write(rolls.data(), rolls.size()))
            return Failed(error);
        count += rolls.size();
        seen += static_cast<std::int64_t>(got);
        // Stopping here leaves the open dice roll file untouched, as the rolls have so far gone
        // only to the work file.
        if (!RollFileWorkGoesOn(length, static_cast<double>(seen) / static_cast<double>(length)))
            return Stays();
    }
    // The loop ends in the same way at the end of the file and on a read error. Without this test
    // a half-read text would be inserted as if it were whole.
    if (in.bad()) return Failed(std::make_error_code(std::errc::io_error));
    // The number of rolls is known only after the whole text has been converted, since separators
    // and other characters add to its length but not to the count.
    if (!RoomForRolls(count)) return Failed(std::make_error_code(std::errc::file_too_large));
    if (!InsertRollsFromFile(work.temporary(), static_cast<std::int32_t>(count))) {
        if (RollFileWorkCancelled()) return Stays();
        return Failed(std::make_error_code(std::errc::io_error));
    }
    return {};
}

Outcome OpenSessionsLog(const std::string& path) {
    std::error_code ec;
    bool ok = HasSessionsLogHeader(path, ec);
    if (ec) return Failed(ec);
    if (!ok) {
        Box("This file is either from an older version, has been corrupted, or is not a true "
            "Marlowen Sessions Log.",
            Catalogue(55, "Unable to open file"), 105, kStopBox);
        return Stays();
    }
    // With no valid seat selected the file is still accepted, but no seat's path changes.
    if (SessionsSeat >= 0 && SessionsSeat < kSeats) SessionsLogPath[SessionsSeat] = path;
    return {};
}

// The seat's log is copied to the chosen name, or renamed when only the letter case
// changes. A file the user agreed to overwrite is replaced only once the copy is
// complete, so a failed copy loses neither file.
Outcome SaveSessionsLogAs(const std::string& path) {
    if (SessionsSeat < 0 || SessionsSeat >= kSeats) return {};
    // A reference into the seat's entry, so the assignment at the end changes the stored path. It
    // still names the old log while the move or copy runs.
    std::string& current = SessionsLogPath[SessionsSeat];
    std::error_code ec;
    if (!current.empty()) {
        if (SamePathIgnoringCase(path, current)) {
            // When the two paths are identical there is nothing to do, and ec stays clear. If they
            // differ only in case, as with Log.txt and log.txt, the file is renamed, so no second
            // copy is left under the old spelling.
            if (platform::NormalisePath(path) != platform::NormalisePath(current))
                ec = platform::MoveFileReplacing(current, path);
        } else {
            ec = platform::CopyFileReplacing(current, path);
        }
    }
    // A log not written yet has nothing to copy; the path still changes.
    if (ec && ec != std::errc::no_such_file_or_directory) return Failed(ec);
    // Reached only once the copy or move has succeeded or there was nothing to copy, so after a
    // failure the seat keeps its old log.
    current = path;
    return {};
}

// The log moves to the chosen name in one step, replacing a file the user agreed to
// overwrite. Its index stays with it: the index lies in the program folder whatever log
// is in use, and a pair that belonged together before the move still does after it (a
// move across file systems copies the log, so the index is given the copy's time).
Outcome SaveEventsLogAs(const std::string& path) {
    FlushEventsLog();  // the lines held back move with the log
    if (platform::NormalisePath(path) != platform::NormalisePath(EventsLogPath)) {
        // Asked before the move, while log and index are still in their old state. The answer
        // decides whether the index may be matched again afterwards; an index that did not belong
        // to the log before must not be made to look as if it did.
        const bool paired = EventsLogIndexIsValid();
        std::error_code ec = platform::MoveFileReplacing(EventsLogPath, path);
        // A log that has not been written yet is no obstacle: the path changes and later lines go
        // to the new name.
        if (ec && ec != std::errc::no_such_file_or_directory) return Failed(ec);
        EventsLogPath = path;
        if (paired && !EventsLogIndexIsValid()) MatchEventsLogIndexTime();
    }
    // Also covers a path that is the same file after normalising but is spelled differently; the
    // new spelling is then kept without a move.
    EventsLogPath = path;
    return {};
}

Outcome RunAction(Action action, const std::string& path) {
    switch (action) {
        case Action::None:
            return {};
        case Action::ReadProbabilities: {
            // A file the user may not read is the dialog's error; a file that is not a
            // table is the reader's, which says so itself.
            if (!std::ifstream(platform::NormalisePath(path), std::ios::binary))
                return Failed(std::make_error_code(std::errc::permission_denied));
            // The reader returns -1 for success. Any other value means that it has already told
            // the user, so the dialog stays open without a second box.
            return OpenProbabilityFile(path) == -1 ? Outcome{} : Stays();
        }
        case Action::NewOpenRollFile:
            return NewOpenRollFile(path);
        case Action::PasteRollFile:
            return PasteRollFile(path);
        case Action::PasteTextFile:
            return PasteTextFile(path);
        case Action::OpenSessionsLog:
            return OpenSessionsLog(path);
        case Action::SaveSessionsLogAs:
            return SaveSessionsLogAs(path);
        case Action::OpenEventsLog:
            // The lines held back must be written while EventsLogPath still names the old log;
            // after the assignment below they would end up in the newly opened one.
            FlushEventsLog();  // to the log they were appended to
            EventsLogPath = path;
            return {};
        case Action::SaveEventsLogAs:
            return SaveEventsLogAs(path);
    }
    return {};
}

// The existence test (frmFile.CheckFileName): an existing file or folder passes.
std::optional<StepFailure> CheckFileName(const std::string& path) {
    std::error_code ec;
    // Folders pass as well, because only the presence of attributes is tested. FileDialogOk uses
    // FileExistsAt where it needs a file.
    if (platform::GetFileAttributes(path, ec)) return std::nullopt;
    return FailureFrom(ec);
}

// --- Del

// Why the program cannot let the file go, or "" when it can. `follow_up_closes` is set
// when the dialog's follow-up closes the dice roll file before deleting it.
std::string HeldOpenReason(const std::string& path, bool follow_up_closes) {
    // SameFile asks whether both paths lead to one file, so a file in use is recognised even when
    // it is reached by another route than the stored path.
    if (platform::SameFile(path, RollHistoryPath)) return "the roll history";
    if (platform::SameFile(path, EventsLogPath) || platform::SameFile(path, EventsLogIndexPath()))
        return "the events log";
    if (platform::SameFile(path, DiceRollFilePath)) {
        // Recording blocks the delete in every case, even when the follow-up could close the file.
        // Without recording, the open file is refused only if no follow-up is going to close it.
        if (RecorderState == 1) return "the dice roll file being recorded";
        if (!follow_up_closes) return "the open dice roll file";
    }
    return {};
}

enum class FollowUp { None, Roll, AutoBet, Probability, HotKey, Sessions };

// The first word of the caption that names a file in use, and whether the deleted path
// is that file (letter case ignored).
FollowUp FollowUpFor(const std::string& caption, const std::string& path) {
    struct Row {
        const char* word;
        FollowUp kind;
    };
    static constexpr Row kRows[] = {{"Roll", FollowUp::Roll},
                                    {"Auto-Bet", FollowUp::AutoBet},
                                    {"Probability", FollowUp::Probability},
                                    {"Hot-key", FollowUp::HotKey},
                                    {"Sessions", FollowUp::Sessions}};
    for (const Row& row : kRows) {
        // The search is case-sensitive, and the first word found decides alone: a caption with
        // both Roll and Auto-Bet is treated as Roll, and the later rows are not tried even if the
        // path is not the roll file.
        if (caption.find(row.word) == std::string::npos) continue;
        std::string in_use;
        switch (row.kind) {
            case FollowUp::Roll:
                in_use = DiceRollFilePath;
                break;
            case FollowUp::AutoBet:
                // With no valid seat, in_use stays empty and the result is None. RunFollowUp
                // relies on this, as it uses the seat as an index without testing it again.
                if (EditorSeat >= 0 && EditorSeat < kSeats) in_use = AutoBetFilePath[EditorSeat];
                break;
            case FollowUp::Probability:
                in_use = ProbabilityFilePath;
                break;
            case FollowUp::HotKey:
                in_use = HotKeysFilePath;
                break;
            case FollowUp::Sessions:
                if (SessionsSeat >= 0 && SessionsSeat < kSeats)
                    in_use = SessionsLogPath[SessionsSeat];
                break;
            case FollowUp::None:
                break;
        }
        // An empty in_use never matches, so a kind with no file in use has no follow-up.
        return !in_use.empty() && SamePathIgnoringCase(in_use, path) ? row.kind : FollowUp::None;
    }
    return FollowUp::None;
}

// Lets go of the file that is about to be deleted. The kind must come from FollowUpFor, which
// gives AutoBet or Sessions only when the seat number is in range.
void RunFollowUp(FollowUp kind) {
    switch (kind) {
        case FollowUp::None:
            break;
        case FollowUp::Roll:
            DiceRollFilesCloseCommand();
            break;
        case FollowUp::AutoBet:
            AutoBetFilePath[EditorSeat] = "";
            // The script in the editor no longer has a file behind it, so it is marked as changed.
            ScriptChanged[EditorSeat] = true;
            SetAutoBetEditorCaption("Auto-Bet");
            break;
        case FollowUp::Probability:
            ProbabilityFilePath = "";
            break;
        case FollowUp::HotKey:
            // The path and the count are cleared before the load, and the window is refreshed last
            // so that it shows the state after the load.
            HotKeysFilePath = "";
            HotKeyCount = 0;
            LoadHotKeys();
            ReloadHotKeysWindow();
            break;
        case FollowUp::Sessions: {
            std::string& log = SessionsLogPath[SessionsSeat];
            // log refers to the seat's own entry, so this puts the seat back on the default log
            // for its player, and the caption and the update below work with that new path.
            log = DefaultSessionsLogPath(PlayerName[SessionsSeat]);
            SetSessionsWindowCaption("Sessions Log (" + NameOfPath(log) + ")");
            UpdateSessionsLog(true);
            break;
        }
    }
}

// --- texts of the dialog, by language

// clang-format off
const char* const kMessages[8][6] = {
    {"Please enter a file name.", "Por favor, ingrese un nombre de archivo.", "Bitte geben sie einen dateinamen ein.",
     "Veuillez saisir un nom de fichier.", "L\xC3\xBCtfen bir dosya adi girin.", "Per favore, inserisci un nome file."},
    {"Missing file name", "Falta el nombre de archivo", "Fehlender dateiname", "Nom de fichier manquant",
     "Eksik Dosya Adi", "Nome file mancante"},
    {"File not found.\r\rCheck path and file name.",
     "Archivo no encontrado.\r\rVerifique la ruta y el nombre del archivo.",
     "Datei nicht gefunden.\r\r\xC3\x9C" "berpr\xC3\xBC" "fen sie den pfad und den dateinamen.",
     "Fichier non trouv\xC3\xA9.\r\rV\xC3\xA9rifiez le chemin et le nom du fichier.",
     "Dosya bulunamadi.\r\rYolu ve dosya adini kontrol edin.",
     "File non trovato.\r\rControlla il percorso e il nome del file."},
    {"Path, file, or device error.\r\rCheck path and file name",
     "Error de ruta, archivo, o dispositivo.\r\rVerifique la ruta y el nombre del archivo.",
     "Pfad-, datei-, oder ger\xC3\xA4tefehler.\r\r\xC3\x9C" "berpr\xC3\xBC" "fen sie den pfad und den dateinamen.",
     "Erreur de chemin, de fichier, ou de p\xC3\xA9riph\xC3\xA9rique.\r\rV\xC3\xA9rifiez le chemin et le nom du fichier.",
     "Yol, dosya, veya cihaz hatasi.\r\rYolu ve dosya adini kontrol edin.",
     "Errore di percorso, file, o dispositivo.\r\rControlla il percorso e il nome del file."},
    {"This name is already on file.\r\rDo you want to overwrite it?",
     "ya est\xC3\xA1 archivado.\r\r\xC2\xBFQuieres sobreescribirlo?",
     "ist bereits in der Datei.\r\rWillst du es \xC3\xBC" "berschreiben?",
     "est d\xC3\xA9j\xC3\xA0 enregistr\xC3\xA9.\r\rVoulez-vous l'\xC3\xA9" "craser?",
     "zaten dosyada.\r\r\xC3\x9Czerine yazmak ister misin?",
     "\xC3\xA8 gi\xC3\xA0 in archivio.\r\rVuoi sovrascriverlo?"},
    {"This file is either from an earlier version, has been corrupted, or is not a true Marlowen dice roll file.",
     "es de una versi\xC3\xB3n anterior, se ha da\xC3\xB1" "ado o no es un verdadero archivo de tirada de dados de Marlowen.",
     "stammt entweder aus einer fr\xC3\xBCheren Version, wurde besch\xC3\xA4" "digt oder ist keine echte Marlowen-W\xC3\xBCrfelrolldatei.",
     "provient d'une version ant\xC3\xA9rieure, a \xC3\xA9t\xC3\xA9 corrompu ou n'est pas un vrai fichier de jet de d\xC3\xA9s Marlowen.",
     "ya \xC3\xB6nceki bir s\xC3\xBCr\xC3\xBCmden, bozuktur ya da ger\xC3\xA7" "ek bir Marlowen zar atma dosyasi degildir.",
     "proviene da una versione precedente, \xC3\xA8 stato danneggiato o non \xC3\xA8 un vero file di dadi di Marlowen."},
    {"Copy to dice roll file", "Copiar en archivo de rollo de dados", "In w\xC3\xBCrfelrollendatei kopieren",
     "Copier dans un fichier de d\xC3\xA9s", "Zar rulo dosyasina kopyala", "Copia nel file dei dadi"},
    {"Paste from dice roll file", "Pegar desde el archivo de rollo de dados", "Aus W\xC3\xBCrfelrollendatei einf\xC3\xBCgen",
     "Coller \xC3\xA0 partir du fichier de d\xC3\xA9s", "Zar rulosu dosyasindan yapistir", "Incolla dal file dei dadi"},
};
// clang-format on

std::string OpenFileRefusal(const std::string& title) {
    const std::string q(1, kQuote);
    const std::string crcr = "\r\r";
    switch (UiLanguage) {
        case 0:
            return "Can't use the " + q + title + q +
                   " command to copy rolls to a file that's open and in use." + crcr +
                   "Please select another file name or use the " + q + "Copy" + q + " and " + q +
                   "Paste" + q + " commands to modify the open file.";
        case 1:
            return "No se puede usar el comando " + title +
                   " para copiar rollos en un archivo que est\xC3\xA1 abierto y en uso" + crcr;
        case 2:
            // The literal is cut after the escape for the umlaut because a hex escape takes in
            // every hex digit that follows it, and the f of the next letters is one. The message
            // table above cuts its texts for the same reason.
            return "Der befehl " + title +
                   " kann nicht zum kopieren von Rollen in eine ge\xC3\xB6"
                   "ffnete und verwendete "
                   "datei verwendet werden." +
                   crcr;
        case 3:
            return "Impossible d'utiliser la commande " + title +
                   " pour copier des rouleaux dans un fichier ouvert et en cours d'utilisation." +
                   crcr;
        case 4:
            return "Rulolari a\xC3\xA7ik ve kullanimda olan bir dosyaya kopyalamak i\xC3\xA7in " +
                   title + " komutunu kullanamazsiniz." + crcr;
        case 5:
            return "Non \xC3\xA8 possibile utilizzare il comando " + title +
                   " per copiare i roll in un file aperto e in uso." + crcr +
                   "Seleziona un altro nome di file o utilizza i comandi " + q + "Copia" + q +
                   " e " + q + "Incolla" + q + " per modificare il file aperto.";
        default:
            return {};
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------

std::string FileDialogMessage(std::int32_t number) {
    // Must come before the table lookup, which uses UiLanguage as the column and has six of them,
    // 0 to 5. An unknown language gives an empty text.
    if (UiLanguage < 0 || UiLanguage > 5) return {};
    // Messages are numbered from 1 and table rows from 0, so message 5, the overwrite question, is
    // row 4.
    if (number >= 1 && number <= 8) return kMessages[number - 1][UiLanguage];
    // This text depends on MsgTitle at the moment of the call, so the caller sets the title first.
    if (number == 9) return OpenFileRefusal(MsgTitle);
    return {};
}

// Returns a pointer to the remembered folder itself, so FileDialogStoreFolder can write through
// it. An unknown kind gives null, and both callers test for that.
std::string* RememberedFolder(const std::string& kind) {
    if (kind == "Session file") return &LastSessionFolder;
    if (kind == "Auto-bet file") return &LastAutoBetFolder;
    if (kind == "Roll file") return &LastRollFolder;
    if (kind == "Prob file") return &LastProbFolder;
    if (kind == "Sessions log file") return &LastSessionsLogFolder;
    if (kind == "Events log file") return &LastEventsLogFolder;
    return nullptr;
}

std::string FileDialogStartFolder(const std::string& kind) {
    const std::string* remembered = RememberedFolder(kind);
    // An unknown kind and a folder never stored are ordinary cases and start in the program folder
    // without recording an error.
    if (!remembered || remembered->empty()) return AppPath;
    std::error_code ec;
    auto attributes = platform::GetFileAttributes(*remembered, ec);
    if (attributes && attributes->is_directory)
        return WithTrailingSlash(platform::NormalisePath(*remembered));
    // Two cases arrive here: the path exists but is a file, or its attributes could not be read.
    // Only the second has a reason in ec, so the first is given one.
    StepFailure f = attributes ? FailureFrom(std::make_error_code(std::errc::not_a_directory))
                               : FailureFrom(ec);
    // What is missing here is a folder, so the record speaks of a path and not of a file.
    if (f.not_found) f = {false, kErrPathNotFound, "Path not found"};
    RecordError(f.description, f.number, "Form File Form_Load");
    return AppPath;
}

void FileDialogStoreFolder(const std::string& kind, const std::string& folder) {
    if (std::string* remembered = RememberedFolder(kind))
        *remembered = WithTrailingSlash(platform::NormalisePath(folder));
}

std::string DefaultExtensionFromType(const std::string& item) {
    std::size_t open = item.find('(');
    if (open == std::string::npos || item.size() < open + 3) return {};
    // Skips the bracket and the star after it and drops the closing bracket. For "Text (*.txt)"
    // the bracket is at 5 and the length is 12, so 4 characters from position 7 are taken: ".txt".
    return item.substr(open + 2, item.size() - 1 - (open + 2));
}

std::string PatternFromType(const std::string& item) {
    std::size_t open = item.find('(');
    std::size_t close = item.rfind(')');
    // An item without a proper pair of brackets is taken to be a pattern already and is returned
    // unchanged.
    if (open == std::string::npos || close == std::string::npos || close <= open) return item;
    return item.substr(open + 1, close - open - 1);
}

std::vector<std::string> ListFilesForPattern(const std::string& folder,
                                             const std::string& pattern) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // The last piece sets start to one past the size, which ends the loop. An empty pattern makes
    // one pass with an empty piece and gives an empty list.
    while (start <= pattern.size()) {
        std::size_t end = pattern.find(';', start);
        if (end == std::string::npos) end = pattern.size();
        std::string piece = TrimBlanks(pattern.substr(start, end - start));
        if (!piece.empty())
            for (std::string& name : platform::ListFolder(folder, piece))
                if (name[0] != '.') names.push_back(std::move(name));
        start = end + 1;
    }
    // Sorted without regard to case for the reader, with the exact spelling as tie-break. The
    // tie-break keeps equal names side by side, which the removal of duplicates below depends on.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        std::string la = LowerCase(a), lb = LowerCase(b);
        return la != lb ? la < lb : a < b;
    });
    // A file that matches two pieces is listed twice: "*.txt;*.t*" finds a.txt both times. Names
    // that differ only in case are different files here and both stay.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::int32_t FirstFileStartingWith(const std::vector<std::string>& names,
                                   const std::string& typed) {
    // Letter case is ignored: "Se" typed against dice.rol and session.ses gives 1. An empty text
    // matches the first name, so the result is then 0, or -1 for an empty list.
    std::string want = LowerCase(TrimBlanks(typed));
    for (std::size_t k = 0; k < names.size(); ++k)
        if (LowerCase(TrimBlanks(names[k].substr(0, typed.size()))) == want)
            return static_cast<std::int32_t>(k);
    return -1;
}

std::string CompleteFileName(const std::string& typed, const std::string& folder,
                             const std::string& default_extension) {
    std::string path = platform::NormalisePath(TrimBlanks(typed));
    if (path.empty()) return {};
    // A path that starts with a slash is already complete and ignores the folder.
    if (path[0] != '/') path = WithTrailingSlash(platform::NormalisePath(folder)) + path;
    // Only the last part of the path is searched for a dot, so a dot in a folder name does not
    // count. With folder /games and extension .rol, "night" becomes /games/night.rol, while
    // "night.txt" keeps its own ending.
    if (NameOfPath(path).find('.') == std::string::npos) path += default_extension;
    return path;
}

namespace {
// A count and not a flag, so that if one call starts while another is still showing a box, the end
// of the inner one does not report the dialog as inactive.
int ok_running = 0;  // FileDialogOk calls in progress
}  // namespace

bool FileDialogIsActive() {
    return ok_running > 0;
}

bool FileDialogOk(const std::string& purpose, const std::string& typed, const std::string& folder,
                  const std::string& default_extension) {
    // The destructor lowers the count on every way out, including the many early returns and an
    // exception.
    struct Running {
        Running() { ++ok_running; }
        ~Running() { --ok_running; }
    } running;
    FileChosenPath = TrimBlanks(typed);
    if (FileChosenPath.empty()) {
        Box(FileDialogMessage(1), FileDialogMessage(2), 0, kStopBox);
        return false;
    }
    FileChosenPath = CompleteFileName(typed, folder, default_extension);
    // A reference to the shared variable, not a copy: anything that changed FileChosenPath during
    // the steps below would change the path they work on.
    const std::string& path = FileChosenPath;

    const Purpose* p = FindPurpose(purpose);
    if (p) {
        bool is_open_roll_file =
            !DiceRollFilePath.empty() && SamePathIgnoringCase(path, DiceRollFilePath);
        if (p->refusal == OpenRollRefusal::First && is_open_roll_file) {
            RefuseOpenRollFile(p->refusal_title);
            return false;
        }
        // A first Save As under this name that was cut short leaves no game file until
        // its commit is settled: it is completed or undone first, so that the name
        // opens whole or is not there at all. A game that is there is settled by its
        // Open, so that one Open tells at most once about its record.
        if (std::string_view(p->name) == "Open session file" && !FileExistsAt(path))
            FinishInterruptedSave(path);
        // A missing file passes only for a purpose that saves; other failures stop both kinds.
        // This runs after an interrupted save has been settled, so it sees the file that may have
        // just been completed.
        if (auto failure = CheckFileName(path); failure && !(failure->not_found && p->save)) {
            ReportFailure(*failure);
            return false;
        }
        bool exists = FileExistsAt(path);
        if (p->refusal == OpenRollRefusal::WhenExists && exists && is_open_roll_file) {
            RefuseOpenRollFileAsText();
            return false;
        }
        // Asked only after the refusals, so the user never agrees to overwrite a file that would
        // then be refused.
        if (p->ask && exists && !ConfirmOverwrite(*p)) return false;
        Outcome outcome = RunAction(p->action, path);
        // The same leniency as in the first test: a save purpose may also find the file missing
        // during its action.
        if (outcome.failure && !(outcome.failure->not_found && p->save)) {
            ReportFailure(*outcome.failure);
            return false;
        }
        if (outcome.stays) return false;
    }
    // The overwrite question leaves Yes in MsgResult, so it is set to Ok here. Unknown purposes
    // come straight to this line.
    MsgResult = MsgResultCode::Ok;
    return true;
}

bool DeleteFileFromDialog(const std::string& caption, const std::string& folder,
                          const std::string& file_name) {
    if (file_name.empty()) return false;
    const std::string path = WithTrailingSlash(platform::NormalisePath(folder)) + file_name;
    FollowUp follow_up = FollowUpFor(caption, path);
    // Worked out before the question, so the user is not asked to confirm a delete that cannot go
    // ahead. Only the Roll follow-up closes the dice roll file, hence the second argument.
    std::string held = HeldOpenReason(path, follow_up == FollowUp::Roll);
    if (!held.empty()) {
        Box("Marlowen holds this file open as " + held + ", so it can't be deleted:" + kCr +
                DoubleAmpersands(file_name),
            "Delete File", 105, kStopBox);
        return false;
    }
    Box("Are you sure you want to delete:" + std::string(1, kCr) + DoubleAmpersands(file_name),
        "Delete File", 105, kQuestion);
    if (MsgResult != MsgResultCode::Yes) return false;
    // Runs after the user's Yes and before the removal, so that an open dice roll file is closed
    // by the time it is deleted.
    RunFollowUp(follow_up);
    if (std::error_code ec = platform::RemoveFile(path)) {
        ReportFailure(FailureFrom(ec), "Form File Delete");
        return false;
    }
    return true;
}

void AppendRollsFromText(std::string_view text, int& pending, std::string& rolls) {
    for (char c : text) {
        // Everything but the digits 1 to 6 is passed over, so "3-4", "3 4" and "34" all give one
        // roll. Digits of other numbers count as well: 12 is read as the dice 1 and 2.
        if (c < '1' || c > '6') continue;
        const int die = c - '0';
        if (pending == 0) {
            pending = die;
        } else {
            // The first die goes into bits 2 to 4 and the second into bits 5 to 7: 3 and 4 give 12
            // + 128 = 140. The largest value, 6 and 6, is 24 + 192 = 216 and still fits one byte.
            rolls += static_cast<char>(4 * pending + 32 * die);
            pending = 0;
        }
    }
}

std::string RollBytesFromText(const std::string& text) {
    std::string rolls;
    int pending = 0;
    // A last die without a partner stays in pending and is dropped, so "345" gives the single byte
    // for 3 and 4.
    AppendRollsFromText(text, pending, rolls);
    return rolls;
}

bool IsRollFile(const std::string& path, std::error_code& error) {
    error.clear();
    const std::string file = platform::NormalisePath(path);
    // Opened here just to see whether it can be read, so that an unreadable file sets error. False
    // with error clear means that the check did not accept the contents or was stopped.
    if (!std::ifstream(file, std::ios::binary)) {
        error = CannotRead(path);
        return false;
    }
    return CheckRollFile(file) == -1;
}

bool HasSessionsLogHeader(const std::string& path, std::error_code& error) {
    error.clear();
    std::ifstream in(platform::NormalisePath(path), std::ios::binary);
    if (!in) {
        error = std::make_error_code(std::errc::permission_denied);
        return false;
    }
    // Record 1 is a path record: a 200-character text field, then a 56-character stamp.
    char text[200] = {};
    in.read(text, sizeof text);
    // A file shorter than the field makes the read stop early; gcount limits the string to the
    // bytes that did arrive. An empty file gives an empty string and so false, with error clear.
    std::string field(text, static_cast<std::size_t>(in.gcount()));
    return field.find("Data Format 5.0") != std::string::npos;
}

}  // namespace marlowen

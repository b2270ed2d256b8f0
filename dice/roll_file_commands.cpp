/*
 * Carries out the commands of the dice roll file window: entering, inserting, replacing,
 * scrambling, deleting, copying, pasting and exporting rolls, opening and closing the file, and
 * switching the recorder. The commands share global state: the open file's path and total, the
 * cursor (RollFileNextRoll), the anchor at the selection's other end, the first roll shown and the
 * recorder state. A typical edit checks the selection, asks its questions, refuses a read-only
 * file, changes the bytes and then puts the positions right. Roll numbers start at 1, each roll is
 * one byte, and a cursor one past the total is the place to append.
 */
#include "dice/roll_file_commands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "base/errors.h"
#include "base/helpers.h"
#include "dice/roll_files.h"
#include "dice/state.h"
#include "dice/windows.h"
#include "game/events_log.h"
#include "game/program_copy.h"
#include "game/state.h"
#include "online/state.h"
#include "platform/files.h"
#include "platform/safe_save.h"
#include "rollfiles/grid.h"
#include "rollfiles/messages.h"
#include "rollfiles/state.h"
#include "rollfiles/windows.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/open_windows.h"

namespace marlowen {
namespace {

constexpr char kCR[] = "\r";
constexpr std::int32_t kOkStop = MsgStyle::ButtonOk | MsgStyle::IconStop;
constexpr std::int32_t kYesNoQuestion =
    MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion;
// AskCount relies on this style: the box takes digits without a minus sign, so -1 stays free to
// mean that no count was given.
constexpr std::int32_t kWholeNumberBox = MsgStyle::ButtonOk | MsgStyle::ButtonCancel |
                                         MsgStyle::InputBox | MsgStyle::NumericInput |
                                         MsgStyle::NoMinus;

// Both ends are inclusive, so first 3 and last 7 give a size of 5.
struct Selection {
    std::int64_t first = 0, last = 0;  // first > last: no roll selected
    std::size_t size() const {
        return last >= first ? static_cast<std::size_t>(last - first + 1) : 0;
    }
};

// The selected rolls of the file: the smaller of anchor and cursor (at least 1) to the
// larger (at most the total).
Selection SelectedRange() {
    // With 10 rolls, anchor 5 and cursor 11 give 5 to 10, because the append position holds no
    // roll. Anchor and cursor both at 11 give first 11 and last 10, which is empty. An empty file
    // with cursor 1 gives first 1 and last 0, also empty.
    Selection s;
    s.first = std::max<std::int64_t>(std::min(RollFileAnchor, RollFileNextRoll), 1);
    s.last = std::min<std::int64_t>(std::max(RollFileAnchor, RollFileNextRoll), RollFileTotalRolls);
    return s;
}

std::int32_t Selected() {
    return CountSelectedDiceRolls(RollFileNextRoll, RollFileAnchor, RollFileTotalRolls);
}

// A file operation that failed: why, in a box, and in the last error.
bool Failed(const std::string& why, const char* where) {
    // The result is always false, so a command can report and leave in one return statement.
    RecordError(why, kErrDiskFull, where);
    RollFilesBox("The dice roll file could not be changed:" + std::string(kCR) + kCR + why + kCR +
                     kCR + "It was left as it was.",
                 "Dice Roll File", kOkStop);
    return false;
}

// A whole number typed in the input box, or -1 for Cancel; counts that do not fit a
// dice roll file are refused.
std::int64_t AskCount(const std::string& text, const std::string& title, std::int32_t icon) {
    // Zero is a valid answer here, also given by an empty box, so callers must tell it apart from
    // -1.
    if (RollFilesBox(text, title, kWholeNumberBox | icon) != MsgResultCode::Ok) return -1;
    std::int64_t n = 0;
    for (char c : MsgInput) {
        // Characters other than digits are skipped, so "1,000" is read as 1000.
        if (!std::isdigit(static_cast<unsigned char>(c))) continue;
        n = n * 10 + (c - '0');
        // Testing after each digit stops a long entry at the first digit past the limit, so n
        // cannot overflow its 64 bits.
        if (n > kMaxRollFileRolls) {
            RollFilesBox("A dice roll file holds at most 2,147,483,647 rolls.", title, kOkStop);
            return -1;
        }
    }
    return n;
}

// Moves the grid so the cursor lies within a page below the first roll shown.
void KeepCursorInPage() {
    // Scrolls down only: with a page of 20, top 10 and cursor 50 give top 30. A cursor above the
    // first roll shown leaves the grid where it is.
    if (RollFileNextRoll - RollFileTopRoll > RollFileScrollLargeChange)
        RollFileTopRoll = RollFileNextRoll - RollFileScrollLargeChange;
}

// Inserts `count` rolls from `fill` at the cursor in one move: done whole or not at
// all, so a failure (or Cancel) leaves the file, the total and the cursor as they were.
bool InsertAtCursor(std::int64_t count, const RollSource& fill, const char* where) {
    // The cursor and anchor are left to the caller, since a typed roll moves past itself while a
    // random block stays selected.
    if (RefuseReadOnlyRollFile(where)) return false;
    std::string why;
    if (!RollFileHasRoomFor(DiceRollFilePath, RollFileTotalRolls, count, why))
        return Failed(why, where);
    // A cancelled move returns false without a box, because the user asked for it; other failures
    // are reported.
    if (!InsertRollsAtCursor(static_cast<std::int32_t>(count), fill))
        return RollFileWorkCancelled() ? false : Failed(LastError, where);
    return true;
}

}  // namespace

std::string RollFilesText(std::int32_t number) {
    return DiceRollFilesMessage(number, UiLanguage);
}

std::int32_t RollFilesBox(const std::string& text, const std::string& title, std::int32_t style,
                          std::int32_t help, double mode) {
    // The message box takes its input from globals and leaves its answer in them. A caller that
    // needs MsgInput must read it before another box is shown.
    MsgText = text;
    MsgTitle = title;
    MsgHelpId = help;
    MsgStyleFlags = style;
    ShowMessage(mode);
    return MsgResult;
}

std::string RollCopyFilePath() {
    return CopyFolder() + "rollcopyfile.rol";
}

void UpdateDiceRollFile() {
    // Opening the file again refreshes the total from the file's length. With no path, or a file
    // that is gone, the total stays as it was.
    if (DiceRollFilePath.empty() || !FileExists(DiceRollFilePath)) return;
    OpenDiceRollFile(DiceRollFilePath);
}

void KeepRollFilePositionsInFile() {
    // Without a file there are no positions to keep, so they all go to 0, and the recorder goes
    // off because it would have nothing to play or write.
    if (DiceRollFilePath.empty()) {
        RollFileTotalRolls = 0;
        RollFileNextRoll = RollFileLastRoll = RollFileAnchor = 0;
        RecorderState = kRecorderOff;
        return;
    }
    UpdateDiceRollFile();
    // Must follow the update above, which may change the total. With 10 rolls a cursor of 15
    // becomes 11, the append position; with none it becomes 1.
    RollFileNextRoll = std::clamp(RollFileNextRoll, 1, RollFileTotalRolls + 1);
    // Anchor 0 means none is set, so the selection starts from the cursor.
    if (RollFileAnchor == 0) RollFileAnchor = RollFileNextRoll;
}

bool ReopenReplacedDiceRollFile() {
    // The result tells whether the file had been replaced, not whether opening it again worked.
    if (!DiceRollFileReplaced()) return false;
    // The window's load keeps the positions in the file it opens again.
    if (DiceRollFilesWindowOpen)
        ReloadDiceRollFilesWindow();
    else
        KeepRollFilePositionsInFile();
    return true;
}

// The guards run before the state is set, so a refusal leaves the recorder as it was, except for
// the online one, which also turns it off. Returns true when the requested state has been set.
bool SetRecorderByKey(std::int32_t index) {
    const std::string title = RollFilesText(12);
    if (index == kRecorderPlayback && OnlineRole == 3 && ClientHosting == 0) {
        RollFilesBox(
            "You're currently connected to a game online and your host has control over rolling.",
            title, kOkStop, 210, 10);
        RecorderState = kRecorderOff;
        ShowRecorderIcon();
        return false;
    }
    // Turning the recorder off needs no file, so that request passes.
    if (index != kRecorderOff && DiceRollFilePath.empty()) {
        RollFilesBox(RollFilesText(11), title, kOkStop);
        return false;
    }
    if (index == kRecorderRecording && RefuseReadOnlyRollFile("picRecorder_MouseDown"))
        return false;
    // Playback and a pop-up roll file exclude each other: agreeing closes the pop-up file, any
    // other answer keeps it and refuses playback.
    if (index == kRecorderPlayback && !PopUpRollFilePath.empty()) {
        if (RollFilesBox(RollFilesText(22), title, kYesNoQuestion | MsgStyle::CenteredText) !=
            MsgResultCode::Yes)
            return false;
        ClosePopupRollFile();
    }
    if (index == kRecorderPlayback && RollFileTotalRolls == 0) {
        RollFilesBox(RollFilesText(23), title, kOkStop);
        return false;
    }
    // Must come before the state is assigned: the comparison with the old state keeps a repeated
    // request for playback from being logged again.
    if (EventsLogOn && index == kRecorderPlayback && RecorderState != kRecorderPlayback) {
        AppendEventsLog("    Dice roll file playback activated (" + DiceRollFilePath + ")");
        if (EventsLogWindowOpen) RefreshEventsLogWindow();
    }
    RecorderState = index;
    ShowRecorderIcon();
    return true;
}

// A die1 of 0 asks for both dice to be drawn at random. Entry mode 0 inserts before the roll at
// the cursor; other modes overwrite it. In either mode a cursor past the last roll appends.
bool EnterRollAtCursor(int die1, int die2, RollFileRandom& rng) {
    if (DiceRollFilePath.empty()) {
        RollFilesBox(RollFilesText(11), "Record Dice Rolls", kOkStop);
        return false;
    }
    if (die1 == 0) {
        rng.Reseed();
        rng.Roll(die1, die2);
    }
    const std::vector<std::uint8_t> byte{RollByte(die1, die2)};
    // Appending has no later rolls to move, so it takes the plain write below. With 10 rolls and
    // the cursor at 4, inserting moves rolls 4 to 10 up to 5 to 11.
    if (RollFileEntryMode == 0 && RollFileNextRoll <= RollFileTotalRolls) {
        // The requested count is 1, so the block size passed in can be ignored.
        const auto one = [&byte](unsigned char* bytes, std::size_t) {
            bytes[0] = byte[0];
            return true;
        };
        if (!InsertAtCursor(1, one, "cmdRollNumbers_Click")) return false;
    } else {
        if (RefuseReadOnlyRollFile("cmdRollNumbers_Click")) return false;
        if (!roll::WriteDiceRollRange(RollFileNextRoll, byte))
            return Failed("The roll could not be written.", "cmdRollNumbers_Click");
        // The plain write leaves the total alone. Writing roll 11 of 10 makes it 11; overwriting
        // roll 4 keeps it at 10.
        if (RollFileTotalRolls < RollFileNextRoll) RollFileTotalRolls += 1;
    }
    RollFileNextRoll += 1;
    // Anchor and cursor move together, so no earlier roll stays selected and the next entry lands
    // right after this one.
    RollFileAnchor = RollFileNextRoll;
    KeepCursorInPage();
    GameChanged = true;
    return true;
}

bool InsertRandomRolls(RollFileRandom& rng) {
    const std::int64_t n =
        AskCount("How many random rolls would you like to insert beginning at roll number " +
                     std::to_string(RollFileNextRoll),
                 "Insert Dice Rolls", MsgStyle::IconQuestion);
    if (n < 0) return false;
    if (n == 0) {
        // Nothing inserted: the selection stays the cursor alone.
        RollFileAnchor = RollFileNextRoll;
        return false;
    }
    rng.Reseed();
    // Drawn a block at a time as the move writes them: any count needs no more memory.
    const auto draw = [&rng](unsigned char* bytes, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) bytes[i] = rng.RollByteDrawn();
        return true;
    };
    if (!InsertAtCursor(n, draw, "mnuInsert_Click")) return false;
    // Selects the new rolls: with the cursor at 5 and n at 3 the anchor becomes 7, so rolls 5 to 7
    // are selected.
    RollFileAnchor = static_cast<std::int32_t>(RollFileNextRoll + n - 1);
    KeepCursorInPage();
    return true;
}

// Works on a copy of the selected bytes in memory and writes it back over the same rolls, so the
// total and the selection do not change.
bool ReplaceWithRandomRolls(RollFileRandom& rng) {
    const char* title = "Replace Dice Rolls";
    if (Selected() < 1 || RollFileTotalRolls == 0) {
        RollFilesBox("Please select one or more rolls" + std::string(kCR) + "to be replaced.",
                     title, MsgStyle::ButtonOk);
        return false;
    }
    const Selection s = SelectedRange();
    // -1 stands for replacing all the selected rolls. A single selected roll keeps it and skips
    // the questions.
    std::int64_t count = -1;
    if (s.first < s.last) {
        const std::int32_t answer = RollFilesBox(
            "Would you like to make random replacements within your selected rolls?" +
                std::string(kCR) + kCR + "(If not, then all selected rolls will be replaced.)",
            title, kYesNoQuestion | MsgStyle::ButtonCancel);
        if (answer != MsgResultCode::Yes && answer != MsgResultCode::No) return false;
        if (answer == MsgResultCode::Yes) {
            count = AskCount(
                "How many random replacements would you like to perform within your selected "
                "rolls?",
                title, MsgStyle::IconQuestion);
            // Covers Cancel, a refused count and 0; letting -1 through would replace the whole
            // selection instead.
            if (count <= 0) return false;
        }
    }
    if (RefuseReadOnlyRollFile("mnuReplace_Click")) return false;
    std::vector<std::uint8_t> rolls;
    if (!roll::ReadDiceRollRange(s.first, s.size(), rolls))
        return Failed("The rolls could not be read.", "mnuReplace_Click");
    rng.Reseed();
    ReplaceRollBytes(rolls, count, rng);
    if (!roll::WriteDiceRollRange(s.first, rolls))
        return Failed("The rolls could not be written.", "mnuReplace_Click");
    return true;
}

bool ScrambleSelectedRolls(RollFileRandom& rng) {
    const char* title = "Scramble Dice Rolls";
    // One roll has nothing to swap with.
    if (Selected() < 2) {
        RollFilesBox(
            "Please select two or more rolls" + std::string(kCR) + "to perform a scramble.", title,
            MsgStyle::ButtonOk);
        return false;
    }
    const std::int32_t answer = RollFilesBox(
        "Rolls are scrambled by performing swaps." + std::string(kCR) + kCR +
            "Would you like to designate a number of random swaps within your selected rolls?" +
            kCR + kCR + "(If not, then all selected rolls will be swapped once.)",
        title, kYesNoQuestion | MsgStyle::ButtonCancel);
    if (answer != MsgResultCode::Yes && answer != MsgResultCode::No) return false;
    // -1 stands for swapping all the selected rolls once, so a cancelled count must return below
    // rather than reach the scramble.
    std::int64_t swaps = -1;
    if (answer == MsgResultCode::Yes) {
        swaps = AskCount("Enter the desired number of swaps" + std::string(kCR) +
                             "to perform within the selected rolls:",
                         title, 0);
        if (swaps <= 0) return false;
    } else {
        rng.Reseed();
    }
    if (RefuseReadOnlyRollFile("mnuScramble_Click")) return false;
    const Selection s = SelectedRange();
    std::vector<std::uint8_t> rolls;
    if (!roll::ReadDiceRollRange(s.first, s.size(), rolls))
        return Failed("The rolls could not be read.", "mnuScramble_Click");
    ScrambleRollBytes(rolls, swaps, rng);
    if (!roll::WriteDiceRollRange(s.first, rolls))
        return Failed("The rolls could not be written.", "mnuScramble_Click");
    return true;
}

bool DeleteSelectedRolls(const RollFileProgress& progress) {
    const std::int32_t count = Selected();
    if (RollFileTotalRolls == 0 || count == 0) return false;
    if (RefuseReadOnlyRollFile("mnuDelete_Click")) return false;
    const Selection s = SelectedRange();
    std::string why;
    // The deletion works on the file by its path, so our own handle is closed first and opened
    // again whether or not it succeeded.
    CloseDiceRollFile();
    const bool ok =
        DeleteRollBytes(DiceRollFilePath, RollFileTotalRolls, count, s.last + 1, why, progress);
    OpenDiceRollFile(DiceRollFilePath);  // the total is the file's length, old or new
    // Cancel is recognised by this exact text, so it must match what DeleteRollBytes puts in why.
    if (!ok) return why == "Cancelled" ? false : Failed(why, "mnuDelete_Click");
    if (RollFileTopRoll > RollFileTotalRolls && RollFileTopRoll != 1)
        RollFileTopRoll = RollFileTotalRolls;
    // Deleting all the rolls takes the top to 0 in the step above; the grid's first row must be at
    // least 1.
    if (RollFileTopRoll <= 0) RollFileTopRoll = 1;
    // With 7 rolls left, a cursor at 10 goes to 8, the append position.
    if (RollFileNextRoll > RollFileTotalRolls) RollFileNextRoll = RollFileTotalRolls + 1;
    RollFileAnchor = RollFileNextRoll;
    GameChanged = true;
    return true;
}

bool CopySelectedRolls() {
    // The copy lives in a file rather than in memory, so it can still be pasted after another dice
    // roll file has been opened.
    if (!SaveRollFileSelection(RollCopyFilePath()))
        return Failed(LastError, "frmDiceRollFiles mnuCopy_Click");
    return true;
}

bool PasteCopiedRolls() {
    std::error_code e;
    const auto size = std::filesystem::file_size(RollCopyFilePath(), e);
    if (e || DiceRollFilePath.empty()) return false;  // nothing copied: nothing happens
    std::string why;
    // One byte per roll makes the file's size the number of rolls. The room check sees the full
    // 64-bit size before it is narrowed for the insert.
    if (!RollFileHasRoomFor(DiceRollFilePath, RollFileTotalRolls, static_cast<std::int64_t>(size),
                            why))
        return Failed(why, "frmDiceRollFiles mnuPaste_Click");
    if (!InsertRollsFromFile(RollCopyFilePath(), static_cast<std::int32_t>(size)))
        return RollFileWorkCancelled() ? false
                                       : Failed(LastError, "frmDiceRollFiles mnuPaste_Click");
    return true;
}

bool CopyDiceRollsToTextFile(const std::string& path) {
    const Selection s = SelectedRange();
    // The number printed beside the first roll, kept apart from its position in the file. For
    // rolls 50 to 60, Yes prints 1 to 11 and No prints 50 to 60. The question is skipped when the
    // format shows no roll numbers or the selection starts at roll 1.
    std::int64_t number = s.first;
    if (RollLineTemplate(RollFileOutputFormat).find("roll#") != std::string::npos && s.first >= 2) {
        const std::int32_t answer =
            RollFilesBox(DiceRollFilesMessage(7, 0), "Copy Dice Rolls To Text File",
                         kYesNoQuestion | MsgStyle::DefaultYes, 640);
        if (answer == MsgResultCode::Yes) number = 1;
    }
    // A block of rolls at a time into a new file renamed over any old one: any length
    // needs little memory, and a failure or Cancel leaves the old file as it was.
    auto failed = [&path](const std::string& why) {
        RecordError(why, kErrDiskFull, "CopyDiceRollsToTextFile");
        RollFilesBox(
            "The text file could not be written:" + std::string(kCR) + kCR + path + kCR + kCR + why,
            RollFilesText(15), kOkStop);
        return false;
    };
    platform::SafeSave save;
    if (const std::error_code e = save.Begin(path)) return failed(e.message());
    constexpr std::int64_t kRollsABlock = 65536;
    const auto whole = static_cast<std::int64_t>(s.size());
    std::vector<std::uint8_t> rolls;
    for (std::int64_t at = s.first; at <= s.last; at += kRollsABlock) {
        // The last block may be short: 100,000 rolls from roll 1 go out as 65,536 and then 34,464.
        const auto count =
            static_cast<std::size_t>(std::min<std::int64_t>(kRollsABlock, s.last - at + 1));
        if (!roll::ReadDiceRollRange(at, count, rolls) || rolls.size() != count)
            return Failed("The rolls could not be read.", "CopyDiceRollsToTextFile");
        // Adding the offset from the first roll keeps the numbering running on from one block to
        // the next.
        const std::string text = RollsAsText(RollFileOutputFormat, rolls, number + (at - s.first));
        if (const std::error_code e = save.Write(text.data(), text.size()))
            return failed(e.message());
        // An empty selection never enters the loop, so whole is not 0 here.
        const double done = static_cast<double>(at - s.first + static_cast<std::int64_t>(count)) /
                            static_cast<double>(whole);
        if (!RollFileWorkGoesOn(whole, done)) return false;
    }
    if (const std::error_code e = save.Commit()) return failed(e.message());
    return true;
}

bool OpenChosenDiceRollFile(const std::string& path, const std::string& previous) {
    if (path == PopUpRollFilePath) {
        const std::int32_t answer = RollFilesBox(RollFilesText(16), RollFilesText(12),
                                                 kYesNoQuestion | MsgStyle::ButtonHelp);
        if (answer != MsgResultCode::Yes) {
            // The dialog may have opened the chosen file: the one before comes back.
            if (DiceRollFilePath != previous) {
                CloseDiceRollFile();
                DiceRollFilePath = previous;
                if (!previous.empty()) OpenDiceRollFile(previous);
            }
            return false;
        }
        ClosePopupRollFile();
    }
    // On failure the earlier file is opened again before the error is shown, and the positions and
    // recorder state below are not reset.
    if (!OpenDiceRollFile(path)) {
        if (!previous.empty()) OpenDiceRollFile(previous);
        return Failed(LastError, "mnuNewOpen_Click");
    }
    // Anchor and cursor at 1 select the first roll. In an empty file the anchor is 0 and cursor 1
    // is the append position.
    RollFileAnchor = RollFileTotalRolls > 0 ? 1 : 0;
    RollFileNextRoll = 1;
    RollFileTopRoll = 1;
    RollFileLastRoll = 0;
    // A newly opened file is neither played nor recorded to until the user turns the recorder on
    // again.
    RecorderState = kRecorderOff;
    ShowRecorderIcon();
    GameChanged = true;
    return true;
}

void CloseDiceRollFileCommand() {
    CloseDiceRollFile();
    DiceRollFilePath.clear();
    RollFileTotalRolls = 0;
    RollFileNextRoll = RollFileLastRoll = RollFileAnchor = 0;
    RecorderState = kRecorderOff;
    ShowRecorderIcon();
    GameChanged = true;
}

bool ChoosePopupRollSource(const std::string& path) {
    const std::string title = RollFilesText(12);
    // SameFile also matches two spellings of one path. A file cannot serve both as the dice roll
    // file and as the pop-up source, so agreeing closes it as the former.
    if (!DiceRollFilePath.empty() && platform::SameFile(path, DiceRollFilePath)) {
        if (RollFilesBox(RollFilesText(21), title, kYesNoQuestion | MsgStyle::ButtonHelp) !=
            MsgResultCode::Yes)
            return false;
        CloseDiceRollFileCommand();
    }
    std::error_code e;
    if (std::filesystem::exists(path, e)) {
        // A file that holds anything is removed only after a Yes; an empty one goes without a
        // question.
        if (std::filesystem::file_size(path, e) > 0 &&
            RollFilesBox(RollFilesText(25), title,
                         MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconStop) !=
                MsgResultCode::Yes)
            return false;
        std::filesystem::remove(path, e);
    }
    PopUpRollFilePath = path;
    PopUpRollActive = true;
    // Playback would compete with the pop-up source for the next roll; recording may continue.
    if (RecorderState == kRecorderPlayback) RecorderState = kRecorderOff;
    ShowRecorderIcon();
    GameChanged = true;
    return true;
}

bool AskClosePopupRollSource() {
    // False means nothing was closed, either because no pop-up source is active or because the
    // user did not answer Yes.
    if (!PopUpRollActive) return false;
    if (RollFilesBox(RollFilesText(2), RollFilesText(1), kYesNoQuestion) != MsgResultCode::Yes)
        return false;
    ClosePopupRollFile();
    ShowRecorderIcon();
    return true;
}

}  // namespace marlowen

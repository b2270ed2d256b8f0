// Where the dice of a roll come from, the roll line of the events log, the dice sent
// to the online peers, the recording and the roll history, and the shown throw.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/errors.h"
#include "dice/rng.h"
#include "dice/roll.h"
#include "dice/roll_files.h"
#include "dice/roll_steps.h"
#include "dice/state.h"
#include "dice/windows.h"
#include "game/events_log.h"
#include "game/state.h"
#include "odds/state.h"
#include "online/messages.h"
#include "online/senders.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "platform/sound.h"
#include "rollfiles/windows.h"
#include "stats/rolls/state.h"
#include "ui/message.h"

namespace marlowen::roll {
namespace {

// The first two texts end up in RollStopReason through StopSeries; the third opens the error box
// that ShowDiceFileError builds around its caller's tail.
constexpr const char* kOutOfLimits = "Stopped due to Dice Roll File value out of limits.";
constexpr const char* kEndOfFile = "Stopped due to end of Dice Roll File reached.";
constexpr const char* kOutOfLimitsLead = "A dice roll value has been found to be out of limits. ";

// A die never found, still 0, fails here like any other value outside 1..6.
bool IsDie(int d) {
    return d >= 1 && d <= 6;
}

// The reason is stored before the toggle, so it is in place when the series ends. The toggle is
// called only while AutoRoll is set; a single roll leaves just the reason.
void StopSeries(const char* reason) {
    RollStopReason = reason;
    if (AutoRoll) ToggleAutoRoll();
}

// The text travels in the shared Msg globals, so they are all filled before ShowMessage; "\r\r"
// leaves an empty line before the tail.
void ShowDiceFileError(const std::string& tail) {
    MsgText = std::string(kOutOfLimitsLead) + "\r\r" + tail;
    MsgTitle = "Dice roll file error";
    MsgHelpId = help::kPrinting;
    MsgStyleFlags = MsgStyle::ButtonOk + MsgStyle::IconStop;
    ShowMessage(1);
}

// Dice handed in from outside the generators must be dice.
bool OutsideDiceValid(int d1, int d2) {
    if (IsDie(d1) && IsDie(d2)) return true;
    // Under Hyper-Drive no box is raised here, but the reason still goes into RollStopReason.
    if (!HyperDrive) ShowDiceFileError("Play has stopped so that you can check the dice.");
    StopSeries(kOutOfLimits);
    return false;
}

// The first two digits 1..6 of the pop-up roll file. The file is deleted only when it is
// as small as one roll written by another program is and gave its dice: any other file
// (a document chosen by mistake, a game file's stale path) stops the run and stays.
DiceOutcome ReadPopUpFile() {
    // The buffer holds one byte more than this limit, so a read of 65 bytes shows that the file is
    // too long without asking for its size.
    constexpr std::size_t kMostBytes = 64;
    int dice[2] = {0, 0};
    int found = 0;
    std::size_t size = 0;
    if (std::FILE* f = std::fopen(PopUpRollFilePath.c_str(), "rb")) {
        unsigned char bytes[kMostBytes + 1];
        size = std::fread(bytes, 1, sizeof bytes, f);
        std::fclose(f);
        // Bytes other than '1'..'6' are skipped: "4 3" gives 4 and 3, and "10 5" gives 1 and 5.
        for (std::size_t i = 0; i < size && found < 2; ++i)
            if (bytes[i] >= '1' && bytes[i] <= '6') dice[found++] = bytes[i] - '0';
    }
    // A file that cannot be opened lands here too, because found stays 0. Die1 and Die2 have not
    // been touched yet.
    if (found < 2 || size > kMostBytes) {
        ShowDiceFileError(
            "Play has stopped so that you can check the pop-up file or continue without it.");
        StopSeries(kOutOfLimits);
        return DiceOutcome::kStopped;
    }
    // Without the delete the next roll would read the same dice again. A failed delete is
    // recorded, and the dice already read still count.
    if (std::remove(PopUpRollFilePath.c_str()) != 0) {
        RecordError("Cannot delete the pop-up roll file " + PopUpRollFilePath, kErrPermissionDenied,
                    "sub Roll Dice");
    }
    Die1 = dice[0];
    Die2 = dice[1];
    return DiceOutcome::kRolled;
}

// Plays the record at RollFileNextRoll into Die1 and Die2. Both stops return before the position
// moves, so it still points at the record that failed.
DiceOutcome PlayBackRoll() {
    int record = ReadDiceRollRecord(RollFileNextRoll);
    if (record < 0) {
        StopSeries(kEndOfFile);
        return DiceOutcome::kStopped;
    }
    const std::uint8_t b = static_cast<std::uint8_t>(record);
    if (!IsDie(RollByteDie1(b)) || !IsDie(RollByteDie2(b))) {
        // The recorder goes off before the box and the reload, so the icon and the window already
        // show playback as ended.
        RecorderState = kRecorderOff;
        ShowRecorderIcon();
        ShowDiceFileError(
            "Playback of this Dice Roll File has stopped so that you can check the file or "
            "continue without it.");
        if (DiceRollFilesWindowOpen) ReloadDiceRollFilesWindow();
        StopSeries(kOutOfLimits);
        return DiceOutcome::kStopped;
    }
    Die1 = RollByteDie1(b);
    Die2 = RollByteDie2(b);
    // After record 5 is played, the last roll is 5 and both the next roll and the anchor are 6.
    RollFileLastRoll = RollFileNextRoll;
    ++RollFileNextRoll;
    RollFileAnchor = RollFileNextRoll;
    return DiceOutcome::kRolled;
}

// An empty source means the program's own generator, and then the generator number and any
// probability matrix are added. Dice 4 and 5 from the pad read "9 (4.5) from manual roll pad". The
// + 1 numbers the roll in hand, so the line belongs before that roll is counted.
void WriteRollLine(int d1, int d2, const char* source) {
    if (!EventsLogOn || !LogRolls) return;
    EventsLogLine = " Roll #" + std::to_string(TableRolls(kCurrentSession) + 1) + ":  " +
                    std::to_string(d1 + d2) + " (" + std::to_string(d1) + "." + std::to_string(d2) +
                    ")" + source;
    if (source[0] == '\0') {
        EventsLogLine += " from RNG #" + std::to_string(RngKind);
        if (ProbabilityActive) {
            EventsLogLine += ProbabilityFilePath.empty()
                                 ? std::string(" using untitled probability matrix")
                                 : " using probability matrix: " + ProbabilityFilePath;
        }
    }
    if (!AppendEventsLog(EventsLogLine)) StepFailed("The events log could not be written", 75);
}

}  // namespace

// Leaves the dice of one roll in Die1 and Die2. The sources are tried in a fixed order: online
// host, manual pad, pop-up file, playback, generator. The first that applies decides, even when
// its dice are refused.
DiceOutcome TakeDice() {
    const bool from_host =
        (OnlineRole == 1 && ClientHosting != 0) || (OnlineRole == 3 && ClientHosting != -1);
    // The host's dice are expected in Die1 and Die2 already, so this branch checks and logs them
    // without assigning.
    if (from_host) {
        if (!OutsideDiceValid(Die1, Die2)) return DiceOutcome::kStopped;
        WriteRollLine(Die1, Die2, " from online host");
    } else if (ManualRollPending) {
        // Cleared before the check, so a refused pair is not taken again on the next roll.
        ManualRollPending = false;
        if (!OutsideDiceValid(ManualDie1, ManualDie2)) return DiceOutcome::kStopped;
        WriteRollLine(ManualDie1, ManualDie2, " from manual roll pad");
        Die1 = ManualDie1;
        Die2 = ManualDie2;
    } else if (PopUpRollActive) {
        if (ReadPopUpFile() != DiceOutcome::kRolled) return DiceOutcome::kStopped;
        WriteRollLine(Die1, Die2, " from pop-up roll file");
    } else if (RecorderState == kRecorderPlayback) {
        if (PlayBackRoll() != DiceOutcome::kRolled) return DiceOutcome::kStopped;
        WriteRollLine(Die1, Die2, " from roll file");
        if (DiceRollFilesWindowOpen) UpdateRollFilePosition();
    } else {
        if (!DrawGeneratorDice()) return DiceOutcome::kNoGenerator;
        // An outside library is a file anyone can replace: its dice are checked too.
        if (!OutsideDiceValid(Die1, Die2)) return DiceOutcome::kStopped;
        WriteRollLine(Die1, Die2, "");
    }
    return DiceOutcome::kRolled;
}

void AnnounceOnline() {
    if (OnlineRole <= 0) return;
    // The dice follow the code as two digits with no separator, 4 and 3 as "43"; this works
    // because a die is a single digit.
    const std::string dice =
        Code(OnlineMsg::RollResult) + std::to_string(Die1) + std::to_string(Die2);
    // Role 3 sends only while ClientHosting is -1; with any other value TakeDice took its dice
    // from the host.
    if (OnlineRole == 1) {
        Check4ClientsOutOfSync();
        SendMsgAllX(ActingHostSocket, dice);
    } else if (OnlineRole == 3 && ClientHosting == -1) {
        SendMsg(0, dice);
    }
    OnlineState = 4;
    ShowOnlineBetStatus();
    if (OnlineWindowOpen) SetOnlineJoinCaption("&Lockout bets");
    if (RYONWindowOpen) SetRYONLockoutCaption("&Lockout bets");
}

// The flag is 1 when the roll decides the point, 2 when it sets one, else 0. With point 6, a 7 or
// a 6 gives 1 and an 8 gives 0; with no point, an 8 gives 2 and a 7 gives 0. PointNumber must
// still be the one from before this roll.
std::uint8_t HistoryByte() {
    const int t = DiceTotal;
    int flag = 0;
    if (PointNumber > 0 && t == 7) {
        flag = 1;
    } else if (PointNumber == 0 && t >= 4 && t <= 10 && t != 7) {
        flag = 2;
    } else if (t == PointNumber) {
        flag = 1;
    }
    return RollByte(Die1, Die2, flag);
}

namespace {
// "<what> could not be written (<why>)", the reason as every writer words it.
void WriteFailed(const std::string& what, int error) {
    const FileError e = DescribeFileError(std::error_code(error, std::generic_category()));
    RecordingFailed(what + " could not be written (" + e.description + ")", e.number);
}
}  // namespace

// Sets DiceTotal first, which HistoryByte and ShowThrow read, so it runs after TakeDice and before
// ShowThrow.
void RecordRoll() {
    DiceTotal = Die1 + Die2;
    // A read-only file is played back only: recording stops, once, with the reason.
    if (RecorderState == kRecorderRecording && RefuseReadOnlyRollFile("sub Roll Dice")) {
        RecorderState = kRecorderOff;
        ShowRecorderIcon();
    }
    if (RecorderState == kRecorderRecording) {
        if (!WriteDiceRollRecord(RollFileNextRoll, RollByte(Die1, Die2))) {
            WriteFailed("The dice roll file", errno);
        } else {
            // The total grows only past the end: writing roll 3 of 10 leaves 10, writing roll 11
            // makes it 11.
            if (RollFileNextRoll > RollFileTotalRolls) RollFileTotalRolls = RollFileNextRoll;
            RollFileLastRoll = RollFileNextRoll;
            ++RollFileNextRoll;
            RollFileAnchor = RollFileNextRoll;
            if (DiceRollFilesWindowOpen) UpdateRollFilePosition();
        }
    }
    // The history is appended whatever the recorder's state or result.
    if (!AppendRollHistory(HistoryByte())) WriteFailed("The roll history", errno);
}

void ShowThrow() {
    if (HyperDrive) return;
    DiceAnimation();
    if (VoiceIndex > 0 && !SoundOff) {
        const unsigned flags = platform::kSoundSync | platform::kSoundNoDefault;
        PlaySound("", platform::kSoundPurge);
        PlaySound(StickmanSound[DiceTotal], flags);
        // Dice 3 and 3 play element 6 and then element 16. Totals 2 and 12 can only be pairs and
        // get no second sound.
        if (Die1 == Die2 && DiceTotal != 2 && DiceTotal != 12) {
            PlaySound("", platform::kSoundPurge);
            PlaySound(StickmanSound[16], flags);
        }
    }
}

}  // namespace marlowen::roll

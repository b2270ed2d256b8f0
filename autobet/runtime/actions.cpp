// Script actions below 450: sessions, Auto-Roll, the dice, messages and questions,
// sounds, output files, the ATM, seeds, percentage dice, dice roll files and swapping
// two targets. Every action acts for RunningScriptSeat under its permissions.
//
//   record 1            {Action, code}
//   record 2            the first argument (for "swap": the first target reference)
//   last of 3 or 4      the second argument (the roll of "from roll")
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "autobet/compiler/code.h"
#include "autobet/compiler/edit_text.h"
#include "autobet/runtime/runtime_calls.h"
#include "autobet/runtime/script_files.h"
#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "base/numbers.h"
#include "base/text_codec.h"
#include "dice/rng.h"
#include "dice/roll.h"
#include "dice/roll_files.h"
#include "dice/state.h"
#include "dice/windows.h"
#include "game/reset.h"
#include "game/seats.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "odds/probability_file.h"
#include "odds/state.h"
#include "online/frm_online.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "platform/sound.h"
#include "rollfiles/windows.h"
#include "stats/summary/refresh.h"
#include "ui/message.h"

namespace marlowen {

namespace Tk = AutoBetTokenKind;
namespace fs = std::filesystem;

namespace {

constexpr const char* kActionWhere = "Auto-bet TakeAction";

// A failure of a file the action works on; reported as a bad file name.
struct FileFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool Fail(std::int32_t code) {
    AutoBetErrorCode = code;
    return false;
}

// Online clients may not act on the table; the host acts for them.
bool RefusedOnline() {
    return OnlineRole == 3 && !Fail(AutoBetError::OnlineClientAction);
}

const AutoBetInstruction& FirstArgument() {
    static const AutoBetInstruction none{Tk::String, 0};
    return StatementLength > 1 ? StatementRecord(2) : none;
}

// The argument as a number; a text by its leading number.
double NumberArgument(const AutoBetInstruction& a) {
    if (a.kind == Tk::Number) return a.value;
    return LeadingNumber(ValueToString(a));
}

Money MoneyArgument(const AutoBetInstruction& a) {
    if (const auto m = Money::FromDouble(NumberArgument(a))) return *m;
    throw std::overflow_error("Overflow");
}

std::string TextArgument(const AutoBetInstruction& a) {
    return ValueToString(a);
}

std::string FileNameArgument() {
    const std::string text = TextArgument(FirstArgument());
    const auto b = text.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return text.substr(b, text.find_last_not_of(' ') - b + 1);
}

bool ValidSeat(std::int32_t seat) {
    return seat >= 0 && seat < kSeats;
}

// --- start new session
void StartNewSession(std::int32_t code, std::int32_t seat) {
    if (RefusedOnline()) return;
    if (!AllowNewSession[seat]) return void(Fail(AutoBetError::NewSessionNotAllowed));
    const bool checkstacks = code == AutoBetAction::StartNewSessionKeepChecks ||
                             code == AutoBetAction::StartNewSessionKeepBoth;
    const std::int32_t roll_file = (code == AutoBetAction::StartNewSessionKeepRollFile ||
                                    code == AutoBetAction::StartNewSessionKeepBoth)
                                       ? 2
                                       : 0;
    ResetTable(true, checkstacks, true, roll_file);
    ScriptRestartPending = true;
}

// --- activate and deactivate probability file
void SetPercentageDice(bool on, std::int32_t seat) {
    if (RefusedOnline()) return;
    if (!AllowFileActions[seat]) return void(Fail(AutoBetError::ProbabilityFileNotAllowed));
    if (on && StatementLength > 1) {
        const std::string name = FileNameArgument();
        if (AutoBetErrorCode != 0) return;
        if (!name.empty()) {
            const auto path = ScriptFilePath(name, ScriptFileUse::Read);
            if (!path) return void(Fail(AutoBetError::BadFileName));
            if (OpenProbabilityFile(*path) == 0)
                return void(Fail(AutoBetError::NotAProbabilityFile));
        }
    }
    ProbabilityActive = on;
    // The roll-totals windows repaint from the table now in use.
    RefreshStatisticsWindows();
}

// --- stop autoroll/hyperdrive
void StopAutoRoll() {
    if (RefusedOnline()) return;
    if (HyperDrive) RollStopReason = "Stopped by Auto-Bet command.";
    if (AutoRoll) ToggleAutoRoll();
}

// --- show steps
void ShowStepsAction() {
    ShowSteps = true;
    if (AutoBetWindowOpen && EditorSeat != RunningScriptSeat)
        Windows().SelectEditorSeat(RunningScriptSeat);
}

// --- pass the dice
void PassTheDice(std::int32_t seat) {
    if (RefusedOnline()) return;
    if (seat == Shooter || AllowActForOthers[seat])
        PassDice(1);
    else
        Fail(AutoBetError::PassDiceNotAllowed);
}

void StartPlayback() {
    RecorderState = kRecorderPlayback;
    if (DiceRollFilesWindowOpen) ReloadDiceRollFilesWindow();
    ShowRecorderIcon();
}

// --- deactivate dice roll file
void StopPlayback(std::int32_t seat) {
    if (RefusedOnline()) return;
    if (!AllowFileActions[seat]) return void(Fail(AutoBetError::RollFileNotAllowed));
    if (DiceRollFilePath.empty()) return void(Fail(AutoBetError::RollFileNotOpen));
    if (RecorderState == kRecorderOff) return;
    RecorderState = kRecorderOff;
    if (DiceRollFilesWindowOpen) ReloadDiceRollFilesWindow();
    ShowRecorderIcon();
}

std::int64_t OpenRollFileLength() {
    std::error_code error;
    const auto size = fs::file_size(DiceRollFilePath, error);
    return error ? RollFileTotalRolls : static_cast<std::int64_t>(size);
}

void PositionRollFile(double roll) {
    std::int64_t n = RoundToLong(roll);
    const std::int64_t length = OpenRollFileLength();
    if (n > 0 && n > length) n = length + 1;
    if (n <= 0) n = 1;
    RollFileNextRoll = RollFileAnchor = static_cast<std::int32_t>(n);
}

// Makes `path` the dice roll file. The new file is checked before the open one is let go,
// so a file that is not a dice roll file leaves the recorder as it was.
bool SwitchRollFile(const std::string& path) {
    if (!FileExists(path)) return Fail(AutoBetError::FileNotFound);
    if (CheckRollFile(path) == 0) return Fail(AutoBetError::NotARollFile);
    if (IsWorkingRollHistory(path)) return Fail(AutoBetError::RollHistoryNotARollFile);
    CloseDiceRollFile();
    if (!OpenDiceRollFile(path)) throw FileFault("Cannot open the dice roll file");
    DiceRollFilePath = path;
    RollFileLastRoll = 0;
    return true;
}

// --- playback dice roll file
void PlayRollFile(std::int32_t seat) {
    if (RefusedOnline()) return;
    if (!AllowFileActions[seat]) return void(Fail(AutoBetError::RollFileNotAllowed));
    const bool named = StatementLength == 2 || StatementLength == 4;
    const bool from_roll = StatementLength == 3 || StatementLength == 4;
    std::string name;
    if (named) {
        name = FileNameArgument();
        if (AutoBetErrorCode != 0) return;
    }
    const bool same = name.empty() || name == DiceRollFilePath;
    if (same && DiceRollFilePath.empty()) return void(Fail(AutoBetError::RollFileNotOpen));
    if (!same) {
        const auto path = ScriptFilePath(name, ScriptFileUse::Read);
        if (!path) return void(Fail(AutoBetError::BadFileName));
        if (*path != DiceRollFilePath) {
            if (!SwitchRollFile(*path)) return;
            if (!from_roll) RollFileNextRoll = RollFileAnchor = 1;
        }
    }
    if (from_roll)
        PositionRollFile(NumberArgument(StatementRecord(StatementLength)));
    else if (same)
        RollFileAnchor = RollFileNextRoll;
    // "from roll" plays back from there as well: the recorder is what the action names.
    StartPlayback();
}

// --- show message, ask yes/no question
void ShowScriptMessage(bool question, std::int32_t seat) {
    if (!question) {
        const bool shown = ((NotifyFlags & NotifyClass::AutoBetNormal) && !HyperDrive) ||
                           ((NotifyFlags & NotifyClass::AutoBetHyperDrive) && HyperDrive);
        if (!shown) return void(Fail(AutoBetError::MessagesOff));
    }
    const std::string text = TextArgument(FirstArgument());
    if (AutoBetErrorCode != 0) return;
    MsgText = text;
    MsgTitle = "Auto-Bet (" + PlayerName[seat] + ")";
    MsgHelpId = help::kScriptFiles;
    MsgStyleFlags = question ? MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion
                             : MsgStyle::ButtonOk | MsgStyle::HideAutoBetMessages;
    ShowMessage(1, nullptr);
}

// --- play sound
void PlayScriptSound() {
    if (HyperDrive) return;
    if (SoundOff || AutoBetSoundOff) return void(Fail(AutoBetError::SoundsOff));
    const std::string name = FileNameArgument();
    if (AutoBetErrorCode != 0) return;
    const auto path = ScriptFilePath(name, ScriptFileUse::Read);
    if (!path) return void(Fail(AutoBetError::BadFileName));
    SoundFilePath = *path;
    PlaySound("", platform::kSoundPurge);
    // A file that cannot be played stays silent.
    PlaySound(SoundFilePath, platform::kSoundAsync | platform::kSoundNoDefault);
}

// --- open file for output, output to file
void OpenOutputFile(bool clear, std::int32_t seat) {
    const std::string name = FileNameArgument();
    if (AutoBetErrorCode != 0) return;
    AutoBetOutputPath[seat].clear();
    const auto path = ScriptFilePath(name, ScriptFileUse::Output);
    if (!path) return void(Fail(AutoBetError::BadFileName));
    std::error_code error;
    if (fs::exists(fs::symlink_status(*path, error)) &&
        !fs::is_regular_file(fs::symlink_status(*path, error)))
        throw FileFault("Bad file name or number");
    AutoBetOutputPath[seat] = *path;
    if (!AppendToOutputFile(*path, "", clear)) {
        const int why = errno;
        throw FileFault(why == EACCES || why == EPERM || why == EROFS
                            ? DescribeFileError({why, std::generic_category()}).description
                            : "Path/File access error");
    }
}

void OutputToFile(std::int32_t seat) {
    if (AutoBetOutputPath[seat].empty()) return void(Fail(AutoBetError::OutputFileNotOpen));
    const std::string text = TextArgument(FirstArgument());
    if (AutoBetErrorCode != 0) return;
    // The path may come from a game file: it meets the same rule as a script's name.
    const auto path = ScriptFilePath(AutoBetOutputPath[seat], ScriptFileUse::Output);
    if (!path) return void(Fail(AutoBetError::BadFileName));
    if (!AppendToOutputFile(*path, Utf8ToCp1252(text) + "\r\n", false))
        throw FileFault("Path/File access error");
}

// --- ATM deposit and withdraw
void Atm(bool deposit, std::int32_t seat) {
    if (seat < 1)
        return void(Fail(AutoBetError::NoPlayerThere));  // no player: the house has no ATM
    Money amount = MoneyArgument(FirstArgument());
    // A negative amount is the other transaction, so that it meets that one's limits.
    if (amount < Money()) {
        deposit = !deposit;
        amount = -amount;
    }
    AtmTransaction(seat, deposit ? 1 : 0, amount);
    if (OnlineRole == 1) SendBankroll(-1, seat);
    if (OnlineRole == 3) SendBankroll(0, seat);
}

// --- seed RNG (with)
void Seed(bool with_value) {
    if (!with_value) {
        PendingAmount = Money();
        SeedRng(-1);
        return;
    }
    const double v = NumberArgument(FirstArgument());
    const auto amount = Money::FromDouble(v);
    if (!amount || amount->IsZero()) return void(Fail(AutoBetError::SeedOutOfLimits));
    PendingAmount = *amount;
    if (SeedRng(-1) == 0 || PendingAmount.IsZero()) Fail(AutoBetError::SeedOutOfLimits);
}

// --- swap
void Swap() {
    const std::int32_t a = 2;
    if (StatementLength < a) throw std::out_of_range("Subscript out of range");
    const double code_a = StatementRecord(a).value;
    const std::int32_t b = a + TokenClass(RoundToLong(code_a)) + 2;
    if (b > StatementLength) throw std::out_of_range("Subscript out of range");
    const double code_b = StatementRecord(b).value;
    // Read both in place; the qualifiers after each stay where they are.
    StatementRecord(a).kind = Tk::Variable;
    AssignVariable(a);
    if (AutoBetErrorCode != 0) return;
    StatementRecord(b).kind = Tk::Variable;
    AssignVariable(b);
    if (AutoBetErrorCode != 0) return;
    AutoBetInstruction first = StatementRecord(a);
    const AutoBetInstruction second = StatementRecord(b);
    if (first.kind == Tk::String) {
        // A name read from the first target would change with it: keep a copy.
        ProgramStrings.push_back({ValueToString(first), 0});
        if (AutoBetErrorCode != 0) return;
        first.value = static_cast<double>(ProgramStrings.size() - 1);
    }
    std::int32_t p = a;
    TakeActionSetVar(code_a, second.kind, second.value, -1, p);
    if (AutoBetErrorCode != 0) return;
    p = b;
    TakeActionSetVar(code_b, first.kind, first.value, -1, p);
}

void Act(std::int32_t code) {
    const std::int32_t seat = RunningScriptSeat;
    if (!ValidSeat(seat)) throw std::out_of_range("Subscript out of range");
    switch (code) {
        case AutoBetAction::StartNewSession:
        case AutoBetAction::StartNewSessionKeepChecks:
        case AutoBetAction::StartNewSessionKeepRollFile:
        case AutoBetAction::StartNewSessionKeepBoth:
            return StartNewSession(code, seat);
        case AutoBetAction::DeactivateProbabilityFile:
            return SetPercentageDice(false, seat);
        case AutoBetAction::StopAutoRoll:
            return StopAutoRoll();
        case AutoBetAction::ShowSteps:
            return ShowStepsAction();
        case AutoBetAction::PassTheDice:
            return PassTheDice(seat);
        case AutoBetAction::DeactivateRollFile:
            return StopPlayback(seat);
        case AutoBetAction::SeedRng:
            return Seed(false);
        case AutoBetAction::ShowMessage:
            return ShowScriptMessage(false, seat);
        case AutoBetAction::AskYesNo:
            return ShowScriptMessage(true, seat);
        case AutoBetAction::PlaySound:
            return PlayScriptSound();
        case AutoBetAction::ActivateProbabilityFile:
            return SetPercentageDice(true, seat);
        case AutoBetAction::OpenAppendOutput:
            return OpenOutputFile(false, seat);
        case AutoBetAction::OpenClearOutput:
            return OpenOutputFile(true, seat);
        case AutoBetAction::OutputToFile:
            return OutputToFile(seat);
        case AutoBetAction::AtmDeposit:
            return Atm(true, seat);
        case AutoBetAction::AtmWithdraw:
            return Atm(false, seat);
        case AutoBetAction::SeedRngWith:
            return Seed(true);
        case AutoBetAction::Swap:
            return Swap();
        case AutoBetAction::PlayRollFile:
            return PlayRollFile(seat);
        default:
            return;  // not an action of this table: nothing, and no error
    }
}

}  // namespace

void TakeAction() {
    if (StatementLength < 1 || StatementRecord(1).kind != Tk::Action) return;
    const std::int32_t code = RoundToLong(StatementRecord(1).value);
    try {
        Act(code);
    } catch (const FileFault& fault) {
        RecordError(fault.what(), kErrBadFileName, kActionWhere);
        if (code == AutoBetAction::OpenAppendOutput || code == AutoBetAction::OpenClearOutput)
            AutoBetOutputPath[RunningScriptSeat].clear();
        AutoBetErrorCode = AutoBetError::BadFileName;
    } catch (const std::exception& e) {
        RecordError(e.what(), AutoBetError::Recorded, kActionWhere);
        AutoBetErrorCode = AutoBetError::Recorded;
    }
}

}  // namespace marlowen

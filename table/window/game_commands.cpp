/*
 * Guards the table's unsaved work while a session is started, opened, saved or taken online.
 * Answers travel through the shared MsgResult: a prompt or dialog leaves its outcome there, and
 * the caller tests it before the next step. PromptChain runs the separate prompts in a fixed order
 * and stops at the first Cancel, so a command changes the game only after it returns true. Writing
 * and reading go through the table of functions in GameFileProcs, and windows are reached through
 * Windows(). LastError carries the reason for a failed save, so it is cleared before each write.
 */
#include "table/window/game_commands.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "autobet/compiler/compile_all.h"
#include "autobet/editor/state.h"
#include "autobet/runtime/run_all.h"
#include "autobet/runtime/runtime_calls.h"
#include "autobet/runtime/state.h"
#include "autoplay/handling.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "dice/roll_files.h"
#include "dice/state.h"
#include "game/file_numbers.h"
#include "game/program_copy.h"
#include "game/reset.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "game/stickman.h"
#include "game/window_calls.h"
#include "odds/probability_file.h"
#include "odds/state.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "rollfiles/windows.h"
#include "stats/bankroll/auto_print.h"
#include "stats/rolls/windows.h"
#include "stats/summary/refresh.h"
#include "table/draw/bet_drawing.h"
#include "table/sprites/recorder_icon.h"
#include "table/window/script_services.h"
#include "table/window/table_commands.h"
#include "table/window/table_play.h"
#include "table/window/table_state.h"
#include "ui/file_request.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/open_windows.h"

namespace marlowen {

namespace {

constexpr std::int32_t kAskStyle = 0x400140E;  // Yes, No, Cancel; question; Yes default; centred

// The answer is left in MsgResult, which callers must read before another box or dialog replaces
// it.
void Ask(const std::string& text, const std::string& title, std::int32_t help) {
    MsgText = text;
    MsgTitle = title;
    MsgHelpId = help;
    MsgStyleFlags = kAskStyle;
    ShowMessage(1, TableWindowOwner());
}

// The file dialog of a request, or Cancel when no window can show one.
void FileDialog(const std::string& kind, const std::string& default_name,
                const std::string& purpose, const std::string& caption,
                const std::vector<std::string>& types, std::int32_t help) {
    FileKind = kind;
    FileDefaultName = default_name;
    // Without a filled dialog call the request ends as Cancel, so a caller never goes on to use a
    // FileChosenPath left by an earlier request.
    if (!Windows().FileDialog.Filled()) {
        MsgResult = MsgResultCode::Cancel;
        return;
    }
    Windows().FileDialog(purpose, caption, types, help);
}

std::vector<std::string> SessionTypes() {
    return {LanguageText(137) + " (*.crp)", LanguageText(138) + " (*.*)"};
}

// A save that failed: the user is told why, and what the command did not do for it
// (`then`, when given); the command ends as on Cancel.
void ReportFailedSave(const std::string& what, const std::string& then) {
    // LastError must still hold the writer's reason here, so nothing may clear it between the
    // failed write and this call.
    MsgText = what + " could not be saved." + std::string("\r\r") + LastError;
    if (!then.empty()) MsgText += "\r\r" + then;
    MsgTitle = "Marlowen";
    MsgHelpId = 0;
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
    ShowMessage(1, TableWindowOwner());
    // Set after ShowMessage, so that the answer to the OK box cannot stand in for the Cancel that
    // stops the command.
    MsgResult = MsgResultCode::Cancel;
}

// SaveGame tells the user itself when it fails, `then` ending its box; the command only
// has to stop.
bool SaveGameSucceeded(const std::string& path, const std::string& then = {}) {
    // save_game returns nothing, so an empty LastError is the only sign of success; a message left
    // from an earlier error would make a good save look failed.
    LastError.clear();
    GameFileProcs().save_game(path, then);
    return LastError.empty();
}

void RefusalBox(const std::string& text, std::int32_t style) {
    MsgText = text;
    MsgTitle = "Online connection";
    MsgHelpId = help::kOnline;
    MsgStyleFlags = style;
    ShowMessage(10, TableWindowOwner());
}

bool Cancelled() {
    return MsgResult == MsgResultCode::Cancel;
}

void SaveAutoBetsPrompt(std::int32_t seat, const std::string& then);
void SaveSessionPrompt(const std::string& then);
void SaveProbabilitiesPrompt(const std::string& then);

// Scripts of seats 1..8, then the probabilities, and (with `session`) the session. The
// box of a save that fails ends with `then`.
bool PromptChain(bool session, const std::string& then = {}) {
    // Answering No for one seat moves on to the next; only Cancel ends the chain. Saves already
    // made for earlier seats stay made: a Cancel at seat 3 does not undo seat 1.
    for (std::int32_t seat = 1; seat <= 8; ++seat) {
        SaveAutoBetsPrompt(seat, then);
        if (Cancelled()) return false;
    }
    SaveProbabilitiesPrompt(then);
    if (Cancelled()) return false;
    // Save and Save As pass false because they write the session themselves right afterwards;
    // asking about it first would be redundant.
    if (!session) return true;
    SaveSessionPrompt(then);
    return !Cancelled();
}

bool Ctrl() {
    return (Windows().KeyModifiers() & 2) != 0;
}

void ShowWindow(const std::string& name, bool owned) {
    Windows().ShowToolWindow(name, owned);
}

// Save and Save As call this before writing, so the window's current place is recorded by the time
// the game is saved.
void FormResize() {
    Windows().RecordTableWindowPlace();
}

void NewCommand() {
    // With role 1 and state 6 the table is reset at once, with no save prompts and no dialog, so
    // unsaved changes are not offered for saving.
    if (OnlineRole == 1 && OnlineState == 6) {
        ResetTable(true, true, true, 2);
    } else {
        // A role 3 player who is not hosting gets past this point only in state 6, which
        // OnlineNewSession sets for the length of the call. After the notice the command goes on
        // through the same prompts and dialog as an offline one.
        if (OnlineRole == 3 && ClientHosting == 0) {
            Windows().RestoreTableWindow();
            if (OnlineState != 6) {
                RefusalBox(
                    "You're currently connected to an online game  and are not allowed "
                    "to start new sessions.\r\rIf you wish to start a new game/session "
                    "please ask your host.",
                    0x401);
                return;
            }
            MsgText = "Your host is starting a NEW session.";
            MsgTitle = "Online connection";
            MsgHelpId = help::kOnline;
            MsgStyleFlags = 0x4000801;
            ShowMessage(1, TableWindowOwner());
        }
        if (!PromptChain(true)) return;
        // The chain may have left Yes or No behind; the dialog starts from Ok, and only a Cancel
        // stops the command.
        MsgResult = MsgResultCode::Ok;
        if (Windows().NewSessionDialog.Filled())
            Windows().NewSessionDialog();
        else
            MsgResult = MsgResultCode::Cancel;
        if (Cancelled()) return;
    }
    if (AutoBetActive[0]) {
        if (!ScriptsCompiled) CompileALLAutobets(0);
        // Tested again because CompileALLAutobets may leave the flag false; the scripts are then
        // not run, but the new session still goes ahead.
        if (ScriptsCompiled) {
            InitializingScripts = true;
            RunAllAutoBets();
            InitializingScripts = false;
            RefreshStatisticsWindows();
        }
    }
    RedrawTable();
    SetTableWindowCaption("Marlowen");
    // With no path the next Save turns into Save As, and with GameChanged false the session prompt
    // stays silent until something changes.
    GameFilePath.clear();
    GameChanged = false;
    PlayStickmanCall();
}

}  // namespace

// Returns a reference to one table kept for the whole run, so an entry replaced through it takes
// effect in all later saves and opens.
GameFileProcedures& GameFileProcs() {
    static GameFileProcedures procs{&SaveGame, &SaveAutoBetScript, &SaveProbabilityFile, &OpenGame};
    return procs;
}

// --- the prompts

namespace {

void SaveAutoBetsPrompt(std::int32_t seat, const std::string& then) {
    // Ok means there was nothing to ask. It also wipes out a Cancel left by an earlier command,
    // which PromptChain would otherwise take for this prompt's answer.
    MsgResult = MsgResultCode::Ok;
    // The range test comes first, so the seat arrays are not indexed with a seat outside 1 to 8.
    // An unnamed seat is passed over even if its script has changed.
    if (seat < 1 || seat > 8 || PlayerName[seat].empty() || !ScriptChanged[seat]) return;
    Ask(PlayerName[seat] + "'s auto-bet script " + "has not been saved." + "\r\r" +
            "Do you want to save it now?",
        "Save Auto-Bets?", 600);
    // No and Cancel both leave here with their own code. After No the script stays marked as
    // changed, so the next command that prompts asks about it again.
    if (MsgResult != MsgResultCode::Yes) return;
    if (AutoBetFilePath[seat].empty()) {
        FileDialog("Auto-bet file", "", "Save auto-bet file as", LanguageText(147),
                   {LanguageText(128) + " (*.bet)", LanguageText(144) + " (*.bet;*.txt)",
                    LanguageText(130) + " (*.txt)", LanguageText(138) + " (*.*)"},
                   600);
        // Backing out of the file dialog counts as Cancel, not No, so the command stops instead of
        // going on without the save the user asked for.
        if (MsgResult != MsgResultCode::Ok) {
            MsgResult = MsgResultCode::Cancel;
            return;
        }
        // Stored before the write because save_script is given only the seat number, not the path.
        AutoBetFilePath[seat] = FileChosenPath;
        if (AutoBetWindowOpen && EditorSeat == seat)
            SetAutoBetEditorCaption("Auto-Bet (" + FileNameFromPath(FileChosenPath) + ")");
    }
    LastError.clear();
    if (!GameFileProcs().save_script(seat)) {
        ReportFailedSave(PlayerName[seat] + "'s auto-bet script", then);
        return;
    }
    // Cleared only after a successful write; a failed one returns above with the script still
    // marked as changed.
    ScriptChanged[seat] = false;
    MsgResult = MsgResultCode::Yes;
}

void SaveSessionPrompt(const std::string& then) {
    MsgResult = MsgResultCode::Ok;
    if (!GameChanged) return;
    Ask(LanguageText(141), LanguageText(139), 1005);
    if (MsgResult != MsgResultCode::Yes) return;
    // A local copy: a name chosen in the dialog is not put into GameFilePath here, so a failed
    // save leaves the game's name alone.
    std::string path = GameFilePath;
    if (path.empty()) {
        FileDialog("Session file", "", "Save session file as", LanguageText(140), SessionTypes(),
                   1005);
        if (MsgResult != MsgResultCode::Ok) {
            MsgResult = MsgResultCode::Cancel;
            return;
        }
        path = FileChosenPath;
    }
    if (!SaveGameSucceeded(path, then)) {
        MsgResult = MsgResultCode::Cancel;
        return;
    }
    MsgResult = MsgResultCode::Yes;
}

void SaveProbabilitiesPrompt(const std::string& then) {
    MsgResult = MsgResultCode::Ok;
    if (!ProbabilitiesChanged) return;
    Ask(std::string("Your current probabilities (listed on the ") +
            "configuration screen) have not been saved." + "\r\r" + "Do you want to save them now?",
        "Save Probabilities?", 600);
    if (MsgResult != MsgResultCode::Yes) return;
    // The name "default.prb" has 11 characters, so the last 11 are compared in lower case:
    // "C:\Data\DEFAULT.PRB" gives "default.prb" and the user is asked for a name. Shorter paths
    // are taken whole, since size() - 11 would wrap round and substr would throw.
    const std::string tail =
        LowerCase(TrimBlanks(ProbabilityFilePath.size() > 11
                                 ? ProbabilityFilePath.substr(ProbabilityFilePath.size() - 11)
                                 : ProbabilityFilePath));
    std::string path = ProbabilityFilePath;
    if (path.empty() || tail == "default.prb") {
        FileDialog("Prob file", "", "Save probability file as", LanguageText(148),
                   {LanguageText(149) + " (*.prb)", LanguageText(138) + " (*.*)"}, 600);
        if (MsgResult != MsgResultCode::Ok) {
            MsgResult = MsgResultCode::Cancel;
            return;
        }
        path = FileChosenPath;
    }
    LastError.clear();
    if (!GameFileProcs().save_probabilities(path)) {
        ReportFailedSave("The probabilities", then);
        return;
    }
    ProbabilitiesChanged = false;
    MsgResult = MsgResultCode::Yes;
}

}  // namespace

void TableQuerySaveAutoBets(std::int32_t seat) {
    SaveAutoBetsPrompt(seat, {});
}

void QuerySaveSession() {
    SaveSessionPrompt({});
}

void QuerySaveProbabilities() {
    SaveProbabilitiesPrompt({});
}

// --- the commands

void mnuOnline_Click() {
    // When the window is already open, the prompts and all closing of files are skipped and it is
    // simply shown again.
    if (!OnlineWindowOpen) {
        if (!PromptChain(true)) return;
        // Must succeed before anything is closed: if it fails, auto-print, the dice roll file and
        // the roll history are left as they were.
        if (!SaveGameSucceeded(CopyFolder() + "restore.crp")) return;
        SaveHotkeys();
        EndAutoPrint();
        // An open roll files window closes the file through its own command; otherwise the file,
        // its path and the recorder's state and icon are reset here.
        if (DiceRollFilesWindowOpen) {
            DiceRollFilesCloseCommand();
        } else {
            CloseDiceRollFile();
            DiceRollFilePath.clear();
            RecorderState = 0;
            ShowRecorderIcon();
        }
        CloseRollHistory();
        // A failure to open the history again is recorded and the command carries on to show the
        // online window.
        if (std::error_code e = OpenFileNumber(kRollHistoryFile, RollHistoryPath, false))
            RecordError(e.message(), kErrFileNotFound, "mnuOnline");
        PaintRollsStrip();
    }
    // 9. (the window restores itself when it was minimised)
    ShowWindow("frmOnline", true);
}

void mnuNew_Click() {
    try {
        // Exceptions derived from std::exception end here in a message box, so OnlineNewSession
        // still gets to put OnlineState back after one.
        NewCommand();
    } catch (const std::exception& e) {
        RecordError(e.what(), kErrInvalidCall, "mnuNew");
        MsgText = LastError;
        MsgTitle = "Marlowen";
        MsgHelpId = 0;
        MsgStyleFlags = MsgStyle::ButtonOk;
        ShowMessage(1, TableWindowOwner());
    }
}

bool OnlineNewSession(bool sender_is_acting_host) {
    if (!sender_is_acting_host) return false;
    const std::int32_t before = OnlineState;
    // State 6 is what lets NewCommand through: with state 4 before, the command sees 6 and 4 is
    // put back afterwards. The true returned means the command was run, not that a session began,
    // since the user may have cancelled it.
    OnlineState = 6;
    mnuNew_Click();
    OnlineState = before;
    return true;
}

void mnuOpen_Click() {
    // Role 1 may open games only while OnlineState is 0. Role 3 is refused either way;
    // ClientHosting only decides which of the two texts is shown.
    if ((OnlineRole == 1 && OnlineState > 0) || (OnlineRole == 3 && ClientHosting != 0)) {
        RefusalBox(
            "You're currently connected to an online game and are not allowed to open "
            "saved games.\r\rAs host, you may start a new game/session if desired.",
            0x4000201);
        return;
    }
    if (OnlineRole == 3) {
        RefusalBox(
            "You're currently connected to an online game  and are not allowed to open "
            "saved games.\r\rIf you wish to start a new game/session please ask your "
            "host.",
            0x4000401);
        return;
    }
    // A save that fails here keeps the game on the table, unsaved; its box says that no
    // other game was opened.
    if (!PromptChain(true, LanguageText(UiText::kOtherGameNotOpened))) return;
    FileDialog("Session file", FileNameFromPath(GameFilePath), "Open session file",
               LanguageText(136), SessionTypes(), 1005);
    if (MsgResult != MsgResultCode::Ok) return;
    // Left until a file has been chosen, so cancelling the prompts or the dialog does not end
    // auto-print.
    EndAutoPrint();
    GameFileProcs().open_game(FileChosenPath);
}

void mnuSaveAs_Click() {
    if (!PromptChain(false)) return;
    FormResize();
    FileDialog("Session file", FileNameFromPath(GameFilePath), "Save session file as",
               LanguageText(140), SessionTypes(), 1005);
    if (MsgResult != MsgResultCode::Ok) return;
    // The game takes the chosen name only once it is saved under it (SaveGame sets it
    // with the caption): after a failed save the title and the next Save still name the
    // file the game was last saved as.
    SaveGameSucceeded(FileChosenPath);
}

void mnuSave_Click() {
    try {
        // A game without a file name goes to Save As, which runs its own prompts; exceptions from
        // it are caught here too.
        if (GameFilePath.empty()) return mnuSaveAs_Click();
        if (!PromptChain(false)) return;
        FormResize();
        SaveGameSucceeded(GameFilePath);
    } catch (const std::exception& e) {
        RecordError(e.what(), kErrInvalidCall, "Crap Table menu Save");
    }
}

void mnuShowPath_Click() {
    Windows().ShowModalWindow("frmPath");
}

void mnuHotKeys_Click() {
    // Whether Ctrl is held at the click decides the `owned` argument of the tool window.
    ShowWindow("frmHotKeys", Ctrl());
}

void mnuConfigure_Click() {
    Windows().ShowModalWindow("frmConfigure");
    // Tested after the configuration window, so a DiceAction changed there counts; the dice window
    // is shown before the open forms are reloaded.
    if (DiceAction == 3) ShowWindow("frmDice", true);
    ReloadOpenForms();
}

}  // namespace marlowen

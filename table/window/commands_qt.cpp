// The Action and Players commands of the table window: bets of the current player
// (buy, call ON and OFF, remove), the dice (roll, pass), display switches, the tool
// windows, and adding, removing, moving and renaming players.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "autobet/runtime/state.h"
#include "autoplay/handling.h"
#include "base/helpers.h"
#include "bets/operations.h"
#include "bets/working.h"
#include "dice/state.h"
#include "game/events_log.h"
#include "game/seats.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "online/messages.h"
#include "online/senders.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "stats/logs/sessions_log.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/draw.h"
#include "table/window/bet_window.h"
#include "table/window/play_state.h"
#include "table/window/table_commands.h"
#include "table/window/table_play.h"
#include "table/window/table_state.h"
#include "table/window/window_common_qt.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/open_windows.h"
#include "ui/window_helpers_qt.h"

namespace marlowen {

// game/bankroll_limits.h and game/seats.h both define the bankroll limit.
void StopAtBankrollLimit(std::int32_t seat);

namespace {

using form_helpers::Tell;
using table_common::kOnlineTitle;
using table_common::kStopBox;
using table_common::TagOf;

// Null when no table window is open.
void* Owner() {
    BetWindow* w = TableBetWindow();
    return w ? w->Owner() : nullptr;
}

// The default owner is evaluated at each call, so it belongs to the table window open at that
// moment.
void TellOnline(const std::string& text, void* owner = Owner(), std::int32_t style = kStopBox) {
    Tell(text, kOnlineTitle, 1005, style, 10, owner);
}

// True tells the caller to give up its command: a seat was waiting in BankrollLimitSeat, and
// StopAtBankrollLimit has just been run for it. Seat 0 means none is waiting.
bool BankrollGuard() {
    if (BankrollLimitSeat == 0) return false;
    StopAtBankrollLimit(BankrollLimitSeat);
    return true;
}

// The table window's key-in box, when it is shown.
BetEntryBox* ShownTableBox() {
    return TableEntryBox.Visible ? &TableEntryBox : nullptr;
}
// The box that key-in mode works on: the table's when shown, else the centre-bets
// window's when that is open and its box shown.
BetWindow* KeyInTarget() {
    // The result can be null even with the table's box shown, if no table window is open, so
    // callers test it.
    if (TableEntryBox.Visible) return TableBetWindow();
    BetWindow* prop = PropBetWindow();
    return prop && prop->EntryBox().Visible ? prop : nullptr;
}
// Applies what was typed in the table's box; true when the amount was refused.
bool EntryCommitRefused() {
    if (BetEntryBox* box = ShownTableBox()) {
        // KeyInBet reports a refusal through MsgText, so an empty text means the amount was taken.
        // With the box hidden there is nothing to apply and the answer is false.
        KeyInBet(*box);
        return !MsgText.empty();
    }
    return false;
}
bool CtrlHeld() {
    // The whole mask is compared, so a further modifier in it makes this false.
    return Windows().KeyModifiers() == 2;
}
// The bets a call of all bets ON or OFF leaves alone: the line and come bets, their
// numbers, and every kind from All Small on.
bool CallAllSkips(std::int32_t kind) {
    // What remains open to the call is 1 to 6, 13 to 18, 25 to 42, 44, 47 and 49 to 87.
    return (kind >= 7 && kind <= 12) || (kind >= 19 && kind <= 24) || kind == 43 || kind == 45 ||
           kind == 46 || kind == 48 || kind >= 88;
}

// Works in one of three ways. In key-in mode the call goes at once to the bet in the shown box;
// from the keyboard it goes to the bet under the pointer; from the menu it only sets
// TableClickMode, 1 for ON and 2 for OFF, as a pending action that Form_Deactivate drops.
void CallOnOff(bool on, bool from_keyboard) {
    if (RunGuard(false)) return;
    const std::int32_t action = on ? kCallOn : kCallOff;
    if (KeyInBetAmounts) {
        TableClickMode = 0;
        if (BetWindow* target = KeyInTarget()) {
            // The typed amount goes in before the call. A refused amount ends the command with no
            // call, no redraw and GameChanged untouched.
            KeyInBet(target->EntryBox());
            if (!MsgText.empty()) return;
            CallBetOnOff(CurrentPlayer, TagOf(target->EntryBox()), action);
        }
    } else if (from_keyboard) {
        TableClickMode = 0;
        CallBetOnOff(CurrentPlayer, MouseHotspot, action);
    } else {
        TableClickMode = on ? 1 : 2;
    }
    RedrawTable();
    GameChanged = true;
}

// Acts at once on the current player's bets, with no pending click. In key-in mode a typed amount
// is applied first, so that a bet just entered is included, and a refusal stops the whole call.
void CallAll(bool on) {
    if (RunGuard(false)) return;
    if (KeyInBetAmounts) {
        if (BetWindow* target = KeyInTarget()) {
            KeyInBet(target->EntryBox());
            if (!MsgText.empty()) return;
        }
    }
    const std::int32_t seat = CurrentPlayer;
    if (seat >= 1 && seat <= 8) {
        for (std::int32_t k = 1; k <= 107; ++k) {
            if (Bets[seat][k].IsZero() || CallAllSkips(k)) continue;
            // A bet under the opposite call goes to SetBetWorkingState instead of getting the new
            // call directly. With on true, a CalledOff bet goes there and a bet in another state
            // becomes CalledOn, so a bet already called ON stays so.
            const std::int32_t undo = on ? WorkingState::CalledOff : WorkingState::CalledOn;
            if (BetWorkingState[seat][k] == undo)
                SetBetWorkingState(seat, k);
            else
                BetWorkingState[seat][k] = on ? WorkingState::CalledOn : WorkingState::CalledOff;
            // The peers hear each bet as they hear a single call.
            if (OnlineRole > 0) SendWorking(seat, k);
        }
    }
    RedrawTable();
    GameChanged = true;
}

// A refused amount keeps the tool window from opening, so the player can correct the entry first.
void OpenToolWindow(const std::string& name) {
    if (EntryCommitRefused()) return;
    Windows().ShowToolWindow(name, CtrlHeld());
}

// --- rename

constexpr const char* kSessionsHeaderMark = "Data Format 5.0";

// Looks for the mark anywhere in the first 200 bytes. A file that can't be opened yields no bytes
// and so counts as having no header.
bool HasSessionsHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string first(200, '\0');
    in.read(first.data(), 200);
    // Cuts the buffer to the bytes really read, so a short file is not searched together with its
    // zero padding.
    first.resize(static_cast<std::size_t>(in.gcount()));
    return first.find(kSessionsHeaderMark) != std::string::npos;
}

// Keeps the closing separator, so a file name can be appended directly: "logs/ann.slg" gives
// "logs/". A bare file name gives an empty folder.
std::string FolderOf(const std::string& path) {
    const auto cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// The renamed player's sessions log follows the new name when it was named after the
// old one: an older log of the new name may be resumed; a file of that name that is no
// sessions log is deleted only when the user agrees.
void RenameSessionsLog(std::int32_t seat, const std::string& old_name,
                       const std::string& new_name) {
    const std::string current = SessionsLogPath[seat];
    // Letter case is ignored: for the old name "Ann", a log "ann.slg" follows the rename, while
    // "trip.slg" stays as it is.
    if (LowerCase(FileNameFromPath(current)) != LowerCase(old_name) + ".slg") return;
    // The new name's log as seating names it: lower-cased, or as typed when only that exists.
    std::string target = FolderOf(current) + LowerCase(new_name) + ".slg";
    if (!FileExists(target) && FileExists(FolderOf(current) + new_name + ".slg"))
        target = FolderOf(current) + new_name + ".slg";
    bool kept_older = false;
    if (FileExists(target)) {
        std::error_code ignored;
        if (!HasSessionsHeader(target)) {
            MsgText = "A file named \"" + FileNameFromPath(target) +
                      "\" exists and is not a Sessions Log.  Would you like to delete it?" +
                      "\r\rIf not, the file is kept and the current log keeps its name.";
            MsgTitle = "Sessions Log";
            MsgHelpId = help::kPlayers;
            MsgStyleFlags = 0x2406;
            ShowMessage(1, Owner());
            // Any answer but Yes leaves both the file and SessionsLogPath as they were; the
            // player's new name still stands.
            if (MsgResult != MsgResultCode::Yes) return;
            std::filesystem::remove(target, ignored);
        } else {
            MsgText = "The new name \"" + new_name +
                      "\" has an older Sessions Log available.  Would you like to resume the older "
                      "log?\r\rIf not, then the current log will be renamed and the old one "
                      "deleted.";
            MsgTitle = "Sessions Log";
            MsgHelpId = help::kPlayers;
            MsgStyleFlags = 0x2406;
            ShowMessage(1, Owner());
            // Resuming the older log skips the rename below, so the current log stays on disk
            // under its old name while the seat goes over to the older file.
            if (MsgResult == MsgResultCode::Yes)
                kept_older = true;
            else
                std::filesystem::remove(target, ignored);
        }
    }
    if (!kept_older) {
        std::error_code error;
        // The current log may not exist on disk. Then a new one is created under the target name,
        // and error stays clear.
        if (FileExists(current))
            std::filesystem::rename(current, target, error);
        else
            CreateNewSessionsLog(target);
        if (error) return;  // the log stays where it was, under its old name
    }
    // Set last, so that a declined deletion or a failed rename leaves the seat on its old log.
    SessionsLogPath[seat] = target;
}

void AnnounceNewName(std::int32_t seat, const std::string& name) {
    // The seat and the name are joined without a separator: seat 3 and "Ann" give "3Ann" after the
    // code. This works because the rename command lets only seats 1 to 8 through, which take one
    // digit.
    const std::string msg = Code(OnlineMsg::RenamePlayer) + std::to_string(seat) + name;
    if (OnlineRole == 1) {
        SendMsg(-1, msg);
    } else if (OnlineRole == 3) {
        // The own online name follows the rename unless this client is hosting and the seat is
        // another player's.
        if (ClientHosting == 0 || seat == OwnSeat) OwnOnlineName = name;
        SendMsg(0, msg);
    }
}

}  // namespace

void mnuRollDice_Click() {
    if (RunGuard(true)) return;
    // A roll under way lets the message loop run; a second roll command then would
    // start a roll inside the roll.
    if (RollInProgress) return;
    // A roll is played as a press of button 2, the value TableEvent passes for the right mouse
    // button, so the menu and the mouse share one path.
    if (BetWindow* w = TableBetWindow()) LayoutMouseDown(*w, 2, 0, 0, 0);
}

void mnuPassDice_Click() {
    if (RunGuard(true) || BankrollGuard()) return;
    // In role 3 the dice can be passed only while the own seat is the shooter.
    if (OnlineRole == 3 && Shooter != OwnSeat) {
        TellOnline(
            "You're currently connected to an online game and are not allowed to pass the dice "
            "unless you're the shooter.",
            nullptr);
        return;
    }
    PassDice(1);
    PlaceShooterMarker();
    RedrawTable();
}

void mnuBuyPlaceBet_Click(bool from_keyboard) {
    if (RunGuard(false)) return;
    const auto mode = static_cast<std::int16_t>(CtrlHeld() ? 2 : 0);
    // Key-in mode converts only the bet in the table's own box. With just the centre-bets box
    // shown nothing is converted, unlike the ON and OFF calls, which use KeyInTarget.
    if (KeyInBetAmounts) {
        if (BetEntryBox* box = ShownTableBox()) {
            TableClickMode = 0;
            KeyInBet(*box);
            if (!MsgText.empty()) return;
            ConvertPlaceBuy(CurrentPlayer, TagOf(*box), mode);
        }
    } else if (from_keyboard) {
        TableClickMode = 0;
        // Spot 47 without a bet of its own stands for bet 46. Seat 0 is kept out of the lookup.
        if (CurrentPlayer >= 1 && Bets[CurrentPlayer][47].IsZero() && MouseHotspot == 47)
            MouseHotspot = 46;
        ConvertPlaceBuy(CurrentPlayer, MouseHotspot, mode);
    } else {
        // From the menu nothing is converted yet; mode 3 marks the action as pending.
        TableClickMode = 3;
    }
    RedrawTable();
}

void mnuCallBetOn_Click(bool from_keyboard) {
    CallOnOff(true, from_keyboard);
}
void mnuCallBetOff_Click(bool from_keyboard) {
    CallOnOff(false, from_keyboard);
}
void mnuCallAllBetsOn_Click() {
    CallAll(true);
}
void mnuCallAllBetsOff_Click() {
    CallAll(false);
}

// Takes down the bet in the shown box, or the one under the pointer from the keyboard, or from the
// menu sets mode 4 as a pending action.
void mnuRemoveBet_Click(bool from_keyboard) {
    if (RunGuard(false)) return;
    const std::int32_t seat = CurrentPlayer;
    if (KeyInBetAmounts) {
        TableClickMode = 0;
        // With neither box in use there is no bet to take down.
        if (BetWindow* target = KeyInTarget()) {
            // Text typed in the box is not applied first, as the bet is about to be taken down.
            // The box is positioned again afterwards to match the new state.
            RemoveBetAt(seat, TagOf(target->EntryBox()));
            target->PositionEntryBox();
        }
    } else if (from_keyboard) {
        const std::int32_t h = MouseHotspot;
        // Spots past 107 are ignored except 201 to 204, which are looked up in RailStackMap below.
        // This return and the next leave TableClickMode as it was and redraw nothing.
        if (h == 0 || (h > 107 && !(h >= 201 && h <= 204))) return;
        if (seat < 1 || seat > 8) return;
        // An empty spot from 13 to 18 stands for the bet six below it: with no bet on 15, bet 9 is
        // removed. Spot 47 falls back to 46 in the same way.
        if (h >= 13 && h <= 18 && Bets[seat][h].IsZero())
            MouseHotspot = h - 6;
        else if (h == 47 && Bets[seat][47].IsZero())
            MouseHotspot = 46;
        const std::int32_t code = MouseHotspot;
        // Spots 201 to 204 index the seat's rail map from 1: spot 202 removes the bet held in
        // RailStackMap[seat][2].
        RemoveBetAt(seat, code >= 201 ? RailStackMap[seat][code - 200] : code);
    } else {
        TableClickMode = 4;
    }
    RedrawTable();
}

void mnuRemoveAllBets_Click() {
    if (RunGuard(false)) return;
    const std::int32_t seat = CurrentPlayer;
    const std::int32_t notify = NotifyFlags;
    // The flags are cleared for the whole sweep, so that the single removals run without them, and
    // are put back afterwards. A return added in between would leave them cleared.
    NotifyFlags = 0;
    // Each amount is read when its turn comes, so a bet that an earlier removal also took down is
    // passed over.
    if (seat >= 1 && seat <= 8)
        for (std::int32_t k = 1; k <= 107; ++k)
            if (!Bets[seat][k].IsZero()) RemoveBetAt(seat, k);
    NotifyFlags = notify;
    RedrawTable();
    GameChanged = true;
}

void mnuFlashBets_Click() {
    FlashBets = !FlashBets;
    if (!FlashBets) {
        // Flashing may be switched off during a hidden phase. Clearing FlashHidden and redrawing
        // keeps the bets from staying hidden.
        FlashHidden = false;
        RedrawTable();
    }
}

void mnuDisplayBetAmounts_Click() {
    if (EntryCommitRefused()) return;
    DisplayBetAmounts = !DisplayBetAmounts;
    RedrawTable();
    GameChanged = true;
}

void mnuRollYourOwnNumbers_Click() {
    // Everyone but a role 3 client that is not hosting may use the window, and the command toggles
    // it: an open window is unloaded.
    if (ClientHosting != 0 || OnlineRole != 3) {
        if (RYONWindowOpen)
            Windows().UnloadWindow("frmRYON");
        else
            Windows().ShowToolWindow("frmRYON", true);
        return;
    }
    TellOnline(
        "You're currently connected to an online game and your host has control over rolling.");
}

void mnuAutoPlay_Click() {
    OpenToolWindow("frmAutoPlay");
}

void mnuAutobet_Click() {
    if (EntryCommitRefused()) return;
    // Role 3 with own seat 0 is an observer, who has no place to bet from.
    if (OnlineRole == 3 && OwnSeat == 0) {
        TellOnline(
            "You're currently connected to an online game and not allowed to run auto-bets unless "
            "you have a place at the table and the host allows you to run auto-bets.");
        return;
    }
    Windows().ShowToolWindow("frmAutoBet", CtrlHeld());
}

void mnuDiceRollFiles_Click() {
    OpenToolWindow("frmDiceRollFiles");
}

void mnuKeyInBetAmounts_Click() {
    // Without players there is no seat for a typed amount, so the mode can't be switched, not even
    // off.
    if (PlayerCount == 0) {
        Tell("Unable to use this feature at this time because there are no players at the table.",
             "Key-in Bet Amounts", help::kBetting, kStopBox, 1, Owner());
        return;
    }
    KeyInBetAmounts = !KeyInBetAmounts;
    if (KeyInBetAmounts) {
        BetWindow* prop = PropBetWindow();
        // The box appears in the centre-bets window only when that window is the active one;
        // otherwise the table gets it.
        const bool prop_active = prop && Windows().ActiveWindowName() == "frmProp";
        BetWindow* w = prop_active ? prop : TableBetWindow();
        if (w) {
            // The order matters: PositionEntryBox carries Visible over to the widget, and the
            // table window's FocusEntryBox does nothing while the widget is hidden.
            w->EntryBox().Visible = true;
            w->PositionEntryBox();
            w->FocusEntryBox();
        }
    } else if (TableEntryBox.Visible) {
        TableEntryBox.Visible = false;
        if (BetWindow* w = TableBetWindow()) w->PositionEntryBox();
        // The hidden box can no longer take keys, so the focus goes to the current player's status
        // box.
        Windows().FocusStatusBox(CurrentPlayer);
    } else if (BetWindow* prop = PropBetWindow()) {
        prop->EntryBox().Visible = false;
        prop->PositionEntryBox();
    }
    GameChanged = true;
}

// This command seats nobody itself: outside role 3 it ends by showing a text, and in role 3 it
// explains the refusal to a player or an observer.
void mnuPlayerAdd_Click() {
    if (BankrollGuard()) return;
    if (OnlineRole == 3) {
        if (OwnSeat != 0)
            TellOnline(
                "You're currently connected to an online game  and are not allowed to add, delete, "
                "or control other players.");
        else
            TellOnline(
                "You're currently connected to an online game as an observer and are not allowed "
                "to add, delete, or control players.\r\rIf you wish to play, please click the Play "
                "button at the top of the online screen.");
        return;
    }
    Tell(LanguageText(1), LanguageText(2), 180, MsgStyle::ButtonOk, 1, Owner());
}

void mnuPlayerDelete_Click() {
    if (BankrollGuard()) return;
    RemovePlayer(CurrentPlayer, "frmCrapTable");
    RedrawTable();
}

void mnuPlayerMove_Click() {
    if (BankrollGuard()) return;
    // A role 3 client that is hosting passes this test and may move players.
    if (OnlineRole == 3 && ClientHosting == 0) {
        if (OwnSeat == 0)
            TellOnline(
                "You're currently connected to an online game as an observer and are not allowed "
                "to add, delete, or control players.\r\rIf you wish to move a player, please ask "
                "your host.");
        else if (OwnSeat == CurrentPlayer)
            TellOnline(
                "You're currently connected to an online game  and are not allowed to move on "
                "your own.\r\rIf you wish to move, please ask your host.");
        else
            TellOnline(
                "You're currently connected to an online game and are not allowed to add, delete, "
                "or control other players.\r\rIf you wish to move a player, please ask your host.");
        return;
    }
    if (CurrentPlayer == 0) return;
    // Only arms the move. The seat is coded into the mode, 13 for seat 3, which keeps it apart
    // from the bet actions 1 to 4 in the same variable.
    TableClickMode = 10 + CurrentPlayer;
    RedrawTable();
    ScriptsCompiled = false;
}

void mnuPlayerRename_Click() {
    const std::int32_t seat = CurrentPlayer;
    if (seat < 1 || seat > 8) {
        Tell("Please select a player to rename", LanguageText(14), 180, 0x449, 10, Owner());
        return;
    }
    // In role 3 a player may rename the own seat; other seats need ClientHosting to be -1.
    if (OnlineRole == 3 && ClientHosting != -1 && seat != OwnSeat) {
        TellOnline(OwnSeat == 0 ? "You're currently connected to an online game as an observer and "
                                  "are not allowed to rename players."
                                : "You're currently connected to an online game and are not "
                                  "allowed to rename other players.",
                   Owner(), 0x4000201);
        return;
    }
    const std::string old_name = PlayerName[seat];
    MsgText.clear();
    std::string name;
    // Asks again until a name is accepted or the user gives up. PlayerName changes only on
    // acceptance, so each new prompt still offers the current name.
    for (;;) {
        MsgTitle = LanguageText(14);
        MsgHelpId = help::kPlayers;
        MsgStyleFlags = 0x4000449;
        // The prompt is appended, not assigned: on a repeat, text still in MsgText from the failed
        // check stands above it. The first pass starts from the cleared text.
        MsgText += LanguageText(13) + PlayerName[seat] + ".";
        MsgInput = PlayerName[seat];
        ShowMessage(1, Owner());
        name = TrimBlanks(MsgInput);
        // A blank name, Cancel or the unchanged name ends the command before anything is changed
        // or announced.
        if (name.empty() || MsgResult == MsgResultCode::Cancel || name == old_name) return;
        // A change of letter case alone skips the name check and the log. Log names are compared
        // and built in lower case, so "Ann" to "ANN" would make the current log its own rename
        // target.
        if (LowerCase(name) == LowerCase(old_name)) {
            PlayerName[seat] = name;
            break;
        }
        // The check returns -1 for a name that can be used; any other result leads to another
        // prompt.
        if (CheckPlayerName(name) != -1) {
            MsgText += "\r\r";
            continue;
        }
        if (EventsLogOn) AppendEventsLog("    " + LanguageText(17) + name);
        PlayerName[seat] = name;
        // The log is renamed only outside online play. The old name was saved before the loop
        // because PlayerName already holds the new one here.
        if (OnlineRole == 0) RenameSessionsLog(seat, old_name, name);
        break;
    }
    // Both accepted paths arrive here, so a change of letter case is announced too.
    AnnounceNewName(seat, name);
    ReloadOpenForms();
    RedrawTable();
    ScriptsCompiled = false;
    GameChanged = true;
}

}  // namespace marlowen

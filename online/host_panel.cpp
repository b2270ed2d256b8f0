/*
 * Turns edits in the host's settings panel and commands on the client list into changes of the
 * shared online globals, then passes them on according to who runs the table. With OnlineRole 1
 * this copy is the host and writes to the clients or announces the table; an acting host, a client
 * for which PanelOnActingHost is true, writes to its host on kTableSocket. Messages in the other
 * direction arrive through ApplyPanelMessage, which refills the same globals and OnlineClients on
 * the acting host. Records in OnlineClients count from 1, with 1 to 8 for the rail seats and 9
 * onward for the wait list and observers. List commands act on each record's Selected flag, so a
 * selection has to be made before they run.
 */
#include "online/host_panel.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "base/helpers.h"
#include "bets/state.h"
#include "game/events_log.h"
#include "game/window_calls.h"
#include "online/digest.h"
#include "online/frm_online.h"
#include "online/host.h"
#include "online/senders.h"
#include "online/session.h"
#include "online/state.h"
#include "online/transport.h"
#include "online/wire.h"
#include "platform/help_topics.h"
#include "ui/message.h"
#include "ui/open_windows.h"

namespace marlowen {

namespace {

ClientCounts g_received_counts;  // an acting host's counts, as the host last sent them

// To the clients (the acting host has its own copy), or from an acting host to its host.
void SendSetting(const std::string& msg, bool announce) {
    // An empty `msg` with `announce` set sends only the table announcement. An acting host ignores
    // `announce`, since announcing is left to the host.
    if (OnlineRole == 1) {
        if (!msg.empty()) SendMsgAllX(ActingHostSocket, msg);
        if (announce) SendTable2Central();
    } else if (PanelOnActingHost() && !msg.empty()) {
        SendMsg(kTableSocket, msg);
    }
}

// Text without a leading number counts as 0. The clamp comes before the cast because converting a
// double outside the integer's range is undefined; the cast then drops any fraction.
std::int64_t WholeOf(const std::string& text) {
    const double v = wire::Leading(TrimBlanks(text)).value_or(0);
    return static_cast<std::int64_t>(std::clamp(v, -1e9, 1e9));
}

// The clamp ends at the same 9,999,999 that stands for unlimited, so an entry of 20000000 in the
// maximum box becomes exactly kUnlimitedBuyIn and is treated as no limit.
Money MoneyOf(const std::string& text) {
    const double v = wire::Leading(TrimBlanks(text)).value_or(0);
    return Money::FromDouble(std::clamp(v, -9'999'999.0, 9'999'999.0)).value_or(Money{});
}

// The message box takes its content from the shared Msg globals, so they must all be set before
// ShowMessage runs.
void Notice(const std::string& title, const std::string& text, std::int32_t icon) {
    MsgTitle = title;
    MsgText = text;
    MsgHelpId = help::kOnline;
    MsgStyleFlags = MsgStyle::ButtonOk | icon | MsgStyle::CenteredText;
    ShowMessage(10);
}

// No is the default button. The answer is not what this returns: a caller that needs it at once
// reads MsgResult, as mnuResync_Click does.
std::string Ask(const std::string& title, const std::string& text, double mode, std::int32_t icon) {
    MsgTitle = title;
    MsgText = text;
    MsgHelpId = help::kOnline;
    MsgStyleFlags = MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::DefaultNo | icon |
                    MsgStyle::CenteredText;
    ShowMessage(mode);
    return title;
}

// Hours and minutes as the welcome text words them: "1 hr 1 min", "2 hrs 5 mins".
std::string HoursMinutes(double minutes) {
    // Rounding happens before the split, so 59.6 becomes 60 and reads "1 hr" instead of "60 mins".
    // Negative times count as 0, and a total of 0 gives a bare line end, which is why
    // BuildWelcomeText checks for at least one minute first.
    const auto total = static_cast<std::int64_t>(std::llround(std::max(0.0, minutes)));
    const std::int64_t h = total / 60, m = total % 60;
    std::string text;
    if (h == 1) text += "1 hr ";
    if (h > 1) text += std::to_string(h) + " hrs ";
    if (m == 0) text += "\r";
    if (m == 1) text += "1 min\r";
    if (m > 1) text += std::to_string(m) + " mins\r";
    return text;
}

std::string OddsLine() {
    const std::string a = wire::Number(OddsAllowed410), b = wire::Number(OddsAllowed59),
                      c = wire::Number(OddsAllowed68);
    // The values are compared as formatted text, so a single figure appears when all three print
    // alike. Limits of 3, 4 and 5 give "3, 4, 5x odds"; three limits of 10 give "10x odds".
    return (a == b && b == c ? a : a + ", " + b + ", " + c) + "x odds\r";
}

std::string BuyInLines() {
    // The unlimited tests come first so that the sentinel amounts are not printed as dollars.
    // After them, equal limits read as one required amount: 200 and 200 give "Required buy-in
    // $200", while 100 and 500 give two lines.
    const bool no_min = MinBuyIn <= -kUnlimitedBuyIn, no_max = MaxBuyIn >= kUnlimitedBuyIn;
    if (no_min && no_max) return "Unlimited buy-in\r";
    if (MinBuyIn == MaxBuyIn) return "Required buy-in $" + wire::Number(MinBuyIn) + "\r";
    return (no_min ? std::string("Min buy-in unlimited")
                   : "Min buy-in $" + wire::Number(MinBuyIn)) +
           "\r" +
           (no_max ? std::string("Max buy-in unlimited")
                   : "Max buy-in $" + wire::Number(MaxBuyIn)) +
           "\r";
}

bool SocketConnected(std::int32_t socket) {
    // Socket numbers below 2 are not client connections here; mnuResync_Click and
    // SetClientPermission use the same floor. Testing it first also keeps 0 and -1, both possible
    // in a record, away from SocketState.
    return socket >= 2 && SocketState(socket) == kSocketConnected;
}

}  // namespace

bool PanelOnActingHost() {
    // Role 3 alone is an ordinary client. The -1 in ClientHosting is what lets a client's panel
    // changes go to the host.
    return OnlineRole == 3 && ClientHosting == -1;
}

void ApplyTableNames(const std::string& game, const std::string& host) {
    // Cleans one name: trimmed, cut to 20 characters, and dropped whole if PlainField refuses what
    // is left. An empty result takes the default, so neither global is ever left blank here.
    const auto field = [](const std::string& typed, const char* empty) {
        std::string s = TrimBlanks(typed).substr(0, 20);
        if (!wire::PlainField(s)) s.clear();
        return s.empty() ? std::string(empty) : s;
    };
    OnlineGameName = field(game, "Marlowen Online");
    OnlineHostName = field(host, "Host");
    // The record is built from the cleaned globals, not the typed text, so the other side gets the
    // same names this copy keeps.
    SendSetting(wire::Record(Code(OnlineMsg::TableInfo), {OnlineGameName, OnlineHostName}),
                OnlineRole == 1);
}

void PasswordChanged(const std::string& text) {
    // A refused text leaves the earlier password in force. The limit of 40 is the one
    // ApplyPanelMessage applies to a password it receives.
    if (!wire::FieldSafe(text) || text.size() > 40) return;
    // A password typed here replaces one an acting host set.
    if (text != TablePassword) ForgetTablePasswordKey();
    // The text is kept as typed, while the verifier below is made from its trimmed form.
    TablePassword = text;
    if (!PanelOnActingHost()) return;
    // The host learns only a salt and the verifier made from it, never the password.
    const std::string password = TrimBlanks(text);
    // A password that is empty or all blanks sends both fields empty instead of a verifier.
    const std::string salt = password.empty() ? "" : digest::Nonce();
    SendMsg(kTableSocket,
            wire::Record(Code(OnlineMsg::TablePassword),
                         {salt, password.empty() ? "" : digest::PasswordVerifier(password, salt)}));
}

std::string BuyInBoxText(const std::string& text, bool maximum) {
    const std::string t = TrimBlanks(text);
    if (t.empty() || t == kUnlimitedText) return kUnlimitedText;
    const Money v = MoneyOf(t);
    // Only the box's own sentinel turns into the word: -9999999 in the maximum box stays as typed.
    // Since MoneyOf clamps, 12000000 in the maximum box also shows as unlimited.
    if (v == (maximum ? kUnlimitedBuyIn : -kUnlimitedBuyIn)) return kUnlimitedText;
    return text;
}

void BuyInBoxLeft(bool maximum, std::string& min_text, std::string& max_text, bool edited) {
    // The word "unlimited" has no leading number and would read as 0, so a pair containing it must
    // skip the comparison; otherwise a minimum of 100 would seem to exceed an unlimited maximum.
    const bool limited = min_text != kUnlimitedText && max_text != kUnlimitedText;
    // The box being left is the one that gives way. With a minimum of 200 and a maximum of 100,
    // leaving the maximum box makes it 200, and leaving the minimum box makes it 100.
    if (limited && MoneyOf(min_text) > MoneyOf(max_text)) {
        if (maximum) {
            max_text = min_text;
            Notice("Buy-in", "Max buy-in cannot be less than min buy-in.", MsgStyle::IconStop);
        } else {
            min_text = max_text;
            Notice("Bankroll", "Min buy-in cannot exceed max buy-in.", MsgStyle::IconStop);
        }
    } else if (maximum && TrimBlanks(max_text) == "0") {
        // Zero is a legal maximum and stays in place; this only points out that an empty box is
        // the way to say unlimited.
        Notice("Buy-in",
               "Max buy-in is set to zero.\r\rIf you want the max buy-in to be unlimited then "
               "delete all digits.",
               MsgStyle::IconAlert);
    }
    // Read after the correction above, so the stored limit matches the text handed back. The word
    // becomes plus or minus 9,999,999, which lets later comparisons treat it as an ordinary
    // amount.
    const std::string& text = maximum ? max_text : min_text;
    const Money value =
        text == kUnlimitedText ? (maximum ? kUnlimitedBuyIn : -kUnlimitedBuyIn) : MoneyOf(text);
    (maximum ? MaxBuyIn : MinBuyIn) = value;
    // A corrected minimum keeps the limits in order on every side.
    if (MinBuyIn > MaxBuyIn) (maximum ? MaxBuyIn : MinBuyIn) = maximum ? MinBuyIn : MaxBuyIn;
    // The limit is stored either way; without an edit nothing goes out, so merely passing through
    // the box causes no traffic.
    if (edited)
        SendSetting((maximum ? Code(OnlineMsg::MaxBuyIn) : Code(OnlineMsg::MinBuyIn)) +
                        wire::Number(maximum ? MaxBuyIn : MinBuyIn),
                    OnlineRole == 1);
}

void LockoutDelayChanged(const std::string& text) {
    // The range 0 to 99 is also what ApplyPanelMessage accepts. "150" is stored as 99 and an empty
    // box as 0.
    LockoutDelay = static_cast<std::int32_t>(std::clamp<std::int64_t>(WholeOf(text), 0, 99));
    if (PanelOnActingHost())
        SendMsg(kTableSocket, Code(OnlineMsg::LockoutDelay) + std::to_string(LockoutDelay));
}

std::string RollDelayChanged(const std::string& text) {
    const std::int64_t v = WholeOf(text);
    // Two is the smallest delay, here and in ApplyPanelMessage. An empty box reads as 0 and so
    // ends up here too, and the returned "2" replaces what the box showed.
    if (v <= 1) {
        RollDelay = 2;
        if (PanelOnActingHost()) SendMsg(kTableSocket, Msg(OnlineMsg::RollDelay, "2"));
        return "2";
    }
    // The upper bound keeps the value sent within the 2 to 99 that ApplyPanelMessage accepts.
    RollDelay = static_cast<std::int32_t>(std::min<std::int64_t>(v, 99));
    if (PanelOnActingHost())
        SendMsg(kTableSocket, Code(OnlineMsg::RollDelay) + std::to_string(RollDelay));
    return text;
}

std::string LimitChanged(int which, const std::string& text, bool send) {
    std::string shown = text;
    std::int64_t v = std::clamp<std::int64_t>(WholeOf(text), 0, 99);
    // Only the players limit has this lower ceiling, because the rail has just eight records. "12"
    // is stored and shown as 8, whereas the same text for the wait list stays 12.
    if (which == 0 && v > 8) {
        v = 8;
        shown = "8";
    }
    (which == 0   ? MaxPlayers
     : which == 1 ? MaxWaitList
                  : MaxObservers) = static_cast<std::int32_t>(v);
    // An acting host sends all three limits whichever one changed, in the order players, wait
    // list, observers, the order in which ApplyPanelMessage reads them back.
    if (send) {
        if (OnlineRole == 1)
            SendTable2Central();
        else if (PanelOnActingHost())
            SendMsg(kTableSocket,
                    wire::Record(Code(OnlineMsg::ClientLimits),
                                 {std::to_string(MaxPlayers), std::to_string(MaxWaitList),
                                  std::to_string(MaxObservers)}));
    }
    return shown;
}

std::string LimitLeft(const std::string& text) {
    // Text that does not start with a number also becomes "0", as does a fraction below one; other
    // text comes back unchanged.
    return WholeOf(text) == 0 ? "0" : text;
}

void NotesApplied(const std::string& text, bool edited) {
    // The cut comes first, so only the first 100 characters are judged. If PlainField refuses them
    // the notes become empty, and that empty text is what is stored and sent.
    std::string notes = text.substr(0, 100);
    if (!wire::PlainField(notes)) notes.clear();
    OnlineNotes = notes;
    // Without an edit the notes are still stored, but nobody is told.
    if (!edited) return;
    if (OnlineRole == 1)
        SendTable2Central();
    else if (PanelOnActingHost())
        SendMsg(kTableSocket, Code(OnlineMsg::TableNotes) + notes);
}

void NewcomerPermissionClicked(int which, bool on) {
    (which == 0 ? AllowNewClientsToChat : AllowNewPlayersToAutobet) = on;
    if (PanelOnActingHost())
        SendMsg(kTableSocket,
                (which == 0 ? Code(OnlineMsg::NewClientChat) : Code(OnlineMsg::NewPlayerAutoBet)) +
                    wire::Flag(on));
}

void ColorSchemeClicked(bool on) {
    HostColorScheme = on;
    // Switching on sends the scheme itself, while switching off needs only the bare code. The host
    // addresses its clients, the acting host just the table socket.
    if (OnlineRole == 1) {
        if (on)
            SendColorScheme(-1);
        else
            SendMsgAllX(ActingHostSocket, Code(OnlineMsg::NoHostColorScheme));
    } else if (PanelOnActingHost()) {
        if (on)
            SendColorScheme(kTableSocket);
        else
            SendMsg(kTableSocket, Code(OnlineMsg::NoHostColorScheme));
    }
}

ClientCounts CurrentClientCounts() {
    // Only the host counts its records. Any other role gets the figures ApplyPanelMessage stored
    // last, which are zeros until the first such message.
    if (OnlineRole != 1) return g_received_counts;
    ClientCounts c;
    for (std::size_t i = 1; i < OnlineClients.size(); ++i) {
        const auto& r = OnlineClients[i];
        // Rail records exist for empty seats too, so a seat counts only when it has a socket.
        // Later records count whatever their socket, and any kind but 'W' is an observer. Three
        // occupied seats followed by W, W, O give 3, 2 and 1.
        if (i <= 8) {
            if (r.Socket != 0) ++c.players;
        } else {
            ++(r.Kind == 'W' ? c.wait_list : c.observers);
        }
    }
    return c;
}

std::string ClientSpotText(std::int32_t record) {
    if (record < 1 || record >= static_cast<std::int32_t>(OnlineClients.size())) return {};
    if (record <= 8) return RailPositionName(record);
    const auto& r = OnlineClients[record];
    // This numbering relies on the wait list coming directly after the rail, ahead of the
    // observers; a 'W' behind an 'O' would get too high a number.
    if (r.Kind == 'W') return "W" + std::to_string(record - 8);
    // Observers are numbered by taking off the eight seats and the waiting records in front. With
    // W at 9 and 10, the observer at 11 is 11 - 8 - 2, or "O1".
    std::int32_t waiting = 0;
    for (std::int32_t i = 9; i < record; ++i)
        if (OnlineClients[i].Kind == 'W') ++waiting;
    return "O" + std::to_string(record - 8 - waiting);
}

void ClickClient(std::int32_t record, bool shift, bool ctrl) {
    const auto last = static_cast<std::int32_t>(OnlineClients.size()) - 1;
    const bool is_record = record >= 1 && record <= last;
    if (shift && !ctrl) {
        // With Shift, a click outside the rows counts as the nearest end of the list.
        const std::int32_t c = std::clamp(record, 1, last);
        OnlineClients[c].Selected = true;
        std::int32_t first = 0, final = 0;
        for (std::int32_t i = 1; i <= last; ++i)
            if (OnlineClients[i].Selected) {
                if (first == 0) first = i;
                final = i;
            }
        // Everything between the first and last selected rows is filled in, not just the stretch
        // up to the click: with 2 and 9 selected, a Shift click on 5 selects 2 through 9.
        for (std::int32_t i = first; i >= 1 && i <= final; ++i) OnlineClients[i].Selected = true;
    } else if (ctrl && !shift) {
        if (is_record) OnlineClients[record].Selected = !OnlineClients[record].Selected;
    } else {
        // Reached with neither key or with both. A click outside the rows therefore just clears
        // the selection.
        DeSelectAllClients();
        if (is_record) OnlineClients[record].Selected = true;
    }
}

void SelectClients(ClientGroup group) {
    // Every record gets a new value, so a group replaces the earlier selection instead of adding
    // to it. The rail group includes empty seats, which the removal commands pass over by their
    // blank names.
    for (std::size_t i = 1; i < OnlineClients.size(); ++i) {
        auto& r = OnlineClients[i];
        switch (group) {
            case ClientGroup::kAll:
                r.Selected = true;
                break;
            case ClientGroup::kRail:
                r.Selected = i <= 8;
                break;
            case ClientGroup::kWaitList:
                r.Selected = i > 8 && r.Kind == 'W';
                break;
            case ClientGroup::kObservers:
                r.Selected = i > 8 && r.Kind == 'O';
                break;
        }
    }
}

bool AnyClientSelected() {
    for (std::size_t i = 1; i < OnlineClients.size(); ++i)
        if (OnlineClients[i].Selected) return true;
    return false;
}

void mnuRemoveFromTable_Click() {
    // `one` holds the last match and is used only when `n` is 1, where it is the sole match.
    std::int32_t n = 0, acting = 0, one = 0;
    for (std::int32_t i = 1; i < static_cast<std::int32_t>(OnlineClients.size()); ++i) {
        const auto& r = OnlineClients[i];
        if (!r.Selected || TrimBlanks(r.Name).empty()) continue;
        ++n;
        one = i;
        if (r.ActingHost) ++acting;
    }
    // With no named client selected the command ends silently. Past this point it only puts the
    // question; no record is changed here.
    if (n == 0) return;
    std::string text;
    if (n == 1 && acting == 1)
        text = "Are you sure you want to remove yourself from the table?";
    else if (n == 1)
        text = "Are you sure you want to remove " + TrimBlanks(OnlineClients[one].Name) +
               " from the table?";
    else
        text = "Are you sure you want to remove the selected " + std::to_string(n) +
               " clients from the table?" + (acting ? "\r(This includes yourself.)" : "");
    Ask("Remove client", text, 10, MsgStyle::IconQuestion);
}

void mnuRemovePlayer2Observer_Click() {
    std::int32_t n = 0, one = 0;
    // The loop ends at 8 because only rail records hold players; selected waiting clients and
    // observers are left out of the count.
    for (std::int32_t i = 1; i <= 8 && i < static_cast<std::int32_t>(OnlineClients.size()); ++i)
        if (OnlineClients[i].Selected && !TrimBlanks(OnlineClients[i].Name).empty()) {
            ++n;
            one = i;
        }
    if (n == 0) return;
    std::string text;
    // A single player is worded as "yourself" either by sitting in OwnSeat or by carrying the
    // acting-host mark, which covers both kinds of host.
    if (n > 1)
        text = "Are you sure you want to remove the selected " + std::to_string(n) +
               " players from the table but keep them as observers?";
    else if (one == OwnSeat || OnlineClients[one].ActingHost)
        text =
            "Are you sure you want to remove yourself as a player and keep hosting as an "
            "observer?";
    else
        text = "Are you sure you want to remove " + TrimBlanks(OnlineClients[one].Name) +
               " as a player but keep as an observer?";
    Ask("Remove online player", text, 10, MsgStyle::IconQuestion);
}

void mnuResync_Click() {
    MsgTitle = "Resync clients";
    MsgHelpId = help::kOnline;
    bool any = false;
    // Any socket from 2 up in a nonzero state is enough to ask the question; ResyncClients later
    // tests each selected client for a full connection. An acting host skips this test because its
    // requests travel through the host.
    for (std::int32_t s = 2; s <= SocketUpperBound(); ++s) any = any || SocketState(s) != 0;
    if (!any && !PanelOnActingHost()) {
        MsgText = "There are no clients connected.";
        MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop | MsgStyle::CenteredText;
        ShowMessage(1);
        return;
    }
    Ask("Resync clients",
        "Resyncing the selected clients will update their tables to match your table (players, "
        "bets, etc.) but will unfortunately cause them to lose their accumulated bet and roll "
        "history.\r\rDo you still want to resync?",
        1, MsgStyle::IconAlert);
    // Unlike the removal questions, this one is followed up right here, so MsgResult must be read
    // before another message box can replace it. Only No stops the resync.
    if (MsgResult != MsgResultCode::No) ResyncClients();
}

void ResyncClients() {
    for (std::int32_t i = 1; i < static_cast<std::int32_t>(OnlineClients.size()); ++i) {
        const auto& r = OnlineClients[i];
        if (!r.Selected) continue;
        if (OnlineRole == 1) {
            if (!SocketConnected(r.Socket)) continue;
            // The table state goes out before the Resynced code, so the client has been sent the
            // new state by the time it is told.
            SyncClient(r.Socket, false);
            SendMsg(r.Socket, Code(OnlineMsg::Resynced));
            // Cut and then padded to exactly 20 characters so that the log lines stay in columns.
            std::string name = r.Name.substr(0, 20);
            name.resize(20, ' ');
            OnlineEventsLog("    " + name + " was resynced.");
        } else if (PanelOnActingHost() && !r.ActingHost) {
            // The host is told which client by record number, so the acting host's list must keep
            // the host's order; ApplyPanelMessage fills it in the order received. The acting
            // host's own record is skipped.
            SendMsg(kTableSocket, Code(OnlineMsg::Resynced) + std::to_string(i));
        }
    }
    RefreshOnlineWindow();
}

void SetClientPermission(ClientPermission command) {
    // The four commands are split into which permission and which way, so one loop serves them
    // all.
    const bool chat =
        command == ClientPermission::kChatAllow || command == ClientPermission::kChatDisallow;
    const bool allow =
        command == ClientPermission::kChatAllow || command == ClientPermission::kAutobetAllow;
    const std::string code =
        chat ? (allow ? Code(OnlineMsg::ChatOn) : Code(OnlineMsg::ChatOff))
             : (allow ? Code(OnlineMsg::AutoBetOn) : Code(OnlineMsg::AutoBetOff));
    const std::string notice =
        chat ? (allow ? "Your host has enabled your chat." : "Your host has disabled your chat.")
             : (allow ? "Your host has enabled auto-betting."
                      : "Your host has disabled auto-betting.");
    for (std::int32_t i = 1; i < static_cast<std::int32_t>(OnlineClients.size()); ++i) {
        auto& r = OnlineClients[i];
        if (!r.Selected) continue;
        // A reference, so the assignments below write straight into the chosen field of the
        // record.
        bool& permission = chat ? r.ChatAllowed : r.AutoBetPermitted;
        if (OnlineRole == 1) {
            // Clients that already have the wanted setting are passed over and get no repeated
            // notice.
            if (r.Socket < 2 || permission == allow) continue;
            permission = allow;
            SendMsg(r.Socket, code + notice);
        } else if (PanelOnActingHost() && !r.ActingHost) {
            // The host gets the record number where a client would get the notice text. The local
            // copy changes at once, without waiting for a new list.
            SendMsg(kTableSocket, code + std::to_string(i));
            permission = allow;
        }
    }
    // Sent once after the loop, so changing several clients costs one list and not one per client.
    if (OnlineRole == 1) SendClientList();
    RefreshOnlineWindow();
}

void SendLinkToClients(bool files_page) {
    const std::string code = files_page ? Code(OnlineMsg::FilesLink) : Code(OnlineMsg::SiteLink);
    for (std::int32_t i = 1; i < static_cast<std::int32_t>(OnlineClients.size()); ++i) {
        const auto& r = OnlineClients[i];
        if (!r.Selected) continue;
        // A client gets the bare code; the host gets it with a record number appended, so that it
        // knows whom to pass the link to.
        if (OnlineRole == 1 && r.Socket >= 2)
            SendMsg(r.Socket, code);
        else if (PanelOnActingHost())
            SendMsg(kTableSocket, code + std::to_string(i));
    }
}

std::string BuildWelcomeText(std::int32_t clientsocket) {
    const std::int32_t index = ClientIndexBySocket(clientsocket);
    // Record 0 stands for no match, since real records start at 1.
    if (index == 0) return {};
    const auto& r = OnlineClients[index];
    std::string text = "Welcome to " + OnlineGameName + "\r\r";
    const std::string host = TrimBlanks(OnlineHostName);
    // "Host" is the name ApplyTableNames fills in for an empty box, so it is left out in any
    // letter case instead of printing "Hosted by Host".
    if (!host.empty() && LowerCase(host) != "host") text += "Hosted by " + host + "\r\r";
    if (r.Kind == 'P' && index <= 8)
        text += "You're playing in the game as " + TrimBlanks(r.Name) + " at spot " +
                RailPositionName(index) + "\r\r";
    else if (r.Kind == 'W')
        text += "You're observing the game as number " + std::to_string(index - 8) +
                " on the wait list.\r\r";
    else
        text +=
            "You're currently an observer but may change your status by clicking the Play "
            "menu.\r\r";
    // Uses the same rounding as HoursMinutes, so the two agree on what a minute is: 0.4 reads as
    // just opened, while 0.5 rounds up to "1 min". The client's own time below passes the same
    // test.
    if (std::llround(std::max(0.0, TableRunMinutes)) < 1) {
        text += "The table just opened.\r";
    } else {
        text += "The table's been open for " + HoursMinutes(TableRunMinutes);
        if (std::llround(std::max(0.0, r.TableMinutes)) >= 1)
            text += "You've been here for " + HoursMinutes(r.TableMinutes);
    }
    // Lines are separated by a bare "\r" throughout, and OddsLine and BuyInLines end with their
    // own.
    text += "\rMin bet $" + wire::Number(MinPlacardBet) + "\rMax bet $" +
            wire::Number(MaxPlacardBet) + "\r";
    text += OddsLine();
    text += BuyInLines();
    text += std::string("\r") +
            (r.AutoBetPermitted ? "Auto-betting is allowed." : "Auto-betting is not allowed.") +
            "\r\r" + (r.ChatAllowed ? "Your chat is enabled." : "Your chat is disabled.");
    // Notes made only of blanks add nothing, not even the empty line before them.
    const std::string notes = TrimBlanks(OnlineNotes);
    if (!notes.empty()) text += "\r\r" + notes;
    return text;
}

bool ApplyPanelMessage(const std::string& code, const std::string& msg) {
    static const char* codes[] = {
        Code(OnlineMsg::ClientList),      Code(OnlineMsg::TablePassword),
        Code(OnlineMsg::LockoutDelay),    Code(OnlineMsg::RollDelay),
        Code(OnlineMsg::NewClientChat),   Code(OnlineMsg::NewPlayerAutoBet),
        Code(OnlineMsg::HostColorScheme), Code(OnlineMsg::TableNotes),
        Code(OnlineMsg::TableRunTime),    Code(OnlineMsg::ClientCounts),
        Code(OnlineMsg::ClientLimits)};
    // False tells the caller that the message belongs elsewhere. Every later return is true,
    // because a malformed panel message is still a panel message.
    if (std::find(std::begin(codes), std::end(codes), code) == std::end(codes)) return false;
    // The host sends these to the client it is making its acting host, just before it
    // says so; only a copy at a table as a client keeps them.
    if (OnlineRole != 3) return true;
    // Relies on the code filling the first four characters; substr throws if `msg` is shorter than
    // that.
    const std::string rest = msg.substr(4);
    if (code == Code(OnlineMsg::ClientList)) {
        const auto tab = rest.find('\t');
        if (tab == std::string::npos) return true;
        // The body is a count, a tab, then records of seven fields. At least 8 are required
        // because the rail seats are always listed, and the count must equal the number of records
        // found, so a truncated list is ignored.
        const auto n = wire::Whole(rest.substr(0, tab), 8, 1000);
        const auto records = wire::Records(rest.substr(tab + 1), "", 7);
        if (!n || !records || records->size() != static_cast<std::size_t>(*n)) return true;
        // One extra element keeps index 0 as an unused placeholder. The new list is built aside,
        // so any bad field below returns with OnlineClients untouched.
        OnlineClientList list(static_cast<std::size_t>(*n) + 1);
        for (std::size_t i = 0; i < records->size(); ++i) {
            const auto& f = (*records)[i];
            // The first field joins the kind letter and the name: "WGuest" is kind 'W' with the
            // name "Guest". An empty field yields a zero kind, which the check below refuses.
            const char kind = f[0].empty() ? '\0' : f[0][0];
            const std::string name = TrimBlanks(f[0].substr(std::min<std::size_t>(1, f[0].size())));
            const auto minutes = wire::Leading(f[1]);
            const auto acting = wire::FlagField(f[2]);
            const auto seat = wire::Whole(f[3], 0, 8);
            const auto chat = wire::FlagField(f[4]);
            const auto autobet = wire::FlagField(f[5]);
            const auto socket = wire::Whole(f[6], -1, 1'000'000);
            if ((kind != 'P' && kind != 'W' && kind != 'O') || name.size() > 20 || !minutes ||
                *minutes < 0 || *minutes > 1e7 || !acting || !seat || !chat || !autobet || !socket)
                return true;
            auto& r = list[i + 1];
            r.Kind = kind;
            r.Name = name;
            r.TableMinutes = *minutes;
            r.ActingHost = *acting;
            r.Seat = static_cast<std::int32_t>(*seat);
            r.ChatAllowed = *chat;
            r.AutoBetPermitted = *autobet;
            r.Socket = static_cast<std::int32_t>(*socket);
            r.LastRollAck = 0;
        }
        // The message does not carry the selection, which is local to this panel, so it is copied
        // across by record number. This has to happen before the old list is replaced.
        for (std::size_t i = 1; i < list.size() && i < OnlineClients.size(); ++i)
            list[i].Selected = OnlineClients[i].Selected;
        OnlineClients = std::move(list);
    } else if (code == Code(OnlineMsg::TablePassword)) {
        if (rest.size() <= 40 && wire::FieldSafe(rest)) TablePassword = rest;
    } else if (code == Code(OnlineMsg::LockoutDelay)) {
        // As with the other single values, one that is out of range is dropped and the current
        // setting stays.
        if (const auto v = wire::Whole(rest, 0, 99)) LockoutDelay = static_cast<std::int32_t>(*v);
    } else if (code == Code(OnlineMsg::RollDelay)) {
        if (const auto v = wire::Whole(rest, 2, 99)) RollDelay = static_cast<std::int32_t>(*v);
    } else if (code == Code(OnlineMsg::NewClientChat) ||
               code == Code(OnlineMsg::NewPlayerAutoBet) ||
               code == Code(OnlineMsg::HostColorScheme)) {
        const auto v = wire::FlagField(rest);
        if (!v) return true;
        (code == Code(OnlineMsg::NewClientChat)      ? AllowNewClientsToChat
         : code == Code(OnlineMsg::NewPlayerAutoBet) ? AllowNewPlayersToAutobet
                                                     : HostColorScheme) = *v;
    } else if (code == Code(OnlineMsg::TableNotes)) {
        if (rest.size() <= 100 && wire::PlainField(rest)) OnlineNotes = rest;
    } else if (code == Code(OnlineMsg::TableRunTime)) {
        const auto v = wire::Leading(rest);
        if (v && *v >= 0 && *v <= 1e7) TableRunMinutes = *v;
    } else {
        // The two remaining codes share one shape, three whole numbers from 0 to 99, and are told
        // apart only after all three have been checked, so no partial set is stored.
        const auto f = wire::Fields(msg, code, 3);
        if (!f) return true;
        const auto a = wire::Whole((*f)[0], 0, 99), b = wire::Whole((*f)[1], 0, 99),
                   c = wire::Whole((*f)[2], 0, 99);
        if (!a || !b || !c) return true;
        if (code == Code(OnlineMsg::ClientCounts)) {
            g_received_counts = {static_cast<std::int32_t>(*a), static_cast<std::int32_t>(*b),
                                 static_cast<std::int32_t>(*c)};
        } else {
            // A players limit above the rail's eight seats is lowered rather than refused: 12 is
            // stored as 8.
            MaxPlayers = static_cast<std::int32_t>(std::min<std::int64_t>(*a, 8));
            MaxWaitList = static_cast<std::int32_t>(*b);
            MaxObservers = static_cast<std::int32_t>(*c);
        }
    }
    RefreshOnlineWindow();
    return true;
}

void OnlineEventsLog(const std::string& line) {
    if (!EventsLogOn) return;
    // The line is appended before the window is refreshed, so an open window shows it straight
    // away.
    AppendEventsLog(line);
    if (EventsLogWindowOpen) RefreshEventsLogWindow();
}

std::string OnlineNowText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The format yields 21 characters for a four-digit year, so it fits with its terminator;
    // strftime leaves the buffer's contents unspecified when the text does not fit.
    char text[40];
    std::strftime(text, sizeof text, "%m/%d/%Y @ %H:%M:%S", &local);
    return text;
}

}  // namespace marlowen

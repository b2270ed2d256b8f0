#pragma once
// The host settings panel and the client list's commands. The panel's boxes belong to the
// online window; what a change means, where it is sent and what the list's commands do
// lives here. A change on the host goes to the clients (or is announced to the lobby); a
// change on an acting host goes to the host, which checks it and sends it on.
#include <cstdint>
#include <string>

#include "base/money.h"

namespace marlowen {

inline constexpr const char* kUnlimitedText = "unlimited";
inline const Money kUnlimitedBuyIn = Money::Units(9'999'999);

// This copy runs the table for its host.
bool PanelOnActingHost();

// The game and host names when Enter is pressed or the box is left.
void ApplyTableNames(const std::string& game, const std::string& host);
// The password box's text when Enter is pressed or the box is left (once per change).
void PasswordChanged(const std::string& text);

// What a buy-in box shows after a change: "unlimited" for an empty box or the unlimited
// value of that box (9,999,999 for the maximum, -9,999,999 for the minimum).
std::string BuyInBoxText(const std::string& text, bool maximum);
// Enter in, or leaving, a buy-in box: a minimum above the maximum is corrected by copying
// the other box's text (with its notice); the limits take the boxes' values; when
// `edited` the change is sent. The two texts come back corrected.
void BuyInBoxLeft(bool maximum, std::string& min_text, std::string& max_text, bool edited);

// The countdown box: the lockout delay is its whole number (empty 0).
void LockoutDelayChanged(const std::string& text);
// The roll-delay box: the text it must show ("2" for a value below 2).
std::string RollDelayChanged(const std::string& text);
// A limit box (0 players, 1 wait list, 2 observers) changed: the text it must show (a
// players limit above 8 is 8); the limits are stored and, when `send`, announced or sent.
std::string LimitChanged(int which, const std::string& text, bool send);
// The text of a limit box that is left: "0" when it is empty or 0.
std::string LimitLeft(const std::string& text);

// The notes box when Enter is pressed or it is left.
void NotesApplied(const std::string& text, bool edited);
// The two newcomer permissions (0 chat, 1 auto-bet) and the colour-scheme box.
void NewcomerPermissionClicked(int which, bool on);
void ColorSchemeClicked(bool on);

// --- the client list

// The counts the panel shows: on the host from the records, on an acting host as its
// host last sent them.
struct ClientCounts {
    std::int32_t players = 0, wait_list = 0, observers = 0;
};
ClientCounts CurrentClientCounts();

// The spot column of a record: the seat's rail name, or "W"/"O" and its place in its group.
std::string ClientSpotText(std::int32_t record);
// A left click on row `record` (0 or past the end: no record) with Shift or Ctrl.
void ClickClient(std::int32_t record, bool shift, bool ctrl);
enum class ClientGroup { kAll, kRail, kWaitList, kObservers };
void SelectClients(ClientGroup group);
bool AnyClientSelected();

// The list's commands; the questions are answered through the message box's follow-ups.
void mnuRemoveFromTable_Click();
void mnuResync_Click();
// Brings the selected clients back in step with the table, or asks the host to.
void ResyncClients();
enum class ClientPermission { kChatAllow, kChatDisallow, kAutobetAllow, kAutobetDisallow };
void SetClientPermission(ClientPermission command);
// `SiteLink` (the site) or `FilesLink` (the bankroll files page) to the selected clients.
void SendLinkToClients(bool files_page);

// The welcome text for the client on `clientsocket`; empty when no record has it.
std::string BuildWelcomeText(std::int32_t clientsocket);

// An acting host's copy of the panel and of the client list, as its host sends them.
// True when the message was one of these (whether or not its fields were sound).
bool ApplyPanelMessage(const std::string& code, const std::string& msg);

// Writes an online line to the events log when it records, and refreshes its window.
void OnlineEventsLog(const std::string& line);
// The date and time the online lines of the events log carry ("12/16/2026 @ 09:41:07").
std::string OnlineNowText();

}  // namespace marlowen

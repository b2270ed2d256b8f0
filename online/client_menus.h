#pragma once
// The online window's menus beside its buttons: a client's Welcome and Host menus, the
// lobby list's Find menu, and the clients menu's two entries that send a private text.
#include <cstdint>
#include <string>

namespace marlowen {

// A client at a table asks its host for the welcome text again (`WelcomeText`).
void mnuWelcome_Click();
// A client asks to run the table for its host, or (running it) to stop; the answer goes
// through the message box ("Hosting" / "Stop hosting").
// The question goes over `owner` (the online window), so that a click in that window does
// not hide it while it waits for its answer.
void mnuHost_Click(void* owner = nullptr);

enum class FindField { kGameOrHost, kPlayer, kNotes };
// The first table of the lobby list, in list order, whose field holds `entry` in any case;
// -1 when none does or the entry is empty.
std::int32_t FindLobbyTable(FindField field, const std::string& entry);
// A Find entry: asks for the text and gives the table found; "Not found" is told here.
// -1 when nothing is to be shown.
std::int32_t mnuFind_Click(FindField field);

// The host's private line to each selected client, asked for in a box.
void mnuSendMessage_Click();
// The host's clipboard text to each selected client (`Clipboard`); too long a text is refused
// with a notice. The window reads the clipboard.
void SendClipboardToClients(const std::string& text);

}  // namespace marlowen

#pragma once
// What the online window shows, kept by the engine: the lobby's table list, the chat,
// the captions and which parts are shown. The window reads it at RefreshOnlineWindow.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace marlowen {

struct LobbyTableRecord {
    std::string GameName, HostName, Address, Status;
    std::string MinBet, MaxBet, Odds, MinBuyIn, MaxBuyIn;
    bool Password = false;
    std::string Names[8];
    std::string WaitCount, ObserverCount, MaxWaitList, Notes;
    bool Connecting = false;
};
inline constexpr std::size_t kLobbyTableFields = 22;

extern std::vector<LobbyTableRecord> LobbyTables;
extern std::deque<std::string> ChatLines;  // "name" 1 "text"; the newest last
inline constexpr std::size_t kMaxChatLines = 5000;
// Every line AddText2Chat has given the chat in the program's life; no purge or reset takes
// it back, so the window can tell the lines it has not shown yet.
extern std::uint64_t ChatLinesAdded;

extern std::string OnlineCaption;   // "<disconnected>", "<connecting>", "<connected>", ...
extern std::string LobbyCaption;    // lblLobby
extern std::string ConnectCaption;  // cmdConnect: "&Host", "&Open table", "&Close table"
extern std::string JoinCaption;     // cmdJoin
extern std::string TermsText;
extern bool HostPanelShown;
extern bool ChatShown;
extern bool ChatInputEnabled;
extern bool LobbyButtonsShown;
extern bool TableListShown;
extern bool TermsShown;
extern bool RestoreHostPending;
// A client's table menus: Welcome from the host's welcome text on, Host while the host
// offers its table ("hostable") or this copy runs it. Both go with the lobby view.
extern bool ClientMenusShown;
extern bool HostMenuShown;
// A table connection has opened: the window goes back to its kept place (or the default
// one) at its next refresh, which clears this.
extern bool PlaceAtTable;

// Adds a line to the chat (the oldest go beyond kMaxChatLines) and repaints it.
void AddText2Chat(const std::string& line);
// A chat line as it travels: the speaker, a blank, character 1, the text.
std::string ChatLine(const std::string& speaker, const std::string& text);
// A chat text as it is sent, relayed and shown: control characters other than line breaks
// removed, every line break a carriage return and line feed, none at the end and never
// more than one empty line in a row; empty when only blanks and line breaks were typed.
std::string CleanChatText(const std::string& text);
// The name the host's own lines carry.
std::string HostSpeaker();
// A chat entry as it is drawn: the name part (a blank and the speaker's name with its
// trailing blank; without the speaker mark, the entry up to its first blank) and the text
// after it.
struct ChatEntryParts {
    std::string name, text;
};
ChatEntryParts SplitChatEntry(const std::string& line);
// Whose colour a name part is drawn in: -1 the host ("host" in any case, or the table's
// host name), 1..8 the first seat whose player has that name, 0 anybody else.
std::int32_t ChatSpeakerSeat(const std::string& name_part);
// The time of day as the chat's notices give it ("3:07 pm").
std::string ChatClockText();

void ResetOnlineSession();

// The chat as the copy commands give it: every entry, the speaker mark dropped, followed by
// CR LF. Written to a file through the one safe-save path; false (and LastError) on failure.
std::string ChatCopyText();
bool WriteChatFile(const std::string& path);
// Changes the chat's font size: -1 smaller (not below `floor`), 0 the windows' size, +1
// larger (at most 30).
void StepChatFontSize(int step, std::int32_t floor);

// Whether a link may be offered for the browser: http or https, one line.
bool IsWebLinkText(const std::string& link);

}  // namespace marlowen

/*
 * Holds what the online window shows and does the chat's text work. Typed text is cleaned by
 * CleanChatText, joined to its speaker by ChatLine with character 1 between them, and stored by
 * AddText2Chat. For drawing, SplitChatEntry parts the entry again and ChatSpeakerSeat finds whose
 * colour the name takes. The captions and flags are plain shared variables that other code sets
 * directly, and ResetOnlineSession gives them their disconnected values.
 */
#include "online/session.h"

#include "base/errors.h"
#include "base/helpers.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "online/senders.h"
#include "online/state.h"
#include "platform/clock.h"
#include "platform/safe_save.h"

namespace marlowen {

std::vector<LobbyTableRecord> LobbyTables;
std::deque<std::string> ChatLines;
std::uint64_t ChatLinesAdded = 0;  // counts on through every reset
std::string OnlineCaption;
std::string LobbyCaption;
std::string ConnectCaption;
std::string JoinCaption;
std::string TermsText;
bool HostPanelShown = false;
bool ChatShown = false;
bool ChatInputEnabled = false;
bool LobbyButtonsShown = false;
bool TableListShown = false;
bool TermsShown = false;
bool RestoreHostPending = false;
bool PlaceAtTable = false;
bool ClientMenusShown = false;
bool HostMenuShown = false;

void AddText2Chat(const std::string& line) {
    ChatLines.push_back(line);
    ++ChatLinesAdded;
    while (ChatLines.size() > kMaxChatLines) ChatLines.pop_front();
    PaintOnlineChat();
}

// CleanChatText removes character 1 from a text, so a cleaned text cannot bring in a mark of its
// own.
std::string ChatLine(const std::string& speaker, const std::string& text) {
    return speaker + " " + std::string(1, '\x01') + text;
}

ChatEntryParts SplitChatEntry(const std::string& line) {
    const auto mark = line.find('\x01');
    // "Ann", a blank, the mark and "hi" become " Ann " and " hi".
    if (mark != std::string::npos) return {" " + line.substr(0, mark), " " + line.substr(mark + 1)};
    // Entries without a mark, such as notices, split at the first blank: "Bob left" gives "Bob"
    // and " left". A single word is all text and has no name.
    const auto blank = line.find(' ');
    if (blank == std::string::npos) return {"", line};
    return {line.substr(0, blank), line.substr(blank)};
}

std::int32_t ChatSpeakerSeat(const std::string& name_part) {
    const std::string name = TrimBlanks(name_part);
    // Without this test an empty name would match an empty host name or the first empty seat.
    if (name.empty()) return 0;
    // The host is tested before the seats, so a player who bears the host's name is drawn as the
    // host.
    if (LowerCase(name) == "host" || name == TrimBlanks(OnlineHostName)) return -1;
    for (std::int32_t s = 1; s <= 8; ++s)
        if (PlayerName[s] == name) return s;
    return 0;
}

std::string CleanChatText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t breaks = 0;  // line breaks in a row at the end of `out`
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\n') {
            // A CR LF pair counts as one break; a lone CR or LF becomes a full pair.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            // Two breaks in a row leave one empty line and further ones are dropped: "a", four
            // line feeds and "b" keep two breaks.
            if (breaks < 2) out += "\r\n";
            ++breaks;
            continue;
        }
        // Dropped characters leave `breaks` alone, so a control character between line breaks
        // cannot let extra empty lines through.
        if (c < 0x20 || c == 0x7F) continue;
        // U+0080..U+009F, the second set of control characters, in UTF-8.
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            ++i;
            continue;
        }
        out += static_cast<char>(c);
        breaks = 0;
    }
    while (out.size() >= 2 && out.compare(out.size() - 2, 2, "\r\n") == 0)
        out.resize(out.size() - 2);
    std::size_t start = 0;
    while (start + 1 < out.size() && out.compare(start, 2, "\r\n") == 0) start += 2;
    out.erase(0, start);
    return TrimBlanks(out).empty() || out.find_first_not_of(" \r\n") == std::string::npos
               ? std::string()
               : out;
}

std::string HostSpeaker() {
    const std::string name = TrimBlanks(OnlineHostName);
    // A host name of "hostable", in any case, is treated like a blank one.
    if (name.empty() || LowerCase(name) == "hostable") return "Host";
    return name;
}

std::string ChatClockText() {
    const auto seconds = static_cast<std::int32_t>(Timer());
    const std::int32_t hour = seconds / 3600 % 24, minute = seconds / 60 % 60;
    // Hours 0 and 12 both show as 12. 47220 seconds are hour 13, minute 7, and give "1:07 pm".
    const std::int32_t shown = hour % 12 == 0 ? 12 : hour % 12;
    return std::to_string(shown) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute) +
           (hour < 12 ? " am" : " pm");
}

void ResetOnlineSession() {
    LobbyTables.clear();
    ChatLines.clear();
    OnlineCaption = "<disconnected>";
    LobbyCaption.clear();
    ConnectCaption = "&Host";
    JoinCaption = "&Join";
    TermsText.clear();
    HostPanelShown = false;
    ChatShown = false;
    ChatInputEnabled = false;
    LobbyButtonsShown = false;
    TableListShown = false;
    TermsShown = false;
    RestoreHostPending = false;
    PlaceAtTable = false;
    ClientMenusShown = false;
    HostMenuShown = false;
}

std::string ChatCopyText() {
    std::string text;
    for (const auto& line : ChatLines) {
        std::string entry = line;
        const auto mark = entry.find('\x01');
        // The blank before the mark stays, so the copied line still reads "Ann hi".
        if (mark != std::string::npos) entry.erase(mark, 1);
        text += entry + "\r\n";
    }
    return text;
}

bool WriteChatFile(const std::string& path) {
    // An error code tests true only when it holds an error, so this branch is the failure path.
    if (const std::error_code error = platform::SaveFile(path, ChatCopyText())) {
        const FileError e = DescribeFileError(error);
        RecordError(e.description, e.number, "frmOnline mnuChatCopyToFile_Click");
        return false;
    }
    return true;
}

void StepChatFontSize(int step, std::int32_t floor) {
    if (step < 0 && ChatFontSize > floor) --ChatFontSize;
    // Step 0 takes the windows' size as it is, without checking it against `floor` or 30.
    if (step == 0) ChatFontSize = FontSize;
    if (step > 0 && ChatFontSize < 30) ++ChatFontSize;
    // Set even when the size was already at its limit and did not change.
    GameChanged = true;
}

}  // namespace marlowen

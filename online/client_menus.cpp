#include "online/client_menus.h"

#include "base/helpers.h"
#include "online/host.h"
#include "online/senders.h"
#include "online/session.h"
#include "online/state.h"
#include "online/transport.h"
#include "online/wire.h"
#include "platform/help_topics.h"
#include "ui/message.h"

namespace marlowen {

namespace {

constexpr const char* kPrivatePrefix = "PRIVATE_MESSAGE_FROM_HOST ";

bool Holds(const std::string& field, const std::string& lowered) {
    return LowerCase(field).find(lowered) != std::string::npos;
}

// The sockets of the selected records: only a host's own connections.
template <typename Send>
void ToSelectedClients(Send send) {
    if (OnlineRole != 1) return;
    for (std::size_t i = 1; i < OnlineClients.size(); ++i)
        if (OnlineClients[i].Selected && OnlineClients[i].Socket >= 2)
            send(OnlineClients[i].Socket);
}

}  // namespace

void mnuWelcome_Click() {
    DismissMessageBox();
    if (OnlineRole == 1 || OnlineState < 3) return;
    SendMsg(kTableSocket, Code(OnlineMsg::WelcomeText));
}

void mnuHost_Click(void* owner) {
    if (OnlineRole == 1 || OnlineState < 3) return;
    const bool acting = ClientHosting == -1;
    MsgTitle = acting ? "Stop hosting" : "Hosting";
    MsgText = acting ? "Would you like to stop hosting this table?"
                     : "Would you like to host this table?";
    MsgHelpId = help::kPlayers;
    MsgStyleFlags =
        MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion | MsgStyle::CenteredText;
    ShowMessage(10, owner);
}

std::int32_t FindLobbyTable(FindField field, const std::string& entry) {
    const std::string lowered = LowerCase(entry);
    if (lowered.empty()) return -1;
    for (std::size_t i = 0; i < LobbyTables.size(); ++i) {
        const auto& t = LobbyTables[i];
        bool found = false;
        switch (field) {
            case FindField::kGameOrHost:
                found = Holds(t.GameName, lowered) || Holds(t.HostName, lowered);
                break;
            case FindField::kPlayer:
                for (const auto& name : t.Names) found = found || Holds(name, lowered);
                break;
            case FindField::kNotes:
                found = Holds(t.Notes, lowered);
                break;
        }
        if (found) return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::int32_t mnuFind_Click(FindField field) {
    MsgTitle = "Find";
    MsgText = field == FindField::kGameOrHost ? "Please enter the game or host name to find:"
              : field == FindField::kPlayer   ? "Please enter the name to find:"
                                              : "Please enter the text to find in the notes:";
    MsgInput.clear();
    MsgHelpId = 0;
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::ButtonCancel | MsgStyle::InputBox |
                    MsgStyle::IconQuestion | MsgStyle::CenteredText;
    ShowMessage(1);
    // The search takes the typed text whichever button closed the box.
    const std::string entry = MsgInput;
    if (entry.empty()) return -1;
    const std::int32_t found = FindLobbyTable(field, entry);
    if (found >= 0) return found;
    MsgTitle = " ";
    MsgText = "Not found";
    MsgHelpId = help::kPlayers;
    MsgStyleFlags = MsgStyle::ButtonOk;
    ShowMessage(1);
    return -1;
}

void mnuSendMessage_Click() {
    if (OnlineRole != 1) return;
    MsgTitle = "Private message";
    MsgText = "The message to the selected clients:";
    MsgInput.clear();
    MsgHelpId = help::kOnlineMessages;
    MsgStyleFlags =
        MsgStyle::ButtonOk | MsgStyle::ButtonCancel | MsgStyle::InputBox | MsgStyle::LongInput;
    ShowMessage(1);
    if (MsgResult != MsgResultCode::Ok) return;
    const std::string text = MsgInput;
    // A chat line: the client shows it as it comes, one line within the chat's length.
    if (text.empty() || text.size() > kMaxChatLine || !wire::FieldSafe(text)) return;
    ToSelectedClients([&](std::int32_t socket) { SendMsg(socket, kPrivatePrefix + text); });
}

void SendClipboardToClients(const std::string& text) {
    if (OnlineRole != 1 || text.empty()) return;
    const std::string msg = Code(OnlineMsg::Clipboard) + text;
    if (wire::ToWire(msg).size() > wire::kMaxMessage) {
        MsgTitle = "Send clipboard text";
        MsgText = "The clipboard's text is too long to send.";
        MsgHelpId = help::kOnlineMessages;
        MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop | MsgStyle::CenteredText;
        ShowMessage(1);
        return;
    }
    ToSelectedClients([&](std::int32_t socket) { SendMsg(socket, msg); });
}

}  // namespace marlowen

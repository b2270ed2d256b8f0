#include "online/lobby_server.h"

#include "online/session.h"
#include "online/wire.h"

namespace marlowen {

namespace {
const char* kCaption = "Welcome to the Marlowen Pit. Pick a table, or host your own.";
}

void LobbyServer::Connected(std::int32_t id, const std::string& peer_address) {
    peers_[id] = peer_address;
}

void LobbyServer::Closed(std::int32_t id) {
    peers_.erase(id);
    tables_.erase(id);
}

std::string LobbyServer::TableList() const {
    // Every record starts with its own code; no table is the code alone.
    std::string out;
    for (const auto& [id, fields] : tables_)
        out += wire::Record(Code(OnlineMsg::TableList), fields);
    return out.empty() ? Code(OnlineMsg::TableList) : out;
}

LobbyServer::Replies LobbyServer::Message(std::int32_t id, const std::string& msg) {
    const std::string code = wire::Code(msg);
    if (code == Code(OnlineMsg::WelcomeText))
        return {{id, Msg(OnlineMsg::WelcomeText, "0") + kCaption}};
    if (code == Code(OnlineMsg::TableListRequest))
        return {{id, Msg(OnlineMsg::TableListRequest, "0") + kCaption}, {id, TableList()}};
    if (code == Code(OnlineMsg::TermsRequest))
        return {{id, Code(OnlineMsg::TermsRequest) + terms_}};
    if (code == Code(OnlineMsg::TableAnnounce)) {
        auto fields = wire::Fields(msg, code, kLobbyTableFields);
        if (!fields) return {};
        // The address the others reach this host by: the one it came from, with its port.
        std::string& address = (*fields)[2];
        const auto colon = address.rfind(':');
        const std::string port = colon == std::string::npos ? "" : address.substr(colon + 1);
        const auto p = wire::Whole(port, 1, 65535);
        std::string peer = peers_.count(id) ? peers_[id] : "";
        if (peer.rfind("::ffff:", 0) == 0) peer = peer.substr(7);
        address = p ? peer + ":" + port : peer;
        tables_[id] = std::move(*fields);
        return {};
    }
    return {};
}

}  // namespace marlowen

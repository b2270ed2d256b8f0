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
    for (const auto& [id, fields] : tables_) out += wire::Record("~516", fields);
    return out.empty() ? "~516" : out;
}

LobbyServer::Replies LobbyServer::Message(std::int32_t id, const std::string& msg) {
    const std::string code = wire::Code(msg);
    if (code == "~007") return {{id, std::string("~0070") + kCaption}};
    if (code == "~501") return {{id, std::string("~5010") + kCaption}, {id, TableList()}};
    if (code == "~503") return {{id, "~503" + terms_}};
    if (code == "~555") {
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

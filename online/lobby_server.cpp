#include "online/lobby_server.h"

#include <algorithm>

#include "online/address.h"
#include "online/session.h"
#include "online/wire.h"

namespace marlowen {

namespace {
const char* kCaption = "Welcome to the Marlowen Pit. Pick a table, or host your own.";

static_assert(kLobbyTableFields == 22);
}  // namespace

// Game and host name, the address (an IPv6 address and its port), the status, the bets
// and odds as the host writes them, the buy-in boxes, the password flag, eight player
// names, the counts, the wait-list box and the notes box.
const std::size_t kLobbyFieldLengths[22] = {20, 20, 53, 6,  20, 20, 40, 12, 12, 1, 20,
                                            20, 20, 20, 20, 20, 20, 20, 3,  3,  2, 100};

void LobbyServer::Connected(std::int32_t id, const std::string& peer_address) {
    peers_[id] = peer_address;
}

void LobbyServer::Closed(std::int32_t id) {
    peers_.erase(id);
    tables_.erase(id);
}

std::string LobbyServer::TableList() const {
    // The tables by address, each address's oldest first; the addresses in the order of
    // their first table.
    std::vector<const Table*> sorted;
    for (const auto& [id, t] : tables_) sorted.push_back(&t);
    std::sort(sorted.begin(), sorted.end(),
              [](const Table* a, const Table* b) { return a->order < b->order; });
    std::vector<std::vector<const Table*>> by_address;
    std::map<std::string, std::size_t> slot;
    for (const Table* t : sorted) {
        const auto [it, fresh] = slot.try_emplace(t->peer, by_address.size());
        if (fresh) by_address.emplace_back();
        by_address[it->second].push_back(t);
    }
    // One table of every address in turn, while the frame has room. Every record starts
    // with its own code; no table is the code alone.
    std::string out;
    for (std::size_t round = 0;; ++round) {
        bool any = false;
        for (const auto& tables : by_address) {
            if (round >= tables.size()) continue;
            any = true;
            const std::string record =
                wire::Record(Code(OnlineMsg::TableList), tables[round]->fields);
            if (out.size() + record.size() <= wire::kMaxMessage) out += record;
        }
        if (!any) break;
    }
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
        const auto port =
            colon == std::string::npos ? std::nullopt : ParsePort(address.substr(colon + 1));
        std::string peer = peers_.count(id) ? peers_[id] : "";
        if (peer.rfind("::ffff:", 0) == 0) peer = peer.substr(7);
        const std::string host = peer.find(':') == std::string::npos ? peer : "[" + peer + "]";
        address = port ? host + ":" + std::to_string(*port) : peer;
        for (std::size_t k = 0; k < kLobbyTableFields; ++k)
            if ((*fields)[k].size() > kLobbyFieldLengths[k])
                (*fields)[k].resize(kLobbyFieldLengths[k]);
        Table& t = tables_[id];
        if (t.fields.empty()) t.order = next_order_++;
        t.peer = peer;
        t.fields = std::move(*fields);
        return {};
    }
    return {};
}

}  // namespace marlowen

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
    turns_.erase(id);
}

std::string LobbyServer::TableList(std::int32_t asker) {
    // The tables by network, each network's oldest first and at most its share; the
    // networks in the order of their first table.
    std::vector<const Table*> sorted;
    for (const auto& [id, t] : tables_) sorted.push_back(&t);
    std::sort(sorted.begin(), sorted.end(),
              [](const Table* a, const Table* b) { return a->order < b->order; });
    std::vector<std::vector<const Table*>> by_network;
    std::map<std::string, std::size_t> slot;
    for (const Table* t : sorted) {
        const auto [it, fresh] =
            slot.try_emplace(AddressPrefix(t->peer, 24, 64), by_network.size());
        if (fresh) by_network.emplace_back();
        if (by_network[it->second].size() < kLobbyTablesPerNetwork)
            by_network[it->second].push_back(t);
    }
    // One table of every network in turn.
    std::vector<std::string> records;
    for (std::size_t round = 0; round < kLobbyTablesPerNetwork; ++round)
        for (const auto& tables : by_network)
            if (round < tables.size())
                records.push_back(wire::Record(Code(OnlineMsg::TableList), tables[round]->fields));
    if (records.empty()) return Code(OnlineMsg::TableList);
    // From where the last list stopped, as many as the frame holds. Every record starts
    // with its own code; no table is the code alone.
    std::size_t& turn = turns_[asker];
    if (turn >= records.size()) turn = 0;
    std::string out;
    std::size_t taken = 0;
    while (taken < records.size()) {
        const std::string& record = records[(turn + taken) % records.size()];
        if (out.size() + record.size() > wire::kMaxMessage) break;
        out += record;
        ++taken;
    }
    turn = taken == records.size() ? 0 : (turn + taken) % records.size();
    return out;
}

LobbyServer::Replies LobbyServer::Message(std::int32_t id, const std::string& msg) {
    const std::string code = wire::Code(msg);
    if (code == Code(OnlineMsg::WelcomeText))
        return {{id, Msg(OnlineMsg::WelcomeText, "0") + kCaption}};
    if (code == Code(OnlineMsg::TableListRequest))
        return {{id, Msg(OnlineMsg::TableListRequest, "0") + kCaption}, {id, TableList(id)}};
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
        for (std::size_t k = 0; k < kLobbyTableFields; ++k) {
            std::string& field = (*fields)[k];
            if (!wire::PlainField(field)) field.clear();
            if (field.size() > kLobbyFieldLengths[k]) field.resize(kLobbyFieldLengths[k]);
        }
        Table& t = tables_[id];
        if (t.fields.empty()) t.order = next_order_++;
        t.peer = peer;
        t.fields = std::move(*fields);
        return {};
    }
    return {};
}

}  // namespace marlowen

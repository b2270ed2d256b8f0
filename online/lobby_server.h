#pragma once
// The lobby that copies on one machine (or a network) find each other through: one table
// per connection that announces it (`TableAnnounce`), dropped when that connection closes.
// Headless; the marlowen_lobby program carries it over TCP. Anyone may announce, so every
// field is cut to what the host's boxes allow, and the list always fits in one frame: it
// takes the tables of every address in turn, oldest first, so that many announcements
// from one address cannot push another address's table out.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace marlowen {

class LobbyServer {
  public:
    using Replies = std::vector<std::pair<std::int32_t, std::string>>;  // connection, message

    explicit LobbyServer(std::string terms) : terms_(std::move(terms)) {}
    void Connected(std::int32_t id, const std::string& peer_address);
    // The answers to one message of connection `id`.
    Replies Message(std::int32_t id, const std::string& msg);
    void Closed(std::int32_t id);
    std::size_t TableCount() const { return tables_.size(); }
    // The table list (`TableList`) as it is sent: never longer than a frame holds.
    std::string TableList() const;

  private:
    struct Table {
        std::uint64_t order = 0;          // when the connection first announced
        std::string peer;                 // the address it came from
        std::vector<std::string> fields;  // the 22 fields, each within its length
    };

    std::string terms_;
    std::map<std::int32_t, std::string> peers_;
    std::map<std::int32_t, Table> tables_;
    std::uint64_t next_order_ = 0;
};

// The longest each of the 22 fields of an announcement may be, in bytes.
extern const std::size_t kLobbyFieldLengths[22];

}  // namespace marlowen

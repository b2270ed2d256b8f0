#pragma once
// The lobby that copies on one machine (or a network) find each other through: one table
// per connection that announces it (`TableAnnounce`), dropped when that connection closes.
// Headless; the marlowen_lobby program carries it over TCP. Anyone may announce, so every
// field is cut to what the host's boxes allow and cleared when it holds a control
// character, and the list always fits in one frame. It lists at most
// kLobbyTablesPerNetwork tables of one network (an IPv4 /24, an IPv6 /64), the oldest, and
// takes the networks in turn, so that many announcements from one network cannot push
// another's table out. When the tables do not all fit, each list a connection asks for
// goes on where its last one stopped: a table is in one of any three lists in a row while
// three frames hold every listed table (about 60 at the longest fields, far more as hosts
// fill them).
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
    // The table list (`TableList`) as it is sent to connection `asker`: never longer than
    // a frame holds. Each of its lists is the next turn of the tables that do not all fit.
    std::string TableList(std::int32_t asker);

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
    std::map<std::int32_t, std::size_t> turns_;  // per asker, where its next list starts
};

// The tables of one network the list holds.
inline constexpr std::size_t kLobbyTablesPerNetwork = 4;

// The longest each of the 22 fields of an announcement may be, in bytes.
extern const std::size_t kLobbyFieldLengths[22];

}  // namespace marlowen

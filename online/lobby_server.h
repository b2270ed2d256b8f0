#pragma once
// The lobby that copies on one machine (or a network) find each other through: one table
// per host connection, announced with `TableAnnounce` and dropped when that connection closes.
// Headless; the marlowen_lobby program carries it over TCP.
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

  private:
    std::string TableList() const;

    std::string terms_;
    std::map<std::int32_t, std::string> peers_;
    std::map<std::int32_t, std::vector<std::string>> tables_;  // the 22 fields
};

}  // namespace marlowen

#pragma once
// What the fuzzers feed the two online dispatchers, and what the seeded loop of the online
// tests feeds them too: bytes from a peer, as they arrive on its connection. A peer may
// send anything; afterwards the table must still be whole: the seats it does not own,
// the host's role and its listening port untouched, every record readable.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "bets/state.h"
#include "dice/play_table.h"
#include "dice/state.h"
#include "game/model.h"
#include "game/state.h"
#include "online/frm_online.h"
#include "online/host.h"
#include "online/state.h"
#include "online/transport.h"
#include "online/wire.h"
#include "ui/message.h"

namespace marlowen::fuzz {

// Connections that take what the program sends and forget it.
class SinkSockets final : public SocketLayer {
  public:
    std::map<std::int32_t, std::int32_t> state;
    std::int32_t State(std::int32_t i) override {
        const auto it = state.find(i);
        return it == state.end() ? kSocketClosed : it->second;
    }
    std::int32_t UpperBound() override { return state.empty() ? -1 : state.rbegin()->first; }
    bool Listen(std::int32_t) override {
        state[0] = kSocketListening;
        return true;
    }
    void Connect(std::int32_t i, const std::string&, std::int32_t) override {
        state[i] = kSocketConnecting;
    }
    void Send(std::int32_t, const std::string&) override {}
    void Close(std::int32_t i) override {
        if (state.count(i)) state[i] = kSocketClosed;
    }
    std::string RemoteAddress(std::int32_t) override { return "10.0.0.2"; }
    std::string LocalAddress(std::int32_t) override { return "127.0.0.1"; }
};

inline SinkSockets& Sockets() {
    static SinkSockets sockets;
    return sockets;
}

// Frames `msg` as a peer would and hands it over.
inline void Deliver(std::int32_t socket, std::string_view msg) {
    if (const auto frame = wire::BuildFrame(msg)) OnSocketData(socket, std::string(*frame));
}

// The host's table with Ann playing at the host (seat 1) and a client, Bob, admitted and
// seated at 1R (seat 5) on socket 2; made again whenever an input has ended it.
inline void HostTable() {
    auto& s = Sockets();
    const bool whole = OnlineRole == 1 && s.State(0) == kSocketListening &&
                       s.State(2) == kSocketConnected && OnlineClients.size() >= 9 &&
                       PlayerName[1] == "Ann";
    if (whole) return;
    InstallSocketLayer(&s);
    s.state.clear();
    s.state[kLobbySocket] = kSocketConnected;
    const std::string dir =
        (std::filesystem::temp_directory_path() / "marlowen-fuzz-online").string() + "/";
    std::filesystem::create_directories(dir);
    play::HouseTable(dir);
    MinBuyIn = Money::Units(100);
    MaxBuyIn = Money::Units(1000);
    EnterHostMode();
    OpenTable();
    PlayerName[1] = "Ann";
    Bankroll[1] = BeginBankroll[1] = Invested[1] = Money::Units(1000);
    PlayerCount = 1;
    Shooter = HandShooter = 1;
    OnlineClients[1].Socket = -1;
    OnlineClients[1].Name = "Ann";
    s.state[2] = kSocketConnected;
    OnClientAccepted(2);
    for (const std::string& m :
         {Msg(OnlineMsg::Hello), Msg(OnlineMsg::Welcome, "Bob"), Msg(OnlineMsg::WantToPlay),
          Msg(OnlineMsg::TableSpot, "5"), Msg(OnlineMsg::BuyIn, "500")})
        Deliver(2, m);
}

// Bytes from the seated client Bob, straight into the host's connection.
inline void HostDispatch(const std::uint8_t* data, std::size_t size) {
    HostTable();
    const std::string ann = PlayerName[1];
    const Money bank = Bankroll[1];
    OnSocketData(2, std::string(reinterpret_cast<const char*>(data), size));
    // Nobody but the host changes the host's own player or stops it hosting.
    assert(PlayerName[1] == ann && Bankroll[1] == bank);
    assert(OnlineRole == 1 && ClientHosting == 0 && Sockets().State(0) == kSocketListening);
    assert(OnlineClients.size() >= 9 && PlayerCount >= 1 && PlayerCount <= 8);
    (void)ann;
    (void)bank;
}

// A copy at somebody's table, admitted, as the host's messages find it.
inline void ClientTable() {
    auto& s = Sockets();
    if (OnlineRole == 3 && s.State(kTableSocket) == kSocketConnected && OnlineClients.size() >= 9)
        return;
    InstallSocketLayer(&s);
    s.state.clear();
    const std::string dir =
        (std::filesystem::temp_directory_path() / "marlowen-fuzz-online").string() + "/";
    std::filesystem::create_directories(dir);
    play::HouseTable(dir);
    OnlineRole = 3;
    s.state[kLobbySocket] = kSocketConnected;
    s.state[kTableSocket] = kSocketConnected;
    OnSocketConnected(kTableSocket);
    Deliver(kTableSocket, Msg(OnlineMsg::NameAccepted, "Bob\t4\t"));
}

// Bytes from the host into the client, or from the lobby when the first byte (which only
// picks the connection) is odd.
inline void ClientDispatch(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    ClientTable();
    const std::int32_t socket = (data[0] & 1) ? kLobbySocket : kTableSocket;
    OnSocketData(socket, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    // Whatever the host said, the seats hold names that travel and dice that exist.
    for (int seat = 1; seat <= 8; ++seat)
        assert(PlayerName[seat].size() <= 20 && wire::FieldSafe(PlayerName[seat]));
    assert(Die1 >= 0 && Die1 <= 6 && Die2 >= 0 && Die2 <= 6 && OnlineClients.size() >= 9);
}

}  // namespace marlowen::fuzz

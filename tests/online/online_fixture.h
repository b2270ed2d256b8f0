#pragma once
// A socket array the test scripts: peers are indexes, what the program sends to each is
// kept as whole messages, and a peer's message arrives as one framed read.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dice/play_table.h"
#include "online/host.h"
#include "online/session.h"
#include "online/state.h"
#include "online/transport.h"
#include "online/wire.h"
#include "support/test_support.h"
#include "ui/message.h"

namespace marlowen::testing {

class ScriptedSockets final : public SocketLayer {
  public:
    std::map<std::int32_t, std::int32_t> state;
    std::map<std::int32_t, std::vector<std::string>> sent;  // per socket, in order
    bool port_free = true;

    std::int32_t State(std::int32_t i) override {
        return state.count(i) ? state[i] : kSocketClosed;
    }
    std::int32_t UpperBound() override { return state.empty() ? -1 : state.rbegin()->first; }
    bool Listen(std::int32_t) override {
        if (!port_free) return false;
        state[0] = kSocketListening;
        return true;
    }
    void Connect(std::int32_t i, const std::string&, std::int32_t) override {
        state[i] = kSocketConnecting;
    }
    void Send(std::int32_t i, const std::string& bytes) override {
        wire::FrameCutter cutter;
        cutter.Append(bytes);
        std::string msg;
        while (cutter.Next(msg) == wire::FrameCutter::Result::kMessage)
            sent[i].push_back(wire::FromWire(msg));
    }
    void Close(std::int32_t i) override {
        if (state.count(i)) state[i] = kSocketClosed;
    }
    // Where each peer connects from; one not given: 10.0.0.<its index>.
    std::map<std::int32_t, std::string> address;
    std::string RemoteAddress(std::int32_t i) override {
        return address.count(i) ? address[i] : "10.0.0." + std::to_string(i);
    }
    std::string LocalAddress(std::int32_t) override { return "127.0.0.1"; }

    // A new client connects to the hosted table.
    void Accept(std::int32_t i) {
        state[i] = kSocketConnected;
        OnClientAccepted(i);
    }
    void Deliver(std::int32_t i, const std::string& msg) {
        OnSocketData(i, *wire::BuildFrame(wire::ToWire(msg)));
    }
    // The messages of socket i that start with `code`.
    std::vector<std::string> Of(std::int32_t i, const std::string& code) {
        std::vector<std::string> out;
        for (const auto& m : sent[i])
            if (m.rfind(code, 0) == 0) out.push_back(m);
        return out;
    }
    std::string Last(std::int32_t i) { return sent[i].empty() ? "" : sent[i].back(); }
};

// A client at a table that lets a client run it ("HOSTABLE"), greeted and named Bob: the
// Host and Welcome menus are its own.
inline void WelcomedAtAHostableTable(ScriptedSockets& sockets) {
    OnlineRole = 3;
    OnlineState = 3;
    sockets.state[kTableSocket] = kSocketConnected;
    sockets.Deliver(kTableSocket, Msg(OnlineMsg::TableInfo, "Craps Night\tHOSTABLE\t"));
    Boxes().Expect("What's your name?", MsgResultCode::Ok, "Bob");
    sockets.Deliver(kTableSocket, Msg(OnlineMsg::Welcome, "Welcome to Craps Night"));
    sockets.Deliver(kTableSocket, Msg(OnlineMsg::NameAccepted, "Bob\t4\t"));
}

// A hosted table with its port open, the house rules, and the local player Ann at seat 1
// (the shooter). Buy-ins 100 to 1,000.
class HostedTable : public ::testing::Test {
  protected:
    void SetUp() override {
        play::HouseTable(AppPath);
        InstallSocketLayer(&sockets);
        sockets.state[kLobbySocket] = kSocketConnected;
        MinBuyIn = Money::Units(100);
        MaxBuyIn = Money::Units(1000);
        EnterHostMode();
        ASSERT_TRUE(OpenTable());
        play::SeatPlayer(1, "Ann", Money::Units(1000));
        PollClients();
    }
    void TearDown() override {
        InstallSocketLayer(nullptr);
        std::remove((AppPath + "restore host.crp").c_str());
    }

    // A client through the whole admission to seat `seat` with a buy-in of 500.
    void SeatClient(std::int32_t socket, const std::string& name, std::int32_t seat) {
        sockets.Accept(socket);
        sockets.Deliver(socket, Msg(OnlineMsg::Hello));
        sockets.Deliver(socket, Msg(OnlineMsg::Welcome) + name);
        sockets.Deliver(socket, Msg(OnlineMsg::WantToPlay));
        sockets.Deliver(socket, Msg(OnlineMsg::TableSpot) + std::to_string(seat));
        sockets.Deliver(socket, Msg(OnlineMsg::BuyIn, "500"));
        ASSERT_EQ(PlayerName[seat], name) << ::testing::PrintToString(sockets.sent[socket]);
    }

    ScopedFakeClock clock;
    ScriptedSockets sockets;
};

// Ends a client's online window that a test opened on scripted sockets: the sockets taken
// away, the window gone without its question, the session as at start-up.
template <class Window>
void EndClientWindow(Window* w) {
    InstallSocketLayer(nullptr);
    OnlineRole = 3;
    OnlineState = 0;
    ClientHosting = 0;
    delete w;
    ResetOnlineSession();
}

}  // namespace marlowen::testing

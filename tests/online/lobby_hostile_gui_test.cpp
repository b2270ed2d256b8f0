// Hostile peers of the lobby program over real TCP, each beside an honest host and an
// honest client: whatever the hostile ones send (or do not send), the honest client gets
// a list that fits in a frame and holds the honest table, and the lobby keeps no
// connection that does not finish its frames.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lobby_peer.h"
#include "online/lobby_server.h"
#include "online/messages.h"
#include "online/session.h"
#include "online/wire.h"

namespace marlowen::testing {
namespace {

std::vector<std::string> Announcement(const std::string& game, std::size_t notes_length) {
    std::vector<std::string> f = {game,   "Ann", "127.0.0.1:15152", "Open", "5", "500", "2x", "100",
                                  "1000", "0"};
    for (int s = 0; s < 8; ++s) f.push_back(s == 0 ? "Ann" : "");
    for (const char* v : {"0", "0", "8"}) f.push_back(v);
    f.push_back(std::string(notes_length, 'n'));
    return f;
}

// The list as an honest client asks for it; nothing when it cannot be read.
std::optional<std::vector<std::vector<std::string>>> List(Peer& client) {
    client.Send(Msg(OnlineMsg::TableListRequest));
    const std::string list = client.Await(Code(OnlineMsg::TableList));
    if (list == Code(OnlineMsg::TableList))
        return std::vector<std::vector<std::string>>{};  // no table
    return wire::Records(list, Code(OnlineMsg::TableList), kLobbyTableFields);
}

struct Hostile {
    const char* what;
    std::function<QString(std::size_t)> from;  // the address of the k-th connection
    std::size_t connections;
    std::size_t announcements;  // by each connection
    std::function<std::vector<std::string>(std::size_t)> fields;
    std::size_t hostile_listed;  // the hostile tables the list then holds at least
};

TEST(LobbyHostile, TheHonestTableIsListedBesideEveryAnnouncer) {
    const std::vector<Hostile> cases = {
        // Every field as long as a frame allows: cut to the host's boxes.
        {"long fields", [](std::size_t) { return QString("127.0.0.2"); }, 3, 1,
         [](std::size_t) {
             return std::vector<std::string>(kLobbyTableFields, std::string(440, 'x'));
         },
         3},
        // More tables from one network than it may have listed: the oldest are.
        {"many tables", [](std::size_t) { return QString("127.0.0.2"); }, 70, 1,
         [](std::size_t k) { return Announcement("Flood " + std::to_string(k), 100); },
         kLobbyTablesPerNetwork},
        // As many from networks of their own: more than a frame holds, listed in turn.
        {"many networks", [](std::size_t k) { return QString("127.0.%1.1").arg(k + 2); }, 70, 1,
         [](std::size_t k) { return Announcement("Flood " + std::to_string(k), 100); }, 40},
        // One connection announcing again and again keeps one table.
        {"one connection, many announcements", [](std::size_t) { return QString("127.0.0.2"); }, 1,
         200, [](std::size_t) { return Announcement("Again", 100); }, 1},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.what);
        const quint16 port = FreePort();
        LobbyProcess lobby;
        ASSERT_TRUE(lobby.Start(port));
        std::vector<std::unique_ptr<Peer>> hostile;
        for (std::size_t k = 0; k < c.connections; ++k) {
            hostile.push_back(std::make_unique<Peer>());
            ASSERT_TRUE(hostile.back()->Connect("127.0.0.1", port, c.from(k)));
            for (std::size_t n = 0; n < c.announcements; ++n)
                hostile.back()->Send(wire::Record(Code(OnlineMsg::TableAnnounce), c.fields(k)));
        }
        // Every hostile announcement is in before the honest host comes.
        Peer watcher;
        ASSERT_TRUE(watcher.Connect("127.0.0.1", port));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto list = List(watcher);
                return list && list->size() >= c.hostile_listed;
            },
            kRealWaitMs));
        Peer host, client;
        ASSERT_TRUE(host.Connect("127.0.0.1", port, "127.0.1.200"));  // a network of its own
        host.Send(wire::Record(Code(OnlineMsg::TableAnnounce), Announcement("Honest", 100)));
        ASSERT_TRUE(client.Connect("127.0.0.1", port));
        std::optional<std::vector<std::vector<std::string>>> list;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                list = List(client);
                if (!list) return false;
                for (const auto& t : *list)
                    if (t[0] == "Honest") return true;
                return false;
            },
            kRealWaitMs));
        // Once listed, in one of any three lists in a row.
        bool in_next_three = false;
        for (int i = 0; i < 3; ++i) {
            const auto next = List(client);
            ASSERT_TRUE(next);
            for (const auto& t : *next) in_next_three = in_next_three || t[0] == "Honest";
        }
        EXPECT_TRUE(in_next_three);
        std::size_t hostile_listed = 0;
        for (const auto& t : *list) {
            for (std::size_t k = 0; k < kLobbyTableFields; ++k)
                EXPECT_LE(t[k].size(), kLobbyFieldLengths[k]) << "field " << k;
            if (t[0] != "Honest") ++hostile_listed;
        }
        EXPECT_GE(hostile_listed, c.hostile_listed);
        if (c.connections == 1) {
            EXPECT_EQ(list->size(), 2u);
        }
    }
}

// A connection that sends nothing, and one that sends a frame a byte a second, are closed
// within a few seconds; an honest client that sent its greeting and then waits stays, and
// the lobby answers it all along. The lobby is not reached on another address.
TEST(LobbyHostile, ConnectionsThatFinishNoFrameAreClosed) {
    const quint16 port = FreePort();
    LobbyProcess lobby;
    ASSERT_TRUE(lobby.Start(port));
    Peer silent, dripping, honest;
    ASSERT_TRUE(silent.Connect("127.0.0.1", port));
    ASSERT_TRUE(dripping.Connect("127.0.0.1", port));
    ASSERT_TRUE(honest.Connect("127.0.0.1", port));
    honest.Send(Msg(OnlineMsg::WelcomeText));
    ASSERT_FALSE(honest.Await(Code(OnlineMsg::WelcomeText)).empty());

    const std::string frame = *wire::BuildFrame(Msg(OnlineMsg::TableListRequest));
    std::size_t dripped = 0;
    QTimer drip;
    drip.setInterval(1000);
    QObject::connect(&drip, &QTimer::timeout, [&] {
        if (dripped < frame.size() - 1) dripping.Write(frame.substr(dripped++, 1));
    });
    drip.start();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !silent.Connected() && !dripping.Connected(); }, kRealWaitMs));
    drip.stop();
    EXPECT_TRUE(honest.Connected());
    EXPECT_TRUE(List(honest).has_value());

    Peer elsewhere;
    EXPECT_FALSE(elsewhere.Connect("127.0.0.2", port)) << "listens beyond 127.0.0.1";
}

// A client that asks for the list thousands of times and reads none of it is dropped once
// a megabyte of answers waits for it: when it reads at last, it gets far less than it
// asked for and then the end of the connection. The honest client is answered all along.
TEST(LobbyHostile, AClientThatNeverReadsIsDropped) {
    const quint16 port = FreePort();
    LobbyProcess lobby;
    ASSERT_TRUE(lobby.Start(port));
    std::vector<std::unique_ptr<Peer>> hosts;
    for (int k = 0; k < 30; ++k) {
        hosts.push_back(std::make_unique<Peer>());
        // Each from a network of its own, so that the list holds all of them.
        ASSERT_TRUE(hosts.back()->Connect("127.0.0.1", port, QString("127.0.%1.1").arg(k + 2)));
        hosts.back()->Send(wire::Record(Code(OnlineMsg::TableAnnounce),
                                        Announcement("Table " + std::to_string(k), 100)));
    }
    Peer honest;
    ASSERT_TRUE(honest.Connect("127.0.0.1", port));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto list = List(honest);
            return list && list->size() == 30;
        },
        kRealWaitMs));

    // A plain socket that takes a few kilobytes at most until it is read.
    const int hog = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(hog, 0);
    const int small = 4096;
    ::setsockopt(hog, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(hog, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    const std::string request = *wire::BuildFrame(Msg(OnlineMsg::TableListRequest));
    constexpr int kRequests = 5000;
    std::string requests;
    for (int n = 0; n < kRequests; ++n) requests += request;
    for (std::size_t sent = 0; sent < requests.size();) {
        const ssize_t n = ::send(hog, requests.data() + sent, requests.size() - sent, 0);
        ASSERT_GT(n, 0);
        sent += static_cast<std::size_t>(n);
    }
    QTest::qWait(1000);
    // The honest client is still answered, with the whole list.
    honest.Send(Msg(OnlineMsg::TableListRequest));
    const std::size_t list_bytes = honest.Await(Code(OnlineMsg::TableList)).size();
    ASSERT_GT(list_bytes, 30u * 100u);

    std::size_t received = 0;
    bool ended = false;
    char buffer[65536];
    for (;;) {
        pollfd p{hog, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0) break;
        const ssize_t n = ::recv(hog, buffer, sizeof buffer, 0);
        if (n <= 0) {
            ended = true;
            break;
        }
        received += static_cast<std::size_t>(n);
    }
    ::close(hog);
    EXPECT_TRUE(ended) << "still connected after " << received << " bytes";
    EXPECT_LT(received, kRequests * list_bytes / 2);
}

}  // namespace
}  // namespace marlowen::testing

// The lobby program as a second process: this copy announces its table there over real
// TCP, a raw peer standing for another copy finds the table in the lobby's list, joins it
// at the address the lobby gives, is seated and bets. Every wait is bounded.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <optional>

#include "dice/play_table.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "lobby_peer.h"
#include "online/frm_online.h"
#include "online/host.h"
#include "online/messages.h"
#include "online/session.h"
#include "online/state.h"
#include "online/table_frames.h"
#include "online/transport.h"
#include "online/wire.h"
#include "platform/qt/online_sockets_qt.h"
#include "support/test_support.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

TEST(LobbyProcess, AnotherCopyFindsTheTableThereJoinsAndBets) {
    const quint16 lobby_port = FreePort();
    ASSERT_GT(lobby_port, 0);
    LobbyProcess lobby;
    ASSERT_TRUE(lobby.Start(lobby_port));

    play::HouseTable(AppPath);
    platform::QtSocketLayer layer;
    InstallSocketLayer(&layer);
    LobbyHost = "127.0.0.1";
    LobbyPort = lobby_port;
    TablePort = FreePort();
    MinBuyIn = Money::Units(100);
    MaxBuyIn = Money::Units(1000);
    OnlineGameName = "Pit Boss Table";
    Connect2Lobby();
    // Connected and greeted, as the window is when its Host button is there to press.
    ASSERT_TRUE(
        QTest::qWaitFor([] { return OnlineState >= 1 && !LobbyCaption.empty(); }, kRealWaitMs));
    EnterHostMode();
    ASSERT_TRUE(OpenTable());

    // The other copy asks the lobby for its tables and finds this one, open (the
    // announcement of host mode, closed, may come first).
    Peer bob;
    ASSERT_TRUE(bob.Connect("127.0.0.1", lobby_port));
    std::vector<std::string> table;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            bob.Send(Msg(OnlineMsg::TableListRequest));
            const std::string list = bob.Await(Msg(OnlineMsg::TableList));
            const auto records = wire::Records(list, Msg(OnlineMsg::TableList), kLobbyTableFields);
            if (!records) return false;
            for (const auto& r : *records)
                if (r[0] == "Pit Boss Table" && r[3] == "Open") table = r;
            return !table.empty();
        },
        kRealWaitMs));
    const std::string address = table[2];
    const auto colon = address.rfind(':');
    ASSERT_NE(colon, std::string::npos) << address;
    EXPECT_EQ(address.substr(colon + 1), std::to_string(TablePort));

    Peer at_table;
    ASSERT_TRUE(at_table.Connect(QString::fromStdString(address.substr(0, colon)),
                                 static_cast<quint16>(std::stoi(address.substr(colon + 1)))));
    ASSERT_EQ(at_table.Await(Msg(OnlineMsg::Hello)), Msg(OnlineMsg::Hello));
    at_table.Send(Msg(OnlineMsg::Hello));
    ASSERT_FALSE(at_table.Await(Msg(OnlineMsg::Welcome)).empty());
    at_table.Send(Msg(OnlineMsg::Welcome, "Bob"));
    ASSERT_EQ(at_table.Await(Msg(OnlineMsg::NameAccepted)),
              Msg(OnlineMsg::NameAccepted, "Bob\t4\t"));
    at_table.Send(Msg(OnlineMsg::WantToPlay));
    ASSERT_FALSE(at_table.Await(Msg(OnlineMsg::TableSpot)).empty());
    at_table.Send(Msg(OnlineMsg::TableSpot, "5"));
    ASSERT_EQ(at_table.Await(Msg(OnlineMsg::BuyIn)), Msg(OnlineMsg::BuyIn));
    at_table.Send(Msg(OnlineMsg::BuyIn, "500"));
    ASSERT_EQ(at_table.Await(Msg(OnlineMsg::Seated)), Msg(OnlineMsg::Seated, "5\t500\t"));
    at_table.Send(Msg(OnlineMsg::Bet, "5\t1\t10\t0\t0\t"));
    const std::string answer = at_table.Await(Msg(OnlineMsg::Bet, "5\t1\t"));
    EXPECT_EQ(answer, BetRecord(5, 1));
    EXPECT_EQ(Bets[5][K(BetKind::Lay4)], Money::Units(10));

    // The lobby now lists Bob at the table.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            bob.Send(Msg(OnlineMsg::TableListRequest));
            const auto records = wire::Records(bob.Await(Msg(OnlineMsg::TableList)),
                                               Msg(OnlineMsg::TableList), kLobbyTableFields);
            return records && !records->empty() && (*records)[0][9 + 5] == "Bob";  // seat 5
        },
        kRealWaitMs));

    Boxes().Expect("Closing the table will disconnect all clients.", MsgResultCode::Yes);
    CloseTable();
    InstallSocketLayer(nullptr);
    std::remove((AppPath + "restore host.crp").c_str());
}

// The lobby lost and started again: the host's next housekeeping tick connects it, and the
// table is in the lobby's list at once, under the host's caption "<listening>".
TEST(LobbyProcess, ARestartedLobbyHearsOfTheTableOnReconnection) {
    const quint16 lobby_port = FreePort();
    ASSERT_GT(lobby_port, 0);
    LobbyProcess lobby;
    ASSERT_TRUE(lobby.Start(lobby_port));
    play::HouseTable(AppPath);
    platform::QtSocketLayer layer;
    InstallSocketLayer(&layer);
    LobbyHost = "127.0.0.1";
    LobbyPort = lobby_port;
    TablePort = FreePort();
    OnlineGameName = "Comeback Table";
    Connect2Lobby();
    ASSERT_TRUE(
        QTest::qWaitFor([] { return OnlineState >= 1 && !LobbyCaption.empty(); }, kRealWaitMs));
    EnterHostMode();
    ASSERT_TRUE(OpenTable());

    lobby.Stop();
    ASSERT_TRUE(
        QTest::qWaitFor([] { return SocketState(kLobbySocket) == kSocketClosed; }, kRealWaitMs));
    ASSERT_TRUE(lobby.Start(lobby_port));
    OnlineTimerTick();
    ASSERT_TRUE(QTest::qWaitFor([] { return OnlineCaption == "<listening>"; }, kRealWaitMs))
        << OnlineCaption;
    // The table announces itself again once its connection is back, which may come
    // after bob's first question: he asks until the list holds it.
    Peer bob;
    ASSERT_TRUE(bob.Connect("127.0.0.1", lobby_port));
    std::optional<std::vector<std::vector<std::string>>> records;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            bob.Send(Msg(OnlineMsg::TableListRequest));
            records = wire::Records(bob.Await(Code(OnlineMsg::TableList)),
                                    Code(OnlineMsg::TableList), kLobbyTableFields);
            return records && records->size() == 1;
        },
        kRealWaitMs));
    EXPECT_EQ((*records)[0][0], "Comeback Table");
    EXPECT_EQ((*records)[0][3], "Open");

    CloseTable();
    InstallSocketLayer(nullptr);
    std::remove((AppPath + "restore host.crp").c_str());
}

// A bad address for the lobby program stops it with a message saying what was wrong.
TEST(LobbyProcess, ABadAddressIsRefusedWithAMessage) {
    for (const char* bad : {"127.0.0.1:70000", "127.0.0.1:abc", ":15151"}) {
        QProcess lobby;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MARLOWEN_LOBBY", bad);
        lobby.setProcessEnvironment(env);
        lobby.start(QCoreApplication::applicationDirPath() + "/marlowen_lobby", {});
        ASSERT_TRUE(lobby.waitForFinished(kRealWaitMs)) << bad;
        EXPECT_EQ(lobby.exitCode(), 2) << bad;
        const std::string said = lobby.readAllStandardError().toStdString();
        EXPECT_NE(said.find(std::string("MARLOWEN_LOBBY \"") + bad + "\" is not an address"),
                  std::string::npos)
            << said;
    }
}

}  // namespace
}  // namespace marlowen::testing

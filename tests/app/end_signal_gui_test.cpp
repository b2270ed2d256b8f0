// The ends the system asks for, through the program's own wiring and its own loop. A
// termination signal while Hyper-Drive runs: the run rolls inside the table's message loop,
// in a loop of its own that only the run's stop ends; the run stops, the loops unwind, and
// the table closes as Game > Exit closes it, so default.crp holds the game as the run left
// it. The same with each modal window open at the signal, opened as the program opens it,
// and with a run that the code a closed box lets go on starts or leaves marked. A logout
// (Qt's Quit event) closes the table with the close's own questions. An end while online
// keeps the game from before going online for the next start to offer. Each closes the
// table for good: these tests have a CTest entry of their own.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "../online/online_fixture.h"
#include "app/end_signals.h"
#include "app/every_window.h"
#include "autobet/runtime/state.h"
#include "autoplay/handling.h"
#include "base/constants.h"
#include "base/errors.h"
#include "dice/play_table.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "files/game_file.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "online/frmOnline.h"
#include "online/frm_online.h"
#include "online/host.h"
#include "online/online_fixture.h"
#include "online/state.h"
#include "online/wire.h"
#include "platform/message_presenter.h"
#include "platform/qt/qt_platform.h"
#include "stats/rolls/state.h"
#include "table/window/game_commands.h"

namespace marlowen {
namespace {

std::int64_t RollsPlayed() {
    return RollStats[Scope(kAllSessions, 0)][0];
}

// The program's table with Ann seated after a roll of the built-in generator (no library needed
// from the test's folder, which is the program folder: AppPath stays empty).
class EndSignal : public ::testing::Test {
  protected:
    void SetUp() override {
        TakeEndSignals();       // as the program takes them, before its table
        EndingUnasked = false;  // another test of this entry may have ended the program
        std::filesystem::remove("default.crp");
        play::HouseTable("");
        PlayerName[2].clear();
        play::SeatPlayer(1, "Ann", Money::Units(1000));
        SessionsLogPath[1] = "Ann.slg";
        std::ofstream("Ann.slg").flush();
        RollHistoryPath = "current roll history.rol";
        RngKind = 3;
        CongruentialState = 11;
        ShooterBetRule = 0;  // no line bet needed to shoot
        HyperDriveThrottle = 0;
        program_.Show();
        RollDice();
        ASSERT_EQ(RollsPlayed(), 1);
    }

    // The program's loop, until the program ends: its exit code. One that never ends fails
    // instead of hanging the suite.
    static int RunToTheEnd() {
        QTimer::singleShot(120'000, [] {
            ADD_FAILURE() << "the program did not end";
            HyperDrive = AutoRoll = false;
            QCoreApplication::exit(1);
        });
        return RunUntilEnd();
    }

    // What the next start opens.
    static void ExpectAnnWith(std::int64_t rolls) {
        platform::SetMessagePresenter(&testing::Boxes());  // each box it shows is seen
        ResetGameModel();
        RollHistoryPath = "current roll history.rol";  // as start-up sets it
        ASSERT_TRUE(OpenGame("default.crp")) << LastError;
        EXPECT_EQ(PlayerName[1], "Ann");
        EXPECT_EQ(RollsPlayed(), rolls);
    }

    testing::ProgramTable program_{false};
};

// The files of going online, in the program folder of these tests.
constexpr const char* kOnlineFiles[] = {
    "restore.crp",      "restore.crp - roll history.rol",      "restore.crp - ask at start",
    "restore host.crp", "restore host.crp - roll history.rol", "online roll history.rol"};

void RemoveOnlineFiles() {
    for (const char* name : kOnlineFiles) std::filesystem::remove(name);
}

// The table's Online command: the game saved as restore.crp, the online window shown. The
// test's sockets stand in for the network from then on.
void GoOnline(testing::ScriptedSockets& sockets) {
    LobbyHost.clear();  // no lobby to start or reach
    GameChanged = false;
    mnuOnline_Click();
    ASSERT_NE(frmOnline::Existing(), nullptr);
    InstallSocketLayer(&sockets);
    sockets.state[kLobbySocket] = kSocketConnected;
}

// The next start, as far as the table goes: default.crp opened, then the question the
// end left owed.
void StartAgain() {
    EndingUnasked = false;
    Closing = false;
    platform::SetMessagePresenter(&testing::Boxes());
    ResetGameModel();
    RollHistoryPath = "current roll history.rol";
    ASSERT_TRUE(OpenGame("default.crp")) << LastError;
}

// Going online again after the earlier game came back: restore.crp holds that game, not
// the online table.
void ExpectRestoreFileHoldsAnnAfterGoingOnlineAgain(std::int64_t rolls) {
    testing::ScriptedSockets sockets;
    GoOnline(sockets);
    testing::Boxes().Expect("terminate", MsgResultCode::Yes);
    testing::Boxes().Expect("restore your table", MsgResultCode::No);
    frmOnline::Existing()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(frmOnline::Existing(), nullptr);
    ResetGameModel();
    RollHistoryPath = "current roll history.rol";
    ASSERT_TRUE(OpenGame("restore.crp")) << LastError;
    EXPECT_EQ(PlayerName[1], "Ann");
    EXPECT_EQ(RollsPlayed(), rolls);
    for (std::int32_t seat = 2; seat <= 8; ++seat) EXPECT_EQ(PlayerName[seat], "") << seat;
}

void RestoreAtTheNextStart(std::int32_t online_seat) {
    testing::Boxes().Expect("restore your table", MsgResultCode::Yes);
    AskOwedRestoreQuestion();
    EXPECT_EQ(testing::Boxes().Remaining(), 0u);
    EXPECT_EQ(PlayerName[1], "Ann");
    EXPECT_EQ(RollsPlayed(), 1);
    EXPECT_EQ(PlayerName[online_seat], "");
    EXPECT_FALSE(std::filesystem::exists("restore.crp - ask at start"));
    const std::size_t shown = testing::Boxes().Shown().size();
    AskOwedRestoreQuestion();
    EXPECT_EQ(testing::Boxes().Shown().size(), shown);
    ExpectRestoreFileHoldsAnnAfterGoingOnlineAgain(1);
    RemoveOnlineFiles();
}

// The end while online. A process takes one termination signal as the end: each of these
// has a CTest entry of its own.
class EndSignalOnline : public EndSignal {
  protected:
    // The signal, then the next start: first the online table as the end left it, then the
    // question the end left owed, answered Yes, brings back Ann after her one roll and no
    // other seat. It is asked once. Going online again keeps that game in restore.crp.
    static void EndThenRestoreAtTheNextStart(std::int32_t online_seat,
                                             const std::function<void()>& online_table) {
        QTimer::singleShot(0, [] { ::raise(SIGTERM); });
        EXPECT_EQ(RunToTheEnd(), 0);
        EXPECT_TRUE(std::filesystem::exists("restore.crp - ask at start"));
        StartAgain();
        online_table();
        RestoreAtTheNextStart(online_seat);
    }
};

TEST_F(EndSignalOnline, WhileHostingTheGameFromBeforeIsOfferedAtTheNextStartAndNoClientStays) {
    RemoveOnlineFiles();
    testing::ScriptedSockets sockets;
    GoOnline(sockets);
    MinBuyIn = Money::Units(100);
    MaxBuyIn = Money::Units(1000);
    EnterHostMode();
    ASSERT_TRUE(OpenTable());
    // Bob, another copy's player, bought in for $500 at seat 2.
    sockets.Accept(2);
    sockets.Deliver(2, Msg(OnlineMsg::Hello));
    sockets.Deliver(2, Msg(OnlineMsg::Welcome) + "Bob");
    sockets.Deliver(2, Msg(OnlineMsg::WantToPlay));
    sockets.Deliver(2, Msg(OnlineMsg::TableSpot) + "2");
    sockets.Deliver(2, Msg(OnlineMsg::BuyIn, "500"));
    ASSERT_EQ(PlayerName[2], "Bob") << ::testing::PrintToString(sockets.sent[2]);
    RollDice();  // the online table: two rolls
    ASSERT_EQ(RollsPlayed(), 2);
    // Answered No, the next start keeps the online table: the host's own player, no Bob.
    EndThenRestoreAtTheNextStart(2, [] {
        EXPECT_EQ(PlayerName[1], "Ann");
        EXPECT_EQ(RollsPlayed(), 2);
        EXPECT_EQ(PlayerName[2], "") << "another copy's player came back as this copy's own";
    });
}

TEST_F(EndSignalOnline, WhileJoinedTheGameFromBeforeIsOfferedAtTheNextStartAndNoOtherPlayerStays) {
    RemoveOnlineFiles();
    testing::ScriptedSockets sockets;
    GoOnline(sockets);
    // Joined as Bob: the host's Hal at seat 1, Bob seated at seat 4 for $500.
    testing::WelcomedAtAHostableTable(sockets);
    sockets.Deliver(kTableSocket, Msg(OnlineMsg::Player, "1\tHal\t2000\t") +
                                      Msg(OnlineMsg::Player, "4\tBob\t500\t"));
    testing::Boxes().Expect("Good luck!", MsgResultCode::Ok);
    sockets.Deliver(kTableSocket, Msg(OnlineMsg::Seated, "4\t500\t"));
    ASSERT_EQ(OwnSeat, 4);
    ASSERT_EQ(PlayerName[1], "Hal");
    // Answered No, the next start keeps this copy's own seat, and no player of the host.
    EndThenRestoreAtTheNextStart(4, [] {
        EXPECT_EQ(PlayerName[4], "Bob");
        EXPECT_EQ(PlayerName[1], "") << "another copy's player came back as this copy's own";
    });
}

TEST_F(EndSignal, DuringHyperDriveTheRunStopsAndTheTableClosesAsExitDoes) {
    // Hyper-Drive starts from the table's loop, and the signal comes at the run's first
    // look at the loop's events.
    QTimer::singleShot(0, [] {
        QTimer::singleShot(0, [] {
            EXPECT_TRUE(HyperDrive) << "the signal comes during the run";
            ::raise(SIGTERM);
        });
        ToggleAutoRoll();
    });
    EXPECT_EQ(RunToTheEnd(), 0);
    EXPECT_TRUE(EndingUnasked);
    EXPECT_FALSE(HyperDrive);
    EXPECT_FALSE(program_.Table() && program_.Table()->isVisible());
    const std::int64_t rolls = RollsPlayed();
    EXPECT_GT(rolls, 1);
    ExpectAnnWith(rolls);
}

TEST_F(EndSignal, ALogoutClosesTheTableWithItsQuestions) {
    GameChanged = true;
    testing::Boxes().Expect("Do you want to save it now?", MsgResultCode::No);
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    EXPECT_EQ(RunToTheEnd(), 0);
    EXPECT_FALSE(EndingUnasked);
    EXPECT_EQ(testing::Boxes().Remaining(), 0u);
    EXPECT_FALSE(program_.Table() && program_.Table()->isVisible());
    ExpectAnnWith(1);
}

// A window open at the signal, opened as the program opens it; `form` is the window that is
// waited for before the signal comes.
struct OpenAtTheSignal {
    const char* name;
    const char* form;
    std::function<void()> open;
};

class EndSignalWithWindow : public EndSignal,
                            public ::testing::WithParamInterface<OpenAtTheSignal> {
  protected:
    void SetUp() override {
        EndSignal::SetUp();
        InstallProgramWindows();  // the settle window answers for Ann again
        platform::SetMessagePresenter(&testing::Boxes());
    }
    void TearDown() override {
        InstallSocketLayer(nullptr);
        OnlineRole = OnlineState = 0;
        ResetOnlineSession();
        AutoBetRunning = ProbabilitiesChanged = false;
        ConfigurePage = 0;
        EndSignal::TearDown();
    }
};

QWidget* ShownWindow(const char* form) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() &&
            (w->objectName() == form ||
             std::string(w->metaObject()->className()) == std::string("marlowen::") + form))
            return w;
    return nullptr;
}

TEST_P(EndSignalWithWindow, TheEndSavesTheGameAsExitDoes) {
    const OpenAtTheSignal& row = GetParam();
    QTimer::singleShot(0, [&row] {
        auto* look = new QTimer(qApp);
        QObject::connect(look, &QTimer::timeout, [look, &row] {
            if (!ShownWindow(row.form)) return;
            look->stop();
            look->deleteLater();
            ::raise(SIGTERM);
        });
        look->start(10);
        row.open();
    });
    EXPECT_EQ(RunToTheEnd(), 0);
    EXPECT_TRUE(EndingUnasked);
    EXPECT_FALSE(program_.Table() && program_.Table()->isVisible());
    ExpectAnnWith(1);
}

testing::ScriptedSockets end_sockets;

const OpenAtTheSignal kWindowsOpen[] = {
    {"SaveAsFileDialog", "frmFile", [] { mnuSaveAs_Click(); }},
    {"Configure", "frmConfigure", [] { mnuConfigure_Click(); }},
    {"PercentageDice", "frmConfigure",
     [] {
         ConfigurePage = 8;
         ProbabilitiesChanged = true;
         mnuConfigure_Click();
     }},
    {"Palette", "frmColorPal", [] { Windows().ShowStatusColourPalette(); }},
    {"HotKeys", "frmHotKeys", [] { mnuHotKeys_Click(); }},
    {"Settle", "frmSettleBet", [] { testing::SettleAnnsWonPassLine(); }},
    {"FindInScript", "frmFindReplace",
     [] {
         ShowWindowByName("frmAutoBet", false);
         frmAutoBet::Instance()->mnuFind_Click();
     }},
    {"Online", "frmOnline",
     [] {
         testing::Boxes().Expect("Do you want to save it now?", MsgResultCode::No);
         LobbyHost.clear();
         mnuOnline_Click();
     }},
    {"OnlinePassword", "frmMsg",
     [] {
         // At a table that asks for a password, once the online window is up.
         auto* look = new QTimer(qApp);
         QObject::connect(look, &QTimer::timeout, [look] {
             if (!ShownWindow("frmOnline")) return;
             look->stop();
             look->deleteLater();
             platform::SetMessagePresenter(&platform::QtMessagePresenterInstance());
             InstallSocketLayer(&end_sockets);
             OnlineRole = 3;
             OnlineState = 3;
             end_sockets.state[kLobbySocket] = kSocketConnected;
             end_sockets.state[kTableSocket] = kSocketConnected;
             end_sockets.Deliver(0, Msg(OnlineMsg::Password, "\tabc123\tsalt"));
         });
         look->start(10);
         testing::Boxes().Expect("Do you want to save it now?", MsgResultCode::No);
         LobbyHost.clear();
         mnuOnline_Click();
     }},
};

std::string WindowOpen(const ::testing::TestParamInfo<OpenAtTheSignal>& open) {
    return open.param.name;
}

// Code that a box closed by the signal lets go on, and that starts a run or leaves one marked
// under way: the end stops it and closes the table all the same.
void AskAutoStopInItsBox() {
    platform::SetMessagePresenter(&platform::QtMessagePresenterInstance());
    AskAutoStop();
}
const OpenAtTheSignal kRunsAsTheEndUnwinds[] = {
    {"AutoRollStarted", "frmMsg",
     [] {
         HyperDriveThrottle = 12;  // Auto-Roll, not Hyper-Drive
         AskAutoStopInItsBox();
         ToggleAutoRoll();
     }},
    {"HyperDriveStarted", "frmMsg",
     [] {
         AskAutoStopInItsBox();
         ToggleAutoRoll();
     }},
    {"ScriptLeftRunning", "frmMsg",
     [] {
         AskAutoStopInItsBox();
         AutoBetRunning = true;
     }},
};

INSTANTIATE_TEST_SUITE_P(RunsAsTheEndUnwinds, EndSignalWithWindow,
                         ::testing::ValuesIn(kRunsAsTheEndUnwinds), WindowOpen);

INSTANTIATE_TEST_SUITE_P(Windows, EndSignalWithWindow, ::testing::ValuesIn(kWindowsOpen),
                         WindowOpen);

}  // namespace
}  // namespace marlowen

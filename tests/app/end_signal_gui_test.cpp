// The ends the system asks for, through the program's own wiring and its own loop. A
// termination signal while Hyper-Drive runs: the run rolls inside the table's message loop,
// in a loop of its own that only the run's stop ends; the run stops, the loops unwind, and
// the table closes as Game > Exit closes it, so default.crp holds the game as the run left
// it. A logout (Qt's Quit event) closes the table with the close's own questions. Each
// closes the table for good: these tests have a CTest entry of their own.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/end_signals.h"
#include "app/every_window.h"
#include "base/constants.h"
#include "base/errors.h"
#include "dice/play_table.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "files/game_file.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "platform/message_presenter.h"
#include "stats/rolls/state.h"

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

}  // namespace
}  // namespace marlowen

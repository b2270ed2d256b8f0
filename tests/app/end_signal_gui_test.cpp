// A termination signal taken in by the program's own wiring while Hyper-Drive runs: the run
// rolls inside the table's message loop, in a loop of its own that only the run's stop
// ends. The run stops, the loops unwind, and the table closes as Game > Exit closes it, so
// default.crp holds the game as the run left it. The table is gone for good after it, and
// the signal handled: the test has a CTest entry of its own.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QTimer>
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
#include "stats/rolls/state.h"

namespace marlowen {
namespace {

std::int64_t RollsPlayed() {
    return RollStats[Scope(kAllSessions, 0)][0];
}

TEST(EndSignal, DuringHyperDriveTheRunStopsAndTheTableClosesAsExitDoes) {
    TakeEndSignals();  // as the program takes them, before its table
    testing::ProgramTable program(false);
    // The test's folder is the program folder (AppPath empty); the built-in generator
    // needs no library from it.
    play::HouseTable("");
    PlayerName[2].clear();
    play::SeatPlayer(1, "Ann", Money::Units(1000));
    RngKind = 3;
    CongruentialState = 11;
    ShooterBetRule = 0;  // no line bet needed to shoot
    HyperDriveThrottle = 0;
    program.Show();
    ASSERT_FALSE(std::filesystem::exists("default.crp"));

    // Hyper-Drive starts from the table's loop, and the signal comes at its first look at
    // the loop's events.
    QTimer::singleShot(0, [] {
        QTimer::singleShot(0, [] {
            EXPECT_TRUE(HyperDrive) << "the signal comes during the run";
            ::raise(SIGTERM);
        });
        ToggleAutoRoll();
    });
    // A program that never ends its loop fails here instead of hanging the suite.
    QTimer::singleShot(120'000, [] {
        ADD_FAILURE() << "the program did not end";
        HyperDrive = AutoRoll = false;
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(RunUntilEnd(), 0);
    EXPECT_TRUE(EndingUnasked);
    EXPECT_FALSE(HyperDrive);
    EXPECT_FALSE(program.Table() && program.Table()->isVisible());
    const std::int64_t rolls = RollsPlayed();
    EXPECT_GT(rolls, 0);

    ResetGameModel();
    ASSERT_TRUE(OpenGame("default.crp")) << LastError;
    EXPECT_EQ(PlayerName[1], "Ann");
    EXPECT_EQ(RollsPlayed(), rolls);
}

}  // namespace
}  // namespace marlowen

// A long seeded Hyper-Drive run at a full table, with bets made between the rolls as
// clicks would make them, checked against what must hold whatever the dice: money
// conserved, roll counts equal across scopes, the ring fixed in size.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/errors.h"
#include "dice/roll.h"
#include "dice/roll_steps.h"
#include "dice_fixture.h"
#include "game/window_calls.h"
#include "platform/message_presenter.h"
#include "platform/safe_save.h"
#include "play_table.h"
#include "support/test_support.h"
#include "support/window_recorder.h"

namespace marlowen::testing {
namespace {

using play::Units;

// 200,000 rolls take about a second optimised; under the sanitizers the same run takes
// over a minute, so that build runs a tenth of it.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::int32_t kRolls = 20000;
#else
constexpr std::int32_t kRolls = 200000;
#endif

TEST(HyperDriveRun, InvariantsHoldOverALongSeededRun) {
    play::HouseTable(ProgramFolder());
    play::FieldPaysDoubleOnTwoAndTwelve();
    const Money start = Units(1000000);
    for (int seat = 1; seat <= 8; ++seat) play::SeatPlayer(seat, "P" + std::to_string(seat), start);
    ASSERT_EQ(SelectRandomGenerator(1), 0);
    PendingAmount = Money::Units(20261215);
    ASSERT_EQ(SeedRng(-1), -1);
    auto bets = [] {
        for (int seat = 1; seat <= 8; ++seat) play::MakeWorkloadBets(seat, play::Workload::kFull);
    };
    bets();
    RunHyperDriveSeries(kRolls, bets);
    ASSERT_EQ(RollStats[Scope(kCurrentSession, 0)][0], kRolls);
    EXPECT_EQ(RollStats[Scope(kAllSessions, 0)][0], kRolls);
    std::int64_t by_shooter = 0, by_total = 0, sevens_gaps = 0;
    for (int seat = 1; seat <= 8; ++seat) by_shooter += RollStats[Scope(kCurrentSession, seat)][0];
    for (int e = 2; e <= 12; ++e) by_total += RollStats[Scope(kCurrentSession, 0)][e];
    for (int g = 1; g <= 200; ++g) sevens_gaps += EventGaps[7][g];
    EXPECT_EQ(by_shooter, kRolls);
    EXPECT_EQ(by_total, kRolls);
    EXPECT_EQ(sevens_gaps, RollStats[Scope(kCurrentSession, 0)][7]);
    for (int k = 0; k <= 8; ++k) EXPECT_EQ(RollsSeen[Scope(kCurrentSession, k)], kRolls);

    EXPECT_EQ(BankrollRingPos, (kRolls - 1) % 1050 + 1);
    for (int seat = 1; seat <= 8; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(BankrollRing[seat][BankrollRingPos], Bankroll[seat]);
        // Every unit that left or entered a bankroll is a decided bet.
        Money won, lost, on_table;
        for (int k = 1; k <= kBetKinds; ++k) {
            won += BetWonStats[Scope(kAllSessions, seat)][k][2];
            lost += BetLostStats[Scope(kAllSessions, seat)][k][2];
            on_table += Bets[seat][k];
        }
        EXPECT_EQ(Bankroll[seat], start + won - lost);
        EXPECT_EQ(TotalOnTable[seat], on_table);
        EXPECT_GE(Bankroll[seat] - TotalOnTable[seat], Money());
        EXPECT_EQ(Bankroll[Scope(kCurrentSession, seat)], Bankroll[seat]);
        EXPECT_LE(LowBankroll[Scope(kCurrentSession, seat)], Bankroll[seat]);
        EXPECT_GE(HighBankroll[Scope(kCurrentSession, seat)], Bankroll[seat]);
    }
    EXPECT_FALSE(RollInProgress);
    EXPECT_FALSE(HyperDrive);
}

// A step that fails inside a roll stops the series and is told once.
TEST(HyperDriveRun, FailedStepStopsTheSeriesOnce) {
    play::HouseTable(ProgramFolder());
    play::SeatPlayer(1, "Ann", Units(1000));
    RngKind = 3;
    EventsLogOn = true;
    LogRolls = true;
    EventsLogPath = "/nonexistent-folder/events.txt";
    HyperDriveThrottle = 0;
    AutoStopRolls = Units(50);
    Boxes().Expect(
        "The events log could not be written (Path not found). It holds no roll of "
        "this session whole: the events up to roll #1 are not all in it, although "
        "those rolls were played. The next line written to the log says what is "
        "missing. Hyper-Drive stopped after roll #1.",
        MsgResultCode::Ok);
    ToggleAutoRoll();
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], 1);
    EXPECT_NE(LastError.find("occurred at: sub Roll Dice"), std::string::npos);
    EXPECT_FALSE(AutoRoll);
    EventsLogOn = false;
}

// The disk fills during a long Hyper-Drive run that logs every roll: the run stops at
// the first write that fails, the log keeps every whole line written, and the box says
// at which roll the log ends and after which roll play stopped.
TEST(HyperDriveRun, AFullDiskStopsTheRunAndTellsWhereTheLogEnds) {
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("marlowen_full_" + std::to_string(::getpid())))
            .string() +
        "/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    play::HouseTable(ProgramFolder());
    play::SeatPlayer(1, "Ann", Units(1000));
    RngKind = 3;
    EventsLogOn = true;
    LogRolls = true;
    LogBetChanges = LogBetsWon = LogBetsLost = LogCheckStackChanges = LogPassesMisses =
        LogShooterChanges = LogBankrollChanges = false;
    EventsLogPath = folder + "events.txt";
    RollHistoryPath = folder + "history.rol";
    HyperDriveThrottle = 0;
    AutoStopRolls = Units(1000000);
    std::string shown;
    Boxes().Expect("The events log could not be written (Disk full).", MsgResultCode::Ok);
    {
        // About 2,800 roll lines fit: the disk fills in the middle of a held batch.
        platform::IgnoreFileSizeSignal();
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        const rlimit full{100000, old.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &full);
        ToggleAutoRoll();
        ::setrlimit(RLIMIT_FSIZE, &old);
    }
    ASSERT_FALSE(Boxes().Shown().empty());
    shown = Boxes().Shown().back().text;
    EXPECT_FALSE(HyperDrive);
    FlushEventsLog();

    const std::string log = marlowen::testing::ReadFileText(EventsLogPath);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.substr(log.size() - 2), "\r\n") << "whole lines only";
    // Every roll up to the last one logged, one line each, none written onto another.
    std::int64_t logged = 0;
    for (std::size_t at = 0; at < log.size(); at = log.find('\n', at) + 1) {
        ++logged;
        ASSERT_EQ(log.compare(at, 7 + std::to_string(logged).size() + 1,
                              " Roll #" + std::to_string(logged) + ":"),
                  0)
            << "line " << logged;
    }
    const std::int64_t played = RollStats[Scope(kCurrentSession, 0)][0];
    EXPECT_GT(logged, 2000);
    // What was held when the disk filled was lost, and no more: the run stopped there.
    EXPECT_GE(played, logged);
    EXPECT_LE(played - logged, 64 * 1024 / 30);
    EXPECT_EQ(shown,
              "The events log could not be written (Disk full). Its events are whole up to "
              "roll #" +
                  std::to_string(logged) + "; the events after them, up to roll #" +
                  std::to_string(played) +
                  ", are not all in it, although those rolls were played. The next line "
                  "written to the log says what is missing. Hyper-Drive stopped after roll #" +
                  std::to_string(played) + ".");

    // With room again, the next roll by hand: the log says what it is missing first.
    ManualRollPending = true;
    ManualDie1 = 2;
    ManualDie2 = 3;
    RollDice();
    FlushEventsLog();
    EventsLogOn = false;
    const std::string after = marlowen::testing::ReadFileText(EventsLogPath).substr(log.size());
    const std::string gap = "Events of rolls #" + std::to_string(logged + 1) + " to #" +
                            std::to_string(played) + " are not in this log: Disk full\r\n";
    EXPECT_EQ(after.substr(0, gap.size()), gap);
    EXPECT_EQ(after.compare(gap.size(), 8 + std::to_string(played + 1).size(),
                            " Roll #" + std::to_string(played + 1) + ":"),
              0)
        << after;
    std::filesystem::remove_all(folder);
}

// The stop box of a run that ends because the shooter went broke: it names the reason,
// and the table and its status boxes were drawn as the run left them before it came up.
// The seat starts with one bet's worth and bets it again whenever it can, so the seeded
// run ends with the seat at 0.
TEST(HyperDriveRun, TheStopBoxComesOverTheRedrawnTableWithItsRealReason) {
    play::HouseTable(ProgramFolder());
    play::SeatPlayer(1, "Ann", Units(10));
    ASSERT_EQ(SelectRandomGenerator(1), 0);
    PendingAmount = Money::Units(20261216);
    ASSERT_EQ(SeedRng(-1), -1);
    ShooterBetRule = 1;
    HyperDriveThrottle = 0;
    AutoStopRolls = Units(100000);
    WindowCallRecorder recorder;
    struct Stop final : platform::MessagePresenter {
        WindowCallRecorder* recorder = nullptr;
        std::vector<std::string> calls_before;
        std::string text;
        int boxes = 0;
        platform::MessageAnswer Present(const platform::MessageRequest& r) override {
            text = r.text;
            calls_before = recorder->calls;
            ++boxes;
            return {true, 1, {}, {}};
        }
    } stop;
    stop.recorder = &recorder;
    platform::MessagePresenter* was = platform::CurrentMessagePresenter();
    platform::SetMessagePresenter(&stop);
    // The run yields after every roll; what is called after the last yield is the stop.
    std::size_t after_last_roll = 0;
    Windows().DoEvents = [&] {
        after_last_roll = recorder.calls.size();
        if (PointNumber == 0 && Bets[1][K(BetKind::PassLine)].IsZero() && Bankroll[1] >= Units(10))
            play::Bet(1, BetKind::PassLine, Units(10));
    };
    play::Bet(1, BetKind::PassLine, Units(10));
    ToggleAutoRoll();
    platform::SetMessagePresenter(was);
    Windows().DoEvents = nullptr;
    ASSERT_TRUE(Bankroll[1].IsZero()) << "Ann lost her 10 within the run";
    EXPECT_GT(RollStats[Scope(kCurrentSession, 0)][0], 0);
    EXPECT_EQ(stop.boxes, 1);
    EXPECT_EQ(stop.text, "Ann has no money left to bet.");
    EXPECT_FALSE(HyperDrive);
    EXPECT_FALSE(AutoRoll);
    // Everything after the run's last roll was drawn before the box: the shooter's status
    // box, the table.
    ASSERT_GT(after_last_roll, 0u);
    ASSERT_LE(after_last_roll, stop.calls_before.size());
    const std::vector<std::string> stop_calls(
        stop.calls_before.begin() + static_cast<std::ptrdiff_t>(after_last_roll),
        stop.calls_before.end());
    for (const char* drawn : {"RedrawTable", "BringStatusBoxToFront"})
        EXPECT_NE(std::find(stop_calls.begin(), stop_calls.end(), drawn), stop_calls.end())
            << drawn << " was not called before the stop box";
}

}  // namespace
}  // namespace marlowen::testing

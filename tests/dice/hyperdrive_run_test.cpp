// A long seeded Hyper-Drive run at a full table, with bets made between the rolls as
// clicks would make them, checked against what must hold whatever the dice: money
// conserved, roll counts equal across scopes, the ring fixed in size.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/errors.h"
#include "dice/roll.h"
#include "dice/roll_steps.h"
#include "dice_fixture.h"
#include "game/window_calls.h"
#include "play_table.h"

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
    Boxes().Expect("The roll was not completed: The events log could not be written.",
                   MsgResultCode::Ok);
    ToggleAutoRoll();
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], 1);
    EXPECT_NE(LastError.find("occurred at: sub Roll Dice"), std::string::npos);
    EXPECT_FALSE(AutoRoll);
    EventsLogOn = false;
}

}  // namespace
}  // namespace marlowen::testing

// A seeded Hyper-Drive run with every seat's bets placed by its own auto-bet script
// gives every seat the same money, to the cent, as the same run with the bets made by
// the C++ calls of the workload.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "base/errors.h"
#include "dice/dice_fixture.h"
#include "dice/play_table.h"
#include "dice/roll.h"
#include "dice/roll_steps.h"
#include "dice/table_digest.h"
#include "game/window_calls.h"
#include "scripted_workload.h"
#include "support/test_support.h"

namespace marlowen::testing {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr std::int32_t kRolls = 2000;
#else
constexpr std::int32_t kRolls = 10000;
#endif

struct SeatMoney {
    Money bankroll;
    Money on_table;
    std::array<Money, kBetKinds + 1> bets{};
    bool operator==(const SeatMoney&) const = default;
};

std::array<SeatMoney, 9> Play(bool scripted, const std::vector<std::string>& script,
                              std::int32_t rolls = kRolls) {
    play::HouseTable(ProgramFolder());
    play::FieldPaysDoubleOnTwoAndTwelve();
    for (int seat = 1; seat <= 8; ++seat)
        play::SeatPlayer(seat, "Player " + std::to_string(seat), Money::Units(1000000));
    EXPECT_EQ(SelectRandomGenerator(1), 0);
    PendingAmount = Money::Units(20261215);
    EXPECT_EQ(SeedRng(-1), -1);
    HyperDriveThrottle = 0;
    AutoStopRolls = Money::Units(rolls);
    LastError.clear();
    auto bets = [] {
        for (int seat = 1; seat <= 8; ++seat) play::MakeWorkloadBets(seat, play::Workload::kFull);
    };
    if (scripted) {
        play::GiveSeatsScript(8, script);
        EXPECT_TRUE(play::RunScriptsOnce()) << MsgText;
    } else {
        bets();
        Windows().DoEvents = bets;
    }
    Boxes().Expect("Stopped by Auto-Stop.", MsgResultCode::Ok);
    ToggleAutoRoll();
    Windows().DoEvents = nullptr;
    EXPECT_TRUE(LastError.empty()) << LastError;
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], rolls);
    std::array<SeatMoney, 9> money{};
    for (int seat = 1; seat <= 8; ++seat) {
        money[seat].bankroll = Bankroll[seat];
        money[seat].on_table = TotalOnTable[seat];
        for (int k = 1; k <= kBetKinds; ++k) money[seat].bets[k] = Bets[seat][k];
    }
    return money;
}

TEST(ScriptedPlay, ScriptsCompileWithTheirStatementCounts) {
    play::HouseTable(ProgramFolder());
    for (int seat = 1; seat <= 8; ++seat)
        play::SeatPlayer(seat, "Player " + std::to_string(seat), Money::Units(1000));
    for (const auto& [script, statements] :
         {std::pair{play::WorkloadScript(), 25}, std::pair{play::LongWorkloadScript(), 50}}) {
        play::GiveSeatsScript(1, script);
        AutoBetActive[0] = true;
        CompileALLAutobets(1);
        ASSERT_TRUE(ScriptsCompiled) << MsgText;
        // Every line is a statement; "If ... Then Bet ..." is two, the IF and its action.
        int count = 0;
        for (const std::string& line : script)
            count += line.find(" Then Bet ") != std::string::npos ? 2 : 1;
        EXPECT_EQ(count, statements);
    }
}

TEST(ScriptedPlay, EightScriptedSeatsMatchEightCppSeatsToTheCent) {
    const auto by_calls = Play(false, {});
    for (const auto& script : {play::WorkloadScript(), play::LongWorkloadScript()}) {
        const auto by_scripts = Play(true, script);
        for (int seat = 1; seat <= 8; ++seat) {
            SCOPED_TRACE(seat);
            EXPECT_EQ(by_scripts[seat].bankroll, by_calls[seat].bankroll);
            EXPECT_EQ(by_scripts[seat].on_table, by_calls[seat].on_table);
            EXPECT_TRUE(by_scripts[seat] == by_calls[seat]);
        }
        // The run did bet: the money moved.
        EXPECT_NE(by_calls[1].bankroll, Money::Units(1000000));
    }
}

// The scripted run's figures and copies between rolls, pinned: the interpreter may be
// made faster, never different. To regenerate, run
//   build/test/bin/test_autobet --gtest_filter=ScriptedPlay.Seeded*
// and copy the printed numbers.
TEST(ScriptedPlay, SeededScriptedRunKeepsItsSignature) {
    constexpr std::uint64_t kFigures = 11584568681362020103ull, kCopies = 16071909504961873940ull;
    Play(true, play::LongWorkloadScript(), 2000);
    const std::uint64_t figures = FiguresDigest(), copies = CopiesDigest();
    std::printf("scripted signatures: %llu %llu\n", static_cast<unsigned long long>(figures),
                static_cast<unsigned long long>(copies));
    EXPECT_EQ(figures, kFigures);
    EXPECT_EQ(copies, kCopies);
}

}  // namespace
}  // namespace marlowen::testing

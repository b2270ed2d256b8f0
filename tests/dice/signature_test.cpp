// The signature of the engine: workload B of the Hyper-Drive benchmark (eight seats with
// 1,000,000 each, line bets with 2x odds, Place 6 and 8 at 12, Field 5, Come 10; generator
// #1 seeded with 20261215), 10,000 rolls at throttle 0, then one number folded from every
// seat's bankroll, the per-scope statistics tables and the bankroll ring. A refactor must
// leave it as it is; a commit that changes it says why. To regenerate, run
//   build/test/bin/test_dice --gtest_filter=Signature.*
// and copy the printed numbers into kSignature and kCopiesSignature.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "base/errors.h"
#include "dice/roll.h"
#include "dice/roll_steps.h"
#include "dice_fixture.h"
#include "game/window_calls.h"
#include "play_table.h"
#include "table_digest.h"

namespace marlowen::testing {
namespace {

constexpr std::uint64_t kSignature = 6124333969308788707ull;
constexpr std::int32_t kSignatureRolls = 10000;
// The copies kept between rolls after the same run.
constexpr std::uint64_t kCopiesSignature = 10420771608913169108ull;

void MakeBets() {
    for (int seat = 1; seat <= 8; ++seat) play::MakeWorkloadBets(seat, play::Workload::kFull);
}

void RunWorkloadB() {
    play::HouseTable(ProgramFolder());
    play::FieldPaysDoubleOnTwoAndTwelve();
    for (int seat = 1; seat <= 8; ++seat)
        play::SeatPlayer(seat, "Player " + std::to_string(seat), Money::Units(1000000));
    ASSERT_EQ(SelectRandomGenerator(1), 0);
    PendingAmount = Money::Units(20261215);
    ASSERT_EQ(SeedRng(-1), -1);
    HyperDriveThrottle = 0;
    MakeBets();
    Windows().DoEvents = MakeBets;
    AutoStopRolls = Money::Units(kSignatureRolls);
    LastError.clear();
    Boxes().Expect("Stopped by Auto-Stop.", MsgResultCode::Ok);
    ToggleAutoRoll();
    Windows().DoEvents = {};
    ASSERT_TRUE(LastError.empty()) << LastError;
    ASSERT_EQ(RollStats[18][0], kSignatureRolls);
}

TEST(Signature, SeededHyperDriveRunOfWorkloadB) {
    ASSERT_NO_FATAL_FAILURE(RunWorkloadB());
    const std::uint64_t signature = FiguresDigest();
    std::printf("signature: %llu\n", static_cast<unsigned long long>(signature));
    EXPECT_EQ(signature, kSignature);
}

TEST(Signature, SeededHyperDriveRunKeepsTheCopiesBetweenRolls) {
    ASSERT_NO_FATAL_FAILURE(RunWorkloadB());
    const std::uint64_t signature = CopiesDigest();
    std::printf("copies signature: %llu\n", static_cast<unsigned long long>(signature));
    EXPECT_EQ(signature, kCopiesSignature);
}

}  // namespace
}  // namespace marlowen::testing

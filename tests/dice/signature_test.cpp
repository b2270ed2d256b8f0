// The signature of the engine: workload B of the Hyper-Drive benchmark (eight seats with
// 1,000,000 each, line bets with 2x odds, Place 6 and 8 at 12, Field 5, Come 10; generator
// #1 seeded with 20261215), 10,000 rolls at throttle 0, then one number folded from every
// seat's bankroll, the per-scope statistics tables and the bankroll ring. A refactor must
// leave it as it is; a commit that changes it says why. To regenerate, run
//   build/test/bin/test_dice --gtest_filter=Signature.*
// and copy the printed number into kSignature.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "base/errors.h"
#include "dice/roll.h"
#include "dice/roll_steps.h"
#include "dice_fixture.h"
#include "game/window_calls.h"
#include "play_table.h"
#include "stats/summary/scope_tables.h"

namespace marlowen::testing {
namespace {

constexpr std::uint64_t kSignature = 6124333969308788707ull;
constexpr std::int32_t kRolls = 10000;

// 64-bit FNV-1a over the bytes of each table in turn.
class Fnv {
  public:
    template <typename T>
    void Add(const T& table) {
        AddBytes(&table, sizeof table);
    }
    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= 0x100000001B3ull;
        }
    }
    std::uint64_t Value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

void MakeBets() {
    for (int seat = 1; seat <= 8; ++seat) play::MakeWorkloadBets(seat, play::Workload::kFull);
}

TEST(Signature, SeededHyperDriveRunOfWorkloadB) {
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
    AutoStopRolls = Money::Units(kRolls);
    LastError.clear();
    Boxes().Expect("Stopped by Auto-Stop.", MsgResultCode::Ok);
    ToggleAutoRoll();
    Windows().DoEvents = {};
    ASSERT_TRUE(LastError.empty()) << LastError;
    ASSERT_EQ(RollStats[18][0], kRolls);

    Fnv fnv;
    fnv.Add(Bankroll);
    fnv.Add(TotalOnTable);
    for (const ScopeTable& table : ScopeTables()) fnv.AddBytes(table.whole, table.whole_bytes);
    fnv.Add(BankrollRing);
    fnv.Add(BankrollAverageRing);
    fnv.Add(BankrollRingPos);
    std::printf("signature: %llu\n", static_cast<unsigned long long>(fnv.Value()));
    EXPECT_EQ(fnv.Value(), kSignature);
}

}  // namespace
}  // namespace marlowen::testing

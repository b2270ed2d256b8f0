// The generators against reference values worked out apart from this code: the MT19937
// outputs from the published generator (seeded as init_genrand seeds it), and Ran1,
// Ran2 and the congruential generator from their formulas in a separate script.
#include "dice/rng.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "dice_fixture.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

// genrand_int32 outputs of MT19937 after init_genrand(seed).
// clang-format off
struct MtReference { std::int32_t seed; std::uint32_t out[4]; };
constexpr MtReference kMt[] = {
    {5489,       {3499211612u, 581869302u,  3890346734u, 3586334585u}},
    {19650218,   {2325592414u, 482149846u,  4177211283u, 3872387439u}},
    {1,          {1791095845u, 4282876139u, 3093770124u, 4005303368u}},
    {2147483647, {1689602031u, 3831148394u, 2820341149u, 2744746572u}},
};
// clang-format on

int DieOfWord(std::uint32_t v) {
    return static_cast<int>((static_cast<std::uint64_t>(v) * 6) >> 32) + 1;
}

class RngTest : public DiceTest {
  protected:
    bool Seed(std::int32_t kind, std::int32_t seed) {
        EXPECT_EQ(SelectRandomGenerator(kind), 0);
        PendingAmount = Money::Units(seed);
        return SeedRng(-1) == -1;
    }
    std::pair<int, int> Roll() {
        EXPECT_TRUE(DrawGeneratorDice());
        ++RollStats[Scope(kCurrentSession, 0)]
                   [0];  // the session count the mixed kinds alternate on
        return {Die1, Die2};
    }
};

TEST_F(RngTest, OutsideLibrariesGiveThePublishedSequence) {
    for (std::int32_t kind : {1, 2}) {
        for (const MtReference& ref : kMt) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind << " seed " << ref.seed);
            ASSERT_TRUE(Seed(kind, ref.seed));
            auto [d1, d2] = Roll();
            EXPECT_EQ(d1, DieOfWord(ref.out[0]));
            EXPECT_EQ(d2, DieOfWord(ref.out[1]));
            std::tie(d1, d2) = Roll();
            EXPECT_EQ(d1, DieOfWord(ref.out[2]));
            EXPECT_EQ(d2, DieOfWord(ref.out[3]));
        }
    }
}

TEST_F(RngTest, SingleCallKindTakesBothDiceFromOneDraw) {
    for (const MtReference& ref : kMt) {
        ASSERT_TRUE(Seed(8, ref.seed));
        for (std::uint32_t word : ref.out) {
            const int c = static_cast<int>((static_cast<std::uint64_t>(word) * 36) >> 32);
            auto [d1, d2] = Roll();
            EXPECT_EQ(d1, c % 6 + 1);
            EXPECT_EQ(d2, c / 6 + 1);
        }
    }
}

TEST_F(RngTest, WeightedTargetOfTheLibraryDraw) {
    ProbabilityActive = true;
    ASSERT_TRUE(Seed(1, 5489));
    // 3499211612 / 2^32 * 100000 = 81472.4, target 81473: the 30th cell of the fair
    // walk (29 x 2778 = 80562 < 81473 <= 83340), which is (4,3).
    Roll();
    EXPECT_EQ(Die1, 4);
    EXPECT_EQ(Die2, 3);
}

TEST_F(RngTest, BuiltInGeneratorsFollowTheirFormulas) {
    // clang-format off
    struct Case { std::int32_t kind, seed; int dice[5][2]; };
    const Case cases[] = {
        {4, 12345,      {{3, 5}, {6, 1}, {3, 2}, {4, 1}, {1, 2}}},
        {5, 12345,      {{4, 4}, {3, 1}, {1, 1}, {5, 6}, {2, 1}}},
        {4, 2147483647, {{4, 4}, {3, 6}, {2, 5}, {2, 3}, {3, 5}}},
        {5, 2147483647, {{2, 3}, {3, 4}, {6, 1}, {2, 5}, {6, 3}}},
        {3, 12345,      {{6, 5}, {5, 3}, {4, 2}, {3, 3}, {4, 4}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " seed " << c.seed);
        ASSERT_TRUE(Seed(c.kind, c.seed));
        for (const auto& dice : c.dice) {
            auto [d1, d2] = Roll();
            EXPECT_EQ(d1, dice[0]);
            EXPECT_EQ(d2, dice[1]);
        }
    }
}

TEST_F(RngTest, MixedKindsAlternateByTheSessionRollCount) {
    // Kind 6: even counts (the first roll of a session) draw from Ran1, odd ones from MT.
    ASSERT_TRUE(Seed(6, 12345));
    EXPECT_EQ(Roll(), std::make_pair(4, 4));  // Ran1's first dice after seeding with 12345
    // MT19937 from init_genrand(12345): 3992670690, 3823185381.
    EXPECT_EQ(Roll(), std::make_pair(DieOfWord(3992670690u), DieOfWord(3823185381u)));
    EXPECT_EQ(Roll(), std::make_pair(3, 1));  // Ran1's second dice
    // Kind 7 starts with Ran2.
    RollStats[Scope(kCurrentSession, 0)][0] = 0;
    ASSERT_TRUE(Seed(7, 12345));
    EXPECT_EQ(Roll(), std::make_pair(3, 5));
}

TEST_F(RngTest, CongruentialGeneratorSurvivesDamagedStates) {
    // Above 1,572,096 a step would leave 32 bits; a negative state is from a damaged file.
    for (std::int32_t state : {1572097, 2000000000, -5, -2147483647 - 1}) {
        CongruentialState = state;
        for (int i = 0; i < 3; ++i) {
            std::int32_t die = RandomLcg(6);
            EXPECT_GE(die, 0);
            EXPECT_LE(die, 6);
            EXPECT_GE(CongruentialState, 0);
        }
    }
}

TEST_F(RngTest, LargestSeedsStartRan1AndRan2WithoutOverflow) {
    for (std::int32_t seed : {2147428875, 2147332759, 2147483647}) {
        std::int32_t x = -seed;
        float r1 = Ran1(x);
        EXPECT_EQ(x, 1);
        x = -seed;
        float r2 = Ran2(x);
        EXPECT_GE(r1, 0.0f);
        EXPECT_LT(r1, 1.0f);
        EXPECT_GE(r2, 0.0f);
        EXPECT_LT(r2, 1.0f);
    }
}

// Seed 46169 leads Ran1 to a table cell that single precision rounds up to 1.0 at its
// 46th value. The sequences of every kind over 2,000 rolls from that seed, fair and
// weighted, are pinned as they were before the largest value was held below 1: the only
// difference is that one die of Ran1 (and of the mixture that draws from it), which was a
// 7 and is now a 6.
TEST_F(RngTest, NoGeneratorRollsASevenAndNoOtherSequenceChanges) {
    struct Case {
        std::int32_t kind;
        std::uint64_t fair, weighted;
    };
    // clang-format off
    const Case cases[] = {
        {1,  8164982171600016447ull,  1574805446219825872ull},
        {2,  8164982171600016447ull,  1574805446219825872ull},
        {3,  2089126048748044334ull,  9161569785832275035ull},
        {4, 16557753333529537432ull, 16646623066141094467ull},
        {5, 13123183523490946702ull,  5419916753212643195ull},
        {6, 13536653502313255649ull,  7730707855927129468ull},
        {7, 16840653280711827916ull,  5909958992019948721ull},
        {8,  3725813732950045223ull,  1574805446219825872ull},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (bool weighted : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " weighted " << weighted);
            ProbabilityActive = weighted;
            RollStats[18][0] = 0;
            ASSERT_TRUE(Seed(c.kind, 46169));
            std::uint64_t hash = 14695981039346656037ull;
            for (int roll = 0; roll < 2000; ++roll) {
                auto [d1, d2] = Roll();
                EXPECT_TRUE(d1 >= 1 && d1 <= 6 && d2 >= 1 && d2 <= 6) << "roll " << roll;
                // The pinned hashes were taken with the 7 counted as a 6.
                for (int d : {d1 == 7 ? 6 : d1, d2 == 7 ? 6 : d2}) {
                    hash = (hash ^ static_cast<std::uint64_t>(d)) * 1099511628211ull;
                }
            }
            EXPECT_EQ(hash, weighted ? c.weighted : c.fair);
        }
    }
}

TEST_F(RngTest, WeightedWalk) {
    for (int c = 1; c <= 7; ++c) {
        for (int r = 1; r <= 13; ++r) ProbabilityTable[1][c][r] = 0;
    }
    ProbabilityTable[1][2][1] = 50000;  // (1,1)
    ProbabilityTable[1][2][2] = 50000;  // (1,2)
    // clang-format off
    struct Case { std::int32_t target; int d1, d2; };
    const Case cases[] = {{1, 1, 1}, {50000, 1, 1}, {50001, 1, 2}, {100000, 1, 2}};
    // clang-format on
    for (const Case& c : cases) {
        std::int32_t target = c.target;
        PickWeightedRoll(target);
        EXPECT_EQ(Die1, c.d1) << c.target;
        EXPECT_EQ(Die2, c.d2) << c.target;
    }
    // A target beyond the table's sum is drawn again and still lands on the table.
    for (int i = 0; i < 50; ++i) {
        std::int32_t target = 100001;
        PickWeightedRoll(target);
        EXPECT_EQ(Die1, 1);
        EXPECT_TRUE(Die2 == 1 || Die2 == 2);
    }
}

TEST_F(RngTest, FairTableCoversEveryTargetInOnePass) {
    // clang-format off
    struct Case { std::int32_t target; int d1, d2; };
    const Case cases[] = {{1, 1, 1}, {2778, 1, 1}, {2779, 1, 2}, {97230, 6, 2}, {97231, 6, 1}, {100001, 6, 1}};
    // clang-format on
    for (const Case& c : cases) {
        std::int32_t target = c.target;
        PickWeightedRoll(target);
        EXPECT_EQ(target, c.target) << "no redraw for a fair table";
        EXPECT_EQ(Die1, c.d1) << c.target;
        EXPECT_EQ(Die2, c.d2) << c.target;
    }
    EXPECT_EQ(ProbabilityTable[1][1][6], 16667);
    EXPECT_EQ(ProbabilityTable[1][7][13], 16667);
}

TEST_F(RngTest, UnusableWeightsFallBackToFairDice) {
    for (int c = 2; c <= 7; ++c) {
        for (int r = 1; r <= 11; ++r) ProbabilityTable[1][c][r] = 0;
    }
    EXPECT_FALSE(DiceWeightsUsable());
    std::int32_t target = 5000;
    PickWeightedRoll(target);  // must return, not walk forever
    EXPECT_TRUE(DiceWeightsUsable());
    EXPECT_EQ(ProbabilityTable[1][2][1], 2778);
}

TEST_F(RngTest, SelectionAndFallback) {
    EXPECT_EQ(SelectRandomGenerator(9), -2);
    EXPECT_EQ(SelectRandomGenerator(-1), -2);
    EXPECT_EQ(SelectRandomGenerator(0), 0);
    EXPECT_EQ(RngKind, 0);
    EXPECT_FALSE(DrawGeneratorDice());

    const auto empty = std::filesystem::temp_directory_path() / "marlowen_no_rng_libraries";
    std::filesystem::create_directories(empty);
    AppPath = empty.string() + "/";
    RngKind = 3;
    EXPECT_EQ(SelectRandomGenerator(1), -1);
    EXPECT_EQ(SelectRandomGenerator(7), -1);
    EXPECT_EQ(RngKind, 3);

    // clang-format off
    struct Case { std::int32_t fallback, kind, becomes; };
    const Case cases[] = {{2, 7, 4}, {3, 8, 4}, {1, 8, 2}, {1, 6, 2}, {3, 2, 4}, {1, 3, 3}};
    // clang-format on
    for (const Case& c : cases) {
        RngFallback = c.fallback;
        RngKind = c.kind;
        ApplyRngFallback();
        EXPECT_EQ(RngKind, c.becomes) << c.fallback << " " << c.kind;
    }
}

TEST_F(RngTest, SeedLimitsAndDerivation) {
    ScopedFakeClock clock;
    clock.clock.seconds = 12 * 3600.0;
    RngKind = 3;
    LastSeed = 0;
    PendingAmount = Money();
    EXPECT_EQ(SeedRng(0), -1);
    EXPECT_EQ(LastSeed, 432000);  // 43,200,000 -> 4,320,000 -> 432,000

    // The same clock again derives the same value: it is derived again, never reused.
    EXPECT_EQ(SeedRng(0), -1);
    EXPECT_NE(LastSeed, 432000);

    // A given seed equal to the last one is used; one beyond the kind's limit is not.
    PendingAmount = Money::Units(LastSeed);
    const std::int32_t last = LastSeed;
    EXPECT_EQ(SeedRng(-1), -1);
    EXPECT_EQ(LastSeed, last);
    PendingAmount = Money::Units(1000000);
    EXPECT_EQ(SeedRng(-1), 0);
    EXPECT_TRUE(PendingAmount.IsZero());
    RngKind = 4;
    PendingAmount = Money::Units(1000000);
    EXPECT_EQ(SeedRng(-1), -1);
}

TEST_F(RngTest, AskedSeedIsRepeatedUntilWithinLimits) {
    UserSeed = true;
    RngKind = 3;
    Boxes().Expect("to seed the random number generator", MsgResultCode::Ok, "0");
    Boxes().Expect("Your seed value is out of limits.", MsgResultCode::Ok, "777");
    EXPECT_EQ(SeedRng(0), -1);
    EXPECT_EQ(LastSeed, 777);
    Boxes().Expect("to seed", MsgResultCode::Cancel);
    EXPECT_EQ(SeedRng(0), 0);
    EXPECT_EQ(LastSeed, 777);
    UserSeed = false;
}

}  // namespace
}  // namespace marlowen::testing

// The moving averages of the bankroll ring.
#include "stats/bankroll/average.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "game/model.h"
#include "ring_fixture.h"

namespace marlowen {
namespace {

using testing::AnnRolls;
using testing::RingRoll;
using testing::SeatForSession;

// The mean of 1,000 + r over the session's rolls a..b.
double MeanOfRolls(int a, int b) {
    return 1000 + (a + b) / 2.0;
}

// Every value gives the amount Money::FromDouble gives (or nothing where it gives nothing).
void ExpectSameAmounts(const std::vector<double>& values) {
    int differ = 0;
    for (const double v : values) {
        const std::optional<Money> fast = AverageAmount(v), text = Money::FromDouble(v);
        if (fast == text) continue;
        if (++differ <= 10)
            ADD_FAILURE() << "for " << std::hexfloat << v << std::defaultfloat << " (" << v
                          << "): " << (fast ? fast->Raw() : -1) << " against "
                          << (text ? text->Raw() : -1);
    }
    EXPECT_EQ(differ, 0) << "of " << values.size();
}

// A value and its binary neighbours up to `steps` away on either side.
void AddWithNeighbours(std::vector<double>& values, double v, int steps) {
    values.push_back(v);
    double up = v, down = v;
    for (int i = 0; i < steps; ++i) {
        up = std::nextafter(up, HUGE_VAL);
        down = std::nextafter(down, -HUGE_VAL);
        values.push_back(up);
        values.push_back(down);
    }
}

TEST(AverageAmount, IsFromDoublesAmountForEveryKindOfValue) {
    std::vector<double> values;
    std::mt19937_64 random(20261217);
    // Values of every size from a millionth to past FromDouble's limit, both signs.
    std::uniform_real_distribution<double> exponent(-6, 15.5);
    for (int i = 0; i < 200000; ++i) {
        const double v = std::pow(10.0, exponent(random));
        values.push_back(i % 2 ? v : -v);
    }
    // Averages as the ring makes them: sums of amounts divided by a count of rolls.
    std::uniform_int_distribution<std::int64_t> raw(-200000000000, 200000000000);
    std::uniform_int_distribution<int> walk(1, 525);
    for (int i = 0; i < 100000; ++i) {
        const Money sum = Money::FromRaw(raw(random) * walk(random));
        const int n = walk(random);
        values.push_back(sum.ToDouble() / n);
        values.push_back(sum.ToDouble() / (n + 1.0));
    }
    // Halves at the fourth decimal (half to even decides) and their neighbours, where the
    // text decides; whole amounts and four-decimal amounts.
    std::uniform_int_distribution<std::int64_t> amount(-9000000000000, 9000000000000);
    for (int i = 0; i < 20000; ++i) {
        const std::int64_t a = i < 2000 ? i - 1000 : amount(random) / (i % 7 == 0 ? 1 : 100000);
        AddWithNeighbours(values, (static_cast<double>(a) + 0.5) / 1e4, 3);
        AddWithNeighbours(values, -(static_cast<double>(a) + 0.5) / 1e4, 3);
        AddWithNeighbours(values, static_cast<double>(a) / 1e4, 2);
        AddWithNeighbours(values, static_cast<double>(a), 2);
    }
    // The edges of FromDouble's ranges and values that are not numbers.
    for (const double v : {0.0,
                           -0.0,
                           0.00005,
                           0.00015,
                           0.00025,
                           -0.00005,
                           -0.00015,
                           1.00005,
                           2.5e-5,
                           7.5e-5,
                           4e11,
                           9e14,
                           1e15,
                           9.2e14,
                           9.3e14,
                           4e11 - 0.00005,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::max()}) {
        AddWithNeighbours(values, v, 4);
        AddWithNeighbours(values, -v, 4);
    }
    ExpectSameAmounts(values);
}

class AverageTest : public ::testing::Test {
  protected:
    void SetUp() override { SeatForSession(1, "Ann", Money::Units(1000)); }
};

TEST_F(AverageTest, WalksTheLastRollsOfTheRing) {
    // clang-format off
    struct Case { int rolls; int n; double mean; };
    const Case cases[] = {
        {0, 120, 1000},                    // no roll yet: the buy-in
        {0, 0, 1000},
        {1, 120, 1001},                    // one entry
        {1, 0, (1000 + 1001) / 2.0},       // the buy-in and the one bankroll
        {300, 525, MeanOfRolls(1, 300)},   // the walk stops at the session's first roll
        {600, 600, MeanOfRolls(76, 600)},  // 600 is taken as 525
        {600, 525, MeanOfRolls(76, 600)},
        {1100, 100, MeanOfRolls(1001, 1100)},  // positions 50..1 and 1050..1001
    };
    // clang-format on
    for (const Case& c : cases) {
        ResetGameModel();
        SeatForSession(1, "Ann", Money::Units(1000));
        AnnRolls(c.rolls);
        if (c.rolls == 1100) {
            ASSERT_EQ(BankrollRingPos, 50);
        }
        EXPECT_DOUBLE_EQ(SumLastRolls(1, BankrollRingPos, c.n), c.mean)
            << c.rolls << " rolls, n " << c.n;
    }
}

TEST_F(AverageTest, APlayerSeatedMidSessionAveragesHisOwnRollsOnly) {
    AnnRolls(60);
    SeatForSession(2, "Bob", Money::Units(500));
    EXPECT_DOUBLE_EQ(SumLastRolls(2, BankrollRingPos, 120), 500);  // none yet: the buy-in
    for (int i = 0; i < 40; ++i)
        RingRoll([](int seat) { return Money::Units(seat == 2 ? 600 : 1000); });
    // His 40 rolls at 600, not 120 entries of which 80 are the zeros before he sat down.
    EXPECT_DOUBLE_EQ(SumLastRolls(2, BankrollRingPos, 120), 600);
    EXPECT_DOUBLE_EQ(SumLastRolls(2, BankrollRingPos, 0), 597.561);  // four decimals
    // Ann, there since the session began, keeps the walk of the whole ring.
    EXPECT_DOUBLE_EQ(SumLastRolls(1, BankrollRingPos, 120), (40 * 1000 + 60 * 1030.5) / 100);
}

TEST_F(AverageTest, LoadingTheAllRollsRingStartsAtTheBuyIn) {
    AnnRolls(10);
    SeatForSession(2, "Bob", Money::Units(500));
    for (int i = 0; i < 5; ++i)
        RingRoll([](int seat) { return Money::Units(seat == 2 ? 700 : 1000); });
    LoadAverageRing(1, 0);
    EXPECT_DOUBLE_EQ(BankrollAverageRing[1][1].ToDouble(), (1000 + 1001) / 2.0);
    EXPECT_DOUBLE_EQ(BankrollAverageRing[1][BankrollRingPos].ToDouble(),
                     SumLastRolls(1, BankrollRingPos, 0));
    LoadAverageRing(2, 0);
    // Before his first roll: his buy-in, never a division by zero or less.
    for (int p : {1, 10, 16, 1050}) EXPECT_EQ(BankrollAverageRing[2][p], Money::Units(500)) << p;
    EXPECT_DOUBLE_EQ(BankrollAverageRing[2][11].ToDouble(), (500 + 700) / 2.0);
    EXPECT_DOUBLE_EQ(BankrollAverageRing[2][15].ToDouble(), 666.6667);  // (500 + 5 x 700) / 6
}

TEST_F(AverageTest, LoadingAMovingAverageFillsEveryPosition) {
    AnnRolls(700);
    LoadAverageRing(1, 120);
    for (int p : {1, 119, 120, 526, 700})
        EXPECT_DOUBLE_EQ(BankrollAverageRing[1][p].ToDouble(), SumLastRolls(1, p, 120)) << p;
    // Early positions average the rolls made up to them, not unwritten positions.
    EXPECT_DOUBLE_EQ(BankrollAverageRing[1][10].ToDouble(), MeanOfRolls(1, 10));
    EXPECT_EQ(BankrollAverageRing[1][900], Money::Units(1000));  // not rolled yet
}

}  // namespace
}  // namespace marlowen

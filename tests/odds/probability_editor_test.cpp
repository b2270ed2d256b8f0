// Editing the percentage-dice table: one cell set and the rest spread, by display mode;
// refusals; the locks; the Active switch; dice weighted about an axis.
#include "odds/probability_editor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "dice/rng.h"
#include "odds/state.h"

namespace marlowen {
namespace {

// The weights, in thousandths of a percent, so 100000 is certainty. Rows 1 to 11 are the totals 2
// to 12, with the total in column 1 and its combinations from column 2 on. Rows 12 and 13 are the
// faces of die 1 and die 2, face f in column f + 1.
auto& W() {
    return ProbabilityTable[1];
}
// The plane of lock marks, laid out cell for cell like the weights. Its element [0][0] is not a
// mark but the kind of dice.
auto& Flags() {
    return ProbabilityTable[0];
}

// The number of combinations of the total in row r: 6 for row 6, the total 7, and 1 for rows 1 and
// 11. They fill columns 2 to Ways(r) + 1, and the cells to the right of them mean nothing.
int Ways(int r) {
    return 6 - std::abs(r - 6);
}

class ProbabilityEditorTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDefaultDiceProbabilities(); }

    // Starts at column 1 and row 1, so the kind of dice in [0][0] is not counted as a lock.
    static int LockedCells() {
        int n = 0;
        for (int c = 1; c <= 7; ++c)
            for (int r = 1; r <= 13; ++r) n += Flags()[c][r] != 0 ? 1 : 0;
        return n;
    }
    // Every total not locked is the sum of its row.
    static void ExpectTotalsAreSums() {
        for (int r = 1; r <= 11; ++r) {
            // A locked total keeps the number typed, which rounding can set apart from its row:
            // 20000 against 6 x 3333 = 19998.
            if (Flags()[1][r] != 0) continue;
            int sum = 0;
            for (int c = 2; c <= Ways(r) + 1; ++c) sum += W()[c][r];
            EXPECT_EQ(W()[1][r], sum) << "total " << r + 1;
        }
    }
};

// The 20% is shared by six combinations, 3333 each, and the other 80% by the remaining thirty,
// 2667 each. The other totals follow as ways x 2667, the 8 being 5 x 2667 = 13335, and each face
// is 3333 + 5 x 2667 = 16668.
TEST_F(ProbabilityEditorTest, TwentyPercentOnTheTotalSevenMakesFreeFormDice) {
    ASSERT_TRUE(SetProbabilityCell(1, 6, 20 * 1000, 0, 36));
    EXPECT_EQ(Flags()[0][0], kFreeFormDice);
    for (int c = 2; c <= 7; ++c) EXPECT_EQ(W()[c][6], 3333);
    EXPECT_EQ(W()[2][1], 2667);
    EXPECT_EQ(W()[1][6], 20000);
    EXPECT_EQ(Flags()[1][6], kLockMark);
    const int totals[12] = {0,     2667,  5334,  8001, 10668, 13335,
                            20000, 13335, 10668, 8001, 5334,  2667};
    for (int r = 1; r <= 11; ++r) EXPECT_EQ(W()[1][r], totals[r]) << r;
    for (int c = 2; c <= 7; ++c) {
        EXPECT_EQ(W()[c][12], 16668);
        EXPECT_EQ(W()[c][13], 16668);
    }
    EXPECT_TRUE(ProbabilitiesChanged);
    EXPECT_EQ(LockedCells(), 1);  // the temporary marks are gone
}

// The other five faces share 75%, so 15000 each. The combinations are products of the two dice:
// 6.1 is 25000 / 6 = 4167, 1.6 is 15000 / 6 = 2500, and the total 7 is 4167 + 5 x 2500 = 16667.
TEST_F(ProbabilityEditorTest, AFaceWithNothingLockedKeepsPercentageDice) {
    ASSERT_TRUE(SetProbabilityCell(7, 12, 25 * 1000, 0, 36));
    EXPECT_EQ(Flags()[0][0], kPercentageDice);
    for (int c = 2; c <= 6; ++c) EXPECT_EQ(W()[c][12], 15000);
    EXPECT_EQ(W()[7][12], 25000);
    EXPECT_EQ(W()[7][6], 4167);   // 6.1
    EXPECT_EQ(W()[2][6], 2500);   // 1.6
    EXPECT_EQ(W()[1][6], 16667);  // the total 7
    ExpectTotalsAreSums();
}

// One typed number in each display mode, into a combination with nothing else locked.
TEST_F(ProbabilityEditorTest, ConvertsTheTypedNumberByDisplayMode) {
    struct Case {
        std::int32_t mode;
        double typed, n;
        std::int32_t weight;
    };
    // Mode 0 takes a percentage, mode 1 percentage points above fair (2778 + 1000), mode 2 rolls
    // out of n (1/36, or 2/72), and mode 3 rolls out of n above fair (2/36 = 5556). A result below
    // 0 becomes 0.
    const Case cases[] = {
        {0, 5, 36, 5000}, {1, 1, 36, 3778}, {2, 1, 36, 2778},
        {3, 1, 36, 5556}, {0, -5, 36, 0},   {2, 2, 72, 2778},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " typed " << c.typed);
        SetUp();
        UnlockAllCells();
        ProbabilityDisplay = c.mode;
        ASSERT_TRUE(SetProbabilityCell(3, 6, c.typed * 1000, 0, c.n));
        EXPECT_EQ(W()[3][6], c.weight);
        // The 35 other combinations share what is left evenly: after 5000, 95000 / 35 = 2714.
        const int rest = static_cast<int>(std::nearbyint((100000.0 - c.weight) / 35));
        EXPECT_EQ(W()[2][1], rest);
        ExpectTotalsAreSums();
    }
}

TEST_F(ProbabilityEditorTest, RefusalsLeaveTheTableAsItWas) {
    struct Case {
        const char* name;
        std::int32_t mode;
        double n;
        bool locks_first;  // the row's combinations locked before
        bool keeps_lock;
    };
    const Case cases[] = {
        {"every way of the total locked", 0, 36, true, true},
        {"rolls out of 0", 2, 0, false, false},
        {"rolls out of -3", 3, -3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        UnlockAllCells();
        // The locks have to be typed as percentages, so the case's own mode is set only after they
        // are in place.
        ProbabilityDisplay = 0;
        if (c.locks_first) {
            for (int cc = 2; cc <= 4; ++cc) ASSERT_TRUE(SetProbabilityCell(cc, 3, 3000, -1, 36));
        }
        // Cleared after the preparing edits, which set it themselves.
        ProbabilitiesChanged = false;
        const std::int32_t kind = Flags()[0][0];
        auto before = ProbabilityTable[1];
        ProbabilityDisplay = c.mode;
        EXPECT_FALSE(SetProbabilityCell(1, 3, 9 * 1000, 0, c.n));
        for (int cc = 0; cc < 8; ++cc)
            for (int r = 0; r < 14; ++r) EXPECT_EQ(W()[cc][r], before[cc][r]);
        EXPECT_EQ(Flags()[0][0], kind);
        EXPECT_FALSE(ProbabilitiesChanged);
        // Row 3 is the total 4, which has three ways. With all three locked nothing is free to
        // take up a new total, so the total itself counts as locked.
        EXPECT_EQ(ProbabilityCellLocked(1, 3), c.keeps_lock);
    }
}

TEST_F(ProbabilityEditorTest, ACombinationUnderALockedTotalTakesFromItsRow) {
    ASSERT_TRUE(SetProbabilityCell(1, 6, 18000, -1, 36));  // total 7 locked at 18000
    ASSERT_TRUE(SetProbabilityCell(2, 6, 8000, -1, 36));   // 1.6
    EXPECT_EQ(W()[1][6], 18000);
    EXPECT_EQ(W()[2][6], 8000);
    // The locked 18000 less the 8000 of 1.6 leaves 10000 for five combinations. That same 10000 is
    // the most the next edit can get out of the 50000 it asks for.
    for (int c = 3; c <= 7; ++c) EXPECT_EQ(W()[c][6], 2000);
    ExpectTotalsAreSums();
    // More than the locked total leaves is cut down to it.
    ASSERT_TRUE(SetProbabilityCell(3, 6, 50000, -1, 36));
    EXPECT_EQ(W()[3][6], 10000);
}

TEST_F(ProbabilityEditorTest, UnlockAllKeepsTheKindAndActiveToggles) {
    ASSERT_TRUE(SetProbabilityCell(1, 6, 20000, -1, 36));
    UnlockAllCells();
    EXPECT_EQ(LockedCells(), 0);
    // Dropping the locks does not turn the dice back into percentage dice, since the weights they
    // led to are still there.
    EXPECT_EQ(Flags()[0][0], kFreeFormDice);
    EXPECT_TRUE(NoCombinationLocked());
    const bool active = ProbabilityActive;
    ToggleProbabilityActive();
    EXPECT_NE(ProbabilityActive, active);
    ToggleProbabilityActive();
    EXPECT_EQ(ProbabilityActive, active);
}

struct AxisCase {
    const char* name;
    double e1;
    int axis1;
    double e2;
    int axis2;
    // Element 0 is unused, so a face is its own index.
    int face1[7];  // die 1, faces 1..6
    int combination_3_4;
};

class AxisTest : public ProbabilityEditorTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(AxisTest, WeighsTheDiceAboutTheirAxis) {
    const AxisCase& c = GetParam();
    ComputeAxisDice(c.e1, c.axis1, c.e2, c.axis2);
    for (int f = 1; f <= 6; ++f) EXPECT_EQ(W()[f + 1][12], c.face1[f]) << "face " << f;
    EXPECT_EQ(W()[4][6], c.combination_3_4);
    EXPECT_EQ(Flags()[0][0], kPercentageDice);
    EXPECT_EQ(LockedCells(), 4);
    // Axis 0 runs through faces 1 and 6, axis 1 through 2 and 5, axis 2 through 3 and 4. Opposite
    // faces add up to 7, so their columns add up to 9, and the two locked on each die make the
    // four locks above.
    const int first1 = 2 + c.axis1, first2 = 2 + c.axis2;
    EXPECT_EQ(Flags()[first1][12], kLockMark);
    EXPECT_EQ(Flags()[9 - first1][12], kLockMark);
    EXPECT_EQ(Flags()[first2][13], kLockMark);
    EXPECT_EQ(Flags()[9 - first2][13], kLockMark);
    EXPECT_TRUE(ProbabilitiesChanged);
    ExpectTotalsAreSums();
}

// An effect of 25% takes a quarter off the two axis faces, 16667 to 12500, and the other four
// share 75000, 18750 each; 3.4 is then 18750 / 6 = 3125. In the fair case the four share 66666,
// and 16666.5 stands as 16666.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisTest,
    ::testing::Values(
        AxisCase{"Fair", 0, 0, 0, 0, {0, 16667, 16666, 16666, 16666, 16666, 16667}, 2778},
        AxisCase{
            "Die1At25About16", 25, 0, 0, 0, {0, 12500, 18750, 18750, 18750, 18750, 12500}, 3125},
        AxisCase{"Die1At100About34", 100, 2, 0, 0, {0, 25000, 25000, 0, 0, 25000, 25000}, 0},
        // Above 100 counts as 100.
        AxisCase{"Die1At150About34", 150, 2, 0, 0, {0, 25000, 25000, 0, 0, 25000, 25000}, 0},
        AxisCase{"BothAt100About16", 100, 0, 100, 0, {0, 0, 25000, 25000, 25000, 25000, 0}, 6250}),
    [](const ::testing::TestParamInfo<AxisCase>& case_info) { return case_info.param.name; });

// Four faces are left on each die at 25%, so each combination of them weighs 6250, and four of
// those make a 7.
TEST_F(ProbabilityEditorTest, BothDiceAt100AboutOneSixLeaveOnlyTheMiddleFaces) {
    ComputeAxisDice(100, 0, 100, 0);
    EXPECT_EQ(W()[1][6], 25000);  // the total 7: 2.5, 3.4, 4.3, 5.2
    EXPECT_EQ(W()[2][1], 0);      // 1.1
}

}  // namespace
}  // namespace marlowen

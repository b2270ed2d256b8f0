// The statistics over a sessions log: the worked example, the histogram's buckets, the
// median found by refining, the mode, the band and the markers.
#include "stats/logs/sessions_stats.h"

#include <random>

#include "game/table_fixture.h"
#include "stats/logs/sessions_log.h"

namespace marlowen::testing {
namespace {

constexpr std::int32_t kNegative = 0x0000C0;

// The fixture writes a real binary log and runs the statistics over it. A run answers partly in
// its returned result and partly in shared globals such as SessionsHistogram, SessionsBand and
// SessionsMeanBucket, so those must be checked before the next run replaces them.
class SessionsStats : public TableTest {
  protected:
    // A log of sessions whose net (field 8) and field 0 are the values.
    std::string Log(const std::vector<double>& nets) {
        // The header carries the session count, so it has to match the number of records appended
        // below; an empty list leaves a log that is a header alone.
        std::string bytes = SessionsHeaderBytes(static_cast<std::int32_t>(nets.size()));
        for (double v : nets) {
            SessionRecord r{};
            r[0] = r[8] = M(v);
            // A fixed 100 per session makes the expected handle easy to derive: four included
            // sessions give 400.
            r[5] = Money::Units(100);
            bytes += SessionRecordBytes(r);
        }
        const std::string path = AppPath + "ann.slg";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a run opens the path. Each call overwrites the same file.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    SessionsRunResult Run(const std::vector<double>& nets, std::int32_t statistic = 8) {
        SessionsRunInput in;
        in.path = Log(nets);
        in.statistic = statistic;
        in.negative_colour = kNegative;
        return RunSessionsStatistics(in, true);
    }
    // Row 0 holds the session count of each bucket, stored as Money; row 3 holds the marker
    // colours as raw values.
    Money Bucket(int k) const { return SessionsHistogram[0][static_cast<std::size_t>(k)]; }
};

TEST_F(SessionsStats, TheWorkedExample) {
    const SessionsRunResult r = Run({10, -5, 0, 25});
    ASSERT_EQ(r.outcome, SessionsRunResult::Outcome::Done);
    EXPECT_EQ(r.won, Money::Units(2));
    EXPECT_EQ(r.even, Money::Units(1));
    EXPECT_EQ(r.lost, Money::Units(1));
    EXPECT_EQ(r.count, Money::Units(4));
    EXPECT_EQ(r.n, Money::Units(4));
    EXPECT_EQ(r.sum, Money::Units(30));
    EXPECT_EQ(r.mean, M(7.5));
    EXPECT_EQ(r.high, Money::Units(25));
    EXPECT_EQ(r.low, Money::Units(-5));
    EXPECT_EQ(r.range, Money::Units(30));
    EXPECT_DOUBLE_EQ(r.mid, 10);
    // The squared deviations 6.25, 156.25, 56.25 and 306.25 add up to 525, and the division is by
    // n = 4, not n - 1.
    EXPECT_DOUBLE_EQ(r.variance, 131.25);
    EXPECT_EQ(r.sd, M(11.4564));
    EXPECT_EQ(r.skew, M(0.4988));
    // 7.0478 / 4 - 3 is -1.23805 in decimal but a hair below it in the double the steps
    // give, which rounds to -1.2381 as the window rounds every figure.
    EXPECT_EQ(r.kurtosis, M(-1.2381));
    EXPECT_EQ(r.net, Money::Units(30));
    // A bucket is the share of the range times 524: -5 gives 0, 0 gives 5 / 30 x 524 = 87.3, 10
    // gives 262 and 25 gives 524.
    for (int k : {0, 87, 262, 524}) EXPECT_EQ(Bucket(k), Money::Units(1)) << k;
    // With four sessions the middle two are 0 and 10, so the median is their average and is
    // flagged as such.
    EXPECT_EQ(r.median, Money::Units(5));
    EXPECT_TRUE(r.median_averaged);
    // Each bar holds one session, so the tie goes to the lowest.
    EXPECT_EQ(r.mode_low, Money::Units(-5));
    EXPECT_EQ(r.mode_high, Money::Units(-5));
    EXPECT_EQ(r.tallest, Money::Units(1));
    EXPECT_EQ(SessionsBand.value[0], "-5");
    EXPECT_EQ(SessionsBand.value[1], "25");
    EXPECT_EQ(r.in_band, 4);
    EXPECT_EQ(SessionsMeanBucket, 218);  // 12.5 / 30 of 524
    EXPECT_EQ(SessionsHistogram[3][218], Money::FromRaw(kSessionsBlue));
}

TEST_F(SessionsStats, EdgeCasesOfTheRun) {
    // clang-format off
    struct {
        // The rows cover a single session, an even count with different middles, an even count
        // with equal middles (2 and 2, so not averaged), a zero range and a negative mean.
        std::vector<double> nets;
        double mean, median; bool averaged; double mode_low, mode_high, sd;
        std::int32_t mean_bucket, in_band;
    } cases[] = {
        {{12.5},           12.5, 12.5, false, 12.5, 12.5, 0, 262, 1},
        {{10, 20},         15,   15,   true,  10,   10,   5, 262, 2},
        {{1, 2, 2, 3},     2,    2,    false, 2,    2,    0.7071, 262, 4},
        {{4, 4, 4},        4,    4,    false, 4,    4,    0, 262, 3},
        {{-3, -1},         -2,   -2,   true,  -3,   -3,   1, 262, 2},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The trace reads the first net, so a row needs at least one session; the empty log has
        // its own test.
        SCOPED_TRACE(::testing::Message() << c.nets.size() << " sessions from " << c.nets[0]);
        const SessionsRunResult r = Run(c.nets);
        ASSERT_EQ(r.outcome, SessionsRunResult::Outcome::Done);
        EXPECT_EQ(r.mean, M(c.mean));
        EXPECT_EQ(r.median, M(c.median));
        EXPECT_EQ(r.median_averaged, c.averaged);
        EXPECT_EQ(r.mode_low, M(c.mode_low));
        EXPECT_EQ(r.mode_high, M(c.mode_high));
        EXPECT_EQ(r.sd, M(c.sd));
        EXPECT_EQ(SessionsMeanBucket, c.mean_bucket);
        EXPECT_EQ(r.in_band, c.in_band);
        // Skew and kurtosis divide by powers of the deviation, so a zero deviation has to give
        // zeros instead.
        if (r.sd.IsZero()) {
            EXPECT_EQ(r.skew, Money());
            EXPECT_EQ(r.kurtosis, Money());
            EXPECT_EQ(SessionsBand.sd[0], "0");
        }
        if (r.range.IsZero()) {
            // With one distinct value the bar stands in the middle bucket, 262, yet the sliders
            // still span the whole histogram.
            EXPECT_EQ(SessionsSliderX[0], 0.f);
            EXPECT_EQ(SessionsSliderX[1], 524.f);
        }
    }
}

// An empty log is a completed run whose band texts read "0", not blank; only an absent file gives
// NoLog.
TEST_F(SessionsStats, AnEmptyLogGivesZerosAndAMissingLogNothing) {
    const SessionsRunResult r = Run({});
    ASSERT_EQ(r.outcome, SessionsRunResult::Outcome::Done);
    EXPECT_EQ(r.count, Money());
    EXPECT_EQ(r.n, Money());
    EXPECT_EQ(r.tallest, Money());
    EXPECT_EQ(SessionsBand.value[0], "0");
    EXPECT_EQ(SessionsBand.value[1], "0");
    EXPECT_EQ(SessionsBand.sd[0], "0");
    EXPECT_EQ(SessionsBand.sd[1], "0");
    SessionsRunInput missing;
    missing.path = AppPath + "nobody.slg";
    EXPECT_EQ(RunSessionsStatistics(missing, true).outcome, SessionsRunResult::Outcome::NoLog);
}

// The refinement finds the exact middle whatever the values, with no sort: compared
// with a sort over random logs whose middle values crowd into one bucket.
TEST_F(SessionsStats, TheRefinedMedianIsTheSortedMiddle) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(20261216);
    for (int round = 0; round < 12; ++round) {
        // The counts run 3, 10, 17 up to 80, alternating odd and even so that both median rules
        // are tried.
        const int n = 3 + round * 7;
        std::vector<double> nets;
        std::uniform_int_distribution<int> near(0, 30);
        for (int i = 0; i < n; ++i) nets.push_back(1000 + near(random) * 0.0001);
        // The range becomes about 101000, or some 193 per bucket, while the other values differ by
        // 0.003 at most, so bucket counts alone cannot tell them apart.
        nets[0] = -100000;  // one far value: every other lands in a few buckets
        const SessionsRunResult r = Run(nets);
        std::vector<Money> sorted;
        for (double v : nets) sorted.push_back(M(v));
        std::sort(sorted.begin(), sorted.end());
        // For an odd n both indexes are the same; for n = 10 they are 4 and 5.
        const Money a = sorted[static_cast<std::size_t>((n - 1) / 2)];
        const Money b = sorted[static_cast<std::size_t>(n / 2)];
        const Money want = n % 2 ? b : M((a.ToDouble() + b.ToDouble()) / 2);
        EXPECT_EQ(r.median, want) << n;
        const bool differ = n % 2 == 0 && a != b;
        EXPECT_EQ(r.median_averaged, differ) << n;
    }
}

// The table also fixes the special results: 262 when low and high are equal, and, with the outside
// flag set, 525 below the range and 526 above it.
TEST_F(SessionsStats, TheBucketRuleRoundsTheWrittenPositionHalfToEven) {
    // clang-format off
    struct { double x, lo, hi; bool outside; std::int32_t k; } cases[] = {
        {5,    5, 5,  false, 262},
        {0,    0, 10, false, 0},
        {10,   0, 10, false, 524},
        {5,    0, 10, false, 262},
        {0.05, 0, 524, false, 0},   // 0.05: nearest is 0
        {1.5,  0, 524, false, 2},   // an exact half goes to the even neighbour
        {2.5,  0, 524, false, 2},
        {-1,   0, 10, true,  525},
        {11,   0, 10, true,  526},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(SessionsBucketOf(M(c.x), M(c.lo), M(c.hi), c.outside), c.k) << c.x;
}

TEST_F(SessionsStats, TheModeIsTheTallestBarTheLowestOnATie) {
    // Bar width 105: five bars; two bars of two sessions each, the lower one wins.
    SessionsBarWidth = 105;
    // The range is 524, so each value is its own bucket number. The bar 0..104 holds three
    // sessions and 210..314 two; the mode's ends are the smallest and largest sessions in the bar,
    // 0 and 2, not the bar's edges.
    const SessionsRunResult r = Run({0, 1, 2, 300, 301, 524});
    EXPECT_EQ(r.tallest, Money::Units(3));  // 0, 1, 2 share the first bar
    EXPECT_EQ(r.mode_low, Money::Units(0));
    EXPECT_EQ(r.mode_high, Money::Units(2));
    SessionsBarWidth = 1;
    // Here 0 and 300 tie with two sessions each, and the lower is taken.
    const SessionsRunResult fine = Run({0, 0, 300, 300, 524});
    EXPECT_EQ(fine.tallest, Money::Units(2));
    EXPECT_EQ(fine.mode_low, Money::Units(0));
}

// A filled value box sets its end of the band, a deviation box alone sets it as mean + deviations
// x sd (7.5 - 10 = -2.5), and blank boxes at the upper end give High. In the last row 15 and 0 are
// crossed, so sessions at or below 0 or at or above 15 count, which is all four.
TEST_F(SessionsStats, TheBandFromTheBoxes) {
    // clang-format off
    struct {
        const char* v0; const char* sd0; const char* v1; const char* sd1;
        const char* want_v0; const char* want_sd0; const char* want_v1; std::int32_t in_band;
    } cases[] = {
        {"",    "-1", "",   "1",  "-2.5", "-1",    "17.5", 4},   // mean 7.5, sd 10
        {"100", "",   "",   "",   "17.5", "1",     "17.5", 2},   // pulled back to High
        {"-50", "",   "0",  "",   "-2.5", "-1",    "0",    2},   // pulled back to Low
        {"15",  "",   "0",  "",   "15",   "0.75",  "0",    4},   // the ends crossed: outside the gap
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v0);
        SessionsRunInput in;
        in.path = Log({-2.5, -2.5, 17.5, 17.5});
        // The run writes the completed band back into this global, so it is filled afresh for each
        // row, before the run.
        SessionsBand = {{c.v0, c.v1}, {c.sd0, c.sd1}};
        // False makes the run take the band from the boxes; the runs passing true get the band
        // from Low to High.
        const SessionsRunResult r = RunSessionsStatistics(in, false);
        ASSERT_EQ(r.sd, Money::Units(10));
        EXPECT_EQ(SessionsBand.value[0], c.want_v0);
        EXPECT_EQ(SessionsBand.sd[0], c.want_sd0);
        EXPECT_EQ(SessionsBand.value[1], c.want_v1);
        EXPECT_EQ(r.in_band, c.in_band);
    }
}

TEST_F(SessionsStats, TheOutcomesCountEverySessionAndTheBoxesChooseTheIncludedOnes) {
    SessionsBreakLow = Money::Units(-1);
    SessionsBreakHigh = Money::Units(1);
    SessionsRunInput in;
    in.path = Log({-2, -1, 0, 1, 2, 3});
    // Leaving out the won sessions changes n, the sum and the figures built on them, but not the
    // outcome counts: 2 and 3 are still counted as won.
    in.include[0] = false;  // no won sessions
    const SessionsRunResult r = RunSessionsStatistics(in, true);
    EXPECT_EQ(r.won, Money::Units(2));
    EXPECT_EQ(r.even, Money::Units(3));  // the break-points themselves are broke-even
    EXPECT_EQ(r.lost, Money::Units(1));
    EXPECT_EQ(r.n, Money::Units(4));
    EXPECT_EQ(r.sum, Money::Units(-2));
    EXPECT_EQ(r.handle, Money::Units(400));
    // The sum over the handle as a percentage: -2 / 400 is -0.5%.
    EXPECT_EQ(r.advantage, M(-0.5));
}

// Each pair has a deviation of 1 and a range of 2, so the mean falls in bucket 262 and one
// deviation either side in 0 and 524. The means 2, 0 and -2 select the three colours.
TEST_F(SessionsStats, MarkersAtEveryWholeDeviationInTheMeansColour) {
    // clang-format off
    struct { std::vector<double> nets; std::int32_t colour; } cases[] = {
        {{1, 3},   kSessionsBlue},
        {{-1, 1},  kSessionsDarkGrey},
        {{-3, -1}, kNegative},
    };
    // clang-format on
    for (const auto& c : cases) {
        Run(c.nets);
        EXPECT_EQ(SessionsHistogram[3][262], Money::FromRaw(c.colour)) << c.nets[0];
        // One deviation either side is the two ends.
        EXPECT_EQ(SessionsHistogram[3][0], Money::FromRaw(kSessionsDarkGrey));
        EXPECT_EQ(SessionsHistogram[3][524], Money::FromRaw(kSessionsDarkGrey));
    }
}

TEST_F(SessionsStats, AFigureBeyondMoneyFailsTheRunAndEmptiesTheHistogram) {
    SessionsRunInput in;
    std::string bytes = SessionsHeaderBytes(2);
    SessionRecord r{};
    // One such value fits in Money, but the sum of two does not, which makes the run fail.
    r[8] = Money::Max();
    bytes += SessionRecordBytes(r) + SessionRecordBytes(r);
    in.path = AppPath + "big.slg";
    std::ofstream(in.path, std::ios::binary) << bytes;
    const SessionsRunResult result = RunSessionsStatistics(in, true);
    EXPECT_EQ(result.outcome, SessionsRunResult::Outcome::Failed);
    // A failed run must leave no counts behind that could be drawn as a result.
    for (int k = 0; k < kSessionsBuckets; ++k) EXPECT_TRUE(Bucket(k).IsZero());
}

TEST_F(SessionsStats, ACancelledRunStopsAtTheNextBlock) {
    SessionsRunInput in;
    // The log has to be long enough for progress to be called at least twice, or the run would
    // finish before it could be cancelled.
    in.path = Log(std::vector<double>(10000, 1.0));
    int calls = 0;
    // The first call returns true and the second false; a final count of exactly 2 shows that the
    // run neither ignored the refusal nor called again after it.
    in.progress = [&](double) { return ++calls < 2; };
    EXPECT_EQ(RunSessionsStatistics(in, true).outcome, SessionsRunResult::Outcome::Cancelled);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace marlowen::testing

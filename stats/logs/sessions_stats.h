#pragma once
// The statistics of one player's sessions log over one of its 32 figures: the outcome
// counts, the sum, mean, median, mode, spread and shape, the 525-bucket histogram with
// its band and markers. The log is never held in memory: each pass reads it record by
// record, and the median is found by refining the histogram, not by sorting.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "base/money.h"

namespace marlowen {

inline constexpr int kSessionsBuckets = 525;
inline constexpr int kSessionsMiddleBucket = 262;
inline constexpr std::int32_t kSessionsBlue = 255 * 65536;
inline constexpr std::int32_t kSessionsDarkGrey = 128 + 128 * 256 + 128 * 65536;

// Per bucket: 0 sessions in it, 1 its lowest value, 2 its highest, 3 the colour of a
// marker line through it (an RGB value, 0 none).
using SessionsBucketTable = std::array<std::array<Money, kSessionsBuckets + 2>, 4>;

extern SessionsBucketTable SessionsHistogram;
extern std::int32_t SessionsMeanBucket;
extern float SessionsSliderX[2];
extern std::int32_t SessionsBarWidth;  // 1, 5, 25 or 105 buckets a bar
extern Money SessionsIncludedCount;
extern Money SessionsBreakLow;
extern Money SessionsBreakHigh;
// The band's four boxes: the value and the standard-deviation count of each end.
struct SessionsBandBoxes {
    std::string value[2];
    std::string sd[2];
};
extern SessionsBandBoxes SessionsBand;

// The bucket of x in [lo, hi]; with `outside`, 525 below lo and 526 above hi.
std::int32_t SessionsBucketOf(Money x, Money lo, Money hi, bool outside = false);
void AddToSessionsHistogram(SessionsBucketTable& table, std::int32_t k, Money x);
// The number a box's text begins with (blanks ignored; 0 when none).
double SessionsBoxValue(const std::string& text);
void FillSessionsBand(Money low, Money high, Money mean, Money sd);
// What the boxes of a band end read with its slider at position p (in buckets): the value
// there (the lowest session of the bucket for the left end, the highest for the right,
// the interpolated value in an empty bucket) and its count of standard deviations.
struct SessionsSliderBoxes {
    std::string value, sd;
};
SessionsSliderBoxes SessionsSliderReadout(int end, double p, Money low, Money range, Money mean,
                                          Money sd);
// The sessions between the two sliders (the two tails when the left one lies right of the
// right one), from the bucket counts.
std::int32_t SessionsBetweenSliders();
bool SessionsInBand(Money x);
struct SessionsMode {
    Money tallest, low, high;
};
SessionsMode FindSessionsMode(std::int32_t bar_width);
// `negative` is the colour of a negative mean's marker.
void PlaceSessionsMarkers(Money low, Money high, Money range, Money mean, Money sd, Money n,
                          std::int32_t negative);

struct SessionsRunInput {
    std::string path;
    std::int32_t statistic = 8;            // the field 0..31
    bool include[3] = {true, true, true};  // won, broke-even, lost
    std::int32_t negative_colour = 0;
    // Called now and then with the share done; false cancels the run.
    std::function<bool(double)> progress;
};

struct SessionsRunResult {
    enum class Outcome { Done, NoLog, Failed, Cancelled } outcome = Outcome::Done;
    std::string error;  // what failed
    Money won, even, lost, count;
    Money n;
    Money sum, mean, median, mode_low, mode_high, high, low, range, sd, skew, kurtosis;
    Money net, handle, advantage, tallest;
    bool median_averaged = false;
    double mid = 0, variance = 0;
    std::int32_t in_band = 0;
};

// The run over the log; the module state above holds its histogram, band and markers.
// With `reset_band` the band boxes are emptied first (the band becomes Low..High).
SessionsRunResult RunSessionsStatistics(const SessionsRunInput& input, bool reset_band);

// The median of the values the source visits again at each call (n of them).
struct SessionsMedian {
    Money value;
    bool averaged = false;
};
using SessionsSource = std::function<bool(const std::function<void(Money)>&)>;
SessionsMedian FindSessionsMedian(Money n, const SessionsSource& source);

void ResetSessionsStatsState();

}  // namespace marlowen

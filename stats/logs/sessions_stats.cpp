/*
 * Works out the statistics of one field of a sessions log and the 525-bucket histogram drawn from
 * them. RunSessionsStatistics reads the log in several passes, each of which needs figures of the
 * ones before: the buckets need the extremes, the deviation the mean, the median the filled
 * buckets, and the count within the band the mean and deviation. The figures go into the returned
 * result, while the histogram, band, markers and sliders stay in shared variables that the slider
 * functions read afterwards. A helper that meets an overflow throws, and the run turns that into a
 * failed outcome.
 */
#include "stats/logs/sessions_stats.h"

#include <algorithm>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/numbers.h"
#include "game/seats.h"  // PlainAmountText
#include "stats/logs/sessions_log.h"

namespace marlowen {

// Each bucket has a count in column 0, kept as whole money units, its lowest and highest value in
// columns 1 and 2, and a marker colour in column 3. Two more buckets after the 525 take values
// below and above the range.
SessionsBucketTable SessionsHistogram;
std::int32_t SessionsMeanBucket;
// Slider positions in buckets, from 0 to 524 and not always whole; the first may lie beyond the
// second, which selects the two outer parts.
float SessionsSliderX[2];
std::int32_t SessionsBarWidth;
Money SessionsIncludedCount;
// A session whose field 8 lies between these two, limits included, counts as even; below is lost
// and above is won.
Money SessionsBreakLow;
Money SessionsBreakHigh;
SessionsBandBoxes SessionsBand;

namespace {

// A figure beyond the range of money, or a log that cannot be read: the run stops. It
// never leaves this file.
struct RunFailure {
    std::string what;
};

Money ToMoney(double v) {
    const auto m = Money::FromDouble(v);
    if (!m) throw RunFailure{"Overflow"};
    return *m;
}

// A moment the run computes (mean, deviation, skew and kurtosis and their terms, the
// advantage), rounded to money as the window rounds the figures it shows: the double
// itself to the nearest ten-thousandth, a half upwards. Its shortest decimal may be a tie
// the double is not: -1.23805 stands for -1.2380500000000000948..., which rounds to
// -1.2381. (The median's midpoint of two amounts is a true decimal half: ToMoney's half to
// even.)
Money FigureMoney(double v) {
    if (!std::isfinite(v)) throw RunFailure{"Overflow"};
    return ToMoney(std::floor(v * 10000.0 + 0.5) / 10000.0);
}

// The checked sum ends the run at the limit of money instead of going on with a wrong total.
Money Add(Money a, Money b) {
    const auto m = CheckedAdd(a, b);
    if (!m) throw RunFailure{"Overflow"};
    return *m;
}

Money Sub(Money a, Money b) {
    const auto m = CheckedSub(a, b);
    if (!m) throw RunFailure{"Overflow"};
    return *m;
}

// A position written with 15 significant digits and read back as the nearest whole
// number, an exact half to the even one: 261.99999999999997 is bucket 262.
std::int32_t RoundedPosition(double t) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", t);
    const double read = std::strtod(text, nullptr);
    // The rounding mode is set for this one call, so that the bucket does not depend on the mode
    // in force, and is put back before the check that may throw.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(read);
    std::fesetround(mode);
    // Written as a negated range test so that NaN, for which every comparison is false, is refused
    // too; it also keeps the conversion to 32 bits within range.
    if (!(r > -1e9 && r < 1e9)) throw RunFailure{"Overflow"};
    return static_cast<std::int32_t>(r);
}

// Puts lo at 0 and hi at 524: in a range from 0 to 100 the value 25 lies at 131. The range must
// not be zero.
double Position(Money x, Money lo, Money range) {
    return Sub(x, lo).ToDouble() / range.ToDouble() * 524.0;
}

std::string SdText(Money value, Money mean, Money sd) {
    // Without a spread there is no distance to measure, and the division below would be by zero.
    // Otherwise a value of 150 with mean 100 and deviation 20 reads "2.5".
    if (sd <= Money()) return "0";
    const double count = Sub(value, mean).ToDouble() / sd.ToDouble();
    // A whole count reads as the default boxes do ("1", not "1.").
    std::string text = FormatPattern(count, "0.########;-0.########;0");
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

Money BoxMoney(const std::string& text) {
    return ToMoney(SessionsBoxValue(text));
}

// The walk of step 2 of the median over one table's buckets 0..524.
struct MedianWalk {
    // The middle's place among the sorted values, counted from 1; it ends in .5 for an even number
    // of values. cum counts the values up to the current bucket, and prev_high is the highest
    // value of the last filled bucket passed.
    double pos = 0;
    std::int64_t cum = 0;
    Money prev_high;
    bool found = false;
    SessionsMedian result;
    Money lo, hi;  // the range to refine when not found

    void Walk(const SessionsBucketTable& t) {
        for (int k = 0; k < kSessionsBuckets; ++k) {
            const std::int64_t count = t[0][static_cast<std::size_t>(k)].WholeUnits();
            const Money low = t[1][static_cast<std::size_t>(k)];
            const Money high = t[2][static_cast<std::size_t>(k)];
            cum += count;
            if (static_cast<double>(cum) < pos) {
                if (count > 0) prev_high = high;
                continue;
            }
            const std::int64_t first = cum - count + 1;
            // The bucket holds places first to cum. If it starts at or before the middle, the
            // median lies inside it, and a bucket with a single value gives it at once.
            if (static_cast<double>(first) <= pos) {
                if (low == high) {
                    result = {low, false};
                    found = true;
                } else {
                    lo = low;
                    hi = high;
                    // Taken out again because the next table splits this same bucket; cum must
                    // then hold just the values before it.
                    cum -= count;
                }
            } else {
                // The middle falls between two buckets, which happens only for an even count. With
                // values 5, 10, 20 and 30 in buckets of their own, pos is 2.5, the third bucket
                // starts at place 3, and the median is (20 + 10) / 2 = 15.
                result = {ToMoney((low.ToDouble() + prev_high.ToDouble()) / 2.0), true};
                found = true;
            }
            return;
        }
        // The counts ran out before the middle: the source gave fewer values than n.
        throw RunFailure{"Subscript out of range"};
    }
};

}  // namespace

std::int32_t SessionsBucketOf(Money x, Money lo, Money hi, bool outside) {
    // Equal limits would make the range zero, so a log with one single value fills the middle
    // bucket.
    if (lo == hi) return kSessionsMiddleBucket;
    // The two extremes get the end buckets directly and do not depend on the rounding of a
    // quotient.
    if (x == lo) return 0;
    if (x == hi) return kSessionsBuckets - 1;
    // Used by the median's refining passes, whose range covers one bucket only; the main
    // histogram's limits are the extremes themselves, so nothing lies outside them.
    if (outside && x < lo) return kSessionsBuckets;
    if (outside && x > hi) return kSessionsBuckets + 1;
    return RoundedPosition(std::fabs(Position(x, lo, Sub(hi, lo))));
}

void AddToSessionsHistogram(SessionsBucketTable& table, std::int32_t k, Money x) {
    if (k < 0 || k >= kSessionsBuckets + 2) throw RunFailure{"Subscript out of range"};
    const auto b = static_cast<std::size_t>(k);
    // The zeros in an empty bucket are not values, so its first value sets both limits: 5 gives a
    // low of 5 and a high of 5, where a plain comparison would keep the low at 0.
    const bool empty = table[0][b].IsZero();
    if (empty || x < table[1][b]) table[1][b] = x;
    if (empty || x > table[2][b]) table[2][b] = x;
    table[0][b] += Money::Units(1);
}

// Reads the number at the start of a text, skipping leading blanks and thousands commas and
// stopping at the first character that does not fit: "-1,234.50 x" gives -1234.5. A text without a
// digit gives 0.
double SessionsBoxValue(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    std::string number;
    if (text[i] == '-' || text[i] == '+') number += text[i++];
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else if (c != ',') {
            break;
        }
    }
    return digits ? std::strtod(number.c_str(), nullptr) : 0;
}

void FillSessionsBand(Money low, Money high, Money mean, Money sd) {
    SessionsBandBoxes& b = SessionsBand;
    // The order of the steps matters. An end with both boxes empty takes the extreme value, then
    // an end with only a deviation count gets its value, and last the missing counts are worked
    // out from the values.
    if (b.value[0].empty() && b.sd[0].empty()) b.value[0] = PlainAmountText(low);
    if (b.value[1].empty() && b.sd[1].empty()) b.value[1] = PlainAmountText(high);
    // With mean 100, deviation 20 and a count of -1.5 the value becomes 70.
    for (int end = 0; end < 2; ++end)
        if (b.value[end].empty())
            b.value[end] =
                PlainAmountText(Add(mean, ToMoney(sd.ToDouble() * SessionsBoxValue(b.sd[end]))));
    for (int end = 0; end < 2; ++end)
        if (b.sd[end].empty()) b.sd[end] = SdText(BoxMoney(b.value[end]), mean, sd);
    // A value beyond the extremes is drawn back to the nearest one, and its count is worked out
    // again so that the two boxes agree.
    for (int end = 0; end < 2; ++end) {
        if (SessionsBoxValue(b.value[end]) < low.ToDouble()) {
            b.value[end] = PlainAmountText(low);
            b.sd[end] = SdText(low, mean, sd);
        }
        if (SessionsBoxValue(b.value[end]) > high.ToDouble()) {
            b.value[end] = PlainAmountText(high);
            b.sd[end] = SdText(high, mean, sd);
        }
    }
}

namespace {

// A slider's bucket: its position to the nearest whole bucket, a half to the even one.
std::size_t SliderBucket(double p) {
    const double r = std::nearbyint(std::clamp(p, 0.0, 524.0));
    return static_cast<std::size_t>(r);
}

}  // namespace

SessionsSliderBoxes SessionsSliderReadout(int end, double p, Money low, Money range, Money mean,
                                          Money sd) {
    SessionsSliderBoxes boxes;
    try {
        // The value by position alone: with low 0 and range 1000, position 131 gives 250.
        Money value = Add(low, ToMoney(range.ToDouble() * (p / 524.0)));
        const std::size_t i = SliderBucket(p);
        // In a bucket with sessions the readout takes a value that occurs, the lowest for the
        // first slider and the highest for the second, so that a band with sliders in order
        // includes the whole of both end buckets.
        if (SessionsHistogram[0][i] >= Money::Units(1))
            value = SessionsHistogram[end == 0 ? 1 : 2][i];
        boxes.value = PlainAmountText(value);
        boxes.sd = SdText(value, mean, sd);
    } catch (const RunFailure&) {
        // This function is also used outside a run, where nothing would catch the failure, so an
        // overflow gives the low end.
        boxes.value = PlainAmountText(low);
        boxes.sd = "0";
    }
    return boxes;
}

std::int32_t SessionsBetweenSliders() {
    const std::size_t i0 = SliderBucket(SessionsSliderX[0]), i1 = SliderBucket(SessionsSliderX[1]);
    std::int64_t n = 0;
    auto sum = [&n](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k <= to; ++k) n += SessionsHistogram[0][k].WholeUnits();
    };
    if (i0 <= i1) {
        sum(i0, i1);
    } else {
        // Crossed sliders count both outer parts: with 400 and 100 these are buckets 400 to 524
        // and 0 to 100.
        sum(i0, kSessionsBuckets - 1);
        sum(0, i1);
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(n, INT32_MAX));
}

bool SessionsInBand(Money x) {
    const double l = SessionsBoxValue(SessionsBand.value[0]);
    const double u = SessionsBoxValue(SessionsBand.value[1]);
    const double v = x.ToDouble();
    // Both ends belong to the band. With the ends crossed, at 100 and -100, a value is in when it
    // is at least 100 or at most -100.
    return u >= l ? (l <= v && v <= u) : (v >= l || v <= u);
}

SessionsMode FindSessionsMode(std::int32_t bar_width) {
    SessionsMode mode;
    if (bar_width < 1) bar_width = 1;
    for (int g = 0; g < kSessionsBuckets; g += bar_width) {
        Money count, bar_low, bar_high;
        bool any = false;
        // Bars are put together from bucket 0 in the same steps as on the printed histogram, the
        // last one cut off at bucket 524.
        for (int k = g; k < g + bar_width && k < kSessionsBuckets; ++k) {
            const auto b = static_cast<std::size_t>(k);
            if (SessionsHistogram[0][b].IsZero()) continue;
            count += SessionsHistogram[0][b];
            if (!any || SessionsHistogram[1][b] < bar_low) bar_low = SessionsHistogram[1][b];
            if (!any || SessionsHistogram[2][b] > bar_high) bar_high = SessionsHistogram[2][b];
            any = true;
        }
        // Strictly greater, so among bars of equal height the leftmost is the mode; without any
        // sessions the mode stays as constructed.
        if (count > mode.tallest) mode = {count, bar_low, bar_high};
    }
    return mode;
}

void PlaceSessionsMarkers(Money low, Money high, Money range, Money mean, Money sd, Money n,
                          std::int32_t negative) {
    for (int end = 0; end < 2; ++end) {
        // The sliders are placed even when no session is included; a zero range puts them at the
        // two ends, 0 and 524.
        SessionsSliderX[end] = range <= Money()
                                   ? static_cast<float>(end * 524)
                                   : static_cast<float>(std::fabs(
                                         Position(BoxMoney(SessionsBand.value[end]), low, range)));
    }
    if (n <= Money()) return;
    SessionsMeanBucket = low == high ? kSessionsMiddleBucket
                                     : RoundedPosition(std::fabs(Position(mean, low, range)));
    auto& colours = SessionsHistogram[3];
    const std::int32_t mean_colour = mean > Money()    ? kSessionsBlue
                                     : mean == Money() ? kSessionsDarkGrey
                                                       : negative;
    colours[static_cast<std::size_t>(SessionsMeanBucket)] = Money::FromRaw(mean_colour);
    // A deviation of zero would add nothing at each step, and the loops below would never leave
    // the graph.
    if (sd <= Money() || range <= Money()) return;
    // Marks each whole deviation above the mean until one falls past the last bucket; the loop
    // after it does the same downwards.
    for (int j = 1;; ++j) {
        const std::int32_t k =
            RoundedPosition(Sub(Add(mean, sd * j), low).ToDouble() / range.ToDouble() * 524.0);
        if (k >= kSessionsBuckets) break;
        if (k >= 0) colours[static_cast<std::size_t>(k)] = Money::FromRaw(kSessionsDarkGrey);
    }
    for (int j = 1;; ++j) {
        const std::int32_t k =
            RoundedPosition(Sub(Sub(mean, sd * j), low).ToDouble() / range.ToDouble() * 524.0);
        if (k < 0) break;
        if (k < kSessionsBuckets)
            colours[static_cast<std::size_t>(k)] = Money::FromRaw(kSessionsDarkGrey);
    }
}

SessionsMedian FindSessionsMedian(Money n, const SessionsSource& source) {
    MedianWalk walk;
    const std::int64_t count = n.WholeUnits();
    // Five values give place 3, four give 2.5, halfway between the second and the third.
    walk.pos = count % 2 == 1 ? static_cast<double>(count + 1) / 2.0
                              : static_cast<double>(count) / 2.0 + 0.5;
    walk.Walk(SessionsHistogram);
    SessionsBucketTable table;
    // Each pass narrows the range to one bucket of the last; four decimals end it.
    for (int pass = 0; !walk.found; ++pass) {
        if (pass > 64) throw RunFailure{"Subscript out of range"};
        for (auto& column : table) column.fill(Money());
        const Money lo = walk.lo, hi = walk.hi;
        // Reads every included value again for each refinement. Values outside the bucket being
        // split land in the two extra buckets, which the walk does not visit; those below it are
        // already in cum.
        if (!source([&](Money x) {
                AddToSessionsHistogram(table, SessionsBucketOf(x, lo, hi, true), x);
            }))
            throw RunFailure{"Input past end of file"};
        walk.Walk(table);
    }
    return walk.result;
}

SessionsRunResult RunSessionsStatistics(const SessionsRunInput& input, bool reset_band) {
    SessionsRunResult r;
    if (reset_band) SessionsBand = {};
    // Emptied before the log is opened, so that a missing log leaves no old bars behind.
    for (auto& column : SessionsHistogram) column.fill(Money());
    const std::int32_t field = input.statistic;
    try {
        // Checked first because the field is used below as an index into each record.
        if (field < 0 || field >= kSessionFields) throw RunFailure{"Subscript out of range"};
        SessionsLogReader log(input.path);
        if (!log.ok()) {
            r.outcome = SessionsRunResult::Outcome::NoLog;
            return r;
        }
        const std::int32_t count = log.count();
        r.count = SessionsCount = Money::Units(count);
        SessionsIncludedCount = Money();
        // Passes over the records in blocks; the progress is told between blocks.
        const int passes_guess = 4;
        int pass_number = 0;
        std::vector<SessionRecord> block;
        auto pass = [&](const std::function<void(const SessionRecord&, bool)>& visit) {
            // Read takes at most 4096 sessions at a time: a log of 5000 is read as 4096 and then
            // 904.
            for (std::int32_t first = 1; first <= count; first += 4096) {
                const std::int32_t n = std::min<std::int32_t>(4096, count - first + 1);
                if (!log.Read(first, n, block)) throw RunFailure{"Input past end of file"};
                for (const SessionRecord& rec : block) {
                    const Money net = rec[8];
                    const int outcome = net < SessionsBreakLow    ? 2
                                        : net > SessionsBreakHigh ? 0
                                                                  : 1;
                    visit(rec, input.include[outcome]);
                }
                if (input.progress &&
                    !input.progress((pass_number + static_cast<double>(first + n - 1) / count) /
                                    passes_guess))
                    throw SessionsRunResult::Outcome::Cancelled;
            }
            ++pass_number;
        };
        auto included = [&](const std::function<void(Money)>& f) {
            pass([&](const SessionRecord& rec, bool in) {
                if (in) f(rec[static_cast<std::size_t>(field)]);
            });
            // A failed read throws from the pass, so reaching this line means that all the values
            // were given, which is what the median asks of its source.
            return true;
        };

        // Pass 1: outcomes, sums, extremes.
        std::int64_t n = 0;
        pass([&](const SessionRecord& rec, bool in) {
            const Money net = rec[8];
            if (net < SessionsBreakLow)
                r.lost += Money::Units(1);
            else if (net > SessionsBreakHigh)
                r.won += Money::Units(1);
            else
                r.even += Money::Units(1);
            // The three outcomes are counted for every session, included or not; all the sums and
            // extremes below cover the included ones only.
            if (!in) return;
            r.handle = Add(r.handle, rec[5]);
            r.net = Add(r.net, net);
            const Money x = rec[static_cast<std::size_t>(field)];
            r.sum = Add(r.sum, x);
            // The first value sets both extremes; compared with the starting zero, the values 5
            // and 8 would give a low of 0.
            if (n == 0 || x > r.high) r.high = x;
            if (n == 0 || x < r.low) r.low = x;
            ++n;
        });
        r.n = SessionsIncludedCount = Money::Units(n);
        r.range = Sub(r.high, r.low);
        double sum_sq = 0;
        if (n > 0) {
            // The deviations below are taken from this mean already rounded to four decimals, not
            // from the exact quotient.
            r.mean = FigureMoney(r.sum.ToDouble() / static_cast<double>(n));
            included([&](Money x) {
                const double d = Sub(x, r.mean).ToDouble();
                sum_sq += d * d;
                AddToSessionsHistogram(SessionsHistogram, SessionsBucketOf(x, r.low, r.high), x);
            });
            // Divided by n and not by n - 1: the values 2 and 4 have mean 3, variance 1 and
            // deviation 1.
            r.variance = sum_sq / static_cast<double>(n);
            r.sd = FigureMoney(std::sqrt(r.variance));
        }
        // Needs the mean and the deviation, and must come before the pass that counts the sessions
        // within the band.
        FillSessionsBand(r.low, r.high, r.mean, r.sd);
        if (n > 0) {
            const SessionsMedian m = FindSessionsMedian(r.n, included);
            r.median = m.value;
            r.median_averaged = m.averaged;
            Money skew_sum, kurt_sum;
            included([&](Money x) {
                // With no deviation, z has no meaning, and skew and kurtosis keep their starting
                // values.
                if (r.sd > Money()) {
                    const double z = Sub(x, r.mean).ToDouble() / r.sd.ToDouble();
                    skew_sum = Add(skew_sum, FigureMoney(z * z * z));
                    kurt_sum = Add(kurt_sum, FigureMoney(z * z * z * z));
                }
                if (SessionsInBand(x)) ++r.in_band;
            });
            if (r.sd > Money()) {
                r.skew = FigureMoney(skew_sum.ToDouble() / static_cast<double>(n));
                // Three is taken off so that a normal distribution reads 0.
                r.kurtosis = FigureMoney(kurt_sum.ToDouble() / static_cast<double>(n) - 3.0);
            }
        }
        const SessionsMode mode = FindSessionsMode(SessionsBarWidth);
        r.tallest = mode.tallest;
        r.mode_low = mode.low;
        r.mode_high = mode.high;
        // Comes after the band is filled, since the sliders are placed from its value boxes.
        PlaceSessionsMarkers(r.low, r.high, r.range, r.mean, r.sd, r.n, input.negative_colour);
        r.mid = (r.low.ToDouble() + r.high.ToDouble()) / 2.0;
        // A net of -5 on a handle of 400 gives -1.25; the test avoids a division by zero when the
        // included sessions have no handle.
        if (!r.handle.IsZero())
            r.advantage = FigureMoney(100.0 * r.net.ToDouble() / r.handle.ToDouble());
    } catch (const RunFailure& failure) {
        // A run that stops halfway may have filled only part of the buckets, so they are emptied
        // here and on cancelling.
        for (auto& column : SessionsHistogram) column.fill(Money());
        r.outcome = SessionsRunResult::Outcome::Failed;
        r.error = failure.what;
    } catch (SessionsRunResult::Outcome cancelled) {
        for (auto& column : SessionsHistogram) column.fill(Money());
        r.outcome = cancelled;
    }
    return r;
}

void ResetSessionsStatsState() {
    for (auto& column : SessionsHistogram) column.fill(Money());
    SessionsMeanBucket = 0;
    SessionsSliderX[0] = SessionsSliderX[1] = 0;
    SessionsIncludedCount = Money();
    SessionsBreakLow = SessionsBreakHigh = Money();
    SessionsBand = {};
}

}  // namespace marlowen

// The upper tail of the chi-square distribution, Q(df / 2, x / 2), from the power
// series of the lower tail. Values below about 1e-16 are not resolved, since the
// tail is taken as 1 - P.
#include "stats/rolls/chi_square.h"

#include <cmath>

#include "base/errors.h"

namespace marlowen {

double Chi2Pval(double x, std::int32_t df) {
    if (!(x > 0) || df <= 0) return 1.0;
    auto failed = [] {
        RecordError("Overflow", kErrOverflow, "Chi2Pval");
        return 0.001;
    };
    // Gamma(df / 2) by a product: down to 0.5 (times the root of pi) for odd df, to 2
    // for even df.
    double k = df / 2.0;
    double g = 1;
    if (df % 2 == 1) {
        g = std::sqrt(4 * std::atan(1.0));
        for (k -= 1; k >= 0.3; k -= 1) g *= k;
    } else {
        for (k -= 1; k >= 1.8; k -= 1) g *= k;
    }
    const double lead = std::pow(x / 2, df / 2.0) * std::exp(-x / 2) / (x * g);
    if (!std::isfinite(lead)) return failed();
    // The leading factor underflows only for a statistic far out in the tail (beyond
    // about 1,490 at 10 degrees of freedom): the probability is then below anything the
    // series resolves, so it is the floor, not the 0.001 of a failed figure.
    if (lead == 0) return 1e-18;
    const double scale = 2 * lead * x / df;
    double sum = 0, previous = 0, term = 1;
    std::int64_t n = df;
    for (;;) {
        n += 2;
        if (n > INT32_MAX) return failed();
        term = term * x / static_cast<double>(n);
        sum += term;
        if (!std::isfinite(sum)) return failed();
        if (std::fabs(sum - previous) < 1e-18) break;
        previous = sum;
    }
    const double p = (sum + 1) * scale;
    if (!std::isfinite(p)) return failed();
    const double q = 1 - p;
    return q < 1e-18 ? 1e-18 : q;
}

}  // namespace marlowen

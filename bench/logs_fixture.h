#pragma once
// The logs both log benchmarks read: a sessions log of normally spread results, and an
// events log of roll lines.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>

#include "stats/logs/sessions_log.h"

namespace marlowen::bench {

// The bytes of a sessions log of `n` sessions: buy-ins of 1,000, rolls 100 to 149, nets
// spread normally about 0 (same seed every run).
inline std::string SessionsLogBytes(std::int32_t n) {
    std::string bytes = SessionsHeaderBytes(n);
    std::mt19937 random(20261216);
    std::normal_distribution<double> net(0, 250);
    for (std::int32_t i = 0; i < n; ++i) {
        SessionRecord r{};
        r[0] = Money::Units(100 + i % 50);
        r[5] = Money::Units(1000);
        r[8] = *Money::FromDouble(std::round(net(random) * 100) / 100);
        bytes += SessionRecordBytes(r);
    }
    return bytes;
}

// `lines` roll lines "Roll #k ...", each ending in CR LF.
inline void WriteRollLines(std::ofstream& out, std::int64_t lines) {
    for (std::int64_t k = 1; k <= lines; ++k)
        out << "Roll #" << k << "  3 + 4 = 7   Ann won $10 on the Pass Line\r\n";
}

}  // namespace marlowen::bench

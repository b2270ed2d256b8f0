#include "stats/rolls/roll_events.h"

#include <limits>

#include "base/constants.h"
#include "game/state.h"
#include "stats/rolls/state.h"

namespace marlowen {

bool CountRollEvent(std::int32_t n) {
    if (n < 0 || n >= kRollEvents) return false;
    const int shooter = HandShooter;
    if (shooter < 0 || shooter > 8) return false;
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // The table's counts in the current hand, the session and all sessions, then the
    // hand shooter's (the table's again when there is none: checked twice, counted once).
    std::int32_t &t0 = RollStats[0][n], &t1 = RollStats[18][n], &t2 = RollStats[36][n];
    std::int32_t &s0 = RollStats[shooter][n], &s1 = RollStats[shooter + 18][n],
                 &s2 = RollStats[shooter + 36][n];
    if ((t0 == kMax) | (t1 == kMax) | (t2 == kMax) | (s0 == kMax) | (s1 == kMax) | (s2 == kMax))
        return false;
    const std::int32_t gap = RollsSinceEvent[n];
    if (gap >= 200 ? (EventGaps[n][200] == kMax || EventGaps[n][0] > kMax - gap)
                   : (gap >= 0 && EventGaps[n][gap] == kMax)) {
        return false;
    }
    ++t0;
    ++t1;
    ++t2;
    if (shooter > 0) {
        ++s0;
        ++s1;
        ++s2;
    }
    if (gap >= 200) {
        ++EventGaps[n][200];
        EventGaps[n][0] += gap;
    } else if (gap >= 0) {
        ++EventGaps[n][gap];
    }
    RollsSinceEvent[n] = 0;
    return true;
}

}  // namespace marlowen

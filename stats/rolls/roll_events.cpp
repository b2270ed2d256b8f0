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
    const int scopes[6] = {0, 18, 36, shooter, shooter + 18, shooter + 36};
    const int count = shooter > 0 ? 6 : 3;
    for (int i = 0; i < count; ++i) {
        if (RollStats[scopes[i]][n] == kMax) return false;
    }
    const std::int32_t gap = RollsSinceEvent[n];
    if (gap >= 200 ? (EventGaps[n][200] == kMax || EventGaps[n][0] > kMax - gap)
                   : (gap >= 0 && EventGaps[n][gap] == kMax)) {
        return false;
    }
    for (int i = 0; i < count; ++i) ++RollStats[scopes[i]][n];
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

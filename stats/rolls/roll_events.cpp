#include "stats/rolls/roll_events.h"

#include <cstddef>
#include <limits>

#include "base/constants.h"
#include "game/state.h"
#include "stats/rolls/state.h"

namespace marlowen {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Counts event n (0..90) in the current hand, session and all sessions of the table
// (`table`, its current-hand row) and, kShooter, of the hand shooter that is a seat
// (`seat`), and records its gap; false, changing nothing, when a count would overflow.
// Every count is reached from its row's start and n with a fixed offset.
template <bool kShooter>
inline bool CountIn(std::int32_t* table, std::int32_t* seat, std::int32_t n) {
    // The same seat's counts of the session and of all sessions, in the table taken whole.
    constexpr std::ptrdiff_t k1 = Scope(kCurrentSession, 0) * kRollEvents,
                             k2 = Scope(kAllSessions, 0) * kRollEvents;
    std::int32_t* const t = table + n;
    std::int32_t* const s = seat + n;
    if (t[0] == kMax || t[k1] == kMax || t[k2] == kMax) return false;
    if constexpr (kShooter) {
        if (s[0] == kMax || s[k1] == kMax || s[k2] == kMax) return false;
    }
    const std::int32_t gap = RollsSinceEvent[n];
    std::int32_t(&gaps)[201] = EventGaps[n];
    const bool short_gap = static_cast<std::uint32_t>(gap) < 200u;  // 0..199: its own cell
    if (short_gap ? gaps[gap] == kMax : gap >= 200 && (gaps[200] == kMax || gaps[0] > kMax - gap)) {
        return false;
    }
    ++t[0];
    ++t[k1];
    ++t[k2];
    if constexpr (kShooter) {
        ++s[0];
        ++s[k1];
        ++s[k2];
    }
    if (short_gap) {
        ++gaps[gap];
    } else if (gap >= 200) {
        ++gaps[200];
        gaps[0] += gap;
    }
    RollsSinceEvent[n] = 0;
    return true;
}

// The counts of every scope as one run of numbers, scope after scope.
std::int32_t* Counts(int scope) {
    return reinterpret_cast<std::int32_t*>(RollStats) + scope * kRollEvents;
}

template <bool kShooter>
int CountAllIn(int shooter, const std::int8_t* events, int count) {
    std::int32_t *const table = Counts(0), *const seat = Counts(shooter);
    const std::int8_t* const end = events + count;
    for (const std::int8_t* e = events; e < end; ++e) {
        const std::int32_t n = *e;
        if (n < 0 || n >= kRollEvents || !CountIn<kShooter>(table, seat, n))
            return static_cast<int>(e - events);
    }
    return count;
}

bool ValidShooter(int shooter) {
    return shooter >= 0 && shooter <= 8;
}

}  // namespace

bool CountRollEvent(std::int32_t n) {
    if (n < 0 || n >= kRollEvents) return false;
    const int shooter = HandShooter;
    if (!ValidShooter(shooter)) return false;
    return shooter > 0 ? CountIn<true>(Counts(0), Counts(shooter), n)
                       : CountIn<false>(Counts(0), Counts(0), n);
}

int CountRollEvents(const std::int8_t* events, int count) {
    const int shooter = HandShooter;
    if (!ValidShooter(shooter)) return 0;
    return shooter > 0 ? CountAllIn<true>(shooter, events, count)
                       : CountAllIn<false>(0, events, count);
}

}  // namespace marlowen

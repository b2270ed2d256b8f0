#include "base/zero_fill.h"
#include "stats/logs/sessions_log.h"
#include "stats/logs/sessions_stats.h"
#include "stats/logs/state.h"

namespace marlowen {

bool SessionsWindowOpen = false;
std::int32_t SessionsSeat = 0;
std::int32_t SessionsInclude;
std::int32_t SessionsStat = 0;

// The variables above back to their values at start-up.
void ResetSessionsLogState() {
    SessionsWindowOpen = false;
    SessionsSeat = 0;
    SessionsStat = 0;
    SessionsCount = Money();
    SessionsLogHeaderBuffer = {};
    CurrencyRecordBuffer = {};
    SessionsLogStepDone = nullptr;
    ResetSessionsLogLinks();
    ResetSessionsStatsState();
}

}  // namespace marlowen

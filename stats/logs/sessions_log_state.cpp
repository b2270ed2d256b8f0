/*
 * Defines the shared variables behind the sessions log and events log windows, and a reset that
 * also empties the count, header and record last read before it hands on to the resets of the kept
 * records and the statistics.
 */
#include "base/zero_fill.h"
#include "stats/logs/sessions_log.h"
#include "stats/logs/sessions_stats.h"
#include "stats/logs/state.h"

namespace marlowen {

bool SessionsWindowOpen = false;
std::int32_t SessionsSeat = 0;
std::int32_t SessionsInclude;
std::int32_t SessionsStat = 0;
float SessionsWindowLeft;
float SessionsWindowTop;
float SessionsWindowWidth;
float SessionsWindowHeight;
bool SessionsWindowOwned;
std::int32_t EventsLogFontSize;
std::int32_t EventsLogBold;
std::int32_t EventsLogItalic;
float EventsLogWindowLeft;
float EventsLogWindowTop;
float EventsLogWindowWidth;
float EventsLogWindowHeight;
bool EventsLogWindowOwned;

// The variables above back to their values at start-up.
void ResetSessionsLogState() {
    SessionsWindowOpen = false;
    SessionsSeat = 0;
    SessionsStat = 0;
    SessionsWindowLeft = SessionsWindowTop = SessionsWindowWidth = SessionsWindowHeight = 0;
    SessionsWindowOwned = false;
    EventsLogWindowLeft = EventsLogWindowTop = EventsLogWindowWidth = EventsLogWindowHeight = 0;
    EventsLogWindowOwned = false;
    SessionsCount = Money();
    SessionsLogHeaderBuffer = {};
    CurrencyRecordBuffer = {};
    // Without this a hook set by a crash test would still be called by log writes made after the
    // reset.
    SessionsLogStepDone = nullptr;
    ResetSessionsLogLinks();
    ResetSessionsStatsState();
}

}  // namespace marlowen

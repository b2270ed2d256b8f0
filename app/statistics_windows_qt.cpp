// The statistics windows reached from the engine: every call finds the open windows in
// the registry of loaded forms when it is made.
#include "app/window_registry_qt.h"
#include "dice/state.h"
#include "game/window_calls.h"
#include "stats/summary/stats_frame_qt.h"
#include "ui/forms_qt.h"

namespace marlowen {

namespace {

void RepaintOpen(const char* form) {
    for (StatsWindowFrame* w : OpenStatsWindows(form)) w->RefreshMember();
}

}  // namespace

void InstallStatisticsWindows(WindowCalls& calls) {
    calls.RefreshStatisticsWindows = [] { RefreshStatisticsWindowsThrottled(); };
    // Every redraw of the seat boxes (a bet changed) redraws the bet possibilities too,
    // but not the one that closes a statistics paint, which has just painted them (a roll
    // paints them once); during Hyper-Drive the throttled refresh paints them.
    calls.DrawPlayerStatus = [status = calls.DrawPlayerStatus] {
        status();
        if (!HyperDrive && !StatisticsPaintUnderway()) RepaintOpen("frmBetPossibilities");
    };
    calls.ShowAllBetResults = [] { RepaintOpen("frmBetResults"); };
    calls.RefillOpenHandWindows = [] {
        for (const char* form : {"frmHands", "frmRollTotals", "frmSummary"}) RepaintOpen(form);
    };
    calls.ExchangeSeatsInOpenWindows = [](std::int32_t a, std::int32_t b) {
        for (FormEntry* f : OpenForms())
            if (auto* w = dynamic_cast<StatsWindowFrame*>(f)) w->ExchangeSeats(a, b);
    };
}

}  // namespace marlowen

// Stand-ins until the window registry exists.
#include "ui/open_windows.h"

namespace marlowen {

__attribute__((weak)) void ReloadOpenForms() {}
__attribute__((weak)) void ExchangeSeatsInOpenWindows(std::int32_t, std::int32_t) {}
__attribute__((weak)) void RefillOpenHandWindows() {}
// The flag is ignored: with no graph to reset, true and false come to the same.
__attribute__((weak)) void ResetOpenBankrollGraphs(bool) {}
__attribute__((weak)) void RefreshEventsLogWindow() {}
// Callers take their branch for a configure window that is not active.
__attribute__((weak)) bool ConfigureWindowIsActive() {
    return false;
}

}  // namespace marlowen

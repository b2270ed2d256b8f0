// Stand-ins until the statistics windows exist.
#include "stats/bankroll/auto_print.h"
#include "stats/summary/state.h"

namespace marlowen {

__attribute__((weak)) void EndAutoPrint() {}
__attribute__((weak)) void RefreshStatisticsWindows() {}

}  // namespace marlowen

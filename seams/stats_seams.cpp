// Stand-ins until the summary and hand statistics exist.
#include "stats/summary/state.h"

namespace marlowen {

__attribute__((weak)) void RefreshStatisticsWindows() {}

}  // namespace marlowen

// Stand-ins until the statistics windows exist.
#include "stats/bankroll/auto_print.h"

namespace marlowen {

__attribute__((weak)) void EndAutoPrint() {}

}  // namespace marlowen

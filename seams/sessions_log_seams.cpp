// Stand-ins until the sessions log exists.
#include "stats/logs/sessions_log.h"

namespace marlowen {

__attribute__((weak)) void UpdateSessionsLog(bool) {}

}  // namespace marlowen

#include "stats/logs/sessions_log.h"
#include "stats/logs/state.h"

namespace marlowen {

bool SessionsWindowOpen = false;
std::int32_t SessionsSeat = 0;
std::int32_t SessionsInclude;

}  // namespace marlowen

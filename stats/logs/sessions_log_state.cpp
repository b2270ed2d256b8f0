#include "stats/logs/sessions_log.h"

namespace marlowen {

bool SessionsWindowOpen = false;
std::int32_t SessionsSeat = 0;

}  // namespace marlowen

// Stand-ins until the sessions log and events log windows exist.
#include "stats/logs/state.h"

namespace marlowen {

__attribute__((weak)) std::int32_t SessionsInclude;

}  // namespace marlowen

// Stand-ins until the sessions log and events log windows exist.
#include "stats/logs/state.h"

namespace marlowen {

__attribute__((weak)) std::int32_t SessionsInclude;

__attribute__((weak)) std::int32_t SessionsSeat = 1;
__attribute__((weak)) void SetSessionsWindowCaption(const std::string&) {}
__attribute__((weak)) void UpdateSessionsLog(bool) {}

}  // namespace marlowen

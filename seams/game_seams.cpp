// Stand-ins until the events log writer exists.
#include "game/events_log.h"

namespace marlowen {

__attribute__((weak)) bool AppendEventsLog(const std::string&) { return true; }

}  // namespace marlowen

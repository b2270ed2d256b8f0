// Stand-ins until the events log writer exists.
#include "game/events_log.h"

namespace marlowen {

__attribute__((weak)) std::string LogSectionHeader;
__attribute__((weak)) std::string EventsLogLine;
__attribute__((weak)) bool EventsLogOn = false;
__attribute__((weak)) bool LogBetChanges = true;
__attribute__((weak)) bool LogBetsWon = false;
__attribute__((weak)) bool LogBetsLost = false;
__attribute__((weak)) bool AppendEventsLog(const std::string&) { return true; }

}  // namespace marlowen

// Stand-ins until the events log writer exists: the plain append of the line, without
// the index, so that a headless table still keeps its log.
#include <cstdio>

#include "game/events_log.h"

namespace marlowen {

__attribute__((weak)) std::string EventsLogPath;
__attribute__((weak)) std::string EventsLogLine;
__attribute__((weak)) std::string LogSectionHeader;
__attribute__((weak)) bool EventsLogOn = false;
__attribute__((weak)) bool LogRolls = false;
__attribute__((weak)) bool LogBetChanges = true;
__attribute__((weak)) bool LogCheckStackChanges = true;
__attribute__((weak)) bool LogShooterChanges = true;
__attribute__((weak)) bool LogBetsWon = false;
__attribute__((weak)) bool LogBetsLost = false;
__attribute__((weak)) bool LogPassesMisses = true;
__attribute__((weak)) bool LogBankrollChanges = true;
__attribute__((weak)) bool KeepLatestRollOnTop = false;
__attribute__((weak)) bool EventsLogWindowOpen = false;
__attribute__((weak)) std::int32_t EventsLogIndexBuffer = 0;
__attribute__((weak)) std::int32_t LatestRollLine = 0;

__attribute__((weak)) bool AppendEventsLog(const std::string& line) {
    if (EventsLogPath.empty()) return true;
    std::FILE* f = std::fopen(EventsLogPath.c_str(), "ab");
    if (f == nullptr) return false;
    bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size() && std::fputs("\r\n", f) >= 0;
    return std::fclose(f) == 0 && ok;
}

}  // namespace marlowen

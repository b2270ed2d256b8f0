#pragma once
// The events log: one text line per thing that happened at the table, and beside it
// the index "Events Log.ref" of each line's 1-based byte position for fast paging.
#include <cstdint>
#include <string>

namespace marlowen {

extern std::string EventsLogPath;     // by default AppPath + "Events Log.txt"
extern std::string EventsLogLine;     // shared text callers build a line in
extern bool EventsLogOn;
extern bool LogRolls;
extern bool LogBetChanges;
extern bool LogCheckStackChanges;
extern bool LogShooterChanges;
extern bool LogBetsWon;
extern bool LogBetsLost;
extern bool LogPassesMisses;
extern bool LogBankrollChanges;
extern bool KeepLatestRollOnTop;
extern bool EventsLogWindowOpen;
extern std::int32_t EventsLogIndexBuffer;
extern std::int32_t LatestRollLine;
// The section header last written in the current roll's report; the roll engine empties
// it before a roll's report.
extern std::string LogSectionHeader;

// Appends the line (with CR LF) to the log and its record to the index. Callers test
// EventsLogOn and the matching switch first. Returns false when either file could not
// be opened or written; the event is then not logged and LastError says why.
bool AppendEventsLog(const std::string& line);

}  // namespace marlowen

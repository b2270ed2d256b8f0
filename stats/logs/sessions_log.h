#pragma once
// The sessions log: one file a player of fixed records, one record a session.
#include <cstdint>
#include <string>
#include <system_error>

#include "stats/logs/state.h"  // SessionsSeat

namespace marlowen {

extern bool SessionsWindowOpen;  // the Sessions Log window is open

// Appends the seat's ending session to its log (nothing when no roll was made this
// session); a seat without a SessionsLogPath gets AppPath + name + ".slg".
void AppendSessionsLogRecord(std::int32_t seat);
// Writes the header of an empty sessions log at the path: -1 done, 0 failed (LastError).
std::int32_t CreateNewSessionsLog(const std::string& path);
// Deletes the file; the error, if any, is handed back to the caller.
std::error_code DeleteNamedFile(const std::string& path);
// Reads the shown log again and redraws the window (reset: empties the range boxes first).
void UpdateSessionsLog(bool reset);

// Puts this file's variables back to their values at start-up (part of
// ResetGameModel).
void ResetSessionsLogState();

}  // namespace marlowen

#pragma once
// A new session on the same table with the same players.
#include <cstdint>

namespace marlowen {

// Ends the session in progress and starts a new one: settles or returns the bets left,
// closes the sessions, rolls the statistics over (prev_sessions) or erases them, keeps
// or clears the checkstacks, keeps (sessions_logs) or restarts the sessions logs, and
// buys every seated player in again. roll_file_mode: 0 close the dice roll file,
// 1 rewind it and play it back, 2 leave it as it is. The caller redraws the table.
void ResetTable(bool prev_sessions, bool checkstacks, bool sessions_logs,
                std::int32_t roll_file_mode);

}  // namespace marlowen

#pragma once
// Starting a new session.
#include <cstdint>
namespace marlowen {
// Resets the table. Flags are -1 (keep) or 0; roll_file_mode 0 closes the dice roll
// file, 1 rewinds it for playback, 2 leaves it as it is.
void ResetTable(std::int32_t prev_sessions, std::int32_t checkstacks, std::int32_t sessions_logs,
                std::int32_t roll_file_mode);
}  // namespace marlowen

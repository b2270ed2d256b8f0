#pragma once
// Counting the events of a roll (totals, combinations, faces, groups) for the table
// and the hand shooter, with the gap histograms of the whole table.
#include <cstdint>

namespace marlowen {

// Counts one occurrence of roll event n (0..90) in the current hand, the current
// session and all sessions of the table and of HandShooter, and records its gap.
// False, changing nothing, for an event outside 0..90 or a count that would overflow;
// the caller records the error.
bool CountRollEvent(std::int32_t n);

// Counts events[0..count) in turn as CountRollEvent does, until one cannot be counted;
// returns how many were (count when every one was). The rows of the table and of the
// hand shooter are found once for all of them.
int CountRollEvents(const std::int8_t* events, int count);

}  // namespace marlowen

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

}  // namespace marlowen

#pragma once
// The chance of a roll event on one roll.
#include <cstdint>

namespace marlowen {

// True when the dice die1, die2 (1..6) make roll event `event` (0..90; 0 every roll).
bool RollMakesEvent(std::int32_t event, std::int32_t die1, std::int32_t die2);
// The probability in percent of roll event `event` (0..90) on one roll: mode 0 fair
// dice, any other mode the percentage-dice table. Event 0 gives 100; an event that no
// roll makes, 0.
double RollEventProbability(std::int32_t event, std::int32_t mode);

}  // namespace marlowen

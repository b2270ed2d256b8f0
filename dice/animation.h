#pragma once
// The throw shown: the dice-throw sound and five frames of tumbling dice, on the table or
// in the Dice window. DiceAnimation itself is declared with the dice windows (windows.h).
#include <cstdint>

namespace marlowen {

// Where die 1 and die 2 land in a frame of a normal throw (table units), drawn again
// while a die lies on the key-in box or die 2 on die 1.
struct DicePair {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
DicePair ThrowLandingPlaces();

}  // namespace marlowen

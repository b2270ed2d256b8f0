#include "betposs/selection.h"

namespace marlowen {

std::int32_t BetPossibilitiesSeats = 0;

}  // namespace marlowen

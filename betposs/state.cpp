// State of the bet possibilities window.
#include "betposs/state.h"

namespace marlowen {

std::int32_t BetPossItems = 62;
std::int32_t BetPossBackColor = 0;

}  // namespace marlowen

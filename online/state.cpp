#include "online/state.h"

namespace marlowen {

std::int32_t OnlineRole = 0;
std::int32_t LockoutDelay = 8;

}  // namespace marlowen

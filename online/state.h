#pragma once
// The online table's state as the rest of the program reads it.
#include <cstdint>

namespace marlowen {

extern std::int32_t OnlineRole;    // 0 offline, 1 host, 3 client
extern std::int32_t LockoutDelay;  // seconds of the countdown after which the host locks bets

}  // namespace marlowen

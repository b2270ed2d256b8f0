#include "online/state.h"

namespace marlowen {

std::int32_t OnlineRole = 0;
std::int32_t OnlineState = 0;
bool ClientHosting = false;
std::int32_t OwnSeat = 0;
std::int32_t CountdownStart = 0;
std::int32_t CountdownLeft = 0;
bool OnlineClientSelected[9] = {};

std::int32_t LockoutDelay = 8;

}  // namespace marlowen

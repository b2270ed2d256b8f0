#include "online/state.h"

namespace marlowen {

std::int32_t OnlineRole = 0;
std::int32_t OnlineState = 0;
std::int32_t ClientHosting = 0;
std::int32_t ActingHostSocket = 0;
std::int32_t OwnSeat = 0;
std::int32_t ClientRollCount = 0;
double LockoutStartTime = 0;
std::int32_t RollDelay = 2;
OnlineClientRecord OnlineClients[kSeats];

}  // namespace marlowen

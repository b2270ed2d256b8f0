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

std::string OwnOnlineName;
std::string OnlineGameName;
std::string OnlineHostName;
Money MinBuyIn = Money::Units(-9999999);
Money MaxBuyIn = Money::Units(9999999);

}  // namespace marlowen

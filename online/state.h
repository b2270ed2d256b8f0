#pragma once
// What the rest of the program reads of the online table.
#include <cstdint>

#include "game/constants.h"

namespace marlowen {

extern std::int32_t OnlineRole;     // 0 offline, 1 host, 3 client
extern std::int32_t OnlineState;    // 4 bets open, 5 bets locked out, 0 offline
extern std::int32_t OwnSeat;        // a client's own seat 1..8
extern std::int32_t ClientHosting;

// The host's record of each seat's client; Socket -1 for a seat played at the host.
struct OnlineClientRecord {
    std::int32_t Socket = -1;
};
extern OnlineClientRecord OnlineClients[kSeats];

}  // namespace marlowen

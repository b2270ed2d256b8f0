#pragma once
// Where this copy stands at an online table, as far as the roll engine reads it.
#include <cstdint>
#include <string>

#include "game/constants.h"
#include "game/money.h"

namespace marlowen {

extern std::int32_t OnlineRole;        // 0 offline, 1 host, 3 client
extern std::int32_t OnlineState;       // 0 offline .. 6; 4 bets open, 5 locked out
extern std::int32_t ClientHosting;     // -1: host side, a client runs the table; client side, we do
extern std::int32_t ActingHostSocket;  // the acting host's socket on the host
extern std::int32_t OwnSeat;           // a client's own seat 1..8
extern std::int32_t ClientRollCount;   // rolls received from the host and acknowledged
extern double LockoutStartTime;        // timeGetTime of the last bet lockout; 0 none
extern std::int32_t RollDelay;         // seconds from lockout to roll

// The host's record of each seat's client; Socket -1 for a seat played at the host.
struct OnlineClientRecord {
    std::int32_t Socket = -1;
    bool Selected = false;  // chosen by the online window's selection commands
};
extern OnlineClientRecord OnlineClients[kSeats];

extern std::string OwnOnlineName;  // this copy's player name at the online table
extern std::string OnlineGameName;
extern std::string OnlineHostName;
extern Money MinBuyIn;  // the table's buy-in limits; +-9,999,999 mean none
extern Money MaxBuyIn;

}  // namespace marlowen

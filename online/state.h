#pragma once
// Where this copy stands at an online table, as far as the roll engine reads it.
#include <cstdint>
#include <string>

#include "base/constants.h"
#include "base/money.h"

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

// --- the online table's settings
extern std::string OnlineGameName;
extern std::string OnlineHostName;
extern std::string TablePassword;
extern std::string LastTableAddress;
extern std::string OnlineNotes;
extern Money MinBuyIn;  // the table's buy-in limits; +-9,999,999 mean none
extern Money MaxBuyIn;
extern std::int32_t LockoutDelay;  // seconds of the countdown after which the host locks bets
extern bool AllowNewClientsToChat;
extern bool AllowNewPlayersToAutobet;
extern bool HostColorScheme;  // every client uses the host's colours
extern std::int32_t ChatFontSize;
extern bool ChatFontBold;
extern bool ChatFontItalic;
extern bool NameAlert;

extern bool OnlineWindowOpen;        // the online window is loaded
extern std::int32_t CountdownStart;  // seconds the running countdown started with
extern std::int32_t CountdownLeft;   // seconds left
extern std::string OwnOnlineName;    // this copy's player name at the online table
// The host lets this copy's player run scripts ("~103" sets it, "~102" clears it).
extern bool AutoBetAllowed;

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetOnlineState();

}  // namespace marlowen

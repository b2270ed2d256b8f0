#pragma once
// The online table's state as the other subsystems read it.
#include <cstdint>
#include <string>

namespace marlowen {

extern std::int32_t OnlineRole;      // 0 offline, 1 host, 3 client
extern std::int32_t OnlineState;     // 4 at the table with bets open, 5 bets locked out
extern bool ClientHosting;           // this client runs the table for its host
extern std::int32_t OwnSeat;
extern std::int32_t CountdownStart;  // seconds the running countdown started with
extern std::int32_t CountdownLeft;   // seconds left
extern bool OnlineClientSelected[9]; // records 1..8: chosen in the online window's list

// The online window's senders and commands the message box runs as follow-ups.
void SendMsg(std::int32_t socket, const std::string& message);
void OnlinePlayRequest();              // the Play menu: asks the host for the open seat
void MovePlayer2Observer(std::int32_t record);
void RemoveClients();
void TerminateClientHosting();

extern std::int32_t LockoutDelay;     // seconds of the countdown after which the host locks bets

}  // namespace marlowen

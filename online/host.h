#pragma once
// The table host: client records, admission, seating, the sweep, the betting round and
// the 30-second housekeeping. The host trusts no client: every field is checked before
// use and a client changes nothing but its own seat's play.
#include <cstdint>
#include <string>

#include "online/state.h"

namespace marlowen {

// The record 1..n with that socket, or nullptr (the lobby connection has none).
OnlineClientRecord* FindClientBySocket(std::int32_t socket);
std::int32_t ClientIndexBySocket(std::int32_t socket);  // 0 none

void AddClientToList(std::int32_t socket);
void PollClients();
void MoveClient2Player(std::int32_t socket, std::int32_t seat);
std::int32_t MoveClientToWaitList(std::int32_t socket);
void DeSelectAllClients();
void SendClientList();
// The free-spot answer to the client of record r.
void FreeSpotAnswer(std::int32_t r);
// Whether the wait list has room for one more.
bool WaitCountAllows();

// The roll count of the session that `Resync` and `RollAck` carry.
std::int32_t SessionRollCount();

// The host's button: enter host mode, open the table (false when its port cannot be had),
// close it (asks first while clients are connected; false when the user kept it open).
void EnterHostMode();
bool OpenTable();
bool CloseTable();

// The one-second countdown tick and the 30-second housekeeping tick.
void CountdownTick();
void OnlineTimerTick();

// A connection closed, on either side.
void ConnectionClosed(std::int32_t index);
// A client's connection is up (socket 0: a table; 1: the lobby).
void ClientConnected(std::int32_t index);
// A host's connection is up: the lobby's (again) hears of the table at once.
void HostConnected(std::int32_t index);

// Milliseconds a connection may stay unadmitted before it is closed.
inline constexpr std::uint32_t kAdmissionMs = 60000;
// Connections not admitted yet do not take a player's place: at most kMaxPendingClients
// wait at once, and at most kMaxPendingPerAddress from one address (an IPv6 /64 counts as
// one). A newcomer from an address that has its share pushes out one of that address;
// otherwise, when every place is taken, it pushes out one of the network (an IPv4 /24, an
// IPv6 /64) with the most waiting, the newcomer counted in its own; of those, one of the
// address with the most waiting; of those, the one silent longest since its connection or
// its last answer (to the hello, the password challenge, the name). So a person typing an
// answer is never pushed out for a network that waits with more than the person's does.
// One that has sent no whole frame after kFirstFrameMs is closed.
inline constexpr std::size_t kMaxPendingClients = 64;
inline constexpr std::size_t kMaxPendingPerAddress = 2;
inline constexpr std::uint32_t kFirstFrameMs = 5000;
// The address a client connects from (its IPv4 address, or its IPv6 /64): the key under
// which waiting connections are bounded and a wrong-password wait is kept; and the wider
// network around it (the IPv4 /24; an IPv6 /64 is its own), under which the waiting are
// weighed when every place is taken.
std::string ClientNetworkKey(const std::string& address);
std::string ClientWideNetworkKey(const std::string& address);
// Wrong password answers a connection may give before it is closed; the next challenge to
// its address then waits, first kFirstPasswordDelayMs, doubling each time, at most
// kMaxPasswordDelayMs.
inline constexpr std::int32_t kPasswordTries = 3;
inline constexpr std::uint32_t kFirstPasswordDelayMs = 2000;
inline constexpr std::uint32_t kMaxPasswordDelayMs = 32000;
// A client's chat: lines it may send in one burst, then one more every kChatLineMs.
inline constexpr double kChatBurst = 5;
inline constexpr std::uint32_t kChatLineMs = 2000;

// Every second while hosting: closes the connections past their admission times and sends
// the password challenges that were held back.
void AdmissionTick();
void SendHeldChallenges();
// The table's password as clients prove it: whether one is set; the password an acting
// host set (a salt and the verifier made from it, see digest::PasswordVerifier), which the
// host's own box then no longer shows; forgetting it when the host types its own.
bool TableHasPassword();
bool SetTablePasswordKey(const std::string& salt, const std::string& verifier);
void ForgetTablePasswordKey();
// Forgets the host's admission state: password keys and penalties, and the counts of
// players, wait list and observers the last sweep saw (part of ResetOnlineState).
void ResetHostAdmission();
void ForgetSweptCounts();
// Characters of a chat line that the host relays.
inline constexpr std::size_t kMaxChatLine = 2000;

}  // namespace marlowen

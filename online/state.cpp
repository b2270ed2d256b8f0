/*
 * Defines the variables that the online code shares: this copy's role and state, the client
 * records, the table's settings and the countdown. ResetOnlineState restores the session part and
 * calls the resets of host admission, host limits and the window's session, so one call clears
 * them together.
 */
#include "online/state.h"

#include "base/zero_fill.h"
#include "online/host.h"
#include "online/session.h"

namespace marlowen {

std::int32_t OnlineRole = 0;
std::int32_t OnlineState = 0;
std::int32_t ClientHosting = 0;
std::int32_t ActingHostSocket = 0;
std::int32_t OwnSeat = 0;
std::int32_t ClientRollCount = 0;
double LockoutStartTime = 0;
// Numbers without an initialiser start at zero, as static storage does in C++.
std::int32_t RollDelay;
// The list starts with its seat records in place, so a seat can be indexed before anybody has
// joined.
OnlineClientList OnlineClients(kSeats);

std::string OnlineGameName;
std::string OnlineHostName;
std::string TablePassword;
std::string LastTableAddress;
std::string OnlineNotes;
Money MinBuyIn;
Money MaxBuyIn;
std::int32_t LockoutDelay;
bool AllowNewClientsToChat;
bool AllowNewPlayersToAutobet;
bool HostColorScheme;
std::int32_t ChatFontSize;
bool ChatFontBold;
bool ChatFontItalic;
bool NameAlert;

bool OnlineWindowOpen = false;
std::int32_t CountdownStart = 0;
std::int32_t CountdownLeft = 0;
std::string OwnOnlineName;
bool AutoBetAllowed = false;

Money BuyInAmount;
double TableRunMinutes = 0;
std::uint32_t LastDataTime = 0;
std::uint32_t SpotOfferTime = 0;
bool CountdownTicking = false;
std::int32_t MaxPlayers;
std::int32_t MaxWaitList;
std::int32_t MaxObservers;
std::string LobbyHost;
std::int32_t LobbyPort;
std::int32_t TablePort;
std::string SiteLink;
std::string FilesLink;
std::int32_t OnlineWindowLeft;
std::int32_t OnlineWindowTop;
std::int32_t OnlineWindowWidth;
std::int32_t OnlineWindowHeight;

// Everything above back to its value at start-up.
void ResetOnlineState() {
    OnlineRole = 0;
    OnlineState = 0;
    ClientHosting = 0;
    ActingHostSocket = 0;
    OwnSeat = 0;
    ClientRollCount = 0;
    LockoutStartTime = 0;
    // Replaces the whole list, so the wait list and the observers go along with the seats'
    // contents. Settings such as the table's name and buy-in limits are not touched by this
    // function.
    OnlineClients.assign(kSeats, OnlineClientRecord{});
    ResetHostAdmission();
    OnlineWindowOpen = false;
    CountdownStart = 0;
    CountdownLeft = 0;
    ZeroFill(OwnOnlineName);
    AutoBetAllowed = false;
    BuyInAmount = Money{};
    TableRunMinutes = 0;
    LastDataTime = 0;
    SpotOfferTime = 0;
    CountdownTicking = false;
    ResetHostLimits();
    ResetOnlineSession();
}

void ResetHostLimits() {
    MaxPlayers = 8;
    MaxWaitList = 8;
    MaxObservers = 14;
}

}  // namespace marlowen

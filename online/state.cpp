#include "online/state.h"

#include "base/zero_fill.h"

namespace marlowen {

std::int32_t OnlineRole = 0;
std::int32_t OnlineState = 0;
std::int32_t ClientHosting = 0;
std::int32_t ActingHostSocket = 0;
std::int32_t OwnSeat = 0;
std::int32_t ClientRollCount = 0;
double LockoutStartTime = 0;
std::int32_t RollDelay;
OnlineClientRecord OnlineClients[kSeats];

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

// Everything above back to its value at start-up.
void ResetOnlineState() {
    OnlineRole = 0;
    OnlineState = 0;
    ClientHosting = 0;
    ActingHostSocket = 0;
    OwnSeat = 0;
    ClientRollCount = 0;
    LockoutStartTime = 0;
    ZeroFill(OnlineClients);
    OnlineWindowOpen = false;
    CountdownStart = 0;
    CountdownLeft = 0;
    ZeroFill(OwnOnlineName);
    AutoBetAllowed = false;
}

}  // namespace marlowen

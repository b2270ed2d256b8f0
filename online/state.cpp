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
std::int32_t RollDelay = 2;
OnlineClientRecord OnlineClients[kSeats];

std::string OnlineGameName = "Marlowen Online";
std::string OnlineHostName = "Host";
std::string TablePassword;
std::string LastTableAddress;
std::string OnlineNotes;
Money MinBuyIn = Money::Units(-9999999);
Money MaxBuyIn = Money::Units(9999999);
std::int32_t LockoutDelay = 8;
bool AllowNewClientsToChat = true;
bool AllowNewPlayersToAutobet = true;
bool HostColorScheme = false;
std::int32_t ChatFontSize = 11;
bool ChatFontBold = false;
bool ChatFontItalic = false;
bool NameAlert = false;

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
    RollDelay = 2;
    ZeroFill(OnlineClients);
    OnlineGameName = "Marlowen Online";
    OnlineHostName = "Host";
    ZeroFill(TablePassword);
    ZeroFill(LastTableAddress);
    ZeroFill(OnlineNotes);
    MinBuyIn = Money::Units(-9999999);
    MaxBuyIn = Money::Units(9999999);
    LockoutDelay = 8;
    AllowNewClientsToChat = true;
    AllowNewPlayersToAutobet = true;
    HostColorScheme = false;
    ChatFontSize = 11;
    ChatFontBold = false;
    ChatFontItalic = false;
    NameAlert = false;
    OnlineWindowOpen = false;
    CountdownStart = 0;
    CountdownLeft = 0;
    ZeroFill(OwnOnlineName);
    AutoBetAllowed = false;
}

}  // namespace marlowen

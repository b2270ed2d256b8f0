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

}  // namespace marlowen

#pragma once
// The online window's senders that other subsystems call.
#include <cstdint>
#include <string>

#include "online/state.h"  // OnlineWindowOpen

namespace marlowen {

// Frames and sends one message: socket 0 a client's connection to its host, -1 all clients.
void SendMsg(std::int32_t clientsocket, const std::string& msg);
// `Bet`: a seat's bet amount, contract amount and vig held, to the peers.
void SendBet(std::int32_t plyr, std::int32_t bet_type);
// `Working`: a seat's working state of one bet kind, to the peers.
void SendWorking(std::int32_t plyr, std::int32_t bet_type);
// `ConfigComeOutWorking`: a seat's come-out working choices (WorkComeOutMessage), to every client
// (-1) or to the host (0).
void SendWorkCOR(std::int32_t socket, std::int32_t seat);

// `ColorPalette`..`ColorPlayers`: the colour scheme (table colours, textures, spotlight, seat
// colours) to every client (-1) or to the host (0).
void SendColorScheme(std::int32_t socket);
// The table's configuration (rules, limits, payoffs, checks) to every client (-1) or to
// the host (0); every seat's bankroll to every client (-1); the table's announcement to
// the lobby.
void SendConfiguration(std::int32_t socket);
void SendAllBankrolls(std::int32_t socket);
void SendTable2Central();
// Redraws the chat lines, each player's name in that seat's colour.
void PaintOnlineChat();  // frmOnline.picChat_Paint
// The online window's commands that the message box runs as follow-ups.
void OnlinePlayRequest();  // the Play menu: asks the host for the open seat
void MovePlayer2Observer(std::int32_t record);
void RemoveClients();
void TerminateClientHosting();

}  // namespace marlowen

namespace marlowen {

// To every connected client except `clientsocket`.
void SendMsgAllX(std::int32_t clientsocket, const std::string& msg);
void SendAllBetstoHost();
void StartCountdown(std::int32_t seconds);
void AcceptBets();
// The host locks the table's bets out until the roll.
void LockoutBets();
void Check4ClientsOutOfSync();
void ShowOnlineBetStatus();
void SetOnlineJoinCaption(const std::string& caption);  // frmOnline.cmdJoin

}  // namespace marlowen

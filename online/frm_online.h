#pragma once
// The online peers' procedures that the seats and the table reset call. Messages are
// sent with SendMsg (online/senders.h).
#include <cstdint>
#include <string>

namespace marlowen {

// Sends a client the whole table; with init -1 without the countdown and last dice.
void SyncClient(std::int32_t socket, bool init);
// Sends `Bankroll` with the seat's bankroll, beginning bankroll and invested money.
void SendBankroll(std::int32_t socket, std::int32_t seat);
// Tells the other copies that a player moved and moves the client records.
void MoveOnlinePlayer(std::int32_t from, std::int32_t to);
// Asks whether to keep the selected players as observers.
void mnuRemovePlayer2Observer_Click();
// Connects to the lobby (or finds it connected) and asks for its caption and terms.
void Connect2Lobby();
// Joins the table at `address` (host or host:port) from the lobby list or typed.
void JoinTable(const std::string& address);
// The chat entry box's line: to the host, or from the host to every client.
void SendChatLine(const std::string& text);
// The Play command of a client that sits at no seat yet.
void mnuPlay_Click();
// Ends the online session (the window unloads): every socket closed and the socket layer
// let go, so that nothing connects again before the window is gone; the state offline.
void EndOnlineSession();
// The window's close: asks by role (unless the system is ending the program), ends the
// session and offers restore.crp back.
// False when the user keeps the session (the window stays).
bool OnlineQueryUnload();
// The question that ends an online session: the table from before going online back from
// restore.crp. An end the system asked for answers it for nobody: then it is kept for the
// next start, which asks it (AskOwedRestoreQuestion).
void AskToRestoreTable();
// At start-up: asks the restore question when the last online session ended unasked.
void AskOwedRestoreQuestion();
// Keeps a copy of the roll history as "online roll history.rol" among this copy's own
// files (CopyFolder).
void KeepOnlineRollHistory();
// The online window re-reads what it shows (online/session.h) and the client list.
void RefreshOnlineWindow();
// The socket array: its upper bound (-1 none) and a socket's state (7 connected).
std::int32_t SocketUpperBound();
std::int32_t SocketState(std::int32_t socket);

}  // namespace marlowen

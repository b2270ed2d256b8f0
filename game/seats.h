#pragma once
// The seats of the rail and the players in them: a seat's data as a whole (clearing,
// moving), adding, naming and removing players, passing the dice, buying in and the
// ATM. A seat 1..8 is occupied while PlayerName(seat) is not "".
#include <cstdint>
#include <string>

#include "base/money.h"
#include "game/bankroll_limits.h"

namespace marlowen {

// Gives every variable of the seat its empty value (PlayerName stays; RemovePlayer
// clears it). Working states follow the house standard and the current point.
void ClearSeat(std::int32_t seat);

// TotalOnTable(seat) = the seat's bets 1..107 plus the held Lay and Buy commissions
// that the table's rules count as money on the table. Checkstacks are not included.
void FigureTotalOnTable(std::int32_t seat);

// Moves the player at `from` to `to`, exchanging the two seats' data and every
// reference to them (the players change places when `to` is occupied). Always -1.
std::int32_t MovePlayer(std::int32_t from, std::int32_t to);

// Whether a name can become part of a file name on every system the program runs on:
// no path separator, no "..", no control character and no character a file name
// cannot hold. Every place a player's name comes from checks it (CheckPlayerName does).
bool IsPlayerNameFileSafe(const std::string& name);

// Whether the seat's session may be written to a sessions log: the seat has its log's
// path, or its name can make one (the log is AppPath + name + ".slg" then).
bool SessionsLogUsable(std::int32_t seat);

// -1 when the name may be a player's name, 0 when not; then MsgText holds the reason
// and, but for a blank name, MsgStyleFlags asks again with a stop icon.
std::int32_t CheckPlayerName(const std::string& name);

// Asks for a new player's name and buy-in at a free seat and seats the player.
// -1 when a player was seated, 0 when the user cancelled (nothing changed).
std::int32_t AskNewPlayer(std::int32_t seat);

// Seats the player whose name is already in PlayerName(seat) with the buy-in. -1.
std::int32_t SeatPlayer(std::int32_t seat, Money amount);

// Cashes the player at the seat out. `caller` is the calling window's name:
// "frmCrapTable" when the user asked (the online rules and the question apply), any
// other (the online window) removes without asking.
void RemovePlayer(std::int32_t seat, const std::string& caller);

// Gives the dice to the next player round the rail downwards. Mode 0 the roll engine
// after a seven-out, 1 the user or a script, 2 a departing shooter, 4 the online window.
void PassDice(std::int32_t mode);

// Makes the amount the seat's buy-in for the session (held to the limits for this
// copy's own seat at an online client).
void CheckBuyIn(std::int32_t seat, Money amount);

// One ATM transaction: direction 0 a withdrawal (money to the table), any other a
// deposit (money back to the ATM); cut to the largest allowed amount with a notice.
// Nothing happens at a seat without a player.
void AtmTransaction(std::int32_t seat, std::int16_t direction, Money amount);

// An amount as plain decimal text, as the events log writes amounts: no thousands
// separators, no trailing zeros ("1234.5", "-20", "0").
std::string PlainAmountText(Money amount);

}  // namespace marlowen

#pragma once
// Settling one bet of one seat after a roll.
#include <cstdint>
#include <string>

#include "base/money.h"
#include "bets/state.h"

namespace marlowen {

// Result codes a roll hands to SettleBet.
namespace SettleResult {
inline constexpr std::int32_t Wins = 1;
inline constexpr std::int32_t OddsWin = 2;
inline constexpr std::int32_t Loses = -1;
inline constexpr std::int32_t OddsLose = -2;
}  // namespace SettleResult

// Settles bet `kind` of seat `seat` (1..8, mapped to the settlement order 1, 8, 2, 7,
// 3, 6, 4, 5) with `result`. Nothing happens without an amount on the bet, or for a
// bet not working when the result is 1 or -1.
void SettleBet(std::int32_t seat, std::int32_t result, std::int32_t kind);
// SettleBet once the position is a seat: `seat` 1..8 and `kind` a bet kind (the
// settlement walk, which has both in hand).
void SettleSeatBet(std::int32_t seat, std::int32_t result, std::int32_t kind);
// A step of the settlement walk: SettleSeatBet of `kind` with `result` at every seat 1..8
// that holds the bet, in the settlement order; and of two kinds, a seat's first bet then
// its second (a bet and its odds), seat by seat. What settling a kind asks of every seat
// alike (its payoff rows, its rows of figures, the roll counts) is worked out once for
// the step, and again only after a seat's settlement took a way that may change it.
void SettleAtEverySeat(std::int32_t result, std::int32_t kind);
void SettlePairAtEverySeat(std::int32_t r1, std::int32_t k1, std::int32_t r2, std::int32_t k2);

// Forgets the seats whose bankroll could not hold a roll's results (a new model or
// session).
void ClearSettleRefusal();

// A roll's bets are settled for a seat all together or not at all. When some seat's
// bankroll could leave the range of amounts on the roll, the settlement walk runs once
// as a dry run first: between Begin and End (SettlementDryRun set) SettleSeatBet only
// figures each bet's amount against the seat's bankroll as it would stand, the walk
// moves no bet, and End refuses the roll to every seat whose bankroll could not hold
// one of them (nothing of theirs is settled). The walk keeps its own counters.
extern bool SettlementDryRun;
bool SettlementMayOverflow();
void BeginSettlementDryRun();
void EndSettlementDryRun();

// The seat settled at position 1..8.
std::int32_t SettleOrder(std::int32_t position);

// The payoff of a row as the dialogs tell it: "X to Y", or "X+Y for Y".
std::string PayoffRowText(const PayoffRow& row);

// Adds one decided bet to the statistics of the seat's current hand, session and all
// sessions.

void RecordBetDecision(std::int32_t seat, std::int32_t kind, Money wager, Money result);

// A contract bet a player leaves on the table when cashing out: lost, as a decided bet in
// the seat's figures, its money gone from the seat's bankroll and the bet off the table;
// no handling choice, window or events-log line of its own (the cash-out line tells it).
// Nothing happens without an amount on the bet, or when the bankroll could not hold the
// loss.
void ForfeitBet(std::int32_t seat, std::int32_t kind);

}  // namespace marlowen

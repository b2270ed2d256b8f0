#pragma once
// Settling one bet of one seat after a roll.
#include <cstdint>
#include <string>

#include "base/money.h"
#include "bets/payoff.h"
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
// SettleSeatBet for the seats of a settlement step (one kind and result) one after
// another: what settling the kind asks of every seat alike (its payoff rows, its rows
// of figures, the roll counts) is worked out once by PlanSettlement, and SettleAsPlanned
// settles one seat's bet from it as SettleSeatBet would. SettleAsPlanned answers whether
// the plan still holds for the next seat: true after a bet settled and taken down by
// Hyper-Drive's handling, or left as it was; false after any other way (a handling
// choice, odds coming back, a refused seat), which may change what the plan was made
// from, and then the next seat needs a new plan.
struct SettlePlan {
    PayoffPlan payoff;
    std::uint8_t family = 0;  // a Lay, Buy or come bet on its number, or another kind
    int point_slot = 0;
    Money roll, all_roll;  // the session's and all sessions' roll counts
};
SettlePlan PlanSettlement(std::int32_t kind, std::int32_t result);
bool SettleAsPlanned(std::int32_t seat, const SettlePlan& plan);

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

}  // namespace marlowen

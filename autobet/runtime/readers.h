#pragma once
// What the variable and function readers share: the statement's records read as
// numbers and texts, the fault that ends a reader with code 10000, and the families
// that the two dispatchers hand their codes to; and the short reading of a bet on the
// table that most conditions make.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "autobet/compiler/code.h"
#include "base/constants.h"
#include "base/money.h"
#include "game/state.h"

namespace marlowen::readers {

// A fault inside a reader: its error number and description, recorded in LastError
// with the reader's name and reported as code 10000.
struct Fault : std::runtime_error {
    int number;
    Fault(int n, const std::string& description) : std::runtime_error(description), number(n) {}
};
[[noreturn]] void SubscriptFault();
[[noreturn]] void OverflowFault();

// Record `position` of the statement (1..StatementLength); any other is a fault.
AutoBetInstruction& Rec(std::int32_t position);
// A value as a number: a text by its leading number.
double NumberOf(const AutoBetInstruction& value);
// A finite number, or an overflow fault.
double Finite(double value);
// Nearest whole number, halves to the even neighbour (no range limit).
double RoundHalfEven(double value);
// Rounded to four decimals, halves to even (money's precision).
double Round4(double value);
bool IsWhole(double value);

// LastError and code 10000 for a fault caught in reader `where`.
void RecordFault(const std::exception& e, const char* where);

// The seat a role names (AutoBetRole::Shooter .. AllPlayers, the table: seat 0). The one
// place the roles are resolved; the setter resolves through it too.
std::int32_t ResolveRole(std::int32_t value);
// The seat a player modifier names: a role's seat, any other value as it is.
inline std::int32_t ResolvePlayer(std::int32_t value) {
    return value >= AutoBetRole::Shooter && value <= AutoBetRole::AllPlayers ? ResolveRole(value)
                                                                             : value;
}
// The statistics scope of a seat and a period 1..5; a fault outside the arrays.
int ScopeOf(std::int32_t seat, std::int32_t period);
// A seat 0..8, or a fault.
int SeatIndex(std::int32_t seat);

// --- the families (each sets AutoBetErrorCode for a refusal, throws Fault for a fault)

// A bet kind 1..107 with its player, period and X and Y qualifiers.
double BetVariable(std::int32_t kind, std::int32_t seat, std::int32_t period, std::int32_t x,
                   std::int32_t y);
// Figures 13..16 of a bet: whether it is there and its amount, now or at the roll.
inline double BetOnTable(int seat, std::int32_t kind, std::int32_t figure) {
    const Money m = (figure <= 14 ? Bets : BetsAtRoll)[seat][kind];
    if (figure == 13 || figure == 15) return m > Money() ? 1.0 : 0.0;
    return m.ToDouble();
}

// A qualifier that holds exactly a whole number from `low` to `high`. The compiler writes
// whole numbers; any other value goes the general way, which rounds it.
inline bool WholeIn(double value, std::int32_t low, std::int32_t high, std::int32_t& whole) {
    if (!(value >= low && value <= high)) return false;
    whole = static_cast<std::int32_t>(value);
    return whole == value;
}

// BetVariable's reading of what a script reads most, figures 13 to 16 of all decisions,
// for bet `kind`: `qualifiers` are its four records (player, period, X, Y). False, with
// nothing read and nothing set, for any other reading, which BetVariable then makes.
inline bool ReadBetOnTable(std::int32_t kind, const AutoBetInstruction* qualifiers, double& value) {
    std::int32_t seat, period, figure;
    if (!WholeIn(qualifiers[0].value, 0, 15, seat)) return false;
    seat = ResolvePlayer(seat);
    if (seat < 0 || seat >= kSeats ||
        !WholeIn(qualifiers[1].value, AutoBetScope::CurrentHand, AutoBetScope::AllSessions, period))
        return false;
    // All decisions: X 0, 1 or 10.
    const double x = qualifiers[2].value;
    if (x != 1 && x != 0 && x != 10) return false;
    if (!WholeIn(qualifiers[3].value - 20, 13, 16, figure)) return false;
    value = BetOnTable(seat, kind, figure);
    return true;
}

// Hands 1500..1508, come-out results 2600..2605, roll statistics 4501..4512, points
// 4606..4607. `selector` is the last modifier unrounded (the roll selector).
double StatisticVariable(std::int32_t code, std::int32_t seat, std::int32_t period, std::int32_t x,
                         double selector);
// The string functions (Asc .. Playername): the result into record p; the count.
std::int32_t StringFunction(std::int32_t p, std::int32_t code);
// The list functions 126..133: the result into record p; the count to the list end.
std::int32_t ListFunction(std::int32_t p);

}  // namespace marlowen::readers

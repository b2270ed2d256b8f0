#pragma once
// The one gate through which every change of a seat's bet or checkstack passes.
#include <cstdint>

#include "base/money.h"

namespace marlowen {

// Applies PendingAmount (positive adds, negative takes off, 0 re-checks) to bet `bet`
// (1..107, or checkstack slot 200..299) of `seat` (1..8) under the table rules, limits
// and the available bankroll. AppliedAmount holds the change made (0 when refused) and
// MsgText the last notice built. Never changes a bankroll.
void ChangeBet(std::int32_t seat, std::int32_t bet);

// The whole of a bet taken down: PendingAmount := -Bets[seat][bet] (0 for a seat or slot
// outside the tables), then ChangeBet, with the same result; in Hyper-Drive it goes
// straight to the short way that ChangeBet would take.
void TakeDownWhole(std::int32_t seat, std::int32_t bet);

// The same for a bet just settled, its slot noted changed (NoteBetChanged) since the last
// copies and its established amount zero: Hyper-Drive's short way notes nothing again.
void TakeDownSettled(std::int32_t seat, std::int32_t bet);
// What TakeDownSettled asks of the kind alone (its rules and its payoff row), answered once
// for the seats that settle it one after another while the payoff rows stay as they are
// (with the table's minimum and maximum, Hyper-Drive and the online role, which no
// settlement changes); TakeDownSettledAs is TakeDownSettled with that answer in hand. A
// kind's bits are not 0 when Hyper-Drive's shortest way takes its bets down with nothing
// to finish (no Repeater, no online table), and always 0 for a kind holding vig.
struct SettledTakeDown {
    std::uint8_t bits = 0;
    // Hyper-Drive's shortest way takes the kind's bets down whatever the seat but for its
    // automatic adjustment: the kind's bits allow it, Hyper-Drive runs with the short ways
    // on and no seat is played online. Holds while those stay as they are.
    bool quick = false;
    Money table_max;  // PlacardMaximum(), as the rules stand
    Money table_min;  // MinPlacardBet
};
SettledTakeDown SettledTakeDownOf(std::int32_t bet);
void TakeDownSettledAs(std::int32_t seat, std::int32_t bet, const SettledTakeDown& take_down);
// TakeDownSettledAs of a `quick` answer, for a seat 1..8 and a bet kind whose bet `amount`
// (above zero) was just settled, its established amount zeroed: what the settlement has
// checked is not checked again.
void TakeDownJustSettled(std::int32_t seat, std::int32_t bet, Money amount,
                         const SettledTakeDown& take_down);

// MoveBet's take-down of the whole of a come box's bet `from` (TakeDownWhole) and put-on of
// that amount on its number `to` (ChangeBet with MovingComeBet set), in Hyper-Drive and
// where both take ChangeBet's
// shortest ways: true when both are made, leaving what the two calls leave (MovingComeBet
// set, as the caller's odds follow-up reads it); false, with nothing changed, when either
// would go another way.
bool MoveWholeShort(std::int32_t seat, std::int32_t from, std::int32_t to);

// Hyper-Drive takes a short way through ChangeBet for the common changes, leaving what the
// full path leaves. On by default; the equivalence tests turn it off to compare.
void UseChangeShortcuts(bool on);

}  // namespace marlowen

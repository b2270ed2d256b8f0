#pragma once
// The per-point tables of the game model by bet kind, so that a test names the bet
// instead of counting its element (Buy 4 is element 0 of BuyVigHeld).
#include "base/money.h"
#include "game/bet_kinds.h"
#include "game/state.h"

namespace marlowen::testing {

// The vig held on a seat's Buy or Lay bet.
inline Money& VigHeld(int seat, BetKind kind) {
    const int k = K(kind);
    return IsBuyBet(k) ? BuyVigHeld[seat][PointSlot(k)] : LayVigHeld[seat][PointSlot(k)];
}

// What a seat's Come bet carried to its number.
inline Money& TravelAmount(int seat, BetKind come_number) {
    return ComeTravelAmount[seat][PointSlot(K(come_number))];
}

}  // namespace marlowen::testing

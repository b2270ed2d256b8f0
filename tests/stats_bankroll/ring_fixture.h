#pragma once
// A session of rolls as the roll engine leaves the ring after each: every seat's count,
// the session's count, BankrollSum and the ring entry. Seat 1 (Ann) holds 1,000 + r
// after roll r unless a test says otherwise.
#include <cmath>
#include <functional>
#include <string>

#include "base/constants.h"
#include "game/state.h"
#include "stats/bankroll/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"

namespace marlowen::testing {

inline void SeatForSession(int seat, const std::string& name, Money buy_in) {
    PlayerName[seat] = name;
    ++PlayerCount;
    Bankroll[seat] = BankrollSum[seat] = Invested[seat] = buy_in;
    const int session = Scope(kCurrentSession, seat);
    BeginBankroll[session] = HighBankroll[session] = LowBankroll[session] = buy_in;
    RollsSeen[session] = 0;
}

// One roll: `bankroll(seat)` is each seated player's bankroll after it.
inline void RingRoll(const std::function<Money(int seat)>& bankroll) {
    for (int seat = 0; seat < kSeats; ++seat) ++RollsSeen[Scope(kCurrentSession, seat)];
    ++RollStats[Scope(kCurrentSession, 0)][0];
    BankrollRingPos = BankrollRingPos >= 1050 ? 1 : BankrollRingPos + 1;
    for (int seat = 1; seat < kSeats; ++seat) {
        if (PlayerName[seat].empty()) continue;
        const Money b = bankroll(seat);
        Bankroll[seat] = b;
        BankrollSum[seat] += b;
        const int session = Scope(kCurrentSession, seat);
        if (b > HighBankroll[session]) HighBankroll[session] = b;
        if (b < LowBankroll[session]) LowBankroll[session] = b;
        BankrollRing[seat][BankrollRingPos] = b;
    }
}

// `rolls` rolls with Ann at 1,000 + the session's roll number.
inline void AnnRolls(int rolls) {
    for (int i = 0; i < rolls; ++i) {
        const int r = RollStats[Scope(kCurrentSession, 0)][0] + 1;
        RingRoll([r](int) { return Money::Units(1000 + r); });
    }
}

// A bankroll about 2,000 after roll r that swings ever wider, with a jump now and then:
// the graph's view is left at its top and at its bottom, and an expanding scale climbs
// on some pages and not on others.
inline Money Swinging(int r) {
    const double swing = (40 + r / 4.0) * std::sin(r / 23.0) + ((r / 150) % 3 == 1 ? 320 : 0);
    return Money::Units(2000 + static_cast<std::int64_t>(std::lround(swing)));
}

}  // namespace marlowen::testing

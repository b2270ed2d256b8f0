#include "stats/bankroll/average.h"

#include <algorithm>
#include <cmath>

#include "base/constants.h"
#include "game/state.h"
#include "stats/bankroll/state.h"
#include "stats/summary/state.h"

namespace marlowen {

namespace {

double Round4(double v) {
    const auto m = AverageAmount(v);
    return m ? m->ToDouble() : v;
}

Money AsMoney(double v) {
    return AverageAmount(v).value_or(Money());
}

Money BuyIn(std::int32_t seat) {
    return BeginBankroll[Scope(kCurrentSession, seat)];
}

// The seat's rolls that ended at or before ring position p: his count less the rolls
// made since p. Zero or less when p holds no roll of his.
std::int32_t OwnRollsTo(std::int32_t seat, std::int32_t p) {
    if (BankrollRingPos <= 0) return 0;
    std::int32_t since = BankrollRingPos - p;
    if (since < 0) since += kRingRolls;
    return RollsSeen[Scope(kCurrentSession, seat)] - since;
}

}  // namespace

std::optional<Money> AverageAmount(double v) {
    // Beyond this v x 10^4 is no longer a whole number apart from its neighbours (and
    // FromDouble has a limit of its own).
    if (!(std::fabs(v) < 4e11)) return Money::FromDouble(v);
    const double scaled = v * 1e4;
    const double error = std::fma(v, 1e4, -scaled);  // scaled + error is v x 10^4 exactly
    const double whole = std::nearbyint(scaled);
    const double off = (scaled - whole) + error;  // the exact product less `whole`
    // FromDouble rounds the shortest decimal that reads back as v, which lies within half
    // a step of v's binary neighbours: 10^4 times that step moves the product at most
    // this far (with room for the rounding of `off`).
    const double step = std::nextafter(std::fabs(v), HUGE_VAL) - std::fabs(v);
    const double reach = 1e4 * step + 1e-9;
    if (std::fabs(off) < 0.5 - reach) return Money::FromRaw(static_cast<std::int64_t>(whole));
    return Money::FromDouble(v);
}

bool HoldsSeatRoll(std::int32_t seat, std::int32_t p) {
    if (seat < 0 || seat >= kSeats || p < 1 || p > kRingRolls) return false;
    return OwnRollsTo(seat, p) > 0;
}

double SumLastRolls(std::int32_t seat, std::int32_t position, std::int32_t rolls) {
    if (seat < 0 || seat >= kSeats) return 0;
    rolls = std::min(rolls, 525);
    const std::int32_t seen = RollsSeen[Scope(kCurrentSession, seat)];
    if (rolls > 0 && position > 0 && position <= kRingRolls) {
        const std::int32_t walk = std::min(rolls, OwnRollsTo(seat, position));
        if (walk <= 0) return BuyIn(seat).ToDouble();
        double sum = 0;
        std::int32_t p = position;
        for (std::int32_t added = 0; added < walk; ++added) {
            sum += BankrollRing[seat][p].ToDouble();
            if (--p < 1) p = kRingRolls;
        }
        return Round4(sum / walk);
    }
    if (seen > 0) return Round4(BankrollSum[seat].ToDouble() / (seen + 1.0));
    return BankrollSum[seat].ToDouble();
}

void LoadAverageRing(std::int32_t seat, std::int32_t rolls) {
    if (seat < 0 || seat >= kSeats) return;
    Money* ring = BankrollAverageRing[seat];
    if (rolls > 0) {
        for (std::int32_t p = 1; p <= kRingRolls; ++p)
            ring[p] = AsMoney(SumLastRolls(seat, p, rolls));
        return;
    }
    // The running mean of the buy-in and every bankroll up to each position, taken back
    // from the newest roll; once the seat's own rolls run out, his buy-in.
    const Money buy_in = BuyIn(seat);
    std::fill(ring + 1, ring + kRingSize, buy_in);
    if (BankrollRingPos <= 0) return;
    Money sum = BankrollSum[seat];
    std::int32_t k = RollsSeen[Scope(kCurrentSession, seat)];
    std::int32_t p = BankrollRingPos;
    for (std::int32_t i = 0; i < kRingRolls && k > 0; ++i) {
        ring[p] = AsMoney(sum.ToDouble() / (k + 1.0));
        sum -= BankrollRing[seat][p];
        --k;
        if (--p < 1) p = kRingRolls;
    }
}

}  // namespace marlowen

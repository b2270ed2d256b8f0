#include "stats/bankroll/average.h"

#include <algorithm>
#include <cmath>

#include "base/constants.h"
#include "game/state.h"
#include "stats/bankroll/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"

namespace marlowen {

namespace {

double Round4(double v) {
    const auto m = Money::FromDouble(v);
    return m ? m->ToDouble() : v;
}

}  // namespace

double SumLastRolls(std::int32_t seat, std::int32_t position, std::int32_t rolls) {
    if (seat < 0 || seat >= kSeats) return 0;
    rolls = std::min(rolls, 525);
    const int session = Scope(kCurrentSession, seat);
    if (rolls > 0 && position > 0 && position < kRingSize) {
        const bool wraps = RollStats[Scope(kCurrentSession, 0)][0] >= 526;
        double sum = 0;
        std::int32_t added = 0;
        std::int32_t p = position;
        while (added < rolls) {
            sum += BankrollRing[seat][p].ToDouble();
            ++added;
            if (--p < 1) {
                if (!wraps) break;
                p = kRingSize - 1;
            }
        }
        return Round4(sum / added);
    }
    const double seen = RollsSeen[session];
    if (seen != 0) return Round4(BankrollSum[seat].ToDouble() / (seen + 1));
    return BankrollSum[seat].ToDouble();
}

}  // namespace marlowen

/*
 * Adds slots 1 to 6 of a range of bet kinds into row 0 of the seat's totals scope, in each bet
 * table.
 */
#include "stats/logs/session_totals.h"

#include <algorithm>

#include "base/constants.h"
#include "stats/bets/state.h"

namespace marlowen {

void SumSessionTotals(std::int32_t seat, std::int32_t period, std::int32_t first, std::int32_t last,
                      bool clear) {
    if (seat < 0 || seat >= kSeats || !ValidPeriod(period)) return;
    const int scope = Scope(period, seat);
    Money(*const tables[3])[kKindSlots][7] = {BetDecidedStats, BetWonStats, BetLostStats};
    for (auto* table : tables) {
        Money(&totals)[7] = table[TotalsScope(seat)][0];
        // Without `clear`, a further call adds its range to the same totals.
        if (clear)
            for (int slot = 1; slot <= 6; ++slot) totals[slot] = Money();
        // Row 0 holds the totals themselves, so `first` = 0 still starts at kind 1.
        for (int kind = std::max(first, 1); kind <= std::min(last, kBetKinds); ++kind)
            for (int slot = 1; slot <= 6; ++slot) totals[slot] += table[scope][kind][slot];
    }
}

}  // namespace marlowen

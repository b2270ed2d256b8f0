// The pending rows of the bet figures folded into the session and all-sessions rows
// (see stats/bets/state.h).
#include <bit>
#include <cstdint>
#include <iterator>

#include "base/constants.h"
#include "stats/bets/hand_kinds.h"
#include "stats/bets/state.h"

namespace marlowen {
namespace {

using namespace bet_figures;

static_assert(std::size(pending_kinds[0]) == hand_kinds::kWords);

// The three tables of figures rows, in the order of pending.
Money (*const kTables[3])[kKindSlots][7] = {decided, won, lost};

// A row of decisions made from zero added to a row that had its own, as if they had
// been recorded there one by one: the counts and totals add, the largest and the
// smallest above zero are those of both (every value `from` took was above zero), and
// the last decision is `from`'s.
void AddRow(Money (&to)[7], const Money (&from)[7], Money last_roll) {
    to[1] += from[1];
    to[2] += from[2];
    if (from[3] > to[3]) to[3] = from[3];
    if (from[4] > Money() && (to[4].IsZero() || from[4] < to[4])) to[4] = from[4];
    to[5] = last_roll;
    to[6] = from[6];
}

void FoldSeat(int seat) {
    const int session = Scope(kCurrentSession, seat), all = Scope(kAllSessions, seat);
    bool any = false;
    for (int w = 0; w < 2; ++w) {
        std::uint64_t bits = pending_kinds[seat][w];
        pending_kinds[seat][w] = 0;
        for (; bits != 0; bits &= bits - 1) {
            any = true;
            const int kind = w * 64 + std::countr_zero(bits);
            for (int t = 0; t < 3; ++t) {
                Money(&row)[7] = pending[seat][kind][t];
                if (row[1].IsZero()) continue;  // decided, but not won (or not lost)
                AddRow(kTables[t][session][kind], row, row[5]);
                AddRow(kTables[t][all][kind], row, row[0]);
                for (Money& m : row) m = Money();
            }
        }
    }
    if (!any) return;
    for (int slot = 0; slot < 6; ++slot) {
        come_travel[session][slot] += pending_come_travel[seat][slot];
        come_travel[all][slot] += pending_come_travel[seat][slot];
        pending_come_travel[seat][slot] = Money();
    }
}

}  // namespace

void FoldBetFigures() {
    for (int seat = 0; seat < kSeats; ++seat) FoldSeat(seat);
    unfolded = false;
}

void FoldBetFiguresOf(int seat) {
    FoldSeat(seat);
}

}  // namespace marlowen

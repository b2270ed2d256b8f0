#include "table/draw/stacks.h"

#include <cmath>
#include <cstring>

#include "bets/operations.h"
#include "bets/state.h"
#include "game/state.h"
#include "table/draw/state.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/view.h"

namespace marlowen {

namespace {

constexpr std::int32_t kLogLast = kChipDropRows - 1;  // rows 1..15000

using Row = std::int32_t[5];

bool ValidSlot(std::int32_t slot) {
    return (slot >= 1 && slot <= 107) || (slot >= 200 && slot <= 299);
}

// The drawing-order number of a log entry; entries that name no bet are not kept.
std::int32_t OrderOf(const Row& row) {
    return BetDrawOrder[row[0]][row[1]];
}

bool EntryKept(const Row& row) {
    return row[1] != 0 && row[0] >= 1 && row[0] <= 8 && ValidSlot(row[1]);
}

// Would the Don't Pass odds win exactly the flat bet?
bool OddsWinFlat(std::int32_t seat) {
    const double won =
        Bets[seat][47].ToDouble() * Payoff[47][1].ToDouble() / Payoff[47][3].ToDouble();
    return won == Bets[seat][46].ToDouble();
}

struct Stack {
    Row rows[kMaxStackChecks + 2];
    int n = 0;
};

// Orders the seat's Don't Pass pair: the odds over the flat bet when they would win it
// exactly, the flat bet over the odds otherwise.
void OrderDontPassPair(std::int32_t seat) {
    std::int32_t& flat = BetDrawOrder[seat][46];
    std::int32_t& odds = BetDrawOrder[seat][47];
    const bool flat_first = OddsWinFlat(seat);
    if (flat_first ? odds < flat : flat < odds) std::swap(flat, odds);
}

// The odds' first denomination: no larger than the flat bet when the odds pay it evenly.
void LowerOddsStart(std::int32_t seat, int& d) {
    const std::int32_t stake = RoundEven(Payoff[47][3].ToDouble());
    if (stake == 0) return;
    const std::int64_t won = RoundEven(Bets[seat][47].ToDouble() * Payoff[47][1].ToDouble());
    if (Money::Units(won / stake) != Bets[seat][46]) return;
    while (d > 1 && CheckValue[d] > Bets[seat][46]) --d;
}

// After each odds check: the rest of the odds stands beside what is laid.
void OddsHeel(std::int32_t seat, Money laid, int& d, float& ox, float& oy) {
    const Money flat = Bets[seat][46];
    if (OddsWinFlat(seat)) {
        if (laid == flat) {
            d = 5;
            if (seat == 1)
                oy += 14;
            else if (seat == 2)
                oy += 13;
            else if (seat <= 4)
                ox += 15;
            else
                ox -= 15;
        } else if (laid < flat) {
            while (d > 1 && laid + CheckValue[d] > flat) --d;
        }
    } else if (ox == 0) {
        if (seat <= 2 || seat >= 7)
            oy -= 12;
        else if (seat <= 4)
            ox -= 12;
        else
            ox += 12;
    }
}

// Greedy stacking of the amount, largest denominations first.
void BuildStack(std::int32_t seat, std::int32_t slot, Stack& st) {
    const double X = ChipPosX[seat][slot], Y = ChipPosY[seat][slot];
    float dx = static_cast<float>((X - 624) * 3 / 624);
    const float dy = static_cast<float>((Y - 280) * 2 / 280);
    if (dx > -1 && dx < 0) dx = -1;
    if (dx > 0 && dx < 1) dx = 1;

    Money A = Bets[seat][slot];
    float ox = 0, oy = 0;
    int d = 5;
    if (slot == 46) OrderDontPassPair(seat);
    if (slot == 47) LowerOddsStart(seat, d);
    bool full = false;
    while (A > Money() && !full) {
        // A denomination of 0 or below lays nothing (it would never end the stack).
        while (CheckValue[d] > Money() && A >= CheckValue[d]) {
            Row& r = st.rows[++st.n];
            r[0] = seat;
            r[1] = slot;
            r[2] = d;
            r[3] = static_cast<std::int32_t>(std::floor(X + static_cast<double>(ox)));
            r[4] = static_cast<std::int32_t>(std::floor(Y + static_cast<double>(oy)));
            A -= CheckValue[d];
            if (slot == 47) OddsHeel(seat, Bets[seat][47] - A, d, ox, oy);
            ox += dx;
            oy += dy;
            if (st.n > kMaxStackChecks) {
                full = true;
                break;
            }
        }
        if (d == 1) break;
        --d;
    }
    if (A != Money() || st.n > kMaxStackChecks) {
        st.n = 1;
        Row& r = st.rows[1];
        r[0] = seat;
        r[1] = slot;
        r[2] = kDollarCheck;
        r[3] = static_cast<std::int32_t>(X);
        r[4] = static_cast<std::int32_t>(Y);
    }
}

void CopyRow(Row& to, const Row& from) {
    std::memcpy(to, from, sizeof(Row));
}

}  // namespace

void DrawBet(std::int32_t seat, std::int32_t slot) {
    // 1. the request to arrange is served
    ArrangeChecksNow = false;
    if (seat < 1 || seat > 8 || slot < 1 || slot > 299) return;
    // 3. the old stack goes
    std::int32_t count = ChipDropCount < 0          ? 0
                         : ChipDropCount > kLogLast ? kLogLast
                                                    : ChipDropCount;
    for (std::int32_t k = 1; k <= count; ++k)
        if (ChipDropLog[k][0] == seat && ChipDropLog[k][1] == slot) ChipDropLog[k][1] = 0;
    // 4. a checkstack the rail does not show keeps no checks
    if (slot > 199) {
        bool shown = false;
        for (int row = 1; row <= 4; ++row) shown = shown || RailStackMap[seat][row] == slot;
        if (!shown) return;
    }
    // 5.-8. the new stack
    Stack st;
    if (slot <= 107 || slot >= 200) BuildStack(seat, slot, st);
    // The log holds 15000 entries: a stack that cannot fit beside the live entries is
    // refused (the bet keeps no checks), and from then on every change re-stacks.
    if (st.n > 0) {
        std::int32_t live = 0;
        for (std::int32_t k = 1; k <= count; ++k) live += EntryKept(ChipDropLog[k]) ? 1 : 0;
        if (live + st.n > kLogLast) {
            st.n = 0;
            AutoArrangeChecks = true;
        } else if (count + st.n > kLogLast) {
            ChipDropCount = count;
            CompactChipDropLog();
            count = ChipDropCount;
        }
    }
    // 9. room at the front of the log
    const int n = st.n;
    if (n > 0) {
        std::memmove(ChipDropLog[1 + n], ChipDropLog[1],
                     sizeof(Row) * static_cast<std::size_t>(count));
        count += n;
    }
    // 10. one pass: the stack goes before the first entry drawn after it
    const std::int32_t order = BetDrawOrder[seat][slot];
    std::int32_t w = 0;
    bool waiting = n > 0;
    for (std::int32_t k = n + 1; k <= count; ++k) {
        if (!EntryKept(ChipDropLog[k])) continue;
        if (waiting && order < OrderOf(ChipDropLog[k])) {
            for (int i = 1; i <= n; ++i) CopyRow(ChipDropLog[++w], st.rows[i]);
            waiting = false;
        }
        ++w;
        if (w != k) CopyRow(ChipDropLog[w], ChipDropLog[k]);
    }
    if (waiting)
        for (int i = 1; i <= n; ++i) CopyRow(ChipDropLog[++w], st.rows[i]);
    ChipDropCount = w;
}

bool CheckDenominationValid(Money value) {
    return value > Money();
}

bool ChipDropEntryValid(const std::int32_t (&entry)[5]) {
    const bool slot_ok = entry[1] == 0 || ValidSlot(entry[1]);
    // A check lies on the table or its rail: within a margin of the 1248 x 560 design.
    const bool place_ok =
        entry[3] >= -100 && entry[3] <= 1348 && entry[4] >= -100 && entry[4] <= 660;
    return entry[0] >= 1 && entry[0] <= 8 && slot_ok && entry[2] >= 1 && entry[2] <= kDollarCheck &&
           place_ok;
}

bool ChipDropCountValid(std::int32_t count) {
    return count >= 0 && count <= kLogLast;
}

bool RailStackSlotValid(std::int32_t slot) {
    return slot >= 200 && slot <= 299;
}

bool CornerBetOptionValid(std::int32_t option) {
    return option >= 0 && option <= 3;
}

}  // namespace marlowen

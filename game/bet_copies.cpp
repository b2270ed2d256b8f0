#include "game/bet_copies.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "base/constants.h"
#include "game/state.h"
#include "stats/bets/state.h"

namespace marlowen {
namespace {

using bet_copies::kWords;
using bet_copies::report_noted;
using bet_copies::throw_noted;

// A new game starts with everything to copy.
bool g_throw_all = true;
bool g_report_all = true;

// Calls copy(slot) for every noted slot of the seat, and forgets them.
template <typename Copy>
void TakeNoted(std::uint64_t (&words)[kWords], Copy copy) {
    for (int w = 0; w < kWords; ++w) {
        std::uint64_t bits = words[w];
        words[w] = 0;
        while (bits != 0) {
            copy(w * 64 + std::countr_zero(bits));
            bits &= bits - 1;
        }
    }
}

void CopyThrowSlot(int seat, int slot) {
    BetsAtRoll[seat][slot] = Bets[seat][slot];
    if (slot <= kBetKinds) {
        EstablishedAmount[seat][slot] = Bets[seat][slot];
        BetTrend[seat][slot][0] = BetTrend[seat][slot][1];
    }
}

}  // namespace

void NoteAllBetsChanged() {
    g_throw_all = g_report_all = bet_copies::settle_all = true;
}

void CopyBetsAtThrow() {
    if (g_throw_all) {
        g_throw_all = false;
        std::fill(&throw_noted[0][0], &throw_noted[0][0] + kSeats * kWords, 0);
        for (int seat = 1; seat <= 8; ++seat) {
            std::copy(&Bets[seat][1], &Bets[seat][kBetSlots], &BetsAtRoll[seat][1]);
            std::copy(&Bets[seat][1], &Bets[seat][kBetKinds + 1], &EstablishedAmount[seat][1]);
            for (int k = 1; k <= kBetKinds; ++k) BetTrend[seat][k][0] = BetTrend[seat][k][1];
        }
        return;
    }
    for (int seat = 1; seat <= 8; ++seat)
        TakeNoted(throw_noted[seat], [seat](int slot) { CopyThrowSlot(seat, slot); });
}

void CopyBetsForReport() {
    if (g_report_all) {
        g_report_all = false;
        std::fill(&report_noted[0][0], &report_noted[0][0] + kSeats * kWords, 0);
        for (int seat = 1; seat <= 8; ++seat)
            std::copy(&Bets[seat][1], &Bets[seat][kBetSlots], &PrevBets[seat][1]);
        return;
    }
    for (int seat = 1; seat <= 8; ++seat)
        TakeNoted(report_noted[seat],
                  [seat](int slot) { PrevBets[seat][slot] = Bets[seat][slot]; });
}

}  // namespace marlowen

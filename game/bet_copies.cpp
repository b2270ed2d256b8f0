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
using bet_copies::report_words;
using bet_copies::throw_noted;
using bet_copies::throw_words;

// The words of seats 1..8; the house (seat 0) keeps no copies.
constexpr std::uint64_t kRailWords =
    ((std::uint64_t{1} << bet_copies::kSeatWords) - 1) & ~((std::uint64_t{1} << kWords) - 1);

// A new game starts with everything to copy.
bool g_throw_all = true;
bool g_report_all = true;

// Calls copy(k) for every slot word * 64 + k of `bits`, k in 0..63.
template <typename Copy>
[[gnu::always_inline]] inline void ForEachBit(std::uint64_t bits, Copy copy) {
    while (bits != 0) {
        copy(std::countr_zero(bits));
        bits &= bits - 1;
    }
}

// The throw copy of the slots `bits` of word `word` of a seat, from row pointers set once
// a word. A word of bet kinds only (kinds 1..63) copies all three tables without asking,
// a word of checkstacks only the bets.
void CopyThrowWord(int seat, int word, std::uint64_t bits) {
    const int first = word * 64;
    const Money* bets = &Bets[seat][first];
    Money* at_roll = &BetsAtRoll[seat][first];
    if (first > kBetKinds) {
        ForEachBit(bits, [&](int k) { at_roll[k] = bets[k]; });
        return;
    }
    Money* established = &EstablishedAmount[seat][first];
    std::int32_t(*trend)[2] = &BetTrend[seat][first];
    if (first + 63 <= kBetKinds) {
        ForEachBit(bits, [&](int k) {
            at_roll[k] = established[k] = bets[k];
            trend[k][0] = trend[k][1];
        });
        return;
    }
    ForEachBit(bits, [&](int k) {
        at_roll[k] = bets[k];
        if (first + k <= kBetKinds) {
            established[k] = bets[k];
            trend[k][0] = trend[k][1];
        }
    });
}

void CopyReportWord(int seat, int word, std::uint64_t bits) {
    const Money* bets = &Bets[seat][word * 64];
    Money* prev = &PrevBets[seat][word * 64];
    ForEachBit(bits, [&](int k) { prev[k] = bets[k]; });
}

}  // namespace

void NoteAllBetsChanged() {
    g_throw_all = g_report_all = bet_copies::settle_all = true;
}

void CopyBetsAtThrow() {
    std::uint64_t words = throw_words;
    throw_words = 0;
    report_words |= words & kRailWords;
    while (words != 0) {
        const int i = std::countr_zero(words), seat = i / kWords, word = i % kWords;
        words &= words - 1;
        const std::uint64_t bits = throw_noted[i];
        throw_noted[i] = 0;
        if (seat == 0) continue;
        report_noted[i] |= bits;
        if (!g_throw_all) CopyThrowWord(seat, word, bits);
    }
    if (!g_throw_all) return;
    g_throw_all = false;
    for (int seat = 1; seat <= 8; ++seat) {
        std::copy(&Bets[seat][1], &Bets[seat][kBetSlots], &BetsAtRoll[seat][1]);
        std::copy(&Bets[seat][1], &Bets[seat][kBetKinds + 1], &EstablishedAmount[seat][1]);
        for (int k = 1; k <= kBetKinds; ++k) BetTrend[seat][k][0] = BetTrend[seat][k][1];
    }
}

void CopyBetsForReport() {
    std::uint64_t words = (report_words | throw_words) & kRailWords;
    report_words = 0;
    while (words != 0) {
        const int i = std::countr_zero(words), seat = i / kWords, word = i % kWords;
        words &= words - 1;
        const std::uint64_t bits = report_noted[i] | throw_noted[i];
        report_noted[i] = 0;
        if (!g_report_all) CopyReportWord(seat, word, bits);
    }
    if (!g_report_all) return;
    g_report_all = false;
    for (int seat = 1; seat <= 8; ++seat)
        std::copy(&Bets[seat][1], &Bets[seat][kBetSlots], &PrevBets[seat][1]);
}

}  // namespace marlowen

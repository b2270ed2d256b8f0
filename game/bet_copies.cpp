#include "game/bet_copies.h"

#include <algorithm>
#include <array>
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

// Where word `seat * kWords + word` of the notes lies in the tables, worked out once: the
// place of its first slot in the tables by slot (Bets, BetsAtRoll, PrevBets) and in those
// by kind (EstablishedAmount, BetTrend) taken whole, and what it holds.
enum class WordHolds : std::uint8_t { kKinds, kKindsAndSlots, kSlots };
struct WordPlace {
    std::int32_t by_slot, by_kind;
    WordHolds holds;
};
constexpr std::array<WordPlace, bet_copies::kSeatWords> kPlaces = [] {
    std::array<WordPlace, bet_copies::kSeatWords> places{};
    for (int i = 0; i < bet_copies::kSeatWords; ++i) {
        const int seat = i / kWords, first = i % kWords * 64;
        const WordHolds holds = first + 63 <= kBetKinds ? WordHolds::kKinds
                                : first <= kBetKinds    ? WordHolds::kKindsAndSlots
                                                        : WordHolds::kSlots;
        places[static_cast<std::size_t>(i)] = {seat * kBetSlots + first, seat * kKindSlots + first,
                                               holds};
    }
    return places;
}();

// The tables taken whole, a slot (or a kind's pair of trends) after another.
Money* BySlot(Money (&table)[kSeats][kBetSlots]) {
    return &table[0][0];
}
Money* ByKind(Money (&table)[kSeats][kKindSlots]) {
    return &table[0][0];
}

// The throw copy of the slots `bits` of word `i`. A word of bet kinds only (kinds 1..63)
// copies all three tables without asking, a word of checkstacks only the bets.
[[gnu::always_inline]] inline void CopyThrowWord(int i, std::uint64_t bits) {
    const WordPlace& place = kPlaces[static_cast<std::size_t>(i)];
    const Money* bets = BySlot(Bets) + place.by_slot;
    Money* at_roll = BySlot(BetsAtRoll) + place.by_slot;
    if (place.holds == WordHolds::kSlots) {
        ForEachBit(bits, [&](int k) { at_roll[k] = bets[k]; });
        return;
    }
    Money* established = ByKind(EstablishedAmount) + place.by_kind;
    std::int32_t(*trend)[2] = &BetTrend[0][0] + place.by_kind;
    if (place.holds == WordHolds::kKinds) {
        ForEachBit(bits, [&](int k) {
            at_roll[k] = established[k] = bets[k];
            trend[k][0] = trend[k][1];
        });
        return;
    }
    const int kinds_left = kBetKinds - place.by_kind % kKindSlots;  // the last kind's k
    ForEachBit(bits, [&](int k) {
        at_roll[k] = bets[k];
        if (k <= kinds_left) {
            established[k] = bets[k];
            trend[k][0] = trend[k][1];
        }
    });
}

[[gnu::always_inline]] inline void CopyReportWord(int i, std::uint64_t bits) {
    const std::int32_t at = kPlaces[static_cast<std::size_t>(i)].by_slot;
    const Money* bets = BySlot(Bets) + at;
    Money* prev = BySlot(PrevBets) + at;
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
        const int i = std::countr_zero(words);
        words &= words - 1;
        const std::uint64_t bits = throw_noted[i];
        throw_noted[i] = 0;
        if ((kRailWords >> i & 1) == 0) continue;  // the house's
        report_noted[i] |= bits;
        if (!g_throw_all) CopyThrowWord(i, bits);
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
        const int i = std::countr_zero(words);
        words &= words - 1;
        const std::uint64_t bits = report_noted[i] | throw_noted[i];
        report_noted[i] = 0;
        if (!g_report_all) CopyReportWord(i, bits);
    }
    if (!g_report_all) return;
    g_report_all = false;
    for (int seat = 1; seat <= 8; ++seat)
        std::copy(&Bets[seat][1], &Bets[seat][kBetSlots], &PrevBets[seat][1]);
}

}  // namespace marlowen

#pragma once
// The copies of the bets kept between rolls, brought up to date by slot. Each roll copies
// the bets at the throw (BetsAtRoll, EstablishedAmount, BetTrend[..][0] from
// BetTrend[..][1]) and again for the next report (PrevBets). A seat holds a handful of
// bets, so instead of copying all 299 slots of every seat twice a roll, the procedures
// that write a bet, an established amount or a trend note the slot, and a copy takes
// only the noted slots. Invariant: between two copies, a slot that was not noted holds
// the same value in the copy as in its source. Whatever writes these tables without
// noting a slot (a new game, a game file, a seat change, a test setting bets directly)
// is covered by NoteAllBetsChanged, which RollDice also calls as a series begins.
#include <cstddef>
#include <cstdint>

#include "base/constants.h"

namespace marlowen {

namespace bet_copies {
inline constexpr int kWords = (kBetSlots + 63) / 64;
// The words of seats 0..8 in a row: word `seat * kWords + slot / 64` holds bit slot % 64.
inline constexpr int kSeatWords = kSeats * kWords;
// The slots noted by NoteBetChanged since CopyBetsAtThrow; slot 0 (no bet) is never
// noted. CopyBetsForReport takes these too and leaves them to the next throw copy.
inline std::uint64_t throw_noted[kSeatWords] = {};
// The slots the throw copy took from `throw_noted` that the report copy has not taken
// yet. The report copy takes these and the slots noted since the throw.
inline std::uint64_t report_noted[kSeatWords] = {};
// Bit i set when throw_noted[i] may be non-zero, and the same of report_noted: the
// copies visit only those words, so that a roll of a seat or two costs a word or two,
// not the 45 of each table.
static_assert(kSeatWords <= 64);
inline std::uint64_t throw_words = 0;
inline std::uint64_t report_words = 0;
// The slots noted at any seat since the settlement last brought its kinds held up to date;
// `settle_all` after NoteAllBetsChanged.
inline std::uint64_t settle_noted[kWords] = {};
inline bool settle_all = true;
}  // namespace bet_copies

// Bets[seat][slot] changed, or EstablishedAmount[seat][slot] or BetTrend[seat][slot][1].
// Inline: the bet procedures call it on every change, some seventy times a roll.
[[gnu::always_inline]] inline void NoteBetChanged(std::int32_t seat, std::int32_t slot) {
    if (seat < 0 || seat >= kSeats || slot < 1 || slot >= kBetSlots) return;
    // Unsigned and of the pointer's width, so that the word's index serves all three.
    const std::size_t word = static_cast<std::size_t>(slot) / 64,
                      i = static_cast<std::size_t>(seat) * bet_copies::kWords + word;
    const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
    bet_copies::throw_noted[i] |= bit;
    bet_copies::throw_words |= std::uint64_t{1} << i;
    bet_copies::settle_noted[word] |= bit;
}
// The same for a seat 0..kSeats-1 and a slot 1..kBetSlots-1 of the caller's, its word
// (slot / 64) and bit (1 << slot % 64) in hand.
[[gnu::always_inline]] inline void NoteBetChangedAt(std::int32_t seat, unsigned word,
                                                    std::uint64_t bit) {
    const std::size_t i = static_cast<std::size_t>(seat) * bet_copies::kWords + word;
    bet_copies::throw_noted[i] |= bit;
    bet_copies::throw_words |= std::uint64_t{1} << i;
    bet_copies::settle_noted[word] |= bit;
}
// Anything may have changed: the next copies are whole.
void NoteAllBetsChanged();

// Pass step 6: BetsAtRoll = Bets (slots 1..299), EstablishedAmount = Bets and
// BetTrend[..][0] = BetTrend[..][1] (kinds 1..107), for seats 1..8.
void CopyBetsAtThrow();
// Pass step 22: PrevBets = Bets (slots 1..299) for seats 1..8.
void CopyBetsForReport();

}  // namespace marlowen

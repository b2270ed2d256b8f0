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
#include <cstdint>

#include "base/constants.h"

namespace marlowen {

namespace bet_copies {
inline constexpr int kWords = (kBetSlots + 63) / 64;
// One bit a slot of seats 0..8, set by NoteBetChanged; slot 0 (no bet) is never noted.
inline std::uint64_t throw_noted[kSeats][kWords] = {};   // since CopyBetsAtThrow
inline std::uint64_t report_noted[kSeats][kWords] = {};  // since CopyBetsForReport
// The slots noted at any seat since the settlement last brought its kinds held up to date;
// `settle_all` after NoteAllBetsChanged.
inline std::uint64_t settle_noted[kWords] = {};
inline bool settle_all = true;
}  // namespace bet_copies

// Bets[seat][slot] changed, or EstablishedAmount[seat][slot] or BetTrend[seat][slot][1].
// Inline: the bet procedures call it on every change, some seventy times a roll.
inline void NoteBetChanged(std::int32_t seat, std::int32_t slot) {
    if (seat < 0 || seat >= kSeats || slot < 1 || slot >= kBetSlots) return;
    const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
    bet_copies::throw_noted[seat][slot / 64] |= bit;
    bet_copies::report_noted[seat][slot / 64] |= bit;
    bet_copies::settle_noted[slot / 64] |= bit;
}
// Anything may have changed: the next copies are whole.
void NoteAllBetsChanged();

// Pass step 6: BetsAtRoll = Bets (slots 1..299), EstablishedAmount = Bets and
// BetTrend[..][0] = BetTrend[..][1] (kinds 1..107), for seats 1..8.
void CopyBetsAtThrow();
// Pass step 22: PrevBets = Bets (slots 1..299) for seats 1..8.
void CopyBetsForReport();

}  // namespace marlowen

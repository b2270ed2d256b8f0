#pragma once
// The bet kinds with figures in each seat's current-hand and last-hand rows of the bet
// statistics (BetDecidedStats, BetWonStats, BetLostStats). The end of a hand moves the
// current hand's figures into the last hand's and zeroes them; a seat decides a few kinds
// a hand, so it moves only the kinds decided this hand or last hand instead of all 107.
// Invariant while the kinds are known: a seat's current-hand row of those tables is zero
// outside `current` and its last-hand row zero outside `last`. Whatever writes those rows
// other than RecordBetDecision (a new game, a game file, a seat change, a new session, a
// test setting figures) calls ForgetHandKinds, and the next end of a hand moves all kinds;
// RollDice calls it as a series begins.
#include <cstdint>

#include "base/constants.h"

namespace marlowen {

namespace hand_kinds {
inline constexpr int kWords = (kBetKinds + 64) / 64;  // bits 1..107
inline std::uint64_t current[kSeats][kWords] = {};    // decided this hand
inline std::uint64_t last[kSeats][kWords] = {};       // decided in the hand before
inline bool known = false;
}  // namespace hand_kinds

// The seat's current-hand bet figures of `kind` changed. Inline: every decision calls it.
inline void NoteHandKind(std::int32_t seat, std::int32_t kind) {
    if (seat < 0 || seat >= kSeats || kind < 1 || kind > kBetKinds) return;
    const auto k = static_cast<unsigned>(kind);
    hand_kinds::current[seat][k / 64] |= std::uint64_t{1} << (k % 64);
}

// The rows may hold figures anywhere: the next end of a hand moves every kind.
inline void ForgetHandKinds() {
    hand_kinds::known = false;
}

}  // namespace marlowen

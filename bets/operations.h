#pragma once
// The operations through which the rest of the program changes bets.
#include <cstdint>

#include "game/table_choices.h"

namespace marlowen {

// Applies PendingAmount at the table point (x, y): the rules, the check sound, the
// drawing, the chip log and the odds follow-up.
void PlaceBet(std::int32_t seat, std::int32_t bet, std::int32_t x, std::int32_t y);
void LogChipDrop(std::int32_t seat, std::int32_t bet, std::int32_t x, std::int32_t y);
// Drops the cleared rows (bet 0) of ChipDropLog and renumbers the rest from row 1.
void CompactChipDropLog();
// The same under the name the game model's seat clearing uses.
void CompactCheckstackLog();
// Puts the most the rules allow on a bet, silently.
void SetBetToMaximum(std::int32_t seat, std::int32_t bet);
void LayFullOdds(std::int32_t seat);
void TakeFullOdds(std::int32_t seat);
// Applies the amount typed in a bet entry box to CurrentPlayer's bet of the box's Tag.
void KeyInBet(BetEntryBox& box);
// Carries a Come or Don't Come bet to its number.
void MoveBet(std::int32_t seat, std::int32_t from, std::int32_t to);
// Passes every bet of a seat through the rules again, silently.
void ReapplyBets(std::int32_t seat);
// Takes a bet down (the contract rules still apply).
void RemoveBetAt(std::int32_t seat, std::int32_t bet);

}  // namespace marlowen

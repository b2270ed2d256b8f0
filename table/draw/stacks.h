#pragma once
// The checks lying on the table: re-stacking one bet in the chip-drop log, and the
// checks that values read from outside (a game file) must pass before they are used as
// indexes into the drawing's tables.
#include <cstdint>

#include "base/money.h"

namespace marlowen {

// Rebuilds the checks of one bet (seat 1..8, slot 1..299) in ChipDropLog from its
// amount: a stack of the largest denominations leaning away from the table's centre
// (the Don't Pass odds laid beside the flat bet), put at the bet's place in the drawing
// order, every removed entry of the log dropped. Draws nothing; clears ArrangeChecksNow.
void DrawBet(std::int32_t seat, std::int32_t slot);

// The greatest number of checks one bet shows before it is drawn as the "$" check.
inline constexpr int kMaxStackChecks = 12;
// The check picture of an amount the denominations cannot show.
inline constexpr std::int32_t kDollarCheck = 6;

// --- checks for the readers of stored values
// A check denomination: above 0 (the stacking divides by it).
bool CheckDenominationValid(Money value);
// One chip-drop entry (seat, slot, picture, x, y): seat 1..8, slot 0 (removed) or a bet
// kind 1..107 or a checkstack slot 200..299, picture 1..6, a point near the table.
bool ChipDropEntryValid(const std::int32_t (&entry)[5]);
// A chip-drop count the log can hold.
bool ChipDropCountValid(std::int32_t count);
// A rail row's checkstack slot, 200..299.
bool RailStackSlotValid(std::int32_t slot);
// The corner-bet option: 0..3.
bool CornerBetOptionValid(std::int32_t option);

}  // namespace marlowen

#pragma once
// State of the check and dice pictures: the dice look, the colours derived from the
// window backgrounds, the spotlight, the pucks as last drawn and the order in which
// the bets of the table are stacked. Declared here once; defined in state.cpp.
#include <cstdint>

#include "base/constants.h"

namespace marlowen {

// --- the dice pictures
extern std::int32_t DiceStyle;  // 1 framed, 2 flat, 3 bevelled, 4 ball, 5 numeral

// --- what SetHighlightColors derives from TableColor 46 and 47 (window backgrounds)
extern double FormBack1Luminance;  // integer 0..255
extern double FormBack2Luminance;
extern std::int32_t FormBack1TextColor;  // plain text on background 1 / 2
extern std::int32_t FormBack2TextColor;
extern std::int32_t FormBack1LinkColor;  // highlighted labels: pure blue or cyan
extern std::int32_t FormBack2LinkColor;
extern std::int32_t FormBackAlertColor[2];  // negative or warning figures on 1 / 2

// --- the felt spotlight
extern std::int32_t SpotlightLevel;  // 0 off, 1 low, 2 medium, 3 high
// The TableWidth and SpotlightLevel the spotlight's mask was last built for; 0 before
// any, so that the next build after a reset of the model makes the mask again.
extern std::int32_t SpotlightBuiltWidth;
extern std::int32_t SpotlightBuiltLevel;
extern std::int32_t SpotlightSize;  // side of the spot square in pixels, 0 before any mask

// --- the two pucks: their centres in pixels of the table picture, as last drawn
extern std::int32_t Puck1X;
extern std::int32_t Puck1Y;
extern std::int32_t Puck2X;
extern std::int32_t Puck2Y;

// --- the stacking order of the bets on the table: (seat, slot) -> place in the
// sequence, lower drawn first. Seat 0, slots 0 and 108..199, C and E and Hot Roller are
// numbered too (after the layout's own sequence), so every bet has a place.
extern std::int32_t BetDrawOrder[kSeats][kBetSlots];

void ResetSpritesState();

}  // namespace marlowen

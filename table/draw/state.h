#pragma once
// What the table drawing keeps between builds and redraws, and what the engine sets for
// it: the palette and the felt's look, the build guard, the drawing order of the checks,
// the dice lying on the table, the check ring and the flash state. Declared here once;
// defined in state.cpp. Drawing code reads it; only the procedures named beside each
// variable write it.
#include <cstdint>

#include "base/constants.h"
#include "table/sprites/state.h"  // SpotlightLevel, BetDrawOrder

namespace marlowen {

// --- the palette: 49 colours R + 256 G + 65536 B; 46 and 47 the window backgrounds
inline constexpr int kTableColors = 49;
extern std::int32_t TableColor[kTableColors];
// Texture tile (0 none, 1..15) of palette elements 0 (both felts), 1 lines, 2 inner rail,
// 3 outer rail, 4 floor; the build uses 0, 2 and 4.
extern std::int32_t TableTexture[5];
// SpotlightLevel (0 off .. 3 high) is the sprites' (table/sprites/state.h).
extern std::int32_t NegativeAmountColor;
extern std::int32_t SeatColor[kSeats];   // 1..8 each player's colour
extern std::int32_t PrintColorPositive;  // printer colour numbers of amounts
extern std::int32_t PrintColorNegative;
extern std::int32_t PrintColorFor;

// --- the table build
extern bool DrawTableBusy;   // a build runs; DrawTable's guard
extern bool DrawTableAgain;  // a build was asked for while one ran: it runs when that ends

// --- the checks on the table; the chip-drop log is kept sorted by BetDrawOrder
// (table/sprites/state.h)
extern bool ArrangeChecksNow;  // the next DrawBet was asked for by the placement; it clears it

// --- the dice lying on the visible table: centres in table units, Die1X 0 for none
extern std::int32_t Die1X;
extern std::int32_t Die1Y;
extern std::int32_t Die2X;
extern std::int32_t Die2Y;

// --- the check ring and the flashing bets, driven by the table window's 150 ms timer
extern bool CheckRingTimerOn;        // the timer runs (off during builds and Hyper-Drive)
extern std::int32_t CheckRingPhase;  // 1..4, the ring frame shown; 0 before the first tick
extern std::int32_t RingSpotX;       // table point of the ring (or lammer) last drawn
extern std::int32_t RingSpotY;
extern bool FlashBets;    // the Flash bets menu item is ticked
extern bool FlashHidden;  // ... and the bettor's bets are in their hidden half-period

// --- windows the drawing looks at
extern bool PropWindowOpen;  // the centre-bets window is open

// Back to the state of a program just started (the palette stays as SetDefaultTableColors
// leaves it; the game defaults set it).
void ResetTableDrawState();

// The table's default palette: entries 0..45 and 48, the textures and the spotlight.
// Entries 46 and 47 (the window backgrounds) are the game defaults' to set.
void SetDefaultTableColors();

}  // namespace marlowen

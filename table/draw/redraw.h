#pragma once
// The table redraw's own steps: bets as amounts, the markers on the bets, the dice on the
// table and the blinking check ring.
#include <cstdint>

#include "platform/surface.h"

namespace marlowen {

// Every seat's bets written as framed amounts, the current bettor's last.
void DrawBetAmounts();
// BUY, LAY, ON and OFF markers on every seat's bets.
void DrawBetMarkers();
void DrawBuyLammer(std::int32_t seat, std::int32_t bet);
void DrawLayLammer(std::int32_t seat, std::int32_t bet);

// The dice in front of the shooter (or in the middle), over a saved background.
void PlaceDiceAtShooter();
void SaveDiceBackground();
void EraseTableDice();
void DrawDie(platform::Surface& target, std::int32_t x, std::int32_t y, std::int32_t face,
             std::int32_t which);

// One frame of the ring round what the bettor's next click uses.
void CheckRingBlink();
// A tick of the check-ring timer: the phase, the flash state, the ring.
void CheckRingTick();

// Where the key-in box stands for the table window's bettor; moves the window's box.
void PositionTableEntryBox();

}  // namespace marlowen

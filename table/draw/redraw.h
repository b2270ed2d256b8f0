#pragma once
// The table redraw's own steps: bets as amounts, the markers on the bets, the dice on the
// table and the blinking check ring.
#include <cstdint>
#include <string>

#include "platform/surface.h"

namespace marlowen {

// Every seat's bets written as framed amounts, the current bettor's last.
void DrawBetAmounts();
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

// The pixels of the built image the last table redraw copied back over the visible picture:
// all of them, or the banner's area alone when the bare table with a banner over it (a
// run's start) was all that was drawn on the picture since.
std::int64_t TablePixelsWipedLastRedraw();

// The table window's side of the engine's table calls (game/window_calls.h): what the
// table drawing does when the engine asks, filled into the window calls by
// InstallTableDrawing (table_window_calls.h).
namespace drawing {
void DrawTable();
void RedrawTable();
// BUY, LAY, ON and OFF markers on every seat's bets.
void DrawBetMarkers();
void DrawPlayerStatus();
// One check dropped by a click, straight onto the visible table.
void DrawCheckOnTable(std::int32_t x, std::int32_t y, std::int32_t chip);
// A bet's ON or OFF lammer after it was called, straight onto the visible table.
void DrawLammerOnTable(std::int32_t seat, std::int32_t bet);
void EnableCheckRingTimer(bool enabled);
void PositionBetEntryBox();
void ShowBareTable();
void ShowTableBanner(const std::string& text);
void BringStatusBoxToFront(std::int32_t seat);
}  // namespace drawing

}  // namespace marlowen

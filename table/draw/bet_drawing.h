#pragma once
// The table drawing calls that bet handling makes: window calls (game/window_calls.h);
// headless they draw nothing.
#include <cstdint>

#include "table/draw/state.h"

namespace marlowen {

// ArrangeChecksNow (table/state.h): the next DrawBet redraws the whole stack arranged
extern std::int32_t CheckStyle;  // the check set in use (1..7)

void RedrawTable();
// Redraws one bet (or checkstack slot) of a seat at its spot; clears ArrangeChecksNow.
void DrawBet(std::int32_t seat, std::int32_t bet);
// Draws one check of denomination index `chip` at table point (x, y) on the table picture.
void DrawCheckAt(std::int32_t x, std::int32_t y, std::int32_t chip, std::int32_t style);
void DrawBetMarkers();
// Draws the ON or OFF lammer of a seat's bet at its spot.
void DrawLammer(std::int32_t seat, std::int32_t bet);
void DrawPlayerStatus();

}  // namespace marlowen

#pragma once
// The table drawing bet handling asks for: a bet's stack redrawn, the check set in use.
// Its other drawing calls (RedrawTable, DrawLammer, ...) are window calls, declared in
// game/window_calls.h; headless they draw nothing.
#include <cstdint>

#include "game/window_calls.h"  // the table drawing calls
#include "table/draw/state.h"

namespace marlowen {

// ArrangeChecksNow (table/state.h): the next DrawBet redraws the whole stack arranged
extern std::int32_t CheckStyle;  // the check set in use (1..7)

// Redraws one bet (or checkstack slot) of a seat at its spot; clears ArrangeChecksNow.
void DrawBet(std::int32_t seat, std::int32_t bet);

}  // namespace marlowen

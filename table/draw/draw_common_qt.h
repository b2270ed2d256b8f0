#pragma once
// What the drawing files share: the table's colours as the surface takes them and what
// hides or marks a bet's checks. A file takes what it uses with `using draw_common::...`.
#include <cstdint>

#include "game/state.h"
#include "platform/surface.h"
#include "table/draw/state.h"

namespace marlowen::draw_common {

// Colour `index` of TableColor.
inline platform::Colour C(int index) {
    return static_cast<platform::Colour>(TableColor[index]);
}

// Whether the flashing bets of `seat` are in their hidden half.
inline bool FlashHides(std::int32_t seat) {
    return FlashBets && FlashHidden && seat == CurrentPlayer;
}

// Whether a bet of `seat` is drawn with a marker: off, on, or at the come-out not as the
// table's default has it.
inline bool Marked(std::int32_t seat, std::int32_t bet) {
    const std::int32_t st = BetWorkingState[seat][bet];
    return st == 2 || st == -1 || (PointNumber == 0 && st != WorkOnComeOut[0][bet]);
}

}  // namespace marlowen::draw_common

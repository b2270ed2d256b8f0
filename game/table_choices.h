#pragma once
// What bet handling, the rolls, the scripts and the drawing read of the table window: the
// chip in hand, the pending click action, a dragged bet, the display option and the bet
// entry boxes. Defined and reset with the table window's variables (table/window/).
#include <cstdint>
#include <string>

#include "base/money.h"

namespace marlowen {

extern std::int32_t ChipSelection;   // 1..5 a denomination, 990 BUY, 991 OFF, 992 ON lammer
extern std::int32_t TableClickMode;  // 0 none, 1 call ON, 2 call OFF, 3 buy
extern Money DraggedBetAmount;       // a bet picked up for dragging, 0 none
extern bool DisplayBetAmounts;       // "Display bets as numbers" is ticked

// A bet entry box as the engine sees it: its Tag (the bet kind as text), its text,
// its place in table units and whether it is shown.
struct BetEntryBox {
    std::string Tag;
    std::string Text;
    double Left = 0;
    double Top = 0;
    bool Visible = false;
};
// The table window's entry box (txtEnterBet).
extern BetEntryBox TableEntryBox;

}  // namespace marlowen

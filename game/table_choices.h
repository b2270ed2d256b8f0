#pragma once
// What bet handling, the rolls, the scripts and the drawing read of the table window: the
// chip in hand, the pending click action, a dragged bet, the display option and the bet
// entry boxes. Defined and reset with the table window's variables (table/window/).
#include <cstdint>
#include <string>

#include "base/money.h"

namespace marlowen {

// 0 nothing chosen, 1..5 a denomination, 7..10 the bettor's rail checkstack 1..4,
// 990 BUY, 991 OFF, 992 ON lammer.
extern std::int32_t ChipSelection;
extern std::int32_t TableClickMode;  // 0 none, 1 call ON, 2 call OFF, 3 buy
extern Money DraggedBetAmount;       // a bet picked up for dragging, 0 none
extern bool DisplayBetAmounts;       // "Display bets as numbers" is ticked

// The values ChipSelection may hold: what sets it keeps to them, the game file's writer
// writes only them and its reader takes only them.
constexpr bool ChipSelectionValid(std::int32_t v) {
    return (v >= 0 && v <= 5) || (v >= 7 && v <= 10) || (v >= 990 && v <= 992);
}

// A bet entry box as the engine sees it: its Tag (the bet kind as text), its text,
// its place in table units and whether it is shown.
struct BetEntryBox {
    std::string Tag;
    std::string Text;
    double Left = 0;
    double Top = 0;
    bool Visible = false;
};
// The slots a key-in box may stand over: a bet kind 1..107, or a rail checkstack
// 200..299 (a click on one of the bettor's checkstack spots puts it there).
constexpr bool KeyInBoxSlotValid(std::int32_t slot) {
    return (slot >= 1 && slot <= 107) || (slot >= 200 && slot <= 299);
}
// The table window's entry box (txtEnterBet).
extern BetEntryBox TableEntryBox;

}  // namespace marlowen

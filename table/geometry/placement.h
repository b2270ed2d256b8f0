#pragma once
// Where the key-in bet box and the player status boxes go for the current view. The
// arithmetic is here; the table window moves its widgets to the places computed.
#include <cstdint>
#include <functional>
#include <string>

namespace marlowen {

// What PositionBetEntryBox does to a window's bet entry box.
struct BetEntryPlace {
    std::int32_t tag = 0;      // the bet code the box stands for (after the Tag rules)
    double left = 0, top = 0;  // the box's new place, pixels of its parent
    std::string text;          // the bet's amount as a plain decimal number
    std::int32_t help_context_id = 0;
};

// The Tag rules of the table window: the bet the layout shows in the place of `tag`
// for the current bettor.
std::int32_t BetEntryTagRule(std::int32_t tag);

// The place of a bet entry box of `width` x `height` pixels standing for `tag`:
// the table window's box (through the view, after the Tag rules) or the centre-bets
// window's box (unrotated, by the centre group's column).
BetEntryPlace PlaceBetEntryBox(bool table_window, std::int32_t tag, double width, double height);

// Moves the status boxes of the occupied seats by StatusBoxAlign (all eight for 98),
// into StatusBoxLeft and StatusBoxTop, and moves each box on the table window.
void ArrangeStatusBoxes();
// Puts all eight boxes next to their seats for the current view.
void PlaceStatusBoxesNearPlayers();

}  // namespace marlowen

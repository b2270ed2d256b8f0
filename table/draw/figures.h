#pragma once
// What the table drawing works out before it paints: the Field numbers of both Field
// boxes, the size of a bet's amount, the dice places, the prompts of a pending click
// and the number form of the status boxes. Headless, so the rules read and test alone.
#include <cstdint>
#include <string>
#include <vector>

#include "base/money.h"

namespace marlowen {

// One text of a Field box: its anchor (top-left, table units) and design height.
struct FieldCaption {
    std::string text;
    double x = 0, y = 0;
    double height = 0;
};
// A ring round a Field number that pays double or triple.
struct FieldRing {
    double x = 0, y = 0;
};
struct FieldRow {
    std::vector<std::int32_t> cursor_x;  // the cursor of each paying total, in order
    std::vector<std::int32_t> cursor_y;
    std::vector<FieldCaption> captions;
    std::vector<FieldRing> rings;
};
// The captions of the left (first) or right Field box for FieldPayoff and
// CornerBetOption as they are now; an empty row when no total pays.
FieldRow FieldNumbers(bool left);

// The font size (points) of a bet's amount written on the table at `check_radius`:
// smaller for longer amounts, never below 4.
std::int32_t BetAmountFontSize(std::int32_t check_radius, Money amount);

// Where the two dice lie (table units) for a shooter seat and a dice action.
struct DicePlaces {
    std::int32_t x1, y1, x2, y2;
};
DicePlaces DicePlacesFor(std::int32_t shooter, std::int32_t dice_action);

// The banners of the redraw, in the order drawn: "Auto-Betting" while scripts run after
// a roll, then the prompt of the pending click action.
std::vector<std::string> TablePrompts();

// The status boxes' number form per seat: true shows two decimals. Decided once from the
// whole table, so every box of a pass uses the same form.
bool StatusAmountsInCents();
// An amount of a status box in that form.
std::string StatusAmountText(Money amount, bool cents);

// The seat spot of a seat's bettor: where a lammer in hand and the seat's ring stand.
struct TablePoint {
    std::int32_t x, y;
};
TablePoint SeatSpot(std::int32_t seat);

// The centre group (1..6) a bet belongs to, 0 for none; corner bets of CornerBetOption
// belong to no group.
std::int32_t CenterGroupOf(std::int32_t bet);
// Whether a bet lies in one of the table's front corners under CornerBetOption.
bool IsCornerBet(std::int32_t bet);

}  // namespace marlowen

#pragma once
// The texts and marks of the centre groups: names, numbers and payoff captions, the
// Repeater circles, the progress marks of the multi-roll side bets, and a bet written
// as a framed amount.
#include <cstdint>

#include "platform/surface.h"

namespace marlowen {

// The labels and payoff captions of centre group 1..6 at slot 0 (the table, turned with
// it) or 1..6 (a column of the centre-bets window, upright).
void DrawTableBetLabels(platform::Surface& target, std::int32_t group, std::int32_t slot);
// The circles of the Repeater counts; `show_counts` fills the totals rolled so far.
void DrawRepeaterMarks(platform::Surface& target, std::int32_t offset_x, std::int32_t offset_y,
                       std::int32_t upright, std::int32_t show_counts);
// Rings on the All Small and All Tall totals rolled, dots for the 4 Rolls No 7 count.
void DrawSmallTallMarks(platform::Surface& target, std::int32_t offset_x, std::int32_t offset_y,
                        std::int32_t upright);
// Hot Roller ways and numbers, Fire points, the Sharp Shooter and Ride The Line counts.
void DrawShooterBetMarks(platform::Surface& target, std::int32_t offset_x, std::int32_t offset_y,
                         std::int32_t upright);
// A bet's amount framed in its seat's colour on its chip spot (slot as for the labels).
void DrawBetAmountLabel(platform::Surface& target, std::int32_t seat, std::int32_t bet,
                        std::int32_t slot);

// The payoff caption of a centre bet, or "" when it is too wide for its box: measured
// in Arial of `points` at 96 dots per inch, dropped above 57 pixels when `width_test`.
struct MeasuredCaption {
    std::string text;
    std::int32_t width;
};
MeasuredCaption MeasurePayoffCaption(const std::string& caption, double points, bool width_test);

}  // namespace marlowen

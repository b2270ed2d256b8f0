#pragma once
// The steps of the table build that draw the layout's own words and the rails.
#include <cstdint>

#include "platform/surface.h"
#include "table/draw/figures.h"

namespace marlowen {

// The captions of one half of the main layout (left: x below 624), by CornerBetOption.
void DrawLayoutCaptions(bool left_half);
// The paying Field numbers of both Field boxes.
void DrawFieldNumbers();
// Each occupied seat's five rail checks and four numbered check stacks.
void DrawSeatRails();
// The dealer's rack and the two groups of lammers.
void DrawDealerSide();
// The recorder sign centred on the gap of the rail between seats 4 and 5.
void PlaceRecorderIcon();

// Where the rail shows a seat's check of denomination d (1..5) and its stack row 1..4.
TablePoint RailCheckPoint(std::int32_t seat, std::int32_t d);
TablePoint RailStackPoint(std::int32_t seat, std::int32_t row);
// Lammer `cell` (1 ON, 2 OFF, 3 BUY, 4 LAY) of picLammers centred on a table point.
void DrawLammerSprite(platform::Surface& target, double x, double y, std::int32_t cell);

}  // namespace marlowen

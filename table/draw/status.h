#pragma once
// The eight players' status boxes as pictures: picStatus(1..8), the drawing area inside
// each box's border. The table window shows them; DrawPlayerStatus paints them.
#include <cstdint>

#include "base/constants.h"
#include "platform/surface.h"

namespace marlowen {

extern platform::Surface* picStatus[kSeats];
// Makes (once) and sizes the eight pictures for boxes of that outer size.
void CreateStatusPictures(std::int32_t outer_width, std::int32_t outer_height);
// How many times a box's frame (its ground, raised edge and name band) has been drawn
// afresh; a drawing of a box whose size, scale, colour and band are as before copies the
// frame it kept.
std::uint64_t StatusBoxFramesDrawn();

}  // namespace marlowen

#pragma once
// What the table drawing asks of the check and dice pictures: the sprite strips
// rendered for the current radii, sprites laid on a picture, the pucks, the bar dice, the
// felt's spotlight and the die bodies.
#include <cstdint>

#include "platform/surface.h"

namespace marlowen {

// Derives the text, link and alert colours of the two window backgrounds
// (TableColor 46 and 47).
void SetHighlightColors();

// Renders the check faces, lammers, rings and dice stock for CheckRadius and
// LammerRadius into picChecks and picLammers; sets DiceStockSize.
void DrawChecksNDice();
// Check picture `face` of picChecks centred on table point (x, y), through the view.
void DrawCheckAt(platform::Surface& target, std::int32_t x, std::int32_t y, std::int32_t face);
// The same centred on pixel (x, y).
void DrawCheck(platform::Surface& target, std::int32_t x, std::int32_t y, std::int32_t face);
// The ON or OFF lammer of a seat's bet: slot 0 the table, 1..6 a centre-bets column.
void DrawLammer(platform::Surface& target, std::int32_t seat, std::int32_t bet, std::int32_t slot);
// The On/Off pucks on picTable for the current point.
void DrawPuck();
// The barred dice of the bar boxes and the centre dice of the group shown.
void DrawBarDice(platform::Surface& picture);
// Brightens the felt's five spots on picTableHotspots by SpotlightLevel.
void DrawTableSpotlight();
// One die of set 1..5 showing `face` in the rectangle; pixels outside its shape stay.
// A die of a set that fills its rectangle (1, 2 and 5) is kept once drawn and copied when
// the same face, size and colours are asked for again.
void BuildDieImage(platform::Surface& target, std::int32_t set, std::int32_t face,
                   std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                   platform::Colour body, platform::Colour pips);
// How many dice BuildDieImage has drawn rather than copied, and the pixels of the dice it
// keeps (at most 1,048,576 whatever sizes were asked for).
std::uint64_t DieImagesDrawn();
std::int64_t KeptDieImagePixels();

}  // namespace marlowen

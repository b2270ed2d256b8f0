#pragma once
// The check and dice pictures: the sprite strips that the table's checks and lammers
// are copied from, the scratch pictures the sprites are painted on, and the procedures
// that paint checks, lammers, dice, pucks and the spotlight onto drawing surfaces.
//
// Sprite strips (picChecks with r = CheckRadius, picLammers with r = LammerRadius):
// row 1 is a run of 2r-pixel cells from y = 1; cell 0 at x = 1 is the mask (white, with
// a black disc of radius r), cell n >= 1 at x = 2rn + 1 is sprite n on black outside a
// disc of radius r - 1. Row 2 (from y = 2r + 1) holds the ring mask and four ring phases,
// cells 2(r + 2) wide. A sprite is laid by copying the mask with SRCAND and then the
// sprite to the same square with SRCINVERT.
#include <cstdint>

#include "platform/surface.h"
#include "table/draw/pictures.h"  // picChecks, picLammers
#include "table/sprites/sizes.h"
#include "table/sprites/sprites.h"

namespace marlowen {

// --- the hidden pictures (made on first use; never null after EnsureSpritePictures)
// picChecks (faces 1..5, "$" 6, blank 7) and picLammers (ON, OFF, BUY, LAY) are the
// table window's (table/draw/pictures.h); made here when no window has made them.
extern platform::Surface* picTools;       // tool bitmap; its corner is the sprites' scratch
extern platform::Surface* picDiceStock;   // the dealer's dice stock
extern platform::Surface* picDiceBuild;   // a centre or bar die face, drawn at (0, 0)
extern platform::Surface* picDiceRotate;  // the face turned by the table angle, on black
extern platform::Surface* picDiceMask;    // black where the turned face covers, else white
extern platform::Surface* picDieBuild;    // BuildDieImage's work pictures
extern platform::Surface* picDieMask;
extern platform::Surface* picSpotlight;  // one spot square
void EnsureSpritePictures();

// --- strips (DrawChecksNDice, sprites.h, renders them whole at CheckRadius and
// LammerRadius, each strip sized from its radius)
// Sets every pixel whose centre lies within `radius` of (x, y): pixel (i, j) has its
// centre at (i + 0.5, j + 0.5).
void FillDisc(platform::Surface& picture, double x, double y, double radius,
              platform::Colour colour);
// The label of check face `face`, centred on (cx, cy) of picTools.
void DrawCheckLabel(std::int32_t face, std::int32_t max_width, std::int32_t size,
                    platform::Colour colour, std::int32_t cx, std::int32_t cy);
enum class ShadePattern { kBlue, kRed, kGreen, kYellow, kMagenta };
// A ball-like face in picTools: circles about (0.7 R, 0.7 R) brightening inwards.
void DrawShadedFace(std::int32_t radius, std::int32_t n, std::int32_t start, std::int32_t cap,
                    ShadePattern pattern);
// Row 2 of a strip: the ring mask and the four ring phases.
void BuildRingCells(platform::Surface& strip, std::int32_t radius);

// --- laying sprites: DrawCheck, DrawCheckAt and DrawLammer (sprites.h); the strips
// must have been rendered for the current radii.

// --- dice
// BuildDieImage (sprites.h): one die of a look 1..5 in any rectangle.
// The dice window's two pictures for its client size: sized, placed (returned) and
// painted with die 1 and die 2 in DiceStyle.
DiceWindowPlaces LayoutDiceWindowPictures(platform::Surface& die1, platform::Surface& die2,
                                          std::int32_t client_width, std::int32_t client_height,
                                          std::int32_t face1, std::int32_t face2);
// Turns the size x size face at the top-left of picDiceBuild by the table angle into
// picDiceRotate and picDiceMask; (dx, dy) is where the face's top-left pixel landed.
// The caller lays TurnCanvasFor(size).copy pixels square of both.
void RotateDieImage(std::int32_t& dx, std::int32_t& dy, std::int32_t size);
// The dice pictures of centre group 1..6 in slot 0 (the table) or 1..6.
void DrawDieFaces(platform::Surface& target, std::int32_t group, std::int32_t slot);
// A small bordered pip die; `size` comes back as the side used (0: nothing drawn).
void DrawSmallDie(platform::Surface& target, std::int32_t face, std::int32_t x, std::int32_t y,
                  std::int32_t& size, platform::Colour body, platform::Colour pips);

// --- on the felt
// The two pucks (DrawPuck, sprites.h, on picTable); their centres go to Puck1X .. Puck2Y.
void DrawPuck(platform::Surface& target);
void BuildSpotlightMask();
// Six spots on the centre-bets window's build picture with the last table's mask.
void DrawCenterFormSpotlight(platform::Surface& centre_build);

// --- the recorder indicator: the cell of picTools to show for the recorder state and
// the pop-up roll flag, copied into `indicator`, or drawn there `scale` times its size
// (a scaled screen's pixels); false when the indicator is hidden.
bool DrawRecorderIndicator(platform::Surface& indicator, double scale = 1);
inline constexpr std::int32_t kRecorderCellX = 403;
inline constexpr std::int32_t kRecorderCellWidth = 51;
inline constexpr std::int32_t kRecorderCellHeight = 26;

}  // namespace marlowen

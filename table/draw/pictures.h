#pragma once
// The table window's pictures as the drawing code reaches them: the built image, the
// hit-test map (also the scratch picture of a build), the visible table, the sprite
// strips, the squares saved under the dice and the texture tiles. The table window owns
// them and sets these when it creates or resizes them (CreateTablePictures).
#include <cstdint>

#include "platform/surface.h"

namespace marlowen {

extern platform::Surface* picTableBuild;
extern platform::Surface* picTableHotspots;
extern platform::Surface* picTable;
extern platform::Surface* picChecks;             // the check strip (801 x 210)
extern platform::Surface* picLammers;            // the lammer strip (400 x 170)
extern platform::Surface* picDiceBackground[3];  // 1, 2: the squares under the dice
extern platform::Surface* picTexture;            // 16 tiles of 56 x 56, tile n at y = 56 n

// Whether a picture is a build picture (the table window's or the centre-bets
// window's), on which the centre box gets its arrow.
bool IsBuildPicture(const platform::Surface* picture);
void RegisterBuildPicture(const platform::Surface* picture);

// Makes the table window's pictures (once) and gives the three table pictures the size of
// the drawing area; the texture tiles are drawn the first time.
void CreateTablePictures(std::int32_t width, std::int32_t height);

// Tiles texture t (1..15) of picTexture over the picture, ANDed on; nothing for another t.
void TileTexture(platform::Surface& p, std::int32_t t);

}  // namespace marlowen

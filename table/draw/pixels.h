#pragma once
// A picture's pixels as a 24-bit bottom-up array and back, for per-pixel effects.
#include "platform/surface.h"

namespace marlowen {

// Resizes the array to the picture and fills it (blue, green, red; bottom row first).
void PictureToPixels(const platform::Surface& picture, platform::PixelArray& pixels);
// Writes the array back; the picture must have the array's size.
bool PixelsToPicture(platform::Surface& picture, const platform::PixelArray& pixels);

}  // namespace marlowen

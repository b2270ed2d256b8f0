/*
 * Both conversions forward straight to the surface's own bitmap calls and keep no state between
 * them.
 */
#include "table/draw/pixels.h"

namespace marlowen {

void PictureToPixels(const platform::Surface& picture, platform::PixelArray& pixels) {
    picture.GetDIBits(pixels);
}

bool PixelsToPicture(platform::Surface& picture, const platform::PixelArray& pixels) {
    // The surface's own result goes back to the caller unchanged.
    return picture.SetDIBits(pixels);
}

}  // namespace marlowen

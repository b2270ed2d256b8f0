// What lies on the felt besides the checks: the two On/Off pucks and the soft spots of
// light of the table and the centre-bets window.
#include <algorithm>
#include <cmath>
#include <exception>
#include <new>
#include <vector>

#include "base/errors.h"
#include "game/state.h"
#include "table/draw/pictures.h"
#include "table/draw/pixels.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/sprites/pictures.h"
#include "table/sprites/sizes.h"
#include "table/sprites/state.h"

namespace marlowen {

using platform::Colour;
using platform::RasterOp;
using platform::RGB;
using platform::Surface;

namespace {

// Built for SpotlightBuiltWidth and SpotlightBuiltLevel, which the model's reset clears.
struct Spotlight {
    // Weights run from 0 at the rim and in the corners to 255 at the centre.
    std::vector<std::uint8_t> mask;    // n x n weights, (i, j) at i * n + j
    // Holds the brightened value of channel value v under weight m, so lighting a pixel takes one
    // table read per channel.
    std::vector<std::uint8_t> lookup;  // (m, v) at m * 256 + v
    platform::PixelArray pixels;       // one spot square
};

// Built on first use and then kept, so the mask, the table and the pixel buffer are reused by
// every spot.
Spotlight& Spot() {
    static Spotlight spot;
    return spot;
}

// Brightens the square at (left, top) of `picture` through the mask, the square read
// out and written back clipped to the picture.
void LightSquare(Surface& picture, std::int32_t left, std::int32_t top) {
    // Each call reads the picture as it now stands, so where two squares overlap the light adds
    // up.
    Spotlight& sp = Spot();
    const std::int32_t n = SpotlightSize;
    // The loops below index the mask by n, so a mask of another size leaves the picture untouched.
    if (n <= 0 || sp.mask.size() != static_cast<std::size_t>(n) * n) return;
    picSpotlight->BitBlt(0, 0, n, n, &picture, left, top, RasterOp::kSrcCopy);
    PictureToPixels(*picSpotlight, sp.pixels);
    if (sp.pixels.width != n || sp.pixels.height != n) return;
    for (std::int32_t i = 0; i < n; ++i)
        for (std::int32_t j = 0; j < n; ++j) {
            const std::uint8_t m = sp.mask[static_cast<std::size_t>(i) * n + j];
            // Row 0 of the lookup is all zeros, so without this skip the corners of the square
            // would turn black.
            if (m == 0) continue;
            const std::uint8_t* row = &sp.lookup[static_cast<std::size_t>(m) * 256];
            for (int k = 2; k >= 0; --k) {
                std::uint8_t& v = sp.pixels.At(k, i, j);
                v = row[v];
            }
        }
    PixelsToPicture(*picSpotlight, sp.pixels);
    picture.BitBlt(left, top, n, n, picSpotlight, 0, 0, RasterOp::kSrcCopy);
}

}  // namespace

void DrawPuck() {
    if (picTable != nullptr) DrawPuck(*picTable);
}

// Draws both pucks, turned with the table, and leaves their centres in Puck1X to Puck2Y. A
// PointNumber of 0 means Off.
void DrawPuck(Surface& target) {
    struct Place {
        double x, y, tx, ty;
    };
    Place places[2];
    const bool on = PointNumber != 0;
    if (on) {
        // Closes the gap at 7 so that the six point boxes are numbered 4 to 9: 6 stays 6, 8
        // becomes 7 and 10 becomes 9. For point 8 the left puck's x is 54 * 7 + 37 = 415.
        const std::int32_t n = PointNumber - PointNumber / 7;
        places[0] = {54.0 * n + 37, 179.7, 54.0 * n + 24, 170};
        places[1] = {54.0 * n + 508, 179.7, 54.0 * n + 495, 170};
    } else {
        places[0] = {199, 165, 184, 155};
        places[1] = {1048, 165, 1033, 155};
    }
    std::int32_t cx[2], cy[2];
    for (int p = 0; p < 2; ++p) {
        // Scales and rotates table units into picture pixels, then shifts them by the picture's
        // origin.
        cx[p] = RoundEven(places[p].x * ScaleXCos + places[p].y * ScaleYSin + PictureOriginX());
        cy[p] = RoundEven(places[p].y * ScaleYCos - places[p].x * ScaleXSin + PictureOriginY());
    }
    for (int p = 0; p < 2; ++p) FillDisc(target, cx[p], cy[p], 21 * TableScaleX, RGB(255, 0, 0));
    // The smaller disc covers the red one except for a rim about 4 table units wide.
    for (int p = 0; p < 2; ++p) {
        if (on)
            FillDisc(target, cx[p], cy[p] - 1, 17 * TableScaleX, RGB(255, 255, 255));
        else
            FillDisc(target, cx[p], cy[p], 17 * TableScaleX, RGB(0, 0, 0));
    }
    target.SetForeColor(on ? RGB(0, 0, 0) : RGB(255, 255, 255));
    // Font angles are in tenths of a degree, hence 10 * TableAngle. The height is kept at 1 or
    // more because 0 would select a default size.
    const platform::Handle font =
        platform::CreateFontA(std::max(1, RoundEven(19 * TableScaleX)), 0, 10 * TableAngle,
                              10 * TableAngle, 400, false, false, false, TableFontName);
    const platform::Handle old = target.SelectObject(font);
    for (const Place& p : places) {
        target.SetTextPosition(p.tx * ScaleXCos + p.ty * ScaleYSin + PictureOriginX(),
                               p.ty * ScaleYCos - p.tx * ScaleXSin + PictureOriginY());
        target.Print(on ? "On" : "Off");
    }
    // The old font goes back first, as a font must not be deleted while it is still selected.
    target.SelectObject(old);
    platform::DeleteObject(font);
    Puck1X = cx[0];
    Puck1Y = cy[0];
    Puck2X = cx[1];
    Puck2Y = cy[1];
}

// Sets SpotlightSize and fills the mask and lookup that LightSquare reads. It returns early while
// neither the picture width nor the level has changed.
void BuildSpotlightMask() {
    EnsureSpritePictures();
    Spotlight& sp = Spot();
    // At the pictures' pixels.
    const std::int32_t picture_width = PictureTableWidth();
    if (SpotlightSize > 0 && picture_width == SpotlightBuiltWidth &&
        SpotlightLevel == SpotlightBuiltLevel)
        return;
    // The width is stored unclamped because the check above compares unclamped widths; a clamped
    // one would force a rebuild on every call at an out-of-range width.
    SpotlightBuiltWidth = picture_width;
    SpotlightBuiltLevel = SpotlightLevel;
    // The square follows the table's width as it may be, so a wild width never asks
    // for more than the widest table's square.
    const std::int32_t width = std::clamp(picture_width, kMinTableWidth, kMaxTableWidth);
    const std::int32_t n = SpotlightSquareFor(width / kTableUnits);
    SpotlightSize = n;
    picSpotlight->Resize(n, n);
    sp.lookup.assign(256 * 256, 0);
    const double gain = SpotlightLevel * 0.3;
    // Adds light in proportion to the weight and caps it at 255. At level 1 the gain is 0.3, so m
    // = 100 lifts v = 50 to 80, while v = 240 stops at 255.
    for (int m = 1; m <= 255; ++m)
        for (int v = 0; v <= 255; ++v)
            sp.lookup[static_cast<std::size_t>(m) * 256 + v] =
                static_cast<std::uint8_t>(std::min(255, RoundEven(gain * m + v)));
    sp.mask.assign(static_cast<std::size_t>(n) * n, 0);
    const double c = n / 2.0;
    for (std::int32_t i = 0; i < n; ++i)
        for (std::int32_t j = 0; j < n; ++j) {
            // Distance from the centre in whole pixels. With n = 40, c is 20: d = 0 gives 255, d =
            // 5 gives 191, and d = 20 or more stays 0.
            const std::int32_t d = RoundEven(std::sqrt((j - c) * (j - c) + (i - c) * (i - c)));
            if (d < c)
                sp.mask[static_cast<std::size_t>(i) * n + j] =
                    static_cast<std::uint8_t>(std::clamp(RoundEven((c - d) * 255 / c), 0, 255));
        }
}

// Lights five spots along the table, at x = 244 to 1004. The light is added to picTableHotspots in
// place, so a second call on the same picture brightens it again. Standard exceptions are recorded
// here and do not reach the caller.
void DrawTableSpotlight() {
    try {
        // Runs before the null check, so the mask is also ready for the centre window when there
        // is no table picture.
        BuildSpotlightMask();
        if (picTableHotspots == nullptr) return;
        const double h = SpotlightSize / 2.0;
        for (std::int32_t x = 244; x <= 1014; x += 190) {
            const std::int32_t left =
                RoundEven(x * ScaleXCos + 260 * ScaleYSin + PictureOriginX() - h);
            const std::int32_t top =
                RoundEven(260 * ScaleYCos - x * ScaleXSin + PictureOriginY() - h);
            LightSquare(*picTableHotspots, left, top);
        }
    } catch (const std::bad_alloc& e) {
        RecordError(e.what(), kErrOutOfMemory, "DrawTableSpotlight");
    } catch (const std::exception& e) {
        RecordError(e.what(), kErrInvalidCall, "DrawTableSpotlight");
    }
}

// Does not build the mask itself: until BuildSpotlightMask has set a size, it draws nothing.
void DrawCenterFormSpotlight(Surface& centre_build) {
    if (SpotlightSize <= 0) return;
    EnsureSpritePictures();
    const double h = SpotlightSize / 2.0;
    // Six spots, with the first centred left of the picture's edge. Only the scale is applied
    // here, not the table's rotation or origin.
    for (std::int32_t x = -50; x <= 900; x += 190)
        LightSquare(centre_build, RoundEven(x * TableScaleX - h), RoundEven(130 * TableScaleY - h));
}

}  // namespace marlowen

#pragma once
// The drawing layer in place of GDI: an off-screen picture with the operations the
// table drawing uses, under their Windows names so a reader can follow the drawing
// steps into the code. Pens, brushes and fonts are handles made by CreatePen,
// CreateSolidBrush and CreateFontA, selected into a surface with SelectObject and freed
// with DeleteObject; a surface copies what it selects, so deleting a handle never leaves
// a surface drawing with a dangling object.
//
// Colours are R + 256 G + 65536 B. Coordinates are pixels; (0, 0) is the top-left pixel.
// A surface made for read-back (the hit-test picture) draws without anti-aliasing, so
// every pixel holds exactly the colour drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace marlowen::platform {

using Colour = std::uint32_t;
using Handle = std::uint32_t;  // 0: none

// What SelectObject hands back when the picture's own pen, brush or font was selected;
// selecting it again restores that object. Never deleted.
inline constexpr Handle kOwnPen = 0xFFFFFFF1u;
inline constexpr Handle kOwnBrush = 0xFFFFFFF2u;
inline constexpr Handle kOwnFont = 0xFFFFFFF3u;

inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kInvalidColour = 0xFFFFFFFF;  // GetPixel outside the picture

constexpr Colour RGB(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// Raster operations of BitBlt and StretchBlt.
enum class RasterOp {
    kSrcCopy,    // destination = source
    kSrcAnd,     // destination AND source (a sprite's mask)
    kSrcInvert,  // destination XOR source (a sprite's picture)
    kSrcPaint,   // destination OR source
    kDstInvert,  // NOT destination
};

// Flood-fill modes of ExtFloodFill.
enum class FloodType {
    kBorder,   // fill outward from the seed up to pixels of the given colour
    kSurface,  // fill the connected pixels of exactly the given colour
};

enum class ArcDirection { kCounterClockwise = 1, kClockwise = 2 };

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// A font as CreateFontA describes it.
struct FontSpec {
    std::int32_t height = 0;      // pixels; negative: character height, positive: cell height
    std::int32_t escapement = 0;  // tenths of a degree, counter-clockwise
    std::int32_t weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    std::string face;
};

struct PenSpec {
    std::int32_t width = 1;
    Colour colour = kBlack;
};

// --- graphics objects (shared by every surface, like GDI's)
Handle CreatePen(std::int32_t width, Colour colour);  // solid pen
Handle CreateSolidBrush(Colour colour);
Handle CreateFontA(std::int32_t height, std::int32_t width, std::int32_t escapement,
                   std::int32_t orientation, std::int32_t weight, bool italic, bool underline,
                   bool strikeout, const std::string& face);
bool DeleteObject(Handle handle);
// How many objects are alive; tests use it to show that a routine freed its own.
std::size_t LiveObjectCount();

// Pixel array: bytes (channel 0..2, column 0..w-1, row 0..h-1), channel fastest, blue
// first, row 0 the bottom row: the memory of a 24-bit bottom-up bitmap whose rows are
// 3 x width bytes (the width is a multiple of 4 wherever it is used).
struct PixelArray {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> bytes;
    std::uint8_t& At(int channel, int column, int row) {
        return bytes[static_cast<std::size_t>(
            (static_cast<std::int64_t>(row) * width + column) * 3 + channel)];
    }
    std::uint8_t At(int channel, int column, int row) const {
        return bytes[static_cast<std::size_t>(
            (static_cast<std::int64_t>(row) * width + column) * 3 + channel)];
    }
};

class Surface {
  public:
    virtual ~Surface() = default;

    virtual std::int32_t Width() const = 0;
    virtual std::int32_t Height() const = 0;
    // A new size; the picture is erased to the background colour.
    virtual void Resize(std::int32_t width, std::int32_t height) = 0;
    // Setting a picture's background colour erases it to that colour.
    virtual void SetBackColor(Colour colour) = 0;
    // Whether shapes and text are smoothed; off for every picture that is read back.
    virtual void SetSmoothing(bool on) = 0;

    // --- objects
    // Selects a pen, brush or font; returns the handle of the object of the same kind
    // that was selected before (kOwnPen, kOwnBrush, kOwnFont for the picture's own),
    // or 0 for a handle that names no object.
    virtual Handle SelectObject(Handle handle) = 0;
    // The picture's own drawing state, as a picture box keeps it.
    virtual void SetFillColor(Colour colour) = 0;  // the brush of floods and circles
    virtual void SetForeColor(Colour colour) = 0;  // text and Line colour
    virtual void SetDrawWidth(std::int32_t width) = 0;
    // Pens this many times as wide as asked, rounded to whole pixels: a picture drawn at
    // a scaled screen's pixels keeps the look of its lines. 1 draws every width as it is.
    virtual void SetPenScale(double scale) = 0;
    // A picture box's fill style: transparent leaves the inside of Circle as it was
    // (solid, the default, fills it with the fill colour).
    virtual void SetFillTransparent(bool transparent) = 0;
    virtual bool FillTransparent() const = 0;

    // --- current position and paths
    virtual void MoveToEx(std::int32_t x, std::int32_t y) = 0;
    virtual void LineTo(std::int32_t x, std::int32_t y) = 0;
    // Straight segment to the arc's start, then the arc of the ellipse in the box
    // (left, top, right, bottom; right and bottom outside it) from the ray toward
    // (x1, y1) to the ray toward (x2, y2) in the current arc direction.
    virtual void ArcTo(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                       std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
    virtual ArcDirection SetArcDirection(ArcDirection direction) = 0;
    virtual ArcDirection GetArcDirection() const = 0;
    // Cubic Bezier segments from the current point: three points each.
    virtual void PolyBezierTo(const std::vector<Point>& points) = 0;
    virtual void BeginPath() = 0;
    virtual void EndPath() = 0;
    virtual void CloseFigure() = 0;
    virtual void StrokePath() = 0;
    virtual void FillPath() = 0;
    virtual void StrokeAndFillPath() = 0;

    // --- shapes with the selected pen and brush (right and bottom outside the shape)
    virtual void Ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
                         std::int32_t bottom) = 0;
    virtual void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right,
                           std::int32_t bottom) = 0;
    // The picture's own Circle and Line methods: a circle filled with the fill colour
    // and outlined in `colour`; a line of the draw width in `colour`. Unrounded pixels.
    virtual void Circle(double cx, double cy, double radius, Colour colour) = 0;
    virtual void Line(double x1, double y1, double x2, double y2, Colour colour) = 0;
    // Circle with an aspect: the ellipse of semi-axes rx and ry about an unrounded
    // centre, filled with the fill colour and outlined in `colour`; and the outline
    // alone from angle a1 to a2 (radians, counter-clockwise from 3 o'clock).
    virtual void Oval(double cx, double cy, double rx, double ry, Colour colour) = 0;
    virtual void OvalArc(double cx, double cy, double rx, double ry, double a1, double a2,
                         Colour colour) = 0;

    // --- pixels (own 4-connected flood fill with the selected brush's colour)
    virtual bool ExtFloodFill(std::int32_t x, std::int32_t y, Colour colour, FloodType type) = 0;
    bool FloodFill(std::int32_t x, std::int32_t y, Colour border) {
        return ExtFloodFill(x, y, border, FloodType::kBorder);
    }
    virtual Colour GetPixel(std::int32_t x, std::int32_t y) const = 0;  // kInvalidColour outside
    virtual bool SetPixelV(std::int32_t x, std::int32_t y, Colour colour) = 0;

    // --- blits (the parts outside either picture are left out)
    virtual void BitBlt(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                        const Surface* source, std::int32_t sx, std::int32_t sy, RasterOp op) = 0;
    virtual void StretchBlt(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                            const Surface* source, std::int32_t sx, std::int32_t sy,
                            std::int32_t sw, std::int32_t sh, RasterOp op) = 0;

    // --- text: the selected font, at the text position, in the fore colour; the
    // background is left as it was. Measured at 96 dots per inch on every screen.
    virtual void SetTextPosition(double x, double y) = 0;
    virtual void Print(const std::string& text) = 0;
    virtual std::int32_t TextWidth(const std::string& text) const = 0;
    virtual std::int32_t TextHeight(const std::string& text) const = 0;

    // --- the whole picture as a 24-bit bottom-up pixel array (width a multiple of 4)
    virtual void GetDIBits(PixelArray& pixels) const = 0;
    virtual bool SetDIBits(const PixelArray& pixels) = 0;
};

// A new off-screen picture of the platform's kind (QImage), erased to black.
// Its size is limited so that a wild size cannot take all memory: larger requests give
// an empty (0 x 0) picture.
inline constexpr std::int32_t kMaxSurfaceSide = 16384;
inline constexpr std::int64_t kMaxSurfacePixels = 64LL * 1024 * 1024;
std::unique_ptr<Surface> MakeSurface(std::int32_t width, std::int32_t height);

// --- object registry for implementations
enum class ObjectKind { kNone, kPen, kBrush, kFont };
struct ObjectInfo {
    ObjectKind kind = ObjectKind::kNone;
    PenSpec pen;
    Colour brush = kBlack;
    FontSpec font;
};
// The object a handle names (kind kNone for a stale or unknown handle).
ObjectInfo GetObjectInfo(Handle handle);

}  // namespace marlowen::platform

// The drawing layer: exact pixels, 4-connected floods, raster operations, pixel arrays,
// objects and rotated text.
#include <gtest/gtest.h>

#include "platform/qt/surface_qt.h"
#include "table/draw/pixels.h"

namespace marlowen::platform {
namespace {

TEST(Surface, PixelsAreExactAndReadAllOnesOutside) {
    QtSurface s(20, 10);
    EXPECT_EQ(s.GetPixel(0, 0), kBlack);
    EXPECT_TRUE(s.SetPixelV(3, 4, 8014));
    EXPECT_EQ(s.GetPixel(3, 4), 8014u);
    EXPECT_EQ(s.GetPixel(-1, 0), kInvalidColour);
    EXPECT_EQ(s.GetPixel(20, 0), kInvalidColour);
    EXPECT_FALSE(s.SetPixelV(0, 10, 1));
    s.SetBackColor(RGB(1, 2, 3));
    EXPECT_EQ(s.GetPixel(19, 9), RGB(1, 2, 3));
}

TEST(Surface, FloodStopsAtAOnePixelLineOfAnySlope) {
    // clang-format off
    struct { int x1, y1, x2, y2; } lines[] = {
        {0, 0, 99, 99}, {0, 30, 99, 70}, {10, 0, 60, 99}, {0, 99, 99, 0}, {0, 50, 99, 53},
    };
    // clang-format on
    for (const auto& l : lines) {
        QtSurface s(100, 100);
        const Handle pen = CreatePen(1, 996);
        const Handle old = s.SelectObject(pen);
        s.MoveToEx(l.x1, l.y1);
        s.LineTo(l.x2, l.y2);
        DeleteObject(s.SelectObject(old));
        // Seed on one side; the pixel straight across the line must stay black.
        s.SetFillColor(45);
        const bool below =
            l.y2 > l.y1 ? (l.x2 - l.x1) * (99 - l.y1) - (l.y2 - l.y1) * (0 - l.x1) > 0 : true;
        const int sx = below ? 0 : 99, sy = 99;
        ASSERT_EQ(s.GetPixel(sx, sy), kBlack);
        EXPECT_TRUE(s.ExtFloodFill(sx, sy, kBlack, FloodType::kSurface));
        int painted = 0, black = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                painted += s.GetPixel(x, y) == 45;
                black += s.GetPixel(x, y) == kBlack;
            }
        EXPECT_GT(painted, 0);
        EXPECT_GT(black, 0) << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
    }
}

TEST(Surface, FloodModes) {
    QtSurface s(30, 30);
    s.SetFillColor(7);
    s.Circle(15, 15, 8, 998);  // a disc filled with 7, outlined in 998
    EXPECT_EQ(s.GetPixel(15, 15), 7u);
    // Surface mode needs the seed's colour; a seed of another colour paints nothing.
    s.SetFillColor(52);
    EXPECT_FALSE(s.ExtFloodFill(15, 15, kBlack, FloodType::kSurface));
    EXPECT_TRUE(s.ExtFloodFill(15, 15, 7, FloodType::kSurface));
    EXPECT_EQ(s.GetPixel(15, 15), 52u);
    EXPECT_EQ(s.GetPixel(0, 0), kBlack);
    // Border mode fills up to the border colour, whatever lies inside.
    s.SetPixelV(15, 16, 1234);
    s.SetFillColor(998);
    EXPECT_TRUE(s.FloodFill(15, 15, 998));
    EXPECT_EQ(s.GetPixel(15, 16), 998u);
    EXPECT_EQ(s.GetPixel(0, 0), kBlack);
    EXPECT_FALSE(s.ExtFloodFill(40, 4, kBlack, FloodType::kSurface));
}

TEST(Surface, SpritesGoOnByAndThenXor) {
    QtSurface target(8, 8), strip(8, 4);
    target.SetBackColor(RGB(10, 200, 30));
    // The mask (x 0..3): black where the sprite is, white round it; the picture
    // (x 4..7): the sprite on black.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) strip.SetPixelV(x, y, kWhite);
    strip.SetPixelV(1, 1, kBlack);
    strip.SetPixelV(5, 1, RGB(200, 0, 0));
    target.BitBlt(2, 2, 4, 4, &strip, 0, 0, RasterOp::kSrcAnd);
    target.BitBlt(2, 2, 4, 4, &strip, 4, 0, RasterOp::kSrcInvert);
    EXPECT_EQ(target.GetPixel(3, 3), RGB(200, 0, 0));
    EXPECT_EQ(target.GetPixel(2, 2), RGB(10, 200, 30));
    target.BitBlt(0, 0, 1, 1, nullptr, 0, 0, RasterOp::kDstInvert);
    EXPECT_EQ(target.GetPixel(0, 0), RGB(245, 55, 225));
    target.BitBlt(0, 0, 1, 1, &strip, 5, 1, RasterOp::kSrcPaint);
    EXPECT_EQ(target.GetPixel(0, 0), RGB(245, 55, 225) | RGB(200, 0, 0));
    // Half the source stretched to the whole target, and a blit off the edge left out.
    QtSurface big(4, 4);
    big.StretchBlt(0, 0, 4, 4, &strip, 4, 0, 2, 2, RasterOp::kSrcCopy);
    EXPECT_EQ(big.GetPixel(2, 2), RGB(200, 0, 0));
    EXPECT_EQ(big.GetPixel(0, 0), kBlack);
    big.BitBlt(-2, -2, 8, 8, &strip, 0, 0, RasterOp::kSrcCopy);
    EXPECT_EQ(big.GetPixel(0, 0), kWhite);
}

TEST(Surface, PixelArraysAreBottomUpBlueFirst) {
    QtSurface s(96, 40);
    s.SetPixelV(0, 39, RGB(255, 1, 2));  // the bottom-left pixel
    PixelArray pixels;
    PictureToPixels(s, pixels);
    ASSERT_EQ(pixels.width, 96);
    ASSERT_EQ(pixels.height, 40);
    EXPECT_EQ(pixels.bytes.size(), 3u * 96 * 40);
    EXPECT_EQ(pixels.At(2, 0, 0), 255);
    EXPECT_EQ(pixels.At(1, 0, 0), 1);
    EXPECT_EQ(pixels.At(0, 0, 0), 2);
    pixels.At(0, 95, 39) = 77;  // the top-right pixel's blue
    EXPECT_TRUE(PixelsToPicture(s, pixels));
    EXPECT_EQ(s.GetPixel(95, 0), RGB(0, 0, 77));
    PixelArray wrong;
    wrong.width = 4;
    wrong.height = 4;
    wrong.bytes.assign(48, 0);
    EXPECT_FALSE(PixelsToPicture(s, wrong));
}

TEST(Surface, SelectedObjectsComeBackAndAreFreed) {
    const std::size_t live = LiveObjectCount();
    QtSurface s(10, 10);
    const Handle pen = CreatePen(3, kWhite), brush = CreateSolidBrush(52);
    const Handle old_pen = s.SelectObject(pen), old_brush = s.SelectObject(brush);
    EXPECT_EQ(old_pen, kOwnPen);
    EXPECT_EQ(old_brush, kOwnBrush);
    EXPECT_EQ(s.SelectObject(old_pen), pen);
    EXPECT_EQ(s.SelectObject(old_brush), brush);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_EQ(LiveObjectCount(), live);
    EXPECT_EQ(s.SelectObject(123456), 0u);
}

TEST(Surface, HugeSizesGiveAnEmptyPicture) {
    auto s = MakeSurface(100000, 100000);
    EXPECT_EQ(s->Width(), 0);
    EXPECT_EQ(s->GetPixel(0, 0), kInvalidColour);
    s->Ellipse(0, 0, 10, 10);  // nothing to paint on, and no harm done
    s->SetFillColor(5);
    EXPECT_FALSE(s->ExtFloodFill(0, 0, kBlack, FloodType::kSurface));
    s->Resize(50, 60);
    EXPECT_EQ(s->Height(), 60);
}

TEST(Surface, TextTurnsWithItsEscapement) {
    QtSurface s(200, 200);
    s.SetForeColor(kWhite);
    const Handle font = CreateFontA(-20, 0, 900, 0, 700, false, false, false, "Arial");
    const Handle old = s.SelectObject(font);
    EXPECT_GT(s.TextWidth("WWWW"), 20);
    EXPECT_EQ(s.TextWidth("WWWW"), s.TextWidth("WWWW"));
    s.SetTextPosition(100, 150);
    s.Print("WWWW");  // turned 90 degrees counter-clockwise: it runs upwards from (100, 150)
    int min_y = 200, max_x = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (s.GetPixel(x, y) != kBlack) {
                min_y = std::min(min_y, y);
                max_x = std::max(max_x, x);
            }
    EXPECT_LT(min_y, 150 - 20);
    EXPECT_LE(max_x, 100 + 22);
    DeleteObject(s.SelectObject(old));
}

}  // namespace
}  // namespace marlowen::platform

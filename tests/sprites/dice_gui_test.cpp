// Offscreen probes of the dice, the pucks and the spotlight: the turn of a die face at 0
// and 90 degrees, the centre dice at three widths, the looks of the die body, the small
// pip dice, the pucks' places and the spot's brightening.
#include <gtest/gtest.h>

#include <memory>

#include "game/model.h"
#include "game/state.h"
#include "platform/qt/surface_qt.h"
#include "sprite_sheet.h"
#include "table/draw/pictures.h"
#include "table/geometry/state.h"
#include "table/sprites/pictures.h"
#include "table/sprites/sizes.h"
#include "table/sprites/sprites.h"
#include "table/sprites/state.h"

namespace marlowen {
namespace {

using platform::Colour;
using platform::RGB;

class Dice : public ::testing::Test {
  protected:
    void SetUp() override {
        testing_sprites::UseProgramLook();
        EnsureSpritePictures();
        testing_sprites::SetView(1248, 0, 0, 0);
    }
    void TearDown() override {
        testing_sprites::SetView(1248, 0, 0, 0);
        PointNumber = 0;
        SpotlightLevel = 1;
        picTableHotspots = nullptr;
    }
    // A face whose every pixel differs: (i, j) -> RGB(3 i + 1, 3 j + 1, 7).
    static Colour Pattern(std::int32_t i, std::int32_t j) { return RGB(3 * i + 1, 3 * j + 1, 7); }
    static void PaintPattern(std::int32_t size) {
        for (std::int32_t j = 0; j < size; ++j)
            for (std::int32_t i = 0; i < size; ++i) picDiceBuild->SetPixelV(i, j, Pattern(i, j));
    }
};

TEST_F(Dice, TurnAtZeroIsAnExactCopy) {
    for (std::int32_t size : {10, 19, 68}) {
        PaintPattern(size);
        std::int32_t dx = 0, dy = 0;
        RotateDieImage(dx, dy, size);
        const TurnCanvas c = TurnCanvasFor(size);
        EXPECT_EQ(dx, c.pivot - size / 2) << size;
        EXPECT_EQ(dy, c.pivot - size / 2) << size;
        for (std::int32_t y = 0; y < c.side; ++y)
            for (std::int32_t x = 0; x < c.side; ++x) {
                const bool inside = x >= dx && x < dx + size && y >= dy && y < dy + size;
                ASSERT_EQ(picDiceRotate->GetPixel(x, y), inside ? Pattern(x - dx, y - dy) : 0u)
                    << size << " at " << x << "," << y;
                ASSERT_EQ(picDiceMask->GetPixel(x, y), inside ? 0u : 0xFFFFFFu) << size;
            }
    }
}

TEST_F(Dice, TurnAtNinetyDegrees) {
    testing_sprites::SetView(1248, 90, 0, 0);
    const std::int32_t size = 19;
    PaintPattern(size);
    std::int32_t dx = 0, dy = 0;
    RotateDieImage(dx, dy, size);
    EXPECT_EQ(dx, 43 - 9);
    EXPECT_EQ(dy, 43 + 9);
    // (i, j) lands on (dx + j, dy - i): the top edge becomes the left edge.
    for (std::int32_t i = 0; i < size; ++i)
        for (std::int32_t j = 0; j < size; ++j)
            ASSERT_EQ(picDiceRotate->GetPixel(dx + j, dy - i), Pattern(i, j)) << i << "," << j;
    EXPECT_EQ(picDiceRotate->GetPixel(43, 43), Pattern(9, 9));
}

// The centre dice at three widths: upright in slot 1 each die is its face square, whole
// even at the widest table, where the hardway faces are 68 pixels.
TEST_F(Dice, CentreDiceAtThreeWidths) {
    for (std::int32_t width : {500, 1248, 5000}) {
        testing_sprites::SetView(width, 0, 0, 0);
        const DieGrid g = CentreDieGrid(DieSet::kHardway, width);
        const double scale = width / 1248.0;
        // Slot 1 puts the table point (545, 120) at the picture's (0, 0).
        platform::QtSurface pic(RoundEven(160 * scale) + 80, RoundEven(360 * scale) + 80);
        pic.SetBackColor(testing_sprites::kFelt);
        DrawDieFaces(pic, 1, 1);
        const std::int32_t ox = RoundEven(scale * -545), oy = RoundEven(scale * -120);
        const std::int32_t x = RoundEven(571 * scale + ox), y = RoundEven(238 * scale + oy);
        const Colour body = static_cast<Colour>(TableColor[9]);
        EXPECT_EQ(pic.GetPixel(x, y), body) << width;
        EXPECT_EQ(pic.GetPixel(x + g.size - 1, y + g.size - 1), body) << width;
        EXPECT_EQ(pic.GetPixel(x + g.size, y + g.size), testing_sprites::kFelt) << width;
        // Hard 4: a pip in cell (0, 0).
        EXPECT_EQ(pic.GetPixel(x + g.CellStart(0) + g.unit / 2, y + g.CellStart(0) + g.unit / 2),
                  static_cast<Colour>(TableColor[10]))
            << width;
        // On the table, turned 45 degrees, the widest face keeps its corners.
        testing_sprites::SetView(width, 45, 0, 0);
        PaintPattern(g.size);
        std::int32_t dx = 0, dy = 0;
        RotateDieImage(dx, dy, g.size);
        const TurnCanvas c = TurnCanvasFor(g.size);
        int covered = 0;
        for (std::int32_t yy = 0; yy < c.copy; ++yy)
            for (std::int32_t xx = 0; xx < c.copy; ++xx)
                if (picDiceMask->GetPixel(xx, yy) == 0) ++covered;
        EXPECT_GE(covered, g.size * g.size) << width;
    }
    EXPECT_EQ(CentreDieGrid(DieSet::kHardway, 5000).size, 68);
}

TEST_F(Dice, HopDiceOnlyWhileShownAsDice) {
    platform::QtSurface pic(200, 400);
    pic.SetBackColor(testing_sprites::kFelt);
    HopBetsAsDice = false;
    DrawDieFaces(pic, 2, 1);
    DrawDieFaces(pic, 4, 1);
    for (int y = 0; y < 400; y += 5)
        for (int x = 0; x < 200; x += 5) ASSERT_EQ(pic.GetPixel(x, y), testing_sprites::kFelt);
    HopBetsAsDice = true;
    DrawDieFaces(pic, 2, 1);
    EXPECT_EQ(pic.GetPixel(571 - 545 + 1, 137 - 120 + 1), static_cast<Colour>(TableColor[11]));
}

TEST_F(Dice, BodyLooks) {
    const Colour felt = testing_sprites::kFelt, body = RGB(200, 16, 32), pip = RGB(255, 255, 255);
    for (std::int32_t size : {18, 40, 72}) {
        for (std::int32_t style = 1; style <= 5; ++style) {
            platform::QtSurface pic(size + 4, size + 4);
            pic.SetBackColor(felt);
            BuildDieImage(pic, style, 2, 2, 2, size, size, body, pip);
            // The middle of a 2 shows the body; the masked looks show the felt at the corner.
            const Colour middle = pic.GetPixel(2 + size / 2, 2 + size / 2);
            EXPECT_NE(middle, felt) << "style " << style << " size " << size;
            const Colour corner = pic.GetPixel(2, 2);
            if (style >= 3 && style <= 4)
                EXPECT_EQ(corner, felt) << "style " << style << " size " << size;
            else
                EXPECT_NE(corner, felt) << "style " << style << " size " << size;
            EXPECT_EQ(pic.GetPixel(size + 3, size + 3), felt) << "outside the rectangle";
        }
    }
    // No width, or a look outside 1..5: the target is untouched.
    platform::QtSurface pic(30, 30);
    pic.SetBackColor(felt);
    BuildDieImage(pic, 6, 3, 0, 0, 30, 30, body, pip);
    BuildDieImage(pic, 2, 3, 0, 0, 0, 30, body, pip);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) ASSERT_EQ(pic.GetPixel(x, y), felt);
}

// A die of a look that fills its rectangle, asked for again with the same face, size and
// colours, is copied from the one kept: drawn once, the same pixels every time. The masked
// looks show what lies under their corners, so they are drawn each time.
TEST_F(Dice, ADieAskedForAgainIsCopiedFromTheOneKept) {
    const Colour felt = testing_sprites::kFelt, pip = RGB(255, 255, 255);
    for (std::int32_t style = 1; style <= 5; ++style) {
        for (std::int32_t size : {18, 41}) {
            // Colours of this test alone: no other test has kept such a die.
            const Colour body = RGB(201, 17, 30 + 10 * style + size % 7);
            platform::QtSurface first(size + 4, size + 4), again(size + 4, size + 4);
            first.SetBackColor(felt);
            again.SetBackColor(felt);
            const std::uint64_t drawn = DieImagesDrawn();
            BuildDieImage(first, style, 5, 2, 2, size, size - 3, body, pip);
            BuildDieImage(again, style, 5, 2, 2, size, size - 3, body, pip);
            const bool kept = style != 3 && style != 4;
            EXPECT_EQ(DieImagesDrawn(), drawn + (kept ? 1 : 2)) << "style " << style;
            EXPECT_EQ(first.Image(), again.Image()) << "style " << style << " size " << size;
            // Another face, or another colour: drawn.
            BuildDieImage(again, style, 6, 2, 2, size, size - 3, body, pip);
            BuildDieImage(again, style, 5, 2, 2, size, size - 3, body, RGB(0, 0, 1));
            EXPECT_EQ(DieImagesDrawn(), drawn + (kept ? 3 : 4)) << "style " << style;
        }
    }
}

// However many sizes a resize storm asks for, the dice kept stay within their bound; a die
// pushed out by newer ones is drawn again with the pixels it had.
TEST_F(Dice, TheDiceKeptStayWithinTheirBoundThroughAStormOfSizes) {
    const Colour felt = testing_sprites::kFelt, body = RGB(12, 120, 40), pip = RGB(250, 250, 0);
    platform::QtSurface first(40, 40), later(40, 40);
    first.SetBackColor(felt);
    later.SetBackColor(felt);
    BuildDieImage(first, 2, 3, 2, 2, 33, 31, body, pip);
    platform::QtSurface storm(260, 200);
    for (int pass = 0; pass < 2; ++pass)
        for (std::int32_t w = 10; w < 220; ++w) {
            BuildDieImage(storm, 2, 1 + w % 6, 0, 0, w, w * 3 / 4, body, pip);
            ASSERT_LE(KeptDieImagePixels(), std::int64_t{1} << 20) << "width " << w;
        }
    EXPECT_GT(KeptDieImagePixels(), std::int64_t{1} << 19);
    const std::uint64_t drawn = DieImagesDrawn();
    BuildDieImage(later, 2, 3, 2, 2, 33, 31, body, pip);
    EXPECT_EQ(DieImagesDrawn(), drawn + 1) << "pushed out by the storm";
    EXPECT_EQ(first.Image(), later.Image());
}

TEST_F(Dice, SmallPipDice) {
    platform::QtSurface pic(40, 40);
    pic.SetBackColor(RGB(0, 0, 255));
    std::int32_t size = 8;
    DrawSmallDie(pic, 1, 10, 10, size, RGB(255, 255, 255), RGB(0, 0, 0));
    EXPECT_EQ(size, 7);
    EXPECT_EQ(pic.GetPixel(13, 13), 0u);                  // the one pip
    EXPECT_EQ(pic.GetPixel(12, 13), RGB(255, 255, 255));  // body
    EXPECT_EQ(pic.GetPixel(9, 9), 0u);                    // border in the pip colour
    EXPECT_EQ(pic.GetPixel(17, 17), 0u);
    EXPECT_EQ(pic.GetPixel(18, 18), RGB(0, 0, 255));
    size = 2;
    DrawSmallDie(pic, 1, 30, 30, size, RGB(255, 255, 255), RGB(0, 0, 0));
    EXPECT_EQ(size, 0);
    EXPECT_EQ(pic.GetPixel(30, 30), RGB(0, 0, 255));
}

TEST_F(Dice, PuckPlaces) {
    platform::QtSurface table(1248, 560);
    PointNumber = 8;
    DrawPuck(table);
    EXPECT_EQ(Puck1X, 415);
    EXPECT_EQ(Puck1Y, 180);
    EXPECT_EQ(Puck2X, 415 + 471);
    EXPECT_EQ(table.GetPixel(415 + 19, 180), RGB(255, 0, 0));  // the rim
    EXPECT_EQ(table.GetPixel(415 - 10, 186), RGB(255, 255, 255));
    PointNumber = 0;
    DrawPuck(table);
    EXPECT_EQ(Puck1X, 199);
    EXPECT_EQ(Puck1Y, 165);
    EXPECT_EQ(Puck2X, 1048);
    EXPECT_EQ(table.GetPixel(199 + 10, 165 + 10), 0u);
    // Turned, the stored centres follow the view.
    testing_sprites::SetView(1248, 90, 0, 1248);
    DrawPuck(table);
    EXPECT_EQ(Puck1X, 165);
    EXPECT_EQ(Puck1Y, 1248 - 199);
}

TEST_F(Dice, SpotlightBrightensThroughTheMask) {
    platform::QtSurface felt(1248, 560);
    felt.SetBackColor(0);
    picTableHotspots = &felt;
    for (auto [level, want] : {std::pair{1, 76}, std::pair{3, 229}}) {
        felt.SetBackColor(0);
        SpotlightLevel = level;
        DrawTableSpotlight();
        EXPECT_EQ(SpotlightSize, 380);
        EXPECT_EQ(felt.GetPixel(244, 260), RGB(want, want, want)) << level;
        EXPECT_EQ(felt.GetPixel(54, 70), 0u) << "a corner of the square is never lit";
    }
    // A channel never passes 255.
    felt.SetBackColor(RGB(200, 200, 200));
    SpotlightLevel = 2;
    DrawTableSpotlight();
    EXPECT_EQ(felt.GetPixel(244, 260), RGB(255, 255, 255));
    // A width beyond the widest table still gets the widest table's square.
    TableWidth = 90000;
    BuildSpotlightMask();
    EXPECT_EQ(SpotlightSize, 1520);
    TableWidth = 1248;
}

// The mask goes with the model: after a reset the next build at the same width draws the
// spot again.
TEST_F(Dice, SpotlightIsBuiltAgainAfterTheModelsReset) {
    platform::QtSurface felt(1248, 560);
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            ResetGameModel();
            testing_sprites::UseProgramLook();
            testing_sprites::SetView(1248, 0, 0, 0);
        }
        felt.SetBackColor(0);
        picTableHotspots = &felt;
        SpotlightLevel = 1;
        DrawTableSpotlight();
        EXPECT_EQ(SpotlightSize, 380) << pass;
        EXPECT_EQ(felt.GetPixel(244, 260), RGB(76, 76, 76)) << pass;
    }
}

}  // namespace
}  // namespace marlowen

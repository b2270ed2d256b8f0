// Offscreen probes of the check and lammer strips and of the blits that lay them: cell
// positions, the disc edge rule, the ring phases, and mask and sprite agreeing.
#include <gtest/gtest.h>

#include <set>

#include "game/bet_kinds.h"
#include "game/state.h"
#include "platform/qt/surface_qt.h"
#include "sprite_sheet.h"
#include "table/draw/bet_drawing.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/state.h"
#include "table/sprites/pictures.h"
#include "table/sprites/sizes.h"

namespace marlowen {
namespace {

using platform::RGB;

class Strips : public ::testing::Test {
  protected:
    void SetUp() override {
        testing_sprites::UseProgramLook();
        CheckStyle = 2;
        testing_sprites::SetView(1248, 0, 0, 0);
    }
    void TearDown() override {
        CheckStyle = 2;
        CheckRadius = LammerRadius = 0;
        for (auto& row : BetWorkingState)
            for (auto& s : row) s = 0;
        ChipPosX[1][K(BetKind::Place6)] = ChipPosY[1][K(BetKind::Place6)] = 0;
        ChipPosX[1][K(BetKind::Buy6)] = ChipPosY[1][K(BetKind::Buy6)] = 0;
    }
    // Renders the strips at radius r (the lammers at round(0.78 r)).
    static void Render(std::int32_t r) {
        CheckRadius = r;
        LammerRadius = RoundEven(r * 0.78);
        DrawChecksNDice();
    }
    static bool IsBlack(platform::Colour c) { return (c & 0xFFFFFF) == 0; }
};

TEST_F(Strips, FillDiscEdgeRule) {
    for (std::int32_t r : {4, 11, 14, 50}) {
        platform::QtSurface s(2 * r + 4, 2 * r + 4);
        s.SetBackColor(RGB(255, 255, 255));
        FillDisc(s, r + 1, r + 1, r, RGB(0, 0, 0));
        // Exactly the pixels 1..2r across the middle row and column.
        EXPECT_FALSE(IsBlack(s.GetPixel(0, r))) << r;
        EXPECT_TRUE(IsBlack(s.GetPixel(1, r))) << r;
        EXPECT_TRUE(IsBlack(s.GetPixel(2 * r, r))) << r;
        EXPECT_FALSE(IsBlack(s.GetPixel(2 * r + 1, r))) << r;
        EXPECT_TRUE(IsBlack(s.GetPixel(r, 1))) << r;
        EXPECT_FALSE(IsBlack(s.GetPixel(r, 0))) << r;
        EXPECT_TRUE(IsBlack(s.GetPixel(r + 1, 2 * r))) << r;
        EXPECT_FALSE(IsBlack(s.GetPixel(r + 1, 2 * r + 1))) << r;
        EXPECT_FALSE(IsBlack(s.GetPixel(1, 1))) << r;  // the corners stay outside
        // One pixel smaller all round: 2..2r - 1.
        s.SetBackColor(RGB(255, 255, 255));
        FillDisc(s, r + 1, r + 1, r - 1, RGB(0, 0, 0));
        EXPECT_FALSE(IsBlack(s.GetPixel(1, r))) << r;
        EXPECT_TRUE(IsBlack(s.GetPixel(2, r))) << r;
        EXPECT_TRUE(IsBlack(s.GetPixel(2 * r - 1, r))) << r;
        EXPECT_FALSE(IsBlack(s.GetPixel(2 * r, r))) << r;
    }
}

// Every sprite is black wherever its mask is white, so the XOR leaves the table as it
// was around it; inside the mask each face shows a one-pixel black rim.
TEST_F(Strips, MaskAndSpritesAgreeInEveryCheckSetAtEveryRadius) {
    for (std::int32_t style = 0; style <= 8; ++style) {
        CheckStyle = style;
        for (std::int32_t r : {4, 11, 14, 44, 50}) {
            Render(r);
            for (std::int32_t cell = 1; cell <= 7; ++cell) {
                const std::int32_t x0 = StripCellX(r, cell);
                int disagree = 0;
                for (std::int32_t y = 1; y <= 2 * r; ++y)
                    for (std::int32_t x = 0; x < 2 * r; ++x)
                        if (!IsBlack(picChecks->GetPixel(1 + x, y)) &&
                            !IsBlack(picChecks->GetPixel(x0 + x, y)))
                            ++disagree;
                EXPECT_EQ(disagree, 0) << "style " << style << " r " << r << " cell " << cell;
                EXPECT_TRUE(IsBlack(picChecks->GetPixel(x0, r))) << "rim, cell " << cell;
            }
        }
    }
}

TEST_F(Strips, CellPositionsAndFaces) {
    Render(14);
    // Row 1 at r = 14: the mask from x = 1, faces from x = 29, 57, ... 197.
    EXPECT_TRUE(IsBlack(picChecks->GetPixel(1, 14)));
    EXPECT_FALSE(IsBlack(picChecks->GetPixel(0, 14)));
    EXPECT_FALSE(IsBlack(picChecks->GetPixel(1, 1)));  // a mask corner: white
    for (std::int32_t cell = 1; cell <= 7; ++cell) EXPECT_EQ(StripCellX(14, cell), 1 + 28 * cell);
    // Style 2 quarters: face 2 red with dark red upper right and lower left quarters.
    const std::int32_t x2 = StripCellX(14, 2);
    EXPECT_EQ(picChecks->GetPixel(x2 + 5, 8), RGB(255, 0, 0));
    EXPECT_EQ(picChecks->GetPixel(x2 + 22, 8), RGB(162, 0, 0));
    // The blank check: grey from 105 outward, lighter towards the middle, never coloured.
    const std::int32_t x7 = StripCellX(14, 7);
    const platform::Colour edge = picChecks->GetPixel(x7 + 2, 14);
    const platform::Colour mid = picChecks->GetPixel(x7 + 12, 13);
    EXPECT_EQ(edge & 0xFF, (edge >> 8) & 0xFF);
    EXPECT_EQ(edge & 0xFF, (edge >> 16) & 0xFF);
    EXPECT_GE(edge & 0xFF, 105u);
    EXPECT_GT(mid & 0xFF, edge & 0xFF);
}

TEST_F(Strips, RingPhasesRunRoundTheRing) {
    const std::set<platform::Colour> phase_colours = {RGB(255, 1, 1), RGB(255, 255, 0),
                                                      RGB(1, 1, 255), RGB(0, 255, 0)};
    for (std::int32_t r : {11, 20}) {
        Render(r);
        const std::int32_t top = 2 * r + 1, r2 = r + 2;
        // The ring mask: black on the ring just outside the check's disc, white inside.
        const std::int32_t ring_y = top + r2, ring_x = 1;  // left edge of the ring
        EXPECT_TRUE(IsBlack(picChecks->GetPixel(ring_x + 1, ring_y))) << r;
        EXPECT_FALSE(IsBlack(picChecks->GetPixel(ring_x + r2, ring_y))) << r;
        std::vector<platform::Colour> seen;
        for (std::int32_t k = 1; k <= 4; ++k) {
            const std::int32_t x = RingCellX(r, k);
            const platform::Colour on_ring = picChecks->GetPixel(x + 1, ring_y);
            EXPECT_TRUE(phase_colours.count(on_ring)) << "r " << r << " phase " << k;
            EXPECT_TRUE(IsBlack(picChecks->GetPixel(x + r2, ring_y))) << "inside, phase " << k;
            EXPECT_TRUE(IsBlack(picChecks->GetPixel(x, top))) << "corner, phase " << k;
            seen.push_back(on_ring);
        }
        // The four phases show four different colours at the same point of the ring.
        EXPECT_EQ(std::set<platform::Colour>(seen.begin(), seen.end()).size(), 4u) << r;
    }
    // At r = 20 the ring cells start at x = 1, 45, ..., 177 and span y = 41..84.
    EXPECT_EQ(RingCellX(20, 4), 177);
}

TEST_F(Strips, LammerStripHoldsEveryCellAtTheLargestRadius) {
    Render(50);  // L = 39: row 2 ends at 10L + 20 = 410, past the old 400-pixel strip
    const std::int32_t l = LammerRadius;
    ASSERT_EQ(l, 39);
    ASSERT_GE(picLammers->Width(), RingCellX(l, 4) + 2 * l + 4);
    const std::int32_t ring_y = 2 * l + 1 + l + 2;
    EXPECT_FALSE(IsBlack(picLammers->GetPixel(RingCellX(l, 4) + 1, ring_y)));
    // ON green, OFF red, BUY and LAY blue, each inside its mask.
    auto centre = [&](std::int32_t k) {
        return picLammers->GetPixel(StripCellX(l, k) + l, 2 * l - 6);
    };
    EXPECT_GT((centre(1) >> 8) & 0xFF, centre(1) & 0xFF);
    EXPECT_GT(centre(2) & 0xFF, (centre(2) >> 8) & 0xFF);
    EXPECT_GT((centre(3) >> 16) & 0xFF, centre(3) & 0xFF);
    EXPECT_GT((centre(4) >> 16) & 0xFF, centre(4) & 0xFF);
}

TEST_F(Strips, ChecksAreLaidThroughTheirMask) {
    Render(11);
    platform::QtSurface felt(100, 60);
    felt.SetBackColor(testing_sprites::kFelt);
    DrawCheck(felt, 30, 30, 2);
    EXPECT_EQ(felt.GetPixel(30, 30), picChecks->GetPixel(StripCellX(11, 2) + 11, 12));
    EXPECT_TRUE(IsBlack(felt.GetPixel(19, 29)));               // the rim
    EXPECT_EQ(felt.GetPixel(19, 19), testing_sprites::kFelt);  // outside the disc
    EXPECT_EQ(felt.GetPixel(42, 30), testing_sprites::kFelt);
    // At the table point through the view: (x, y) at scale 1 is the pixel (x, y).
    platform::QtSurface table(100, 60);
    table.SetBackColor(testing_sprites::kFelt);
    DrawCheckAt(table, 30, 30, 2);
    for (int y = 0; y < 60; y += 3)
        for (int x = 0; x < 100; x += 3) ASSERT_EQ(table.GetPixel(x, y), felt.GetPixel(x, y));
    // Near the edge a check is clipped; nothing else changes.
    DrawCheck(felt, 2, 2, 1);
    EXPECT_EQ(felt.GetPixel(99, 59), testing_sprites::kFelt);
}

TEST_F(Strips, LammersSitOnTheirSpotByWorkingState) {
    Render(11);
    const std::int32_t place = K(BetKind::Place6), buy = K(BetKind::Buy6);
    ChipPosX[1][place] = ChipPosX[1][buy] = 60;
    ChipPosY[1][place] = ChipPosY[1][buy] = 30;
    auto lay = [&](std::int32_t bet, std::int32_t state, std::int32_t slot = 0) {
        BetWorkingState[1][bet] = state;
        auto s = std::make_unique<platform::QtSurface>(120, 80);
        s->SetBackColor(testing_sprites::kFelt);
        DrawLammer(*s, 1, bet, slot);
        return s;
    };
    // Centred 2 units below the spot, Buy 7 units further left.
    const std::int32_t l = LammerRadius;
    for (std::int32_t state : {1, 2}) {
        auto s = lay(place, state);
        const platform::Colour c = s->GetPixel(60, 32 - l / 2);
        EXPECT_GT((c >> 8) & 0xFF, c & 0xFF) << "ON is green, state " << state;
        EXPECT_TRUE(IsBlack(s->GetPixel(60 - l, 32))) << "rim at the left edge";
    }
    for (std::int32_t state : {0, -1}) {
        auto s = lay(place, state);
        const platform::Colour c = s->GetPixel(60, 32 - l / 2);
        EXPECT_GT(c & 0xFF, (c >> 8) & 0xFF) << "OFF is red, state " << state;
    }
    auto b = lay(buy, 1);
    EXPECT_TRUE(IsBlack(b->GetPixel(53 - l, 32)));
    EXPECT_EQ(b->GetPixel(53 + l + 1, 32), testing_sprites::kFelt);
    // In the centre-bets window column 1 the spot is offset by -545 and -120 units.
    ChipPosX[1][place] = 545 + 60;
    ChipPosY[1][place] = 120 + 30;
    auto c = lay(place, 1, 1);
    EXPECT_TRUE(IsBlack(c->GetPixel(60 - l, 32)));
    EXPECT_EQ(c->GetPixel(60 - l - 1, 32), testing_sprites::kFelt);
}

TEST_F(Strips, UnfittableLabelsAreLeftOff) {
    Render(4);
    platform::Surface& t = *picTools;
    t.BitBlt(1, 1, 8, 8, nullptr, 0, 0, platform::RasterOp::kDstInvert);
    const platform::Colour before = t.GetPixel(4, 4);
    // Two pixels of width: no size is small enough, and the label is dropped.
    DrawCheckLabel(5, 2, 5, RGB(1, 2, 3), 4, 4);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) EXPECT_NE(t.GetPixel(x, y), RGB(1, 2, 3));
    EXPECT_EQ(t.GetPixel(4, 4), before);
}

TEST_F(Strips, RecorderCells) {
    platform::QtSurface indicator(kRecorderCellWidth, kRecorderCellHeight);
    PopUpRollActive = false;
    RecorderState = 0;
    EXPECT_FALSE(DrawRecorderIndicator(indicator));
    RecorderState = 1;
    EXPECT_TRUE(DrawRecorderIndicator(indicator));
    EXPECT_EQ(indicator.GetPixel(1, 1), picTools->GetPixel(kRecorderCellX + 1, 429));
    RecorderState = 0;
}

}  // namespace
}  // namespace marlowen

// The bet drawing order and the size arithmetic of the sprites, from the worked
// examples of the drawing rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/bet_kinds.h"
#include "game/state.h"
#include "table/geometry/positions.h"
#include "table/sprites/sizes.h"
#include "table/sprites/state.h"

namespace marlowen {
namespace {

// The corner option and the draw order are global, so each test ends by putting the option back to
// 1 and resetting the sprites' state.
class DrawOrder : public ::testing::Test {
  protected:
    void TearDown() override {
        CornerBetOption = 1;
        ResetSpritesState();
    }
    // A bet kind is turned into its slot by K; the overload below takes a slot number as it is,
    // which is how the checkstacks at 200 to 299 are reached.
    static std::int32_t At(int seat, BetKind k) { return BetDrawOrder[seat][K(k)]; }
    static std::int32_t At(int seat, std::int32_t slot) { return BetDrawOrder[seat][slot]; }
};

TEST_F(DrawOrder, WorkedExamples) {
    using enum BetKind;
    // BuildBetOrderTable arranges the bets by the corner option of the moment, so each change of
    // the option needs a new build before any place is read.
    CornerBetOption = 0;
    BuildBetOrderTable();
    EXPECT_EQ(At(1, 200), 1);
    // Eight seats with 100 checkstack slots each fill places 1 to 800, so the first bet gets 801.
    EXPECT_EQ(At(8, 299), 800);
    EXPECT_EQ(At(1, PassLineOdds), 801);
    EXPECT_EQ(At(1, PassLine), 802);
    EXPECT_EQ(At(1, DontPassOdds), 803);
    EXPECT_EQ(At(1, DontPass), 804);
    // Four line bets for eight seats take 801 to 832, and the next kind starts at 833.
    EXPECT_EQ(At(2, Midway), 833);
    EXPECT_EQ(At(2, DontCome), 1265);
    EXPECT_EQ(At(1, Field), 1273);
    EXPECT_EQ(At(1, Come), 1274);
    EXPECT_EQ(At(2, DontCome4), 1289);
    EXPECT_EQ(At(5, Buy4), 1624);

    CornerBetOption = 1;
    BuildBetOrderTable();
    EXPECT_EQ(At(2, Big6), 833);
    // With Big 6 and Big 8 in the corners, 16 more places come before this one than with option 0:
    // 1265 becomes 1281, and Buy4 below moves from 1624 to 1640.
    EXPECT_EQ(At(2, DontCome), 1281);
    EXPECT_EQ(At(5, Buy4), 1640);

    CornerBetOption = 3;
    BuildBetOrderTable();
    EXPECT_EQ(At(2, Midway), 833);
    // One kind takes a place for each of eight seats, so Over7 starts 8 after Midway.
    EXPECT_EQ(At(2, Over7), 841);
}

// Every seat's every bet kind and checkstack has one place of its own, whatever the
// corners hold; C and E, Hot Roller and (without corner bets) Big 6 and 8 come last.
TEST_F(DrawOrder, EveryBetHasOnePlace) {
    using enum BetKind;
    for (int option : {0, 1, 2, 3, 7}) {
        // A build under option 1 comes first, so that places left over from it would show up as
        // duplicates or gaps after the second build.
        CornerBetOption = 1;
        BuildBetOrderTable();
        CornerBetOption = option;
        BuildBetOrderTable();
        std::vector<std::int32_t> places;
        for (int seat = 1; seat <= 8; ++seat) {
            // 107 kinds and 100 checkstack slots make 207 places a seat, 1656 in all.
            for (int k = 1; k <= 107; ++k) places.push_back(At(seat, k));
            for (int slot = 200; slot <= 299; ++slot) places.push_back(At(seat, slot));
        }
        std::sort(places.begin(), places.end());
        ASSERT_EQ(places.size(), 8u * 207);
        // Once sorted, the places must read 1, 2, 3 and so on, which rules out duplicates and gaps
        // together.
        for (std::size_t i = 0; i < places.size(); ++i)
            ASSERT_EQ(places[i], static_cast<std::int32_t>(i + 1)) << "option " << option;
        // Seat 0 is no player's seat and keeps place 0, outside the order.
        EXPECT_EQ(At(0, PassLine), 0);
        // Of the 1656 places, 16 are left after 1640 for C and E and Hot Roller. Without corner
        // bets 32 are left after 1624, because Big 6 and Big 8 join them. Option 7 counts as no
        // corner bets, like 0.
        const std::int32_t layout_total = option >= 1 && option <= 3 ? 1640 : 1624;
        EXPECT_GT(At(1, CAndE), layout_total);
        EXPECT_GT(At(1, HotRoller), layout_total);
        if (option == 0 || option == 7) {
            EXPECT_GT(At(2, Big6), 1624);
        }
    }
}

TEST(SpriteSizes, StripsHoldEveryCellAtEveryRadius) {
    for (int r = 4; r <= 50; ++r) {
        const StripSize checks = SpriteStripSize(r, kCheckStripCells);
        // The last cell read must end inside the strip. At radius 4 the plain row ends at 7 * 8 +
        // 1 + 8 = 65 and the ring row at 4 * 12 + 1 + 12 = 61, so the width has to cover the
        // larger of the two.
        EXPECT_GE(checks.width, StripCellX(r, 7) + 2 * r) << r;
        EXPECT_GE(checks.width, RingCellX(r, 4) + 2 * r + 4) << r;
        EXPECT_GE(checks.height, 4 * r + 5) << r;
        // The lammer radius is 78 percent of the check radius, rounded to the nearest whole
        // number: 39 for 50, and 3 for 4.
        const std::int32_t l = (r * 78 + 50) / 100;
        const StripSize lammers = SpriteStripSize(l, kLammerStripCells);
        EXPECT_GE(lammers.width, RingCellX(l, 4) + 2 * l + 4) << l;  // 10L + 20 at L = 39
    }
    // Plain cells follow each other at 2r after one pixel, 3 * 100 + 1 = 301; ring cells need four
    // pixels more each, 4 * 44 + 1 = 177.
    EXPECT_EQ(StripCellX(50, 3), 301);
    EXPECT_EQ(StripCellX(14, 1), 29);
    EXPECT_EQ(RingCellX(20, 1), 45);
    EXPECT_EQ(RingCellX(20, 4), 177);
    EXPECT_EQ(RingCellX(11, 1), 27);
}

// A face holds three cells a side with margins and gaps. Hardway at 1248 has cells of 5 at 1, 7
// and 13, which makes 19. The outlined face has a wider margin: cells of 2 at 2, 5 and 8, and 2
// more pixels after the last, make 12.
TEST(SpriteSizes, CentreDiceAtThreeWidths) {
    // clang-format off
    struct { std::int32_t width; DieSet set; std::int32_t unit, size, first, second; } cases[] = {
        {500,  DieSet::kHardway,     2, 10, 1, 4},
        {500,  DieSet::kHop,         1, 7,  1, 3},
        {500,  DieSet::kOutlined,    1, 9,  2, 4},
        {1248, DieSet::kHardway,     5, 19, 1, 7},
        {1248, DieSet::kProposition, 5, 19, 1, 7},
        {1248, DieSet::kHop,         4, 16, 1, 6},
        {1248, DieSet::kOutlined,    2, 12, 2, 5},
        {2160, DieSet::kHardway,     9, 35, 2, 13},
        {5000, DieSet::kHardway,     20, 68, 2, 24},
        {5000, DieSet::kHop,         19, 65, 2, 23},
        {5000, DieSet::kOutlined,    10, 40, 3, 15},
    };
    // clang-format on
    for (const auto& c : cases) {
        const DieGrid g = CentreDieGrid(c.set, c.width);
        EXPECT_EQ(g.unit, c.unit) << c.width;
        EXPECT_EQ(g.size, c.size) << c.width;
        EXPECT_EQ(g.CellStart(0), c.first) << c.width;
        EXPECT_EQ(g.CellStart(1), c.second) << c.width;
    }
    // clang-format off
    struct { std::int32_t width, unit, size; } bars[] = {
        {500, 1, 9}, {799, 1, 9}, {1248, 3, 15}, {3200, 8, 30}, {3600, 9, 37}, {5000, 12, 46},
    };
    // clang-format on
    for (const auto& b : bars) {
        // The size is three units plus the margins: 3 * 3 + 6 = 15 at 1248, but 3 * 9 + 10 = 37 at
        // 3600, where the margins are thicker.
        EXPECT_EQ(BarDieUnit(b.width), b.unit) << b.width;
        EXPECT_EQ(BarDieSize(b.width), b.size) << b.width;
        // With picture and window equally wide the scale is 1, and the face must match the
        // unscaled functions.
        const BarDieFace same = BarDieFaceFor(b.width, b.width);
        EXPECT_EQ(same.unit, b.unit) << b.width;
        EXPECT_EQ(same.size, b.size) << b.width;
        EXPECT_EQ(same.scale, 1) << b.width;
    }
}

// On a scaled screen the bar dice are the window's faces enlarged, not the faces of a
// wider table, whose margins stay as thin as an unscaled table's.
TEST(SpriteSizes, BarDiceOnAScaledScreenAreTheWindowsFacesEnlarged) {
    // clang-format off
    struct { std::int32_t window, picture, unit, size, pip; } faces[] = {
        {1248, 2496, 3, 30, 6}, {1248, 1872, 3, 23, 5}, {1248, 3744, 3, 45, 9},
        {700, 1400, 1, 18, 2}, {3200, 5000, 8, 47, 13},
    };
    // clang-format on
    for (const auto& c : faces) {
        // The unit stays in window pixels, while the size is scaled: 15 * 1872 / 1248 = 22.5 gives
        // 23. At scales a length in the same way, so a pip of 3 becomes 4.5 and then 5.
        const BarDieFace f = BarDieFaceFor(c.window, c.picture);
        EXPECT_EQ(f.unit, c.unit) << c.window << " " << c.picture;
        EXPECT_EQ(f.size, c.size) << c.window << " " << c.picture;
        EXPECT_EQ(f.At(f.unit), c.pip) << c.window << " " << c.picture;
    }
    // The 9-pixel face of a narrow window would grow to 75 here, so the size stops at the largest
    // face.
    EXPECT_EQ(BarDieFaceFor(600, 5000).size, LargestDieFace());
}

// The face canvas and the turning canvas hold the largest face whole at any angle.
TEST(SpriteSizes, CanvasesHoldTheLargestFace) {
    const std::int32_t largest = LargestDieFace();
    EXPECT_EQ(largest, 68);
    EXPECT_GE(FaceCanvasSide(largest), largest);
    EXPECT_EQ(FaceCanvasSide(19), 60);
    const TurnCanvas small = TurnCanvasFor(19);
    EXPECT_EQ(small.side, 88);
    EXPECT_EQ(small.pivot, 43);
    EXPECT_EQ(small.copy, 86);
    const TurnCanvas big = TurnCanvasFor(largest);
    // Half the diagonal of a 68-pixel face is 48.1 pixels.
    EXPECT_GE(big.pivot, 49);
    // The copied square reaches at least as far beyond the pivot as before it, and the canvas is
    // no smaller than the copy, so no turned corner is cut off.
    EXPECT_GE(big.copy, 2 * big.pivot);
    EXPECT_GE(big.side, big.copy);
}

// The size is three cells and four edges, and never more than wanted: 12 gives 3 * 2 + 4 * 1 = 10.
// The edge follows the wanted size, so 39 still has edge 1 and gives 37, while 40 has edge 2 and
// gives 38.
TEST(SpriteSizes, SmallDieSizes) {
    // clang-format off
    struct { std::int32_t wanted, size, edge, cell; } cases[] = {
        {1, 0, 0, 0},  {2, 0, 0, 0},  {3, 3, 0, 1},  {5, 3, 0, 1},   {6, 6, 0, 2},
        {7, 7, 1, 1},  {8, 7, 1, 1},  {9, 7, 1, 1},  {10, 10, 1, 2}, {12, 10, 1, 2},
        {13, 13, 1, 3}, {15, 13, 1, 3}, {16, 16, 1, 4}, {18, 16, 1, 4}, {38, 37, 1, 11},
        {39, 37, 1, 11}, {40, 38, 2, 10}, {41, 41, 2, 11}, {43, 41, 2, 11}, {0, 0, 0, 0},
        {-5, 0, 0, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        const SmallDieGrid g = SmallDieGridFor(c.wanted);
        EXPECT_EQ(g.size, c.size) << c.wanted;
        // Size 0 means that no die fits, and edge and cell are then left unchecked.
        if (g.size > 0) {
            EXPECT_EQ(g.edge, c.edge) << c.wanted;
            EXPECT_EQ(g.cell, c.cell) << c.wanted;
        }
    }
}

// Margins and the gap between the dice are 10 pixels, and the dice lie along the longer side. For
// 100 by 60 the width is (100 - 30) / 2 = 35, the height 60 - 20 = 40, and the second die starts
// at 10 + 35 + 10 = 55. A window too small for the margins still gets dice of 1 by 1.
TEST(SpriteSizes, DiceWindowLayout) {
    // clang-format off
    struct { std::int32_t w, h, pw, ph, l2, t2; } cases[] = {
        {100, 60, 35, 40, 55, 10},
        {60, 100, 40, 35, 10, 55},
        {80, 80, 25, 60, 45, 10},   // square: side by side
        {20, 10, 1, 1, 21, 10},
    };
    // clang-format on
    for (const auto& c : cases) {
        const DiceWindowPlaces p = DiceWindowLayoutFor(c.w, c.h);
        EXPECT_EQ(p.width, c.pw) << c.w << "x" << c.h;
        EXPECT_EQ(p.height, c.ph) << c.w << "x" << c.h;
        EXPECT_EQ(p.left1, 10);
        EXPECT_EQ(p.top1, 10);
        EXPECT_EQ(p.left2, c.l2) << c.w << "x" << c.h;
        EXPECT_EQ(p.top2, c.t2) << c.w << "x" << c.h;
    }
}

// The square is 380 at scale 1 and 152 at 500, where the product is 152.2. At 5000 the product
// would be 1522.4 but 1520 is expected, so plain scaling with rounding does not replace this
// function.
TEST(SpriteSizes, SpotlightSquare) {
    EXPECT_EQ(SpotlightSquareFor(500 / 1248.0), 152);
    EXPECT_EQ(SpotlightSquareFor(5000 / 1248.0), 1520);
    EXPECT_EQ(SpotlightSquareFor(1.0), 380);
}

class CheckLabels : public ::testing::Test {
  protected:
    void TearDown() override {
        UseCentsSymbol = true;
        for (int i = 1; i <= 5; ++i) CheckValue[i] = Money();
    }
};

// A raw amount of 10000 is one unit. The thousands comma appears only together with cents: 1000
// stays bare, while 1000.50 becomes 1,000.50. Below one unit the label has the cents sign, or a
// leading point when the sign is switched off.
TEST_F(CheckLabels, Texts) {
    // clang-format off
    struct { std::int64_t raw; bool cents; const char* want; } cases[] = {
        {10000,    true,  "1"},
        {25000,    true,  "2.50"},
        {10000000, true,  "1000"},
        {10005000, true,  "1,000.50"},
        {2500,     true,  "25\u00A2"},
        {2500,     false, ".25"},
        {5000000,  false, "500"},
    };
    // clang-format on
    for (const auto& c : cases) {
        UseCentsSymbol = c.cents;
        CheckValue[2] = Money::FromRaw(c.raw);
        EXPECT_EQ(CheckLabelText(2), c.want) << c.raw;
    }
    UseCentsSymbol = true;
    // Labels 6 and 7 are a bare "$", here with check 1 worth 25 cents and the cents sign on.
    CheckValue[1] = Money::FromRaw(2500);
    EXPECT_EQ(CheckLabelText(6), "$");
    EXPECT_EQ(CheckLabelText(7), "$");
}

}  // namespace
}  // namespace marlowen

// The colour schemes and the RGB bars, headless.
#include "config/color_schemes.h"

#include <gtest/gtest.h>

#include "game/defaults.h"
#include "online/state.h"
#include "support/test_support.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {
namespace {

using testing::Boxes;

// Six hexadecimal digits red, green, blue as the colours are kept (red low).
constexpr std::int32_t Hex(std::int32_t rrggbb) {
    // 0x1B784A has red 0x1B, green 0x78 and blue 0x4A. Green stays in place while red and blue
    // change ends, which gives 0x4A781B.
    return ((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16);
}

TEST(ColorSchemesTest, EverySchemeKeepsTheWindowBackgrounds) {
    struct Case {
        ColorScheme scheme;
        // Compared with TableColor entries 48, 4, 5 and 13. The table writes them red first, so
        // they pass through Hex before the comparison.
        std::int32_t felt_in, floor, die1, passline;
        std::int32_t textures[5];
        std::int32_t spotlight;
    };
    // clang-format off
    const Case cases[] = {
        {ColorScheme::TraditionalGreen, 0x1B784A, 0x696969, 0xFF0000, 0xFFBB77, {8, 0, 6, 6, 0}, 0},
        {ColorScheme::Burgundy,         0x9B0021, 0x00BBBB, 0xFFFF00, 0xFFFF00, {13, 0, 6, 6, 8}, 1},
        {ColorScheme::HotChocolate,     0x522300, 0x7D6542, 0xFFFF00, 0xFFFFFF, {0, 0, 0, 0, 8}, 1},
        {ColorScheme::Oak,              0xFFB366, 0xB4B464, 0xAA5500, 0x663300, {6, 0, 6, 6, 8}, 0},
        {ColorScheme::Sunrise,          0xFF8000, 0xFF5555, 0xFF0000, 0xFF0086, {0, 0, 6, 6, 0}, 2},
        {ColorScheme::BlueVelvet,       0x2E71B9, 0xFFFFFF, 0xFF0000, 0x00FFFF, {8, 0, 6, 0, 2}, 1},
        {ColorScheme::BlueJeans,        0x003880, 0x489CE1, 0xE10000, 0xFFBB77, {0, 0, 6, 6, 0}, 1},
        {ColorScheme::BlackLight,       0x000000, 0x000000, 0x0000FF, 0xFF0086, {0, 0, 8, 8, 0}, 0},
        {ColorScheme::BlackWhite,       0x5D5D5D, 0x287CDF, 0xDDDDDD, 0x000000, {0, 0, 6, 6, 0}, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scheme));
        // A scheme must leave entries 46 and 47 alone, so they get values that are easy to
        // recognise. Texture 1 and the spotlight start at 3, which no row expects for them, so a
        // scheme that does not set them fails.
        TableColor[46] = 12345;
        TableColor[47] = 67890;
        TableTexture[1] = 3;
        SpotlightLevel = 3;
        SetColorScheme(c.scheme);
        EXPECT_EQ(TableColor[48], Hex(c.felt_in));
        EXPECT_EQ(TableColor[4], Hex(c.floor));
        EXPECT_EQ(TableColor[5], Hex(c.die1));
        EXPECT_EQ(TableColor[13], Hex(c.passline));
        for (int t = 0; t < 5; ++t) EXPECT_EQ(TableTexture[t], c.textures[t]) << t;
        EXPECT_EQ(SpotlightLevel, c.spotlight);
        EXPECT_EQ(TableColor[46], 12345);
        EXPECT_EQ(TableColor[47], 67890);
    }
    // Blue Jeans is the default palette.
    SetColorScheme(ColorScheme::Burgundy);
    // Coming from Burgundy, Blue Jeans has to overwrite another palette. The comparison below
    // includes entries 46 and 47, still 12345 and 67890, so the default palette may not touch them
    // either.
    SetColorScheme(ColorScheme::BlueJeans);
    std::int32_t jeans[kTableColors];
    // A copy is needed because SetDefaultTableColors writes into the same array.
    std::copy(TableColor, TableColor + kTableColors, jeans);
    SetDefaultTableColors();
    for (int i = 0; i < kTableColors; ++i) EXPECT_EQ(TableColor[i], jeans[i]) << i;
}

TEST(ColorSchemesTest, CtrlMovesTheThreeBarsTogether) {
    using A = std::array<int, 3>;
    struct Case {
        // The bars after the move and before it; their difference at index moved is the step the
        // other two bars follow.
        A values, remembered;
        int moved;
        bool ctrl;
        A result;
    };
    // In the first row bar 0 went from 100 to 110, a step of 10: 250 would become 260 and stops at
    // 255, and 20 becomes 30. In the last row the step is -20, so 10 and 5 both stop at 0.
    const Case cases[] = {
        {{110, 250, 20}, {100, 250, 20}, 0, true, {110, 255, 30}},
        {{110, 250, 20}, {100, 250, 20}, 0, false, {110, 250, 20}},
        {{40, 5, 200}, {40, 15, 200}, 1, true, {30, 5, 190}},
        {{0, 0, 250}, {0, 0, 240}, 2, true, {10, 10, 250}},
        {{5, 100, 100}, {25, 100, 100}, 0, true, {5, 80, 80}},
        {{0, 10, 5}, {20, 10, 5}, 0, true, {0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinkedRgbBars(c.values, c.remembered, c.moved, c.ctrl), c.result) << c.moved;
    EXPECT_EQ(ColorOfBars({110, 255, 30}), 110 + 256 * 255 + 65536 * 30);
    EXPECT_EQ(BarsOfColor(110 + 256 * 255 + 65536 * 30), (A{110, 255, 30}));
    EXPECT_EQ(RgbLabelText({1, 2, 3}),
              LanguageText(152) + " 1   " + LanguageText(153) + " 2   " + LanguageText(154) + " 3");
}

TEST(ColorSchemesTest, AnOnlineHostsSchemeRefusesEveryScheme) {
    EXPECT_TRUE(OK2setColor());
    OnlineRole = 3;
    // This stays true to the end, so the answers below depend on the role and ClientHosting alone:
    // role 3 is refused at 0 and allowed at -1, role 1 the other way round.
    HostColorScheme = true;
    ClientHosting = 0;
    Boxes().Expect("your host has elected to set the color scheme", MsgResultCode::Ok);
    EXPECT_FALSE(OK2setColor());
    EXPECT_EQ(Boxes().Shown().back().title, "Online connection");
    EXPECT_EQ(Boxes().Shown().back().mode, 10);
    ClientHosting = -1;  // the acting host sets it
    EXPECT_TRUE(OK2setColor());
    OnlineRole = 1;
    Boxes().Expect("client-host has taken control", MsgResultCode::Ok);
    EXPECT_FALSE(OK2setColor());
    ClientHosting = 0;
    EXPECT_TRUE(OK2setColor());
}

}  // namespace
}  // namespace marlowen

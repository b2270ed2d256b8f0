// The colour helpers and the default seat and combination colours, from the worked
// examples of the drawing rules.
#include "table/sprites/colours.h"

#include <gtest/gtest.h>

#include "base/helpers.h"
#include "table/draw/state.h"
#include "table/sprites/sprites.h"
#include "table/sprites/state.h"

namespace marlowen {
namespace {

// The expected values fit the usual weights 0.299, 0.587 and 0.114, rounded to the nearest whole
// number: pure green gives 149.7, so 150, and orange (255, 158, 0) gives 168.99, so 169.
TEST(ColourHelpers, LuminanceAndDistance) {
    // clang-format off
    struct { std::int32_t c; std::int32_t lum; } cases[] = {
        {RgbValue(255, 255, 255), 255}, {0, 0}, {RgbValue(255, 0, 0), 76}, {RgbValue(0, 255, 0), 150},
        {RgbValue(0, 0, 255), 29},      {RgbValue(255, 158, 0), 169},     {RgbValue(77, 77, 77), 77},
        {static_cast<std::int32_t>(0xFF000000u | RgbValue(0, 255, 0)), 150},  // top byte ignored
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(Luminance(static_cast<std::uint32_t>(c.c)), c.lum) << c.c;
    EXPECT_EQ(ColorDistance(RgbValue(10, 20, 30), RgbValue(10, 20, 30)), 0);
    EXPECT_EQ(ColorDistance(0, RgbValue(255, 255, 255)), 255);
    EXPECT_EQ(ColorDistance(0, RgbValue(0, 0, 255)), 26);  // 25.5, half to even
}

// Hue is in degrees, lightness and saturation run from 0 to 1. For (200, 100, 50) the largest and
// smallest channels are 200 and 50: lightness is 250 / 510, saturation 150 / 250, and hue 60 *
// (100 - 50) / 150 = 20. Magenta would come to -60 by the red formula and is expected as 300, so
// negative hues wrap round.
TEST(ColourHelpers, RgbToHsl) {
    // clang-format off
    struct { std::int32_t c; double h, l, s; } cases[] = {
        {RgbValue(255, 0, 0),     0,   0.5, 1},
        {RgbValue(0, 255, 0),     120, 0.5, 1},
        {RgbValue(0, 0, 255),     240, 0.5, 1},
        {RgbValue(255, 0, 255),   300, 0.5, 1},
        {RgbValue(102, 102, 102), 0,   0.4, 0},  // a grey
        {RgbValue(255, 255, 0),   60,  0.5, 1},  // red and green tie: the red formula
        {RgbValue(200, 100, 50),  20,  250.0 / 510, 150.0 / 250},
    };
    // clang-format on
    for (const auto& c : cases) {
        const Hsl hsl = RgbToHsl(c.c);
        // The results are fractions in floating point, so they are compared within a small
        // tolerance and not for equality.
        EXPECT_NEAR(hsl.hue, c.h, 1e-9) << c.c;
        EXPECT_NEAR(hsl.lightness, c.l, 1e-9) << c.c;
        EXPECT_NEAR(hsl.saturation, c.s, 1e-9) << c.c;
    }
}

// The amount is added to the channels, and the ends behave differently. Going darker, each channel
// stops at 0: (200, 100, 50) less 60 is (140, 40, 0). Going lighter past 255, the middle channel
// moves too, so that the hue holds: plus 80, red stops at 255, blue becomes 130, and green is 130
// + 125 * 50 / 150 = 171.7, hence 172 and not 180.
TEST(ColourHelpers, ShadeColor) {
    // clang-format off
    struct { std::int32_t c; double amount; std::int32_t want; } cases[] = {
        {RgbValue(200, 100, 50),  80,  RgbValue(255, 172, 130)},
        {RgbValue(200, 100, 50),  -60, RgbValue(140, 40, 0)},
        {RgbValue(50, 100, 200),  100, RgbValue(150, 185, 255)},
        {RgbValue(12, 34, 56),    0,   RgbValue(12, 34, 56)},
        {RgbValue(255, 255, 255), 40,  RgbValue(255, 255, 255)},
        {0,                  -40, 0},
        {RgbValue(200, 200, 200), 90,  RgbValue(255, 255, 255)},  // a grey runs into white
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(ShadeColor(c.c, c.amount), c.want) << c.c << " " << c.amount;
}

TEST(SeatColours, PlayerColorAndColorForIndex) {
    EXPECT_EQ(PlayerColor(1), RgbValue(147, 0, 255));
    EXPECT_EQ(PlayerColor(7), RgbValue(255, 179, 102));
    EXPECT_EQ(PlayerColor(8), RgbValue(229, 229, 229));
    // Seats run from 1 to 8; a number on either side gives 0.
    EXPECT_EQ(PlayerColor(0), 0);
    EXPECT_EQ(PlayerColor(9), 0);
    EXPECT_EQ(ColorForIndex(0), RgbValue(255, 0, 255));
    EXPECT_EQ(ColorForIndex(35), RgbValue(255, 0, 255));
    // Index 14 is 6 * (3 - 1) + 3 - 1, the pair 3 and 3, whose total is 6.
    EXPECT_EQ(ColorForIndex(14), RgbValue(0, 121, 221));
    // These six indexes are the pairs that total 7, from 1 and 6 at index 5 to 6 and 1 at index
    // 30.
    for (int k : {5, 10, 15, 20, 25, 30}) EXPECT_EQ(ColorForIndex(k), RgbValue(255, 0, 0)) << k;
    // Every combination takes the colour of its total; totals the same distance from 7 share.
    const std::int32_t by_total[13] = {0,
                                       0,
                                       RgbValue(255, 0, 255),
                                       RgbValue(0, 255, 0),
                                       RgbValue(255, 255, 0),
                                       RgbValue(85, 255, 255),
                                       RgbValue(0, 121, 221),
                                       RgbValue(255, 0, 0),
                                       RgbValue(0, 121, 221),
                                       RgbValue(85, 255, 255),
                                       RgbValue(255, 255, 0),
                                       RgbValue(0, 255, 0),
                                       RgbValue(255, 0, 255)};
    // The two loops reach each index from 0 to 35 once. Totals start at 2, so the first two
    // entries of by_total only keep the table indexed by total.
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2)
            EXPECT_EQ(ColorForIndex(6 * (d1 - 1) + d2 - 1), by_total[d1 + d2]) << d1 << d2;
    // Indexes outside 0 to 35 give 0, above the range as well as below it.
    EXPECT_EQ(ColorForIndex(41), 0);
    EXPECT_EQ(ColorForIndex(-1), 0);
    EXPECT_EQ(ColorForIndex(-7), 0);
}

// SetHighlightColors works on global colours, so the fixture fixes the negative amount colour that
// the alert rows expect and clears the two backgrounds afterwards.
class HighlightColours : public ::testing::Test {
  protected:
    void SetUp() override { NegativeAmountColor = RgbValue(212, 0, 50); }
    void TearDown() override { TableColor[46] = TableColor[47] = 0; }
};

// The cyan rows sit on both sides of two limits: the first link turns from blue to cyan between
// distances 50 and 51, the second between 70 and 71. Distance alone does not decide, since white
// and dark red lie far from cyan and still get blue.
TEST_F(HighlightColours, AlertAndLinkRules) {
    constexpr std::int32_t kBlue = RgbValue(0, 0, 255), kCyan = RgbValue(0, 255, 255);
    constexpr std::int32_t kOrange = RgbValue(255, 158, 0);
    // clang-format off
    struct { const char* name; std::int32_t back; std::int32_t alert1, alert2, link1, link2; } cases[] = {
        {"white",              RgbValue(255, 255, 255), RgbValue(212, 0, 50), RgbValue(230, 0, 0), kBlue, kBlue},
        {"black",              0,                  RgbValue(212, 0, 50), RgbValue(230, 0, 0), kCyan, kCyan},
        {"dark red above 210", RgbValue(220, 0, 0),     kOrange,         kOrange,        kBlue, kBlue},
        {"cyan distance 50",   RgbValue(0, 174, 205),   RgbValue(212, 0, 50), RgbValue(230, 0, 0), kBlue, kBlue},
        {"cyan distance 51",   RgbValue(0, 172, 205),   RgbValue(212, 0, 50), RgbValue(230, 0, 0), kCyan, kBlue},
        {"cyan distance 70",   RgbValue(0, 137, 205),   RgbValue(212, 0, 50), RgbValue(230, 0, 0), kCyan, kBlue},
        {"cyan distance 71",   RgbValue(0, 135, 205),   RgbValue(212, 0, 50), RgbValue(230, 0, 0), kCyan, kCyan},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Both backgrounds get the same colour, so where the two alerts or the two links differ,
        // the rules differ and not the input. The table must be filled before the call, which
        // derives the globals checked below.
        TableColor[46] = TableColor[47] = c.back;
        SetHighlightColors();
        EXPECT_EQ(FormBack1Luminance, Luminance(static_cast<std::uint32_t>(c.back))) << c.name;
        EXPECT_EQ(FormBack2TextColor, ContrastTextColor(c.back)) << c.name;
        EXPECT_EQ(FormBackAlertColor[0], c.alert1) << c.name;
        EXPECT_EQ(FormBackAlertColor[1], c.alert2) << c.name;
        EXPECT_EQ(FormBack1LinkColor, c.link1) << c.name;
        EXPECT_EQ(FormBack2LinkColor, c.link2) << c.name;
    }
}

// Orange replaces the usual alert only for a luminance above 65 and below 145 together with a red
// above 128. Each probe sits on or next to one of these limits.
TEST_F(HighlightColours, OrangeAlertBoundsAreExclusive) {
    auto alert_for = [](std::int32_t back) {
        // Only the first background is set, as only the first alert is read.
        TableColor[46] = back;
        SetHighlightColors();
        return FormBackAlertColor[0];
    };
    // The luminance is asserted first, so that a change in its rounding fails here and not as a
    // puzzling alert colour: 129 * 0.299 + 181 * 0.587 = 144.8, hence 145.
    ASSERT_EQ(Luminance(RgbValue(129, 181, 0)), 145);
    EXPECT_EQ(alert_for(RgbValue(129, 181, 0)), NegativeAmountColor);
    ASSERT_EQ(Luminance(RgbValue(129, 179, 0)), 144);
    EXPECT_EQ(alert_for(RgbValue(129, 179, 0)), RgbValue(255, 158, 0));
    ASSERT_EQ(Luminance(RgbValue(129, 45, 0)), 65);
    EXPECT_EQ(alert_for(RgbValue(129, 45, 0)), NegativeAmountColor);
    // A luminance of 108 is well inside the limits, so the red of 128 alone keeps orange away.
    ASSERT_EQ(Luminance(RgbValue(128, 100, 100)), 108);
    EXPECT_EQ(alert_for(RgbValue(128, 100, 100)), NegativeAmountColor);  // red must exceed 128
}

}  // namespace
}  // namespace marlowen

/*
 * Does colour arithmetic on colours packed into one 32-bit number: the channels are split off,
 * worked on as integers or as hue, lightness and saturation, and packed again with Rgb.
 * SetHighlightColors reads the two window backgrounds from TableColor, stores their luminances
 * first and passes these on to the helpers that pick alert and link colours. It has to run again
 * after a background or NegativeAmountColor changes, since its results are stored, not worked out
 * on reading. The other functions keep no state and depend on their arguments alone.
 */
#include "table/sprites/colours.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "table/draw/state.h"
#include "table/geometry/view.h"
#include "table/sprites/sprites.h"
#include "table/sprites/state.h"

namespace marlowen {

namespace {

constexpr std::int32_t Rgb(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}
int Red(std::int32_t c) {
    return c & 0xFF;
}
int Green(std::int32_t c) {
    return (c >> 8) & 0xFF;
}
int Blue(std::int32_t c) {
    return (c >> 16) & 0xFF;
}

constexpr std::int32_t kOrange = Rgb(255, 158, 0);
constexpr std::int32_t kBlue = Rgb(0, 0, 255);
constexpr std::int32_t kCyan = Rgb(0, 255, 255);

// An orange alert reads on a mid-dark reddish background where the usual red would not.
bool WantsOrangeAlert(double luminance, std::int32_t back) {
    return luminance > 65 && luminance < 145 && Red(back) > 128;
}

// Blue on a bright or strongly red background, otherwise cyan unless the background is itself near
// cyan. Black lies 166 from cyan (0.55 * 255 + 0.1 * 255, rounded), beyond either limit in use, so
// it gets cyan.
std::int32_t LinkColourOn(std::int32_t back, double luminance, std::int32_t cyan_limit) {
    if (luminance > 140 || Red(back) > 210) return kBlue;
    return ColorDistance(back, kCyan) <= cyan_limit ? kBlue : kCyan;
}

}  // namespace

std::int32_t PlayerColor(std::int32_t seat) {
    static constexpr std::int32_t kColours[9] = {
        0,
        Rgb(147, 0, 255),    // 4L violet
        Rgb(51, 255, 255),   // 3L cyan
        Rgb(255, 255, 0),    // 2L yellow
        Rgb(255, 0, 0),      // 1L red
        Rgb(0, 0, 255),      // 1R blue
        Rgb(102, 255, 102),  // 2R light green
        Rgb(255, 179, 102),  // 3R light orange
        Rgb(229, 229, 229),  // 4R light grey
    };
    return seat >= 1 && seat <= 8 ? kColours[seat] : 0;
}

std::int32_t ColorForIndex(std::int32_t k) {
    // The key is the dice total less 2; totals the same distance from 7 share a colour.
    static constexpr std::int32_t kByKey[11] = {
        Rgb(255, 0, 255), Rgb(0, 255, 0), Rgb(255, 255, 0), Rgb(85, 255, 255),
        Rgb(0, 121, 221), Rgb(255, 0, 0), Rgb(0, 121, 221), Rgb(85, 255, 255),
        Rgb(255, 255, 0), Rgb(0, 255, 0), Rgb(255, 0, 255),
    };
    // k is 6 * row + column for two dice, so this leaves row + column: k = 15 is row 2, column 3,
    // and 15 - 10 = 5, the red of total 7.
    const std::int32_t key = k - 5 * (k / 6);
    return key >= 0 && key <= 10 ? kByKey[key] : 0;
}

std::int32_t ColorDistance(std::int32_t a, std::int32_t b) {
    const int dr = std::abs(Red(a) - Red(b));
    const int dg = std::abs(Green(a) - Green(b));
    const int db = std::abs(Blue(a) - Blue(b));
    return RoundEven((0.55 * dg + 0.35 * dr) + 0.1 * db);
}

Hsl RgbToHsl(std::int32_t colour) {
    const double r = Red(colour) / 255.0, g = Green(colour) / 255.0, b = Blue(colour) / 255.0;
    const double max = std::max({r, g, b}), min = std::min({r, g, b});
    Hsl out;
    out.lightness = (max + min) / 2;
    const double d = max - min;
    // A grey has no spread between its channels; leaving here avoids dividing by zero below.
    if (std::fabs(d) < 0.00001) return out;
    out.saturation = out.lightness <= 0.5 ? d / (max + min) : d / (2 - max - min);
    const double dr = (max - r) / d, dg = (max - g) / d, db = (max - b) / d;
    double hue;
    // The exact comparison works because max is a copy of one of the three. The brightest channel
    // picks the third of the colour circle: (255, 158, 0) has db = 1 and dg = 0.38, so hue 0.62 *
    // 60 = 37 degrees.
    if (r == max)
        hue = db - dg;
    else if (g == max)
        hue = 2 + dr - db;
    else
        hue = 4 + dg - dr;
    hue *= 60;
    // Red brightest with more blue than green comes out negative: (255, 0, 128) gives -30, stored
    // as 330.
    if (hue < 0) hue += 360;
    out.hue = hue;
    return out;
}

void RgbToHsl(std::int32_t colour, double& hue, double& lightness, double& saturation) {
    const Hsl hsl = RgbToHsl(colour);
    hue = hsl.hue;
    lightness = hsl.lightness;
    saturation = hsl.saturation;
}

std::int32_t ShadeColor(std::int32_t colour, double amount) {
    if (amount == 0) return colour;
    int ch[3] = {Red(colour), Green(colour), Blue(colour)};
    // Rank the channels: ties go red before green before blue.
    int hi;
    if (ch[0] >= ch[1] && ch[0] >= ch[2])
        hi = 0;
    else if (ch[1] > ch[0] && ch[1] >= ch[2])
        hi = 1;
    else
        hi = 2;
    int a = hi == 0 ? 1 : 0, b = hi == 2 ? 1 : 2;
    const int mid = ch[a] >= ch[b] ? a : b;
    const int lo = mid == a ? b : a;
    const int max = ch[hi], mi = ch[mid], min = ch[lo];
    int max2 = RoundEven(max + amount), mid2 = RoundEven(mi + amount),
        min2 = RoundEven(min + amount);
    if (amount > 0) {
        if (max2 >= 255) {
            max2 = 255;
            // (200, 150, 100) plus 80 has max2 = 255 and min2 = 180; the middle channel was
            // halfway, so it becomes 217.5, rounded to 218, not 230. The test keeps a grey from
            // dividing by zero.
            if (max > min)
                mid2 = RoundEven(255 - static_cast<double>(max - mi) / (max - min) * (255 - min2));
        }
        mid2 = std::min(mid2, 255);
        min2 = std::min(min2, 255);
    } else {
        max2 = std::max(max2, 0);
        mid2 = std::max(mid2, 0);
        min2 = std::max(min2, 0);
    }
    ch[hi] = max2;
    ch[mid] = mid2;
    ch[lo] = min2;
    return Rgb(ch[0], ch[1], ch[2]);
}

void SetHighlightColors() {
    const std::int32_t back1 = TableColor[46], back2 = TableColor[47];
    FormBack1Luminance = Luminance(static_cast<std::uint32_t>(back1));
    FormBack1TextColor = ContrastTextColor(back1);
    FormBackAlertColor[0] =
        WantsOrangeAlert(FormBack1Luminance, back1) ? kOrange : NegativeAmountColor;
    FormBack2Luminance = Luminance(static_cast<std::uint32_t>(back2));
    FormBack2TextColor = ContrastTextColor(back2);
    FormBackAlertColor[1] = WantsOrangeAlert(FormBack2Luminance, back2) ? kOrange : Rgb(230, 0, 0);
    FormBack1LinkColor = LinkColourOn(back1, FormBack1Luminance, 50);
    FormBack2LinkColor = LinkColourOn(back2, FormBack2Luminance, 70);
}

}  // namespace marlowen

// The colour helpers are plain formulas, so the defaults and the colour editor are
// right whatever draws the table.
#include "table/draw/colors.h"

namespace marlowen {
namespace {
// Red sits in the lowest byte: Rgb(0, 121, 221) is 121 * 256 + 221 * 65536 = 14514432. Nothing is
// masked, so each part must stay within 0 to 255.
constexpr std::int32_t Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}
}  // namespace

// With k from 0 to 35 the quotient and the remainder are the two dice less one: k = 8 gives 1 + 2
// + 2 = 5. Totals equally far from 7 share a colour, and 7 itself falls to the default.
std::int32_t ColorForIndex(std::int32_t k) {
    switch (k / 6 + k % 6 + 2) {
        case 2:
        case 12:
            return Rgb(255, 0, 255);
        case 3:
        case 11:
            return Rgb(0, 255, 0);
        case 4:
        case 10:
            return Rgb(255, 255, 0);
        case 5:
        case 9:
            return Rgb(85, 255, 255);
        case 6:
        case 8:
            return Rgb(0, 121, 221);
        default:
            return Rgb(255, 0, 0);
    }
}

// Slot 0 is a filler so that the seat number is the index; a seat outside 1 to 8 gets 0, which is
// black.
std::int32_t PlayerColor(std::int32_t seat) {
    static constexpr std::int32_t kColors[9] = {0,
                                                Rgb(147, 0, 255),
                                                Rgb(51, 255, 255),
                                                Rgb(255, 255, 0),
                                                Rgb(255, 0, 0),
                                                Rgb(0, 0, 255),
                                                Rgb(102, 255, 102),
                                                Rgb(255, 179, 102),
                                                Rgb(229, 229, 229)};
    return seat >= 1 && seat <= 8 ? kColors[seat] : 0;
}

}  // namespace marlowen

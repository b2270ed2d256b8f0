/*
 * Computes places, layouts, answers, amounts and strokes from plain numbers, flags and text, and
 * opens or draws nothing itself. PlaceForm and LayoutMessage hand back figures for the caller to
 * apply, while the two stroke builders hand back ordered lists that PaintStrokes turns into
 * pixels. Twips and pixels meet here, so each result has to be read in its own unit. The only
 * shared state written is LastError, set through ConversionFailed when CurrencyConversion cannot
 * read an amount.
 */
#include "installer/window_helpers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "installer/setup_state.h"

namespace marlowen::setup {
namespace {

// To the nearest whole number, a half to the even neighbour.
double RoundEven(double v) {
    return std::nearbyint(v);
}

}  // namespace

// A zero width or height in `place` stands for the window's present one. A mode outside 0 to 3
// does no more than fill these in.
bool PlaceForm(const FormGeometry& window, std::int32_t mode, const FormGeometry& owner,
               const WorkArea& work, double hx, double hy, Placement& place) {
    if (window.minimised_or_maximised) return false;
    const double work_height = RoundEven(hy * (work.bottom - work.top));
    const double work_width = RoundEven(hx * (work.right - work.left));
    const double work_left = RoundEven(hx * work.left);
    const double work_top = RoundEven(hy * work.top);
    // Title bar and borders: 3000 twips outside with 170 pixels inside at 15 twips a pixel leave
    // 450.
    const double frame_height = RoundEven(window.height - hy * window.inner_height);
    if (place.width == 0) place.width = window.width;
    if (place.height == 0) place.height = window.height;
    switch (mode) {
        case 0:
            if (place.top < work_top) place.top = work_top;
            if (place.top > work_top + work_height - frame_height)
                place.top = work_top + work_height - frame_height;
            // At least 400 twips stay in view at either side: a window 6000 wide may start as far
            // left as -5600 when the work area begins at 0.
            if (place.left + window.width - 400 < work_left)
                place.left = work_left - window.width + 400;
            if (place.left > work_left + work_width - 400)
                place.left = work_left + work_width - 400;
            break;
        case 1:
            place.top = (work_height - window.height) / 2 + work_top;
            place.left = (work_width - window.width) / 2 + work_left;
            break;
        case 2:
            place.top = (owner.height - window.height) / 2 + owner.top;
            place.left = (owner.width - window.width) / 2 + owner.left;
            // The work area's own right and bottom edges, wherever it begins.
            if (place.left + place.width > work_left + work_width)
                place.left = work_left + work_width - place.width;
            if (place.top + place.height > work_top + work_height)
                place.top = work_top + work_height - place.height;
            // Left and top are corrected last, so a window larger than the work area shows its
            // upper left corner and runs over at the right and bottom.
            if (place.left < work_left) place.left = work_left;
            if (place.top < work_top) place.top = work_top;
            break;
        case 3:
            place = {work_left, work_top, work_width, work_height};
            break;
        default:
            break;
    }
    return true;
}

namespace {

constexpr std::int64_t kCurrencyMax = INT64_MAX;  // 922,337,203,685,477.5807

// The caller returns 0 as well, so LastError alone tells a failed reading from a true zero. A
// successful reading does not clear it.
void ConversionFailed(std::int32_t number) {
    LastError = ErrorRecord(number, "Currency conversion function");
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whole and decimal digits of an amount, its sign apart; false when it is none.
struct Digits {
    bool negative = false;
    std::string whole, decimals;
};

// The amount in ten-thousandths, the fifth decimal rounding half to even; nullopt
// beyond the range.
std::optional<std::int64_t> TenThousandths(const Digits& d) {
    std::string whole = d.whole;
    // For all zeros find_first_not_of gives npos; the min turns that into erasing the whole
    // string.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    // The largest amount has 15 whole digits, so more cannot fit, and the limit keeps the 128-bit
    // sum below from overflowing.
    if (whole.size() > 15) return std::nullopt;
    std::string dec = d.decimals + "0000";
    unsigned __int128 v = 0;
    for (char c : whole) v = v * 10 + static_cast<unsigned>(c - '0');
    for (int i = 0; i < 4; ++i)
        v = v * 10 + static_cast<unsigned>(dec[static_cast<size_t>(i)] - '0');
    const std::string rest = dec.substr(4);
    const int first = rest.empty() ? 0 : rest[0] - '0';
    const bool beyond = rest.size() > 1 && rest.find_first_not_of('0', 1) != std::string::npos;
    // An exact half goes to the even neighbour: 0.00005 stays 0, 0.00015 becomes 2
    // ten-thousandths, and 0.000051, being past the half, becomes 1.
    if (first > 5 || (first == 5 && (beyond || (v % 2) == 1))) ++v;
    // The negative side of the 64-bit range reaches one further, which is also why the sign is
    // applied in 128 bits.
    const unsigned __int128 limit =
        static_cast<unsigned __int128>(kCurrencyMax) + (d.negative ? 1 : 0);
    if (v > limit) return std::nullopt;
    if (d.negative) return static_cast<std::int64_t>(-static_cast<__int128>(v));
    return static_cast<std::int64_t>(v);
}

}  // namespace

// Reads twice: first only the number at the start, to settle zeros and sheer length, then the
// whole text strictly.
std::int64_t CurrencyConversion(const std::string& text) {
    // The number at the start: blanks, a sign, digits, a point and digits.
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    bool nonzero = false;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) nonzero |= text[i] != '0';
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++digits) nonzero |= text[i] != '0';
    // Leading zeros and decimals count too, and the test precedes the one for zero, so 310 zeros
    // report an overflow.
    if (digits > 309) {
        ConversionFailed(kErrOverflow);  // beyond the range of a double
        return 0;
    }
    // Ends without an error whenever the start holds no non-zero digit, so "", "abc" and "0x" all
    // give a quiet 0, while "5x" goes on and fails below.
    if (!nonzero) return 0;

    // The whole text as an amount: blanks around it, a sign, comma-grouped digits.
    Digits d;
    std::size_t j = 0, end = text.size();
    while (j < end && IsBlank(text[j])) ++j;
    while (end > j && IsBlank(text[end - 1])) --end;
    if (j < end && (text[j] == '+' || text[j] == '-')) d.negative = text[j++] == '-';
    // A digit must follow the sign directly, so ".5" is a type mismatch although the first reading
    // found its 5.
    bool ok = j < end && IsDigit(text[j]);
    for (; ok && j < end && (IsDigit(text[j]) || text[j] == ','); ++j) {
        if (text[j] == ',') {
            // A comma needs a digit on both sides, but the size of the groups is not checked:
            // "1,23" reads as 123.
            ok = j + 1 < end && IsDigit(text[j + 1]);
        } else {
            d.whole += text[j];
        }
    }
    if (ok && j < end && text[j] == '.') {
        for (++j; j < end && IsDigit(text[j]); ++j) d.decimals += text[j];
    }
    if (!ok || j != end) {
        ConversionFailed(kErrTypeMismatch);
        return 0;
    }
    const std::optional<std::int64_t> amount = TenThousandths(d);
    if (!amount) {
        ConversionFailed(kErrOverflow);
        return 0;
    }
    return *amount;
}

// Index 0, Help's 4 and any other index outside 1 to 3 answer as OK.
std::int32_t ButtonAnswer(int index) {
    switch (index) {
        case 1:
            return kAnswerYes;
        case 2:
            return kAnswerNo;
        case 3:
            return kAnswerCancel;
        default:
            return kAnswerOk;
    }
}

std::optional<int> DefaultButton(std::int32_t style_flags, bool ok_visible) {
    // Clears the low twelve bits and compares the rest as a whole: 0x2003 gives button 2, and
    // 0x5000 gives none.
    const std::int32_t field = style_flags & ~0xFFF;
    switch (field) {
        case 0:
            if (ok_visible) return 0;
            return std::nullopt;
        case 0x1000:
            return 1;
        case 0x2000:
            return 2;
        case 0x3000:
            return 3;
        case 0x4000:
            return 4;
        default:
            return std::nullopt;
    }
}

// `width` is in twips and grows for icon, buttons and input boxes in turn; label, buttons and
// boxes are in pixels. Places that depend on the width are worked out only after the growth they
// need. tpx and tpy must not be zero.
MessageLayout LayoutMessage(std::int32_t flags, const MessageText& text, std::int32_t tpx,
                            std::int32_t tpy, double frame_width, double frame_height) {
    using namespace msg_style;
    MessageLayout m;
    m.label_left = 960.0 / tpx;
    m.label_top = 240.0 / tpy;
    m.label_width = text.width;
    m.label_height = text.height;
    if (m.label_width * tpx > 5000) {
        m.label_width = 5000.0 / tpx;
        m.wrap = true;
        // Without a measuring function the unwrapped height stands.
        m.label_height = text.wrapped_height ? text.wrapped_height(m.label_width) : text.height;
    }
    double width = m.label_width * tpx + 1300;
    if (width < 2445) width = 2445;

    struct Icon {
        std::int32_t bit;
        double w, h, margin;
    };
    // The first bit found wins, and the position in this table is the number reported in `icon`.
    constexpr Icon kIcons[] = {
        {kIconOk, 32, 32, 15}, {kIconStop, 32, 32, 20}, {kIconQuestion, 42, 40, 15}};
    for (int k = 0; k < 3; ++k) {
        if (!(flags & kIcons[k].bit)) continue;
        m.icon = k;
        m.icon_width = kIcons[k].w;
        m.icon_height = kIcons[k].h;
        width += (kIcons[k].w + kIcons[k].margin) * tpx;
        break;
    }

    int count = 0;
    for (int n = 0; n < 5; ++n) {
        m.button_shown[n] = (flags & (1 << n)) != 0;
        count += m.button_shown[n] ? 1 : 0;
    }
    m.button_width = 855.0 / tpx;
    m.button_height = 375.0 / tpy;
    // At 15 twips a pixel a button is 57 wide: three need (64 * 3 + 8) * 15 = 3000 twips and widen
    // a box of 2445, two need only 2040.
    const double b = m.button_width;
    // Room for the row as steps 12 and 13 lay it: B + 7 a button, 4 on each side.
    if (count > 0 && ((b + 7) * count + 8) * tpx > width) width = ((b + 7) * count + 8) * tpx;

    m.input_width = 1215.0 / tpx;
    m.input_height = 360.0 / tpy;
    double gap = 0;
    const double w = m.input_width;
    if ((flags & kInputBox) && (flags & kTwoInputBoxes)) {
        if ((2 * w + 4) * tpx > width) width = (2 * w + 4) * tpx;
        m.input_boxes = 2;
        m.input_top = m.label_top + m.label_height;
        gap = 13;
        // The boxes are centred on one third and two thirds of the width.
        m.input_left[0] = width / (3.0 * tpx) - w / 2;
        m.input_left[1] = 2 * width / (3.0 * tpx) - w / 2;
    } else if (flags & kInputBox) {
        if (w * tpx > width) width = w * tpx;
        m.input_boxes = 1;
        m.input_top = m.label_top + m.label_height;
        gap = 13;
        m.input_left[0] = width / (2.0 * tpx) - w / 2;
    }

    const double inner_width = (width - frame_width) / tpx;
    m.icon_left = inner_width - (m.icon >= 0 ? m.icon_width : 32) - 15;
    m.icon_top = 360.0 / tpy;

    // Both halves are cut to whole pixels: 3000 twips at 15 with three buttons of 57 give 100 - 96
    // = 4, so the buttons start at 8, 72 and 136.
    const auto q1 = static_cast<std::int64_t>(RoundEven(width)) / (2 * tpx);
    const auto q2 = static_cast<std::int64_t>(RoundEven((b + 7) * count)) / 2;
    double x = static_cast<double>(q1 - q2);
    const double top = m.label_top + m.label_height + gap + 25;
    for (int n = 0; n < 5; ++n) {
        m.button_top[n] = top;
        // A hidden button takes no room in the row; its left stays 0.
        if (!m.button_shown[n]) continue;
        m.button_left[n] = x + 4;
        x = RoundEven(b + x + 7);
    }
    m.width = width;
    m.height = count > 0 ? (top + m.button_height + 15) * tpy + frame_height
                         : (m.label_top + m.label_height + gap + 15) * tpy + frame_height;
    return m;
}

// Grey comes after white, so the top right corner ends grey.
std::vector<Stroke> FormBorderStrokes(int w, int h) {
    return {{0, h - 2, 0, 0, Shade::kWhite},
            {0, 0, w - 1, 0, Shade::kWhite},
            {w - 1, 0, w - 1, h - 1, Shade::kGrey},
            {w - 1, h - 1, 0, h - 1, Shade::kGrey}};
}

// The rings lie outside the rectangle: left 10, width 20 puts the first ring's sides at 9 and 30.
// The top and left strokes come last in a ring and take its corners at top right and bottom left.
std::vector<Stroke> BevelStrokes(std::int32_t raised, std::int32_t depth, int left, int width,
                                 int top, int height) {
    std::vector<Stroke> out;
    if (depth < 1) return out;
    const Shade bottom_right = raised == 0 ? Shade::kWhite : Shade::kGrey;
    const Shade top_left = raised == 0 ? Shade::kGrey : Shade::kWhite;
    const int r = left + width, b = top + height;
    for (int i = 0; i < depth; ++i) {
        out.push_back({left - i, b + i, r + i, b + i, bottom_right});
        out.push_back({r + i, b + i, r + i, top - i - 1, bottom_right});
        out.push_back({r + i, top - i - 1, left - i - 1, top - i - 1, top_left});
        out.push_back({left - i - 1, top - i - 1, left - i - 1, b + i, top_left});
    }
    return out;
}

void PaintStrokes(const std::vector<Stroke>& strokes,
                  const std::function<void(int x, int y, Shade shade)>& set_pixel) {
    for (const Stroke& s : strokes) {
        const int dx = s.x1 > s.x0 ? 1 : s.x1 < s.x0 ? -1 : 0;
        const int dy = s.y1 > s.y0 ? 1 : s.y1 < s.y0 ? -1 : 0;
        // Stops only on the exact end point, so a stroke must be horizontal or vertical; one of
        // zero length still sets its single pixel.
        for (int x = s.x0, y = s.y0;; x += dx, y += dy) {
            set_pixel(x, y, s.shade);
            if (x == s.x1 && y == s.y1) break;
        }
    }
}

}  // namespace marlowen::setup

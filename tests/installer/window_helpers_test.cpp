/*
 * Checks the arithmetic behind the installer's windows against numbers worked out by hand, without
 * opening a window. Layouts mix two units, twips for window sizes and pixels for what stands
 * inside, at 15 twips to the pixel throughout. Line drawing is checked by painting strokes into a
 * map of pixels. The conversion test also watches LastError, the global in which
 * CurrencyConversion records a failure.
 */
#include "installer/window_helpers.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "installer/setup_state.h"
#include "platform/files.h"

namespace marlowen::setup {
namespace {

// Stands in for measured text. The function for the wrapped height ignores the width it is given
// and reports three lines, 45 pixels at the default height.
MessageText OneLine(double width, double height = 15) {
    return {width, height, [height](double) { return 3 * height; }};
}

TEST(MessageLayout, WorkedExampleWithStopIconAndOk) {
    const double frame = 450;
    const MessageLayout m = LayoutMessage(0x201, OneLine(100, 15), 15, 15, 0, frame);
    // 100 pixels of text are 1500 twips; 1300 for the margins and (32 + 20) x 15 = 780 for the
    // icon make 3580.
    EXPECT_DOUBLE_EQ(m.width, 3580);
    EXPECT_EQ(m.icon, 1);
    // The window is 238.67 pixels wide, so a 57-pixel button centred on it starts at 90.83,
    // rounded to 91.
    EXPECT_DOUBLE_EQ(m.button_left[0], 91);
    EXPECT_DOUBLE_EQ(m.button_top[0], 16 + 15 + 25);
    // From the top: 16 above the label, 15 of text, a gap of 25, the button's 25 and 15 below it,
    // 96 pixels or 1440 twips, plus the frame.
    EXPECT_DOUBLE_EQ(m.height, (16 + 15 + 25 + 25 + 15) * 15 + frame);
    EXPECT_FALSE(m.wrap);
    for (int n = 1; n < 5; ++n) EXPECT_FALSE(m.button_shown[n]);
    // The icon's right edge 15 pixels inside the inner right edge.
    EXPECT_DOUBLE_EQ(m.icon_left + m.icon_width, 3580.0 / 15 - 15);
}

TEST(MessageLayout, WidthWrapAndIconShare) {
    // text_width is in pixels, width in twips.
    struct Case {
        double text_width;
        std::int32_t flags;
        double width;
        bool wrap;
    };
    // The icon's share is added after the minimum of 2445 is applied: 10 pixels of text need only
    // 150 + 1300 = 1450, so these cases start from 2445. 333 pixels are 4995 twips and give 4995 +
    // 1300 = 6295; 334 are 5010, over the limit of 5000.
    const Case cases[] = {
        {0, 0, 2445, false},                        // empty text: the minimum
        {0, 0x100, 2445 + 47 * 15, false},          // OK icon, 15-pixel margin
        {333, 0, 6295, false},                      // 4995 twips: not wrapped
        {334, 0, 6300, true},                       // cut to 5000 twips and wrapped
        {10, 0x300, 2445 + (32 + 15) * 15, false},  // OK icon wins over stop
        {10, 0x600, 2445 + (32 + 20) * 15, false},  // stop icon, 20-pixel margin
        {10, 0x400, 2445 + (42 + 15) * 15, false},  // question mark
    };
    for (const Case& c : cases) {
        const MessageLayout m = LayoutMessage(c.flags, OneLine(c.text_width), 15, 15, 0, 0);
        EXPECT_DOUBLE_EQ(m.width, c.width) << c.text_width << " " << c.flags;
        EXPECT_EQ(m.wrap, c.wrap) << c.text_width;
        if (c.wrap) {
            EXPECT_DOUBLE_EQ(m.label_width, 5000.0 / 15);
            EXPECT_DOUBLE_EQ(m.label_height, 45);  // the wrapped text's height
        }
    }
}

TEST(MessageLayout, InputBoxesAndButtonRows) {
    // Two input boxes: at least (2 x 81 + 4) x 15 wide, tops at the label's bottom, the
    // buttons 13 + 25 below it.
    const MessageLayout two = LayoutMessage(0xC1, OneLine(10, 15), 15, 15, 0, 0);
    EXPECT_EQ(two.input_boxes, 2);
    EXPECT_GE(two.width, 2490);
    EXPECT_DOUBLE_EQ(two.input_top, 16 + 15);
    EXPECT_DOUBLE_EQ(two.button_top[0], 16 + 15 + 13 + 25);
    EXPECT_DOUBLE_EQ(two.input_left[0], two.width / 45 - 81.0 / 2);
    EXPECT_DOUBLE_EQ(two.input_left[1], 2 * two.width / 45 - 81.0 / 2);
    // 0x80 alone shows none and leaves no gap.
    const MessageLayout none = LayoutMessage(0x81, OneLine(10, 15), 15, 15, 0, 0);
    EXPECT_EQ(none.input_boxes, 0);
    EXPECT_DOUBLE_EQ(none.button_top[0], 16 + 15 + 25);
    // No button: the window ends 15 pixels below the label.
    const MessageLayout bare = LayoutMessage(0, OneLine(10, 15), 15, 15, 0, 100);
    EXPECT_DOUBLE_EQ(bare.height, (16 + 15 + 15) * 15 + 100);
    // Yes, No, Cancel stand in index order, 64 pixels apart, centred on the window.
    const MessageLayout row = LayoutMessage(0xE, OneLine(10, 15), 15, 15, 0, 0);
    EXPECT_DOUBLE_EQ(row.button_left[2] - row.button_left[1], 64);
    EXPECT_DOUBLE_EQ(row.button_left[3] - row.button_left[2], 64);
    const double middle = (row.button_left[1] + row.button_left[3] + 57) / 2;
    // width / 30 is half the window in pixels; the tolerance leaves room for rounding to whole
    // pixels.
    EXPECT_NEAR(middle, row.width / 30, 1.5);
    EXPECT_GE(row.button_left[1], 0);
    EXPECT_LE(row.button_left[3] + 57, row.width / 15);
}

TEST(MessageBoxAnswers, ButtonsAndDefaults) {
    // Pairs of button index and answer, the answers being the Windows message box values. Buttons
    // 0 and 4 both answer 1.
    const std::pair<int, std::int32_t> answers[] = {{0, 1}, {1, 6}, {2, 7}, {3, 2}, {4, 1}};
    for (const auto& [index, answer] : answers) EXPECT_EQ(ButtonAnswer(index), answer) << index;
    EXPECT_EQ(DefaultButton(513, true), 0);
    EXPECT_EQ(DefaultButton(0x6, false), std::nullopt);  // Yes/No naming no default
    // In these cases the fourth hex digit matches the index: 0x2006 gives 2 and 0x4011 gives 4,
    // while the 5 in 0x5001 lies past the last button, 4, and gives no default.
    EXPECT_EQ(DefaultButton(0x2006, false), 2);
    EXPECT_EQ(DefaultButton(0x4011, true), 4);
    EXPECT_EQ(DefaultButton(0x5001, true), std::nullopt);
}

TEST(CurrencyConversion, AmountsAndRecordedFailures) {
    struct Case {
        const char* text;
        std::int64_t amount;
        const char* error;  // the recorded error, or "" when none
    };
    // Amounts count ten-thousandths: "1,250.5" is 12505000. "2.00005" is 20000.5 of them and goes
    // to 20000, "2.00015" is 20001.5 and goes to 20002. "abc" and "0,5" give 0 without an error,
    // but "12abc" is a type mismatch. The range is that of int64, so 922337203685477.5808 fits
    // only with a minus sign.
    const Case cases[] = {
        {"", 0, ""},
        {"abc", 0, ""},
        {"0,5", 0, ""},
        {"  0.000", 0, ""},
        {"1,250.5", 12505000, ""},
        {"1,000", 10000000, ""},
        {"-3.25", -32500, ""},
        {"  42  ", 420000, ""},
        {"2.00005", 20000, ""},  // a half at the fifth decimal goes to the even neighbour
        {"2.00015", 20002, ""},
        {"922337203685477.5807", INT64_MAX, ""},
        {"-922337203685477.5808", INT64_MIN, ""},
        {"12abc", 0, "Type mismatch, Error #13\r occurred, at: Currency conversion function"},
        {"1,,0", 0, "Type mismatch, Error #13\r occurred, at: Currency conversion function"},
        {"1234567890123456789", 0,
         "Overflow, Error #6\r occurred, at: Currency conversion function"},
        {"922337203685477.5808", 0,
         "Overflow, Error #6\r occurred, at: Currency conversion function"},
    };
    for (const Case& c : cases) {
        // The old value shows both rules: success leaves LastError alone, and failure replaces it
        // rather than adding to it.
        LastError = "earlier";
        EXPECT_EQ(CurrencyConversion(c.text), c.amount) << c.text;
        EXPECT_EQ(LastError, *c.error ? std::string(c.error) : "earlier") << c.text;
    }
}

TEST(PlaceForm, ModesInTheWorkArea) {
    const WorkArea work{0, 0, 1000, 700};  // 15000 x 10500 twips
    FormGeometry w;
    w.width = 3000;
    w.height = 2000;
    // The inner height is in pixels, the outer in twips: 2000 - 103.33 x 15 leaves the 450 of the
    // frame.
    w.inner_height = 2000.0 / 15 - 30;  // frame 450 twips
    struct Case {
        std::int32_t mode;
        double left_in, top_in;
        double left, top, width, height;
    };
    // Mode 1 centres: (15000 - 3000) / 2 = 6000 and (10500 - 2000) / 2 = 4250. Mode 0 keeps the
    // position but holds a strip in reach: 400 twips at the sides, hence 400 - 3000 = -2600 and
    // 15000 - 400 = 14600, and the frame's 450 at the bottom, hence 10050. Mode 3 fills the area.
    const Case cases[] = {
        {1, 0, 0, 6000, 4250, 3000, 2000},
        {0, -3300, 50, -2600, 50, 3000, 2000},        // right edge 300 twips left of the area
        {0, 14700, 20000, 14600, 10050, 3000, 2000},  // 300 before the right edge; top down
        {3, 5, 5, 0, 0, 15000, 10500},
        {7, 123, 456, 123, 456, 3000, 2000},
    };
    for (const Case& c : cases) {
        Placement p{c.left_in, c.top_in, 0, 0};
        ASSERT_TRUE(PlaceForm(w, c.mode, w, work, 15, 15, p));
        EXPECT_DOUBLE_EQ(p.left, c.left) << c.mode;
        EXPECT_DOUBLE_EQ(p.top, c.top) << c.mode;
        EXPECT_DOUBLE_EQ(p.width, c.width) << c.mode;
        EXPECT_DOUBLE_EQ(p.height, c.height) << c.mode;
    }
    // Larger than the area: centred, its corner above and left by half the excess.
    FormGeometry big = w;
    big.width = 16000;
    big.height = 11500;
    Placement p;
    PlaceForm(big, 1, big, work, 15, 15, p);
    EXPECT_DOUBLE_EQ(p.left, -500);
    EXPECT_DOUBLE_EQ(p.top, -500);
    // Minimised: nothing moves and the zeros stay.
    FormGeometry minimised = w;
    minimised.minimised_or_maximised = true;
    Placement q{1, 2, 0, 0};
    EXPECT_FALSE(PlaceForm(minimised, 1, minimised, work, 15, 15, q));
    EXPECT_DOUBLE_EQ(q.width, 0);
    EXPECT_DOUBLE_EQ(q.left, 1);
    // Over an owner, pulled back inside the area.
    FormGeometry owner = w;
    owner.left = 14000;
    owner.top = 10000;
    Placement o;
    // Centred on an owner of the same size the form would start at 14000, 10000 and stick out;
    // 15000 - 3000 and 10500 - 2000 bring it back.
    PlaceForm(w, 2, owner, work, 15, 15, o);
    EXPECT_DOUBLE_EQ(o.left, 12000);
    EXPECT_DOUBLE_EQ(o.top, 8500);
}

// A later stroke overwrites an earlier one, as on screen, so the order of the strokes decides the
// corner colours.
std::map<std::pair<int, int>, Shade> Pixels(const std::vector<Stroke>& strokes) {
    std::map<std::pair<int, int>, Shade> out;
    PaintStrokes(strokes, [&](int x, int y, Shade s) { out[{x, y}] = s; });
    return out;
}

TEST(ThreeDLines, BevelRingsAndFormBorder) {
    EXPECT_TRUE(BevelStrokes(0, 0, 20, 10, 30, 5).empty());
    EXPECT_TRUE(BevelStrokes(0, -1, 20, 10, 30, 5).empty());
    // The last four arguments are left, width, top and height, in that order. The box covers
    // columns 20 to 29 and rows 30 to 34, and ring n lies n + 1 pixels outside it.
    const auto px = Pixels(BevelStrokes(0, 2, 20, 10, 30, 5));
    // Ring 0 on columns 19..30, rows 29..35; ring 1 on 18..31, 28..36; nothing inside.
    for (int ring = 0; ring < 2; ++ring) {
        const int l = 19 - ring, r = 30 + ring, t = 29 - ring, b = 35 + ring;
        for (int x = l; x <= r; ++x) {
            EXPECT_EQ(px.at({x, t}), Shade::kGrey) << x;
            EXPECT_EQ(px.at({x, b}), x == l ? Shade::kGrey : Shade::kWhite) << x;
        }
        for (int y = t + 1; y < b; ++y) {
            EXPECT_EQ(px.at({l, y}), Shade::kGrey) << y;
            EXPECT_EQ(px.at({r, y}), Shade::kWhite) << y;
        }
        EXPECT_EQ(px.at({r, b}), Shade::kWhite);  // bottom-right: the bottom-right colour
    }
    // Rings of 12 x 7 and 14 x 9 pixels have 34 and 42 pixels, corners counted once; a total of 76
    // rules out any stray pixel.
    EXPECT_EQ(px.size(), static_cast<std::size_t>(2 * (12 + 7) - 4 + 2 * (14 + 9) - 4));
    EXPECT_FALSE(px.count({20, 30}));
    // Raised swaps the colours.
    const auto raised = Pixels(BevelStrokes(1, 1, 20, 10, 30, 5));
    EXPECT_EQ(raised.at({19, 32}), Shade::kWhite);
    EXPECT_EQ(raised.at({30, 32}), Shade::kGrey);

    const auto border = Pixels(FormBorderStrokes(100, 50));
    // The white lines end one pixel short, so the corners at (99, 0) and (0, 49) belong to the
    // grey lines.
    for (int y = 0; y <= 48; ++y) EXPECT_EQ(border.at({0, y}), Shade::kWhite) << y;
    for (int x = 0; x <= 98; ++x) EXPECT_EQ(border.at({x, 0}), Shade::kWhite) << x;
    for (int y = 0; y < 50; ++y) EXPECT_EQ(border.at({99, y}), Shade::kGrey) << y;
    for (int x = 0; x < 100; ++x) EXPECT_EQ(border.at({x, 49}), Shade::kGrey) << x;
}

TEST(ErrorRecords, LineAndRecordForms) {
    // The carriage return ends an ErrorLine but follows the number in an ErrorRecord, so the two
    // texts are not interchangeable.
    EXPECT_EQ(ErrorLine(70, "CreateShortcut"),
              "Permission denied, Error #70 occurred, at: CreateShortcut\r");
    EXPECT_EQ(ErrorRecord(76, "Form File Drive Change"),
              "Path not found, Error #76\r occurred, at: Form File Drive Change");
    for (int e : {EACCES, EPERM, ETXTBSY, EBUSY})
        EXPECT_EQ(ErrorNumberOf({e, std::generic_category()}), 70) << e;
    EXPECT_EQ(ErrorNumberOf({ENOSPC, std::generic_category()}), 61);
    EXPECT_EQ(platform::WithTrailingSlash("/Home/Games"), "/Home/Games/");
    // The root already ends in a slash and must not get a second one.
    EXPECT_EQ(platform::WithTrailingSlash("/"), "/");
}

}  // namespace
}  // namespace marlowen::setup

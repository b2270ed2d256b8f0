/*
 * Checks the pure calculations behind the message box: from a style word and a set of font
 * measurements they give the window size, the place of each control, the icon, the default button
 * and the captions. No window is opened, because Metrics supplies the sizes a real font would
 * give. Positions are whole pixels while the window size is in twips, 15 to a pixel, so many
 * expected numbers are rounded results of centring in a width that is not a whole number of
 * pixels. The functions keep no state between calls here, so the tests can run in any order.
 */
#include "ui/message_layout.h"

#include <gtest/gtest.h>

#include "ui/message.h"

namespace marlowen {
namespace {

using namespace MsgStyle;

// A font in which buttons are 60 x 22, "X" is 9 wide (so text wraps at 315), the text
// is one line of 14 and three lines when wrapped, and the printer list is 200 x 21.
MessageMetrics Metrics(std::int32_t label_width) {
    MessageMetrics m;
    m.button_width = 60;
    m.button_height = 22;
    m.x_width = 9;
    m.label_width = label_width;
    m.label_height = 14;
    // The height ignores the width it is given, so a wrapped text is 42 high in every case, three
    // lines of 14.
    m.wrapped_label_height = [](std::int32_t) { return 42; };
    m.list_width = 200;
    m.list_height = 21;
    // This one is in twips, unlike the pixel sizes above, and is added to the window height as it
    // stands.
    m.frame_height = 450;
    return m;
}

// The text area starts from the label's width and is capped at 35 X, 35 * 9 = 315. It never falls
// below 80, below 67 for each button (60 and a gap of 7, so three need 201) or below the printer
// list's 200. A label of 314 therefore keeps its width and one of 400 wraps.
TEST(MessageLayout, WindowSizeAndTextArea) {
    // clang-format off
    const struct { const char* name; std::int32_t style, label_width, area; bool wraps; std::int32_t w, h; } cases[] = {
        {"no button: ends 15 below the text", 0,                                  150, 150, false, 3550, 1125},
        {"question with icon",               ButtonYes | ButtonNo | IconQuestion, 150, 150, false, 4375, 1830},
        {"three buttons widen a short text", ButtonOk | ButtonYes | ButtonNo,      30, 201, false, 4315, 1830},
        {"a tiny text still gets a box's width", ButtonOk,                          10,  80, false, 2500, 1830},
        {"wide text wraps at 35 X",          ButtonOk,                            400, 315, true,  6025, 2250},
        {"narrower text keeps its width",    ButtonOk,                            314, 314, false, 6010, 1830},
        {"long input drops the icon margin", LongInput | IconQuestion | ButtonOk, 150, 150, false, 6025, 3330},
        {"two input boxes",                  InputBox | TwoInputBoxes | ButtonOk | ButtonCancel, 150, 150, false, 3550, 2190},
        {"print question",                   0x6002406,                           150, 200, false, 5125, 2505},
        {"no button, one input",             InputBox,                            150, 150, false, 3550, 1485},
    };
    // clang-format on
    for (const auto& c : cases) {
        const MessageLayout l = ComputeMessageLayout(c.style, Metrics(c.label_width));
        SCOPED_TRACE(c.name);
        EXPECT_EQ(l.text_area_width, c.area);
        EXPECT_EQ(l.label.width, c.area);
        EXPECT_EQ(l.label_wraps, c.wraps);
        EXPECT_EQ(l.label.height, c.wraps ? 42 : 14);
        // The width is 15 * (area + 80) + 100 twips, with 55 pixels more for an icon: 150 gives 15
        // * 230 + 100 = 3550, and 15 * 285 + 100 = 4375 with the question mark. A long input
        // leaves out those 55.
        EXPECT_EQ(l.width_twips, c.w);
        // The height is 15 twips for each pixel down to 15 below the last control, plus the frame.
        // One line and buttons give 16 + 14 + 25 + 22 + 15 = 92 pixels, so 92 * 15 + 450 = 1830.
        // Wrapping adds 28 pixels, an input row 24 and a long input 100.
        EXPECT_EQ(l.height_twips, c.h);
    }
}

TEST(MessageLayout, ButtonsStandCentredInTheirOrder) {
    const MessageLayout three = ComputeMessageLayout(ButtonOk | ButtonYes | ButtonNo, Metrics(30));
    // Three buttons and two gaps take 3 * 60 + 2 * 7 = 194 pixels. The window is 4315 / 15 =
    // 287.67 wide, so the row starts at (287.67 - 194) / 2 = 46.8, rounded to 47, and each next
    // button stands 67 further on.
    EXPECT_EQ(three.buttons[0], (PixelRect{47, 55, 60, 22}));
    EXPECT_EQ(three.buttons[1], (PixelRect{114, 55, 60, 22}));
    EXPECT_EQ(three.buttons[2], (PixelRect{181, 55, 60, 22}));
    EXPECT_FALSE(three.button_shown[3]);
    EXPECT_FALSE(three.button_shown[4]);

    // Yes and No leave no gap where OK is hidden.
    const MessageLayout question =
        ComputeMessageLayout(ButtonYes | ButtonNo | IconQuestion, Metrics(150));
    EXPECT_FALSE(question.button_shown[0]);
    // Only the shown buttons count in the row: 127 pixels centred in 291.67 start at 82. Each
    // button keeps its own index, so Yes stays at 1 even when it stands first.
    EXPECT_EQ(question.buttons[1].left, 82);
    EXPECT_EQ(question.buttons[2].left, 149);
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.icon_rect, (PixelRect{237, 16, 40, 40}));
    EXPECT_FALSE(question.hide_shown);

    const MessageLayout hide = ComputeMessageLayout(ButtonOk | HideBettingLimits, Metrics(150));
    EXPECT_TRUE(hide.hide_shown);
    EXPECT_EQ(hide.hide.left, 16);
    EXPECT_EQ(hide.hide.top, 55 + 22 - 14);  // level with the bottom of the buttons
    // The box is wide enough for the Hide box beside the centred buttons, whatever few.
    for (const std::int32_t buttons :
         {ButtonOk, ButtonOk | ButtonCancel, ButtonYes | ButtonNo | ButtonCancel}) {
        SCOPED_TRACE(buttons);
        // A label of 20 is too narrow to set the width, so the space beside the buttons must come
        // from the rule for the Hide box.
        const MessageLayout l = ComputeMessageLayout(buttons | HideCharges, Metrics(20));
        for (std::size_t k = 0; k < 5; ++k) {
            // Hidden buttons are passed over, since their rectangles are not part of what is
            // promised.
            if (l.button_shown[k]) {
                EXPECT_GT(l.buttons[k].left, l.hide.left + l.hide.width);
            }
        }
    }
}

TEST(MessageLayout, InputBoxes) {
    // Two boxes: centred on the third points by box 1's width; box 2 keeps its design width.
    const MessageLayout two =
        ComputeMessageLayout(InputBox | TwoInputBoxes | ButtonOk, Metrics(150));
    EXPECT_TRUE(two.input_shown[0]);
    EXPECT_TRUE(two.input_shown[1]);
    // The window is 3550 / 15 = 236.67 wide, so its third points are 78.89 and 157.78. Taking half
    // of box 1's width, 50, from each gives 29 and 108.
    EXPECT_EQ(two.input[0], (PixelRect{29, 40, 100, 24}));
    EXPECT_EQ(two.input[1], (PixelRect{108, 40, 80, 24}));
    EXPECT_EQ(two.input_max_length[0], 19);
    EXPECT_EQ(two.buttons[0].top, 16 + 14 + 24 + 25);

    // The second-box bit alone does nothing.
    const MessageLayout none = ComputeMessageLayout(TwoInputBoxes | ButtonOk, Metrics(150));
    EXPECT_FALSE(none.input_shown[0]);
    EXPECT_FALSE(none.input_shown[1]);

    const MessageLayout wide = ComputeMessageLayout(InputBox | WideInput | ButtonOk, Metrics(150));
    // A single box is centred in the window: (236.67 - 200) / 2 = 18.3, rounded to 18.
    EXPECT_EQ(wide.input[0], (PixelRect{18, 40, 200, 24}));
    EXPECT_EQ(wide.input_max_length[0], 100);
    EXPECT_FALSE(wide.input_shown[1]);

    // A long box lies over the text, without a length limit, shown even without InputBox.
    const MessageLayout lng =
        ComputeMessageLayout(LongInput | IconQuestion | ButtonOk, Metrics(150));
    EXPECT_TRUE(lng.input_shown[0]);
    EXPECT_EQ(lng.input[0], (PixelRect{64, 16, 315, 100}));
    // Zero stands for no limit, not for a box that accepts nothing.
    EXPECT_EQ(lng.input_max_length[0], 0);
    EXPECT_EQ(lng.buttons[0].top, 16 + 14 + 100 + 25);
    // The icon keeps its distance from the right edge: 237 in a window 291.67 wide, 347 in this
    // one of 401.67.
    EXPECT_EQ(lng.icon_rect.left, 347);
}

TEST(MessageLayout, PrinterListPushesTheTextDown) {
    const MessageLayout l = ComputeMessageLayout(0x6002406, Metrics(150));
    EXPECT_TRUE(l.list_shown);
    EXPECT_EQ(l.list, (PixelRect{71, 20, 200, 21}));
    // The list ends at 20 + 21 = 41 and the text starts 20 below it, instead of at 16. The buttons
    // follow at 61 + 14 + 25 = 100.
    EXPECT_EQ(l.label.top, 61);
    EXPECT_TRUE(l.label_centred);
    EXPECT_EQ(l.buttons[1].left, 107);
    EXPECT_EQ(l.buttons[2].left, 174);
    EXPECT_EQ(l.buttons[1].top, 100);
}

// The bits are tested in a fixed order. 0x100 and 0x200 together mean Info and win over everything
// else, so 0xF00 is Info; either of them alone comes before 0x400, so 0x500 is Ok; and 0x400 comes
// before 0x800, so 0xC00 is Question.
TEST(MessageLayout, IconsByTheirBits) {
    // clang-format off
    const struct { std::int32_t style; MessageIcon icon; } cases[] = {
        {0,     MessageIcon::None},     {0x100, MessageIcon::Ok},     {0x200, MessageIcon::Stop},
        {0x300, MessageIcon::Info},     {0x400, MessageIcon::Question}, {0x500, MessageIcon::Ok},
        {0x800, MessageIcon::Alert},    {0xC00, MessageIcon::Question}, {0xF00, MessageIcon::Info},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(MessageIconFor(c.style), c.icon) << std::hex << c.style;
}

// Without default bits the choice is OK, and if OK is hidden neither a button nor an input box
// gets the focus. With default bits an input box takes the focus even when they name no button. A
// default that points at a hidden button gives -1. LongInput counts as an input box too.
TEST(MessageLayout, DefaultButtonAndFocus) {
    // clang-format off
    const struct { std::int32_t style, button; bool input_focus; } cases[] = {
        {ButtonOk,                                   0, false},
        {ButtonOk | InputBox,                        0, true},
        {ButtonYes | ButtonNo,                      -1, false},  // no OK: no default at all
        {ButtonYes | ButtonNo | InputBox,           -1, false},  // not even the input box
        {ButtonYes | ButtonNo | DefaultNo,           2, false},
        {ButtonYes | ButtonNo | DefaultYes | InputBox, 1, true},
        {ButtonOk | ButtonCancel | DefaultCancel,    3, false},
        {ButtonOk | ButtonHelp | DefaultHelp,        4, false},
        {ButtonYes | ButtonNo | 0x5000 | InputBox,  -1, true},   // names no button
        {ButtonYes | ButtonNo | DefaultCancel,      -1, false},  // names a hidden one
        {ButtonOk | LongInput,                       0, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        const MessageFocus f = MessageFocusFor(c.style);
        EXPECT_EQ(f.default_button, c.button) << std::hex << c.style;
        EXPECT_EQ(f.input_takes_focus, c.input_focus) << std::hex << c.style;
    }
}

// The second argument is the button's index in the layout, from OK at 0 to Cancel at 3, with the
// Hide box's caption under its own constant. The ampersand marks the access key.
TEST(MessageLayout, CaptionsByLanguage) {
    EXPECT_STREQ(MessageCaption(0, 3), "&Cancel");
    EXPECT_STREQ(MessageCaption(4, 0), "&Tamam");
    EXPECT_STREQ(MessageCaption(3, 2), "&Pas");
    EXPECT_STREQ(MessageCaption(1, kHideCaption), "Ocultar");
    EXPECT_STREQ(MessageCaption(9, 1), "&Yes");  // another language keeps the design captions
}

}  // namespace
}  // namespace marlowen

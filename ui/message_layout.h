#pragma once
// The message box's arithmetic, apart from the toolkit: which icon, buttons and boxes a
// request shows, where each control goes and how large the window is, the default
// button, the captions, and the self-closing count. The window measures its texts in
// its own font and hands the measures in; everything else is computed here.
#include <array>
#include <cstdint>
#include <functional>

namespace marlowen {

enum class MessageIcon : std::uint8_t { None, Ok, Stop, Info, Question, Alert };

// Both the OK and the stop bit give the information icon; otherwise the first of OK,
// stop, question and alert that is set.
MessageIcon MessageIconFor(std::int32_t style);

// The captions of the buttons (0 OK, 1 Yes, 2 No, 3 Cancel, 4 Help) and of the Hide
// box (5) in `language`; another language keeps the design captions (English).
inline constexpr std::int32_t kHideCaption = 5;
const char* MessageCaption(std::int32_t language, std::int32_t control);

// Which button is the default (Enter presses it, it gets the focus) and whether input
// box 1 then takes the focus.
struct MessageFocus {
    std::int32_t default_button = -1;  // 0..4, -1 none
    bool input_takes_focus = false;
};
MessageFocus MessageFocusFor(std::int32_t style);

// What the window measured, in pixels of its font (at the window's font size).
struct MessageMetrics {
    std::int32_t button_width = 0;   // the widest caption followed by "XX"
    std::int32_t button_height = 0;  // the height of " " plus 8
    std::int32_t x_width = 0;        // the width of "X"
    std::int32_t label_width = 0;    // the text's natural size, unwrapped
    std::int32_t label_height = 0;
    // The text's height when wrapped at a width; without it the height stays unwrapped.
    std::function<std::int32_t(std::int32_t width)> wrapped_label_height;
    std::int32_t list_width = 0;  // the printer list: width of "XXA long printer device nameXX"
    std::int32_t list_height = 0;
    std::int32_t twips_per_pixel_x = 15;
    std::int32_t twips_per_pixel_y = 15;
    std::int32_t frame_width = 0;   // twips: both side borders (window width less client width)
    std::int32_t frame_height = 0;  // twips: caption bar and borders
};

struct PixelRect {
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// Where everything goes. Positions and sizes inside the window are pixels; the window's
// own width and height are twips.
struct MessageLayout {
    std::int32_t text_area_width = 0;
    PixelRect label;
    bool label_wraps = false;
    bool label_centred = false;
    MessageIcon icon = MessageIcon::None;
    PixelRect icon_rect;  // meaningful when icon is not None
    bool input_shown[2] = {false, false};
    PixelRect input[2];
    std::int32_t input_max_length[2] = {19, 19};  // 0: no limit
    bool list_shown = false;
    PixelRect list;
    std::array<bool, 5> button_shown{};
    std::array<PixelRect, 5> buttons{};
    bool hide_shown = false;
    PixelRect hide;
    std::int32_t width_twips = 0;
    std::int32_t height_twips = 0;
};

MessageLayout ComputeMessageLayout(std::int32_t style, const MessageMetrics& metrics);

// The self-closing count of a modeless box, advanced by the 80 ms animation ticks only,
// so a busy program stretches the time.
struct MessageLinger {
    static constexpr std::int32_t kTickMs = 80;
    std::int32_t seconds = 0;     // frmMsg.LingerSeconds; 0 never closes
    std::int64_t elapsed_ms = 0;  // set back to 0 by every button click
    // One tick; true when the box is to close now.
    bool Tick();
};

}  // namespace marlowen

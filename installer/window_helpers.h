#pragma once
// The arithmetic of the installer's windows, apart from any window: where a window goes
// in the work area, how its message box is laid out around the text, which button a
// box answers with and which one it holds as default, the amounts its input boxes give
// and the strokes of the 3-D lines that frame the windows and their controls.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace marlowen::setup {

// --- placing a window (outer places and sizes in twips)

struct WorkArea {
    int left = 0, top = 0, right = 0, bottom = 0;  // pixels
};

struct FormGeometry {
    bool minimised_or_maximised = false;
    double left = 0, top = 0, width = 0, height = 0;  // outer, twips
    double inner_height = 0;                          // pixels
};

struct Placement {
    double left = 0, top = 0, width = 0, height = 0;  // twips, in and out
};

// Mode 0 keeps the window reachable, 1 centres it in the work area, 2 centres it over
// `owner`, 3 fills the work area. Returns false when the window is to stay where it is
// (minimised or maximised); `place` then comes back as passed. hx, hy: twips per pixel.
bool PlaceForm(const FormGeometry& window, std::int32_t mode, const FormGeometry& owner,
               const WorkArea& work, double hx, double hy, Placement& place);

// --- amounts

// The amount of an input box in ten-thousandths, read in the program's one English
// number format (point for decimals, comma for thousands). A text that is no amount
// gives 0; a failed reading sets LastError (type mismatch, overflow).
std::int64_t CurrencyConversion(const std::string& text);

// --- the message box

// The answer of button `index` (OK, Yes, No, Cancel, Help).
std::int32_t ButtonAnswer(int index);
// The button the box makes default on showing: an index 0..4, or none.
std::optional<int> DefaultButton(std::int32_t style_flags, bool ok_visible);

// What the layout needs of the text: its size unwrapped, and its height when wrapped
// at a width (pixels).
struct MessageText {
    double width = 0, height = 0;
    std::function<double(double width)> wrapped_height;
};

struct MessageLayout {
    double label_left = 0, label_top = 0, label_width = 0, label_height = 0;
    bool wrap = false;
    int icon = -1;  // 0 OK, 1 stop, 2 question mark, -1 none
    double icon_left = 0, icon_top = 0, icon_width = 0, icon_height = 0;
    bool button_shown[5] = {};
    double button_left[5] = {}, button_top[5] = {};
    double button_width = 0, button_height = 0;
    int input_boxes = 0;
    double input_left[2] = {}, input_top = 0, input_width = 0, input_height = 0;
    double width = 0, height = 0;  // outer, twips
};

// Lays the box out for `flags` around `text` at tpx, tpy twips per pixel; frame_height
// and frame_width are the twips of the window's title bar and borders.
MessageLayout LayoutMessage(std::int32_t flags, const MessageText& text, std::int32_t tpx,
                            std::int32_t tpy, double frame_width, double frame_height);

// --- 3-D lines

enum class Shade : std::uint8_t { kWhite, kGrey };

struct Stroke {
    int x0, y0, x1, y1;  // both ends included; horizontal or vertical
    Shade shade;
};

// A raised edge on the inside of a window of inner size w x h.
std::vector<Stroke> FormBorderStrokes(int w, int h);
// `depth` one-pixel rings round the rectangle, innermost first: sunken (`raised` 0)
// grey above and left, white below and right; raised the other way round.
std::vector<Stroke> BevelStrokes(std::int32_t raised, std::int32_t depth, int left, int width,
                                 int top, int height);
// Sets every pixel of the strokes in order, so a shared corner takes the later colour.
void PaintStrokes(const std::vector<Stroke>& strokes,
                  const std::function<void(int x, int y, Shade shade)>& set_pixel);

}  // namespace marlowen::setup

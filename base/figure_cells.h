#pragma once
// A figure as a statistics window shows it: its text and the colour it is drawn in. The
// painters fill a window's cells from the model, the window draws them, and its printout
// reads the same cells back, so the paper shows what the window showed last.
#include <cstdint>
#include <string>

namespace marlowen {

struct FigureCell {
    std::string text;
    std::int32_t color = 0;  // RGB value (0x00BBGGRR)
};

// The colours figures are drawn in on the figure pictures' background (TableColor 47):
// as the window's highlight colours give them.
struct FigureColours {
    bool light = true;          // the background counts as light
    std::int32_t link = 0;      // FormBack2LinkColor
    std::int32_t text = 0;      // FormBack2TextColor
    std::int32_t negative = 0;  // NegativeAmountColor
    std::int32_t black = 0;

    // Plain: the link colour on a light background, the text colour on a dark one.
    std::int32_t Plain() const { return light ? link : text; }
    // Signed: on a light background the link colour from 0 up, the negative colour below.
    std::int32_t Signed(double value) const { return !light ? text : value < 0 ? negative : link; }
    // Losses: the negative colour on a light background.
    std::int32_t Loss() const { return light ? negative : text; }
};

// The whole-number rule: a whole value takes "#,#;-#,#;0", any other `pattern`.
std::string WholeOr(double value, const char* pattern);

}  // namespace marlowen

#include "ui/message_layout.h"

#include <algorithm>
#include <cmath>

#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {
namespace {

// clang-format off
const char* const kCaptions[kLanguageCount][6] = {
    {"&OK",    "&Yes",  "&No",   "&Cancel",   "&Help",   "Hide"},
    {"&OK",    "&Sí",   "&No",   "&Cancelar", "&Ayuda",  "Ocultar"},
    {"&OK",    "&Ja",   "&Nein", "&Abbrechen","&Hilfe",  "Ausblenden"},
    {"&OK",    "&Oui",  "&Pas",  "&Annuler",  "&Aide",   "Cacher"},
    {"&Tamam", "&Evet", "&No",   "&Iptal",    "&Yardim", "Gizle"},
    {"&OK",    "&Sì",   "&No",   "&Annulla",  "&Aiuto",  "Nascondi"},
};
// clang-format on

// The window's design, in twips.
constexpr double kLabelLeft = 960, kLabelTop = 240;
constexpr double kInputWidth = 1200, kInputHeight = 360;
constexpr double kHideWidth = 1212, kHideHeight = 270;
constexpr double kIconTop = 240;
constexpr double kMarginTwips = 1300;  // beside the text area: the die's margin and the border
constexpr std::int32_t kIconSize = 40, kIconGap = 15;

std::int32_t Px(double value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}

}  // namespace

MessageIcon MessageIconFor(std::int32_t style) {
    const bool ok = style & MsgStyle::IconOk, stop = style & MsgStyle::IconStop;
    if (ok && stop) return MessageIcon::Info;
    if (ok) return MessageIcon::Ok;
    if (stop) return MessageIcon::Stop;
    if (style & MsgStyle::IconQuestion) return MessageIcon::Question;
    if (style & MsgStyle::IconAlert) return MessageIcon::Alert;
    return MessageIcon::None;
}

const char* MessageCaption(std::int32_t language, std::int32_t control) {
    if (control < 0 || control > kHideCaption) return "";
    if (language < 0 || language >= kLanguageCount) language = 0;
    return kCaptions[language][control];
}

MessageFocus MessageFocusFor(std::int32_t style) {
    MessageFocus focus;
    const bool input = (style & MsgStyle::InputBox) || (style & MsgStyle::LongInput);
    // The default bits count the buttons from Yes (1) to Help (4); 0 means OK.
    const std::int32_t named = (style & MsgStyle::DefaultButtonMask) >> 12;
    if (named == 0 && !(style & MsgStyle::ButtonOk)) {
        return focus;  // without OK nothing is default, not even the input box
    }
    // A hidden button cannot be pressed by Enter: a style naming one has no default.
    if (named <= 4 && (style & (1 << named))) focus.default_button = named;
    focus.input_takes_focus = input;
    return focus;
}

MessageLayout ComputeMessageLayout(std::int32_t style, const MessageMetrics& m) {
    MessageLayout out;
    const double tx = m.twips_per_pixel_x, ty = m.twips_per_pixel_y;
    const double slot = m.button_width + 7;  // a button and the gap after it

    // Buttons shown by their bits, in the order OK, Yes, No, Cancel, Help.
    std::int32_t n = 0;
    for (std::size_t k = 0; k < 5; ++k) {
        out.button_shown[k] = style & (1 << k);
        n += out.button_shown[k];
    }

    // The text area grows to the button row, the design width of an input box and the
    // printer list, then wraps when it passes 35 "X" widths.
    double label_top = kLabelTop / ty, label_height = m.label_height;
    double area = m.label_width;
    area = std::max(area, slot * n);
    area = std::max(area, kInputWidth / tx);
    const bool list = style & MsgStyle::PrinterCombo;
    if (list) area = std::max(area, double(m.list_width));
    const double wrap_at = 35.0 * m.x_width;
    if (wrap_at < area) {
        area = wrap_at;
        out.label_wraps = true;
        if (m.wrapped_label_height) label_height = m.wrapped_label_height(Px(area));
    }
    out.label_centred = style & MsgStyle::CenteredText;
    double w = area * tx + kMarginTwips;

    out.icon = MessageIconFor(style);
    if (out.icon != MessageIcon::None) w += (kIconSize + kIconGap) * tx;

    // Input box 1's size; a long box sets the width alone, over the icon's margin.
    double box1_width = 100, box1_height = kInputHeight / ty;
    out.input_max_length[0] = 19;
    if (style & MsgStyle::LongInput) {
        box1_width = 35.0 * m.x_width;
        box1_height = 100;
        out.input_max_length[0] = 0;
        w = box1_width * tx + kMarginTwips;
    } else if (style & MsgStyle::WideInput) {
        box1_width = 200;
        out.input_max_length[0] = 100;
    }
    const double box2_width = kInputWidth / tx, box2_height = kInputHeight / ty;

    // The input row.
    double input_height = 0, box1_left = kLabelLeft / tx, box1_top = label_top;
    double box2_left = 2400 / tx, box2_top = 480 / ty;
    const bool one = style & MsgStyle::InputBox, two = one && (style & MsgStyle::TwoInputBoxes);
    if (style & MsgStyle::LongInput) {
        out.input_shown[0] = true;  // over the text
        input_height = box1_height;
    } else if (two) {
        w = std::max(w, (box1_width * 2 + 4) * tx);
        box1_top = box2_top = label_top + label_height + 10;
        input_height = box1_height;
        box1_left = w / (tx * 3) - box1_width / 2;
        box2_left = 2 * w / (tx * 3) - box1_width / 2;  // centred by box 1's width
        out.input_shown[0] = out.input_shown[1] = true;
    } else if (one) {
        w = std::max(w, box1_width * tx);
        box1_top = label_top + label_height + 10;
        box1_left = w / (tx * 2) - box1_width / 2;
        input_height = box1_height;
        out.input_shown[0] = true;
    }
    out.input[0] = {Px(box1_left), Px(box1_top), Px(box1_width), Px(box1_height)};
    out.input[1] = {Px(box2_left), Px(box2_top), Px(box2_width), Px(box2_height)};

    // The Hide box stands at the left end of the button row: a short box widens until the
    // centred row starts right of it.
    out.hide_shown = style & (MsgStyle::HideActionsNotAllowed | MsgStyle::HideBettingLimits |
                              MsgStyle::HideCharges | MsgStyle::HideAutoBetMessages);
    if (out.hide_shown && n > 0)
        w = std::max(w, 2 * tx * (16 + kHideWidth / tx + 4 + slot * n / 2) + 2 * tx);

    if (out.icon != MessageIcon::None) {
        const double client_width = (w - m.frame_width) / tx;
        out.icon_rect = {Px(client_width - kIconSize - kIconGap), Px(kIconTop / ty), kIconSize,
                         kIconSize};
    }

    // The printer list stands above the text and pushes it down (after the input row was
    // placed: no request asks for both).
    if (list) {
        out.list_shown = true;
        out.list = {Px(w / (tx * 2) - m.list_width / 2.0), 20, m.list_width, m.list_height};
        label_top = 20 + m.list_height + 20;
    }
    out.text_area_width = Px(area);
    out.label = {Px(kLabelLeft / tx), Px(label_top), Px(area), Px(label_height)};

    // The button row, centred.
    const auto whole_w = static_cast<std::int64_t>(std::nearbyint(w));
    std::int64_t row_left = whole_w / static_cast<std::int64_t>(tx * 2) -
                            static_cast<std::int64_t>(std::nearbyint(slot * n)) / 2;
    const double buttons_top = label_top + label_height + input_height + 25;
    for (std::size_t k = 0; k < 5; ++k) {
        out.buttons[k] = {0, Px(buttons_top), m.button_width, m.button_height};
        if (!out.button_shown[k]) continue;
        out.buttons[k].left = static_cast<std::int32_t>(row_left + 4);
        row_left += static_cast<std::int64_t>(std::nearbyint(slot));
    }

    out.hide = {16, Px(buttons_top + m.button_height - 14), Px(kHideWidth / tx),
                Px(kHideHeight / ty)};

    const double bottom =
        n == 0 ? label_top + label_height + input_height : buttons_top + m.button_height;
    out.width_twips = Px(w);
    out.height_twips = Px((bottom + 15) * ty + m.frame_height);
    return out;
}

bool MessageLinger::Tick() {
    if (seconds <= 0) return false;
    elapsed_ms += kTickMs;
    return static_cast<double>(elapsed_ms) / 1000.0 >= seconds;
}

}  // namespace marlowen

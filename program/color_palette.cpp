/*
 * Edits the colours of several kinds of target through one working copy. The kind number given at
 * construction decides which elements exist, where Load reads them and where ApplyColor writes
 * them. Clicks, slider moves and defaults change ElementColor or CurrentColor first; ApplyColor
 * then writes the whole set to shared globals or, through the target callback, to an open window.
 * Load has to come before the first apply, or the stored colours would be overwritten with
 * whatever the working copy holds. Methods that apply return false when the window they need is
 * gone.
 */
#include "ui/color_palette.h"

#include <algorithm>
#include <cmath>

#include "dice/roll.h"
#include "dice/state.h"
#include "files/hotkeys.h"
#include "game/state.h"
#include "online/senders.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "rollfiles/state.h"
#include "rollfiles/windows.h"
#include "stats/rolls/roll_windows.h"
#include "stats/rolls/state.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/colors.h"
#include "table/draw/state.h"
#include "table/window/table_state.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/state.h"

namespace marlowen {

namespace {

// Twelve hues and a grey, one for each palette column of 13 pixels. PaletteBitmapPixel indexes
// this with x / 13, so kPaletteWidth must not exceed 169.
constexpr std::int32_t kHues[13] = {
    RgbValue(255, 0, 0),    RgbValue(255, 128, 0), RgbValue(255, 255, 0), RgbValue(179, 255, 0),
    RgbValue(0, 255, 0),    RgbValue(0, 255, 96),  RgbValue(0, 255, 255), RgbValue(0, 140, 255),
    RgbValue(0, 0, 255),    RgbValue(147, 0, 255), RgbValue(255, 0, 255), RgbValue(255, 0, 134),
    RgbValue(127, 127, 127)};

// Red sits in the lowest byte, then green, then blue: 0xFF8000 splits into red 0, green 128 and
// blue 255.
int Red(std::int32_t c) {
    return c & 0xFF;
}
int Green(std::int32_t c) {
    return (c >> 8) & 0xFF;
}
int Blue(std::int32_t c) {
    return (c >> 16) & 0xFF;
}

// The words of the slider label, from the catalogue (English while it has no row).
std::string Word(std::int32_t number, const char* english) {
    std::string text = LanguageText(number);
    return text.empty() ? english : text;
}

// Kind 5's elements and the members each one is read from and written to.
constexpr const char* kBankrollRead[6] = {"BRGbackColor", "picBankrollGraph.ForeColor",
                                          "RefColor1",    "RefColor2",
                                          "RefColor3",    "RefColor4"};
// Must keep the order of kBankrollRead, since index k means the same element in both. The two
// differ at index 1, where the plot colour is read from the control but written to BRGplotColor.
constexpr const char* kBankrollWrite[6] = {"BRGbackColor", "BRGplotColor", "RefColor1",
                                           "RefColor2",    "RefColor3",    "RefColor4"};

// Grows the table on demand, so a form number of 3 on a table of one column makes it four long.
// Negative numbers share column 0. Growth may move the columns, so don't keep a returned reference
// across another call.
std::array<std::int32_t, 36>& RollTotalsColumn(std::int32_t form_num) {
    if (form_num < 0) form_num = 0;
    if (RollTotalsBarColor.size() <= static_cast<std::size_t>(form_num))
        RollTotalsBarColor.resize(static_cast<std::size_t>(form_num) + 1);
    return RollTotalsBarColor[static_cast<std::size_t>(form_num)];
}

}  // namespace

std::int32_t PaletteBitmapPixel(int x, int y) {
    x = std::clamp(x, 0, kPaletteWidth - 1);
    y = std::clamp(y, 0, kPaletteHeight - 1);
    std::int32_t hue = kHues[x / 13];
    int band = std::min(30, y * 31 / kPaletteHeight);
    auto blend = [band](int h) {
        // Band 0 is white, band 15 the pure hue and band 30 black. A channel of 0 gives 170 at
        // band 5 (255 - 255 * 5 / 15), and a channel of 255 gives 170 at band 20 (255 * 10 / 15).
        // Dividing by 15.0 keeps the fraction until lround.
        double v = band <= 15 ? 255 + (h - 255) * band / 15.0 : h * (30 - band) / 15.0;
        return static_cast<int>(std::lround(v));
    };
    return RgbValue(blend(Red(hue)), blend(Green(hue)), blend(Blue(hue)));
}

// Scales a point on the palette as displayed back to the bitmap: shown at twice the bitmap's
// width, x = 100 reads column 50. An empty display area gives black and avoids a division by zero.
std::int32_t PalettePixelAt(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    return PaletteBitmapPixel(x * kPaletteWidth / width, y * kPaletteHeight / height);
}

// Takes a callback instead of a window pointer, so the window is looked up again at each use and a
// null result can report that it has closed.
ColorPalette::ColorPalette(std::int32_t kind, std::function<ColorTarget*()> target,
                           std::function<void()> repaint)
    : kind_(kind), target_(std::move(target)), repaint_(std::move(repaint)) {}

// These kinds have 36 elements, where k / 6 and k % 6 are the two halves of a combination.
// ClickElement and ElementRect split the index in the same way.
bool ColorPalette::IsCombinationKind() const {
    return kind_ == 1 || kind_ == 2 || kind_ == 3 || kind_ == 10;
}

// These kinds are edited through CurrentColor. ClickElement doesn't select anything for them, and
// ApplyColor writes CurrentColor instead of ElementColor.
bool ColorPalette::IsOneColourKind() const {
    return kind_ == 4 || kind_ == 7 || kind_ == 8;
}

int ColorPalette::ElementCount() const {
    switch (kind_) {
        case 5:
            return 6;
        case 6:
            return 8;
        case 9:
            return 4;
        default:
            return IsCombinationKind() ? 36 : 1;
    }
}

std::string ColorPalette::ElementLabel(int k) const {
    static constexpr const char* kBankroll[6] = {"background", "plot",     "refline1",
                                                 "refline2",   "over avg", "under avg"};
    static constexpr const char* kRail[8] = {"4-left",  "3-left",  "2-left",  "1-left",
                                             "1-right", "2-right", "3-right", "4-right"};
    static constexpr const char* kStrip[4] = {"general background", "point established",
                                              "point passed", "7-out"};
    if (k < 0 || k >= ElementCount()) return {};
    switch (kind_) {
        case 5:
            return kBankroll[k];
        case 6:
            return kRail[k];
        case 9:
            return kStrip[k];
        default:
            return IsOneColourKind() ? "background" : "";
    }
}

std::int32_t ColorPalette::DefaultColor(int k) const {
    static constexpr std::int32_t kBankroll[6] = {RgbValue(0, 0, 0),     RgbValue(0, 255, 0),
                                                  RgbValue(255, 0, 0),   RgbValue(255, 255, 0),
                                                  RgbValue(0, 128, 128), RgbValue(128, 0, 128)};
    static constexpr std::int32_t kStrip[4] = {RgbValue(0, 0, 0), RgbValue(0, 0, 0),
                                               RgbValue(0, 255, 0), RgbValue(255, 0, 0)};
    switch (kind_) {
        case 1:
        case 2:
        case 3:
        case 10:
            return ColorForIndex(k);
        case 5:
            return kBankroll[std::clamp(k, 0, 5)];
        case 6:
            // Elements count from 0 and seats from 1.
            return PlayerColor(k + 1);
        case 8:
            return RgbValue(240, 240, 240);
        case 9:
            return kStrip[std::clamp(k, 0, 3)];
        default:
            return RgbValue(0, 0, 0);  // 4 and 7: black backgrounds
    }
}

// Kinds 3, 4, 5 and 7 write into a window, and ApplyColor dereferences the target for them without
// a further test, so a new kind that does the same must be added here. An empty callback counts as
// gone. The other kinds write to globals and need no window.
bool ColorPalette::TargetGone() const {
    bool needs_window = kind_ == 3 || kind_ == 4 || kind_ == 5 || kind_ == 7;
    return needs_window && (!target_ || target_() == nullptr);
}

void ColorPalette::Load() {
    ElementSelected.fill(false);
    // Kinds with several elements start with the sliders at black until an element is clicked; for
    // the one-colour kinds the stored colour replaces this further down.
    SetSlidersFromColor(0);
    ColorTarget* target = target_ ? target_() : nullptr;
    switch (kind_) {
        case 1:
            std::copy(std::begin(RYONButtonColor), std::end(RYONButtonColor), ElementColor.begin());
            break;
        case 2:
        case 10:
            // Row 0 alone is loaded, because ApplyColor derives the text colours of row 1 from it
            // on every write.
            std::copy(std::begin(RollFileColors[0]), std::end(RollFileColors[0]),
                      ElementColor.begin());
            break;
        case 3:
            // Without a window the working copy keeps its earlier colours.
            if (target) ElementColor = RollTotalsColumn(target->FormNum());
            break;
        case 5:
            for (int k = 0; k < 6; ++k)
                if (target)
                    target->ReadColor(kBankrollRead[k], ElementColor[static_cast<std::size_t>(k)]);
            break;
        case 6:
            for (int k = 0; k < 8; ++k)
                ElementColor[static_cast<std::size_t>(k)] = SeatColor[k + 1];
            break;
        case 9:
            for (int k = 0; k < 4; ++k) ElementColor[static_cast<std::size_t>(k)] = RollsColor[k];
            break;
        default:
            break;
    }
    if (IsOneColourKind()) {
        std::int32_t colour = 0;
        if (kind_ == 4 && target) target->ReadColor("RTBGColor", colour);
        if (kind_ == 7 && target) target->ReadColor("picBetPossibilitiesBuild.BackColor", colour);
        if (kind_ == 8) {
            // The button is remembered here, so a later change of LastHotButton doesn't redirect
            // this palette's edits. A negative background is shown as black, while ApplyColor
            // tests the raw value again and skips the write.
            hot_button_ = LastHotButton;
            colour = std::max(0, HotButtonBackColor(hot_button_));
        }
        CurrentColor = colour;
        SetSlidersFromColor(colour);
        ElementColor[0] = colour;
    }
}

// Writes every element of the kind, not just the selected ones, then redraws what is open. A false
// result means the needed window is gone and nothing was written or marked as changed.
bool ColorPalette::ApplyColor() {
    if (TargetGone()) return false;
    ColorTarget* target = target_ ? target_() : nullptr;
    switch (kind_) {
        case 1:
            std::copy(ElementColor.begin(), ElementColor.end(), std::begin(RYONButtonColor));
            if (RYONWindowOpen) DrawRYONButtons();
            break;
        case 2:
        case 10:
            for (int k = 0; k < 36; ++k) {
                RollFileColors[0][k] = ElementColor[static_cast<std::size_t>(k)];
                RollFileColors[1][k] = ContrastTextColor(ElementColor[static_cast<std::size_t>(k)]);
            }
            if (DiceRollFilesWindowOpen) DiceRollFilesRecolour();
            if (RollsWindowOpen) PaintRollsWindow();
            break;
        case 3:
            RollTotalsColumn(target->FormNum()) = ElementColor;
            // Column 0 also keeps the latest set. CopyFrom reads it when it is given no Roll
            // Totals windows.
            RollTotalsColumn(0) = ElementColor;
            target->Run("DrawRollGraph");
            break;
        case 4:
            target->WriteColor("RTBGColor", CurrentColor);
            target->Run("DrawRollGraph");
            break;
        case 5:
            for (int k = 0; k < 6; ++k)
                target->WriteColor(kBankrollWrite[k], ElementColor[static_cast<std::size_t>(k)]);
            target->Run("ApplyGraphColors");
            break;
        case 6:
            for (int s = 1; s <= 8; ++s)
                SeatColor[s] = ElementColor[static_cast<std::size_t>(s - 1)];
            RedrawTable();
            if (OnlineWindowOpen) PaintOnlineChat();
            if (OnlineRole == 1 && HostColorScheme) SendColorScheme(-1);
            if (OnlineRole == 3 && ClientHosting != 0 && HostColorScheme) SendColorScheme(0);
            break;
        case 7:
            target->WriteColor("picBetPossibilitiesBuild.BackColor", CurrentColor);
            target->Run("Refresh");
            break;
        case 8:
            if (HotButtonBackColor(hot_button_) >= 0) {
                SetHotButtonColors(hot_button_, CurrentColor, ContrastTextColor(CurrentColor));
                // The colour is stored in the hot key as well when the button has a record; a
                // result of zero or less means there is none to update.
                if (std::int32_t record = HotButtonRecord(hot_button_); record > 0)
                    SetHotKeyButtonColor(record, CurrentColor);
                ShowHotButtons();
            }
            break;
        case 9:
            for (int k = 0; k < 4; ++k) RollsColor[k] = ElementColor[static_cast<std::size_t>(k)];
            if (RollsWindowOpen) PaintRollsWindow();
            break;
        default:
            break;
    }
    if (repaint_) repaint_();
    GameChanged = true;
    return true;
}

// A one-colour kind is always reset. The others reset just their selected elements, so with
// nothing selected the colours stay as they were, and the sliders end on the last selected element
// in index order.
bool ColorPalette::LoadDefaults() {
    if (IsOneColourKind()) {
        CurrentColor = DefaultColor(0);
        SetSlidersFromColor(CurrentColor);
    } else {
        for (int k = 0; k < ElementCount(); ++k) {
            if (!ElementSelected[static_cast<std::size_t>(k)]) continue;
            ElementColor[static_cast<std::size_t>(k)] = DefaultColor(k);
            SetSlidersFromColor(DefaultColor(k));
        }
    }
    if (kind_ == 5) {
        ColorTarget* target = target_ ? target_() : nullptr;
        // ApplyColor makes this test too, but the target is already used below.
        if (!target) return false;
        // The graph's own controls take the defaults at once, so the graph shows them
        // before the apply step redraws it.
        static const std::vector<std::vector<const char*>> kControls = {
            {"BRGbackColor", "picBankrollGraph.BackColor", "picBankrollGraphBuild.BackColor",
             "lblRefBR1.BackColor", "lblRefBR2.BackColor", "picRolls1.BackColor",
             "picRolls2.BackColor", "lblRollsDif.BackColor", "lblBankrollDif.BackColor"},
            {"picBankrollGraph.ForeColor", "picBankrollGraphBuild.ForeColor"},
            {"RefColor1", "lblRefBR1.ForeColor", "picRolls1.ForeColor"},
            {"RefColor2", "lblRefBR2.ForeColor", "picRolls2.ForeColor"},
            {"RefColor3"},
            {"RefColor4"},
        };
        for (int k = 0; k < 6; ++k) {
            if (!ElementSelected[static_cast<std::size_t>(k)]) continue;
            for (const char* member : kControls[static_cast<std::size_t>(k)])
                target->WriteColor(member, DefaultColor(k));
        }
        // The background is read back because it may not have been among the selected elements.
        // The label text then contrasts with the colour actually in place, default or not.
        std::int32_t back = 0;
        target->ReadColor("BRGbackColor", back);
        target->WriteColor("lblRollsDif.ForeColor", ContrastTextColor(back));
        target->WriteColor("lblBankrollDif.ForeColor", ContrastTextColor(back));
        target->Run("DrawBRGraph");
    }
    return ApplyColor();
}

// Reads MsgResult straight after ShowMessage, and anything but Yes counts as a refusal.
bool ColorPalette::Ask(const std::string& text) {
    MsgText = text;
    MsgTitle = "Copy To ...";
    MsgHelpId = help::kPlayers;
    MsgStyleFlags = 9222;
    ShowMessage(1);
    return MsgResult == MsgResultCode::Yes;
}

// Offers the sources one at a time and stops at the first Yes, which replaces all 36 colours and
// applies them. The palette's own source is left out. Returns true when every offer is declined,
// otherwise the result of the apply.
bool ColorPalette::CopyFrom(const std::vector<ColorTarget*>& roll_totals) {
    const std::string ask = std::string("Would you like to copy the colors from the") + '\r';
    // The source must hold at least 36 entries.
    auto take = [this](const std::int32_t* source) {
        std::copy(source, source + 36, ElementColor.begin());
        return ApplyColor();
    };
    if (kind_ != 1 && Ask(ask + "dice roll pad?")) return take(RYONButtonColor);
    if (kind_ != 2 && kind_ != 10 && Ask(ask + "Dice Roll Files screen?"))
        return take(RollFileColors[0]);
    ColorTarget* self = kind_ == 3 && target_ ? target_() : nullptr;
    for (ColorTarget* window : roll_totals) {
        // Windows are compared by form number, so a Roll Totals palette isn't offered its own
        // colours.
        if (!window || (self && window->FormNum() == self->FormNum())) continue;
        if (Ask(ask + window->Caption() + " screen?"))
            return take(RollTotalsColumn(window->FormNum()).data());
    }
    if (roll_totals.empty() && Ask(ask + "Roll Totals screen?"))
        return take(RollTotalsColumn(0).data());
    return true;
}

// Unlike CopyFrom, this goes on after a Yes, so one call can fill several destinations. The
// working copy and the selection stay unchanged.
void ColorPalette::CopyTo(const std::vector<ColorTarget*>& roll_totals) {
    const std::string ask = std::string("Would you like to copy these colors to the") + '\r';
    if (kind_ != 1 && Ask(ask + "dice roll pad?")) {
        std::copy(ElementColor.begin(), ElementColor.end(), std::begin(RYONButtonColor));
        if (RYONWindowOpen) DrawRYONButtons();
    }
    if (kind_ != 2 && kind_ != 10 && Ask(ask + "Dice Roll Files screen?")) {
        for (int k = 0; k < 36; ++k) {
            RollFileColors[0][k] = ElementColor[static_cast<std::size_t>(k)];
            RollFileColors[1][k] = ContrastTextColor(ElementColor[static_cast<std::size_t>(k)]);
        }
        if (DiceRollFilesWindowOpen) DiceRollFilesRecolour();
        if (RollsWindowOpen) PaintRollsWindow();
    }
    ColorTarget* self = kind_ == 3 && target_ ? target_() : nullptr;
    for (ColorTarget* window : roll_totals) {
        if (!window || (self && window->FormNum() == self->FormNum())) continue;
        if (Ask(ask + window->Caption() + " screen?")) {
            // The column is stored before the redraw is asked for; in the other order the graph
            // would be drawn ahead of the change.
            RollTotalsColumn(window->FormNum()) = ElementColor;
            window->Run("DrawRollGraph");
        }
    }
    if (roll_totals.empty() && Ask(ask + "Roll Totals screen?")) RollTotalsColumn(0) = ElementColor;
}

void ColorPalette::SetCaption() {
    LabelCaption = Word(152, "Red") + " " + std::to_string(Slider[0]) + "    " +
                   Word(153, "Green") + " " + std::to_string(Slider[1]) + "    " +
                   Word(154, "Blue") + " " + std::to_string(Slider[2]);
}

// The lock makes SliderChanged ignore events raised while the sliders are being set from code. It
// is released unconditionally at the end, so don't call this while SliderChanged holds it.
void ColorPalette::SetSlidersFromColor(std::int32_t colour) {
    SliderLock = true;
    Slider[0] = Red(colour);
    Slider[1] = Green(colour);
    Slider[2] = Blue(colour);
    SetCaption();
    SliderLock = false;
    // The tags record the starting point for the next Ctrl drag, which would otherwise measure its
    // shift from an older colour.
    for (int n = 0; n < 3; ++n) SliderTag[n] = Slider[n];
}

// Changes the working copy alone; the callers follow it with ApplyColor to make the colour take
// effect.
void ColorPalette::ColourSelected(std::int32_t colour) {
    for (int k = 0; k < ElementCount(); ++k)
        if (ElementSelected[static_cast<std::size_t>(k)])
            ElementColor[static_cast<std::size_t>(k)] = colour;
}

bool ColorPalette::SliderChanged(int n, int value, bool ctrl) {
    // True here means there is nothing to do, not that a colour was applied. False is kept for a
    // window that has gone.
    if (SliderLock || n < 0 || n > 2) return true;
    SliderLock = true;
    Slider[n] = std::clamp(value, 0, 255);
    if (ctrl) {
        // With Ctrl the other two sliders shift by the same amount, each clamped by itself. From
        // 100, 50, 240, moving red to 120 gives a delta of 20, so green becomes 70 and blue stops
        // at 255.
        int delta = Slider[n] - SliderTag[n];
        for (int step = 1; step <= 2; ++step) {
            int other = (n + step) % 3;
            Slider[other] = std::clamp(Slider[other] + delta, 0, 255);
        }
    }
    for (int i = 0; i < 3; ++i) SliderTag[i] = Slider[i];
    CurrentColor = RgbValue(Slider[0], Slider[1], Slider[2]);
    ColourSelected(CurrentColor);
    SetCaption();
    // The lock is still held here, so slider events raised during the redraw don't start another
    // apply.
    bool alive = ApplyColor();
    SliderLock = false;
    return alive;
}

// Alt alone picks up the clicked element's colour and gives it to the elements already selected,
// without changing the selection. Other clicks change the selection and load the sliders, but
// apply nothing.
bool ColorPalette::ClickElement(std::int32_t code, bool shift, bool ctrl, bool alt_alone) {
    bool on_element = code >= 0 && code < ElementCount() && !IsOneColourKind();
    if (alt_alone) {
        if (!on_element) return true;
        CurrentColor = ElementColor[static_cast<std::size_t>(code)];
        SetSlidersFromColor(CurrentColor);
        ColourSelected(CurrentColor);
        return ApplyColor();
    }
    // Without Ctrl the old selection goes first, so the toggle below can then only switch the
    // clicked element on. With Ctrl it can also switch it off. A plain click outside the elements
    // clears the selection.
    if (!ctrl) ElementSelected.fill(false);
    if (on_element) {
        CurrentColor = ElementColor[static_cast<std::size_t>(code)];
        SetSlidersFromColor(CurrentColor);
        if (shift) {
            // Shift selects every element whose two halves have the same sum. Code 8 splits into 1
            // and 2, total 3, which selects 3, 8, 13 and 18.
            int total = code / 6 + code % 6;
            for (int k = 0; k < ElementCount(); ++k)
                if (k / 6 + k % 6 == total) ElementSelected[static_cast<std::size_t>(k)] = true;
        } else {
            ElementSelected[static_cast<std::size_t>(code)] =
                !ElementSelected[static_cast<std::size_t>(code)];
        }
    }
    if (repaint_) repaint_();
    return true;
}

// Sets both CurrentColor and the selected elements, so the same path serves one-colour kinds and
// the rest. With nothing selected, the latter apply their colours unchanged.
bool ColorPalette::ClickPalette(std::int32_t colour) {
    CurrentColor = colour;
    ColourSelected(colour);
    SetSlidersFromColor(colour);
    return ApplyColor();
}

void ColorPalette::SelectAll() {
    // Sets all 36 flags whatever the kind. The loops that read them stop at the kind's own count,
    // so the surplus flags have no effect.
    for (int k = 0; k < 36; ++k) ElementSelected[static_cast<std::size_t>(k)] = true;
    if (repaint_) repaint_();
}

CellRect ElementRect(std::int32_t kind, int k, int inner_width, int inner_height, int L, int T,
                     int m, int ok_height) {
    CellRect r{};
    // Six columns have five gaps of 8 between them, hence 40. The heights below follow the same
    // rule: 11 rows leave 80, 6 rows leave 40 and 8 rows leave 56.
    r.w = (inner_width - 2 * L - 40) / 6;
    switch (kind) {
        case 1:
        case 2:
        case 3:
        case 10:
            r.h = (inner_height - T - m - 80) / 11;
            break;
        case 5:
            r.h = (inner_height - T - m - 40) / 6;
            break;
        case 6:
            r.h = (inner_height - T - m - 56) / 8;
            break;
        case 9:
            r.h = ok_height;
            break;
        default:
            return r;
    }
    // These kinds are a single column, one element per row.
    if (kind == 5 || kind == 6 || kind == 9) {
        r.x = L;
        r.y = T + k * (r.h + 8);
        return r;
    }
    int i = k / 6, j = k % 6;
    // Elements with equal sums share a row, packed from the left. Index 8 (1 and 2) goes to row 3,
    // column 2; index 35 (5 and 5) goes to row 10, column 0. Using j alone would leave the rows
    // below the sixth starting away from the left edge.
    int column = std::min(j, 5 - i);
    r.x = L + column * (r.w + 8);
    r.y = T + (i + j) * (r.h + 8);
    return r;
}

}  // namespace marlowen

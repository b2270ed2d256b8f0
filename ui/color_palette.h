#pragma once
// The colour palette editor, engine side: its ten kinds of target, the colours it loads
// from each and writes back (ApplyColor), the Default button, copying sets of 36
// combination colours between windows, the selection by mouse, the three sliders and the
// palette bitmap. The window frmColorPal draws this state and feeds it the user's input.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/helpers.h"  // RgbValue

namespace marlowen {

// A window whose colours the editor edits (a Roll Totals window, a bankroll graph, a bet
// possibilities window). Its members are addressed by name, as the editor knows nothing
// of its class: a member the window lacks answers false and that step is skipped.
class ColorTarget {
  public:
    virtual ~ColorTarget() = default;
    virtual std::string Caption() const = 0;
    virtual std::int32_t FormNum() const = 0;
    // "RTBGColor", "BRGbackColor", "picBankrollGraph.ForeColor", "lblRefBR1.BackColor", ...
    virtual bool ReadColor(const std::string& member, std::int32_t& colour) const = 0;
    virtual bool WriteColor(const std::string& member, std::int32_t colour) = 0;
    // "DrawRollGraph", "ApplyGraphColors", "DrawBRGraph", "Refresh"
    virtual bool Run(const std::string& operation) = 0;
};

// The palette bitmap, 169 x 190: 13 columns of hues, 31 bands from white through the pure
// hue (band 15) to black.
inline constexpr int kPaletteWidth = 169;
inline constexpr int kPaletteHeight = 190;
std::int32_t PaletteBitmapPixel(int x, int y);
// The pixel under (x, y) of the bitmap stretched over a picture of width x height.
std::int32_t PalettePixelAt(int x, int y, int width, int height);

// The editor's members, created afresh each time it opens.
class ColorPalette {
  public:
    // `target` finds the target window at each use (nullptr once it has closed);
    // `repaint` redraws the editor.
    ColorPalette(std::int32_t kind, std::function<ColorTarget*()> target,
                 std::function<void()> repaint);

    std::int32_t Kind() const { return kind_; }
    bool IsCombinationKind() const;  // 1, 2, 3, 10: the 36 dice combinations
    bool IsOneColourKind() const;    // 4, 7, 8: the swatch
    int ElementCount() const;        // 36, or the rows of a list kind, or 1
    // A list kind's label of element k ("background", "4-left", ...).
    std::string ElementLabel(int k) const;
    std::int32_t DefaultColor(int k) const;
    // Whether the kind writes into a target window that is no longer there.
    bool TargetGone() const;

    void Load();
    // Writes the colours to the target, has it redrawn, repaints the editor and marks the
    // game changed. False when the target window has closed: nothing was written and
    // the editing ends.
    bool ApplyColor();
    bool LoadDefaults();
    // The questions of Copy from / Copy to, with the open Roll Totals windows in load order.
    bool CopyFrom(const std::vector<ColorTarget*>& roll_totals);
    void CopyTo(const std::vector<ColorTarget*>& roll_totals);

    void SetSlidersFromColor(std::int32_t colour);
    // Slider n has moved to `value` (the window has set Slider[n]); with Ctrl the other two
    // follow by the same step.
    bool SliderChanged(int n, int value, bool ctrl);
    // A click on the window where the hit-test picture holds `code` (16777215 none).
    bool ClickElement(std::int32_t code, bool shift, bool ctrl, bool alt_alone);
    bool ClickPalette(std::int32_t colour);
    void SelectAll();

    std::array<std::int32_t, 36> ElementColor{};
    std::array<bool, 36> ElementSelected{};
    std::int32_t CurrentColor = 0;  // the swatch: the colour the sliders show
    int Slider[3] = {0, 0, 0};
    int SliderTag[3] = {0, 0, 0};
    bool SliderLock = false;
    std::string LabelCaption;

  private:
    std::int32_t kind_;
    std::function<ColorTarget*()> target_;
    std::function<void()> repaint_;
    std::int32_t hot_button_ = 0;  // the hot button being edited, kept from the load

    void ColourSelected(std::int32_t colour);
    void SetCaption();
    bool Ask(const std::string& text);
};

// Places of the elements in the window (pixels): L the left edge, T where the elements
// begin, m the margin, ok_height the OK button's height.
struct CellRect {
    int x, y, w, h;
};
CellRect ElementRect(std::int32_t kind, int k, int inner_width, int inner_height, int L, int T,
                     int m, int ok_height);

}  // namespace marlowen

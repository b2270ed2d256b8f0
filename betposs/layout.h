#pragma once
// The layout of a bet possibilities window, from its client size, the columns ticked, the
// scroll values and the font's measures: the cell size the table zooms to, the sizes of
// the pictures, the font, the scroll bars' ranges and every control's place.
#include <cstdint>
#include <functional>

namespace marlowen {

// The largest layout a scroll bar can span.
inline constexpr std::int32_t kLargestLayout = 32767;
inline constexpr std::int32_t kLayoutMargin = 20;
inline constexpr std::int32_t kScrollBarThickness = 17;  // 255 twips

struct BetPossLayoutInput {
    std::int32_t client_width = 0;
    std::int32_t client_height = 0;
    std::int32_t hscroll = 0;
    std::int32_t vscroll = 0;
    std::int32_t columns = 0;       // the ticked Display items, 0..7
    bool totals_row = false;        // EV$ or EV% ticked
    bool keep_size = false;         // after a load, a Display click, a restore, or Ctrl held
    std::int32_t layout_width = 0;  // kept from before
    std::int32_t layout_height = 0;
    std::int32_t list_entries = 0;
    // The line height of " " and the width of "XNo players selectedX" in the window's
    // font at `points`.
    std::function<void(double points, double* line_height, double* caption_width)> measure;
};

// A control's place in the window (named apart from the settings pages' framed Box).
struct LayoutBox {
    std::int32_t left = 0, top = 0, width = 0, height = 0;
};

struct BetPossLayout {
    std::int32_t layout_width = 0;
    std::int32_t layout_height = 0;
    std::int32_t cell_width = 0;
    std::int32_t cell_height = 0;
    std::int32_t rows = 22;
    bool table_shown = true;
    double points = 17;
    LayoutBox label, list, table, ev_roll, ev_dec, hsb, vsb;
    bool hsb_shown = false;
    bool vsb_shown = false;
    std::int32_t hscroll = 0;  // the scroll values, kept inside their bars
    std::int32_t vscroll = 0;
};

// The whole layout: the refit (or the kept size), the cells, the font and the places for
// the scroll values, which end inside 0..layout size.
BetPossLayout LayOutBetPossibilities(const BetPossLayoutInput& in);

}  // namespace marlowen

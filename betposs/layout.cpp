#include "betposs/layout.h"

#include <algorithm>
#include <cmath>

namespace marlowen {

namespace {

std::int32_t Whole(double v) {
    return static_cast<std::int32_t>(std::nearbyint(v));  // halves to the even neighbour
}

}  // namespace

BetPossLayout LayOutBetPossibilities(const BetPossLayoutInput& in) {
    BetPossLayout l;
    const std::int32_t m = kLayoutMargin;
    const std::int32_t n = std::clamp(in.columns, 0, 7);
    l.rows = in.totals_row ? 23 : 22;
    // The area laid out: the window's client area plus what is scrolled off, unless the
    // size is kept. A bar spans at most 32767 pixels, so the area stops there.
    l.layout_width = in.layout_width;
    l.layout_height = in.layout_height;
    if (!in.keep_size) {
        l.layout_width = in.client_width + std::max(0, in.hscroll);
        l.layout_height = in.client_height + std::max(0, in.vscroll);
    }
    l.layout_width = std::clamp(l.layout_width, 0, kLargestLayout);
    l.layout_height = std::clamp(l.layout_height, 0, kLargestLayout);
    l.table_shown = n >= 1;
    l.cell_width = n >= 1 ? Whole(double(l.layout_width - 3 * m) / (n + 2))
                          : Whole(double(l.layout_width - 2 * m) / 1.5);
    l.cell_height = static_cast<std::int32_t>(std::floor(double(l.layout_height - 2 * m) / l.rows));
    if (l.cell_width < 60) {
        l.cell_width = 60;
        l.layout_width = 60 * (n + 2) + 2 * m;
    }
    if (l.cell_height < 6) {
        l.cell_height = 6;
        l.layout_height = 6 * l.rows + 2 * m;
    }
    // Cells so large that the table would pass the largest layout are held to it.
    l.cell_width = std::min(l.cell_width, (kLargestLayout - 3 * m) / (n + 2));
    l.cell_height = std::min(l.cell_height, (kLargestLayout - 2 * m) / l.rows);

    l.table.height = l.rows * l.cell_height + 3;
    l.table.width = Whole((n + 0.5) * l.cell_width) + 4;
    l.ev_roll.width = l.ev_dec.width = l.cell_width;
    l.ev_roll.height = l.ev_dec.height = 2 * l.cell_height + 3;

    // The font: from 17 points down by halves until a line fits a row and the widest
    // label caption the label column; 1 point at the least.
    double line = 0, caption = 0;
    l.points = 17;
    for (;;) {
        if (in.measure) in.measure(l.points, &line, &caption);
        if ((line > l.cell_height || caption > 1.5 * l.cell_width) && l.points > 1)
            l.points -= 0.5;
        else
            break;
    }
    l.label.width = l.list.width = Whole(1.5 * l.cell_width);
    l.label.height = static_cast<std::int32_t>(std::ceil(line)) + 4;
    l.list.height = static_cast<std::int32_t>(std::ceil(line * in.list_entries)) + 4;

    // The places for the scroll values, each kept inside its bar.
    l.hscroll = std::clamp(in.hscroll, 0, l.layout_width);
    l.vscroll = std::clamp(in.vscroll, 0, l.layout_height);
    const std::int32_t h = l.hscroll, v = l.vscroll;
    l.label.left = l.list.left = m - h;
    l.label.top = m - v;
    l.list.top = l.label.top + l.label.height + m;
    l.table.left = l.label.left + l.label.width + m;
    l.table.top = l.label.top;
    l.ev_roll.left = l.ev_dec.left = Whole(0.25 * l.cell_width) + m - h;
    l.ev_dec.top = l.table.top + l.table.height - l.ev_dec.height;
    l.ev_roll.top = l.ev_dec.top - l.cell_height - l.ev_roll.height + 3;
    l.hsb_shown = h > 0 || in.client_width < l.layout_width;
    l.vsb_shown = in.client_height < l.layout_height || v > 0;
    const std::int32_t t = kScrollBarThickness;
    l.vsb.width = t;
    l.vsb.left = in.client_width - t;
    l.vsb.height = l.hsb_shown ? std::max(0, in.client_height - t) : in.client_height;
    l.hsb.height = t;
    l.hsb.top = in.client_height - t;
    l.hsb.width = l.vsb_shown ? std::max(0, in.client_width - t) : in.client_width;
    return l;
}

}  // namespace marlowen

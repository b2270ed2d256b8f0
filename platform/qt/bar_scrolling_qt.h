#pragma once
// Views that draw their content themselves and keep scroll bars of their own beside it
// (the events log, the script area, the statistics tables, ...). A bar takes the wheel
// only while the pointer is over it, and a key only when it has the focus, which a bar
// never takes; this rule gives the view the wheel and the paging keys of its bars.
#include <cstdint>

class QScrollBar;
class QWidget;

namespace marlowen::platform {

// Which of Page Up, Page Down, Home and End the bars answer while the view has the
// focus. A view whose own key handling moves a cursor, a selection or a caret with some
// of them (and scrolls to follow it) keeps those: a list keeps the page keys, an editor
// all four.
enum class PagingKeys : std::uint8_t { kByBars, kHomeEndByBars, kByView };

// Makes `view` scroll as its bars do, both bars optional:
//   - the wheel over the view or over one of its bars: a notch is as many clicks on the
//     bar's arrow as the desktop's wheel lines (a finer wheel adds up to them). Over the
//     view, the vertical wheel moves the vertical bar, and the horizontal wheel, or the
//     vertical one with Shift, moves the horizontal bar; a view with a horizontal bar
//     alone gives it the vertical wheel too. Over a bar, the bar moves. A bar hidden,
//     disabled or without room to move leaves the wheel to the windows around;
//   - where the view itself has the focus, the keys `keys` gives the bars: Page Up and
//     Page Down a click in the bar's groove, Home and End the thumb dragged to the bar's
//     ends (the vertical bar's, or the horizontal bar's in a view without one);
//   - a click on the view gives it the focus (one with a focus policy of its own keeps it).
// The rule lives as long as the view; a bar deleted first is simply no longer moved.
void ScrollWithBars(QWidget* view, QScrollBar* vertical, QScrollBar* horizontal,
                    PagingKeys keys = PagingKeys::kByBars);

}  // namespace marlowen::platform
